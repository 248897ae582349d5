#pragma once

#include "editor/mapcell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quendrel {

struct TilePos {
    int col = 0;
    int row = 0;
    friend bool operator==(const TilePos&, const TilePos&) = default;
};

// The tileset index: the number of every 8 x 8 tile of the tileset picture, c +
// cols x r for the tile in column c and row r, up to 1023 (the ten bits a GBA
// screen entry has; every tile from 1023 on reads "3FF"). Its extent is columns
// 0 ... W and rows 0 ... H for a W x H picture; cells of the tiles read their
// number text, every other cell of the extent reads "". Numbers are worked out,
// not stored, and the first tile of each number in column-by-column order is
// kept in a table, so memory does not grow with the picture and a lookup takes
// constant time.
class TilesetIndex {
public:
    bool exists() const { return m_exists; }
    // Renumbers for a picture of widthPx x heightPx pixels.
    void rebuild(int widthPx, int heightPx);

    int cols() const { return m_cols; }     // tiles across
    int rows() const { return m_rows; }     // tiles down
    int maxCol() const { return m_maxCol; } // last column of the extent (the picture width)
    int maxRow() const { return m_maxRow; }

    bool contains(int col, int row) const {
        return m_exists && col >= 0 && row >= 0 && col <= m_maxCol && row <= m_maxRow;
    }
    // The text of a cell inside the extent.
    std::string_view at(int col, int row) const;
    // The number of the tile at a cell inside the extent; nothing for a cell of
    // the extent that holds no tile.
    std::optional<int> numberAt(int col, int row) const {
        if (col >= m_cols || row >= m_rows) {
            return std::nullopt;
        }
        const long long n = static_cast<long long>(col) + static_cast<long long>(m_cols) * row;
        return static_cast<int>(n < kMaxTileNumber ? n : kMaxTileNumber);
    }

    // The first tile, scanning columns left to right and each column top to
    // bottom, whose number is `number`; a number no tile has finds nothing.
    std::optional<TilePos> findNumber(int number) const {
        return m_exists && number >= 0 && number <= kMaxTileNumber ? m_first[static_cast<std::size_t>(number)]
                                                                   : std::nullopt;
    }
    // The same for a byte of a map file.
    std::optional<TilePos> find(std::uint8_t value) const { return findNumber(value); }

private:
    bool m_exists = false;
    int m_cols = 0;
    int m_rows = 0;
    int m_maxCol = -1;
    int m_maxRow = -1;
    std::array<std::optional<TilePos>, kMaxTileNumber + 1> m_first{};
};

} // namespace quendrel
