// Loading raw tile maps from a file in either mode, at the world map's size
// (66 x 63) and at 256 x 256 cells. The baseline in the same run reads the same
// file into memory, copies its bytes and copies as many pixels as the load draws,
// the least any load of that map could cost.
#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "mapfile/rawfile.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetloading.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace quendrel {
namespace {

// Size and mode of one benchmark map; a load and its baseline get the same constant, so both work
// through equal amounts of data.
struct MapCase {
    int cols;
    int rows;
    bool eightBpp;
};

constexpr MapCase kWorld4bpp{66, 63, false};
constexpr MapCase kWorld8bpp{66, 63, true};
constexpr MapCase kLarge4bpp{256, 256, false};
constexpr MapCase kLarge8bpp{256, 256, true};

// A cell takes one byte in 8bpp and two in 4bpp, so the 66 x 63 map is 4158 or 8316 bytes long.
std::size_t fileBytes(const MapCase& m) {
    return static_cast<std::size_t>(m.cols) * static_cast<std::size_t>(m.rows) * (m.eightBpp ? 1 : 2);
}
// Each cell covers 8 x 8 pixels: 66 x 63 cells give 528 x 504, or 266112 pixels.
std::size_t pixelsOf(const MapCase& m) {
    return static_cast<std::size_t>(8 * m.cols) * static_cast<std::size_t>(8 * m.rows);
}

// A map file of every tile number, palette and flip, in a temporary file.
class MapFile {
public:
    explicit MapFile(const MapCase& m) {
        // mkstemp overwrites the X's in place, so the name has to be a writable array. It also
        // creates the file, and its descriptor is closed at once because the stream below reopens
        // the file by name.
        char name[] = "/tmp/quendrel-bench-rawfile-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            ::close(fd);
            m_path = name;
        }
        std::vector<std::uint8_t> bytes;
        for (std::size_t k = 0; k < static_cast<std::size_t>(m.cols) * static_cast<std::size_t>(m.rows); ++k) {
            // 251 shares no factor with 16, so in 4bpp a pair of bytes comes back only after 251 x
            // 16 = 4016 cells.
            bytes.push_back(static_cast<std::uint8_t>(k % 251));
            if (!m.eightBpp) {
                // High four bits from k % 16, the next two from k % 4, the lowest two left at
                // zero. Cell 7 gives 16 * 7 + 4 * 3 = 124; the largest value, 252, still fits the
                // byte.
                bytes.push_back(static_cast<std::uint8_t>(16 * (k % 16) + 4 * (k % 4)));
            }
        }
        // The stream is a temporary, closed at the end of this statement, so the bytes are flushed
        // before anyone reads the file.
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~MapFile() {
        if (!m_path.empty()) {
            std::remove(m_path.c_str());
        }
    }
    // The object owns the file on disk; a copy would remove it a second time, or while the other
    // still needs it.
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void loadMap(benchmark::State& state, const MapCase& m) {
    testing::FakePlatform platform;
    MainWindowModel window(platform);
    Form1& form = window.form;
    // The picture is registered under the same path the scripted dialog answers with, and both
    // must be in place before the click.
    platform.pictures["/bench/tiles.gif"] = testing::makeTestTileset(16, 16);
    platform.dialogAnswers.push_back("/bench/tiles.gif");
    mnuApriTileset_Click(form);
    setMapMode(form, m.eightBpp ? MapMode::EightBpp : MapMode::FourBpp);
    // The view is sized from the map, two pixels wider and higher than its cells: 66 x 63 cells
    // give 530 x 506 pixels, then turned into twips. CalcolaTotaleMappa comes after this and after
    // the mode is set.
    form.mapView.setOuterSize((8 * m.cols + 2) * kTwipsPerPixel, (8 * m.rows + 2) * kTwipsPerPixel);
    if (!CalcolaTotaleMappa(form)) {
        state.SkipWithError("map could not be sized");
        return;
    }
    const MapFile file(m);
    // Drops whatever the setup reported, so that a message found after the loop must come from a
    // load.
    platform.messages.clear();
    for (auto _ : state) {
        CaricaRawFile(form, file.path());
        benchmark::DoNotOptimize(form.mapView.image().pixels().data());
    }
    if (!platform.messages.empty()) {
        state.SkipWithError("the load asked a question: the file does not fit the map");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(m.cols) * m.rows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileBytes(m)));
}

void readAndCopy(benchmark::State& state, const MapCase& m) {
    const MapFile file(m);
    // The non-zero fill writes to the whole source before timing starts.
    std::vector<std::uint32_t> from(pixelsOf(m), 0x00336699);
    std::vector<std::uint32_t> to(pixelsOf(m));
    std::vector<char> copy(fileBytes(m));
    for (auto _ : state) {
        std::ifstream in(file.path(), std::ios::binary);
        // Allocated anew in each iteration, so the baseline pays for a fresh read buffer, while
        // the copy targets are reused.
        std::vector<char> bytes(fileBytes(m));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::memcpy(copy.data(), bytes.data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        std::memcpy(to.data(), from.data(), to.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        // Together with DoNotOptimize this makes the compiler treat the copied memory as read, so
        // the copies cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(m.cols) * m.rows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileBytes(m)));
}

// BENCHMARK takes a function whose one parameter is the state, hence a thin wrapper for each case.
void BM_Load4bpp66x63(benchmark::State& state) { loadMap(state, kWorld4bpp); }
void BM_Baseline4bpp66x63(benchmark::State& state) { readAndCopy(state, kWorld4bpp); }
void BM_Load8bpp66x63(benchmark::State& state) { loadMap(state, kWorld8bpp); }
void BM_Baseline8bpp66x63(benchmark::State& state) { readAndCopy(state, kWorld8bpp); }
void BM_Load4bpp256x256(benchmark::State& state) { loadMap(state, kLarge4bpp); }
void BM_Baseline4bpp256x256(benchmark::State& state) { readAndCopy(state, kLarge4bpp); }
void BM_Load8bpp256x256(benchmark::State& state) { loadMap(state, kLarge8bpp); }
void BM_Baseline8bpp256x256(benchmark::State& state) { readAndCopy(state, kLarge8bpp); }

// Each load is followed by its baseline in the same unit, so the two times can be divided
// directly.
BENCHMARK(BM_Load4bpp66x63)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline4bpp66x63)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load8bpp66x63)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline8bpp66x63)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load4bpp256x256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline4bpp256x256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load8bpp256x256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline8bpp256x256)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quendrel
