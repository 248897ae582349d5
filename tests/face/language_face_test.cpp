// The interface in the language the locale chooses: English under an English
// locale, Italian under an Italian one and under one that names neither. The
// same program runs once for each locale (tests/face/CMakeLists.txt), told in
// QUENDREL_EXPECTED_LANGUAGE which language it must see; the texts are the
// window's own, the message box's, the size dialog's and Qt's file dialog's.
#include "app/aboutbox.h"
#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/layout.h"
#include "app/shell.h"
#include "language/language.h"
#include "language/translation.h"
#include "mapfile/document.h"
#include "mapfile/mapexport.h"
#include "mapfile/rawfile.h"
#include "tests/support/messagetexts.h"
#include "tests/support/shownwindow.h"
#include "tileset/tilesetloading.h"
#include "toolkit/fileerror.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cerrno>
#include <functional>
#include <memory>

using namespace quendrel;

Q_DECLARE_METATYPE(quendrel::Message)

namespace {

// fromStdString reads the bytes as UTF-8, which keeps the accents of the Italian texts.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Tells a text worth translating from one made of digits and signs, such as "0:".
bool hasLetter(const std::string& text) {
    // Bytes from 0x80 up belong to UTF-8 sequences, so an accented letter counts, and so does a
    // sign such as ×. Taking the character as unsigned keeps isalpha() defined for them.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

// The text a widget of the window shows.
QString shownText(QWidget* widget) {
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        return box->title();
    }
    // Covers check boxes as well as push buttons, since both derive from QAbstractButton.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    // A null pointer fails the three casts too and ends here, so a control that is not found fails
    // the caller's comparison instead of crashing.
    return {};
}

// Runs `open`, which opens a modal dialog, and `inspect` on that dialog, which
// then is closed without an answer.
void inspectModal(const std::function<void()>& open, const std::function<void(QDialog&)>& inspect) {
    bool seen = false;
    // The timer is set before open() because open() blocks in the dialog's own event loop. That
    // loop fires the timer, and the lambda finds the dialog already active.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            seen = true;
            inspect(*dialog);
            // Closing the dialog ends its event loop and lets open() return; without this the test
            // would hang.
            dialog->reject();
        }
    });
    open();
    // A failure here marks the running test as failed but returns from this helper alone, so the
    // caller goes on with whatever strings it had.
    QVERIFY2(seen, "no modal dialog opened");
}

// The visible push buttons' texts without mnemonic marks. Call it while the dialog is open,
// because a button of a hidden dialog does not count as visible.
QStringList buttonTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Qt's file dialog also has tool buttons, which are abstract buttons too but carry no
        // answer.
        if (qobject_cast<const QPushButton*>(button) != nullptr && button->isVisible()) {
            texts << button->text().remove(QLatin1Char('&'));
        }
    }
    // Button boxes order their buttons by platform style, so the texts are sorted; the expected
    // lists must be written in sorted order, such as Annulla, No, Sì.
    texts.sort();
    return texts;
}

} // namespace

class LanguageFaceTest : public QObject {
    Q_OBJECT

    bool english() const { return m_language == language::Language::English; }
    // The text expected in the language under test.
    QString expected(const char* italian, const char* inEnglish) const {
        return QString::fromUtf8(english() ? inEnglish : italian);
    }

private slots:
    void initTestCase() {
        const QByteArray code = qgetenv("QUENDREL_EXPECTED_LANGUAGE");
        QVERIFY2(code == "en" || code == "it", "QUENDREL_EXPECTED_LANGUAGE must say en or it");
        const language::LanguageChoice choice = language::chooseLanguage(language::processEnvironment(), {});
        QVERIFY(choice.error.empty());
        QCOMPARE(QByteArray(language::languageCode(choice.language)), code);
        m_language = choice.language;
        QVERIFY(language::installLanguage(m_language, language::kEditorCatalogue));
        // Qt's own file dialog, whose texts come from Qt's catalogue.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    // Runs before each test function and each data row, after initTestCase().
    void init() {
        m_shown = std::make_unique<testing::ShownWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&m_shown->window));
        // These three pointers borrow from m_shown and hold good until cleanup() resets it.
        m_platform = &m_shown->platform;
        m_model = &m_shown->model;
        m_window = &m_shown->window;
    }

    void cleanup() { m_shown.reset(); }

    // Rows carry both languages and the test picks one, so the same table serves both runs. Menu
    // items are found by their control names, which do not depend on the language.
    void menusSpeakTheLanguage_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("File") << "mnuFile"
                              << "&File"
                              << "&File";
        QTest::newRow("Modifica") << "mnuModifica"
                                  << "&Modifica"
                                  << "&Edit";
        QTest::newRow("Strumenti") << "mnuStrum"
                                   << "&Strumenti"
                                   << "&Tools";
        QTest::newRow("Informazioni") << "mnuInfo"
                                      << "&Informazioni"
                                      << "&Info";
        QTest::newRow("Apri TileSet") << "mnuApriTileset"
                                      << "Apri &TileSet"
                                      << "Open &TileSet";
        QTest::newRow("Salva con nome") << "mnuSaveTilemapAs"
                                        << "Salva TileMap co&n nome..."
                                        << "Save TileMap &As...";
        QTest::newRow("Annulla") << "mnuAnnulla"
                                 << "&Annulla"
                                 << "&Undo";
        // Qt shows && as one ampersand, while a single & marks the mnemonic. The doubled sign must
        // come through unchanged in both languages.
        QTest::newRow("a literal &") << "mnuIntro"
                                     << "Intro R/S && FR/LF (4 BPP)"
                                     << "Intro R/S && FR/LF (4 BPP)";
        QTest::newRow("Metodo") << "mnMetodo"
                                << "Metodo"
                                << "Method";
        QTest::newRow("Tutorial") << "mnuTuto"
                                  << "Tutorial - Creare Introduzioni In RF/LF"
                                  << "Tutorial - Creating Intros In RF/LF";
    }

    void menusSpeakTheLanguage() {
        QFETCH(QString, menu);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QAction* action = m_window->action(menu.toStdString());
        QVERIFY(action != nullptr);
        // The fetched column named english hides the member function, which is why it is called
        // through this.
        QCOMPARE(action->text(), this->english() ? english : italian);
    }

    void controlsSpeakTheLanguage_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("frame") << "Frame3"
                               << "Info Tileset"
                               << "Tileset Info";
        QTest::newRow("check box") << "Check1"
                                   << "Flip Orizzontale"
                                   << "Horizontal Flip";
        QTest::newRow("button") << "Command3"
                                << "Default"
                                << "Default";
        QTest::newRow("label") << "Label1"
                               << "Grandezza:"
                               << "Size:";
        QTest::newRow("label beside a size") << "Label7"
                                             << "Altezza:"
                                             << "Height:";
    }

    void controlsSpeakTheLanguage() {
        QFETCH(QString, control);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QWidget* widget = m_window->widget(control.toStdString());
        QCOMPARE(shownText(widget), this->english() ? english : italian);
        // Assistive technology names the control by what it shows, in the same language.
        QCOMPARE(widget->accessibleName(), this->english() ? english : italian);
    }

    void statusBarAndTitleSpeakTheLanguage() {
        QCOMPARE(m_window->windowTitle(), expected("Quendrel - Senza titolo", "Quendrel - Untitled"));
        const QList<QLabel*> panels = m_window->widget("StatusBar1")->findChildren<QLabel*>();
        QCOMPARE(panels.size(), 5); // the three panels, the cell under the pointer and the zoom
        QCOMPARE(panels[0]->text(), expected("Coordinate TileSet: X: 0 Y: 0 ", "TileSet coordinates: X: 0 Y: 0 "));
        QCOMPARE(panels[1]->text(), expected("Dimensioni TileMap: Altezza 2430 Larghezza: 3850  ",
                                             "TileMap size: Height 2430 Width: 3850  "));
    }

    // What a painted map shows: texts built from parts at run time.
    void aPaintedMapSpeaksTheLanguage() {
        m_window->action("mnuImportaTilesetIntroRuby")->trigger();
        // Tile 2 painted where the load put tile 0.
        m_window->dispatch([this] { m_model->form.tilesetView.mouseDown(kLeftButton, 0, 8 * 2 + 2, 2); });
        m_window->dispatch([this] { m_model->form.mapView.mouseDown(kLeftButton, 0, 8 * 3 + 2, 8 * 4 + 2); });
        m_window->dispatch([this] { m_model->form.mapView.mouseUp(kLeftButton, 0, 8 * 3 + 2, 8 * 4 + 2); });
        QCOMPARE(shownText(m_window->widget("Frame1")), QStringLiteral("Raw [X = 3 || Y = 4]"));
        QCOMPARE(shownText(m_window->widget("Label4")), expected("N° 2", "No. 2"));
        QCOMPARE(m_window->widget("Label4")->accessibleName(), expected("N° 2", "No. 2"));
        QCOMPARE(m_window->action("mnuAnnulla")->text(), expected("&Annulla pittura", "&Undo painting"));
        QCOMPARE(m_window->windowTitle(), expected("Quendrel - Senza titolo*", "Quendrel - Untitled*"));
        const QLabel* pointer = m_window->findChild<QLabel*>(QStringLiteral("mapPointerText"));
        QVERIFY(pointer != nullptr);
        QCOMPARE(pointer->text(),
                 expected("Cella 3, 4 - tile 2, palette 0, flip nessuno", "Cell 3, 4 - tile 2, palette 0, flip none"));
        const auto* combo = static_cast<QComboBox*>(m_window->widget("Combo1"));
        QCOMPARE(combo->itemText(15), QStringLiteral("Pal F [16]"));
    }

    void messageBoxSpeaksTheLanguage() {
        QString text;
        QStringList buttons;
        inspectModal(
            [this] {
                m_platform->messageBox(Message(MessageKind::UnsavedWork), MessageButtons::YesNoCancel,
                                       MessageIcon::Information, {});
            },
            [&](QDialog& box) {
                text = static_cast<QMessageBox&>(box).text();
                buttons = buttonTexts(box);
            });
        QCOMPARE(text, expected(kUnsavedWorkQuestion, "The TileMap has unsaved changes. Do you want to save them?"));
        QCOMPARE(buttons, english() ? QStringList({"Cancel", "No", "Yes"}) : QStringList({"Annulla", "No", "Sì"}));

        // A message built from parts: the reason is translated, the file's name is not.
        inspectModal(
            [this] {
                m_platform->messageBox(tileMapSaveFailureText(ENOSPC, "/tmp/mappa.raw"), MessageButtons::Ok,
                                       MessageIcon::Error, Message(MessageKind::SaveTileMapTitle));
            },
            [&](QDialog& box) {
                text = box.windowTitle() + QLatin1Char('|') + static_cast<QMessageBox&>(box).text();
                buttons = buttonTexts(box);
            });
        QCOMPARE(text,
                 expected("Salva TileMap|Impossibile salvare il TileMap: spazio su disco esaurito.\n\nFile: mappa.raw",
                          "Save TileMap|Cannot save the TileMap: the disk is full.\n\nFile: mappa.raw"));
        QCOMPARE(buttons, QStringList({"OK"}));
    }

    void sizeDialogSpeaksTheLanguage() {
        QString title;
        QStringList labels;
        QStringList buttons;
        inspectModal([this] { m_window->action("mnuImpostaDimensioni")->trigger(); },
                     [&](QDialog& dialog) {
                         title = dialog.windowTitle();
                         // Label texts keep their & marks, unlike the button texts, so the
                         // expected lists show the mnemonics too.
                         for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                             labels << label->text();
                         }
                         buttons = buttonTexts(dialog);
                     });
        QCOMPARE(title, expected("Imposta dimensioni", "Set Size"));
        QCOMPARE(labels, english() ? QStringList({"The map's columns and rows, from 1 to 256.", "&Columns:", "&Rows:"})
                                   : QStringList({"Colonne e righe della mappa, da 1 a 256.", "&Colonne:", "&Righe:"}));
        QCOMPARE(buttons, english() ? QStringList({"Cancel", "OK"}) : QStringList({"Annulla", "OK"}));
    }

    // Qt's own file dialog speaks the same language as the program: its title
    // and filter from the program's catalogue, its buttons from Qt's.
    void fileDialogSpeaksTheLanguage() {
        QString title;
        QStringList filters;
        QStringList buttons;
        inspectModal([this] { m_platform->showOpenDialog(m_model->form.openTileMapDialog); },
                     [&](QDialog& dialog) {
                         title = dialog.windowTitle();
                         filters = static_cast<QFileDialog&>(dialog).nameFilters();
                         buttons = buttonTexts(*dialog.findChild<QDialogButtonBox*>());
                     });
        QCOMPARE(title, expected("Apri RAW", "Open RAW"));
        QCOMPARE(filters,
                 english()
                     ? QStringList({"RAW Files (*.raw *.bin *.lz *.rl)", "LZ77-compressed TileMap (*.lz *.bin *.raw)",
                                    "RL-compressed TileMap (*.rl *.bin *.raw)", "All Files (*)"})
                     : QStringList({"File RAW (*.raw *.bin *.lz *.rl)", "TileMap compresso LZ77 (*.lz *.bin *.raw)",
                                    "TileMap compresso RL (*.rl *.bin *.raw)", "Tutti i file (*)"}));
        QCOMPARE(buttons, english() ? QStringList({"Cancel", "Open"}) : QStringList({"Annulla", "Apri"}));
        QCOMPARE(QLocale().language(), english() ? QLocale::English : QLocale::Italian);
    }

    // "Salva TileMap con nome..." starts on the type it is given; a name typed
    // without an extension takes the type chosen, and the dialog says which it was.
    void saveDialogTakesTheChosenTypesExtension() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileDialog dialog = m_model->form.saveTileMapDialog;
        dialog.fileName = folder.filePath(QStringLiteral("start.lz")).toStdString();
        dialog.filterIndex = 1;
        QString startType;
        QString startSuffix;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            startType = box->selectedNameFilter();
            startSuffix = box->defaultSuffix();
            auto* types = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types != nullptr);
            types->setCurrentIndex(2); // as a user picks "RL"
            emit types->activated(2);
            emit types->textActivated(types->itemText(2));
            box->selectFile(folder.filePath(QStringLiteral("title")));
            static_cast<QDialog*>(box)->accept(); // as "Salva" does
        });
        QVERIFY(m_platform->showSaveDialog(dialog));
        QCOMPARE(startType, QStringLiteral("LZ77 (*.lz)"));
        QCOMPARE(startSuffix, QStringLiteral("lz"));
        QCOMPARE(dialog.filterIndex, 2);
        QCOMPARE(qs(dialog.fileName), folder.filePath(QStringLiteral("title.rl")));
    }

    void aboutBoxSpeaksTheLanguage() {
        QString title;
        QString version;
        inspectModal([this] { m_window->action("mnuInformazioni")->trigger(); },
                     [&](QDialog& box) {
                         title = box.windowTitle();
                         // The label is found by object name; its text joins a translated word to
                         // a version number that stays as it is.
                         version = box.findChild<QLabel*>(QStringLiteral("Label1"))->text();
                     });
        QCOMPARE(title, expected("Informazioni", "About"));
        QCOMPARE(version, expected("Versione: 1.0.0", "Version: 1.0.0"));
    }

    // Every text the window shows in a session that opens a tileset, paints,
    // undoes and opens the About box, and every name and description it gives
    // assistive technology, has an entry in the English catalogue.
    void everyTextShownHasAnEnglishEntry() {
        if (!english()) {
            QSKIP("the Italian interface shows the program's own texts");
        }
        Form1& form = m_model->form;
        m_window->action("mnuImportaTilesetIntroRuby")->trigger();
        m_window->dispatch([&form] {
            form.tilesetView.mouseDown(kLeftButton, 0, 8 * 2 + 2, 2);
            form.mapView.mouseDown(kLeftButton, 0, 10, 10);
            form.mapView.mouseUp(kLeftButton, 0, 10, 10);
            form.mapView.mouseDown(kLeftButton, 0, 20, 10);
            form.mapView.mouseUp(kLeftButton, 0, 20, 10);
            form.undoMenu.click();
            form.paletteComboBox.setListIndex(3);
        });
        QStringList missing;
        // A text built from parts needs an entry for its kind and for every message among its parts.
        const auto check = [&missing](const std::string& text, const Message& parts = {},
                                      TextUse use = TextUse::Plain) {
            const Message* built = partsOf(text, parts);
            if (hasLetter(text) &&
                !(built != nullptr ? language::lookUpTranslation(*built) : language::lookUpTranslation(text, use))) {
                missing << qs(text);
            }
        };
        check(form.caption, form.captionParts);
        for (const Control* control : form.controls()) {
            check(control->caption, control->captionParts);
        }
        for (const ControlRow& entry : controlTable()) {
            check(std::string(entry.accessibleName));
            check(std::string(entry.description));
        }
        QCOMPARE(form.paletteComboBox.itemParts.size(), form.paletteComboBox.items.size());
        for (std::size_t i = 0; i < form.paletteComboBox.items.size(); ++i) {
            check(form.paletteComboBox.items[i], form.paletteComboBox.itemParts[i]);
        }
        check(form.paletteComboBox.text, form.paletteComboBox.textParts);
        check(form.statusBar.panels[0], form.statusBar.panelParts[0]);
        check(form.statusBar.panels[1], form.statusBar.panelParts[1]); // the third names the tileset
        for (const MenuItem* item : form.menus()) {
            check(item->caption, item->captionParts, TextUse::Menu);
        }
        for (const DialogRow& entry : dialogTable()) {
            const FileDialog& dialog = *form.dialog(entry.name);
            check(dialog.dialogTitle);
            const QStringList parts = qs(dialog.filter).split(QLatin1Char('|'));
            for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
                if (!parts[i].startsWith(QStringLiteral("*."))) { // a pattern names itself
                    check(parts[i].toStdString());
                }
            }
        }
        Form2 about;
        Form2_Load(about);
        for (const Label* label : {&about.Label1, &about.Label2, &about.Label3, &about.Label4}) {
            check(label->caption, label->captionParts);
        }
        check(about.caption);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("\n"))));
        QCOMPARE(m_window->action("mnuRipeti")->text(), QStringLiteral("&Redo painting"));
    }

    // Every kind of message has its English form, with the same placeholders.
    void everyMessageKindHasAnEnglishForm() {
        if (!english()) {
            QSKIP("the Italian interface shows the program's own texts");
        }
        const QTranslator* catalogue = language::installedCatalogue();
        QVERIFY(catalogue != nullptr);
        for (const MessageSource& source : messageSources()) {
            if (source.kind == MessageKind::None || source.kind == MessageKind::Text ||
                source.kind == MessageKind::Verbatim) {
                continue;
            }
            QVERIFY2(!catalogue->translate(kTextContext, source.italian, source.comment).isEmpty(), source.italian);
        }
    }

    // Messages built from parts, as the window words them: each part that is a
    // message of its own is worded in turn, numbers and names stay as they are.
    void messagesAreWordedWithTheirParts_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QString>("italian");
        QTest::addColumn<QString>("english");
        QTest::newRow("reason of a failed read")
            << tilesetOpenFailureText("a.gif", Message(MessageKind::FileUnreadable, {fileErrorReason(EACCES)}))
            << "Impossibile aprire il TileSet selezionato: il file non può essere letto: accesso negato.\n\nFile: a.gif"
            << "Cannot open the selected TileSet: the file cannot be read: access denied.\n\nFile: a.gif";
        QTest::newRow("no reason") << tilesetOpenFailureText("a.gif", {})
                                   << "Impossibile aprire il TileSet selezionato: errore sconosciuto.\n\nFile: a.gif"
                                   << "Cannot open the selected TileSet: unknown error.\n\nFile: a.gif";
        QTest::newRow("an errno without a sentence")
            << tileMapSaveFailureText(4095, "x.raw")
            << "Impossibile salvare il TileMap: errore di sistema n. 4095.\n\nFile: x.raw"
            << "Cannot save the TileMap: system error no. 4095.\n\nFile: x.raw";
        QTest::newRow("a file named as a text of the catalogue")
            << tileMapSaveFailureText(ENOSPC, "Annulla")
            << "Impossibile salvare il TileMap: spazio su disco esaurito.\n\nFile: Annulla"
            << "Cannot save the TileMap: the disk is full.\n\nFile: Annulla";
        QTest::newRow("image export")
            << imageSaveFailureText(Message(MessageKind::TooManyColoursForGif))
            << "Impossibile salvare l'immagine: l'immagine ha più di 256 colori: salvala in formato PNG."
            << "Cannot save the image: the picture has more than 256 colours: save it as PNG.";
        QTest::newRow("a size to choose")
            << Message(MessageKind::SizeToOpen, {Message(MessageKind::FileNeedsOtherSize, {2048, 32, 20, 1280})})
            << "Il file ha 2048 byte, ma la mappa di 32 × 20 celle ne richiede 1280. Con quali dimensioni vuoi aprirlo?"
            << "The file has 2048 bytes, but the map of 32 × 20 cells needs 1280. At which size do you want to open "
               "it?";
        QTest::newRow("a load to go on with")
            << Message(MessageKind::LoadAnyway, {Message(MessageKind::TilesNotInTileset, {"1A3", 5})})
            << QString(kLoadQuestion) +
                   "\nIl tile 1A3 non è nel TileSet (5 celle nominano tile che il TileSet non ha: saranno disegnate "
                   "vuote)."
            << "An error occurred while loading. Do you want to go on loading anyway?\nTile 1A3 is not in the TileSet "
               "(5 cells name tiles the TileSet does not have: they will be drawn empty).";
        QTest::newRow("the 8BPP save names the first cell it cannot hold")
            << Message(MessageKind::SaveAnyway, {Message(MessageKind::TilesAboveFFMany, {2, 1, 0, "100"})})
            << "2 celle usano un tile oltre FF (la prima in colonna 1, riga 0, il tile 100), che il formato 8BPP (un "
               "byte a cella) non può contenere: ne verrebbe salvato solo il byte basso. Vuoi salvare ugualmente?"
            << "2 cells use a tile above FF (the first at column 1, row 0, tile 100), which the 8BPP format (one byte "
               "a cell) cannot hold: only the low byte would be saved. Do you want to save anyway?";
        QTest::newRow("palette reason closed by a full stop")
            << Message(MessageKind::InFile,
                       {Message(MessageKind::PaletteLoadFailed, {Message(MessageKind::AccessDenied)}), "p.pal"})
            << "Impossibile caricare la palette: accesso negato.\n\nFile: p.pal"
            << "Cannot load the palette: access denied.\n\nFile: p.pal";
        QTest::newRow("palette sentence of its own")
            << Message(MessageKind::InFile,
                       {Message(MessageKind::PaletteRefused, {Message(MessageKind::PaletteBadLine, {7})}), "p.pal"})
            << "Impossibile caricare la palette: La riga 7 del file palette non contiene tre valori tra 0 e "
               "255.\n\nFile: p.pal"
            << "Cannot load the palette: Line 7 of the palette file does not hold three values from 0 to 255.\n\nFile: "
               "p.pal";
        QTest::newRow("a tutorial that does not start")
            << Message(MessageKind::TutorialFailed,
                       {Message(MessageKind::ProcessCouldNotStart, {Message(MessageKind::ProgramClosedAtOnce)})})
            << "Impossibile avviare il tutorial: il sistema non ha potuto avviarlo (il programma si è chiuso subito)."
            << "Cannot start the tutorial: the system could not start it (the program closed at once).";
        QTest::newRow("a broken table")
            << Message(MessageKind::LayoutFault,
                       {Message(MessageKind::NameTwice, {Message(MessageKind::TheControl), "Frame9"})})
            << "Errore nella disposizione della finestra: il controllo \"Frame9\" compare più di una volta."
            << "Error in the window's layout: the control \"Frame9\" appears more than once.";
        QTest::newRow("a row that leads to another member")
            << Message(MessageKind::LayoutFault,
                       {Message(MessageKind::RowLeadsToAnotherMember, {"Command3", "growBlockButton", "Command1"})})
            << "Errore nella disposizione della finestra: la riga \"Command3\" porta al membro growBlockButton, che si "
               "chiama \"Command1\"."
            << "Error in the window's layout: the row \"Command3\" leads to the member growBlockButton, which is named "
               "\"Command1\".";
        QTest::newRow("truecolour status") << Message(MessageKind::TruecolourStatus, {"Ruby.png"})
                                           << "Ruby.png - TileSet a colori reali: le palette non si possono mostrare"
                                           << "Ruby.png - Truecolour TileSet: the palettes cannot be shown";
        QTest::newRow("a name holding a placeholder") << Message(MessageKind::TileNumberCaption, {"%1"}) << "N° %1"
                                                      << "No. %1";
    }

    void messagesAreWordedWithTheirParts() {
        QFETCH(Message, message);
        QFETCH(QString, italian);
        QFETCH(QString, english);
        QCOMPARE(QString::fromStdString(italianText(message)), italian);
        QCOMPARE(language::worded(message), this->english() ? english : italian);
    }

    // The title names the file as it is, whatever it is called.
    void theTitleKeepsTheFilesName() {
        const Message title(MessageKind::WindowTitleUnsaved, {Message::verbatim("Senza titolo")});
        QCOMPARE(language::worded(title), QStringLiteral("Quendrel - Senza titolo*"));
        QCOMPARE(language::worded(Message(MessageKind::WindowTitle, {Message(MessageKind::Untitled)})),
                 expected("Quendrel - Senza titolo", "Quendrel - Untitled"));
    }

private:
    language::Language m_language = language::Language::Italian;
    // Owns the window under test; the three pointers below refer into it and are set again by
    // init().
    std::unique_ptr<testing::ShownWindow> m_shown;
    face::QtPlatform* m_platform = nullptr;
    MainWindowModel* m_model = nullptr;
    face::MainWindow* m_window = nullptr;
};

// The application object exists before initTestCase() runs, so a translator can be installed
// there. The moc output is included after it because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(LanguageFaceTest)
#include "language_face_test.moc"
