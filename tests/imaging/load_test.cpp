// Decoding: own size, requested sizes, compositing, and what is refused.
#include "imaging/formatcheck.h"
#include "tests/imaging/fixtures.h"
#include "toolkit/bytefilesystem.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendrel::imaging {
namespace {

using namespace testing;

class ImagingLoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    std::string write(const QString& name, const QByteArray& bytes) const {
        writeBytes(path(name), bytes);
        return str(path(name));
    }

    QTemporaryDir m_dir;
};

QByteArray rampGif(int width, int height) {
    const QImage ramp = rampImage(width, height);
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            palette.push_back(ramp.pixel(x, y));
            indices.push_back(static_cast<std::uint8_t>(palette.size() - 1));
        }
    }
    return encodeGif(width, height, palette, indices);
}

struct FormatCase {
    const char* name;
    const char* fileName;
    int tolerance; // largest channel error the format may introduce
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class ImagingLoadFormat : public ImagingLoad, public ::testing::WithParamInterface<FormatCase> {
protected:
    QByteArray encodeRamp(int width, int height) const {
        const std::string format = GetParam().name;
        if (format == "gif") {
            return rampGif(width, height);
        }
        return encodeWithQt(rampImage(width, height), format.c_str(), 100);
    }
};

TEST_P(ImagingLoadFormat, DecodesAtOwnSize) {
    const int width = 16;
    const int height = 9;
    const std::string file = write(GetParam().fileName, encodeRamp(width, height));
    const Picture expected = toPicture(rampImage(width, height));

    const PictureLoad general = loadPicture(file);
    ASSERT_TRUE(general.ok()) << general.detail;
    EXPECT_LE(maxChannelDifference(general.picture, expected), GetParam().tolerance);

    int w = -1;
    int h = -1;
    const PictureLoad png = LoadPngPicture(file, w, h, 0, true);
    ASSERT_TRUE(png.ok()) << png.detail;
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(png.picture, general.picture);
}

// Content decides: the GIF is stored under a .png name.
INSTANTIATE_TEST_SUITE_P(Formats, ImagingLoadFormat,
                         ::testing::Values(FormatCase{"png", "ramp.png", 0}, FormatCase{"bmp", "ramp.bmp", 0},
                                           FormatCase{"gif", "ramp-gif.png", 0}, FormatCase{"jpeg", "ramp.jpg", 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImagingLoad, MinusOneInEitherSizeGivesOwnSize) {
    const std::string file = write("ramp.png", encodeWithQt(rampImage(12, 7), "png"));
    const Picture expected = toPicture(rampImage(12, 7));
    for (const auto& [askW, askH] : std::initializer_list<std::pair<int, int>>{{-1, -1}, {-1, 100}, {100, -1}}) {
        int w = askW;
        int h = askH;
        const PictureLoad load = LoadPngPicture(file, w, h, 0x00FFFFFF, false);
        ASSERT_TRUE(load.ok()) << askW << "x" << askH;
        EXPECT_EQ(w, 12) << askW << "x" << askH;
        EXPECT_EQ(h, 7) << askW << "x" << askH;
        EXPECT_EQ(load.picture, expected) << askW << "x" << askH;
    }
}

struct AspectCase {
    int sourceW, sourceH, boxW, boxH;
    int drawnW, drawnH;
};

TEST_F(ImagingLoad, KeepAspectDrawsAtTopLeftOverBackColour) {
    const AspectCase cases[] = {
        {200, 100, 100, 100, 100, 50}, {100, 200, 100, 100, 50, 100},
        {150, 100, 100, 100, 100, 67}, {200, 100, 100, 50, 100, 50}, // same ratio
        {10, 10, 30, 30, 30, 30},                                    // enlarged
        {4, 1, 10, 10, 10, 2},                                       // 2.5 rounds to even
        {4, 1, 14, 14, 14, 4},                                       // 3.5 rounds to even
        {1, 4, 10, 10, 2, 10},         {1000, 1, 10, 10, 0, 0},      // 10 x 0: nothing drawn, only back colour
    };
    const Rgb colour = rgb(200, 40, 60);
    const std::uint32_t backBgr = 0x00332211;
    const Rgb back = fromBgr(backBgr);
    for (const AspectCase& c : cases) {
        QImage source(c.sourceW, c.sourceH, QImage::Format_RGB32);
        source.fill(colour);
        const std::string file = write("flat.png", encodeWithQt(source, "png"));
        int w = c.boxW;
        int h = c.boxH;
        const PictureLoad load = LoadPngPicture(file, w, h, backBgr, true);
        const std::string label = std::to_string(c.sourceW) + "x" + std::to_string(c.sourceH) + " into " +
                                  std::to_string(c.boxW) + "x" + std::to_string(c.boxH);
        ASSERT_TRUE(load.ok()) << label;
        EXPECT_EQ(w, c.boxW) << label;
        EXPECT_EQ(h, c.boxH) << label;
        ASSERT_EQ(load.picture.width(), c.boxW) << label;
        ASSERT_EQ(load.picture.height(), c.boxH) << label;
        int drawnRight = 0;
        int drawnBottom = 0;
        bool mixed = false;
        for (int y = 0; y < c.boxH; ++y) {
            for (int x = 0; x < c.boxW; ++x) {
                const Rgb p = load.picture.pixel(x, y);
                if (p == back) {
                    continue;
                }
                mixed = mixed || p != colour;
                drawnRight = std::max(drawnRight, x + 1);
                drawnBottom = std::max(drawnBottom, y + 1);
            }
        }
        EXPECT_FALSE(mixed) << label << ": a flat picture stays flat";
        EXPECT_EQ(drawnRight, c.drawnW) << label;
        EXPECT_EQ(drawnBottom, c.drawnH) << label;
        if (c.drawnW > 0 && c.drawnH > 0) {
            EXPECT_EQ(load.picture.pixel(0, 0), colour) << label;
            EXPECT_EQ(load.picture.pixel(c.drawnW - 1, c.drawnH - 1), colour) << label;
        }
    }
}

TEST_F(ImagingLoad, StretchCoversTheWholeCanvas) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 0));
    source.setPixel(1, 0, qRgb(0, 0, 255));
    const std::string file = write("two.bmp", encodeWithQt(source, "bmp"));
    int w = 40;
    int h = 10;
    const PictureLoad load = LoadPngPicture(file, w, h, 0x0000FF00, false);
    ASSERT_TRUE(load.ok());
    ASSERT_EQ(load.picture.width(), 40);
    ASSERT_EQ(load.picture.height(), 10);
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(load.picture.pixel(0, y), rgb(255, 0, 0));
        EXPECT_EQ(load.picture.pixel(39, y), rgb(0, 0, 255));
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(load.picture.pixel(x, y) & 0x0000FF00u, 0u) << "back colour at " << x;
        }
    }
}

TEST_F(ImagingLoad, TransparencyIsCompositedOverTheBackColour) {
    QImage source(3, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(255, 0, 0, 255));
    source.setPixel(1, 0, qRgba(10, 20, 30, 0));
    source.setPixel(2, 0, qRgba(0, 255, 0, 128));
    const std::string png = write("alpha.png", encodeWithQt(source, "png"));
    // GIF transparency is one palette index.
    const std::string gif =
        write("alpha.gif", encodeGif(3, 1, {qRgb(255, 0, 0), qRgb(9, 9, 9), qRgb(0, 255, 0)}, {0, 1, 2}, 1));

    struct Case {
        std::uint32_t backBgr;
        Rgb clear;     // where the picture is transparent
        Rgb halfGreen; // alpha 128 green over the back colour
    };
    const Case cases[] = {
        {0x00000000, rgb(0, 0, 0), rgb(0, 128, 0)},
        {0x00FF0000, rgb(0, 0, 255), rgb(0, 128, 127)}, // blue: 0x00BBGGRR
        {0x00204080, rgb(128, 64, 32), rgb(64, 160, 16)},
    };
    for (const Case& c : cases) {
        const PictureLoad load = loadPicture(png, c.backBgr);
        ASSERT_TRUE(load.ok());
        EXPECT_EQ(load.picture.pixel(0, 0), rgb(255, 0, 0));
        EXPECT_EQ(load.picture.pixel(1, 0), c.clear) << std::hex << c.backBgr;
        EXPECT_EQ(load.picture.pixel(2, 0), c.halfGreen) << std::hex << c.backBgr;

        int w = -1;
        int h = -1;
        const PictureLoad fromGif = LoadPngPicture(gif, w, h, c.backBgr, false);
        ASSERT_TRUE(fromGif.ok());
        EXPECT_EQ(fromGif.picture.pixel(0, 0), rgb(255, 0, 0));
        EXPECT_EQ(fromGif.picture.pixel(1, 0), c.clear) << std::hex << c.backBgr;
        EXPECT_EQ(fromGif.picture.pixel(2, 0), rgb(0, 255, 0));
    }
}

// Each pixel its own colour, so that a row put in the wrong place shows.
GifFrame distinctColours(int width, int height) {
    GifFrame frame;
    frame.width = width;
    frame.height = height;
    for (int i = 0; i < width * height; ++i) {
        frame.palette.push_back(qRgb(i * 4, 255 - i * 4, (i * 37) % 256));
        frame.indices.push_back(static_cast<std::uint8_t>(i));
    }
    return frame;
}

// The picture a frame should give on its screen: palette colours where the frame
// lies, the screen's background colour where it does not reach, and the back colour
// wherever the transparent index is.
Picture expectedPicture(const GifFrame& frame, Rgb back) {
    const auto colour = [&](int index) {
        const QRgb c = frame.palette[static_cast<std::size_t>(index)];
        return index == frame.transparentIndex ? back : rgb(qRed(c), qGreen(c), qBlue(c));
    };
    const int screenWidth = frame.screenWidth >= 0 ? frame.screenWidth : frame.width;
    const int screenHeight = frame.screenHeight >= 0 ? frame.screenHeight : frame.height;
    Picture picture(screenWidth, screenHeight, colour(frame.backgroundIndex));
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.left + x < screenWidth && frame.top + y < screenHeight) {
                picture.setPixel(frame.left + x, frame.top + y,
                                 colour(frame.indices[static_cast<std::size_t>(y * frame.width + x)]));
            }
        }
    }
    return picture;
}

// Qt's reader put the rows of interlaced GIFs of three or four rows in the wrong places
// (one of them never drawn), and taller ones are worth checking pass by pass.
TEST_F(ImagingLoad, InterlacedGifsComeOutRowForRow) {
    const Rgb back = fromBgr(0x00123456);
    for (const int height : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 17}) {
        for (const int transparent : {-1, 1}) {
            GifFrame frame = distinctColours(3, height);
            frame.interlaced = true;
            frame.transparentIndex = transparent;
            const PictureLoad load = loadBytes(encodeGif(frame), 0x00123456);
            ASSERT_TRUE(load.ok()) << height << " rows: " << load.detail;
            EXPECT_EQ(load.picture, expectedPicture(frame, back)) << height << " rows, transparent " << transparent;
        }
    }
    int w = -1;
    int h = -1;
    GifFrame four = distinctColours(5, 4);
    four.interlaced = true;
    const PictureLoad viaPng = LoadPngPicture(write("four.gif", encodeGif(four)), w, h, 0, false);
    ASSERT_TRUE(viaPng.ok()) << viaPng.detail;
    EXPECT_EQ(viaPng.picture, expectedPicture(four, rgb(0, 0, 0)));
}

// The corpus's 4 × 4 interlaced GIF holds the row red, green, blue, transparent four times.
TEST_F(ImagingLoad, TheCorpusInterlacedGifHasFourEqualRows) {
    const PictureLoad load = loadPicture(QUENDREL_TEST_DATA "/imaging/corpus/interlaced.gif", 0x00FFFFFF);
    ASSERT_TRUE(load.ok()) << load.detail;
    ASSERT_EQ(load.picture.width(), 4);
    ASSERT_EQ(load.picture.height(), 4);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(load.picture.pixel(0, y), rgb(255, 0, 0)) << "row " << y;
        EXPECT_EQ(load.picture.pixel(1, y), rgb(0, 255, 0)) << "row " << y;
        EXPECT_EQ(load.picture.pixel(2, y), rgb(0, 0, 255)) << "row " << y;
        EXPECT_EQ(load.picture.pixel(3, y), rgb(255, 255, 255)) << "row " << y;
    }
}

// The picture is the first frame drawn on the GIF's logical screen.
TEST_F(ImagingLoad, AGifIsItsFirstFrameOnItsScreen) {
    const auto placed = [](int width, int height, int left, int top, int screenWidth, int screenHeight, bool interlaced,
                           int background = 0, int transparent = -1) {
        GifFrame frame = distinctColours(width, height);
        frame.left = left;
        frame.top = top;
        frame.screenWidth = screenWidth;
        frame.screenHeight = screenHeight;
        frame.interlaced = interlaced;
        frame.backgroundIndex = background;
        frame.transparentIndex = transparent;
        return frame;
    };
    const std::pair<const char*, GifFrame> cases[] = {
        {"frame inside the screen", placed(3, 2, 2, 1, 6, 4, false, 4)},
        {"interlaced frame inside the screen", placed(2, 3, 1, 1, 4, 5, true)},
        {"transparent background", placed(2, 2, 1, 1, 4, 4, false, 3, 3)},
        {"frame sticking out of the screen", placed(4, 4, 2, 1, 5, 3, true)},
        {"screen of no size", placed(3, 3, 1, 2, 0, 0, false)},
    };
    const Rgb back = fromBgr(0x00405060);
    for (const auto& [label, frame] : cases) {
        GifFrame onScreen = frame;
        if (frame.screenWidth == 0) { // it takes the frame's extent
            onScreen.screenWidth = frame.left + frame.width;
            onScreen.screenHeight = frame.top + frame.height;
        }
        const PictureLoad load = loadBytes(encodeGif(frame), 0x00405060);
        ASSERT_TRUE(load.ok()) << label << ": " << load.detail;
        EXPECT_EQ(load.picture, expectedPicture(onScreen, back)) << label;
    }

    const GifFrame first = distinctColours(4, 3);
    GifFrame second = first;
    std::reverse(second.indices.begin(), second.indices.end());
    const QByteArray firstGif = encodeGif(first);
    const QByteArray animation = firstGif.left(firstGif.size() - 1) + gifImageBlock(encodeGif(second)) + ";";
    const PictureLoad load = loadBytes(animation, 0x00405060);
    ASSERT_TRUE(load.ok()) << load.detail;
    EXPECT_EQ(load.picture, expectedPicture(first, back));
}

struct FailureCase {
    const char* label;
    PictureFailure failure;
    const char* detail;
};

void expectPngRouteFailure(const std::string& file, const FailureCase& c) {
    int w = 33;
    int h = 44;
    const PictureLoad load = LoadPngPicture(file, w, h, 0, true);
    EXPECT_EQ(load.failure, c.failure) << c.label;
    EXPECT_EQ(load.errorNumber, 999) << c.label;
    EXPECT_EQ(load.errorSource, "GDI+ Module") << c.label;
    EXPECT_EQ(load.errorDescription, "Error loading picture " + file) << c.label;
    EXPECT_EQ(italianText(load.detail), c.detail) << c.label;
    EXPECT_TRUE(load.picture.isNull()) << c.label;
    EXPECT_EQ(w, 33) << c.label << ": the size asked for is left alone";
    EXPECT_EQ(h, 44) << c.label;
}

void expectGeneralFailure(const PictureLoad& load, const FailureCase& c) {
    const bool missing = c.failure == PictureFailure::Missing;
    EXPECT_EQ(load.failure, c.failure) << c.label;
    EXPECT_EQ(load.errorNumber, missing ? 53 : 481) << c.label;
    EXPECT_EQ(load.errorSource, "Quendrel") << c.label;
    EXPECT_EQ(load.errorDescription, missing ? "File non trovato" : "Immagine non valida") << c.label;
    EXPECT_EQ(italianText(load.detail), c.detail) << c.label;
    EXPECT_TRUE(load.picture.isNull()) << c.label;
}

// A file the system will not open for us, whoever runs the test (root reads anything).
class DenyingOpen : public ByteFileSystem {
public:
    explicit DenyingOpen(std::string path) : m_path(std::move(path)) {}
    int open(const char* path, int flags, unsigned mode) override {
        if (m_path == path) {
            errno = EACCES;
            return -1;
        }
        return ByteFileSystem::open(path, flags, mode);
    }

private:
    std::string m_path;
};

TEST_F(ImagingLoad, FailuresCarryTheErrorTriple) {
    QDir().mkpath(path("folder.png"));
    ASSERT_EQ(::mkfifo(str(path("pipe.png")).c_str(), 0600), 0);
    const std::string secret = write("secret.png", encodeWithQt(rampImage(4, 4), "png"));
    write("notes.png", "Questo file contiene solo testo.\n");
    write("empty.png", {});
    write("bmtext.png", "BMP e GIF sono i formati dei TileSet: questo file è solo testo.\n");
    const std::pair<std::string, FailureCase> cases[] = {
        {str(path("absent.png")), {"missing", PictureFailure::Missing, "il file non esiste"}},
        {str(path("folder.png")),
         {"folder", PictureFailure::Unreadable,
          "il file non può essere letto: il nome scelto è quello di una cartella"}},
        {"/dev/null",
         {"device", PictureFailure::Unreadable,
          "il file non può essere letto: il nome scelto non è quello di un file normale"}},
        // Opened without waiting for a writer, and refused.
        {str(path("pipe.png")),
         {"pipe", PictureFailure::Unreadable,
          "il file non può essere letto: il nome scelto non è quello di un file normale"}},
        {secret, {"no permission", PictureFailure::Unreadable, "il file non può essere letto: accesso negato"}},
        {str(path("notes.png")),
         {"text", PictureFailure::NotAPicture,
          "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)"}},
        {str(path("empty.png")),
         {"empty", PictureFailure::NotAPicture,
          "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)"}},
        // Its bytes would declare a picture of millions of pixels: "troppo grande" before.
        {str(path("bmtext.png")),
         {"text starting with BM", PictureFailure::NotAPicture,
          "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)"}},
    };
    DenyingOpen denying(secret);
    setByteFileSystem(&denying);
    for (const auto& [file, c] : cases) {
        expectPngRouteFailure(file, c);
        expectGeneralFailure(loadPicture(file), c);
    }
    setByteFileSystem(nullptr);
}

// Qt decodes a PNG of 16-bit colour to 8 bytes a pixel and refuses one past its
// allocation limit as it does a damaged file: such a picture is told too large.
TEST_F(ImagingLoad, DeepPngsAreMeasuredAtTheSizeQtDecodesThemTo) {
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4); // MiB: 1,048,576 pixels at 4 bytes, 524,288 at 8
    const auto deep = [](int width, int height, QImage::Format format) {
        QImage image(width, height, format);
        image.fill(QColor(10, 200, 30));
        return encodeWithQt(image, "png");
    };
    const PictureLoad tooDeep = loadBytes(deep(800, 800, QImage::Format_RGBA64));
    const PictureLoad deepFits = loadBytes(deep(700, 700, QImage::Format_RGBA64));
    const PictureLoad deepGrey = loadBytes(deep(1000, 1000, QImage::Format_Grayscale16));
    QImageReader::setAllocationLimit(saved);

    expectGeneralFailure(tooDeep, {"16-bit RGBA 800 x 800", PictureFailure::TooLarge, "l'immagine è troppo grande"});
    ASSERT_TRUE(deepFits.ok()) << deepFits.detail;
    EXPECT_EQ(deepFits.picture.pixel(699, 699), rgb(10, 200, 30));
    ASSERT_TRUE(deepGrey.ok()) << "16-bit grey takes 2 bytes a pixel: " << deepGrey.detail;
    EXPECT_EQ(deepGrey.picture.width(), 1000);
}

// A file longer than the largest picture allowed is refused before it is read.
TEST_F(ImagingLoad, AFileOverTheAllocationLimitIsTooLarge) {
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // 1 MiB
    QByteArray png = encodeWithQt(rampImage(4, 4), "png");
    const std::string small = write("small.png", png);
    const std::string padded = write("padded.png", png + QByteArray(1024 * 1024, '\0'));
    const PictureLoad fits = loadPicture(small);
    const PictureLoad over = loadPicture(padded);
    QImageReader::setAllocationLimit(saved);
    EXPECT_TRUE(fits.ok()) << fits.detail;
    expectGeneralFailure(over, {"over the limit", PictureFailure::TooLarge, "l'immagine è troppo grande"});
}

// An 8 × 8 icon (type 1) or cursor (type 2) holding a 32-bit DIB, as Windows writes them.
// Made here because Qt's own ICO writer reads uninitialised memory.
QByteArray iconBytes(int type) {
    QByteArray out;
    const auto le16 = [&out](int v) {
        out.append(static_cast<char>(v & 0xFF));
        out.append(static_cast<char>((v >> 8) & 0xFF));
    };
    const auto le32 = [&](std::uint32_t v) {
        le16(static_cast<int>(v & 0xFFFF));
        le16(static_cast<int>(v >> 16));
    };
    const int pixels = 8 * 8 * 4;
    const int mask = 8 * 4;
    le16(0);
    le16(type);
    le16(1);
    out.append(QByteArray("\x08\x08\x00\x00", 4));
    le16(1);  // planes, or the hotspot's x for a cursor
    le16(32); // bits, or the hotspot's y
    le32(40 + pixels + mask);
    le32(22);
    le32(40);
    le32(8);
    le32(16); // colour rows and mask rows
    le16(1);
    le16(32);
    for (int i = 0; i < 6; ++i) {
        le32(0);
    }
    for (int i = 0; i < 64; ++i) {
        le32(0xFF000000u | static_cast<std::uint32_t>(i * 4));
    }
    out.append(QByteArray(mask, '\0'));
    return out;
}

// Qt's plugins read more than the four formats; none of them may come through.
TEST_F(ImagingLoad, OtherFormatsBehindAPngNameAreRefused) {
    const QImage ramp = rampImage(8, 8);
    QImage mono(8, 8, QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    for (int i = 0; i < 8; ++i) {
        mono.setPixel(i, i, 1);
    }
    const QByteArray xbm("#define q_width 8\n#define q_height 8\nstatic char q_bits[] = {\n"
                         "0x01,0x02,0x04,0x08,0x10,0x20,0x40,0x80};\n");
    struct Case {
        const char* format;
        QByteArray bytes;
        bool qtReadsIt; // no TIFF or TGA plugin is installed here
    };
    const Case cases[] = {
        {"ppm", encodeWithQt(ramp, "ppm"), true},
        {"pgm", encodeWithQt(ramp, "pgm"), true},
        {"pbm", encodeWithQt(mono, "pbm"), true},
        {"xpm", encodeWithQt(ramp, "xpm"), true},
        {"xbm", xbm, true},
        {"ico", iconBytes(1), true},
        {"cur", iconBytes(2), true},
        {"tiff", QByteArray("II*\0\x08\0\0\0\0\0", 10), false},
        {"tga", QByteArray("\0\0\x02\0\0\0\0\0\0\0\0\0\x01\0\x01\0\x18\0\xFF\xFF\xFF", 21), false},
    };
    const FailureCase refused{"", PictureFailure::NotAPicture,
                              "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)"};
    for (const Case& c : cases) {
        if (c.qtReadsIt) {
            // Otherwise the refusal below would prove nothing.
            ASSERT_FALSE(QImage::fromData(c.bytes).isNull()) << c.format;
        }
        FailureCase expected = refused;
        expected.label = c.format;
        expectPngRouteFailure(write(QString("other-%1.png").arg(c.format), c.bytes), expected);
        expectGeneralFailure(loadBytes(c.bytes), expected);
    }
}

// Palette of the run-length fixtures: entry 0 is what unpainted pixels show.
const Rgb kRlePalette[] = {rgb(10, 20, 30), rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)};

QByteArray rleBmp(int bits, int width, int height, const QByteArray& stream, std::uint32_t offBits = 0) {
    QByteArray bmp("BM", 2);
    const auto le32 = [&bmp](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    le32(0);                                // file size, unused by readers
    le32(0);                                // reserved
    le32(offBits != 0 ? offBits : 54 + 16); // pixel data offset
    le32(40);
    le32(static_cast<std::uint32_t>(width));
    le32(static_cast<std::uint32_t>(height));
    bmp.append('\x01');
    bmp.append('\0');
    bmp.append(static_cast<char>(bits));
    bmp.append('\0');
    le32(bits == 8 ? 1 : 2); // BI_RLE8 / BI_RLE4
    le32(0);
    le32(0);
    le32(0);
    le32(4); // colours used
    le32(0);
    for (const Rgb c : kRlePalette) {
        le32(c & 0xFFFFFF); // stored blue, green, red, 0
    }
    bmp.append(stream);
    return bmp;
}

// Runs, literals (padded), an early end of line, a delta and an early end of bitmap:
// what the stream does not paint must come out as palette entry 0, every time.
TEST_F(ImagingLoad, RunLengthBitmapsPaintOnlyWhatTheStreamSays) {
    const Rgb o = kRlePalette[0];
    const Rgb r = kRlePalette[1];
    const Rgb g = kRlePalette[2];
    const Rgb b = kRlePalette[3];
    struct Case {
        const char* label;
        QByteArray bmp;
        int width, height;
        std::vector<Rgb> topDown;
    };
    const Case cases[] = {
        {"RLE8",
         rleBmp(8, 5, 3,
                QByteArray("\x03\x01\x00\x00"                         // bottom: 3 red, end of line
                           "\x00\x03\x02\x03\x02\x00\x02\x03\x00\x00" // literal g b g, 2 blue
                           "\x00\x02\x01\x00\x01\x01\x00\x01",        // skip 1, red, end
                           22)),
         5,
         3,
         {o, r, o, o, o, g, b, g, b, b, r, r, r, o, o}},
        {"RLE4",
         rleBmp(4, 5, 2,
                QByteArray("\x05\x12\x00\x00"          // bottom: red green red green red
                           "\x00\x03\x31\x20\x00\x01", // literal blue red green, end
                           10)),
         5,
         2,
         {b, r, g, o, o, r, g, r, g, r}},
    };
    for (const Case& c : cases) {
        const PictureLoad load = loadBytes(c.bmp);
        ASSERT_TRUE(load.ok()) << c.label << ": " << load.detail;
        ASSERT_EQ(load.picture.width(), c.width) << c.label;
        ASSERT_EQ(load.picture.height(), c.height) << c.label;
        EXPECT_EQ(load.picture.pixels(), c.topDown) << c.label;
    }
}

TEST_F(ImagingLoad, TruncatedFilesAreCorrupt) {
    const QImage ramp = rampImage(40, 30);
    const QByteArray bmp24 = encodeWithQt(ramp, "bmp");
    const QByteArray bmp8 = encodeWithQt(ramp.convertToFormat(QImage::Format_Indexed8), "bmp");
    const QByteArray png = encodeWithQt(ramp, "png");
    const QByteArray jpeg = encodeWithQt(ramp, "jpeg", 90);
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    const QByteArray gif = rampGif(16, 16);
    GifFrame shortFrame = distinctColours(4, 4);
    shortFrame.indices.resize(10);
    const QByteArray shortGif = encodeGif(shortFrame);
    const QByteArray rle = rleBmp(8, 4, 4, QByteArray("\x04\x01\x00\x00\x04\x02\x00\x00\x04\x03\x00\x01", 12));
    ASSERT_TRUE(loadBytes(rle).ok()) << "the RLE fixture itself must be readable";

    const std::pair<const char*, QByteArray> cases[] = {
        {"24-bit BMP missing its last row", bmp24.left(bmp24.size() - 40)},
        {"24-bit BMP cut in half", bmp24.left(bmp24.size() / 2)},
        {"8-bit BMP cut in the pixels", bmp8.left(bmp8.size() - 300)},
        {"BMP cut in its header", bmp24.left(30)},
        {"RLE BMP whose data lies past the end", rleBmp(8, 4, 4, QByteArray("\x04\x01\x00\x01", 4), 5000)},
        {"RLE BMP whose stream stops two rows short", rle.left(rle.size() - 6)},
        {"PNG cut in half", png.left(png.size() / 2)},
        {"PNG without its last chunk", png.left(png.size() - 12)},
        {"GIF cut in the pixels", gif.left(gif.size() - 40)},
        {"GIF cut in its colour table", gif.left(100)},
        {"GIF whose pixel codes end early", shortGif},
        // Qt's reader fills the missing rows grey and reports success on its own.
        {"JPEG cut in the pixels", jpeg.left(scan + (jpeg.size() - scan) / 2)},
        {"JPEG cut in its tables", jpeg.left(100)},
    };
    for (const auto& [label, bytes] : cases) {
        FailureCase c{label, PictureFailure::Corrupt, "il file è danneggiato o incompleto"};
        expectGeneralFailure(loadBytes(bytes), c);
        expectPngRouteFailure(write("cut.png", bytes), c);
    }
}

// The truncation checks look for what must be there, not for an exact end: bytes after
// the picture (camera trailers, padding) and a GIF without its trailer still load.
TEST_F(ImagingLoad, CompleteFilesWithExtraBytesStillLoad) {
    const QImage ramp = rampImage(12, 10);
    const Picture expected = toPicture(ramp);
    static constexpr char kJunk[] = "\xFF\xD8 trailing \x00\xFF bytes";
    const QByteArray junk(kJunk, sizeof kJunk - 1);
    const QByteArray gif = rampGif(12, 10);
    struct Case {
        const char* label;
        QByteArray bytes;
        int tolerance;
    };
    const Case cases[] = {
        {"PNG + junk", encodeWithQt(ramp, "png") + junk, 0},
        {"BMP + junk", encodeWithQt(ramp, "bmp") + junk, 0},
        {"JPEG + junk", encodeWithQt(ramp, "jpeg", 100) + junk, 24},
        {"GIF + junk", gif + junk, 0},
        {"GIF without trailer", gif.left(gif.size() - 1), 0},
    };
    for (const Case& c : cases) {
        const PictureLoad load = loadBytes(c.bytes);
        ASSERT_TRUE(load.ok()) << c.label << ": " << load.detail;
        EXPECT_LE(maxChannelDifference(load.picture, expected), c.tolerance) << c.label;
    }
}

TEST_F(ImagingLoad, HugeDimensionsAreRefusedBeforeDecoding) {
    // A 16-bit GIF screen with a one-pixel frame: small file, 16 GB canvas.
    QByteArray gif = encodeGif(1, 1, {qRgb(1, 2, 3), qRgb(4, 5, 6)}, {0});
    gif[6] = gif[7] = gif[8] = gif[9] = '\xFF';
    // A screen of no size takes the frame's extent: here 65535 x 65535.
    GifFrame far;
    far.width = far.height = 1;
    far.left = far.top = 65534;
    far.screenWidth = far.screenHeight = 0;
    far.palette = {qRgb(1, 2, 3), qRgb(4, 5, 6)};
    far.indices = {1};
    // Left to Qt's reader: the frame size sits in a JPEG's SOF segment.
    QByteArray jpeg = encodeWithQt(rampImage(8, 8), "jpeg");
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    jpeg.replace(sof + 5, 4, QByteArray("\xFF\xDC\xFF\xDC", 4)); // 65500 x 65500
    const std::pair<const char*, QByteArray> cases[] = {
        {"PNG 100000 x 100000", pngHeaderOnly(100000, 100000)},
        {"JPEG 65500 x 65500", jpeg},
        {"PNG 2^31-1 x 2^31-1", pngHeaderOnly(0x7FFFFFFF, 0x7FFFFFFF)},
        {"GIF screen 65535 x 65535", gif},
        {"GIF frame at 65534, 65534 on a screen of no size", encodeGif(far)},
    };
    for (const auto& [label, bytes] : cases) {
        FailureCase c{label, PictureFailure::TooLarge, "l'immagine è troppo grande"};
        expectGeneralFailure(loadBytes(bytes), c);
        expectPngRouteFailure(write("huge.png", bytes), c);
    }
}

// Each scan of a progressive JPEG is a pass over the whole picture: one scan repeated
// thousands of times in a small file would keep the window frozen for a minute.
TEST_F(ImagingLoad, AJpegWithTooManyScansIsRefusedBeforeDecoding) {
    QByteArray progressive;
    {
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(rampImage(32, 32)));
    }
    const qsizetype lastScan = progressive.lastIndexOf("\xFF\xDA");
    const qsizetype end = progressive.lastIndexOf("\xFF\xD9");
    ASSERT_GT(lastScan, 0);
    const QByteArray scan = progressive.mid(lastScan, end - lastScan);
    const int scans = static_cast<int>(progressive.count("\xFF\xDA"));
    ASSERT_GT(scans, 2) << "a progressive JPEG";
    ASSERT_LT(scans, kMaxJpegScans);
    const auto withScans = [&](int total) {
        return progressive.left(end) + scan.repeated(total - scans) + progressive.mid(end);
    };

    const PictureLoad plain = loadBytes(progressive);
    ASSERT_TRUE(plain.ok()) << plain.detail;
    EXPECT_LE(maxChannelDifference(plain.picture, toPicture(rampImage(32, 32))), 24);
    const std::string refusal = "il file JPEG ha più di 100 scansioni: aprirlo bloccherebbe il programma";
    EXPECT_NE(italianText(loadBytes(withScans(kMaxJpegScans)).detail), refusal);
    for (const int total : {kMaxJpegScans + 1, 20000}) {
        FailureCase c{"scans", PictureFailure::Corrupt, refusal.c_str()};
        expectGeneralFailure(loadBytes(withScans(total)), c);
        expectPngRouteFailure(write("scans.jpg", withScans(total)), c);
    }
    // Fewer scans over a picture declared large are still too many passes: refused
    // before the decoder starts, where the first one would already hold it up.
    QByteArray large = withScans(30);
    const qsizetype frame = large.indexOf("\xFF\xC2");
    ASSERT_GT(frame, 0) << "a progressive frame";
    for (const qsizetype at : {frame + 5, frame + 7}) { // height, then width: 5792
        large[at] = static_cast<char>(0x16);
        large[at + 1] = static_cast<char>(0xA0);
    }
    FailureCase tooMuch{"passes", PictureFailure::Corrupt,
                        "il file JPEG ripassa l'immagine troppe volte per la sua grandezza: aprirlo bloccherebbe il "
                        "programma"};
    expectGeneralFailure(loadBytes(large), tooMuch);
}

// Text, profiles and oversized ancillary chunks cost the decoder far more memory
// than the pixels; they are left out and the picture still comes through whole.
TEST_F(ImagingLoad, BulkyPngChunksAreLeftOutAndThePictureStillLoads) {
    const QImage ramp = rampImage(4, 4);
    const QByteArray png = encodeWithQt(ramp, "png");
    const QByteArray mib(1024 * 1024, 'x');
    struct Case {
        const char* label;
        std::vector<std::pair<QByteArray, QByteArray>> chunks;
        std::vector<QByteArray> kept; // the ancillary chunks that stay
    };
    const Case cases[] = {
        {"one big tEXt", {{"tEXt", "Comment" + QByteArray(1, '\0') + mib.repeated(2)}}, {}},
        {"small text and compressed text",
         {{"tEXt", QByteArray("Title\0Mare", 10)},
          {"zTXt", QByteArray("Title\0\0", 7) + qCompress(QByteArray(1000, 'a')).mid(4)},
          {"iTXt", QByteArray("Title\0\0\0\0\0Mare", 14)}},
         {}},
        {"a profile", {{"iCCP", QByteArray("icc\0\0", 5) + qCompress(QByteArray(4096, 'p')).mid(4)}}, {}},
        {"one private chunk over the size", {{"prVt", mib + "y"}, {"gAMA", QByteArray("\0\0\xB1\x8F", 4)}}, {"gAMA"}},
        {"many private chunks past the total",
         {{"prVa", mib.left(1000000)},
          {"prVb", mib.left(1000000)},
          {"prVc", mib.left(1000000)},
          {"prVd", mib.left(1000000)},
          {"prVe", mib.left(1000000)},
          {"prVf", mib.left(1000000)}},
         {"prVa", "prVb", "prVc", "prVd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray bytes = pngWithChunks(png, c.chunks);
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(withoutBulkyPngChunks(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size()), kept));
        std::vector<QByteArray> expected = pngChunkTypes(png);
        expected.insert(expected.begin() + 1, c.kept.begin(), c.kept.end());
        EXPECT_EQ(
            pngChunkTypes(QByteArray(reinterpret_cast<const char*>(kept.data()), static_cast<qsizetype>(kept.size()))),
            expected);
        const PictureLoad load = loadBytes(bytes);
        ASSERT_TRUE(load.ok()) << load.detail;
        EXPECT_EQ(load.picture, toPicture(ramp));
    }
    std::vector<std::uint8_t> unused;
    EXPECT_FALSE(withoutBulkyPngChunks(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                       static_cast<std::size_t>(png.size()), unused))
        << "a plain PNG is decoded from its own bytes";
}

// A chunk that carries no pixels, cut short by the end of the file, is left out
// whatever length it declares: libpng would take room for all of it first (the
// fuzz run's 86 bytes asked for 1.4 GB). A cut pixel chunk stays for the decoder
// to call the damage; either way the file is damaged.
TEST_F(ImagingLoad, AChunkCutShortByTheEndIsLeftOutWhateverLengthItDeclares) {
    const QByteArray png = encodeWithQt(rampImage(4, 4), "png");
    constexpr qsizetype kAfterIhdr = 8 + 12 + 13;
    const QByteArray cutText = png.left(kAfterIhdr) + QByteArray("\x56\x00\x00\x09zTXtpHYs\0\0\x0f", 15) + "abcdef";
    const QByteArray cutHeader = png.left(kAfterIhdr) + QByteArray("\x56\x00\x00\x09iCCP", 8);
    const QByteArray corpus = readBytes(QStringLiteral(QUENDREL_TEST_DATA "/imaging/corpus/truncated-huge-ztxt.png"));
    for (const QByteArray& bytes : {cutText, cutHeader, corpus}) {
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(withoutBulkyPngChunks(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size()), kept));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(kept.data()), static_cast<qsizetype>(kept.size())),
                  bytes.left(kAfterIhdr));
        const PictureLoad load = loadBytes(bytes);
        EXPECT_EQ(load.failure, PictureFailure::Corrupt) << load.detail;
    }
    const QByteArray cutPixels = png.left(png.indexOf("IDAT") + 10);
    std::vector<std::uint8_t> unused;
    EXPECT_FALSE(withoutBulkyPngChunks(reinterpret_cast<const std::uint8_t*>(cutPixels.constData()),
                                       static_cast<std::size_t>(cutPixels.size()), unused));
    EXPECT_EQ(loadBytes(cutPixels).failure, PictureFailure::Corrupt);
}

TEST_F(ImagingLoad, HugeRequestedCanvasIsRefused) {
    const std::string file = write("small.png", encodeWithQt(rampImage(4, 4), "png"));
    int w = 100000;
    int h = 100000;
    const PictureLoad load = LoadPngPicture(file, w, h, 0, false);
    EXPECT_EQ(load.failure, PictureFailure::TooLarge);
    EXPECT_EQ(load.errorNumber, 999);
}

// However Qt stores a decoded picture (palette, grey levels, 16 bits a channel,
// one bit a pixel, with or without alpha), every pixel comes out as the whole
// picture converted to ARGB32 and composited over the back colour; the pictures
// are taller than the strips a conversion may go in, and not a multiple of them.
TEST_F(ImagingLoad, EveryStorageFormatComesOutAsTheWholePictureComposited) {
    const int width = 37;
    const int height = 150;
    QImage colours = rampImage(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = colours.pixel(x, y);
            // Row 5 is opaque but for one pixel a step short of it.
            const int alpha = y == 5 ? (x == 20 ? 254 : 255) : (x + y) % 3 == 0 ? 255 : (7 * x + y) % 256;
            colours.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), alpha));
        }
    }
    constexpr std::uint32_t backBgr = 0x00204080;
    constexpr Rgb back = fromBgr(backBgr);
    const auto composited = [](QRgb p) {
        const unsigned a = static_cast<unsigned>(qAlpha(p));
        const auto mix = [a](unsigned fg, unsigned bg) {
            return static_cast<int>((fg * a + bg * (255 - a) + 127) / 255);
        };
        return rgb(mix(static_cast<unsigned>(qRed(p)), (back >> 16) & 0xFF),
                   mix(static_cast<unsigned>(qGreen(p)), (back >> 8) & 0xFF),
                   mix(static_cast<unsigned>(qBlue(p)), back & 0xFF));
    };
    const QImage::Format formats[] = {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
                                      QImage::Format_RGBA64,   QImage::Format_Mono,       QImage::Format_RGB32,
                                      QImage::Format_ARGB32};
    for (const QImage::Format format : formats) {
        const QByteArray png = encodeWithQt(colours.convertToFormat(format), "png");
        const QImage decoded = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(decoded.size(), QSize(width, height)) << format;
        const PictureLoad load = loadBytes(png, backBgr);
        ASSERT_TRUE(load.ok()) << format;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(load.picture.pixel(x, y), composited(decoded.pixel(x, y)))
                    << "format " << format << " pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(ImagingLoad, BuiltInBytesDecodeLikeFiles) {
    const QByteArray png = encodeWithQt(rampImage(5, 3), "png");
    const std::string file = write("ramp.png", png);
    const PictureLoad fromBytes = loadBytes(png);
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(fromBytes.picture, loadPicture(file).picture);
    expectGeneralFailure(loadPictureData(nullptr, 0),
                         {"no bytes", PictureFailure::NotAPicture,
                          "il file non è un'immagine valida (sono accettati GIF, BMP, JPEG e PNG)"});
}

// A JPEG whose header is damaged in a way Qt's reader answers with a format
// outside Qt's own enumeration: it is read or refused, nothing undefined happens
// (the sanitizer run checks the second half).
TEST_F(ImagingLoad, AJpegWithADamagedHeaderIsReadOrRefused) {
    const PictureLoad load = loadPicture(QUENDREL_TEST_DATA "/imaging/corpus/damaged-header.jpg", 0x00FFFFFF);
    EXPECT_TRUE(load.ok() || load.failure == PictureFailure::Corrupt) << load.detail;
    if (load.ok()) {
        EXPECT_FALSE(load.picture.isNull());
    }
}

// A colour JPEG is decoded straight into the picture it ends in; grey and
// progressive ones too come out exactly as Qt's own reader decodes them.
TEST_F(ImagingLoad, JpegsComeOutAsQtDecodesThem) {
    const QImage ramp = rampImage(61, 43);
    QByteArray progressive;
    {
        QBuffer buffer(&progressive);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(ramp));
    }
    const std::pair<const char*, QByteArray> cases[] = {
        {"colour", encodeWithQt(ramp, "jpeg", 80)},
        {"progressive", progressive},
        {"grey", encodeWithQt(ramp.convertToFormat(QImage::Format_Grayscale8), "jpeg", 80)},
    };
    for (const auto& [what, jpeg] : cases) {
        SCOPED_TRACE(what);
        const Picture expected = toPicture(QImage::fromData(jpeg, "jpeg"));
        const PictureLoad fromBytes = loadBytes(jpeg);
        ASSERT_TRUE(fromBytes.ok()) << fromBytes.detail;
        EXPECT_EQ(fromBytes.picture, expected);
        int width = -1;
        int height = -1;
        const PictureLoad pngRoute = LoadPngPicture(write("tiles.jpg", jpeg), width, height, 0x00FFFFFF, false);
        ASSERT_TRUE(pngRoute.ok()) << pngRoute.detail;
        EXPECT_EQ(pngRoute.picture, expected);
    }
}

} // namespace
} // namespace quendrel::imaging
