#pragma once

#include "editor/celldrawing.h"
#include "editor/history.h"
#include "editor/palettefile.h"
#include "editor/tilemap.h"
#include "editor/tilesetindex.h"
#include "toolkit/picturefile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// The map's file: where it was last saved or opened from ("" for none yet),
// the history's state it holds, and how it is packed.
struct DocumentFile {
    std::string path;
    std::uint64_t savedState = 0;
    MapCompression compression = MapCompression::None; // how the file packs the map's bytes
};

// The map being edited, apart from any window: its cells (the one source of its
// size), how its file holds them, the index of the tileset it is drawn from,
// the palette and the tileset's colour indexes, its file and saved state, and
// its history. The window shows it and turns its controls' events into changes
// of it; the command line decodes a file into one and draws it without a window.
struct MapDocument {
    TileMap cells;
    MapMode mode = MapMode::FourBpp;
    CellOrder order = CellOrder::Rows;               // "Ordine delle celle"; 8BPP files are always by rows
    TilesetIndex TilesetTable;                       // the number of every tile of the tileset
    ColourIndexes tilesetColours;                    // the tileset as colour indexes; none for a truecolour picture
    int tilesetTileCount = TilesetIndex::kEveryTile; // how many of the picture's tiles, row by row, are the tileset's
    int firstTile = 0;                               // the number of the tileset's first tile
    PaletteColours palette;                          // a palette file's, or the tileset's own colour table
    bool paletteFromFile = false;
    std::vector<Rgb> paletteFileColours; // the palette file's colours, from bank paletteBank on
    int paletteBank = 0;
    EditHistory history;
    DocumentFile file;

    // The palette the cells are drawn in: the palette file's colours at their bank
    // over the tileset's colour table, or the table alone.
    BankedPalette bankedPalette() const {
        return paletteAtBank(paletteFromFile ? std::span<const Rgb>(paletteFileColours) : std::span<const Rgb>(),
                             paletteBank, paletteFromColourTable(tilesetColours.table));
    }

    int columns() const { return cells.columns(); }
    int rows() const { return cells.rows(); }
    // The order the map's file holds its cells in: the one chosen, in the modes
    // of two bytes a cell (a one-byte GBA map has no screenblocks).
    CellOrder fileOrder() const { return modeHasScreenblocks(mode) ? order : CellOrder::Rows; }
    // Whether the map differs from what its file holds (or, without a file, from
    // the empty map of a new window).
    bool hasUnsavedChanges() const { return history.state() != file.savedState; }

    // What the cells are drawn from: the tileset picture, read as `outside` past
    // its edge, the mode, and with `paletteShown` and an indexed tileset the
    // palette's colours; a cell without a tile shows `background`.
    CellArt art(const Picture& tileset, Rgb outside, bool paletteShown, Rgb background) const {
        CellArt a;
        a.tileset = &tileset;
        a.outside = outside;
        a.index = &TilesetTable;
        a.mode = mode;
        if (paletteShown && !tilesetColours.empty()) {
            a.indexes = &tilesetColours;
            a.palette = &palette;
        }
        a.background = background;
        return a;
    }
};

} // namespace quendrel
