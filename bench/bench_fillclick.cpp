// The whole-map fill from the user's click to the pixels on screen: a right
// press and release with Ctrl held on the map view of the real window (offscreen),
// until its repaint is done, on a 64 x 64 and a 256 x 256 map; and its undo and
// redo from "Annulla" and "Ripeti" to the pixels. The baseline is a minimal Qt
// program that does the same work in the same way: a widget that, on the same
// click, copies the tileset's first tile into every cell of an image as large as
// the map and repaints what it shows of it.
#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/shell.h"
#include "bench/widgets.h"
#include "editor/mapsize.h"
#include "tileset/tilesetloading.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

using namespace quendrel;

constexpr int kTileset = 128; // 16 x 16 tiles

QImage tilesetImage() {
    QImage sheet(kTileset, kTileset, QImage::Format_RGB32);
    for (int y = 0; y < kTileset; ++y) {
        for (int x = 0; x < kTileset; ++x) {
            sheet.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, ((x / 8 + y / 8) * 16) & 255));
        }
    }
    return sheet;
}

// Sends a press and a release of the right button with Ctrl held at `at`, then
// lets the event loop paint what the click changed.
void ctrlRightClick(QWidget& target, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::ControlModifier);
    QCoreApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target.mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::ControlModifier);
    QCoreApplication::sendEvent(&target, &release);
    QCoreApplication::processEvents();
}

// The real window, shown, with a tileset opened through "Apri TileSet" (its
// dialog answered here) and a 64 x 64 map.
class ScriptedPlatform : public face::QtPlatform {
public:
    std::string answer;
    bool showOpenDialog(FileDialog& dialog) override {
        dialog.fileName = answer;
        dialog.fileTitle = "tiles.png";
        return !answer.empty();
    }
    MessageAnswer messageBox(const Message&, MessageButtons, MessageIcon, const Message&) override {
        return MessageAnswer::No;
    }
};

struct FillWindow {
    explicit FillWindow(int cells) : cells(cells) {}
    int cells;
    bool ready = (bench::needWidgets(), true);
    QTemporaryDir folder;
    ScriptedPlatform platform;
    MainWindowModel model{platform};
    face::MainWindow window{model.form};
    QWidget* map = nullptr;

    bool open() {
        const QString sheet = folder.filePath(QStringLiteral("tiles.png"));
        if (!tilesetImage().save(sheet, "PNG")) {
            return false;
        }
        platform.setOwner(&window);
        window.show();
        QCoreApplication::processEvents();
        platform.answer = sheet.toStdString();
        window.dispatch([this] {
            mnuApriTileset_Click(model.form);
            setMapSize(model.form, cells, cells);
        });
        QCoreApplication::processEvents();
        map = window.widget("Picture2");
        return map != nullptr && model.form.MapMaxCol() + 1 == cells && model.form.MapMaxRow() + 1 == cells;
    }
};

void BM_CtrlRightClickFillToPixels(benchmark::State& state) {
    const int kCells = static_cast<int>(state.range(0));
    FillWindow w(kCells);
    if (!w.open()) {
        state.SkipWithError("the window could not open its tileset and map");
        return;
    }
    // Alternately tile 1 and tile 2, so that every click changes every cell.
    int tile = 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.window.dispatch([&w, tile] { w.model.form.tilesetView.mouseDown(kLeftButton, 0, 8 * tile + 1, 1); });
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ctrlRightClick(*w.map, QPointF(100, 100));
        tile = 3 - tile;
    }
    const Picture& shown = w.model.form.mapView.image();
    const QImage sheet = tilesetImage();
    const int last = 3 - tile; // the tile of the last click
    if (shown.pixel(8 * (kCells - 1) + 3, 8 * (kCells - 1) + 2) != (sheet.pixel(8 * last + 3, 2) | 0xFF000000u)) {
        state.SkipWithError("the click did not fill the map");
    }
}
BENCHMARK(BM_CtrlRightClickFillToPixels)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// The fill undone and redone, each from the menu item to the pixels on screen:
// one iteration is an undo and a redo, so its floor is two minimal fills.
void BM_UndoAndRedoOfTheFillToPixels(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    FillWindow w(cells);
    if (!w.open()) {
        state.SkipWithError("the window could not open its tileset and map");
        return;
    }
    w.window.dispatch([&w] { w.model.form.tilesetView.mouseDown(kLeftButton, 0, 8 * 1 + 1, 1); });
    ctrlRightClick(*w.map, QPointF(100, 100));
    if (!w.model.form.undoMenu.enabled) {
        state.SkipWithError("the fill made no step");
        return;
    }
    for (auto _ : state) {
        w.window.dispatch([&w] { w.model.form.undoMenu.click(); });
        QCoreApplication::processEvents();
        w.window.dispatch([&w] { w.model.form.redoMenu.click(); });
        QCoreApplication::processEvents();
    }
    if (w.model.form.MapTiles.at(cells - 1, cells - 1) != "1") {
        state.SkipWithError("the redo did not bring the fill back");
    }
}
BENCHMARK(BM_UndoAndRedoOfTheFillToPixels)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

// The minimal program: a widget holding the map image, which on a right click
// with Ctrl copies the tileset's first tile into every cell and repaints itself.
class MinimalFillView : public QWidget {
public:
    // Shows as much of the map as the window's map view does at most.
    explicit MinimalFillView(int cells)
        : kCells(cells), m_tiles(tilesetImage()), m_map(8 * cells, 8 * cells, QImage::Format_RGB32) {
        setFixedSize(std::min(512, m_map.width()), std::min(512, m_map.height()));
        m_map.fill(Qt::white);
    }
    const int kCells;
    int tile = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::RightButton || !(event->modifiers() & Qt::ControlModifier)) {
            return;
        }
        for (int r = 0; r < kCells; ++r) {
            for (int c = 0; c < kCells; ++c) {
                for (int y = 0; y < 8; ++y) {
                    std::memcpy(m_map.scanLine(8 * r + y) + 4 * 8 * c, m_tiles.constScanLine(y) + 4 * 8 * tile, 32);
                }
            }
        }
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, m_map);
    }

private:
    QImage m_tiles;
    QImage m_map;
};

void BM_Baseline_MinimalQtFillToPixels(benchmark::State& state) {
    bench::needWidgets();
    MinimalFillView view(static_cast<int>(state.range(0)));
    view.show();
    QCoreApplication::processEvents();
    int tile = 1;
    for (auto _ : state) {
        view.tile = tile;
        ctrlRightClick(view, QPointF(100, 100));
        tile = 3 - tile;
    }
}
BENCHMARK(BM_Baseline_MinimalQtFillToPixels)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond);

} // namespace
