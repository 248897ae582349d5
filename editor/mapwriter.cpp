/*
 * Puts cells into the map, draws them and gathers what changed in m_change until takeChange hands
 * it over. Writes, redraws and resizes widen its rectangles or note the old size. While recording,
 * a copy of the whole map from the start is compared with the present one, which yields the patch
 * for an undo. swapCells exchanges such a patch with the map, leaving in it what is needed to go
 * back.
 */
#include "editor/mapwriter.h"

#include <algorithm>

namespace quendrel {

namespace {

Rect bounds(const Picture& picture) { return {0, 0, picture.width(), picture.height()}; }

} // namespace

// Without an art source the cells get default art over the view's own background colour.
CellArt MapWriter::art() const {
    if (m_art) {
        return m_art();
    }
    CellArt none;
    none.background = m_picture.backColor;
    return none;
}

void MapWriter::notePixels(const Rect& drawn) {
    if (drawn.empty()) {
        return;
    }
    // Marked on every drawing, even when the gathered rectangle already covers these pixels, since
    // that rectangle only sums up the change.
    m_picture.markDirty(drawn);
    if (!m_change.pixels.contains(drawn)) {
        m_change.pixels = m_change.pixels.united(drawn);
    }
}

// The bounds check must precede index(). The cell is noted even when its value stays the same;
// takeChange sorts those out by comparing.
bool MapWriter::writeCell(int col, int row, MapCell cell) {
    if (!m_map.contains(col, row)) {
        return false;
    }
    m_map.m_cells[m_map.index(col, row)] = cell;
    noteCell(col, row);
    return true;
}

bool MapWriter::setCell(int col, int row, MapCell cell) {
    if (!writeCell(col, row, cell)) {
        return false;
    }
    notePixels(drawCell(m_picture.drawingSurface(), col, row, cell, art()));
    return true;
}

void MapWriter::setCells(int columns, int rows, std::span<const MapCell> cells) {
    const int keptColumns = std::min(columns, m_map.columns());
    const int keptRows = std::min(rows, m_map.rows());
    if (keptColumns <= 0 || keptRows <= 0) {
        return;
    }
    for (int r = 0; r < keptRows; ++r) {
        // The source advances by the block's full width, not the kept one: with 40 columns going
        // into a map of 30, row 2 starts at cell 80 and 30 cells are copied. `cells` must reach
        // the end of the last kept row.
        std::copy_n(cells.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * static_cast<std::size_t>(columns)),
                    keptColumns, m_map.m_cells.begin() + static_cast<std::ptrdiff_t>(m_map.index(0, r)));
    }
    const Rect area{0, 0, keptColumns, keptRows};
    m_change.cells = m_change.cells.united(area);
    redraw(area);
}

void MapWriter::redraw(const Rect& cells) { notePixels(drawCells(m_picture.drawingSurface(), m_map, cells, art())); }

void MapWriter::redrawAll() {
    Picture& picture = m_picture.drawingSurface();
    const CellArt a = art();
    const int drawnWidth = kTileSize * std::max(0, m_map.columns());
    const int drawnHeight = kTileSize * std::max(0, m_map.rows());
    // Only the strips right of and below the cells are cleared; the cells' own area is left to
    // drawCells. A map without cells gives 0 for both extents, so the background covers the whole
    // picture.
    picture.fill({drawnWidth, 0, picture.width(), picture.height()}, a.background);
    picture.fill({0, drawnHeight, picture.width(), picture.height()}, a.background);
    drawCells(picture, m_map, {0, 0, m_map.columns(), m_map.rows()}, a);
    notePixels(bounds(picture));
}

// Only the first call since the last take counts: going from 30 columns to 20 and then 25 still
// reports 30. It has to run before the map's size changes.
void MapWriter::keepSizeBefore() {
    if (!m_change.resized) {
        m_change.resized = true;
        m_change.columnsBefore = m_map.columns();
        m_change.rowsBefore = m_map.rows();
    }
}

void MapWriter::setViewSize(int widthTwips, int heightTwips) {
    if (widthTwips == m_picture.outerWidthTwips() && heightTwips == m_picture.outerHeightTwips()) {
        return;
    }
    keepSizeBefore();
    m_picture.setOuterSize(widthTwips, heightTwips);
    // Cells cut short by the old edge come back whole.
    redrawAll();
}

void MapWriter::resize(int maxCol, int maxRow) {
    if (maxCol < 0 || maxRow < 0) {
        maxCol = maxRow = -1;
    }
    keepSizeBefore();
    if (maxCol == m_map.maxCol() && maxRow == m_map.maxRow()) {
        return;
    }
    // Covers the larger of both extents, 30 x 25 when 30 x 20 becomes 20 x 25. Shrinking and
    // growing back ends at the old size with cells lost that no write noted; through this area
    // takeChange still compares them.
    m_resizedArea =
        m_resizedArea.united({0, 0, std::max(m_map.columns(), maxCol + 1), std::max(m_map.rows(), maxRow + 1)});
    if (maxCol < 0) {
        m_map.release();
    } else {
        m_map.reallocate(maxCol, maxRow);
    }
    redrawAll();
}

// Changes not yet taken are discarded here, so take them first if they are still needed.
void MapWriter::startRecording() {
    m_recording = true;
    m_change = {};
    m_resizedArea = {};
    m_before = m_map;
    m_viewWidthBefore = m_picture.outerWidthTwips();
    m_viewHeightBefore = m_picture.outerHeightTwips();
}

MapChange MapWriter::takeChange() {
    MapChange change = std::move(m_change);
    // Moving leaves plain numbers and flags as they were, so without this reset the next take
    // would report the old rectangles again.
    m_change = {};
    if (!m_recording) {
        return change;
    }
    m_recording = false;
    CellPatch& patch = change.before;
    // The view's size counts too: a view a few pixels wider with the same cells still needs a
    // whole patch to be undone.
    const bool sizeChanged = m_before.maxCol() != m_map.maxCol() || m_before.maxRow() != m_map.maxRow() ||
                             m_viewWidthBefore != m_picture.outerWidthTwips() ||
                             m_viewHeightBefore != m_picture.outerHeightTwips();
    if (sizeChanged) {
        patch.whole = true;
        patch.columns = m_before.columns();
        patch.rows = m_before.rows();
        patch.viewWidthTwips = m_viewWidthBefore;
        patch.viewHeightTwips = m_viewHeightBefore;
        patch.dense.assign(m_before.m_cells.begin(), m_before.m_cells.end());
        patch.area = {0, 0, std::max(0, patch.columns), std::max(0, patch.rows)};
        return change;
    }
    // The same size: only the cells that differ within what was written.
    const Rect area =
        change.cells.united(m_resizedArea).intersected({0, 0, std::max(0, m_map.columns()), std::max(0, m_map.rows())});
    std::size_t differing = 0;
    for (int r = area.y; r < area.bottom(); ++r) {
        for (int c = area.x; c < area.right(); ++c) {
            differing += m_before.at(c, r) != m_map.at(c, r) ? 1 : 0;
        }
    }
    if (differing == 0) {
        return change;
    }
    const auto cellsInArea = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
    // Dense costs four bytes for each cell of the area, sparse eight for each differing one. In a
    // 10 x 10 area, 50 differing cells cost 400 bytes either way and go dense; 49 go sparse with
    // 392.
    if (2 * differing >= cellsInArea) {
        patch.area = area;
        patch.dense.reserve(cellsInArea);
        for (int r = area.y; r < area.bottom(); ++r) {
            const MapCell* row = m_before.m_cells.data() + m_before.index(area.x, r);
            patch.dense.insert(patch.dense.end(), row, row + area.width);
        }
    } else {
        patch.sparse.reserve(differing);
        for (int r = area.y; r < area.bottom(); ++r) {
            for (int c = area.x; c < area.right(); ++c) {
                if (m_before.at(c, r) != m_map.at(c, r)) {
                    patch.sparse.push_back(
                        {static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(r), m_before.at(c, r)});
                }
            }
        }
    }
    return change;
}

void MapWriter::swapCells(CellPatch& patch) {
    if (patch.whole) {
        // The present state is copied before anything is altered, as it becomes the patch that
        // reverses this call.
        CellPatch shown;
        shown.whole = true;
        shown.columns = m_map.columns();
        shown.rows = m_map.rows();
        shown.viewWidthTwips = m_picture.outerWidthTwips();
        shown.viewHeightTwips = m_picture.outerHeightTwips();
        shown.area = {0, 0, std::max(0, shown.columns), std::max(0, shown.rows)};
        shown.dense.assign(m_map.m_cells.begin(), m_map.m_cells.end());
        keepSizeBefore();
        // Set directly rather than through setViewSize, which would draw the old cells once more
        // before the new ones are in place.
        m_picture.setOuterSize(patch.viewWidthTwips, patch.viewHeightTwips);
        if (patch.columns <= 0 || patch.rows <= 0) {
            m_map.release();
        } else {
            m_map.m_maxCol = patch.columns - 1;
            m_map.m_maxRow = patch.rows - 1;
            m_map.m_cells = std::move(patch.dense);
        }
        patch = std::move(shown);
        if (m_map.allocated()) {
            m_change.cells = m_change.cells.united({0, 0, m_map.columns(), m_map.rows()});
        }
        redrawAll();
        return;
    }
    if (!patch.dense.empty()) {
        const Rect& a = patch.area;
        for (int r = a.y; r < a.bottom(); ++r) {
            MapCell* row = m_map.m_cells.data() + m_map.index(a.x, r);
            // The rectangle has to fit the map at its present size, as nothing checks it here.
            // Patches must therefore be exchanged in history order, with the map back at the size
            // they were taken at.
            std::swap_ranges(row, row + a.width, patch.dense.begin() + static_cast<std::ptrdiff_t>(r - a.y) * a.width);
        }
        m_change.cells = m_change.cells.united(a);
        redraw(a);
    }
    for (CellPatch::Placed& p : patch.sparse) {
        if (m_map.contains(p.col, p.row)) {
            MapCell& slot = m_map.m_cells[m_map.index(p.col, p.row)];
            // After the swap the patch holds the map's former value. setCell then writes the new
            // one over itself, which gets the cell noted and drawn.
            std::swap(slot, p.cell);
            setCell(p.col, p.row, slot);
        }
    }
}

} // namespace quendrel
