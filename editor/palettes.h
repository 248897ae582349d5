#pragma once

#include "editor/form1.h"

namespace quendrel {

// Palettes drawn in their colours, the GBA's way. With "Mostra colori delle
// palette" ticked and an indexed tileset, a tile is drawn from its colour
// indexes: in 4BPP mode index i of a cell of palette p takes colour
// 16 x p + (i mod 16) of the palette, and the backdrop (colour 0) where i mod 16
// is 0; in the 256-colour modes index i takes colour i.

// Whether the map and the preview show the palette's colours.
bool paletteColoursShown(const Form1& form);

// The palette row a tile of palette `palette` is drawn in: the palette itself in
// 4BPP mode, -1 (all 256 colours) in the one-palette modes.
int paletteRowOf(const Form1& form, int palette);

// Where to draw the tileset's 8 x 8 tile at (srcX, srcY) from: the tileset view
// itself, or, while the palette's colours are shown, that tile in the colours of
// `paletteRow`, made for the purpose.
struct TileSource {
    const PictureView& view;
    int x;
    int y;
};
TileSource tileSource(Form1& form, int srcX, int srcY, int paletteRow);

// The palette shown from now on: `colours` in order, the rest of its 256 black.
void setPaletteColours(Form1& form, const std::vector<Rgb>& colours);
// The palette shown from now on: the document's palette file at its bank over the
// tileset's colour table (the table alone without a file); returns it.
BankedPalette usePaletteOfDocument(Form1& form);

// A tileset was opened: its colour indexes (none for a truecolour picture) decide
// whether the palette items are usable; a palette not read from a file becomes
// the tileset's own colour table.
void useTilesetColours(Form1& form, ColourIndexes colours);
// The "Visualizza" menu opens: with a truecolour tileset, the status bar says why
// its palette items cannot be used.
void mnuVisualizza_Open(Form1& form);

// The map's colours changed (the view turned on or off, another palette): the
// whole map is drawn again.
void showNewColours(Form1& form);

// Draws every map cell again from the tileset, as the view now shows them; the
// cells do not change.
void redrawMapFromCells(Form1& form);

} // namespace quendrel
