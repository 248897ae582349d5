/*
 * Resizes, builds and empties the map's row-by-row cell array, changing it together with the last
 * column and row by which it is indexed, and gives one chosen field of a cell as text.
 */
#include "editor/tilemap.h"

#include "editor/celltext.h"

#include <algorithm>

namespace quendrel {

void TileMap::reallocate(int maxCol, int maxRow) {
    std::vector<MapCell> cells(static_cast<std::size_t>(maxCol + 1) * static_cast<std::size_t>(maxRow + 1));
    // An unallocated map has last index -1, so nothing is kept. Going from 4 x 3 cells to 6 x 2
    // keeps 4 columns of 2 rows.
    const int keptCols = std::min(maxCol, m_maxCol) + 1;
    const int keptRows = std::min(maxRow, m_maxRow) + 1;
    for (int r = 0; r < keptRows; ++r) {
        // index still counts with the old width, so m_maxCol must not change before the copy is
        // done.
        const auto from = m_cells.begin() + static_cast<std::ptrdiff_t>(index(0, r));
        std::copy(from, from + keptCols, cells.begin() + static_cast<std::ptrdiff_t>(r) * (maxCol + 1));
    }
    m_cells = std::move(cells);
    m_maxCol = maxCol;
    m_maxRow = maxRow;
}

TileMap TileMap::fromCells(int columns, int rows, std::vector<MapCell> cells) {
    TileMap map;
    if (columns > 0 && rows > 0) {
        map.m_maxCol = columns - 1;
        map.m_maxRow = rows - 1;
        // Missing cells are filled in as unset and surplus ones dropped, so the array matches the
        // size.
        cells.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        map.m_cells = std::move(cells);
    }
    return map;
}

void TileMap::release() {
    m_cells.clear();
    m_cells.shrink_to_fit();
    m_maxCol = -1;
    m_maxRow = -1;
}

std::string_view CellTextGrid::at(int col, int row) const {
    const MapCell cell = m_map.at(col, row);
    switch (m_field) {
    case Field::Tile:
        return tileText(cell);
    case Field::Palette:
        return paletteText(cell);
    case Field::Flip:
        break;
    }
    return flipText(cell);
}

} // namespace quendrel
