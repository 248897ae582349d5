#pragma once

#include "editor/form1.h"

namespace quendrel {

// Paints the current selection at every cell of the view's extent as a left
// click there would (columns outer), then puts the cursor home. A block leaves
// every cell with what a click puts at its own cell.
void Riempi(Form1& form);
// The selection moved to the tileset's first tile and the label showing "N° 0".
void homeSelection(Form1& form);

// "Ridisegna Immagine": every cell repainted with the tileset's first tile.
void mnuRidisegna_Click(Form1& form);
// "Cancella Immagine": the map picture emptied and every cell marked cleared.
void mnuCancellaImmy_Click(Form1& form);

} // namespace quendrel
