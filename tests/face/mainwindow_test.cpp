// The real window under the offscreen platform: its size, a few places against
// the layout table, the menu tree, and the modal About box.
#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/face/settingsstore.h"
#include "app/layout.h"
#include "app/shell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using namespace quendrel;

// Drives the real widgets and compares them with fixed numbers, Italian texts and the model's own
// form. QtTest runs each private slot between init() and cleanup(), so every test gets its own
// platform, model and window, and a change made by one cannot reach the next; only the settings
// store is shared. Calls that show a dialog block until it closes. Tests of those queue a zero
// timer first: it fires inside the dialog's event loop, works the box and leaves what it saw in
// locals, which are checked once the call returns.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init(). Test mode has to be on before the store is first
    // touched, or clear() could empty the settings of whoever runs the tests.
    void initTestCase() {
        // The window keeps its place, views, recent files and dialog folders in the
        // settings: the tests' own, empty.
        QStandardPaths::setTestModeEnabled(true);
        face::SettingsStore::instance().clear();
    }

    // The order follows the references: the model is built on the platform and the window on the
    // model's form. The platform gets its owner last, because the window must exist first; the
    // dialogs opened later take that window as parent.
    void init() {
        m_platform = std::make_unique<face::QtPlatform>();
        m_model = std::make_unique<MainWindowModel>(*m_platform);
        m_window = std::make_unique<face::MainWindow>(m_model->form);
        m_platform->setOwner(m_window.get());
        m_window->show();
        // Sizes and global positions are settled only once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Takes down in the reverse order of init(). If this were left to the next init(), its first
    // assignment would destroy the old platform while the old model still refers to it.
    void cleanup() {
        m_window.reset();
        m_model.reset();
        m_platform.reset();
    }

    void opensAtTheLayoutsSizeAndMayGrow() {
        // The central widget is measured, not the window, whose height also includes the menu bar.
        QCOMPARE(m_window->centralWidget()->size(), QSize(kClientWidth, kClientHeight));
        QCOMPARE(m_window->centralWidget()->minimumSize(), QSize(kClientWidth, kClientHeight));
        // A window of fixed size would have its maximum equal to its size and fail here; 4000 is
        // just a bound well above the opening size.
        QVERIFY(m_window->maximumWidth() > 4000 && m_window->maximumHeight() > 4000);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Quendrel - Senza titolo"));
        QVERIFY(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The client area below the menu bar opens at its fixed place.
        QCOMPARE(m_window->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(kWindowLeft, kWindowTop));
    }

    // Each row is a separate run of the test below, with its own init() and cleanup(), and its
    // name appears in a failure report.
    void controlsSitWhereTheTableSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // in the client area
        QTest::newRow("Frame2") << "Frame2" << QRect(8, 8, 489, 225);
        QTest::newRow("picPart") << "picPart" << QRect(24, 32, 257, 161);
        QTest::newRow("Picture2") << "Picture2" << QRect(24, 280, 257, 162);
        QTest::newRow("Picture1") << "Picture1" << QRect(568, 40, 65, 65);
        QTest::newRow("Command3") << "Command3" << QRect(536, 200, 65, 25);
        QTest::newRow("Command5") << "Command5" << QRect(632, 461, 20, 20);
        QTest::newRow("Check2") << "Check2" << QRect(552, 144, 97, 25);
        QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 499, 692, 25);
    }

    void controlsSitWhereTheTableSays() {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls above.
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QWidget* w = m_window->widget(name.toStdString());
        QVERIFY(w != nullptr);
        // pos() would be relative to the widget's parent, which need not be the central widget.
        // mapTo() adds up the offsets on the way and needs the central widget to be an ancestor.
        const QPoint topLeft = w->mapTo(m_window->centralWidget(), QPoint(0, 0));
        QCOMPARE(QRect(topLeft, w->size()), place);
    }

    void startStateShows() {
        QVERIFY(!m_window->widget("Picture2")->isEnabled());
        QVERIFY(!m_window->widget("Command3")->isEnabled());
        // isHidden() asks about the bar itself; a check for not visible would also pass if only a
        // parent were hidden.
        QVERIFY(m_window->widget("HScroll2")->isHidden());
        QCOMPARE(static_cast<QLabel*>(m_window->widget("Label4"))->text(), QStringLiteral("N°"));
        // The search goes through all levels and keeps the order of the children, and the indexes
        // below depend on that order.
        const QList<QLabel*> panels = m_window->widget("StatusBar1")->findChildren<QLabel*>();
        // A failed QCOMPARE leaves the function, so the indexes up to 4 are not reached with a
        // shorter list.
        QCOMPARE(panels.size(), 5); // the three panels, the cell under the pointer and the zoom
        QCOMPARE(panels[3]->objectName(), QStringLiteral("mapPointerText"));
        QVERIFY(panels[3]->text().isEmpty());
        QCOMPARE(panels[4]->objectName(), QStringLiteral("viewZoomText"));
        QCOMPARE(panels[4]->text(), QStringLiteral("Zoom 1×"));
        QCOMPARE(panels[0]->text(), QStringLiteral("Coordinate TileSet: X: 0 Y: 0 "));
        QCOMPARE(panels[1]->text(), QStringLiteral("Dimensioni TileMap: Altezza 2430 Larghezza: 3850  "));
    }

    void menuTreeFollowsTheModel() {
        const QList<QAction*> top = m_window->menuBar()->actions();
        QCOMPARE(top.size(), 5);
        // Alt and the marked letter open each menu.
        QCOMPARE(top[0]->text(), QStringLiteral("&File"));
        QCOMPARE(top[1]->text(), QStringLiteral("&Modifica"));
        QCOMPARE(top[2]->text(), QStringLiteral("&Visualizza"));
        QCOMPARE(top[3]->text(), QStringLiteral("&Strumenti"));
        QCOMPARE(top[4]->text(), QStringLiteral("&Informazioni"));
        // The start state, with no tileset loaded yet: one can be opened, but there is no map to
        // save.
        QVERIFY(m_window->action("mn4bpp")->isChecked());
        QVERIFY(!m_window->action("mnuSaveTilemap")->isEnabled());
        QVERIFY(m_window->action("mnuApriTileset")->isEnabled());
        QVERIFY(!m_window->action("mnMetodo")->isEnabled());
        // A '&' in a caption is shown, not taken as an access letter.
        QCOMPARE(m_window->action("mnuIntro")->text(), QStringLiteral("Intro R/S && FR/LF (4 BPP)"));
        // The index counts from 0 and the caption from 1, so item 15 reads "Palette 16".
        QCOMPARE(m_window->action("mnPalette", 15)->text(), QStringLiteral("Palette 16"));
        // The keys of the desktop's conventions, and no others.
        const QMap<QString, QString> shortcuts = {
            {QStringLiteral("mnuApriTileset"), QStringLiteral("Ctrl+O")},
            {QStringLiteral("mnuApriTilemap"), QStringLiteral("Ctrl+Shift+O")},
            {QStringLiteral("mnuSaveTilemap"), QStringLiteral("Ctrl+S")},
            {QStringLiteral("mnuSaveTilemapAs"), QStringLiteral("Ctrl+Shift+S")},
            {QStringLiteral("mnuSaveImage"), QStringLiteral("Ctrl+E")},
            {QStringLiteral("mnuEsci"), QStringLiteral("Ctrl+Q")},
            {QStringLiteral("mnuAnnulla"), QStringLiteral("Ctrl+Z")},
            {QStringLiteral("mnuRipeti"), QStringLiteral("Ctrl+Y; Ctrl+Shift+Z")},
            {QStringLiteral("mnuTuto"), QStringLiteral("F1")},
            {QStringLiteral("mnuTaglia"), QStringLiteral("Ctrl+X")},
            {QStringLiteral("mnuCopia"), QStringLiteral("Ctrl+C")},
            {QStringLiteral("mnuIncolla"), QStringLiteral("Ctrl+V")},
            {QStringLiteral("mnuElimina"), QStringLiteral("Del")},
            {QStringLiteral("mnuPennello"), QStringLiteral("Ctrl+B")},
            {QStringLiteral("mnuDeseleziona"), QStringLiteral("Esc")},
            {QStringLiteral("mnuIngrandisci"), QStringLiteral("Ctrl++; Ctrl+=")},
            {QStringLiteral("mnuRiduci"), QStringLiteral("Ctrl+-")},
            {QStringLiteral("mnuDimensioniReali"), QStringLiteral("Ctrl+0")},
            {QStringLiteral("mnuGriglia"), QStringLiteral("Ctrl+G")},
            {QStringLiteral("mnuStrumentoPennello"), QStringLiteral("P")},
            {QStringLiteral("mnuStrumentoRiempiArea"), QStringLiteral("R")},
            {QStringLiteral("mnuStrumentoSostituisci"), QStringLiteral("S")},
            {QStringLiteral("mnuStrumentoSelezione"), QStringLiteral("M")},
            {QStringLiteral("mnuStrumentoContagocce"), QStringLiteral("C")},
        };
        // Walks the model's items, not the table. An item missing from the table yields an empty
        // string from value(), so it must have no key at all; a new shortcut therefore needs its
        // row above.
        for (const MenuItem* item : m_model->form.menus()) {
            const QAction* a = m_window->action(item->name, item->index);
            QVERIFY2(a != nullptr, item->name.c_str());
            QStringList keys;
            for (const QKeySequence& k : a->shortcuts()) {
                // PortableText gives the same spelling on every platform and in every language,
                // unlike the native form.
                keys << k.toString(QKeySequence::PortableText);
            }
            // The order of the keys counts too: mnuRipeti has to give "Ctrl+Y; Ctrl+Shift+Z", with
            // Ctrl+Y first.
            QCOMPARE(keys.join(QStringLiteral("; ")), shortcuts.value(QString::fromStdString(item->name)));
        }
    }

    void scrollBarMovesTheMapView() {
        // The bar starts hidden, so the model is changed by hand and refresh() carries the change
        // to the widgets.
        m_model->form.mapHorizontalScrollBar.visible = true;
        m_window->refresh();
        auto* bar = static_cast<QScrollBar*>(m_window->widget("HScroll2"));
        // Acts like a click on the bar's arrow, so the new value has to travel from the widget to
        // the model and back to the view.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(m_model->form.mapHorizontalScrollBar.value(), 1);
        // x() is relative to the parent, not to the client area: at value 1 the view lies one
        // 8-pixel tile to the left, at -8.
        QCOMPARE(m_window->widget("Picture2")->x(), -8);
    }

    void aboutBoxIsModalWithTheVersion() {
        QString version;
        bool wasModal = false;
        // Must be queued before trigger(), which does not return while the box is open. A failed
        // check in here leaves only the lambda, but the starting values of the locals then make
        // the comparisons below fail as well.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            // The parent shows that the box was opened over the owner given in init().
            wasModal = box->isModal() && box->parentWidget() == m_window.get();
            auto* label = box->findChild<QLabel*>(QStringLiteral("Label1"));
            QVERIFY(label != nullptr);
            version = label->text();
            // Closes the box, which lets trigger() return.
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        m_window->action("mnuInformazioni")->trigger();
        QCOMPARE(version, QStringLiteral("Versione: 1.0.0"));
        QVERIFY(wasModal);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The number question ("Carica palette..." asks the bank) keeps its answer in
    // range, gives it on OK and nothing on a cancel.
    void theNumberQuestionAnswersWithinItsRange() {
        NumberQuestion question;
        question.title = Message(MessageKind::LoadPaletteTitle);
        question.text = Message(MessageKind::PaletteBankQuestion, {15});
        question.label = Message(MessageKind::PaletteBankLabel);
        question.value = 2;
        question.maximum = 15;
        // Outside the question's range, so it cannot be mistaken for a value the box showed.
        int shown = -1;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            auto* number = box->findChild<QSpinBox*>();
            QVERIFY(number != nullptr);
            shown = number->value();
            QCOMPARE(number->maximum(), 15);
            // A QSpinBox clamps what it is given: 40 becomes 15, the answer expected below.
            number->setValue(40);
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->isDefault()) {
                    b->click();
                }
            }
        });
        QCOMPARE(m_platform->askNumber(question), std::optional<int>(15));
        QCOMPARE(shown, 2);
        // Escape rejects the dialog, and the answer is then an empty optional rather than the
        // starting value 2.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QCOMPARE(m_platform->askNumber(question), std::optional<int>());
    }

    // The size question of a 64 x 32 file: picking the offer in screenblocks fills
    // in its size and ticks the order, and OK answers both.
    void theSizeQuestionsOfferSetsSizeAndOrder() {
        MapSizeQuestion question;
        question.title = Message(MessageKind::OpenTileMapTitle);
        question.columns = 32;
        question.rows = 64;
        question.offerCurrentSize = true;
        question.offerOrder = true;
        // Columns, rows, screenblock order and caption. Both offers hold the same 2048 cells, so
        // the cell count alone cannot decide between them.
        question.offers = {{32, 64, false, Message(MessageKind::SizeOfferRows, {32, 64})},
                           {64, 32, true, Message(MessageKind::SizeOfferScreenblocks, {64, 32})}};
        const auto clickOk = [](QWidget* box) {
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("OK")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        };
        QStringList offered;
        // Starts as the opposite of what is expected, so the check fails if the timer's code never
        // gets here.
        bool tickedBefore = true;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            auto* offers = box->findChild<QComboBox*>();
            auto* order = box->findChild<QCheckBox*>();
            QVERIFY(offers != nullptr && order != nullptr);
            for (int i = 0; i < offers->count(); ++i) {
                offered << offers->itemText(i);
            }
            tickedBefore = order->isChecked();
            offers->setCurrentIndex(1);
            // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the
            // user, so the test sends it itself.
            emit offers->activated(1);
            clickOk(box);
        });
        const MapSizeAnswer answer = m_platform->askMapSize(question);
        // The inner parentheses keep the commas of the list from splitting the macro's arguments.
        QCOMPARE(offered,
                 (QStringList{QStringLiteral("32 × 64, per righe"), QStringLiteral("64 × 32, a screenblock")}));
        QVERIFY(!tickedBefore);
        QVERIFY(answer.choice == MapSizeAnswer::Choice::Size);
        QCOMPARE(answer.columns, 64);
        QCOMPARE(answer.rows, 32);
        QVERIFY(answer.screenblocks == std::optional<bool>(true));

        // Without an order to offer (8BPP, "Imposta dimensioni..."), none is answered.
        question.offerOrder = false;
        // The size in the question is still 32 × 64, so the plain answer has 32 columns and not
        // the 64 picked before.
        question.offers.clear();
        bool hasOrder = true;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box != nullptr);
            hasOrder = box->findChild<QCheckBox*>() != nullptr || box->findChild<QComboBox*>() != nullptr;
            clickOk(box);
        });
        const MapSizeAnswer plain = m_platform->askMapSize(question);
        QVERIFY(!hasOrder);
        QCOMPARE(plain.columns, 32);
        // An empty optional means the order was not asked, which differs from false, the answer
        // for a map stored by rows.
        QVERIFY(!plain.screenblocks.has_value());
    }

    // The import's dialog: the mode decides which choices it offers, OK gives what was chosen.
    void pictureImportDialogGivesTheChoices() {
        bool palettesOffered = true;
        bool flipsOffered = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            auto* mode = box->findChild<QComboBox*>();
            // The boxes are told apart by position: the first two concern the palettes, the third
            // is the tileset width. The count is checked before they are indexed.
            const QList<QSpinBox*> spins = box->findChildren<QSpinBox*>();
            QCOMPARE(spins.size(), 3);
            mode->setCurrentIndex(1); // 8BPP: one palette, no flips
            palettesOffered = spins[0]->isEnabled() || spins[1]->isEnabled();
            mode->setCurrentIndex(2); // 8BPP testo: flips, still one palette
            flipsOffered = box->findChildren<QCheckBox*>().front()->isEnabled();
            spins[2]->setValue(8);
            // The last check box is the one that comes back as keepBlank; the first, read above,
            // is the one for flips.
            box->findChildren<QCheckBox*>().back()->setChecked(true);
            for (QPushButton* b : box->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("OK")) {
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            }
        });
        PictureImportQuestion question;
        QVERIFY(m_platform->askPictureImport(question));
        QVERIFY(!palettesOffered);
        QVERIFY(flipsOffered);
        QCOMPARE(question.mode, 2);
        QCOMPARE(question.tilesetWidth, 8);
        QVERIFY(question.keepBlank);
        // Nobody touched the palette count, and it comes back as 16 even though this mode uses a
        // single palette.
        QCOMPARE(question.palettes, 16);

        QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
        PictureImportQuestion cancelled;
        QVERIFY(!m_platform->askPictureImport(cancelled));
        QCOMPARE(cancelled.mode, 0);
    }

private:
    // Declared in the order they depend on each other, so that the implicit destruction, which
    // runs backwards, also ends with the platform.
    std::unique_ptr<face::QtPlatform> m_platform;
    std::unique_ptr<MainWindowModel> m_model;
    std::unique_ptr<face::MainWindow> m_window;
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
