#pragma once

#include "editor/form1.h"

namespace quendrel {

// The map one row higher / lower, one column wider / narrower ("+" and "-" in
// "Info RAW", and their twins under "Dimensioni RAW").
void Command2_Click(Form1& form);
void Command4_Click(Form1& form);
void Command5_Click(Form1& form);
void Command6_Click(Form1& form);

// The map at exactly columns x rows cells (1 ... 256 each), every pixel of every
// cell in the view's drawing area; cells that still fit keep their value.
void setMapSize(Form1& form, int columns, int rows);
// "Imposta dimensioni...": asks for columns and rows in one dialog.
void mnuImpostaDimensioni_Click(Form1& form);

// The preset sizes: the intro screen and the world map, wider in 8BPP mode; both repaint the map.
void mnuIntro_Click(Form1& form);
void mnuMappaRS_Click(Form1& form);

// Sets the map mode and the "Metodo" menu's check marks that show it.
void setMapMode(Form1& form, MapMode mode);
// The same, with the controls that serve 4BPP only enabled or not to match.
void applyMapMode(Form1& form, MapMode mode);
// The map mode. Leaving the other mode asks first and repaints the map.
void mn4bpp_Click(Form1& form);
void mn8bpp_Click(Form1& form);
void mn8bppText_Click(Form1& form);

// Sets the order of the map file's cells and the check marks of "Ordine delle celle".
void setCellOrder(Form1& form, CellOrder order);
// "Per righe" / "A screenblock". Screenblocks need a map whose columns and rows
// are multiples of 32: with any other size the choice is refused with a message.
void mnuPerRighe_Click(Form1& form);
void mnuScreenblock_Click(Form1& form);

// "Palette 1" ... "Palette 16": every cell gets palette `index` (0 ... 15).
void mnPalette_Click(Form1& form, int index);

} // namespace quendrel
