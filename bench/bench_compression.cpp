// The packed maps of GBA games: LZ77 packing and unpacking of maps of 32 x 32 to
// 256 x 256 cells in 4BPP (2 to 128 KiB), beside the baseline of the same run, a
// plain copy of the unpacked bytes; run-length beside them. And opening a map in
// the window, packed in LZ77 against the same map raw, at 64 x 64 cells.
#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "mapfile/compression.h"
#include "mapfile/document.h"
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

using Bytes = std::vector<std::uint8_t>;

// A 4BPP map of side x side cells as background maps are: stretches of one tile
// (sky, ground), rows of a building repeated, tiles of a picture each once, a few
// palettes and flips.
Bytes backgroundMap(int side) {
    Bytes bytes;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            int tile = 0;
            int attribute = 0;
            if (r % 16 < 4) {
                tile = 1; // sky
            } else if (r % 16 < 10) {
                tile = 16 + (c % 8) + 8 * (r % 2); // a building, its rows repeating
                attribute = (c % 8 == 7) ? 4 : 0;
            } else if (r % 16 < 13) {
                tile = static_cast<int>(next() % 512); // a picture
                attribute = static_cast<int>(next() % 4) << 4;
            } else {
                tile = 2 + static_cast<int>(next() % 3); // ground
            }
            bytes.push_back(static_cast<std::uint8_t>(tile & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(attribute | (tile >> 8)));
        }
    }
    return bytes;
}

void setSizes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_CompressLz77(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    std::size_t packed = 0;
    for (auto _ : state) {
        const Bytes stream = compressLz77(map);
        packed = stream.size();
        benchmark::DoNotOptimize(stream.data());
    }
    setSizes(state, map.size());
    state.counters["packed"] = static_cast<double>(packed);
}

void BM_DecompressLz77(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    const Bytes stream = compressLz77(map);
    for (auto _ : state) {
        const Unpacked unpacked = decompressLz77(stream);
        benchmark::DoNotOptimize(unpacked.bytes.data());
    }
    if (decompressLz77(stream).bytes != map) {
        state.SkipWithError("the stream does not unpack to the map");
    }
    setSizes(state, map.size());
}

void BM_CompressRunLength(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Bytes stream = compressRunLength(map);
        benchmark::DoNotOptimize(stream.data());
    }
    setSizes(state, map.size());
}

void BM_DecompressRunLength(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    const Bytes stream = compressRunLength(map);
    for (auto _ : state) {
        const Unpacked unpacked = decompressRunLength(stream);
        benchmark::DoNotOptimize(unpacked.bytes.data());
    }
    setSizes(state, map.size());
}

// The baseline: the unpacked bytes copied (memcpy) into a buffer of their size,
// what an unpacking that had nothing to work out would still do.
void BM_BaselineCopy(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    Bytes copy(map.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), map.data(), map.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setSizes(state, map.size());
}

// The same copy as a plain loop, a byte at a time; on some machines memcpy of a
// few KiB and more runs no faster than this.
void BM_BaselineCopyLoop(benchmark::State& state) {
    const Bytes map = backgroundMap(static_cast<int>(state.range(0)));
    Bytes copy(map.size());
    for (auto _ : state) {
        const std::uint8_t* from = map.data();
        std::uint8_t* to = copy.data();
        for (std::size_t i = 0; i < map.size(); ++i) {
            to[i] = from[i];
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setSizes(state, map.size());
}

BENCHMARK(BM_BaselineCopy)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineCopyLoop)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompressLz77)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecompressLz77)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompressRunLength)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecompressRunLength)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMicrosecond);

// A map file in a temporary folder, removed afterwards.
class TemporaryFile {
public:
    TemporaryFile(const std::string& suffix, const Bytes& bytes) {
        char name[] = "/tmp/quendrel-bench-compression-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd >= 0) {
            ::close(fd);
            std::remove(name);
            m_path = std::string(name) + suffix;
        }
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// "Apri TileMap" of a 64 x 64 map that fills the map exactly: read, unpacked when
// packed, decoded and drawn.
void openMap(benchmark::State& state, MapCompression compression) {
    constexpr int kSide = 64;
    testing::FakePlatform platform;
    MainWindowModel window(platform);
    Form1& form = window.form;
    platform.pictures["/bench/tiles.gif"] = testing::makeTestTileset(32, 32);
    platform.dialogAnswers.push_back("/bench/tiles.gif");
    mnuApriTileset_Click(form);
    form.mapView.setOuterSize((8 * kSide + 2) * kTwipsPerPixel, (8 * kSide + 2) * kTwipsPerPixel);
    if (!CalcolaTotaleMappa(form)) {
        state.SkipWithError("map could not be sized");
        return;
    }
    const Bytes map = backgroundMap(kSide);
    const TemporaryFile file(compression == MapCompression::Lz77 ? ".bin.lz" : ".bin", compress(compression, map));
    platform.messages.clear();
    for (auto _ : state) {
        openMapFile(form, file.path());
        benchmark::DoNotOptimize(form.mapView.image().pixels().data());
    }
    if (!platform.messages.empty() || platform.mapSizeQuestions.size() != 0 ||
        form.doc.file.compression != compression) {
        state.SkipWithError("the map did not open as it is");
    }
    setSizes(state, map.size());
}

void BM_OpenRawMap64x64(benchmark::State& state) { openMap(state, MapCompression::None); }
void BM_OpenLz77Map64x64(benchmark::State& state) { openMap(state, MapCompression::Lz77); }

BENCHMARK(BM_OpenRawMap64x64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenLz77Map64x64)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quendrel
