#pragma once

#include "editor/mapcell.h"
#include "toolkit/picture.h"
#include "toolkit/units.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quendrel {

// A rectangle of map cells that the face outlines over the map: x and y are the
// first column and row, width and height count cells.
struct CellArea {
    bool active = false;
    Rect cells;
    // The same rectangle in the map picture's pixels.
    Rect pixels() const {
        return {kTileSize * cells.x, kTileSize * cells.y, kTileSize * cells.width, kTileSize * cells.height};
    }
};

// Cells copied from a map: tiles, palettes and flips, row by row. A plain value,
// so that it can be handed to another window whose map uses the same tileset.
struct MapClipboard {
    int columns = 0;
    int rows = 0;
    std::vector<MapCell> cells;

    bool empty() const { return cells.empty(); }
    MapCell at(int col, int row) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col)];
    }
};

// What the left button does on the map. The right button picks up whichever is
// chosen, and the gestures with a key held stay shortcuts to the tools: Shift and
// a left drag selects, Shift and a right click fills the area, Alt and a right
// click replaces, Ctrl and a right click fills the whole map.
enum class MapTool : std::uint8_t { Paint, FillArea, Replace, Select, PickUp };

// What the press on the map now held began; its drag and its release continue it.
struct MapGesture {
    enum class Kind : std::uint8_t {
        Plain,     // a left press paints and its drag paints on, a right drag picks up (as always)
        Selecting, // Shift and the left button: the drag spans the map selection from the anchor
        PickingUp, // the left button with the pick-up tool: its drag picks up as a right drag does
        Finished,  // the press did all it does (placed or dropped the floating paste, filled an
                   // area): its drag neither paints nor picks up
    };
    Kind kind = Kind::Plain;
    int anchorCol = 0;
    int anchorRow = 0;
};

// A left press on the tileset that a drag spans a block from: the tile it was
// on, and whether the drag has left that tile yet (until it has, the press is a
// plain click and the block size stays).
struct TilesetDrag {
    bool pressed = false;
    bool spanning = false;
    int col = 0;
    int row = 0;
};

} // namespace quendrel
