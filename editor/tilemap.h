#pragma once

#include "editor/mapcell.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quendrel {

// The map's cells, indexed (column, row) from 0 over 0 ... maxCol x 0 ... maxRow.
// Only the map's write path (MapWriter) changes it; everything else reads.
class TileMap {
public:
    // A map of columns x rows holding `cells`, given row by row (as a map file
    // holds them); without cells for a size of nothing.
    static TileMap fromCells(int columns, int rows, std::vector<MapCell> cells);

    bool allocated() const { return m_maxCol >= 0 && m_maxRow >= 0; }
    int maxCol() const { return m_maxCol; } // -1 while there are no cells
    int maxRow() const { return m_maxRow; }
    int columns() const { return m_maxCol + 1; }
    int rows() const { return m_maxRow + 1; }

    bool contains(int col, int row) const { return col >= 0 && row >= 0 && col <= m_maxCol && row <= m_maxRow; }
    // A cell inside the map.
    MapCell at(int col, int row) const { return m_cells[index(col, row)]; }
    // A cell, or an unset one outside the map.
    MapCell cellOrUnset(int col, int row) const { return contains(col, row) ? at(col, row) : MapCell(); }
    // Row by row from the top-left.
    std::span<const MapCell> cells() const { return m_cells; }

    friend bool operator==(const TileMap&, const TileMap&) = default;

private:
    friend class MapWriter;

    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_maxCol + 1) + static_cast<std::size_t>(col);
    }
    // Cells that still lie inside keep their value; new ones are unset.
    void reallocate(int maxCol, int maxRow);
    void release();

    int m_maxCol = -1;
    int m_maxRow = -1;
    std::vector<MapCell> m_cells;
};

// One of the three map grids as the editor has always shown them: the tile
// numbers, the palettes or the flip codes of the cells, as text (see celltext.h).
class CellTextGrid {
public:
    enum class Field { Tile, Palette, Flip };
    CellTextGrid(const TileMap& map, Field field) : m_map(map), m_field(field) {}

    bool allocated() const { return m_map.allocated(); }
    int maxCol() const { return m_map.maxCol(); }
    int maxRow() const { return m_map.maxRow(); }
    int columns() const { return m_map.columns(); }
    int rows() const { return m_map.rows(); }
    bool contains(int col, int row) const { return m_map.contains(col, row); }
    // The text of a cell inside the map.
    std::string_view at(int col, int row) const;

private:
    const TileMap& m_map;
    Field m_field;
};

} // namespace quendrel
