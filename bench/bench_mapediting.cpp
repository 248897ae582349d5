// Editing gestures that must keep up with the user: a left drag of a 2 x 2 block
// across the largest preset map, and the whole-map fill at growing sizes (its
// cost must grow linearly with the number of cells).
#include "bench/benchsupport.h"
#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetlookup.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace quendrel;

using Loaded = bench::LoadedWindow;

// A wavy path over the whole map, a move every two pixels.
std::vector<std::pair<double, double>> dragPath(int widthPx, int heightPx, int moves) {
    std::vector<std::pair<double, double>> path;
    for (int i = 0; i < moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        path.emplace_back(std::fmod(2.0 * i, widthPx), heightPx * (0.5 + 0.45 * std::sin(6.28 * 3 * t)));
    }
    return path;
}

void BM_LeftDragTwoByTwoBlock(benchmark::State& state) {
    Loaded l(66, 63);
    l.form.shpSelectedTile.width = l.form.shpSelectedTile.height = 16;
    l.form.Shape1.width = l.form.Shape1.height = 16;
    const auto path = dragPath(528, 504, 4000);
    for (auto _ : state) {
        for (const auto& [x, y] : path) {
            l.form.Picture2.mouseMove(kLeftButton, 0, x, y);
        }
        benchmark::DoNotOptimize(l.form.Picture2.takeDirty());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(path.size()));
}
BENCHMARK(BM_LeftDragTwoByTwoBlock);

// Baseline: the same moves with no button held, which only move the cursor.
void BM_Baseline_HoverSamePath(benchmark::State& state) {
    Loaded l(66, 63);
    const auto path = dragPath(528, 504, 4000);
    for (auto _ : state) {
        for (const auto& [x, y] : path) {
            l.form.Picture2.mouseMove(0, 0, x, y);
        }
        benchmark::DoNotOptimize(l.form.Shape1.left);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(path.size()));
}
BENCHMARK(BM_Baseline_HoverSamePath);

// The fill on square maps of n x n cells, up to 256 x 256; Complexity reports
// how the cost grows with the cell count.
void BM_RiempiSquareMap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Loaded l(n, n);
    for (auto _ : state) {
        Riempi(l.form);
        benchmark::DoNotOptimize(l.form.Picture2.takeDirty());
    }
    state.SetComplexityN(static_cast<long long>(n) * n);
}
BENCHMARK(BM_RiempiSquareMap)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
