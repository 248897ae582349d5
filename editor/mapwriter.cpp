#include "editor/mapwriter.h"

#include "editor/blt.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

void MapWriter::noteCell(int col, int row) { m_change.cells = m_change.cells.united({col, row, 1, 1}); }

bool MapWriter::setCell(int col, int row, MapCell cell) {
    if (!m_map.contains(col, row)) {
        return false;
    }
    MapCell& slot = m_map.m_cells[m_map.index(col, row)];
    if (m_recording && slot != cell) {
        m_change.edits.push_back({col, row, slot, cell});
    }
    slot = cell;
    noteCell(col, row);
    return true;
}

void MapWriter::setCells(int columns, int rows, std::span<const MapCell> cells) {
    const auto at = [columns](int col, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col);
    };
    if (m_recording) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                setCell(c, r, cells[at(c, r)]);
            }
        }
        return;
    }
    // Unrecorded, each row that fits is one copy.
    const int keptColumns = std::min(columns, m_map.columns());
    const int keptRows = std::min(rows, m_map.rows());
    if (keptColumns <= 0 || keptRows <= 0) {
        return;
    }
    for (int r = 0; r < keptRows; ++r) {
        std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(at(0, r)), keptColumns,
                    m_map.m_cells.begin() + static_cast<std::ptrdiff_t>(m_map.index(0, r)));
    }
    m_change.cells = m_change.cells.united({0, 0, keptColumns, keptRows});
}

void MapWriter::drawTile(const PictureView& tileset, int srcX, int srcY, int col, int row, bool flipH, bool flipV) {
    const DestRect d = mapCellRect(col, row, flipH, flipV);
    const Rect drawn = Blt(m_picture, d.x, d.y, d.width, d.height, tileset, srcX, srcY, kTileSize, kTileSize);
    if (!m_change.pixels.contains(drawn)) {
        m_change.pixels = m_change.pixels.united(drawn);
    }
}

void MapWriter::notePicture() {
    m_picture.markAllDirty();
    m_change.pixels = m_change.pixels.united({0, 0, m_picture.image().width(), m_picture.image().height()});
}

void MapWriter::clearPicture() {
    m_picture.cls();
    notePicture();
}

void MapWriter::resize(int maxCol, int maxRow) {
    if (!m_change.resized) {
        m_change.resized = true;
        m_change.columnsBefore = m_map.columns();
        m_change.rowsBefore = m_map.rows();
    }
    if (maxCol < 0 || maxRow < 0) {
        maxCol = maxRow = -1;
    }
    if (m_recording) {
        // Cells that no longer fit are recorded as lost, so the change can be undone.
        for (int r = 0; r <= m_map.maxRow(); ++r) {
            for (int c = 0; c <= m_map.maxCol(); ++c) {
                if ((c > maxCol || r > maxRow) && m_map.at(c, r) != MapCell()) {
                    m_change.edits.push_back({c, r, m_map.at(c, r), MapCell()});
                }
            }
        }
    }
    if (maxCol < 0) {
        m_map.release();
    } else {
        m_map.reallocate(maxCol, maxRow);
    }
}

void MapWriter::startRecording() {
    m_recording = true;
    m_change.edits.clear();
}

MapChange MapWriter::takeChange() {
    MapChange change = std::move(m_change);
    m_change = {};
    m_recording = false;
    // Each cell once: its first value before and its last value after, row by row.
    std::stable_sort(change.edits.begin(), change.edits.end(), [](const CellEdit& a, const CellEdit& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    std::vector<CellEdit> merged;
    merged.reserve(change.edits.size());
    for (const CellEdit& e : change.edits) {
        if (!merged.empty() && merged.back().col == e.col && merged.back().row == e.row) {
            merged.back().after = e.after;
        } else {
            merged.push_back(e);
        }
    }
    std::erase_if(merged, [](const CellEdit& e) { return e.before == e.after; });
    change.edits = std::move(merged);
    return change;
}

} // namespace quendrel
