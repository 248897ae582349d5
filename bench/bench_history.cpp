// What the history of changes costs: the memory of a single click's step and of
// 10,000 of them, the time a click takes with its step against the same paint
// without one, and an undo of the whole-map fill against the fill itself.
#include "bench/benchsupport.h"
#include "editor/painting.h"
#include "editor/undo.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace quendrel;

// The window of bench::LoadedWindow with its tileset view taking clicks too.
struct Loaded : bench::LoadedWindow {
    Loaded(int cols, int rows) : bench::LoadedWindow(cols, rows) { form.tilesetView.enabled = true; }
};

constexpr int kClicks = 10000;

// The tile the i-th click paints: never the one its cell holds already.
int clickTile(int i) { return 1 + i % 2 + 2 * ((i / (66 * 63)) % 2); }

// 10,000 single clicks, each its own step, over the 66 x 63 map.
void BM_TenThousandClicksWithTheirSteps(benchmark::State& state) {
    std::size_t bytes = 0;
    std::size_t heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Loaded l(66, 63);
        const std::size_t heapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < kClicks; ++i) {
            l.form.tilesetView.mouseDown(kLeftButton, 0, 8 * clickTile(i), 0);
            const double x = 8 * (i % 66) + 2;
            const double y = 8 * ((i / 66) % 63) + 2;
            l.form.mapView.mouseDown(kLeftButton, 0, x, y);
            l.form.mapView.mouseUp(kLeftButton, 0, x, y);
        }
        bytes = l.form.doc.history.bytes();
        heap = mallinfo2().uordblks - heapBefore; // what the allocator really handed out
        if (l.form.doc.history.undoCount() != kClicks) {
            state.SkipWithError("a click made no step of its own");
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["history_MiB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["bytes_per_click"] = static_cast<double>(bytes) / kClicks;
    state.counters["heap_MiB"] = static_cast<double>(heap) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * kClicks);
}
BENCHMARK(BM_TenThousandClicksWithTheirSteps)->Unit(benchmark::kMillisecond);

// Baseline: the same paints and tile choices without a history.
void BM_Baseline_TenThousandPaintsWithoutSteps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Loaded l(66, 63);
        state.ResumeTiming();
        for (int i = 0; i < kClicks; ++i) {
            l.form.tilesetView.mouseDown(kLeftButton, 0, 8 * clickTile(i), 0);
            paintSelectionAt(l.form, i % 66, (i / 66) % 63);
        }
        benchmark::DoNotOptimize(l.form.mapView.takeDirty());
    }
    state.SetItemsProcessed(state.iterations() * kClicks);
}
BENCHMARK(BM_Baseline_TenThousandPaintsWithoutSteps)->Unit(benchmark::kMillisecond);

// The fill of the 66 x 63 map by Ctrl and a right click, with its step.
void BM_WholeMapFillWithItsStep(benchmark::State& state) {
    Loaded l(66, 63);
    int tile = 1;
    for (auto _ : state) {
        l.form.tilesetView.mouseDown(kLeftButton, 0, 8 * tile, 0);
        tile = 3 - tile;
        l.form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 9, 9);
    }
    benchmark::DoNotOptimize(l.form.doc.history.bytes());
}
BENCHMARK(BM_WholeMapFillWithItsStep)->Unit(benchmark::kMillisecond);

// Its undo, and the redo that makes the next undo possible: each is one item.
void BM_UndoAndRedoOfTheWholeMapFill(benchmark::State& state) {
    Loaded l(66, 63);
    l.form.tilesetView.mouseDown(kLeftButton, 0, 8, 0);
    l.form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 9, 9);
    for (auto _ : state) {
        undoStep(l.form);
        redoStep(l.form);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoAndRedoOfTheWholeMapFill)->Unit(benchmark::kMillisecond);

} // namespace
