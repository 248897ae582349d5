// Colour indexes: what a file with a colour table gives beside its picture, by every route.
#include "tests/imaging/fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quendrel::imaging {
namespace {

using namespace testing;

// Builds count colours that all differ, since green falls by 7 at each step, so a wrong index
// shows as a wrong colour. The largest table used here, 20 entries, ends at green 255 - 19 * 7 =
// 122, still above zero.
std::vector<QRgb> colours(int count) {
    std::vector<QRgb> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(qRgb(i * 13 % 256, 255 - i * 7, (i * 29 + 40) % 256));
    }
    return out;
}

// Every index appears, in an order that is not the table's.
std::vector<std::uint8_t> scrambled(int width, int height, int count) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < width * height; ++i) {
        // 7 shares no factor with the counts used here (2, 4, 16, 20), so any count pixels in a
        // row visit each index once: a count of 4 gives 3, 2, 1, 0 and then starts over. The cast
        // limits count to 256.
        out.push_back(static_cast<std::uint8_t>((i * 7 + 3) % count));
    }
    return out;
}

// Gives a palette in the form a load is expected to report it: alpha forced to 255 in each entry.
// The entry a file marks transparent is expected opaque in the table too.
std::vector<Rgb> opaque(const std::vector<QRgb>& palette) {
    std::vector<Rgb> out;
    for (const QRgb c : palette) {
        out.push_back(c | 0xFF000000u);
    }
    return out;
}

// Encodes through Qt's own writer, beside the hand-built files of indexedPng. The indices run row
// by row from the top, and each must be below the palette's size.
QByteArray qtIndexedPng(int width, int height, const std::vector<QRgb>& palette,
                        const std::vector<std::uint8_t>& indices) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // On an Indexed8 image setPixel takes an index into the colour table, not a colour.
            image.setPixel(x, y, indices[static_cast<std::size_t>(y * width + x)]);
        }
    }
    return encodeWithQt(image, "png");
}

// One encoded file and what must come back from it: its size, its indexes row by row from the top,
// and its table with opaque entries.
struct IndexedCase {
    const char* label;
    QByteArray bytes;
    int width, height;
    std::vector<std::uint8_t> indexes;
    std::vector<Rgb> table;
    // -1 means that no entry is transparent; cases that leave it out get this value.
    int transparentIndex = -1;
};

// The widths make most packed rows end inside a byte or short of a BMP's four-byte row boundary: 5
// pixels of 4 bits take 20 bits, 9 pixels of 1 bit take 9. A reader that took the padding for
// pixels would shift the rows that follow.
std::vector<IndexedCase> indexedCases() {
    const std::vector<QRgb> sixteen = colours(16);
    const std::vector<QRgb> twenty = colours(20);
    const std::vector<QRgb> four = colours(4);
    const std::vector<QRgb> two = {qRgb(250, 240, 10), qRgb(0, 30, 60)};
    const auto s16 = scrambled(5, 3, 16);
    const auto s20 = scrambled(7, 3, 20);
    const auto s4 = scrambled(6, 2, 4);
    const auto s2 = scrambled(9, 2, 2);
    // One alpha for each palette entry; entry 2 alone is clear. Index 2 does occur in s16, at
    // pixel 9 (9 * 7 + 3 = 66, and 66 % 16 = 2), so the back colour really gets tested.
    std::vector<std::uint8_t> alphas(16, 255);
    alphas[2] = 0;
    return {
        {"png 4 bits", indexedPng(4, 5, 3, sixteen, s16), 5, 3, s16, opaque(sixteen)},
        {"png 2 bits", indexedPng(2, 6, 2, four, s4), 6, 2, s4, opaque(four)},
        {"png 1 bit", indexedPng(1, 9, 2, two, s2), 9, 2, s2, opaque(two)},
        {"png 8 bits from Qt", qtIndexedPng(5, 3, sixteen, s16), 5, 3, s16, opaque(sixteen)},
        {"png with a transparent entry", indexedPng(4, 5, 3, sixteen, s16, alphas), 5, 3, s16, opaque(sixteen), 2},
        {"gif", encodeGif(5, 3, sixteen, s16, 3), 5, 3, s16, opaque(sixteen), 3},
        {"bmp 8 bits", indexedBmp(8, 7, 3, twenty, s20), 7, 3, s20, opaque(twenty)},
        {"bmp 4 bits", indexedBmp(4, 5, 3, sixteen, s16), 5, 3, s16, opaque(sixteen)},
        {"bmp 1 bit", indexedBmp(1, 9, 2, two, s2), 9, 2, s2, opaque(two)},
    };
}

class ImagingIndexes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns the path as the std::string the loaders take. Writing the same name again within a
    // test is meant to replace the file before.
    std::string write(const QString& name, const QByteArray& bytes) const {
        writeBytes(m_dir.filePath(name), bytes);
        return str(m_dir.filePath(name));
    }

    QTemporaryDir m_dir;
};

// The picture a load gives is the table's colour at each index; a transparent index
// shows the back colour.
void expectPictureFollowsIndexes(const PictureLoad& load, int transparentIndex, Rgb back, const char* label) {
    const ColourIndexes& c = load.colourIndexes;
    // The sizes must agree before the loop reads both arrays with one counter. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(c.indexes.size(), load.picture.pixels().size()) << label;
    for (std::size_t i = 0; i < c.indexes.size(); ++i) {
        const int index = c.indexes[i];
        // Indexes are bytes, 0 to 255, so a transparentIndex of -1 matches none and the table
        // decides for all pixels. at() throws on an index past the table, which fails the test
        // instead of reading beyond it.
        const Rgb expected = index == transparentIndex ? back : c.table.at(static_cast<std::size_t>(index));
        ASSERT_EQ(load.picture.pixels()[i], expected) << label << ", pixel " << i;
    }
}

TEST_F(ImagingIndexes, IndexedFilesGiveTheirExactIndexesAndTableByEveryRoute) {
    // In 0x00BBGGRR order: blue 0x12, green 0x34, red 0x56. The loaders take this form, while the
    // pixels compared below are Rgb, hence fromBgr.
    constexpr std::uint32_t kBack = 0x00123456;
    for (const IndexedCase& c : indexedCases()) {
        // The name has no extension, so the bytes alone tell the format.
        const std::string file = write("picture", c.bytes);
        // LoadPngPicture takes the size by reference and writes it back, so both pairs are set
        // afresh for each case. -1 asks for the file's own size; ownW and ownH ask for the same
        // size outright, which must not count as scaling and lose the indexes.
        int w = -1;
        int h = -1;
        int ownW = c.width;
        int ownH = c.height;
        const std::pair<const char*, PictureLoad> routes[] = {
            {"loadPicture", loadPicture(file, kBack)},
            {"loadPictureData", loadBytes(c.bytes, kBack)},
            {"LoadPngPicture at its own size", LoadPngPicture(file, w, h, kBack, false)},
            {"LoadPngPicture asked for its size", LoadPngPicture(file, ownW, ownH, kBack, true)},
        };
        for (const auto& [route, load] : routes) {
            const std::string label = std::string(c.label) + ", " + route;
            ASSERT_TRUE(load.ok()) << label << ": " << load.detail;
            const ColourIndexes& got = load.colourIndexes;
            EXPECT_EQ(got.width, c.width) << label;
            EXPECT_EQ(got.height, c.height) << label;
            EXPECT_EQ(got.indexes, c.indexes) << label;
            EXPECT_EQ(got.table, c.table) << label;
            expectPictureFollowsIndexes(load, c.transparentIndex, fromBgr(kBack), label.c_str());
        }
    }
}

TEST_F(ImagingIndexes, TruecolourFilesGiveNone) {
    const QImage ramp = rampImage(16, 9);
    // A JPEG gives no indexes even when it is grey throughout, unlike the grey PNG and BMP files
    // of the next test.
    QImage greyJpeg(6, 4, QImage::Format_Grayscale8);
    greyJpeg.fill(90);
    const std::pair<const char*, QByteArray> cases[] = {
        {"jpeg", encodeWithQt(ramp, "jpeg", 90)},
        {"grey jpeg", encodeWithQt(greyJpeg, "jpeg", 90)},
        {"bmp 24 bits", encodeWithQt(ramp, "bmp")},
        {"bmp 32 bits", encodeWithQt(ramp.convertToFormat(QImage::Format_ARGB32), "bmp")},
        {"png rgb", encodeWithQt(ramp, "png")},
    };
    for (const auto& [label, bytes] : cases) {
        const PictureLoad load = loadBytes(bytes);
        ASSERT_TRUE(load.ok()) << label << ": " << load.detail;
        EXPECT_TRUE(load.colourIndexes.empty()) << label;
        // The table is checked by itself, so that one left behind without indexes fails too.
        EXPECT_TRUE(load.colourIndexes.table.empty()) << label;
    }
}

// A picture of greys alone, without a colour table, is read as indexed: each
// pixel's grey level is its index, counted in the file's own levels (a 4-bit
// grey's 0 ... 15), and the table is those greys.
TEST_F(ImagingIndexes, GreyPicturesGiveTheirLevelsAsIndexes) {
    std::vector<std::uint8_t> eightBit;
    QImage grey(16, 16, QImage::Format_Grayscale8);
    QImage greyRgb(16, 16, QImage::Format_RGB32);
    for (int i = 0; i < 256; ++i) {
        // 7 is odd, so the 256 pixels take each level from 0 to 255 exactly once, starting 3, 10,
        // 17.
        const int level = (i * 7 + 3) % 256;
        eightBit.push_back(static_cast<std::uint8_t>(level));
        // The same levels are stored twice: here as raw grey bytes, below as RGB pixels with three
        // equal channels. Both must lead to the same indexes.
        grey.scanLine(i / 16)[i % 16] = static_cast<uchar>(level);
        greyRgb.setPixel(i % 16, i / 16, qRgb(level, level, level));
    }
    struct Case {
        const char* label;
        QByteArray bytes;
        int width, height, levels;
        std::vector<std::uint8_t> indexes;
    };
    const Case cases[] = {
        {"png grey 1 bit", greyPng(1, 9, 2, scrambled(9, 2, 2)), 9, 2, 2, scrambled(9, 2, 2)},
        {"png grey 2 bits", greyPng(2, 7, 3, scrambled(7, 3, 4)), 7, 3, 4, scrambled(7, 3, 4)},
        {"png grey 4 bits", greyPng(4, 5, 3, scrambled(5, 3, 16)), 5, 3, 16, scrambled(5, 3, 16)},
        {"png grey 8 bits", encodeWithQt(grey, "png"), 16, 16, 256, eightBit},
        {"png rgb of greys", encodeWithQt(greyRgb, "png"), 16, 16, 256, eightBit},
        {"bmp 24 bits of greys", encodeWithQt(greyRgb, "bmp"), 16, 16, 256, eightBit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PictureLoad load = loadBytes(c.bytes);
        ASSERT_TRUE(load.ok()) << load.detail;
        EXPECT_EQ(load.colourIndexes.width, c.width);
        EXPECT_EQ(load.colourIndexes.height, c.height);
        EXPECT_EQ(load.colourIndexes.indexes, c.indexes);
        // The table covers all the levels of the depth, not just those met: the 4-bit picture has
        // 15 pixels and still must give 16 entries.
        ASSERT_EQ(load.colourIndexes.table.size(), static_cast<std::size_t>(c.levels));
        EXPECT_EQ(load.colourIndexes.table.front(), rgb(0, 0, 0));
        EXPECT_EQ(load.colourIndexes.table.back(), rgb(255, 255, 255));
        // The picture shows each pixel in its index's grey.
        for (std::size_t i = 0; i < c.indexes.size(); ++i) {
            // With black and white fixed at the two ends, this ties the greys between them to the
            // pixels shown.
            ASSERT_EQ(load.picture.pixels()[i], load.colourIndexes.table[c.indexes[i]]) << i;
        }
    }
}

// The picture is scaled: its pixels are no longer the file's indexes.
TEST_F(ImagingIndexes, AnotherSizeGivesNone) {
    const std::string file = write("p.png", indexedPng(4, 4, 4, colours(16), scrambled(4, 4, 16)));
    for (const bool keepAspect : {false, true}) {
        // Set again on each turn because the call may write to them. Stretched, the 4 x 4 picture
        // fills 8 x 6; with its aspect kept it is drawn 6 x 6. Both are scaled.
        int w = 8;
        int h = 6;
        const PictureLoad load = LoadPngPicture(file, w, h, 0, keepAspect);
        ASSERT_TRUE(load.ok()) << load.detail;
        EXPECT_TRUE(load.colourIndexes.empty()) << keepAspect;
    }
}

// What a GIF's frame leaves uncovered shows the screen's background colour: it takes
// that colour's index in the frame's table, or no indexes are given.
TEST_F(ImagingIndexes, AGifFrameSmallerThanItsScreenIsSurroundedByTheBackgroundIndex) {
    const std::vector<QRgb> screen = colours(8);
    std::vector<QRgb> ownWithBackground = colours(4);
    // The background is entry 6 of the screen's table, (78, 213, 214). Placed here at entry 3, it
    // makes the uncovered pixels expect index 3 rather than 6.
    ownWithBackground[3] = screen[6];
    // Four greys, none of them the background colour, so uncovered pixels have no index to take in
    // this table.
    const std::vector<QRgb> ownWithout = {qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(4, 4, 4)};
    // An empty local table leaves the frame with the screen's; empty indexes and table mean that
    // the load must give neither.
    struct Case {
        const char* label;
        std::vector<QRgb> local;
        int screenWidth;
        std::vector<std::uint8_t> indexes;
        std::vector<QRgb> table;
    };
    // On the 4 x 3 screen the 2 x 2 frame lies at 1, 1: the first row is all background, then come
    // 6 1 2 6 and 6 3 0 6. The last case has the frame cover a 2 x 2 screen, so the missing
    // background colour no longer matters.
    const Case cases[] = {
        {"the screen's table", {}, 4, {6, 6, 6, 6, 6, 1, 2, 6, 6, 3, 0, 6}, screen},
        {"a table of its own holding the colour",
         ownWithBackground,
         4,
         {3, 3, 3, 3, 3, 1, 2, 3, 3, 3, 0, 3},
         ownWithBackground},
        {"a table of its own without the colour", ownWithout, 4, {}, {}},
        {"a table of its own over the whole screen", ownWithout, 2, {1, 2, 3, 0}, ownWithout},
    };
    for (const Case& c : cases) {
        GifFrame frame;
        frame.width = 2;
        frame.height = 2;
        frame.palette = screen;
        frame.localPalette = c.local;
        frame.indices = {1, 2, 3, 0};
        // Counts in the screen's table, also when the frame brings its own.
        frame.backgroundIndex = 6;
        const bool covered = c.screenWidth == 2;
        frame.left = covered ? 0 : 1;
        frame.top = covered ? 0 : 1;
        frame.screenWidth = c.screenWidth;
        frame.screenHeight = covered ? 2 : 3;
        const PictureLoad load = loadBytes(encodeGif(frame));
        ASSERT_TRUE(load.ok()) << c.label << ": " << load.detail;
        EXPECT_EQ(load.colourIndexes.indexes, c.indexes) << c.label;
        EXPECT_EQ(load.colourIndexes.table, opaque(c.table)) << c.label;
        // Without indexes the helper's size check would fail, as the picture itself still loads
        // with all its pixels.
        if (!c.indexes.empty()) {
            expectPictureFollowsIndexes(load, -1, fromBgr(0), c.label);
        }
    }
}

// The sample files kept for decoding: each indexed one (a grey one too) gives indexes its picture follows.
TEST_F(ImagingIndexes, CorpusFilesWithATableGiveIndexesTheirPicturesFollow) {
    struct Case {
        const char* name;
        bool indexed;
        int transparentIndex = -1;
    };
    // The third value is the transparent index: entry 3 of interlaced.gif must show the back
    // colour, black here since loadPicture is given none.
    const Case cases[] = {
        {"palette.png", true}, {"indexed8.bmp", true}, {"mono.bmp", true},          {"rle4.bmp", true},
        {"rle8.bmp", true},    {"few.gif", true},      {"interlaced.gif", true, 3}, {"seventeen.gif", true},
        {"rgb.png", false},    {"rgb24.bmp", false},   {"baseline.jpg", false},     {"grey.png", true},
    };
    for (const Case& c : cases) {
        const PictureLoad load = loadPicture(std::string(QUENDREL_TEST_DATA "/imaging/corpus/") + c.name);
        ASSERT_TRUE(load.ok()) << c.name << ": " << load.detail;
        // Checked both ways: a file with a table or only greys must give indexes, a truecolour one
        // must not.
        EXPECT_EQ(!load.colourIndexes.empty(), c.indexed) << c.name;
        if (c.indexed) {
            expectPictureFollowsIndexes(load, c.transparentIndex, fromBgr(0), c.name);
        }
    }
}

} // namespace
} // namespace quendrel::imaging
