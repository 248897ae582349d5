#pragma once

#include "editor/form1.h"

namespace quendrel {

// The fills of a right click with Shift or Alt. Each paints a cell as a left
// click there would paint its own cell (the selection's first tile, mirrored as
// the flips say, with the chosen palette; the brush's first cell while the
// clipboard is the brush), and returns how many cells it
// painted; a cell outside the map paints none. Cells are equal when tile state
// and number, palette and flips all are.

// The area of cells equal to (col, row) joined to it up, down, left or right
// (never across a corner).
int fillArea(Form1& form, int col, int row);
// Every cell of the map equal to (col, row).
int replaceEqualCells(Form1& form, int col, int row);

} // namespace quendrel
