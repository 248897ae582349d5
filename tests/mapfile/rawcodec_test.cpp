#include "editor/mapwriter.h"
#include "mapfile/rawcodec.h"

#include <gtest/gtest.h>
#include <vector>

// The raw formats on bytes alone, without a window.
namespace quendrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every attribute byte: palette from bits 7-4, vertical flip bit 3, horizontal
// flip bit 2, the tile number's bits 9-8 from bits 1-0; and back to the same bytes.
TEST(RawCodec, EveryAttributeByteDecodesAndEncodesBack) {
    for (int attribute = 0; attribute < 256; ++attribute) {
        for (const int tile : {0x00, 0x5A, 0xFF}) {
            const auto a = static_cast<std::uint8_t>(attribute);
            const MapCell cell = decodeFourBppCell(static_cast<std::uint8_t>(tile), a);
            ASSERT_EQ(cell.tileState(), TileState::Set);
            EXPECT_EQ(cell.tile(), tile + 256 * (attribute & 3)) << attribute;
            EXPECT_EQ(cell.palette(), attribute >> 4) << attribute;
            EXPECT_EQ(cell.flipH(), (attribute & 4) != 0) << attribute;
            EXPECT_EQ(cell.flipV(), (attribute & 8) != 0) << attribute;
            const std::array<std::uint8_t, 2> bytes = encodeFourBppCell(cell);
            EXPECT_EQ(bytes[0], tile);
            EXPECT_EQ(bytes[1], a);
        }
    }
}

// One cell of every state the editor can reach, saved in both modes.
TEST(RawCodec, EveryCellStateHasItsBytes) {
    PictureView picture{"Picture2"};
    TileMap map;
    MapWriter writer{map, picture};
    writer.resize(3, 1); // 4 x 2 cells
    writer.setCell(1, 0, MapCell::cleared());
    writer.setCell(2, 0, MapCell().withTile(0x1F3).withPalette(7).withFlip(true, false));
    writer.setCell(3, 0, MapCell().withTile(0x05));
    writer.setCell(0, 1, MapCell().withPalette(3)); // a palette given to a cell never painted
    writer.setCell(1, 1, MapCell::cleared().withPalette(15).withFlip(true, true));
    writer.setCell(2, 1, MapCell().withTile(0x2AA).withPalette(0).withFlip(false, true));
    writer.setCell(3, 1, MapCell().withTile(0xFF).withFlip(true, true)); // flips, but no palette yet

    EXPECT_EQ(encodeRawCells(cellsOf(map, 4, 2), MapMode::FourBpp),
              (Bytes{0x00, 0x00, 0x00, 0x00, 0xF3, 0x75, 0x05, 0x00, //
                     0x00, 0x30, 0x00, 0xFC, 0xAA, 0x0A, 0xFF, 0x00}));
    EXPECT_EQ(encodeRawCells(cellsOf(map, 4, 2), MapMode::EightBpp),
              (Bytes{0x00, 0x00, 0xF3, 0x05, 0x00, 0x00, 0xAA, 0xFF}));
    // A larger extent than the map saves zeros beyond it; a smaller one cuts the rows.
    EXPECT_EQ(encodeRawCells(cellsOf(map, 5, 1), MapMode::EightBpp), (Bytes{0x00, 0x00, 0xF3, 0x05, 0x00}));
    EXPECT_EQ(encodeRawCells(cellsOf(map, 2, 2), MapMode::FourBpp),
              (Bytes{0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0xFC}));
    EXPECT_TRUE(encodeRawCells(cellsOf(map, 0, 2), MapMode::FourBpp).empty());
}

// What each mode loses of a map 3 cells wide: 8BPP the tiles from 100 (256) on,
// a cleared or unset cell having none; 8BPP text the palettes other than 0; 8BPP
// the flips too. Each kind counts its cells and places its first.
TEST(RawCodec, EachModeLosesWhatItsCellsCannotHold) {
    const std::vector<MapCell> cells = {
        MapCell().withTile(0xFF).withPalette(0),
        MapCell().withTile(0x100),
        MapCell::cleared().withPalette(2),
        MapCell().withTile(0x3FF).withFlip(false, true),
        MapCell(),
        MapCell().withTile(7).withPalette(5).withFlip(true, false),
    };
    const auto place = [](const CellsLost& lost) {
        return std::array{lost.count, std::size_t(lost.column), std::size_t(lost.row)};
    };
    const ModeLosses four = modeLosses(cells, 3, MapMode::FourBpp);
    EXPECT_EQ(four.tiles.count + four.palettes.count + four.flips.count, 0u);
    // "8BPP testo" writes bits 12 ... 15 as the cells hold them: nothing is lost.
    const ModeLosses text = modeLosses(cells, 3, MapMode::EightBppText);
    EXPECT_EQ(text.tiles.count + text.palettes.count + text.flips.count, 0u);
    const ModeLosses eight = modeLosses(cells, 3, MapMode::EightBpp);
    EXPECT_EQ(place(eight.tiles), (std::array<std::size_t, 3>{2, 1, 0}));
    EXPECT_EQ(eight.tiles.first.tile(), 0x100);
    EXPECT_EQ(place(eight.palettes), (std::array<std::size_t, 3>{2, 2, 0}));
    EXPECT_EQ(place(eight.flips), (std::array<std::size_t, 3>{2, 0, 1}));
    EXPECT_EQ(eight.flips.first, cells[3]);
}

TEST(RawCodec, DecodesCompleteShortEmptyAndLongFiles) {
    const MapCell missing = MapCell::cleared().withPalette(0).withFlip(false, false);
    struct Case {
        const char* what;
        Bytes bytes;
        MapMode mode;
        std::vector<MapCell> cells; // 3 x 1
        std::vector<RawProblem::Kind> problems;
        const char* problemText;
    };
    const Case cases[] = {
        {
            "complete",
            {0x10, 0x2D, 0x11, 0x00, 0xFF, 0xF3},
            MapMode::FourBpp,
            {MapCell().withTile(0x110).withPalette(2).withFlip(true, true),
             MapCell().withTile(0x11).withPalette(0).withFlip(false, false),
             MapCell().withTile(0x3FF).withPalette(15).withFlip(false, false)},
            {},
            "",
        },
        {
            "longer than the map",
            {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00},
            MapMode::FourBpp,
            {MapCell().withTile(1).withPalette(0).withFlip(false, false),
             MapCell().withTile(2).withPalette(0).withFlip(false, false),
             MapCell().withTile(3).withPalette(0).withFlip(false, false)},
            {},
            "",
        },
        // The last tile byte without its attribute keeps its tile.
        {
            "short by a byte",
            {0x01, 0x40, 0x02},
            MapMode::FourBpp,
            {MapCell().withTile(1).withPalette(4).withFlip(false, false),
             MapCell().withTile(2).withPalette(0).withFlip(false, false), missing},
            {RawProblem::Kind::Short},
            "Il file ha 3 byte, la mappa ne richiede 6.",
        },
        {"empty", {}, MapMode::FourBpp, {missing, missing, missing}, {RawProblem::Kind::Empty}, "Il file è vuoto."},
        {
            "one byte a cell",
            {0xFE, 0x07},
            MapMode::EightBpp,
            {MapCell().withTile(0xFE).withPalette(0).withFlip(false, false),
             MapCell().withTile(0x07).withPalette(0).withFlip(false, false), missing},
            {RawProblem::Kind::Short},
            "Il file ha 2 byte, la mappa ne richiede 3.",
        },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DecodedMap map = decodeRawMap(c.bytes, 3, 1, c.mode);
        EXPECT_EQ(map.cells, c.cells);
        std::vector<RawProblem::Kind> kinds;
        for (const RawProblem& p : map.problems) {
            kinds.push_back(p.kind);
        }
        EXPECT_EQ(kinds, c.problems);
        EXPECT_EQ(map.problems.empty() ? "" : italianText(rawProblemText(map.problems.front(), map)), c.problemText);
    }
    EXPECT_TRUE(decodeRawMap(Bytes{1, 2}, 0, 5, MapMode::FourBpp).cells.empty());
    EXPECT_TRUE(decodeRawMap(Bytes{1, 2}, -1, 5, MapMode::FourBpp).cells.empty());
}

} // namespace
} // namespace quendrel
