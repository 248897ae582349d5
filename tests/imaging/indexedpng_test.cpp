// PNG export of few colours: an indexed file whose table is the palette shown, or the
// picture's own colours; many colours stay truecolour; every pixel comes back.
#include "tests/imaging/fixtures.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace quendrel::imaging {
namespace {

using namespace testing;

// Each test gets a folder of its own. saveAndRead must run before header() or any use of m_file
// and m_bytes, because it fills them with the path and raw bytes of the PNG just saved; a second
// call replaces both.
class ImagingIndexedPng : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Saves as a PNG and reads it back with Qt's own reader.
    QImage saveAndRead(const Picture& picture, std::span<const Rgb> table, const char* name = "out.png") {
        m_file = str(m_dir.filePath(name));
        const PictureSave saved = savePicture(picture, m_file, table);
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and this method
        // has to return an image. After a failed save the caller still gets what the reader makes
        // of the path.
        EXPECT_TRUE(saved.ok()) << saved.detail;
        m_bytes = readBytes(m_dir.filePath(name));
        QImageReader reader(m_dir.filePath(name), "png");
        return reader.read();
    }

    // Bit depth and colour type from the IHDR.
    std::pair<int, int> header() const {
        // The IHDR data starts at byte 16, after the 8-byte signature and the chunk's length and
        // type. Width and height take 8 bytes, so the bit depth is at 24 and the colour type at 25
        // (2 truecolour, 3 indexed).
        return {static_cast<std::uint8_t>(m_bytes.at(24)), static_cast<std::uint8_t>(m_bytes.at(25))};
    }

    QTemporaryDir m_dir;
    std::string m_file;
    QByteArray m_bytes;
};

// Entries are copied with their top byte, so comparing the result with a palette also checks that
// the file's table came back opaque. An image without a colour table gives an empty list.
std::vector<Rgb> tableOf(const QImage& image) {
    std::vector<Rgb> out;
    for (const QRgb c : image.colorTable()) {
        out.push_back(c);
    }
    return out;
}

// Goes row by row from the top, the order in which the expected lists are written. pixelIndex
// needs an image with a colour table, so callers assert Format_Indexed8 first.
std::vector<int> indexesOf(const QImage& image) {
    std::vector<int> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.push_back(image.pixelIndex(x, y));
        }
    }
    return out;
}

const Rgb kRed = rgb(200, 0, 0);
const Rgb kGreen = rgb(0, 160, 0);
const Rgb kBlue = rgb(0, 0, 255);

// Three colours, met blue first.
Picture threeColours() {
    Picture picture(4, 2);
    const Rgb order[] = {kBlue, kRed, kRed, kGreen, kGreen, kBlue, kRed, kRed};
    for (int i = 0; i < 8; ++i) {
        // Step 5 lands on x 1, y 1. The rows are blue red red green and green blue red red, so the
        // order met is blue, red, green.
        picture.setPixel(i % 4, i / 4, order[i]);
    }
    return picture;
}

// A palette as the editor shows one: black fill, the colours in places of their own,
// one of them twice.
std::vector<Rgb> sixteenWithThree() {
    std::vector<Rgb> palette(16, rgb(0, 0, 0));
    palette[2] = kGreen;
    palette[5] = kRed;
    palette[9] = kBlue;
    // Red also sits at 5, so a lookup that kept the last match would write 12 instead.
    palette[12] = kRed;
    return palette;
}

TEST_F(ImagingIndexedPng, AFewColoursTakeThePaletteShownAsTheFileTable) {
    const Picture picture = threeColours();
    const std::vector<Rgb> palette = sixteenWithThree();
    const QImage back = saveAndRead(picture, palette);
    ASSERT_EQ(back.format(), QImage::Format_Indexed8);
    // Sixteen entries would fit in 4 bits a pixel, but 8 is expected: the depth does not follow
    // the table's length.
    EXPECT_EQ(header(), std::make_pair(8, 3));
    EXPECT_EQ(tableOf(back), palette);
    EXPECT_EQ(indexesOf(back), (std::vector<int>{9, 5, 5, 2, 2, 9, 5, 5}))
        << "a twice-held colour takes its first place";

    // The project's own loader must agree with Qt's: the same pixels, and the whole table of 16
    // with its unused black entries and the second red.
    const PictureLoad load = loadPicture(m_file);
    ASSERT_TRUE(load.ok()) << load.detail;
    EXPECT_EQ(load.picture, picture);
    EXPECT_EQ(load.colourIndexes.table, palette);
}

// A tileset saved with its own indexes keeps each index, also where its colour is
// held twice in the table (the backdrop of every palette row).
TEST_F(ImagingIndexedPng, AnIndexedPictureKeepsItsOwnIndexes) {
    ColourIndexes sheet;
    sheet.width = 16;
    sheet.height = 8;
    sheet.table = {rgb(0, 0, 0), rgb(200, 10, 10), rgb(0, 0, 0), rgb(10, 200, 10)};
    for (int i = 0; i < sheet.width * sheet.height; ++i) {
        sheet.indexes.push_back(static_cast<std::uint8_t>((i * 5 + i / 16) % 4));
    }
    const std::string file = str(m_dir.filePath("tiles.png"));
    const PictureSave saved = saveIndexedPng(sheet, file);
    ASSERT_TRUE(saved.ok()) << saved.detail;
    const PictureLoad load = loadPicture(file);
    ASSERT_TRUE(load.ok()) << load.detail;
    EXPECT_EQ(load.colourIndexes.indexes, sheet.indexes);
    EXPECT_EQ(load.colourIndexes.table, sheet.table);
    EXPECT_FALSE(saveIndexedPng(sheet, str(m_dir.filePath("missing/tiles.png"))).ok());
}

TEST_F(ImagingIndexedPng, WithoutAPaletteThatHoldsThemTheColoursGoInTheOrderMet) {
    const Picture picture = threeColours();
    std::vector<Rgb> lacksGreen = sixteenWithThree();
    // One step away from kGreen (160), so a nearest colour must not pass for a match.
    lacksGreen[2] = rgb(0, 161, 0);
    // An index is one byte, so entry 299 cannot be referred to. Red and blue are within reach, yet
    // one colour out of reach is enough to drop the palette as a whole.
    std::vector<Rgb> greenPastTheFirst256(300, rgb(1, 1, 1));
    greenPastTheFirst256[0] = kRed;
    greenPastTheFirst256[1] = kBlue;
    greenPastTheFirst256[299] = kGreen;
    const std::pair<const char*, std::vector<Rgb>> cases[] = {
        {"no palette", {}},
        {"a palette without one colour", lacksGreen},
        {"a colour only past the palette's 256", greenPastTheFirst256},
    };
    for (const auto& [label, table] : cases) {
        const QImage back = saveAndRead(picture, table);
        ASSERT_EQ(back.format(), QImage::Format_Indexed8) << label;
        EXPECT_EQ(tableOf(back), (std::vector<Rgb>{kBlue, kRed, kGreen})) << label;
        EXPECT_EQ(indexesOf(back), (std::vector<int>{0, 1, 1, 2, 2, 0, 1, 1})) << label;
        EXPECT_EQ(loadPicture(m_file).picture, picture) << label;
    }
}

// Qt's writer would make these grey PNGs without a table.
TEST_F(ImagingIndexedPng, AGreyRampOrALoneBlackStaysIndexed) {
    Picture black(3, 3, rgb(0, 0, 0));
    Picture ramp(3, 1);
    for (int x = 0; x < 3; ++x) {
        ramp.setPixel(x, 0, rgb(x, x, x));
    }
    for (const Picture& picture : {black, ramp}) {
        const QImage back = saveAndRead(picture, {});
        EXPECT_EQ(header(), std::make_pair(8, 3));
        ASSERT_EQ(back.format(), QImage::Format_Indexed8);
        EXPECT_EQ(loadPicture(m_file).picture, picture);
        // The loader gives no indexes for a grey PNG, so their presence confirms that the file
        // carries a table.
        EXPECT_FALSE(loadPicture(m_file).colourIndexes.empty());
    }
}

TEST_F(ImagingIndexedPng, ManyColoursStayTruecolour) {
    // 300 colours are more than the 256 a table can hold, so the palette passed in has no effect.
    const Picture picture = toPicture(rampImage(20, 15)); // 300 colours
    const QImage back = saveAndRead(picture, sixteenWithThree());
    EXPECT_NE(back.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(back.colorTable().isEmpty());
    EXPECT_EQ(header().second, 2) << "truecolour";
    EXPECT_EQ(toPicture(back), picture);
}

// Random indexes hardly compress: the pixels take more than one IDAT chunk.
TEST_F(ImagingIndexedPng, ALargePictureComesBackPixelForPixel) {
    Picture picture(1400, 1000);
    std::uint32_t seed = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            // The top 8 bits are used because the low bits of such a generator repeat after short
            // periods. The fixed seed gives the same picture on each run.
            const int v = static_cast<int>(seed >> 24);
            // The colour depends on v alone, so there are at most 256 and the picture stays
            // indexed; v = 200 gives (200, 55, 100).
            picture.setPixel(x, y, rgb(v, 255 - v, v / 2));
        }
    }
    const QImage back = saveAndRead(picture, {});
    ASSERT_EQ(back.format(), QImage::Format_Indexed8);
    EXPECT_EQ(toPicture(back), picture);
    const std::vector<QByteArray> chunks = pngChunkTypes(m_bytes);
    EXPECT_GE(std::count(chunks.begin(), chunks.end(), QByteArray("IDAT")), 2);
    EXPECT_EQ(chunks.back(), QByteArray("IEND"));
}

// A palette changes only PNG: BMP stays 24 bits, a GIF keeps the colours in the order met.
TEST_F(ImagingIndexedPng, OtherFormatsIgnoreThePalette) {
    const Picture picture = threeColours();
    const std::vector<Rgb> palette = sixteenWithThree();
    ASSERT_TRUE(savePicture(picture, str(m_dir.filePath("p.bmp")), palette).ok());
    const QByteArray bmp = readBytes(m_dir.filePath("p.bmp"));
    ASSERT_GT(bmp.size(), 30);
    // Byte 28 is the low byte of the bits-per-pixel field: 14 bytes of file header, then 14 into
    // the info header.
    EXPECT_EQ(static_cast<int>(bmp[28]), 24);
    ASSERT_TRUE(savePicture(picture, str(m_dir.filePath("p.gif")), palette).ok());
    const PictureLoad gif = loadPicture(str(m_dir.filePath("p.gif")));
    ASSERT_TRUE(gif.ok()) << gif.detail;
    EXPECT_EQ(gif.picture, picture);
    // A GIF table's length is a power of two, so three colours take four entries and the last is
    // filled with black.
    EXPECT_EQ(gif.colourIndexes.table, (std::vector<Rgb>{kBlue, kRed, kGreen, rgb(0, 0, 0)}));
}

} // namespace
} // namespace quendrel::imaging
