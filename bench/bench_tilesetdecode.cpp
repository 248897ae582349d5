// Opening a tileset picture file through "Apri TileSet", decoded as the editor
// decodes it, beside a plain QImage load of the same file converted to ARGB32.
// Each reports the most heap memory the first open held at once, also as a
// share of the decoded picture (4 bytes a pixel).
#include "app/shell.h"
#include "bench/heapcounter.h"
#include "imaging/picturefiles.h"
#include "tests/support/fakeplatform.h"
#include "tileset/tilesetloading.h"

#include <QImage>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace quendrel;

// The scripted platform, but decoding picture files as the Qt face does.
class DecodingPlatform : public testing::FakePlatform {
public:
    // Both overrides hand picture decoding to the imaging code; dialog answers and messages stay
    // with the scripted base.
    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override {
        return imaging::LoadPngPicture(sPath, lWidth, lHeight, lBackColor, bKeepAspect);
    }
    PictureLoad loadPicture(const std::string& path) override { return imaging::loadPicture(path); }
};

// PalettePng is the one kind the code tests for; the other three are written by the same
// savePicture call, which gets just the picture and the path.
enum class Kind { TruecolourPng, PalettePng, Gif, Jpeg };

struct TilesetCase {
    const char* name;
    Kind kind;
    int width;
    int height;
};

const TilesetCase kCases[] = {
    {"rgb256x1024.png", Kind::TruecolourPng, 256, 1024}, {"pal256x1024.png", Kind::PalettePng, 256, 1024},
    {"pal256x1024.gif", Kind::Gif, 256, 1024},           {"rgb4096x4096.png", Kind::TruecolourPng, 4096, 4096},
    {"pal4096x4096.gif", Kind::Gif, 4096, 4096},         {"rgb4096x4096.jpg", Kind::Jpeg, 4096, 4096},
};

// Tile graphics of 256 colours: each tile a different run through the palette.
Rgb paletteColour(int i) { return rgb(i, 255 - i, (37 * i) & 255); }

// Tiles are numbered row by row, and each starts 7 palette entries after the one before. In a
// 256-wide picture, pixel (15, 15) lies in tile 1 + 32 * 1 = 33, and its entry is (231 + 7 + 56) &
// 255 = 38. No more than 256 colours occur, so the palette kinds can hold them.
Picture tilesetPicture(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int tile = x / 8 + (width / 8) * (y / 8);
            p.setPixel(x, y, paletteColour((7 * tile + x % 8 + 8 * (y % 8)) & 255));
        }
    }
    return p;
}

// The picture files, written once into a folder of their own.
class TilesetFiles {
public:
    TilesetFiles() {
        char name[] = "/tmp/quendrel-bench-tilesets-XXXXXX";
        if (::mkdtemp(name) != nullptr) {
            m_folder = name;
        }
        for (const TilesetCase& c : kCases) {
            write(c);
        }
    }
    ~TilesetFiles() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(m_folder, ignored);
    }
    // A copy would delete the folder while the other object still hands out paths into it.
    TilesetFiles(const TilesetFiles&) = delete;
    TilesetFiles& operator=(const TilesetFiles&) = delete;

    std::string path(const TilesetCase& c) const { return m_folder + "/" + c.name; }

private:
    void write(const TilesetCase& c) const {
        const Picture picture = tilesetPicture(c.width, c.height);
        if (c.kind != Kind::PalettePng) {
            imaging::savePicture(picture, path(c));
            return;
        }
        QList<QRgb> table;
        // QRgb keeps alpha in its top byte; setting it makes every entry opaque.
        for (int i = 0; i < 256; ++i) {
            table.push_back(paletteColour(i) | 0xFF000000u);
        }
        // This QImage wraps the picture's pixels without copying them, so picture must outlive it.
        // The stride of width * 4 means four bytes a pixel and no padding between rows.
        const QImage rgb32(reinterpret_cast<const uchar*>(picture.pixels().data()), c.width, c.height,
                           static_cast<qsizetype>(c.width) * 4, QImage::Format_RGB32);
        // Each pixel's colour is already in the table, so the conversion has an exact match for it
        // and needs no dithering; ThresholdDither avoids spreading errors to neighbours.
        rgb32.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither)
            .save(QString::fromStdString(path(c)));
    }

    std::string m_folder;
};

// Built on the first call and removed at program exit. Registration uses the names alone, so no
// picture is written until a benchmark runs, and later runs reuse the files.
const TilesetFiles& files() {
    static const TilesetFiles instance;
    return instance;
}

// A 256 x 1024 picture is 1 MiB at 4 bytes a pixel, so a peak of 3 MiB is reported as 3 in both
// counters; for 4096 x 4096 the divisor of the second is 64 MiB.
void reportPeak(benchmark::State& state, const TilesetCase& c, std::size_t peak) {
    const double picture = 4.0 * c.width * c.height;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["peak_per_picture"] = static_cast<double>(peak) / picture;
}

// Needs a platform without earlier messages, since any message counts as a failed open. The size
// check also catches an open that quietly left another picture in the view.
bool opens(DecodingPlatform& platform, Form1& form, const std::string& path, const TilesetCase& c) {
    platform.dialogAnswers.push_back(path);
    mnuApriTileset_Click(form);
    return platform.messages.empty() && form.tilesetView.image().width() == c.width &&
           form.tilesetView.image().height() == c.height;
}

void openTileset(benchmark::State& state, const TilesetCase& c) {
    // Asking for the path first makes files() write the pictures here, outside both the heap
    // measurement and the timing.
    const std::string path = files().path(c);
    {
        DecodingPlatform platform;
        MainWindowModel window(platform);
        // Created after the window and read right after the open. The block then destroys this
        // window, so the timed loop starts with a new one.
        const bench::HeapPeak peak;
        if (!opens(platform, window.form, path, c)) {
            state.SkipWithError("the tileset did not open");
            return;
        }
        reportPeak(state, c, peak.bytes());
    }
    DecodingPlatform platform;
    MainWindowModel window(platform);
    for (auto _ : state) {
        // One answer is queued for each click; from the second iteration on, the open replaces a
        // tileset already in the view.
        platform.dialogAnswers.push_back(path);
        mnuApriTileset_Click(window.form);
        benchmark::DoNotOptimize(window.form.tilesetView.image().pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * c.width * c.height);
}

// Baseline: the least a decoder of these files costs, Qt's own load and conversion.
void plainQImageLoad(benchmark::State& state, const TilesetCase& c) {
    const QString path = QString::fromStdString(files().path(c));
    {
        const bench::HeapPeak peak;
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // A failed load leaves a null QImage of width 0, so the size check catches it too.
        if (image.width() != c.width || image.height() != c.height) {
            state.SkipWithError("Qt could not load the tileset");
            return;
        }
        reportPeak(state, c, peak.bytes());
    }
    for (auto _ : state) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // constBits reads the pixels without the detaching that bits could cause.
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * c.width * c.height);
}

// Registered at run time because the names come from the table, such as
// BM_OpenTileset/rgb256x1024.png. Each file gets its open and its baseline side by side.
void registerAll() {
    for (const TilesetCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_OpenTileset/") + c.name).c_str(), openTileset, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Baseline_QImageLoad/") + c.name).c_str(), plainQImageLoad, c)
            ->Unit(benchmark::kMillisecond);
    }
}

// The comma expression runs registerAll while the program's statics are initialised, before main
// can start the benchmarks. It must stay below kCases, which it walks.
const int kRegistered = (registerAll(), 0);

} // namespace
