// The command line as a build pipeline feels it: rendering the world map from the
// program's start to the file written, beside a program that only decodes the
// tileset; the largest map over a huge tileset, with the memory it takes; and
// converting maps of three sizes, beside copying their bytes.
#include "cli/commands.h"
#include "imaging/picturefiles.h"
#include "tests/cli/processrun.h"
#include "toolkit/atomicfile.h"
#include "toolkit/files.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace quendrel;

const std::string kResources = std::string(QUENDREL_SOURCE_DIR) + "/resources/";

// A folder for the run's files, removed when the program ends.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quendrel-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path.empty()) {
            std::filesystem::remove_all(path, error);
        }
    }
};

const std::string& scratch() {
    static const ScratchFolder folder;
    static const std::string fallback = "/tmp";
    return folder.path.empty() ? fallback : folder.path;
}

// The tileset of the memory benchmark is written through QtGui, which a core
// application serves: one for the whole run, made when first needed.
void needQtGui() {
    static int argc = 1;
    static char name[] = "bench_cli";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication app(argc, argv);
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void runOrFail(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments) {
    long peak = 0;
    for (auto _ : state) {
        const testing::ProcessResult result = testing::runProcess(program, arguments, scratch());
        if (result.status != 0) {
            state.SkipWithError(("the program failed: " + result.err).c_str());
            return;
        }
        peak = std::max(peak, result.peakKiB);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void BM_RenderWorldMap(benchmark::State& state) {
    runOrFail(state, QUENDREL_PROGRAM,
              {"render", "--tileset", kResources + "tilesets/World.bmp", "--map", kResources + "maps/WorldRS.raw",
               "--mode", "8bpp", "-o", scratch() + "/world.png"});
}
BENCHMARK(BM_RenderWorldMap)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: a program that decodes the same tileset, draws the same cells and
// writes the same PNG with Qt alone.
void BM_Baseline_RenderWorldMapWithQtAlone(benchmark::State& state) {
    runOrFail(state, QUENDREL_BASELINE,
              {kResources + "tilesets/World.bmp", kResources + "maps/WorldRS.raw", "8bpp", "64", "64",
               scratch() + "/world-baseline.png"});
}
BENCHMARK(BM_Baseline_RenderWorldMapWithQtAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 4096 x 4096 tileset of 262,144 distinct tiles and a 256 x 256 map of tiles 0 ... 3FF.
const std::string& hugeInputs() {
    static const std::string tileset = [] {
        Picture tiles(4096, 4096);
        for (int y = 0; y < tiles.height(); ++y) {
            for (int x = 0; x < tiles.width(); ++x) {
                tiles.setPixel(x, y, rgb(x / 8, y / 8, (x % 8) * 32 + y % 8));
            }
        }
        const std::string path = scratch() + "/huge.png";
        needQtGui();
        imaging::savePicture(tiles, path);
        std::mt19937 random(7);
        std::vector<std::uint8_t> map;
        for (int i = 0; i < 256 * 256; ++i) {
            const unsigned tile = random() % 1024;
            map.push_back(static_cast<std::uint8_t>(tile));
            map.push_back(static_cast<std::uint8_t>((tile >> 8) | (random() % 256 & 0xFC)));
        }
        writeFile(scratch() + "/largest.raw", map);
        return path;
    }();
    return tileset;
}

void BM_RenderLargestMapFromHugeTileset(benchmark::State& state) {
    runOrFail(state, QUENDREL_PROGRAM,
              {"render", "--tileset", hugeInputs(), "--map", scratch() + "/largest.raw", "-o", scratch() + "/l.png"});
}
BENCHMARK(BM_RenderLargestMapFromHugeTileset)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the same render with Qt alone, whose peak is about the decoded
// tileset and one map picture, the memory any render of it needs.
void BM_Baseline_RenderLargestMapWithQtAlone(benchmark::State& state) {
    runOrFail(state, QUENDREL_BASELINE,
              {hugeInputs(), scratch() + "/largest.raw", "4bpp", "256", "256", scratch() + "/l-baseline.png"});
}
BENCHMARK(BM_Baseline_RenderLargestMapWithQtAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 4BPP map of side x side cells, every tile, palette and flip.
std::string squareMap(int side) {
    const std::string path = scratch() + "/square-" + std::to_string(side) + ".raw";
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < side * side; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
        bytes.push_back(static_cast<std::uint8_t>(((i >> 8) & 3) | (i % 4) << 2 | (i % 16) << 4));
    }
    writeFile(path, bytes);
    return path;
}

void BM_ConvertToC(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    cli::Invocation in;
    in.command = cli::Command::Convert;
    in.map = squareMap(side);
    in.mode = MapMode::FourBpp;
    in.target = cli::ConvertTarget::C;
    in.output = scratch() + "/square.c";
    std::ostringstream errors;
    std::ostringstream out;
    cli::ProblemReport report(errors);
    for (auto _ : state) {
        if (cli::runCommand(in, report, out) != cli::kSucceeded) {
            state.SkipWithError(errors.str().c_str());
            return;
        }
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_ConvertToC)->Arg(64)->Arg(128)->Arg(256)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// Baseline: reading the same map and writing its bytes as they are, through the atomic file.
void BM_Baseline_CopyMapBytes(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::string map = squareMap(side);
    const std::string copy = scratch() + "/copy.raw";
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes;
        if (readRegularFile(map, bytes, 1 << 20) != 0 || replaceFileContents(copy, bytes.data(), bytes.size()) != 0) {
            state.SkipWithError("copy failed");
            return;
        }
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(side) * side);
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_Baseline_CopyMapBytes)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// convert and info as a build pipeline calls them: whole processes of the
// program users start, beside cp of the same file.
void BM_ConvertProcess(benchmark::State& state) {
    runOrFail(state, QUENDREL_PROGRAM,
              {"convert", "--map", kResources + "maps/WorldRS.raw", "--from", "8bpp", "--to", "4bpp", "-o",
               scratch() + "/world4.raw"});
}
BENCHMARK(BM_ConvertProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_InfoProcess(benchmark::State& state) {
    runOrFail(state, QUENDREL_PROGRAM, {"info", "--map", kResources + "maps/WorldRS.raw", "--mode", "8bpp"});
}
BENCHMARK(BM_InfoProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_Baseline_CpProcess(benchmark::State& state) {
    runOrFail(state, "/bin/cp", {kResources + "maps/WorldRS.raw", scratch() + "/copy-of-world.raw"});
}
BENCHMARK(BM_Baseline_CpProcess)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
