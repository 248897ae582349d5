// The window as a workspace: zoomed views that still address the cells they
// show, the marks drawn above them and never into the map, a window that grows
// around its views, what it remembers across runs, and the names assistive
// technology reads.
#include "app/face/pictureviewwidget.h"
#include "app/face/settingsstore.h"
#include "app/face/viewzoom.h"
#include "app/layout.h"
#include "language/translation.h"
#include "tests/face/shownwindow.h"
#include "toolkit/units.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>
#include <QWheelEvent>
#include <QtTest/qtestaccessible.h>
#include <sys/stat.h>
#include <tuple>

using namespace quendrel;
using namespace quendrel::testing;
using face::ViewZoom;

namespace {

QRect placeOf(const ControlRow& entry) {
    return QRect(twipsToPixels(entry.left), twipsToPixels(entry.top), twipsToPixels(entry.width),
                 twipsToPixels(entry.height));
}

// The controls the window places from the table at a fixed place (labels size
// to their text, and the shapes over a view are drawn by it).
bool placedFromTheTable(const ControlRow& entry) {
    return entry.kind != ControlKind::Label && entry.kind != ControlKind::Line &&
           !(entry.kind == ControlKind::Shape && (entry.container == "picPart" || entry.container == "Picture2"));
}

// What the model shows of the cell under the pointer.
std::tuple<int, int, std::string, int, int> addressed(const Form1& form) {
    return {form.CellX, form.CellY, form.mapFrame.caption, form.mapCursor.left, form.mapCursor.top};
}

void sendWheel(QWidget* target, QPoint at, int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

QImage withoutAlpha(QImage image) { return image.convertToFormat(QImage::Format_RGB32); }

} // namespace

class WorkspaceFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { face::SettingsStore::instance().clear(); }

    // A pointer anywhere over a picture pixel of the zoomed map, its first screen
    // pixel or its last, addresses what the same picture pixel does at 1 x: the
    // cell, the frame's caption, the cursor, and the cell a click paints.
    void zoomedPositionsAddressTheSameCells_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("pixel"); // of the map picture
        for (const int zoom : {1, 2, 3, 4, 8}) {
            for (const QPoint pixel :
                 {QPoint(0, 0), QPoint(7, 7), QPoint(8, 8), QPoint(15, 16), QPoint(23, 9), QPoint(41, 21)}) {
                QTest::addRow("%dx at %d,%d", zoom, pixel.x(), pixel.y()) << zoom << pixel;
            }
        }
    }

    void zoomedPositionsAddressTheSameCells() {
        QFETCH(int, zoom);
        QFETCH(QPoint, pixel);
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        QTest::mouseClick(shown.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QTest::mouseMove(map, QPoint(1, 1) + pixel);
        const auto atOneTimes = addressed(form);

        shown.window.viewZoom().setZoom(ViewZoom::Map, zoom, QPointF(0, 0));
        QCOMPARE(shown.window.viewZoom().zoom(ViewZoom::Map), zoom);
        QCOMPARE(map->pos(), QPoint(0, 0));
        for (const QPoint within : {QPoint(0, 0), QPoint(zoom - 1, zoom - 1), QPoint(zoom - 1, 0)}) {
            QTest::mouseMove(map, QPoint(1, 1) + pixel * zoom + within);
            QCOMPARE(addressed(form), atOneTimes);
        }
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1, 1) + pixel * zoom + QPoint(zoom - 1, zoom - 1));
        QCOMPARE(std::string(form.MapTiles.at(pixel.x() / 8, pixel.y() / 8)), std::string("2"));
    }

    // The zoomed view is its picture times the zoom inside a one-pixel border; a
    // scroll step is still a tile, of 8 x zoom screen pixels, and the bars reach
    // exactly the hidden part. Back at 1 x nothing is hidden and the view is home.
    void aZoomedViewScrollsByTiles() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        QWidget* map = shown.window.widget("Picture2");
        auto* across = static_cast<QScrollBar*>(shown.window.widget("HScroll2"));
        auto* down = static_cast<QScrollBar*>(shown.window.widget("VScroll1"));
        QVERIFY(across->isHidden() && down->isHidden());
        shown.window.viewZoom().setZoom(ViewZoom::Map, 4, QPointF(0, 0));
        const QSize picture(form.mapView.image().width(), form.mapView.image().height());
        QCOMPARE(map->size(), picture * 4 + QSize(2, 2));
        QVERIFY(across->isVisible() && down->isVisible());
        // The container shows 449 x 185 screen pixels: 112 x 46 of the picture.
        QCOMPARE(across->maximum(), 18);
        QCOMPARE(down->maximum(), 15);
        QCOMPARE(form.mapHorizontalScrollBar.max(), 18);
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(form.mapHorizontalScrollBar.value(), 1);
        QCOMPARE(form.mapView.left, -8); // the model still moves its view by a tile of the picture
        QCOMPARE(map->x(), -32);
        // The last step brings the map's last row into sight, and not one before it.
        down->setValue(14);
        QVERIFY(map->geometry().bottom() >= map->parentWidget()->height());
        down->setValue(15);
        QVERIFY(map->geometry().bottom() < map->parentWidget()->height());
        // The tileset view zooms on its own.
        QCOMPARE(shown.window.widget("picPart")->size(), QSize(34, 10));

        shown.window.viewZoom().setZoom(ViewZoom::Map, 1);
        QVERIFY(across->isHidden() && down->isHidden());
        QCOMPARE(map->geometry(), QRect(QPoint(0, 0), picture + QSize(2, 2)));
    }

    // Ctrl and the wheel zoom the view under the pointer about the pointer, a
    // step a notch; the wheel alone does not zoom.
    void theWheelZoomsAboutThePointer() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        ViewZoom& zoom = shown.window.viewZoom();
        auto* map = static_cast<face::PictureViewWidget*>(shown.window.widget("Picture2"));
        const QPoint pointer(61, 41); // over picture pixel 60, 40 at 1 x
        sendWheel(map, pointer, 1, Qt::NoModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);
        sendWheel(map, pointer, 1, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 2);
        sendWheel(map, pointer - map->pos(), 2, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 4);
        // The picture pixel under the pointer moved by less than a tile's steps.
        const QPointF under = map->picturePosition(map->mapFrom(map->parentWidget(), pointer));
        QVERIFY2(std::abs(under.x() - 60) < 8 && std::abs(under.y() - 40) < 8,
                 qPrintable(QStringLiteral("%1, %2").arg(under.x()).arg(under.y())));
        sendWheel(map, map->mapFrom(map->parentWidget(), pointer), -10, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);
        QCOMPARE(map->pos(), QPoint(0, 0));
        QCOMPARE(zoom.zoom(ViewZoom::Tileset), 1);

        // A view that fits in its container at the new zoom stays at its origin.
        QWidget* tileset = shown.window.widget("picPart");
        sendWheel(tileset, QPoint(30, 7), 1, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Tileset), 2);
        QCOMPARE(tileset->pos(), QPoint(0, 0));
        QCOMPARE(shown.model.form.tilesetHorizontalScrollBar.value(), 0);
    }

    // The wheel alone scrolls the view under the pointer, the system's lines a
    // notch, a tile each; with Shift it scrolls across; a view that all fits does not move.
    void theWheelScrollsTheViewUnderThePointer() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        auto* map = static_cast<face::PictureViewWidget*>(shown.window.widget("Picture2"));
        sendWheel(map, QPoint(20, 20), -1, Qt::NoModifier);
        QCOMPARE(form.mapVerticalScrollBar.value(), 0); // the 1 x map fits: nothing to scroll
        shown.window.viewZoom().setZoom(ViewZoom::Map, 4, QPointF(0, 0));
        const int lines = QApplication::wheelScrollLines();
        sendWheel(map, QPoint(20, 20), -1, Qt::NoModifier);
        QCOMPARE(form.mapVerticalScrollBar.value(), lines);
        QCOMPARE(map->y(), -8 * 4 * lines);
        sendWheel(map, QPoint(20, 20), 1, Qt::NoModifier);
        QCOMPARE(form.mapVerticalScrollBar.value(), 0);
        sendWheel(map, QPoint(20, 20), -2, Qt::ShiftModifier);
        QCOMPARE(form.mapHorizontalScrollBar.value(), std::min(2 * lines, int(form.mapHorizontalScrollBar.max())));
        QCOMPARE(form.mapVerticalScrollBar.value(), 0);
        QCOMPARE(shown.window.viewZoom().zoom(ViewZoom::Map), 4); // no zoom without Ctrl
    }

    // Ctrl++, Ctrl+- and Ctrl+0, and the menu's items, zoom the view the pointer
    // is over, from 1 x to 8 x in whole steps.
    void keysAndMenuZoomTheViewUnderThePointer() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        ViewZoom& zoom = shown.window.viewZoom();
        QTest::mouseMove(shown.window.widget("picPart"), QPoint(5, 5));
        QTest::keyClick(&shown.window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Tileset), 2);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);

        QTest::mouseMove(shown.window.widget("Picture2"), QPoint(5, 5));
        QTest::keyClick(&shown.window, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&shown.window, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 3);
        QTest::keyClick(&shown.window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 2);
        QTest::keyClick(&shown.window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);
        QTest::keyClick(&shown.window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);
        for (int i = 0; i < 10; ++i) {
            shown.window.action("mnuIngrandisci")->trigger();
        }
        QCOMPARE(zoom.zoom(ViewZoom::Map), 8);
        shown.window.action("mnuRiduci")->trigger();
        QCOMPARE(zoom.zoom(ViewZoom::Map), 7);
        shown.window.action("mnuDimensioniReali")->trigger();
        QCOMPARE(zoom.zoom(ViewZoom::Map), 1);
        QCOMPARE(zoom.zoom(ViewZoom::Tileset), 2);
    }

    // The grid, the numbers and the marks show on screen, and neither the map
    // picture nor the exported picture ever holds them.
    void overlaysNeverReachTheMapPictureOrTheExport() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        Form1& form = shown.model.form;
        face::MainWindow& window = shown.window;
        auto* map = static_cast<face::PictureViewWidget*>(window.widget("Picture2"));
        QTest::mouseClick(window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QTest::mouseClick(window.widget("Check1"), Qt::LeftButton);                             // flipped
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(1 + 8 + 3, 1 + 3));                   // cell 1, 0
        const Picture picture = form.mapView.image();
        const TileMap cells = form.doc.cells;
        const auto exportMap = [&shown, &dir](const QString& name) {
            const QString path = dir.filePath(name);
            shown.platform.answers.push_back(path.toStdString());
            shown.window.action("mnuSaveImage")->trigger();
            return QImage(path);
        };
        const QImage plainExport = exportMap(QStringLiteral("semplice.png"));
        QVERIFY(!plainExport.isNull());

        // Numbers need room: at 1 x they draw nothing.
        const QImage plainAtOne = withoutAlpha(map->grab().toImage());
        window.action("mnuNumeriTile")->trigger();
        QCOMPARE(withoutAlpha(map->grab().toImage()), plainAtOne);
        window.action("mnuNumeriTile")->trigger();

        window.viewZoom().setZoom(ViewZoom::Map, 4, QPointF(0, 0));
        const QImage plain = withoutAlpha(map->grab().toImage());
        for (const char* item : {"mnuGriglia", "mnuNumeriTile", "mnuFlipPalette"}) {
            window.action(item)->trigger();
            QVERIFY(window.action(item)->isChecked());
            QVERIFY(form.menu(item)->checked);
        }
        const QImage marked = withoutAlpha(map->grab().toImage());
        QVERIFY(marked != plain);
        // The grid runs along each cell's left edge; inside a cell's picture, where no
        // mark stands, the view still shows the picture.
        QVERIFY(marked.pixel(1 + 32 * 5, 1 + 32 * 3 + 20) != plain.pixel(1 + 32 * 5, 1 + 32 * 3 + 20));
        QCOMPARE(marked.pixel(1 + 32 * 5 + 16, 1 + 32 * 3 + 12), plain.pixel(1 + 32 * 5 + 16, 1 + 32 * 3 + 12));

        QVERIFY(form.mapView.image() == picture);
        QVERIFY(form.doc.cells == cells);
        QCOMPARE(exportMap(QStringLiteral("segnata.png")), plainExport);
        QVERIFY(shown.platform.messages.empty());
    }

    // At its default size every control stands where the table says. Grown, the
    // views' frames, containers and scroll bars stretch, the information column
    // keeps its distance from the right edge, the status bar stays along the
    // bottom, and the model's containers know how much they now show.
    void aGrownWindowKeepsEachControlByItsAnchor() {
        ShownWindow shown;
        QVERIFY(shown.show());
        face::MainWindow& window = shown.window;
        QWidget* client = window.centralWidget();
        const auto clientPlace = [client](QWidget* w) { return QRect(w->mapTo(client, QPoint(0, 0)), w->size()); };
        std::map<std::string, QRect> before;
        const auto checkDefaultPlaces = [&] {
            for (const ControlRow& entry : controlTable()) {
                QWidget* w = window.widget(std::string(entry.name));
                if (w == nullptr || !placedFromTheTable(entry)) {
                    continue;
                }
                QCOMPARE(w->geometry(), placeOf(entry));
            }
        };
        checkDefaultPlaces();
        for (const ControlRow& entry : controlTable()) {
            if (QWidget* w = window.widget(std::string(entry.name))) {
                before[std::string(entry.name)] = clientPlace(w);
            }
        }

        window.resize(window.size() + QSize(300, 201));
        QTRY_COMPARE(client->size(), QSize(kClientWidth + 300, kClientHeight + 201));
        // The extra height: 100 pixels to the tileset area, 101 to the map's.
        const std::map<std::string, QRect> stretched = {
            {"Frame2", QRect(8, 8, 789, 325)},      {"Picture3", QRect(16, 24, 749, 277)},
            {"HScroll1", QRect(16, 308, 757, 17)},  {"VScroll", QRect(772, 24, 17, 285)},
            {"Frame1", QRect(8, 356, 789, 334)},    {"picConteiner", QRect(16, 24, 749, 286)},
            {"HScroll2", QRect(8, 309, 757, 17)},   {"VScroll1", QRect(764, 24, 17, 286)},
            {"StatusBar1", QRect(0, 700, 992, 25)},
        };
        for (const auto& [name, place] : stretched) {
            QCOMPARE(window.widget(name)->geometry(), place);
        }
        for (const ControlRow& entry : controlTable()) {
            const std::string name(entry.name);
            QWidget* w = window.widget(name);
            if (w == nullptr || stretched.count(name) == 1) {
                continue;
            }
            const bool inRightColumn =
                entry.container == "Frame3" || entry.container == "Frame4" || before[name].left() >= 520;
            if (inRightColumn) {
                QCOMPARE(clientPlace(w), before[name].translated(300, 0));
            } else if (placedFromTheTable(entry)) {
                QCOMPARE(w->geometry(), placeOf(entry)); // in its frame, which keeps its top-left corner
            }
        }
        QCOMPARE(shown.model.form.mapViewport.width, 749);
        QCOMPARE(shown.model.form.mapViewport.height, 286);
        QCOMPARE(shown.model.form.tilesetViewport.height, 277);

        window.resize(window.size() - QSize(300, 201));
        QTRY_COMPARE(client->size(), QSize(kClientWidth, kClientHeight));
        checkDefaultPlaces();
        QCOMPARE(shown.model.form.mapViewport.width, 449);

        // Maximised, the column still ends as far from the window's right edge.
        const int margin = kClientWidth - clientPlace(window.widget("Frame3")).right();
        window.showMaximized();
        QTRY_VERIFY(client->width() > kClientWidth + 500);
        QCOMPARE(client->width() - clientPlace(window.widget("Frame3")).right(), margin);
        QCOMPARE(clientPlace(window.widget("StatusBar1")).bottom(), client->height() - 1);
    }

    // The window's size and place, each view's zoom and the marks chosen come back
    // in the next run; a maximised window comes back maximised.
    // At the default size the tileset's name of 40 characters, the longest cell
    // under the pointer and the zoom read whole; a longer name is cut with "…"
    // and whole in its tool tip; the places grow with the window.
    void theStatusBarFitsWhatMatters() {
        ShownWindow shown;
        QVERIFY(shown.show());
        Form1& form = shown.model.form;
        const QList<QLabel*> places = shown.window.widget("StatusBar1")->findChildren<QLabel*>();
        QCOMPARE(places.size(), 5);
        const auto whole = [](const QLabel* place) {
            return place->contentsRect().width() >= place->fontMetrics().horizontalAdvance(place->text());
        };
        const std::string forty = "tileset_intro_schermata_titolo_v2_00.png";
        QCOMPARE(forty.size(), 40u);
        shown.window.dispatch([&] {
            form.statusBar.setPanel(2, Message::verbatim(forty));
            setText(form.mapPointerText, form.mapPointerParts,
                    Message(MessageKind::CellTilePaletteFlip,
                            {255, 255, std::string("3FF"), std::string("F"), Message(MessageKind::FlipBoth)}));
        });
        QCOMPARE(places[2]->text(), QString::fromStdString(forty));
        QVERIFY(whole(places[2]));
        QVERIFY(places[2]->toolTip().isEmpty());
        QVERIFY(whole(places[3]));
        QVERIFY(whole(places[4]));
        const std::string sixty = forty.substr(0, 36) + "_with_twenty_more_chars.png";
        shown.window.dispatch([&] { form.statusBar.setPanel(2, Message::verbatim(sixty)); });
        QVERIFY(!whole(places[2]));
        QCOMPARE(places[2]->toolTip(), QString::fromStdString(sixty));
        // A wider window gives the places that yielded their whole texts back.
        QVERIFY(!whole(places[1]));
        shown.window.resize(shown.window.width() + 400, shown.window.height());
        QTRY_VERIFY(whole(places[0]) && whole(places[1]));
        // The zoom of the view under the pointer.
        shown.window.viewZoom().setZoom(ViewZoom::Map, 3);
        QTest::mouseMove(shown.window.widget("Picture2"), QPoint(5, 5));
        QTRY_COMPARE(places[4]->text(), QStringLiteral("Zoom 3×"));
    }

    // A zoom notch writes nothing to the settings file where the user waits: the
    // store keeps it, a read sees it, and it reaches the file a second later or
    // when the program quits.
    void aZoomNotchWritesNothingAtOnce() {
        ShownWindow shown;
        QVERIFY(shown.show());
        face::SettingsStore& store = face::SettingsStore::instance();
        store.flush();
        const QString file = QSettings().fileName();
        const QDateTime before = QFileInfo(file).lastModified();
        shown.window.viewZoom().setZoom(ViewZoom::Map, 3);
        QCOMPARE(QSettings().value(QStringLiteral("vista/zoomMappa"), 1).toInt(), 1);
        QCOMPARE(QFileInfo(file).lastModified(), before);
        QCOMPARE(store.value(QStringLiteral("vista/zoomMappa")).toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings().value(QStringLiteral("vista/zoomMappa"), 1).toInt(), 3, 3000);
        shown.window.viewZoom().setZoom(ViewZoom::Map, 5);
        store.flush();
        QCOMPARE(QSettings().value(QStringLiteral("vista/zoomMappa"), 1).toInt(), 5);
    }

    // A settings file that is a FIFO would hold the window up before it shows: it
    // is set aside, the window opens with the defaults, says so once, and the FIFO
    // is left as it was.
    void aSettingsFileThatIsNoFileIsSetAside() {
        face::SettingsStore::instance().flush();
        const QString path = face::SettingsStore::filePath();
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        QVERIFY(!face::SettingsStore::fileUsable());
        {
            ShownWindow shown;
            QVERIFY(shown.show());
            QCOMPARE(shown.window.viewZoom().zoom(ViewZoom::Map), 1);
            const QLabel* pointer = shown.window.findChild<QLabel*>(QStringLiteral("mapPointerText"));
            QVERIFY(pointer != nullptr && pointer->text().contains(path));
            shown.window.viewZoom().setZoom(ViewZoom::Map, 3);
            face::SettingsStore::instance().flush();
            QCOMPARE(face::SettingsStore::instance().value(QStringLiteral("vista/zoomMappa")).toInt(), 3);
        }
        QFileInfo still(path);
        QVERIFY(!still.isFile() && still.exists());
        QFile::remove(path);
        QVERIFY(face::SettingsStore::fileUsable());

        // A loop of links, or a link to nothing, is set aside and stays a link when
        // the settings are written; a link to a file is that file.
        const QByteArray bytes = QFile::encodeName(path);
        const QByteArray real = bytes + ".real";
        const struct {
            const char* to;
            bool usable;
        } links[] = {{"Quendrel.conf", false}, {"nothing-here.conf", false}, {nullptr, true}};
        for (const auto& link : links) {
            const QByteArray target = link.to != nullptr ? QByteArray(link.to) : real;
            if (link.to == nullptr) {
                QFile file(QFile::decodeName(real));
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QVERIFY(::symlink(target.constData(), bytes.constData()) == 0);
            QCOMPARE(face::SettingsStore::fileUsable(), link.usable);
            face::SettingsStore::instance().setValue(QStringLiteral("vista/zoomMappa"), 2);
            face::SettingsStore::instance().flush();
            struct stat about {};
            QVERIFY(::lstat(bytes.constData(), &about) == 0 && S_ISLNK(about.st_mode));
            QCOMPARE(QSettings().value(QStringLiteral("vista/zoomMappa"), 1).toInt(), link.usable ? 2 : 1);
            QFile::remove(path);
            QFile::remove(QFile::decodeName(real));
        }
    }

    void theNextRunRemembers() {
        QRect geometry;
        {
            ShownWindow first;
            QVERIFY(first.show());
            first.window.setGeometry(QRect(40, 60, kClientWidth + 150, kClientHeight + 140));
            QTRY_COMPARE(first.window.geometry(), QRect(40, 60, kClientWidth + 150, kClientHeight + 140));
            first.window.viewZoom().setZoom(ViewZoom::Tileset, 3);
            first.window.viewZoom().setZoom(ViewZoom::Map, 5);
            first.window.action("mnuGriglia")->trigger();
            first.window.action("mnuFlipPalette")->trigger();
            geometry = first.window.geometry();
            QVERIFY(first.window.close());
        }
        {
            ShownWindow next;
            QVERIFY(next.show());
            QCOMPARE(next.window.geometry(), geometry);
            QCOMPARE(next.window.viewZoom().zoom(ViewZoom::Tileset), 3);
            QCOMPARE(next.window.viewZoom().zoom(ViewZoom::Map), 5);
            QVERIFY(next.window.action("mnuGriglia")->isChecked());
            QVERIFY(!next.window.action("mnuNumeriTile")->isChecked());
            QVERIFY(next.window.action("mnuFlipPalette")->isChecked());
            QVERIFY(next.window.overlays().grid && next.window.overlays().marks && !next.window.overlays().numbers);
            next.window.showMaximized();
            QTRY_VERIFY(next.window.isMaximized());
            QVERIFY(next.window.close());
        }
        ShownWindow last;
        QVERIFY(last.show());
        QTRY_VERIFY(last.window.isMaximized());
        last.window.showNormal();
        QTRY_COMPARE(last.window.geometry(), geometry);
    }

    // Every control has a name and a description for assistive technology. A
    // control whose caption is text is named by what it shows; the buttons whose
    // caption is a symbol, and the controls without a caption, say what they are.
    void everyControlHasAnAccessibleName() {
        ShownWindow shown;
        for (const ControlRow& entry : controlTable()) {
            QWidget* w = shown.window.widget(std::string(entry.name));
            if (w == nullptr) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
            QVERIFY(accessible != nullptr);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), entry.name.data());
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), entry.name.data());
            // A text caption is the name, as the control shows it.
            if (const Control* model = controlOf(shown.model.form, entry);
                model != nullptr && captionNamesControl(entry.caption)) {
                QCOMPARE(accessible->text(QAccessible::Name), language::shownText(model->caption, model->captionParts));
            }
        }
        // The tool bar's buttons are named by their tools, said in full by their
        // descriptions, and each tool's button shows whether it is the one chosen.
        const auto* toolBar = shown.window.findChild<QToolBar*>(QStringLiteral("mapToolBar"));
        QVERIFY(toolBar != nullptr);
        QStringList buttons;
        for (const MenuRow& row : menuTable()) {
            if (row.icon.empty()) {
                continue;
            }
            QAction* act = shown.window.action(std::string(row.name));
            QWidget* button = toolBar->widgetForAction(act);
            QVERIFY2(button != nullptr, row.name.data());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            buttons << accessible->text(QAccessible::Name);
            QCOMPARE(accessible->text(QAccessible::Description), language::translated(std::string(row.hint)));
            QVERIFY2(!act->icon().pixmap(24).isNull(), row.name.data());
            QCOMPARE(accessible->state().checkable, row.checkable);
            QVERIFY(act->toolTip().contains(accessible->text(QAccessible::Description)));
        }
        QCOMPARE(buttons, (QStringList{QStringLiteral("Pennello"), QStringLiteral("Riempi area"),
                                       QStringLiteral("Sostituisci"), QStringLiteral("Selezione"),
                                       QStringLiteral("Contagocce"), QStringLiteral("Riempi tutta la mappa")}));
        const std::pair<const char*, const char*> names[] = {
            {"Frame1", "Raw"},
            {"Frame4", "Info RAW"},
            {"Label1", "Grandezza:"},
            {"Check1", "Flip Orizzontale"},
            {"Command3", "Default"},
            {"Combo1", "<Palette>"},
            {"Command1", "Ingrandisci il blocco di un tile"},
            {"Command11", "Allarga il blocco di un tile"},
            {"Command4", "Togli una riga alla mappa"},
            {"Command8", "Forma precedente del contorno"},
            {"picPart", "Vista del TileSet"},
            {"Picture2", "Vista della mappa"},
            {"StatusBar1", "Barra di stato"},
        };
        for (const auto& [control, name] : names) {
            QCOMPARE(shown.window.widget(control)->accessibleName(), QString::fromUtf8(name));
        }
        // What a frame's caption leaves unsaid, its description says.
        QCOMPARE(shown.window.widget("Frame1")->accessibleDescription(),
                 QStringLiteral("L'area della mappa: la mappa che si sta disegnando, con la colonna e la riga "
                                "indicate"));
    }

    // A control named by its caption is named by the caption as it reads now: the
    // map's frame by the cell under the pointer, the tile number by the chosen tile.
    // (Qt tells assistive technology of each new name; the offscreen platform has
    // none to tell.)
    void aCaptionNamesItsControlAsItReadsNow() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        const auto nameOf = [&shown](const char* control) {
            return QAccessible::queryAccessibleInterface(shown.window.widget(control))->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("Label4"), QStringLiteral("N° 0"));

        QTest::mouseMove(shown.window.widget("Picture2"), QPoint(1 + 8 * 3 + 2, 1 + 8 * 1 + 2));
        QCOMPARE(shown.model.form.mapFrame.caption, "Raw [X = 3 || Y = 1]");
        QCOMPARE(nameOf("Frame1"), QStringLiteral("Raw [X = 3 || Y = 1]"));
        QTest::mouseMove(shown.window.widget("Picture2"), QPoint(1 + 8 * 5 + 2, 1 + 8 * 2 + 2));
        QCOMPARE(nameOf("Frame1"), QStringLiteral("Raw [X = 5 || Y = 2]"));

        QTest::mouseClick(shown.window.widget("picPart"), Qt::LeftButton, {}, QPoint(1 + 17, 1 + 3)); // tile 2
        QCOMPARE(nameOf("Label4"), QStringLiteral("N° 2"));
        QCOMPARE(nameOf("Frame2"), QString::fromStdString(shown.model.form.tilesetFrame.caption));
        QVERIFY(nameOf("Frame2").startsWith(QStringLiteral("Tileset [X = 2")));
    }
};

QTEST_MAIN(WorkspaceFaceTest)
#include "workspace_face_test.moc"
