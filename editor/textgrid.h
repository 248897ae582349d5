#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendrel {

// A two-dimensional grid of cell texts indexed (column, row) from 0. It shows
// each cell exactly as text but keeps a small code per cell: the texts a map
// holds ("", "000", "0" ... "FF") have fixed codes, anything else is interned.
class TextGrid {
public:
    bool allocated() const { return m_allocated; }
    int maxCol() const { return m_maxCol; } // -1 while unallocated
    int maxRow() const { return m_maxRow; }
    int columns() const { return m_maxCol + 1; }
    int rows() const { return m_maxRow + 1; }

    bool contains(int col, int row) const {
        return m_allocated && col >= 0 && row >= 0 && col <= m_maxCol && row <= m_maxRow;
    }

    // Gives the grid columns 0 ... maxCol and rows 0 ... maxRow. Cells that still
    // lie inside keep their text when `preserve` is set; every other cell is empty.
    // A last index below 0 cannot be allocated: returns false and changes nothing.
    bool reallocate(int maxCol, int maxRow, bool preserve);

    // The text of a cell inside the grid.
    std::string_view at(int col, int row) const;
    // Writes a cell; a cell outside the grid (or an unallocated grid) is skipped
    // and false returned, which is how the map's handlers drop such writes.
    bool set(int col, int row, std::string_view text);
    // Fills every cell with one text.
    void fill(std::string_view text);

private:
    using Code = std::uint16_t;
    Code codeOf(std::string_view text);
    std::string_view textOf(Code code) const;
    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_maxCol + 1) + static_cast<std::size_t>(col);
    }

    bool m_allocated = false;
    int m_maxCol = -1;
    int m_maxRow = -1;
    std::vector<Code> m_cells;
    std::vector<std::string> m_extra; // interned texts beyond the fixed codes
    std::unordered_map<std::string, Code> m_extraCodes;
};

} // namespace quendrel
