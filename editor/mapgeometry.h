#pragma once

#include "editor/form1.h"

#include <cstdint>
#include <string>

namespace quendrel {

// Sizes the map from the map view's drawing area: its last column and row become
// round(W / 8 - 1) and round(H / 8 - 1). Every cell that still lies inside the
// new extent keeps its value and new cells start empty, so a resize never loses
// what the map picture shows. A drawing area too small for one cell leaves the
// map without cells and the scroll bars as they were, and returns false;
// MapMaxCol() and MapMaxRow() are then -1.
bool CalcolaTotaleMappa(Form1& form);

// The steps of one tile a scroll bar needs to bring the last of `extent` pixels
// into a container that shows `shown` of them.
int scrollStepsToReveal(int extent, int shown);

// The outer extent in twips of `numero` tiles (numero x 120 at 15 twips a pixel).
std::int32_t ConvertiInNumeroTile(std::int32_t numero);

// A map view taller than 512 pixels gets its vertical scroll bar, with one step
// per tile of its height; a lower one is left as it is.
void showTallMapScrollBar(Form1& form);

// Status bar panel 1: the tileset cell last addressed, scaled by the selection's height.
Message tilesetCoordinatesText(const Form1& form);
// Status bar panel 2: the map view's outer size in twips.
Message mapSizeText(const Form1& form);
// The fourth status place: the map cell under the pointer, column and row in
// tiles, then its tile number, palette and flips in the labels' hexadecimal
// ("Cella 3, 4 - tile 1A3, palette 5, flip O"), only what the map's mode keeps;
// "vuota" for a cell without a tile, no message off the map.
Message pointerCellText(const Form1& form, int col, int row);

} // namespace quendrel
