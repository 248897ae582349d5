#include "editor/mapwriter.h"
#include "mapfile/rawcodec.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <vector>

// The raw formats on bytes alone, without a window.
namespace quendrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every attribute byte: palette from bits 7-4, vertical flip bit 3, horizontal
// flip bit 2, the tile number's bits 9-8 from bits 1-0; and back to the same bytes.
TEST(RawCodec, EveryAttributeByteDecodesAndEncodesBack) {
    for (int attribute = 0; attribute < 256; ++attribute) {
        // Tile byte 0x5A with attribute 0x2D is tile 0x15A, palette 2, flipped both ways: 0x2D has
        // palette bits 0010, both flip bits set and high tile bits 01.
        for (const int tile : {0x00, 0x5A, 0xFF}) {
            const auto a = static_cast<std::uint8_t>(attribute);
            const MapCell cell = decodeFourBppCell(static_cast<std::uint8_t>(tile), a);
            // Tile byte 0 is tile 0, set, and not a cleared cell.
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

// Screenblock order, as the GBA reads a text background: cell (column, row) of
// each size at the cell offset its 32 x 32 block gives it, written and read back.
TEST(RawCodec, ScreenblockOrderPutsEachCellInItsBlock) {
    struct Place {
        int column, row;
        std::size_t cell; // the cell's place in the file; its bytes are at 2 x cell
    };
    struct Case {
        int columns, rows;
        std::vector<Place> places;
    };
    const Case cases[] = {
        // Left block, then right block.
        {64, 32, {{0, 0, 0}, {31, 0, 31}, {0, 1, 32}, {32, 0, 1024}, {63, 0, 1055}, {32, 1, 1056}, {63, 31, 2047}}},
        // Top block, then bottom block: the same file as row by row.
        {32, 64, {{0, 0, 0}, {31, 0, 31}, {0, 1, 32}, {0, 32, 1024}, {5, 40, 5 + 32 * 40}, {31, 63, 2047}}},
        // Top-left, top-right, bottom-left, bottom-right.
        {64,
         64,
         {{0, 0, 0},
          {32, 0, 1024},
          {33, 2, 1024 + 65},
          {0, 32, 2048},
          {31, 63, 2048 + 1023},
          {32, 32, 3072},
          {63, 63, 4095}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        ASSERT_TRUE(orderFits(CellOrder::Screenblocks, c.columns, c.rows));
        // Every cell has a tile of its own: its number in row order, palette and flips beside it.
        std::vector<MapCell> rows;
        for (int i = 0; i < c.columns * c.rows; ++i) {
            rows.push_back(MapCell().withTile(i % 1024).withPalette(i / 1024).withFlip(i % 2 == 1, false));
        }
        const Bytes file = encodeRawMap(rows, c.columns, c.rows, MapMode::FourBpp, CellOrder::Screenblocks);
        ASSERT_EQ(file.size(), rows.size() * 2);
        for (const Place& p : c.places) {
            const std::size_t i = static_cast<std::size_t>(p.row * c.columns + p.column);
            const std::array<std::uint8_t, 2> cell = encodeFourBppCell(rows[i]);
            EXPECT_EQ(file[2 * p.cell], cell[0]) << p.column << ", " << p.row;
            EXPECT_EQ(file[2 * p.cell + 1], cell[1]) << p.column << ", " << p.row;
        }
        // Each cell once: no two in one place.
        const std::vector<MapCell> inFile = cellsInFileOrder(rows, c.columns, c.rows, CellOrder::Screenblocks);
        std::set<std::uint32_t> distinct;
        for (const MapCell cell : inFile) {
            distinct.insert(cell.bits());
        }
        EXPECT_EQ(distinct.size(), rows.size());
        EXPECT_EQ(cellsInRowOrder(inFile, c.columns, c.rows, CellOrder::Screenblocks), rows);
        const DecodedMap read = decodeRawMap(file, c.columns, c.rows, MapMode::FourBpp, CellOrder::Screenblocks);
        EXPECT_EQ(read.cells, rows);
        EXPECT_TRUE(read.problems.empty());
        // 8BPP text keeps the flips and the order, not the palettes.
        const Bytes text = encodeRawMap(rows, c.columns, c.rows, MapMode::EightBppText, CellOrder::Screenblocks);
        const DecodedMap textRead =
            decodeRawMap(text, c.columns, c.rows, MapMode::EightBppText, CellOrder::Screenblocks);
        EXPECT_EQ(textRead.cells[static_cast<std::size_t>(c.columns) * 2 + 33].tile(), (c.columns * 2 + 33) % 1024);
        EXPECT_EQ(textRead.cells[static_cast<std::size_t>(c.columns) * 2 + 33].flipH(), true);
    }
}

// Screenblocks need both sides a multiple of 32; the order does not reorder anything else.
TEST(RawCodec, ScreenblocksFitOnlyMultiplesOf32) {
    for (const auto& [columns, rows, fits] : {std::tuple{32, 32, true},
                                              {64, 32, true},
                                              {96, 64, true},
                                              {256, 256, true},
                                              {40, 32, false},
                                              {64, 20, false},
                                              {16, 64, false},
                                              {0, 32, false},
                                              {1, 1, false}}) {
        EXPECT_EQ(orderFits(CellOrder::Screenblocks, columns, rows), fits) << columns << " x " << rows;
        EXPECT_TRUE(orderFits(CellOrder::Rows, columns, rows));
    }
    std::vector<MapCell> cells;
    for (int i = 0; i < 40 * 32; ++i) {
        cells.push_back(MapCell().withTile(i % 1024));
    }
    EXPECT_EQ(cellsInFileOrder(cells, 40, 32, CellOrder::Screenblocks), cells);
    EXPECT_EQ(italianText(screenblockSizeText(40, 32)),
              "L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di 40 × 32 celle.");
    // The sizes a file of so many cells is offered at in screenblocks.
    EXPECT_EQ(screenblockSize(2048), (GuessedSize{64, 32}));
    EXPECT_EQ(screenblockSize(4096), (GuessedSize{64, 64}));
    EXPECT_EQ(screenblockSize(1024), (GuessedSize{32, 32}));
    EXPECT_FALSE(screenblockSize(1280));
}

} // namespace
} // namespace quendrel
