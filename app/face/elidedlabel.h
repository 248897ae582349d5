#pragma once

#include <QLabel>

namespace quendrel::face {

// A status bar place: its text whole where it fits, else cut at the end with
// "…", the whole text then in its tool tip. It may be laid out narrower than its text.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setWholeText(const QString& text);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the text is cut at the width it has now; the tool tip follows.
    void updateToolTip();
};

} // namespace quendrel::face
