#include "tutorial/tutorialwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace quendrel::tutorial {

namespace {

// The tutorial's texts are Italian; the language in force shows them from its
// catalogue (translations/tutorial_en.ts), or as they are.
QString shown(std::string_view text) { return QCoreApplication::translate("Tutorial", std::string(text).c_str()); }

} // namespace

TutorialWindow::TutorialWindow(std::span<const TutorialStep> steps, QWidget* parent) : QWidget(parent), m_steps(steps) {
    setWindowTitle(shown("Tutorial - Creare Introduzioni con Quendrel"));
    resize(560, 420);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPassi"));
    // Long titles wrap instead of widening the list at the text's expense.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFixedWidth(190);
    // A wrapped title must still read as one entry.
    m_list->setSpacing(2);
    for (std::size_t i = 0; i < m_steps.size(); ++i)
        m_list->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(shown(m_steps[i].title)));

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("txtPasso"));
    m_text->setOpenLinks(false);
    // The default list indent takes a sixth of the narrow column.
    m_text->document()->setIndentWidth(18);

    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosizione"));

    m_back = new QPushButton(shown("Indietro"), this);
    m_back->setObjectName(QStringLiteral("cmdIndietro"));
    m_next = new QPushButton(shown("Avanti"), this);
    m_next->setObjectName(QStringLiteral("cmdAvanti"));
    m_close = new QPushButton(shown("Chiudi"), this);
    m_close->setObjectName(QStringLiteral("cmdChiudi"));

    auto* pages = new QHBoxLayout;
    pages->addWidget(m_list);
    pages->addWidget(m_text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_position);
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { showStep(row); });
    connect(m_back, &QPushButton::clicked, this, [this] { showStep(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showStep(m_current + 1); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    showStep(0);
    m_next->setFocus();
}

void TutorialWindow::showStep(int index) {
    if (index < 0 || index >= stepCount() || index == m_current)
        return;
    m_current = index;
    const TutorialStep& step = m_steps[static_cast<std::size_t>(index)];
    m_text->setHtml(QStringLiteral("<h3>%1</h3>%2").arg(shown(step.title).toHtmlEscaped(), shown(step.html)));
    m_position->setText(shown("Passo %1 di %2").arg(index + 1).arg(stepCount()));
    // Setting the row calls back here through currentRowChanged; the guard above ends it.
    m_list->setCurrentRow(index);
    m_back->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < stepCount());
}

} // namespace quendrel::tutorial
