// Editing gestures that must keep up with the user: a press, a left drag of a
// 2 x 2 block across the largest preset map and the release; the fill that a
// right click with Ctrl held starts on that map; and the fill at growing sizes
// (its cost must grow linearly with the number of cells). Each has a floor in
// the same run: the same tiles copied into the map picture with memcpy.
#include "bench/benchsupport.h"
#include "editor/mapcommands.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace quendrel;

using bench::TileCopy;
using Loaded = bench::LoadedWindow;

constexpr int kWorldCols = 66;
constexpr int kWorldRows = 63;

// A wavy path over the whole map, a move every two pixels.
std::vector<std::pair<double, double>> dragPath(int widthPx, int heightPx, int moves) {
    std::vector<std::pair<double, double>> path;
    for (int i = 0; i < moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        path.emplace_back(std::fmod(2.0 * i, widthPx), heightPx * (0.5 + 0.45 * std::sin(6.28 * 3 * t)));
    }
    return path;
}

const auto kPath = dragPath(8 * kWorldCols, 8 * kWorldRows, 4000);

void selectTwoByTwoBlock(Form1& form) {
    form.tilesetSelectionOutline.width = form.tilesetSelectionOutline.height = 16;
    form.mapCursor.width = form.mapCursor.height = 16;
}

void BM_LeftDragTwoByTwoBlock(benchmark::State& state) {
    Loaded l(kWorldCols, kWorldRows);
    selectTwoByTwoBlock(l.form);
    const auto [x0, y0] = kPath.front();
    for (auto _ : state) {
        l.form.mapView.mouseDown(kLeftButton, 0, x0, y0);
        for (const auto& [x, y] : kPath) {
            l.form.mapView.mouseMove(kLeftButton, 0, x, y);
        }
        l.form.mapView.mouseUp(kLeftButton, 0, kPath.back().first, kPath.back().second);
        benchmark::DoNotOptimize(l.form.mapView.takeDirty());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kPath.size()));
}
BENCHMARK(BM_LeftDragTwoByTwoBlock)->Unit(benchmark::kMicrosecond);

// Baseline: the block's four tiles copied at the press and at every move that
// paints (where the whole block fits in the map).
void BM_Baseline_CopyDragPixels(benchmark::State& state) {
    Loaded l(kWorldCols, kWorldRows);
    std::vector<TileCopy> copies;
    const auto addBlock = [&copies](double x, double y) {
        const int c = cellIndex(x);
        const int r = cellIndex(y);
        if (16 + kTileSize * c > kTileSize * kWorldCols || 16 + kTileSize * r > kTileSize * kWorldRows) {
            return;
        }
        for (int t = 0; t < 2; ++t) {
            for (int u = 0; u < 2; ++u) {
                copies.push_back({kTileSize * t, kTileSize * u, c + t, r + u});
            }
        }
    };
    addBlock(kPath.front().first, kPath.front().second);
    for (const auto& [x, y] : kPath) {
        addBlock(x, y);
    }
    Picture& dest = l.form.mapView.drawingSurface();
    for (auto _ : state) {
        bench::copyTiles(dest, l.form.tilesetView.image(), copies);
        benchmark::DoNotOptimize(dest.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(kPath.size()));
}
BENCHMARK(BM_Baseline_CopyDragPixels)->Unit(benchmark::kMicrosecond);

// The fill as the user starts it: a right click over the map with Ctrl held.
// Each click must repaint the map's whole drawing area, or it was no fill (a
// plain right click is a pick-up and repaints nothing there).
void BM_CtrlRightClickFill(benchmark::State& state) {
    Loaded l(kWorldCols, kWorldRows);
    Rect repainted;
    for (auto _ : state) {
        l.form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 100, 100);
        repainted = l.form.mapView.takeDirty();
        benchmark::DoNotOptimize(repainted);
    }
    if (repainted.width < l.form.mapView.scaleWidth() || repainted.height < l.form.mapView.scaleHeight()) {
        state.SkipWithError("the click did not repaint the whole map");
    }
    state.SetItemsProcessed(state.iterations() * kWorldCols * kWorldRows);
}
BENCHMARK(BM_CtrlRightClickFill)->Unit(benchmark::kMicrosecond);

void copyFirstTileEverywhere(benchmark::State& state, int cols, int rows) {
    Loaded l(cols, rows);
    const std::vector<TileCopy> copies = bench::firstTileInEveryCell(cols, rows);
    Picture& dest = l.form.mapView.drawingSurface();
    for (auto _ : state) {
        bench::copyTiles(dest, l.form.tilesetView.image(), copies);
        benchmark::DoNotOptimize(dest.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * cols * rows);
}

// Baseline: the first tile copied into every cell of the map.
void BM_Baseline_CopyFillPixels(benchmark::State& state) { copyFirstTileEverywhere(state, kWorldCols, kWorldRows); }
BENCHMARK(BM_Baseline_CopyFillPixels)->Unit(benchmark::kMicrosecond);

// The fill on square maps of n x n cells, up to 256 x 256; Complexity reports
// how the cost grows with the cell count.
void BM_RiempiSquareMap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Loaded l(n, n);
    for (auto _ : state) {
        Riempi(l.form);
        benchmark::DoNotOptimize(l.form.mapView.takeDirty());
    }
    state.SetComplexityN(static_cast<long long>(n) * n);
}
BENCHMARK(BM_RiempiSquareMap)
    ->Arg(32)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_Baseline_CopySquareMapPixels(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    copyFirstTileEverywhere(state, n, n);
}
BENCHMARK(BM_Baseline_CopySquareMapPixels)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A pasted 16 x 16 block floating after the pointer over the 66 x 63 map: the
// time one move takes in the model (the face then repaints only the outline).
void BM_DragFloatingPaste16x16(benchmark::State& state) {
    Loaded l(66, 63);
    l.form.mapView.mouseDown(kLeftButton, kShiftMaskShift, 0, 0);
    l.form.mapView.mouseMove(kLeftButton, kShiftMaskShift, 8 * 15 + 1, 8 * 15 + 1);
    l.form.mapView.mouseUp(kLeftButton, 0, 8 * 15 + 1, 8 * 15 + 1);
    l.form.copyMenu.click();
    l.form.pasteMenu.click();
    if (!l.form.floatingPaste.active) {
        state.SkipWithError("no paste floats");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const double x = 4.0 * (step % 120);
        const double y = 3.0 * (step % 150);
        l.form.mapView.mouseMove(0, 0, x, y);
        ++step;
        benchmark::DoNotOptimize(l.form.floatingPasteOutline.left);
    }
    // Moves a second the model could take; at 120 of them it is busy 120 / that of the time.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragFloatingPaste16x16);

} // namespace
