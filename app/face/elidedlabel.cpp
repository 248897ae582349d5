/*
 * Paints a label's text cut to the width at hand while text() keeps it whole, so that widening
 * shows more again. The tool tip is worked out anew when the text or the size changes.
 */
#include "app/face/elidedlabel.h"

#include <QPainter>
#include <QStyle>

namespace quendrel::face {

void ElidedLabel::setWholeText(const QString& text) {
    if (text != this->text()) {
        setText(text);
        updateToolTip();
    }
}

QSize ElidedLabel::minimumSizeHint() const {
    const QSize whole = QLabel::minimumSizeHint();
    // With a "…" 12 pixels wide, a text of 200 may shrink to 48, while one of 30 keeps its 30.
    return QSize(std::min(whole.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4), whole.height());
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    // QLabel's own paintEvent would draw the uncut text as well.
    QFrame::paintEvent(event); // the sunken panel
    QPainter p(this);
    const QRect room = contentsRect().adjusted(margin() + indent(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&p, room, static_cast<int>(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::updateToolTip() {
    const int room = contentsRect().width() - 2 * margin() - std::max(0, indent());
    setToolTip(fontMetrics().horizontalAdvance(text()) > room ? text() : QString());
}

} // namespace quendrel::face
