#pragma once

#include "editor/mapcell.h"
#include "editor/tilemap.h"
#include "editor/tilesetindex.h"
#include "toolkit/picture.h"
#include "toolkit/picturefile.h"

#include <array>
#include <span>
#include <vector>

namespace quendrel {

// The colours of a palette file or of an indexed tileset's colour table, with the
// colour every index shows in each palette row worked out once: rows 0 ... 15 for
// the 4BPP palettes (a tile's value is its index mod 16: value 0 the backdrop,
// colour 0; any other value v colour 16 x row + v), row 16 for the 256-colour
// modes (index i colour i).
class PaletteColours {
public:
    PaletteColours() { set({}); }
    // `colours` in order; the rest of the 256 black.
    void set(std::span<const Rgb> colours);
    const std::vector<Rgb>& colours() const { return m_colours; }
    // The colour of each index in palette row `paletteRow`, -1 for all 256 colours.
    const std::array<Rgb, 256>& row(int paletteRow) const {
        return m_rows[static_cast<std::size_t>(paletteRow < 0 || paletteRow > 15 ? 16 : paletteRow)];
    }

private:
    std::vector<Rgb> m_colours;
    std::array<std::array<Rgb, 256>, 17> m_rows{};
};

// What a map cell is drawn from: the tileset picture and its index, the map's
// mode (8BPP draws no flips; only 4BPP has palette rows), and, while the palette
// view is on, the tileset's colour indexes and the palette.
struct CellArt {
    const Picture* tileset = nullptr; // none: every cell shows the background
    Rgb outside = 0;                  // what a tile reads past the tileset picture's edge
    const TilesetIndex* index = nullptr;
    MapMode mode = MapMode::FourBpp;
    const ColourIndexes* indexes = nullptr; // set: the tiles in the palette's colours
    const PaletteColours* palette = nullptr;
    Rgb background = 0; // a cell without a tile the tileset has
};

// Draws cell (col, row) holding `cell` into the 8 x 8 square of `dest` at
// (8 col, 8 row), clipped to `dest`: the tile the cell names, an exact mirror of
// it along each flipped axis, in its palette's colours when the art says so; the
// background for a cell without a tile, or with one the tileset lacks. The
// square drawn is returned. The same cell always gives the same pixels, so a
// picture drawn cell by cell in any order equals one drawn at once.
Rect drawCell(Picture& dest, int col, int row, MapCell cell, const CellArt& art);

// Draws the cells of `area` (columns and rows of `map`) into `dest`, a line of
// the picture at a time across each row of cells: the same pixels as drawCell
// for each. Returns the pixels drawn.
Rect drawCells(Picture& dest, const TileMap& map, const Rect& area, const CellArt& art);

// The whole map drawn into a picture of its own, 8 x 8 pixels a cell.
Picture drawMap(const TileMap& map, const CellArt& art);

} // namespace quendrel
