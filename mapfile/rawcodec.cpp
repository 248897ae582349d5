/*
 * Converts between map cells and the bytes of a raw map file, one byte a cell in 8BPP and two in
 * the other modes. Reading decodes the cells in the file's order and then moves them to row order;
 * writing moves them to the file's order first and then encodes. Input that is empty or too short
 * still gives a full map, with the shortage listed in its problems. The remaining functions count
 * what a mode would drop from a map and guess a map's size from its number of cells.
 */
#include "mapfile/rawcodec.h"

#include <algorithm>
#include <cmath>

namespace quendrel {

std::size_t bytesPerCell(MapMode mode) { return mode == MapMode::EightBpp ? 1 : 2; }

Message modeMessage(MapMode mode) {
    switch (mode) {
    case MapMode::EightBpp:
        return Message(MessageKind::Mode8bpp);
    case MapMode::EightBppText:
        return Message(MessageKind::Mode8bppText);
    case MapMode::FourBpp:
        break;
    }
    return Message(MessageKind::Mode4bpp);
}

// The attribute byte holds the tile's two high bits, then the horizontal flip, the vertical flip
// and four palette bits. Tile byte 34 with attribute 56 (hex) is tile 234, flipped horizontally,
// in palette 5. Without `withPalette` the top four bits are ignored but the flips are still read.
MapCell decodeFourBppCell(std::uint8_t tile, std::uint8_t attribute, bool withPalette) {
    return MapCell()
        .withTile(tile | ((attribute & 3) << 8))
        .withPalette(withPalette ? attribute >> 4 : 0)
        .withFlip((attribute & 4) != 0, (attribute & 8) != 0);
}

std::array<std::uint8_t, 2> encodeFourBppCell(MapCell cell) {
    const std::uint16_t entry = screenEntryOf(cell);
    return {static_cast<std::uint8_t>(entry & 0xFF), static_cast<std::uint8_t>(entry >> 8)};
}

// The result has columns x rows cells whatever the input's length; a negative size counts as 0,
// and bytes past the needed ones are ignored. For a 2 x 2 map in 4BPP, 5 bytes of the needed 8
// give two whole cells, a third with its tile byte only and a fourth left missing; the Short
// problem then carries 5 / 2 = 2, the whole cells.
DecodedMap decodeRawMap(std::span<const std::uint8_t> bytes, int columns, int rows, MapMode mode, CellOrder order) {
    DecodedMap out;
    out.columns = std::max(columns, 0);
    out.rows = std::max(rows, 0);
    const std::size_t count = static_cast<std::size_t>(out.columns) * static_cast<std::size_t>(out.rows);
    const std::size_t perCell = bytesPerCell(mode);
    out.fileBytes = bytes.size();
    out.neededBytes = count * perCell;
    if (bytes.empty()) {
        out.problems.push_back({RawProblem::Kind::Empty, 0});
    }
    const MapCell missing = MapCell::cleared().withPalette(0).withFlip(false, false);
    out.cells.assign(count, missing);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t b = i * perCell;
        if (b >= bytes.size()) {
            break;
        }
        if (mode == MapMode::EightBpp) {
            out.cells[i] = MapCell().withTile(bytes[b]).withPalette(0).withFlip(false, false);
            continue;
        }
        // A last cell with its tile byte but no attribute keeps the tile.
        const std::uint8_t attribute = b + 1 < bytes.size() ? bytes[b + 1] : 0;
        out.cells[i] = decodeFourBppCell(bytes[b], attribute, modeHoldsHighBits(mode));
    }
    if (!bytes.empty() && bytes.size() < out.neededBytes) {
        out.problems.push_back({RawProblem::Kind::Short, bytes.size() / perCell});
    }
    // Cells are moved only after the gaps are filled, so a short file lacks its last blocks, not
    // its last rows: a 64 x 32 map with just 1024 cells in the file has its left half filled.
    if (order != CellOrder::Rows) {
        out.cells = cellsInRowOrder(out.cells, out.columns, out.rows, order);
    }
    return out;
}

namespace {

// Where cell (column, row) of a map `columns` wide stands in a file of 32 x 32
// screenblocks: its block's place (blocks left to right, then down), then its
// place in the block, row by row.
std::size_t screenblockPosition(int column, int row, int columns) {
    constexpr int side = kScreenblockSide;
    // In a map 64 wide, column 33 of row 2 is in block 1 at place 2 * 32 + 1 = 65, so it stands at
    // 1024 + 65 = 1089. The width must be a multiple of 32, or cells of different blocks would
    // share a place.
    const auto block = static_cast<std::size_t>((row / side) * (columns / side) + column / side);
    return block * side * side + static_cast<std::size_t>((row % side) * side + column % side);
}

// The exact count matters because reordered indexes both lists by computed places, and a shorter
// list would be overrun. When this is false the cells are returned in the order they came, with no
// error.
bool reorders(std::span<const MapCell> cells, int columns, int rows, CellOrder order) {
    return order == CellOrder::Screenblocks && orderFits(order, columns, rows) &&
           cells.size() == static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
}

// The cells moved from row order into the file's order (`intoFile`), or back.
std::vector<MapCell> reordered(std::span<const MapCell> cells, int columns, int rows, CellOrder order, bool intoFile) {
    std::vector<MapCell> out(cells.begin(), cells.end());
    if (!reorders(cells, columns, rows, order)) {
        return out;
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::size_t inRows =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
            const std::size_t inFile = screenblockPosition(c, r, columns);
            if (intoFile) {
                out[inFile] = cells[inRows];
            } else {
                out[inRows] = cells[inFile];
            }
        }
    }
    return out;
}

} // namespace

std::vector<MapCell> cellsInFileOrder(std::span<const MapCell> rowCells, int columns, int rows, CellOrder order) {
    return reordered(rowCells, columns, rows, order, true);
}

std::vector<MapCell> cellsInRowOrder(std::span<const MapCell> fileCells, int columns, int rows, CellOrder order) {
    return reordered(fileCells, columns, rows, order, false);
}

namespace {

// In 8BPP only the low byte is kept, so tile 123 (hex) is written as 23 and the palette and flips
// are dropped; modeLosses finds such cells beforehand.
void appendCell(std::vector<std::uint8_t>& bytes, MapCell cell, MapMode mode) {
    const std::array<std::uint8_t, 2> encoded = encodeFourBppCell(cell);
    bytes.push_back(encoded[0]);
    if (mode != MapMode::EightBpp) {
        bytes.push_back(encoded[1]);
    }
}

} // namespace

std::vector<MapCell> cellsOf(const TileMap& map, int columns, int rows) {
    std::vector<MapCell> cells;
    // Checked before the casts below, which would turn a negative size into a huge reservation.
    if (columns <= 0 || rows <= 0) {
        return cells;
    }
    cells.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            cells.push_back(map.cellOrUnset(c, r));
        }
    }
    return cells;
}

std::vector<std::uint8_t> encodeRawCells(std::span<const MapCell> cells, MapMode mode) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(cells.size() * bytesPerCell(mode));
    for (const MapCell cell : cells) {
        appendCell(bytes, cell, mode);
    }
    return bytes;
}

std::vector<std::uint8_t> encodeRawMap(std::span<const MapCell> rowCells, int columns, int rows, MapMode mode,
                                       CellOrder order) {
    if (order == CellOrder::Rows) {
        return encodeRawCells(rowCells, mode);
    }
    return encodeRawCells(cellsInFileOrder(rowCells, columns, rows, order), mode);
}

// Each kind of loss has its own count and remembers the place and value of its first cell only;
// one cell can count under several kinds. Cell 70 of a map 32 wide is reported at column 6, row 2.
// A width below 1 is taken as 1, to avoid dividing by zero.
ModeLosses modeLosses(std::span<const MapCell> cells, int columns, MapMode mode) {
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
    const auto add = [width](CellsLost& lost, std::size_t i, MapCell cell) {
        if (lost.count++ == 0) {
            lost.column = static_cast<int>(i % width);
            lost.row = static_cast<int>(i / width);
            lost.first = cell;
        }
    };
    ModeLosses out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const MapCell cell = cells[i];
        // One byte holds tile numbers 0 ... FF: tile 100 (256) is the first it cannot.
        if (mode == MapMode::EightBpp && cell.tileState() == TileState::Set && cell.tile() > 0xFF) {
            add(out.tiles, i, cell);
        }
        // Palette 0 is no loss, since decodeRawMap gives palette 0 to cells of a mode without
        // palette bits.
        if (!modeHoldsHighBits(mode) && cell.hasPalette() && cell.palette() != 0) {
            add(out.palettes, i, cell);
        }
        if (!modeHoldsFlips(mode) && (cell.flipH() || cell.flipV())) {
            add(out.flips, i, cell);
        }
    }
    return out;
}

// An exact square wins, then the first of the widths 32, 64 and 30 that divides the count, then a
// near-square with its rows rounded up. So 1024 cells give 32 x 32, 600 give 30 x 20 and 7 give 3
// x 3. Both sides stay within 1 ... 256: no cells give 1 x 1, and a count above 65536 gets a size
// too small to hold it.
GuessedSize likeliestMapSize(std::size_t cells) {
    constexpr std::size_t kMax = 256;
    const auto side = static_cast<std::size_t>(std::llround(std::sqrt(static_cast<double>(cells))));
    if (side * side == cells && side >= 1 && side <= kMax) {
        return {static_cast<int>(side), static_cast<int>(side)};
    }
    for (const std::size_t width : {32, 64, 30}) {
        if (cells % width == 0 && cells / width >= 1 && cells / width <= kMax) {
            return {static_cast<int>(width), static_cast<int>(cells / width)};
        }
    }
    const std::size_t width = std::clamp<std::size_t>(side, 1, kMax);
    return {static_cast<int>(width), static_cast<int>(std::clamp<std::size_t>((cells + width - 1) / width, 1, kMax))};
}

// Only one, two or four blocks of 1024 cells have a size here; 3072 cells give none. For 2048
// cells the answer is 64 x 32, where likeliestMapSize says 32 x 64.
std::optional<GuessedSize> screenblockSize(std::size_t cells) {
    constexpr std::size_t block = kScreenblockSide * kScreenblockSide;
    if (cells == block) {
        return GuessedSize{32, 32};
    }
    if (cells == 2 * block) {
        return GuessedSize{64, 32}; // 32 x 64 in screenblocks is the same file as row by row
    }
    if (cells == 4 * block) {
        return GuessedSize{64, 64};
    }
    return std::nullopt;
}

Message screenblockSizeText(int columns, int rows) {
    return Message(MessageKind::ScreenblocksNeedMultiplesOf32, {columns, rows});
}

// The byte counts come from `map`, so it must be the decoded map that listed this problem.
Message rawProblemText(const RawProblem& problem, const DecodedMap& map) {
    switch (problem.kind) {
    case RawProblem::Kind::Empty:
        return Message(MessageKind::FileEmpty);
    case RawProblem::Kind::Short:
        break;
    }
    return Message(MessageKind::FileShort, {map.fileBytes, map.neededBytes});
}

} // namespace quendrel
