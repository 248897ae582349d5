#include "editor/floodfill.h"

#include "editor/mapclipboard.h"
#include "editor/painting.h"

#include <cstddef>
#include <vector>

namespace quendrel {

namespace {

// What a click puts at its own cell: the brush's top-left cell, or the block
// tile at the block's corner (the last column or row along a mirrored axis).
void paintFirstTile(Form1& form, int col, int row) {
    if (clipboardBrushActive(form)) {
        putCell(form, col, row, form.clipboard.at(0, 0));
        return;
    }
    const int s = paintFlipHorizontal(form) ? selectionColumns(form) - 1 : 0;
    const int q = paintFlipVertical(form) ? selectionRows(form) - 1 : 0;
    paintSelectionTile(form, s, q, col, row);
}

} // namespace

int fillArea(Form1& form, int col, int row) {
    const TileMap& map = form.doc.cells;
    if (!map.contains(col, row)) {
        return 0;
    }
    const MapCell target = map.at(col, row);
    const int columns = map.columns();
    const auto indexOf = [columns](int c, int r) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
    };
    // The area is marked first with an explicit stack, each cell queued at most
    // once, so the fill takes time in proportion to the map and a large area
    // cannot exhaust the call stack; it is then painted row by row, the order
    // the map and its picture are laid out in.
    std::vector<bool> inArea(map.cells().size(), false);
    std::vector<std::pair<int, int>> pending{{col, row}};
    inArea[indexOf(col, row)] = true;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        for (const auto& [nc, nr] :
             {std::pair{c - 1, r}, std::pair{c + 1, r}, std::pair{c, r - 1}, std::pair{c, r + 1}}) {
            if (map.contains(nc, nr) && !inArea[indexOf(nc, nr)] && map.at(nc, nr) == target) {
                inArea[indexOf(nc, nr)] = true;
                pending.emplace_back(nc, nr);
            }
        }
    }
    int painted = 0;
    for (int r = 0; r < map.rows(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (inArea[indexOf(c, r)]) {
                paintFirstTile(form, c, r);
                ++painted;
            }
        }
    }
    return painted;
}

int replaceEqualCells(Form1& form, int col, int row) {
    const TileMap& map = form.doc.cells;
    if (!map.contains(col, row)) {
        return 0;
    }
    const MapCell target = map.at(col, row);
    int painted = 0;
    for (int r = 0; r < map.rows(); ++r) {
        for (int c = 0; c < map.columns(); ++c) {
            if (map.at(c, r) == target) {
                paintFirstTile(form, c, r);
                ++painted;
            }
        }
    }
    return painted;
}

} // namespace quendrel
