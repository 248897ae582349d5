// Opens a real PNG file through the window's "Apri TileSet" path (only the file
// dialog is scripted), clicks the real tileset and map widgets, and checks the
// map picture's pixels.
#include "app/face/localpaths.h"
#include "app/face/settingsstore.h"
#include "editor/painting.h"
#include "mapfile/document.h"
#include "tests/face/shownwindow.h"
#include "tests/support/messagetexts.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QPaintEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <sys/stat.h>

using namespace quendrel;
using namespace quendrel::testing;

namespace {

// Counts the paint events each widget receives, and the area they cover.
class PaintCounter : public QObject {
public:
    std::map<QString, int> paints;
    std::map<QString, QRegion> areas;
    QRegion inWindow; // every painted area, in the window's coordinates
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            const QString name = object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                                                : object->objectName();
            ++paints[name];
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            areas[name] += region;
            inWindow += region.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
        }
        return false;
    }
};

} // namespace

class PaintingFaceTest : public QObject {
    Q_OBJECT

private slots:
    // Settings the window keeps (dialog folders, recent files) go to a test location.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        face::SettingsStore::instance().clear();
    }

    void openClickAndPaint() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        MainWindowModel& model = shown.model;
        face::MainWindow& window = shown.window;
        QCOMPARE(model.form.statusBar.panels[2], std::string("sheet.png"));
        QVERIFY(window.widget("Picture2")->isEnabled());
        QCOMPARE(window.widget("picPart")->size(), QSize(34, 10)); // the picture plus its border

        // Widget coordinates include the one-pixel border.
        QTest::mouseClick(window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QCOMPARE(model.form.tileNumberLabel.caption, std::string("N° 2"));
        QTest::mouseClick(window.widget("Picture2"), Qt::LeftButton, {}, QPoint(1 + 8 * 3 + 2, 1 + 8 * 1 + 2));
        QCOMPARE(std::string(model.form.MapTiles.at(3, 1)), std::string("2"));
        const Picture& map = model.form.mapView.image();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                QCOMPARE(map.pixel(24 + x, 8 + y) & 0xFFFFFFu, tilePixel(2, x, y) & 0xFFFFFFu);
                QCOMPARE(map.pixel(x, y) & 0xFFFFFFu, tilePixel(0, x, y) & 0xFFFFFFu); // the load's fill
            }
        }
        // What the widget shows is what the model holds.
        const QImage grabbed = window.widget("Picture2")->grab().toImage();
        QCOMPARE(grabbed.pixel(1 + 24 + 5, 1 + 8 + 6) & 0xFFFFFFu, tilePixel(2, 5, 6) & 0xFFFFFFu);
    }

    // "Importa immagine..." of a 4BPP picture whose two tiles are one shape in two
    // palettes: the map shows the picture, each cell in its own palette, with
    // "Mostra colori delle palette" ticked.
    void anImportShowsThePictureInItsPalettes() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage drawing(16, 8, QImage::Format_RGB32);
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 8; ++y) {
                // Ten colours a tile, other ones on the right: too many for one palette.
                const int shade = (x % 8 + 2 * y) % 11;
                drawing.setPixel(x, y, shade == 0 ? qRgb(0, 0, 0) : qRgb(20 * shade, x < 8 ? 30 : 200, 90));
            }
        }
        const QString path = dir.filePath(QStringLiteral("drawing.png"));
        QVERIFY(drawing.save(path, "PNG"));
        ShownWindow shown;
        QVERIFY(shown.show());
        QVERIFY(!shown.window.action("mnuMostraColori")->isChecked());
        shown.platform.answers.push_back(path.toStdString());
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            box->accept(); // as it offers: 4BPP, flips, 16 palettes
        });
        shown.window.action("mnuImportaImmagine")->trigger();
        QVERIFY(shown.platform.messages.empty());
        QVERIFY(shown.window.action("mnuMostraColori")->isChecked());
        const QImage grabbed = shown.window.widget("Picture2")->grab().toImage();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                QCOMPARE(grabbed.pixel(1 + x, 1 + y) & 0xFFFFFFu, drawing.pixel(x, y) & 0xFFFFFFu);
            }
        }
    }

    // A fill from Ctrl and a right click repaints the map view alone, once, and
    // not the scroll bars beside it or the frame behind them.
    void fillRepaintsOnlyTheMapView() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        MainWindowModel& model = shown.model;
        face::MainWindow& window = shown.window;
        window.action("mnuMappaRS")->trigger(); // a map wider and taller than its container
        QVERIFY(window.widget("VScroll1")->isVisible());
        QWidget* map = window.widget("Picture2");
        QTest::mouseClick(window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 9, 1 + 3)); // tile 1
        // A first fill brings the captions and menus to what every later fill leaves.
        QTest::keyPress(map, Qt::Key_Control);
        QTest::mouseClick(map, Qt::RightButton, Qt::ControlModifier, QPoint(20, 20));
        QTest::qWait(50);

        QTest::mouseClick(window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QTest::qWait(50);
        PaintCounter counter;
        qApp->installEventFilter(&counter);
        QTest::keyPress(map, Qt::Key_Control);
        QTest::mouseClick(map, Qt::RightButton, Qt::ControlModifier, QPoint(20, 20));
        QTest::qWait(50);
        qApp->removeEventFilter(&counter);

        QCOMPARE(std::string(model.form.MapTiles.at(31, 19)), std::string("2"));
        QCOMPARE(counter.paints["Picture2"], 1);
        // Besides the map view, only the status place of the cell under the pointer,
        // whose tile the fill changed (and what lies behind that label).
        QWidget* pointer = window.findChild<QWidget*>(QStringLiteral("mapPointerText"));
        QVERIFY(pointer != nullptr);
        const QRect mapArea(map->mapTo(&window, QPoint(0, 0)), map->size());
        const QRect pointerArea(pointer->mapTo(&window, QPoint(0, 0)), pointer->size());
        QVERIFY((counter.inWindow - QRegion(mapArea) - QRegion(pointerArea)).isEmpty());
        // Of the map view, only what the container shows.
        QVERIFY(counter.areas["Picture2"].boundingRect().width() <= map->parentWidget()->width());
    }

    // The keys users reach for first work in the real window, wherever the focus is.
    void shortcutsReachTheirCommands() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        QTest::mouseClick(shown.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 * 3 + 2, 1 + 8 * 1 + 2));
        const auto tileAt = [&form] { return std::string(form.MapTiles.at(3, 1)); };
        QCOMPARE(tileAt(), std::string("2"));
        QCOMPARE(shown.window.windowTitle(), QStringLiteral("Quendrel - Senza titolo*"));

        QTest::keyClick(map, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tileAt(), std::string("0"));
        QTest::keyClick(map, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(tileAt(), std::string("2"));
        QTest::keyClick(&shown.window, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&shown.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tileAt(), std::string("2"));

        const std::vector<std::pair<QKeyCombination, std::string>> dialogs = {
            {Qt::ControlModifier | Qt::Key_O, "CommonDialog1"},
            {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_O, "CommonDialog3"},
            {Qt::ControlModifier | Qt::Key_E, "CommonDialog2"},
            {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S, "CommonDialog4"},
            {Qt::ControlModifier | Qt::Key_S, "CommonDialog4"}, // no file yet: the dialog
        };
        for (const auto& [keys, dialog] : dialogs) {
            shown.platform.dialogsShown.clear();
            QTest::keyClick(map, keys.key(), keys.keyboardModifiers());
            QCOMPARE(shown.platform.dialogsShown, std::vector<std::string>{dialog});
        }
        // Once the map has a file, Ctrl+S saves to it without a dialog.
        const std::string saved = dir.filePath(QStringLiteral("mappa.raw")).toStdString();
        shown.platform.answers.push_back(saved);
        QTest::keyClick(map, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(shown.window.windowTitle(), QStringLiteral("Quendrel - mappa.raw"));
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 * 5 + 2, 1 + 2));
        shown.platform.dialogsShown.clear();
        QTest::keyClick(map, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(shown.platform.dialogsShown.empty());
        QCOMPARE(shown.window.windowTitle(), QStringLiteral("Quendrel - mappa.raw"));

        // Ctrl+Q with unsaved work asks first; answered No, the window closes.
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 * 6 + 2, 1 + 2));
        shown.platform.messages.clear();
        QTest::keyClick(map, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(shown.platform.messages, std::vector<std::string>{kUnsavedWorkQuestion});
        QVERIFY(!shown.window.isVisible());
    }

    // Each map tool is chosen by its key wherever the focus is, or by its tool bar
    // button, which shows it chosen; the left button then does what it does.
    void theToolsAreChosenByKeyAndByButton() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        const std::pair<Qt::Key, MapTool> keys[] = {{Qt::Key_R, MapTool::FillArea},
                                                    {Qt::Key_S, MapTool::Replace},
                                                    {Qt::Key_M, MapTool::Select},
                                                    {Qt::Key_C, MapTool::PickUp},
                                                    {Qt::Key_P, MapTool::Paint}};
        for (const auto& [key, tool] : keys) {
            QTest::keyClick(map, key);
            QCOMPARE(form.mapTool, tool);
        }
        auto* button = qobject_cast<QToolButton*>(shown.window.findChild<QWidget*>("mnuStrumentoSostituisci"));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.mapTool, MapTool::Replace);
        QVERIFY(button->isChecked());
        QVERIFY(!qobject_cast<QToolButton*>(shown.window.findChild<QWidget*>("mnuStrumentoPennello"))->isChecked());

        // Replace without Alt: every cell equal to the one clicked takes the chosen tile.
        QTest::mouseClick(shown.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 * 3 + 2, 1 + 8 * 1 + 2));
        int replaced = 0;
        for (int r = 0; r <= form.MapMaxRow(); ++r) {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                replaced += form.MapTiles.at(c, r) == "2" ? 1 : 0;
            }
        }
        QCOMPARE(replaced, (form.MapMaxCol() + 1) * (form.MapMaxRow() + 1));
        QCOMPARE(shown.window.action("mnuAnnulla")->text(), QStringLiteral("&Annulla sostituzione"));
    }

    // Each dialog opens where it was last used, in this run and the next, and the
    // save dialog gives a name without an extension ".raw".
    void dialogsRememberTheirFolders() {
        QStandardPaths::setTestModeEnabled(true);
        face::SettingsStore::instance().clear();
        QCoreApplication::setOrganizationName(QStringLiteral("Quendrel"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        face::QtPlatform platform;
        QString shownIn;
        const auto answerWith = [&shownIn](const QString& name) {
            QTimer::singleShot(0, [&shownIn, name] {
                auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                shownIn = box->directory().absolutePath();
                box->selectFile(name);
                static_cast<QDialog*>(box)->accept(); // as the Save button does
            });
        };
        FileDialog save("CommonDialog4");
        save.filter = "*.raw|*.raw";
        save.defaultExtension = "raw";
        answerWith(dir.filePath(QStringLiteral("mappa")));
        QVERIFY(platform.showSaveDialog(save));
        QCOMPARE(QString::fromStdString(save.fileName), dir.filePath(QStringLiteral("mappa.raw")));

        // The next run: a dialog of the same name with nothing chosen yet starts in that folder.
        FileDialog again("CommonDialog4");
        again.filter = "*.raw|*.raw";
        answerWith(dir.filePath(QStringLiteral("altra.raw")));
        QVERIFY(platform.showSaveDialog(again));
        QCOMPARE(shownIn, QDir(dir.path()).absolutePath());
        face::SettingsStore::instance().clear();
    }

    // A tileset picture dropped on the window opens as if chosen in "Apri TileSet".
    void aDroppedFileOpens() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = writeSheet(dir);
        ShownWindow shown;
        shown.platform.setOwner(&shown.window);
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shown.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shown.window, &drop);
        QCOMPARE(shown.model.form.statusBar.panels[2], std::string("sheet.png"));
        QVERIFY(shown.window.widget("Picture2")->isEnabled());
        QCOMPARE(shown.model.form.recentFiles.front(), path.toStdString());
    }

    // A map whose name and folder are not UTF-8 opens by the bytes of its name,
    // dropped or chosen in a dialog, and comes back in the recent files as it is.
    void aNameThatIsNotUtf8OpensAsItIs() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/d\xff";
        QVERIFY(::mkdir(folder.c_str(), 0700) == 0);
        const std::string map = folder + "/n\xff.raw";
        std::FILE* raw = std::fopen(map.c_str(), "wb");
        QVERIFY(raw != nullptr);
        const std::vector<char> cells(32 * 20 * 2, 0); // the first map's 32 × 20 cells: no size to ask
        QVERIFY(std::fwrite(cells.data(), 1, cells.size(), raw) == cells.size());
        QVERIFY(std::fclose(raw) == 0);

        QMimeData data;
        data.setUrls({QUrl::fromEncoded("file://" + QByteArray::fromStdString(map).toPercentEncoding("/"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shown.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&shown.window, &drop);
        QCOMPARE(shown.platform.messages, std::vector<std::string>{});
        QCOMPARE(shown.model.form.doc.file.path, map);

        // What a dialog shows of it (U+FFFD for each odd byte) leads back to the same bytes,
        // and a new name in that folder is made there.
        QCOMPARE(face::localPathOf(face::shownPath(map)), map);
        QCOMPARE(face::localPathOf(face::shownPath(folder) + QStringLiteral("/nuova.png")), folder + "/nuova.png");

        face::SettingsStore::instance().flush();
        face::QtPlatform later;
        MainWindowModel again(later);
        QVERIFY(!again.form.recentFiles.empty());
        QCOMPARE(again.form.recentFiles.front(), map);
        face::SettingsStore::instance().clear();
        std::filesystem::remove_all(folder); // Qt cannot name what is in it to remove it
    }

    // The outline of a selection on the map marches while it shows, and stops with it.
    void aSelectionOutlineMarches() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        shown.window.dispatch([&form] {
            form.mapView.mouseDown(kLeftButton, kShiftMaskShift, 10, 10);
            form.mapView.mouseMove(kLeftButton, kShiftMaskShift, 40, 30);
            form.mapView.mouseUp(kLeftButton, 0, 40, 30);
        });
        QVERIFY(form.mapSelectionOutline.visible);
        auto* march = map->findChild<QTimer*>();
        QVERIFY(march != nullptr && march->isActive());
        const QImage before = map->grab().toImage();
        QTest::qWait(3 * march->interval());
        QVERIFY(map->grab().toImage() != before);
        shown.window.action("mnuDeseleziona")->trigger();
        QVERIFY(!form.mapSelectionOutline.visible);
        QVERIFY(!march->isActive());
    }

    // A floating paste shows the cells it will put down, half seen through over
    // the map, until a click places them; only the map it lies over shows it.
    void aFloatingPasteShowsItsCells() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        // Tile 3 at cell (0, 0), copied; the paste floats over cell (5, 2), which holds tile 0.
        QTest::mouseClick(shown.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 25, 1 + 3));
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 3, 1 + 3));
        shown.window.dispatch([&form] {
            form.mapView.mouseDown(kLeftButton, kShiftMaskShift, 3, 3);
            form.mapView.mouseUp(kLeftButton, 0, 3, 3);
        });
        shown.window.action("mnuCopia")->trigger();
        shown.window.action("mnuIncolla")->trigger();
        QVERIFY(form.floatingPaste.active);
        QTest::mouseMove(map, QPoint(1 + 8 * 5 + 4, 1 + 8 * 2 + 4));
        QTRY_COMPARE(form.floatingPaste.cells.x, 5);
        const QImage shownNow = map->grab().toImage();
        const QRgb under = tilePixel(0, 2, 5);
        const QRgb pasted = tilePixel(3, 2, 5);
        const QRgb seen = shownNow.pixel(1 + 8 * 5 + 2, 1 + 8 * 2 + 5);
        const auto between = [](int a, int b, int c) { return c > std::min(a, b) && c < std::max(a, b); };
        QVERIFY2(between(qRed(under), qRed(pasted), qRed(seen)) && qRed(seen) > (qRed(under) + qRed(pasted)) / 2,
                 qPrintable(QString::number(seen, 16)));
        // The picture itself holds none of it until the paste is put down.
        QCOMPARE(form.mapView.image().pixel(8 * 5 + 2, 8 * 2 + 5) & 0xFFFFFFu, under & 0xFFFFFFu);
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 * 5 + 4, 1 + 8 * 2 + 4));
        QVERIFY(!form.floatingPaste.active);
        QCOMPARE(form.mapView.image().pixel(8 * 5 + 2, 8 * 2 + 5) & 0xFFFFFFu, pasted & 0xFFFFFFu);
    }

    // The close button asks before unsaved work is lost; without any, it just closes.
    void closeButtonAsksFirst() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        QVERIFY(shown.window.close());
        QVERIFY(shown.platform.messages.empty());
        ShownWindow edited;
        QVERIFY(edited.showWithTileset(writeSheet(dir)));
        QTest::mouseClick(edited.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3));
        QTest::mouseClick(edited.window.widget("Picture2"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(edited.window.close()); // answered No: the work is let go
        QCOMPARE(edited.platform.messages, std::vector<std::string>{kUnsavedWorkQuestion});
    }

    // The wheel scrolls a view by moving it, and Qt moves on screen what it
    // already showed: what the window shows after several steps each way and
    // at a zoom is what the view draws afresh.
    void aScrolledViewShowsWhatItDrawsAfresh() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        face::MainWindow& window = shown.window;
        window.action("mnuMappaRS")->trigger(); // a map wider and taller than its container
        Form1& form = shown.model.form;
        window.dispatch([&form] {
            for (int c = 0; c <= form.MapMaxCol(); ++c) {
                for (int r = 0; r <= form.MapMaxRow(); ++r) {
                    form.tilesetView.mouseDown(kLeftButton, 0, 8 * ((7 * c + 3 * r * r + c * r) % 4) + 1, 1);
                    paintSelectionAt(form, c, r);
                }
            }
        });
        QWidget* map = window.widget("Picture2");
        QWidget* standsOn = map->parentWidget(); // the part of the container no scroll bar covers
        const auto turn = [map](QPoint notches, Qt::KeyboardModifiers modifiers) {
            const QPoint at = map->mapFrom(map->parentWidget(), QPoint(40, 40));
            QWheelEvent wheel(at, map->mapToGlobal(at), QPoint(), notches * 120, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(map, &wheel);
            QTest::qWait(20); // the window paints what changed
        };
        const auto onScreen = [&window, standsOn] {
            const QPoint at = standsOn->mapTo(&window, QPoint(0, 0));
            return window.screen()
                ->grabWindow(window.winId(), at.x(), at.y(), standsOn->width(), standsOn->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto drawnAfresh = [standsOn] {
            return standsOn->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QTest::qWait(20);
        QCOMPARE(onScreen(), drawnAfresh());
        for (const auto& [notches, modifiers] :
             std::vector<std::pair<QPoint, Qt::KeyboardModifiers>>{{{0, -1}, Qt::NoModifier},
                                                                   {{0, -2}, Qt::NoModifier},
                                                                   {{0, -1}, Qt::ShiftModifier},
                                                                   {{0, 1}, Qt::NoModifier},
                                                                   {{0, 1}, Qt::ControlModifier},
                                                                   {{0, -3}, Qt::NoModifier},
                                                                   {{0, -2}, Qt::ShiftModifier},
                                                                   {{0, 2}, Qt::ShiftModifier}}) {
            const QPoint before = map->pos();
            turn(notches, modifiers);
            QVERIFY(map->pos() != before);
            QCOMPARE(onScreen(), drawnAfresh());
        }
    }
};

QTEST_MAIN(PaintingFaceTest)
#include "painting_face_test.moc"
