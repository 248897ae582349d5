#pragma once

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

// The tileset index: the number text of every 8 x 8 tile of the tileset picture.
// Its extent is columns 0 ... W and rows 0 ... H for a W x H picture; cells of
// the tiles read their number text, every other cell of the extent reads "".
// Numbers are worked out, not stored, and the first tile of each byte in
// column-by-column order is kept in a table, so memory does not grow with the
// picture and a lookup takes constant time.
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
        return static_cast<int>(n < 255 ? n : 255);
    }

    // The first tile, scanning columns left to right and each column top to
    // bottom, whose number text is that of `value`.
    // Before the first rebuild the table holds nothing, so nothing is found.
    const std::optional<TilePos>& find(std::uint8_t value) const { return m_first[value]; }
    // The same for any tile number; a number no tile reads finds nothing.
    std::optional<TilePos> findNumber(int number) const;

private:
    bool m_exists = false;
    int m_cols = 0;
    int m_rows = 0;
    int m_maxCol = -1;
    int m_maxRow = -1;
    std::array<std::optional<TilePos>, 256> m_first{};
};

} // namespace quendrel
