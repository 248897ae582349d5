#pragma once

#include "editor/form1.h"

namespace quendrel {

// The flip boxes as the painting reads them: "Flip Orizzontale" and "Flip Verticale".
bool flipHorizontal(const Form1& form);
bool flipVertical(const Form1& form);
// The flips a painted cell gets: the boxes' in 4BPP mode, none in 8BPP mode,
// whose one-byte cells cannot hold a flip (the boxes keep their ticks for 4BPP).
bool paintFlipHorizontal(const Form1& form);
bool paintFlipVertical(const Form1& form);

// A press on the map view. The left button paints the selection at the cell
// under the mouse, the right one picks up or fills; the middle one does nothing.
void Picture2_MouseDown(Form1& form, int button, int shift, double x, double y);
// The end of a press on the map view: a press, its drag and this release are one gesture.
void Picture2_MouseUp(Form1& form, int button, int shift, double x, double y);

// Paints the selection with its top-left tile at cell (CellX, CellY): the bounds
// test, then each tile of the selection drawn mirrored as the flips say, and the
// cells written with the number of the tile drawn, the palette and the flips.
// Cells of a block outside the map are drawn clipped and not written.
void paintSelectionAtCell(Form1& form);
void paintSelectionAt(Form1& form, int col, int row);
// One tile of that: the selection's tile in block column s and row q drawn into
// cell (col, row) mirrored as the flips say, and the cell written as a paint
// writes it (a cell outside the map is drawn clipped and not written).
void paintSelectionTile(Form1& form, int s, int q, int col, int row);
// The selection's size in tiles.
int selectionColumns(const Form1& form);
int selectionRows(const Form1& form);

// "Salva Immagine", "Cancella Immagine", "Ridisegna Immagine" and "Salva
// TileMap", which a painted map makes usable.
void enablePaintedMapMenus(Form1& form);

// Every cell of 0 ... lastCol x 0 ... lastRow painted as a left click there
// would, columns outer, rows inner; the click's other effects (cell, caption,
// cursor, menus) happen once, as the last click leaves them.
void paintCells(Form1& form, int lastCol, int lastRow);
// The same over 0 ... MapMaxCol x 0 ... MapMaxRow.
void paintEveryCell(Form1& form);

// The map frame's caption shows the last cell addressed.
void showMapFrameCaption(Form1& form);

} // namespace quendrel
