#pragma once

#include "editor/mapcell.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quendrel {

struct TilePos {
    int col = 0;
    int row = 0;
    friend bool operator==(const TilePos&, const TilePos&) = default;
};

// The tileset index: the number of every 8 x 8 tile of the tileset picture. The
// tile in column c and row r is the tileset's tile c + cols x r, and its number
// is the first tile's number (0 unless the game loads its tiles after others)
// plus that. A cell holds numbers up to 1023 (the ten bits of a GBA screen
// entry): a tile whose number would pass it has none, so that no cell can name
// it. Its extent is columns 0 ... W and rows 0 ... H for a W x H picture; cells
// of numbered tiles read their number text, every other cell of the extent
// reads "". Numbers are worked out, not stored, so memory does not grow with the
// picture and a lookup takes constant time; every number belongs to one tile.
class TilesetIndex {
public:
    // A tile count that takes every tile of the picture.
    static constexpr int kEveryTile = -1;

    bool exists() const { return m_exists; }
    // Renumbers for a picture of widthPx x heightPx pixels whose first `tileCount`
    // tiles, row by row, are the tileset's (kEveryTile: all of them), the first
    // of them numbered `firstTile`.
    void rebuild(int widthPx, int heightPx, int tileCount = kEveryTile, int firstTile = 0);

    int cols() const { return m_cols; }     // tiles across
    int rows() const { return m_rows; }     // tiles down
    int maxCol() const { return m_maxCol; } // last column of the extent (the picture width)
    int maxRow() const { return m_maxRow; }
    int firstTile() const { return m_firstTile; }
    int tileCount() const { return m_tileCount; }

    bool contains(int col, int row) const {
        return m_exists && col >= 0 && row >= 0 && col <= m_maxCol && row <= m_maxRow;
    }
    // The text of a cell inside the extent.
    std::string_view at(int col, int row) const;
    // The number of the tile at a cell inside the extent; nothing for a cell of
    // the extent that holds no tile, or a tile past the last number.
    std::optional<int> numberAt(int col, int row) const {
        const std::optional<long long> n = wouldNumber(col, row);
        return n && *n <= kMaxTileNumber ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
    }
    // The number a tile of the tileset past the last number would have; nothing
    // for a cell with no tile or a numbered one.
    std::optional<long long> numberPastTheLast(int col, int row) const {
        const std::optional<long long> n = wouldNumber(col, row);
        return n && *n > kMaxTileNumber ? n : std::nullopt;
    }

    // The tile whose number is `number`; a number no tile has finds nothing.
    std::optional<TilePos> findNumber(int number) const {
        if (!m_exists || number < m_firstTile || number > kMaxTileNumber || m_cols <= 0) {
            return std::nullopt;
        }
        const int i = number - m_firstTile;
        return i < m_tileCount ? std::optional<TilePos>(TilePos{i % m_cols, i / m_cols}) : std::nullopt;
    }
    // The same for a byte of a map file.
    std::optional<TilePos> find(std::uint8_t value) const { return findNumber(value); }

private:
    std::optional<long long> wouldNumber(int col, int row) const {
        if (col < 0 || row < 0 || col >= m_cols || row >= m_rows) {
            return std::nullopt;
        }
        const long long i = static_cast<long long>(col) + static_cast<long long>(m_cols) * row;
        return i < m_tileCount ? std::optional<long long>(m_firstTile + i) : std::nullopt;
    }

    bool m_exists = false;
    int m_cols = 0;
    int m_rows = 0;
    int m_maxCol = -1;
    int m_maxRow = -1;
    int m_firstTile = 0;
    int m_tileCount = 0;
};

} // namespace quendrel
