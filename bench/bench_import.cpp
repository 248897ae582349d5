// Importing a drawing as a tileset, a map and palettes: the picture file decoded,
// cut into tiles, its palettes grouped and the tileset picture, map and palettes
// encoded in memory, beside a baseline that only decodes the same file and hashes
// each of its 8 x 8 blocks. Items are tiles, so that a size that costs more per
// tile than another shows; each reports the most heap memory it held at once,
// also as a share of the decoded picture (4 bytes a pixel).
#include "bench/heapcounter.h"
#include "imaging/picturefiles.h"
#include "mapfile/pictureimport.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace quendrel;

struct ImportCase {
    const char* name;
    int side; // pixels
};

const ImportCase kCases[] = {{"drawing256.png", 256}, {"drawing1024.png", 1024}};

// A background as games have them: 600 tiles in 12 palettes of 15 colours, laid
// out at random and mirrored at random, so that a 1024 x 1024 picture repeats them.
Picture drawing(int side) {
    constexpr int kTiles = 600;
    std::mt19937 random(11);
    Picture p(side, side, rgb(0, 0, 0));
    for (int r = 0; r < side / 8; ++r) {
        for (int c = 0; c < side / 8; ++c) {
            const int tile = static_cast<int>(random() % kTiles);
            const bool h = (random() & 1) != 0;
            const bool v = (random() & 2) != 0;
            const int palette = tile % 12;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int tx = h ? 7 - x : x;
                    const int ty = v ? 7 - y : y;
                    std::uint32_t mix = static_cast<std::uint32_t>(tile * 64 + ty * 8 + tx) * 0x9E3779B1u;
                    mix ^= mix >> 15;
                    const int value = static_cast<int>((mix * 0x85EBCA6Bu) >> 28);
                    // The top-left tile is blank: black is the backdrop.
                    p.setPixel(c * 8 + x, r * 8 + y,
                               value == 0 || r + c == 0 ? rgb(0, 0, 0)
                                                        : rgb(16 * palette + value, 255 - 16 * value, 40 + palette));
                }
            }
        }
    }
    return p;
}

class DrawingFiles {
public:
    DrawingFiles() {
        char name[] = "/tmp/quendrel-bench-import-XXXXXX";
        if (::mkdtemp(name) != nullptr) {
            m_folder = name;
        }
        for (const ImportCase& c : kCases) {
            imaging::savePicture(drawing(c.side), path(c));
        }
    }
    ~DrawingFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    DrawingFiles(const DrawingFiles&) = delete;
    DrawingFiles& operator=(const DrawingFiles&) = delete;

    std::string path(const ImportCase& c) const { return m_folder + "/" + c.name; }

private:
    std::string m_folder;
};

const DrawingFiles& files() {
    static const DrawingFiles instance;
    return instance;
}

void reportPeak(benchmark::State& state, const ImportCase& c, std::size_t peak) {
    const double picture = 4.0 * c.side * c.side;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["peak_per_picture"] = static_cast<double>(peak) / picture;
}

// What an import does short of the disk: decode, cut, and every file's bytes.
std::size_t importOnce(const std::string& path, std::size_t& tiles) {
    PictureLoad loaded = imaging::loadPicture(path);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", italianText(loaded.detail).c_str());
        return 0;
    }
    const ImportedPicture imported = importPicture(loaded.picture, loaded.colourIndexes, ImportOptions{});
    loaded = {};
    if (!imported.ok()) {
        std::fprintf(stderr, "%s\n", italianText(imported.error).c_str());
        return 0;
    }
    tiles = imported.tiles.size();
    const auto png = imaging::encodeIndexedPng(importedTilesetIndexes(imported));
    return (png ? png->size() : 0) + importedMapBytes(imported).size() + jascPaletteBytes(imported.palettes).size() +
           bgr555PaletteBytes(imported.palettes).size();
}

void importDrawing(benchmark::State& state, const ImportCase& c) {
    const std::string path = files().path(c);
    std::size_t tiles = 0;
    {
        const bench::HeapPeak peak;
        if (importOnce(path, tiles) == 0) {
            state.SkipWithError("the drawing was not imported");
            return;
        }
        reportPeak(state, c, peak.bytes());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(importOnce(path, tiles));
    }
    state.counters["distinct_tiles"] = static_cast<double>(tiles);
    state.SetItemsProcessed(state.iterations() * (c.side / 8) * (c.side / 8));
}

// Baseline: the same file decoded, and a hash of each 8 x 8 block.
std::uint64_t decodeAndHash(const std::string& path) {
    const PictureLoad loaded = imaging::loadPicture(path);
    std::uint64_t sum = 0;
    const Picture& p = loaded.picture;
    for (int r = 0; r + 8 <= p.height(); r += 8) {
        for (int c = 0; c + 8 <= p.width(); c += 8) {
            std::uint64_t hash = 0xCBF29CE484222325ull;
            for (int y = 0; y < 8; ++y) {
                const Rgb* line = p.row(r + y) + c;
                for (int x = 0; x < 8; ++x) {
                    hash = (hash ^ line[x]) * 0x100000001B3ull;
                }
            }
            sum += hash;
        }
    }
    return sum;
}

void baselineDecodeAndHash(benchmark::State& state, const ImportCase& c) {
    const std::string path = files().path(c);
    {
        const bench::HeapPeak peak;
        benchmark::DoNotOptimize(decodeAndHash(path));
        reportPeak(state, c, peak.bytes());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeAndHash(path));
    }
    state.SetItemsProcessed(state.iterations() * (c.side / 8) * (c.side / 8));
}

void registerAll() {
    for (const ImportCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_Import/") + c.name).c_str(), importDrawing, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Baseline_DecodeAndHashBlocks/") + c.name).c_str(),
                                     baselineDecodeAndHash, c)
            ->Unit(benchmark::kMillisecond);
    }
}

const int kRegistered = (registerAll(), 0);

} // namespace
