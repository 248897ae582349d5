// The tutorial window under the offscreen platform: walking the steps with the
// buttons and the list, and the command names the steps point the reader to.
#include "language/language.h"
#include "tutorial/steps.h"
#include "tutorial/tutorialwindow.h"

#ifdef QUENDREL_TUTORIAL_HAS_EDITOR_TABLES
#include "app/layout.h"
#endif

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <functional>
#include <memory>

using namespace quendrel::language;
using namespace quendrel::tutorial;

namespace {

// The names a step sets in double quotes.
QStringList quotedNames(const QString& text) {
    // Quotes are paired from left to right, so the text must hold an even number of them. From
    // "File" › "Salva TileMap" come the two names File and Salva TileMap; one stray quote before
    // them would make the text between the names count as a name.
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    for (const QRegularExpressionMatch& m : quoted.globalMatch(text))
        names << m.captured(1);
    return names;
}

#ifdef QUENDREL_TUTORIAL_HAS_EDITOR_TABLES
// Quoted names joined by "›": a menu path, top menu first.
QList<QStringList> menuChains(const QString& text) {
    // The pattern needs at least one "›", so a quoted name standing alone is no path. "Strumenti"
    // › "Metodo" › "4BPP" matches once as a whole, and quotedNames then splits it into its three
    // names.
    QList<QStringList> chains;
    static const QRegularExpression chain(QStringLiteral("\"[^\"]+\"(?:\\s*›\\s*\"[^\"]+\")+"));
    for (const QRegularExpressionMatch& m : chain.globalMatch(text))
        chains << quotedNames(m.captured(0));
    return chains;
}

// Collects text by its character format, so it finds names a step sets in bold without quotes,
// such as Pennello. A fragment is a run of one format: a path that is bold as a whole comes back
// as one string with its quotes and "›", and matches no caption. The names in such a path are
// found by quotedNames instead.
QStringList boldRuns(const QTextDocument& document) {
    QStringList runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                runs << it.fragment().text().trimmed();
    return runs;
}

// The size is passed along because a string_view promises no terminating zero. The texts are
// UTF-8, with signs such as "×" and "›" outside ASCII.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A caption of the editor as a language shows it; `menu` for a menu item's.
using EditorCaption = std::function<QString(std::string_view caption, bool menu)>;
// The default for EditorCaption: the caption just as the editor's table holds it, for menus and
// controls alike.
QString asWritten(std::string_view caption, bool) { return fromView(caption); }

// Every menu path of the editor, captions joined by "|", from the menu bar down.
QSet<QString> editorMenuPaths(const EditorCaption& shown = asWritten) {
    // One pass is enough only while the table lists a parent before its children, because a
    // child's path is built on the path already stored for its parent. "Strumenti" at the top
    // gives "Strumenti", its child gives "Strumenti|Metodo", and the next level
    // "Strumenti|Metodo|4BPP".
    QHash<QString, QString> pathOfItem;
    QSet<QString> paths;
    for (const quendrel::MenuRow& item : quendrel::menuTable()) {
        // An item without a caption shows the reader nothing to look for, so it gets no path.
        if (item.caption.empty())
            continue;
        const QString parent = fromView(item.parent);
        const QString caption = shown(item.caption, true);
        const QString path = parent.isEmpty() ? caption : pathOfItem.value(parent) + u'|' + caption;
        // Keyed by the item's name, not its caption: parents are referred to by name, which stays
        // the same when `shown` translates the captions.
        pathOfItem.insert(fromView(item.name), path);
        paths.insert(path);
    }
    return paths;
}

QSet<QString> editorCaptions(const EditorCaption& shown = asWritten) {
    QSet<QString> captions;
    for (const quendrel::MenuRow& item : quendrel::menuTable())
        captions.insert(shown(item.caption, true));
    for (const quendrel::ControlRow& control : quendrel::controlTable())
        captions.insert(shown(control.caption, false));
    // Rows with no caption, or with no translation, leave an empty string in the set. Kept, it
    // would match a bold run that is blank after trimming, and a step naming no command would
    // pass.
    captions.remove(QString());
    return captions;
}
#endif

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one and each
// data row, so no test sees the step another one left open. A slot ending in _data only supplies
// rows for the slot it is named after.
class TutorialTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_window = std::make_unique<TutorialWindow>(tutorialSteps());
        m_window->show();
        // The clicks in the tests depend on real widget positions, so the window must be on screen
        // and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_list = m_window->findChild<QListWidget*>(QStringLiteral("lstPassi"));
        m_text = m_window->findChild<QTextBrowser*>(QStringLiteral("txtPasso"));
        m_position = m_window->findChild<QLabel*>(QStringLiteral("lblPosizione"));
        m_back = m_window->findChild<QPushButton*>(QStringLiteral("cmdIndietro"));
        m_next = m_window->findChild<QPushButton*>(QStringLiteral("cmdAvanti"));
        // findChild gives null when no child has that object name and type. Checking here makes a
        // renamed widget fail with a message before a test uses the pointer.
        QVERIFY(m_list && m_text && m_position && m_back && m_next);
    }

    // Destroys the window together with its child widgets; the raw pointers are stale from here
    // until the next init sets them again.
    void cleanup() { m_window.reset(); }

    void opensOnTheFirstOfElevenSteps() {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Tutorial - Creare Introduzioni con Quendrel"));
        QCOMPARE(m_window->stepCount(), 11);
        QCOMPARE(m_list->count(), 11);
        QCOMPARE(m_list->currentRow(), 0);
        QVERIFY(m_text->toPlainText().startsWith(QStringLiteral("Scegliere dimensione e metodo")));
        QCOMPARE(m_position->text(), QStringLiteral("Passo 1 di 11"));
        QVERIFY(!m_back->isEnabled());
        QVERIFY(m_next->isEnabled());
    }

    // Goes through steps 1 to 10 with one button and 9 to 0 with the other, checking the window's
    // state after each click. At both ends it clicks the disabled button once more, to show that
    // the step cannot run past the range.
    void avantiWalksToTheEndAndIndietroBack() {
        const int last = m_window->stepCount() - 1;
        for (int step = 1; step <= last; ++step) {
            QTest::mouseClick(m_next, Qt::LeftButton);
            QCOMPARE(m_window->currentStep(), step);
            QCOMPARE(m_list->currentRow(), step);
            QVERIFY(m_back->isEnabled());
        }
        QVERIFY(!m_next->isEnabled());
        QVERIFY(m_text->toPlainText().startsWith(QStringLiteral("Usarlo nel gioco")));
        QTest::mouseClick(m_next, Qt::LeftButton); // disabled: stays on the last step
        QCOMPARE(m_window->currentStep(), last);

        for (int step = last - 1; step >= 0; --step) {
            QTest::mouseClick(m_back, Qt::LeftButton);
            QCOMPARE(m_window->currentStep(), step);
            QVERIFY(m_next->isEnabled());
        }
        QVERIFY(!m_back->isEnabled());
        QTest::mouseClick(m_back, Qt::LeftButton);
        QCOMPARE(m_window->currentStep(), 0);
    }

    // Rows count from 0 while the label counts from 1: row 4 must read "Passo 5 di 11". Row 10 is
    // the last step, where the next button must be disabled. The column names and types must match
    // the QFETCH lines of the test.
    void clickingARowShowsThatStep_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::newRow("middle") << 4 << "Dipingere";
        QTest::newRow("last") << 10 << "Usarlo nel gioco";
        QTest::newRow("second") << 1 << "Aprire un tileset";
    }

    void clickingARowShowsThatStep() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QListWidgetItem* item = m_list->item(row);
        // visualItemRect gives viewport coordinates, so a row scrolled out of view would be
        // clicked outside the visible area.
        m_list->scrollToItem(item);
        // The click goes to the viewport, the child widget that receives a list's mouse events.
        QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->visualItemRect(item).center());
        QCOMPARE(m_window->currentStep(), row);
        QVERIFY2(m_text->toPlainText().startsWith(title), qPrintable(m_text->toPlainText().left(60)));
        QCOMPARE(m_position->text(), QStringLiteral("Passo %1 di 11").arg(row + 1));
        QCOMPARE(m_back->isEnabled(), row > 0);
        QCOMPARE(m_next->isEnabled(), row < m_window->stepCount() - 1);
    }

    // A stray quote would pair every later name with the wrong text, so the
    // count is checked before the names are read.
    void everyStepNamesAQuotedCommand() {
        for (int step = 0; step < m_window->stepCount(); ++step) {
            m_window->showStep(step);
            const QString text = m_text->toPlainText();
            QVERIFY2(text.count(u'"') % 2 == 0,
                     qPrintable(QStringLiteral("passo %1: virgolette spaiate").arg(step + 1)));
            QVERIFY2(!quotedNames(text).isEmpty(), qPrintable(QStringLiteral("passo %1").arg(step + 1)));
        }
    }

    // The reader looks for these names on screen: each step must name at least
    // one real command or control of the editor, and every menu path it spells
    // out must exist in the editor's menus, from the menu bar down.
    void theNamedCommandsAreTheEditorsOwn() {
#ifdef QUENDREL_TUTORIAL_HAS_EDITOR_TABLES
        checkNamedCommands(*m_window, editorMenuPaths(), editorCaptions());
#else
        // Reported as skipped, so that a build without the tables does not look as if the names
        // had been checked.
        QSKIP("built without the editor's tables");
#endif
    }

    // Under an English locale the tutorial speaks English, and the commands it
    // names are the ones the English editor shows.
    void speaksEnglishUnderTheEnglishInterface() {
        QVERIFY(installLanguage(Language::English, "tutorial"));
        const QTranslator* catalogue = installedCatalogue();
        QVERIFY(catalogue != nullptr);
        // The catalogue is asked directly because it answers an unknown source text with an empty
        // string. A step whose Italian wording has changed since it was translated is caught here,
        // and the message gives its title.
        for (const TutorialStep& step : tutorialSteps()) {
            QVERIFY2(!catalogue->translate("Tutorial", std::string(step.title).c_str()).isEmpty(),
                     qPrintable(fromView(step.title)));
            QVERIFY2(!catalogue->translate("Tutorial", std::string(step.html).c_str()).isEmpty(),
                     qPrintable(fromView(step.title)));
        }
        // A new window is needed: init built m_window before English was installed.
        TutorialWindow english(tutorialSteps());
        english.show();
        QCOMPARE(english.windowTitle(), QStringLiteral("Tutorial - Creating Intros with Quendrel"));
        QCOMPARE(english.findChild<QLabel*>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("Step 1 of 11"));
        QStringList buttons;
        for (const char* name : {"cmdIndietro", "cmdAvanti", "cmdChiudi"})
            buttons << english.findChild<QPushButton*>(QString::fromLatin1(name))->text();
        QCOMPARE(buttons, QStringList({"Back", "Next", "Close"}));
        QVERIFY(english.findChild<QTextBrowser*>(QStringLiteral("txtPasso"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("Choosing the size and the method")));
#ifdef QUENDREL_TUTORIAL_HAS_EDITOR_TABLES
        // Loaded but not installed: it serves only to look up the editor's captions, while the
        // tutorial's own catalogue stays in force.
        QTranslator editor;
        QVERIFY(editor.load(QStringLiteral("quendrel_en.qm"), QStringLiteral(":/translations")));
        const EditorCaption inEnglish = [&editor](std::string_view caption, bool menu) {
            // The "menu" comment separates a menu item's entry from that of a control with the
            // same caption. Menu texts carry an access letter, so "&File" has to become "File"
            // before it can equal the name in a step.
            const QString text = editor.translate("Quendrel", std::string(caption).c_str(), menu ? "menu" : nullptr);
            // A menu's access letter is no part of what the reader sees.
            return menu ? QString(text).replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"))
                        : text;
        };
        checkNamedCommands(english, editorMenuPaths(inEnglish), editorCaptions(inEnglish));
#endif
        // Puts back the language whose texts the other tests compare with.
        QVERIFY(installLanguage(Language::Italian, "tutorial"));
    }

private:
#ifdef QUENDREL_TUTORIAL_HAS_EDITOR_TABLES
    // Strict about menu paths, each of which must exist, but loose about single names, of which
    // one a step is enough. Static, as it works on the window passed in and not on m_window. A
    // failed check returns from this helper only: the failure is recorded and the caller goes on.
    static void checkNamedCommands(TutorialWindow& window, const QSet<QString>& paths, const QSet<QString>& captions) {
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtPasso"));
        int chainsSeen = 0;
        for (int step = 0; step < window.stepCount(); ++step) {
            window.showStep(step);
            // Plain text has the tags dropped and the entities decoded, so "&lt;Palette&gt;" reads
            // "<Palette>" as on screen.
            const QString text = browser->toPlainText();
            const QString where = QStringLiteral("passo %1: ").arg(step + 1);

            for (const QStringList& chain : menuChains(text)) {
                ++chainsSeen;
                // Joined the way editorMenuPaths joins them. The whole path must match, so
                // "Metodo" › "4BPP" without "Strumenti" in front would fail.
                const QString path = chain.join(u'|');
                QVERIFY2(paths.contains(path), qPrintable(where + chain.join(QStringLiteral(" › "))));
            }

            // Steps also quote things that are no captions, such as a question the editor asks or
            // the form of a frame's title, so not every name can be required to match.
            bool namesOne = false;
            for (const QString& name : quotedNames(text) + boldRuns(*browser->document()))
                namesOne = namesOne || captions.contains(name);
            QVERIFY2(namesOne, qPrintable(where + QStringLiteral("nessun comando dell'editor")));
        }
        // Without this, a change of the separator in the texts would leave no paths to check and
        // the test would still pass.
        QVERIFY(chainsSeen > 0);
    }
#endif

    // The only owner: the pointers below belong to widgets inside this window and must not be
    // deleted.
    std::unique_ptr<TutorialWindow> m_window;
    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
    QLabel* m_position = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TutorialTest)
#include "tutorial_test.moc"
