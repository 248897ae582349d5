/*
 * Turns a Form2 into Qt widgets once, at construction, and passes the OK click back to it. Nothing
 * copies later changes of the model to the widgets, and the form must outlive the dialog, which
 * keeps a reference to it.
 */
#include "app/face/aboutdialog.h"

#include "language/translation.h"

#include <QLabel>
#include <QPushButton>

namespace quendrel::face {

using language::shownText;
using language::translated;

namespace {
QLabel* makeLabel(const Label& model, QWidget* parent, bool wrap) {
    auto* label = new QLabel(shownText(model.caption, model.captionParts), parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setObjectName(QString::fromStdString(model.name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (wrap) {
        label->setWordWrap(true);
        label->setGeometry(model.left, model.top, model.width, model.height);
    } else {
        // Only the position comes from the model: the label sizes to its bold, translated text, so
        // the font must be set before this.
        label->move(model.left, model.top);
        label->adjustSize();
    }
    return label;
}
} // namespace

AboutDialog::AboutDialog(Form2& form, QWidget* owner) : QDialog(owner), m_form(form) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Loading comes first, as it clears closed and writes the version caption that makeLabel
    // copies below.
    if (m_form.onLoad) {
        m_form.onLoad();
    }
    setWindowTitle(translated(m_form.caption));
    setFixedSize(m_form.clientWidth, m_form.clientHeight);
    makeLabel(m_form.Label4, this, false);
    makeLabel(m_form.Label2, this, false);
    makeLabel(m_form.Label3, this, true);
    QLabel* version = makeLabel(m_form.Label1, this, false);
    version->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    auto* ok = new QPushButton(translated(m_form.Command1.caption), this);
    QFont f = ok->font();
    f.setBold(true);
    ok->setFont(f);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(m_form.Command1.left, m_form.Command1.top, m_form.Command1.width, m_form.Command1.height);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_form.Command1.click();
        // The click handler decides: the box stays open unless it has set closed.
        if (m_form.closed) {
            accept();
        }
    });
}

} // namespace quendrel::face
