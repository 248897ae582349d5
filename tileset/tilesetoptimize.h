#pragma once

#include "editor/form1.h"
#include "editor/mapcell.h"
#include "editor/tilesetindex.h"
#include "tileset/tilesheet.h"

#include <span>
#include <vector>

namespace quendrel {

// A tileset with only the tiles the map's cells use, each once: what became of
// the tileset, of every cell, and the counts for the status bar.
struct LeanTileset {
    TileSheet sheet;            // the tiles kept, in their old order, as many a row as before
    std::vector<MapCell> cells; // the cells renumbered, in the order given
    int tilesBefore = 0;        // the tileset's numbered tiles
    int unused = 0;             // tiles no cell named
    int duplicates = 0;         // used tiles equal to a kept one (or, with flips, to a mirror of it)
    int kept() const { return tilesBefore - unused - duplicates; }
    bool changed() const { return unused > 0 || duplicates > 0; }
};

// Keeps the tiles of `sheet` (numbered by `index`) that `cells` name, and of
// tiles alike one copy, the first. Two tiles are alike when the cells draw them
// alike: an indexed tileset's tiles by their colour indexes (in 4BPP only the
// place in the palette row, index mod 16, as the palette rows show them), a
// truecolour one's by their pixels; in the modes whose cells hold flips a
// horizontal, vertical or double mirror of a kept tile is that tile with the
// flips combined. A cell keeps its palette; one naming no tile of the tileset
// stays as it is. What lies past the picture's edge reads `outside`.
LeanTileset leanTileset(const TileSheet& sheet, const TilesetIndex& index, std::span<const MapCell> cells, MapMode mode,
                        Rgb outside);

// "Strumenti" > "Ottimizza TileSet": the tileset made lean and the cells renumbered
// to match, as one step of the history, with the counts in the status bar.
void mnuOttimizzaTileset_Click(Form1& form);

} // namespace quendrel
