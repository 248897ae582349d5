// What a user feels when a tileset opens: the whole largest preset map painted
// by synthetic clicks, and numbering a huge tileset; each beside a baseline
// measured in the same run.
#include "bench/benchsupport.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetlookup.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace quendrel;

using Loaded = bench::LoadedWindow;

void BM_PaintWholeMapByClicks(benchmark::State& state) {
    Loaded l(66, 63);
    for (auto _ : state) {
        paintEveryCell(l.form);
        benchmark::DoNotOptimize(l.form.mapView.image().pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 66 * 63);
}
BENCHMARK(BM_PaintWholeMapByClicks)->Unit(benchmark::kMicrosecond);

// Baseline: copying the same pixels (one 8 x 8 tile per cell) with memcpy.
void BM_Baseline_CopySameMapPixels(benchmark::State& state) {
    Loaded l(66, 63);
    const std::vector<bench::TileCopy> copies = bench::firstTileInEveryCell(66, 63);
    Picture& dest = l.form.mapView.drawingSurface();
    for (auto _ : state) {
        bench::copyTiles(dest, l.form.tilesetView.image(), copies);
        benchmark::DoNotOptimize(dest.pixels().data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 66 * 63);
}
BENCHMARK(BM_Baseline_CopySameMapPixels)->Unit(benchmark::kMicrosecond);

void BM_RasterizeHugeTileset(benchmark::State& state) {
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    window.form.tilesetView.assignPicture(Picture(4096, 4096));
    for (auto _ : state) {
        RasterizeImageToText(window.form);
        benchmark::DoNotOptimize(window.form.TilesetCols);
    }
}
BENCHMARK(BM_RasterizeHugeTileset);

// Baseline: one pass over the huge picture's pixels, the least any per-pixel index would cost.
void BM_Baseline_TouchHugePicture(benchmark::State& state) {
    Picture p(4096, 4096);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (Rgb v : p.pixels()) {
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_TouchHugePicture);

} // namespace
