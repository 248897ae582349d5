#pragma once

#include "editor/mapcell.h"
#include "editor/tilemap.h"
#include "toolkit/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// The raw tile map formats as pure functions between bytes and cells, apart from
// the window: headerless, cells row by row from the top-left. In 4BPP mode a cell
// is two bytes, the low eight bits of the tile number, then the attribute: palette
// in bits 7-4, vertical flip bit 3, horizontal flip bit 2, and the tile number's
// bits 9-8 in bits 1-0 (the GBA screen entry). In 8BPP mode a cell is the tile
// number's low byte alone. In 8BPP text mode a cell is two bytes as in 4BPP with
// the palette bits written 0 and ignored on load.

std::size_t bytesPerCell(MapMode mode);
// The mode's name as the menu "Metodo" has it: "4BPP", "8BPP", "8BPP testo".
Message modeMessage(MapMode mode);

// The cell two bytes of a 4BPP file describe (of an 8BPP text file: `withPalette` false).
MapCell decodeFourBppCell(std::uint8_t tile, std::uint8_t attribute, bool withPalette = true);
// The two bytes of a cell in a 4BPP file. A cell never given a palette has no
// attribute but the tile number's high bits; a cleared or unset tile is tile 0.
std::array<std::uint8_t, 2> encodeFourBppCell(MapCell cell);

// Something a map file holds that the map cannot take as it is.
struct RawProblem {
    enum class Kind { Empty, Short };
    Kind kind;
    std::size_t cell; // the first cell it concerns, in file order
};

// A map file read at a given size: every cell and the file's problems in file order.
struct DecodedMap {
    int columns = 0;
    int rows = 0;
    std::vector<MapCell> cells; // row by row; a cell the file lacks is cleared
    std::vector<RawProblem> problems;
    std::size_t fileBytes = 0;
    std::size_t neededBytes = 0;
};

// Reads `bytes` as a map of columns x rows cells held in `order`. Bytes beyond
// the map are not read; a short file leaves the cells it lacks cleared (palette
// 0, no flip). A size the order does not fit is read row by row (callers refuse
// it first: see orderFits).
DecodedMap decodeRawMap(std::span<const std::uint8_t> bytes, int columns, int rows, MapMode mode,
                        CellOrder order = CellOrder::Rows);

// The cells of a map of columns x rows, row by row, in the order a file in
// `order` holds them; and the cells of such a file back in row order. A size
// the order does not fit, or cells that are not columns x rows, stay as they are.
std::vector<MapCell> cellsInFileOrder(std::span<const MapCell> rowCells, int columns, int rows, CellOrder order);
std::vector<MapCell> cellsInRowOrder(std::span<const MapCell> fileCells, int columns, int rows, CellOrder order);

// The columns x rows cells of `map`, row by row, as a file of that size holds
// them: a cell outside the map is unset, and saves as zero.
std::vector<MapCell> cellsOf(const TileMap& map, int columns, int rows);
// The file of `cells`, row by row.
std::vector<std::uint8_t> encodeRawCells(std::span<const MapCell> cells, MapMode mode);
// The file of a map of columns x rows cells given row by row, in `order`.
std::vector<std::uint8_t> encodeRawMap(std::span<const MapCell> rowCells, int columns, int rows, MapMode mode,
                                       CellOrder order);

// The cells of one kind that a file in some mode cannot keep as they are: how
// many, and the first of them in file order, with its place.
struct CellsLost {
    std::size_t count = 0;
    int column = 0;
    int row = 0;
    MapCell first;
};
// What a file in `mode` would lose of `cells` (a map `columns` wide, row by row):
// in 8BPP the tiles above FF, of which one byte keeps only the low eight bits;
// bits 12 ... 15 (the palettes) other than 0 where the mode keeps none (8BPP); the
// flips where it keeps none.
struct ModeLosses {
    CellsLost tiles;
    CellsLost palettes;
    CellsLost flips;
};
ModeLosses modeLosses(std::span<const MapCell> cells, int columns, MapMode mode);

// The likeliest columns x rows of a file of `cells` cells: a square, else 32, 64
// or 30 columns that divide it, else about its square root; each side 1 ... 256.
struct GuessedSize {
    int columns;
    int rows;
    friend bool operator==(const GuessedSize&, const GuessedSize&) = default;
};
GuessedSize likeliestMapSize(std::size_t cells);
// The GBA text background that holds exactly `cells` cells in screenblocks:
// 32 x 32, 64 x 32 or 64 x 64; nothing for another count.
std::optional<GuessedSize> screenblockSize(std::size_t cells);
// What the user is told of a map held in screenblocks at a size they do not fit.
Message screenblockSizeText(int columns, int rows);

// What the user is told of a problem, one sentence.
Message rawProblemText(const RawProblem& problem, const DecodedMap& map);

} // namespace quendrel
