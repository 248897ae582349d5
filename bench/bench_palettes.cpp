// Palettes in their colours and large maps: drawing the 64 x 64 map in palette
// colours against drawing it plainly, the view switched on or off (one redraw
// each), and the 256 x 256 map painted, loaded and exported, each beside a copy
// of the same pixels.
#include "bench/benchsupport.h"
#include "editor/mapcommands.h"
#include "editor/palettes.h"
#include "mapfile/mapexport.h"
#include "mapfile/palettecommands.h"
#include "mapfile/rawcodec.h"
#include "mapfile/rawfile.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

using namespace quendrel;

// A window with an indexed 16 x 16-tile tileset and a cols x rows map whose cells
// cycle through tiles, palettes and flips.
struct ColouredWindow : bench::LoadedWindow {
    ColouredWindow(int cols, int rows) : bench::LoadedWindow(cols, rows) {
        ColourIndexes colours;
        colours.width = colours.height = 128;
        for (int i = 0; i < 128 * 128; ++i) {
            colours.indexes.push_back(static_cast<std::uint8_t>((i * 7 + i / 128) % 256));
        }
        for (int k = 0; k < 256; ++k) {
            colours.table.push_back(rgb(k, 255 - k, k / 2));
        }
        form.showPaletteColoursMenu.enabled = true;
        useTilesetColours(form, colours);
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < cols * rows; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(i * 13));
            bytes.push_back(static_cast<std::uint8_t>(((i % 16) << 4) | ((i % 4) << 2)));
        }
        CaricaRawBytes(form, bytes);
    }
};

void BM_Baseline_DrawMap64Plain(benchmark::State& state) {
    ColouredWindow w(64, 64);
    for (auto _ : state) {
        redrawMapFromCells(w.form);
    }
    benchmark::DoNotOptimize(w.form.mapView.takeDirty());
}
BENCHMARK(BM_Baseline_DrawMap64Plain)->Unit(benchmark::kMillisecond);

void BM_DrawMap64InPaletteColours(benchmark::State& state) {
    ColouredWindow w(64, 64);
    w.form.showPaletteColoursMenu.checked = true;
    for (auto _ : state) {
        redrawMapFromCells(w.form);
    }
    benchmark::DoNotOptimize(w.form.mapView.takeDirty());
}
BENCHMARK(BM_DrawMap64InPaletteColours)->Unit(benchmark::kMillisecond);

// "Mostra colori delle palette" on, then off: two whole redraws an iteration.
void BM_SwitchThePaletteViewOnAndOff(benchmark::State& state) {
    ColouredWindow w(64, 64);
    for (auto _ : state) {
        mnuMostraColori_Click(w.form);
        mnuMostraColori_Click(w.form);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_SwitchThePaletteViewOnAndOff)->Unit(benchmark::kMillisecond);

constexpr int kLarge = 256;

// The floor of every 256 x 256 benchmark: a copy of the map picture's pixels.
void BM_Baseline_CopyOf256MapPixels(benchmark::State& state) {
    const std::vector<Rgb> from(static_cast<std::size_t>(8 * kLarge) * 8 * kLarge, rgb(1, 2, 3));
    std::vector<Rgb> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(Rgb));
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_Baseline_CopyOf256MapPixels)->Unit(benchmark::kMillisecond);

void BM_Paint256MapByFill(benchmark::State& state) {
    ColouredWindow w(kLarge, kLarge);
    for (auto _ : state) {
        Riempi(w.form);
    }
}
BENCHMARK(BM_Paint256MapByFill)->Unit(benchmark::kMillisecond);

void BM_Load256Map(benchmark::State& state) {
    ColouredWindow w(kLarge, kLarge);
    const std::vector<std::uint8_t> bytes = encodeRawCells(cellsOf(w.form.doc.cells, kLarge, kLarge), MapMode::FourBpp);
    for (auto _ : state) {
        CaricaRawBytes(w.form, bytes);
    }
}
BENCHMARK(BM_Load256Map)->Unit(benchmark::kMillisecond);

void BM_Export256MapPicture(benchmark::State& state) {
    ColouredWindow w(kLarge, kLarge);
    w.form.showPaletteColoursMenu.checked = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(exportedMapPicture(w.form));
    }
}
BENCHMARK(BM_Export256MapPicture)->Unit(benchmark::kMillisecond);

} // namespace
