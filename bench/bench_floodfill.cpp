// The fill of a connected area (Shift and the right button) over a whole square
// map of n x n equal cells, up to 256 x 256, as the user runs it: one step of the
// history, recorded. Its cost must grow linearly with the number of cells; the
// whole-map fill (Ctrl and the right button) at the same sizes is the baseline.
#include "bench/benchsupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quendrel;

// Each round paints the other of two tiles, so that every cell changes each time.
template <int Shift> void fillWholeMap(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::LoadedWindow l(n, n);
    int round = 0;
    for (auto _ : state) {
        l.form.tilesetView.mouseDown(kLeftButton, 0, 8 * (1 + round++ % 2), 0);
        l.form.mapView.mouseDown(kRightButton, Shift, 8.0 * n / 2, 8.0 * n / 2);
        benchmark::DoNotOptimize(l.form.mapView.takeDirty());
    }
    state.SetComplexityN(static_cast<long long>(n) * n);
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_AreaFillWholeSquareMap(benchmark::State& state) { fillWholeMap<kShiftMaskShift>(state); }
BENCHMARK(BM_AreaFillWholeSquareMap)->Arg(64)->Arg(128)->Arg(256)->Complexity(benchmark::oN);

void BM_Baseline_RiempiWholeSquareMap(benchmark::State& state) { fillWholeMap<kShiftMaskCtrl>(state); }
BENCHMARK(BM_Baseline_RiempiWholeSquareMap)->Arg(64)->Arg(128)->Arg(256)->Complexity(benchmark::oN);

} // namespace
