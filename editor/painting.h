#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// The flip boxes as the painting reads them: "Flip Orizzontale" and "Flip Verticale".
bool flipHorizontal(const Form1& form);
bool flipVertical(const Form1& form);
// The flip code of the current flip boxes: "0", "4", "8" or "C".
const char* currentFlipCode(const Form1& form);

// A press on the map view. The left button paints the selection at the cell
// under the mouse, the right one picks up or fills; the middle one does nothing.
void Picture2_MouseDown(Form1& form, int button, int shift, double x, double y);

// Paints the selection with its top-left tile at cell (CellX, CellY): the bounds
// test, then a single tile or a block, drawn mirrored as the flip boxes say, with
// the grids written. Cells of a block outside the grids are drawn clipped and not written.
void paintSelectionAtCell(Form1& form);

// "Salva Immagine", "Cancella Immagine", "Ridisegna Immagine" and "Salva
// TileMap", which a painted map makes usable.
void enablePaintedMapMenus(Form1& form);

// Every map cell painted by a synthetic left click, columns outer, rows inner,
// over 0 ... MapMaxCol x 0 ... MapMaxRow.
void paintEveryCell(Form1& form);

// The caption of the map frame for the last cell addressed.
std::string mapFrameCaption(const Form1& form);

} // namespace quendrel
