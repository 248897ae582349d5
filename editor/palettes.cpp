/*
 * Draws map cells from their tiles, either straight from the tileset picture or, with the palette
 * view on, from the tileset's colour indexes looked up in the palette. The palette lives in
 * form.paletteColours; indexColours derives a lookup table from it for a palette row and keeps it
 * in the form until setPaletteColours marks the tables stale. For that reason the palette must be
 * replaced through setPaletteColours. Setting colours draws nothing, so showNewColours has to
 * follow for the map to show them.
 */
#include "editor/palettes.h"

#include "editor/palettefile.h"
#include "toolkit/units.h"

#include <algorithm>
#include <vector>

namespace quendrel {

bool paletteColoursShown(const Form1& form) { return form.mnuMostraColori.checked && !form.tilesetColours.empty(); }

// The clamp draws a palette of -1 in row 0, since -1 as a row means all 256 colours.
int paletteRowOf(const Form1& form, int palette) {
    return modeHoldsPalettes(form.mapMode) ? std::clamp(palette, 0, 15) : -1;
}

namespace {

// The colour each index of the tileset shows in palette row `paletteRow` (-1: the
// 256-colour modes), worked out once for each row.
const std::array<Rgb, 256>& indexColours(Form1& form, int paletteRow) {
    // Slots 0 to 15 are the palette rows and slot 16 the 256-colour case.
    const auto table = static_cast<std::size_t>(paletteRow < 0 ? 16 : paletteRow);
    std::array<Rgb, 256>& colourOf = form.colourOfIndex[table];
    if (!form.colourOfIndexKnown[table]) {
        for (int i = 0; i < 256; ++i) {
            // In row 3, index 18 takes colour 48 + 2 = 50 and index 16 takes 48; index 0 alone
            // takes the backdrop. Entries up to 255 are read, so paletteColours must hold 256.
            const int entry = paletteRow < 0 ? i : (i == 0 ? 0 : 16 * paletteRow + i % 16);
            colourOf[static_cast<std::size_t>(i)] = form.paletteColours[static_cast<std::size_t>(entry)];
        }
        form.colourOfIndexKnown[table] = true;
    }
    return colourOf;
}

} // namespace

// While colours are shown the result refers to form.colouredTile, which the next call paints over,
// so draw from it before asking for another tile.
TileSource tileSource(Form1& form, int srcX, int srcY, int paletteRow) {
    if (!paletteColoursShown(form)) {
        return {form.picPart, srcX, srcY};
    }
    const ColourIndexes& indexes = form.tilesetColours;
    const std::array<Rgb, 256>& colourOf = indexColours(form, paletteRow);
    PictureView& tile = form.colouredTile;
    Picture& out = tile.drawingSurface();
    // Settled once for the tile, so that a tile wholly inside skips the bounds test at each pixel.
    const bool inside =
        srcX >= 0 && srcY >= 0 && srcX + kTileSize <= indexes.width && srcY + kTileSize <= indexes.height;
    for (int y = 0; y < kTileSize; ++y) {
        Rgb* row = out.row(y);
        const int sy = srcY + y;
        if (inside) {
            const std::uint8_t* from = indexes.indexes.data() +
                                       static_cast<std::size_t>(sy) * static_cast<std::size_t>(indexes.width) +
                                       static_cast<std::size_t>(srcX);
            for (int x = 0; x < kTileSize; ++x) {
                row[x] = colourOf[from[x]];
            }
            continue;
        }
        for (int x = 0; x < kTileSize; ++x) {
            const int sx = srcX + x;
            // As a copy reads outside the tileset: its background.
            row[x] =
                sx >= 0 && sy >= 0 && sx < indexes.width && sy < indexes.height
                    ? colourOf[indexes.indexes[static_cast<std::size_t>(sy) * static_cast<std::size_t>(indexes.width) +
                                               static_cast<std::size_t>(sx)]]
                    : form.picPart.backColor;
        }
    }
    return {tile, 0, 0};
}

void setPaletteColours(Form1& form, const std::vector<Rgb>& colours) {
    form.colourOfIndexKnown.fill(false); // the colours of each index are worked out again
    form.paletteColours.assign(256, rgb(0, 0, 0));
    // The source must not be form.paletteColours itself, which has just been filled with black.
    // Entries past 256 are dropped.
    std::copy_n(colours.begin(), std::min<std::size_t>(colours.size(), 256), form.paletteColours.begin());
}

void useTilesetColours(Form1& form, ColourIndexes colours) {
    form.tilesetColours = std::move(colours);
    const bool indexed = !form.tilesetColours.empty();
    for (MenuItem* m : {&form.mnuCaricaPalette, &form.mnuPaletteTileset, &form.mnuMostraColori}) {
        m->enabled = indexed;
    }
    // A palette read from a file outlives a change of tileset, and so do its lookup tables, which
    // depend on the palette alone.
    if (!indexed) {
        form.mnuMostraColori.checked = false;
    } else if (!form.paletteFromFile) {
        setPaletteColours(form, paletteFromColourTable(form.tilesetColours.table));
    }
}

void mnuVisualizza_Open(Form1& form) {
    // The search keeps the text from being added again each time the menu opens.
    if (form.TilesetTable.exists() && form.tilesetColours.empty() &&
        form.StatusBar1.panels[2].find(kTruecolourTilesetText) == std::string::npos) {
        form.StatusBar1.panels[2] += std::string(" - ") + kTruecolourTilesetText;
    }
}

bool redrawCell(Form1& form, int col, int row) {
    const MapCell cell = form.tileMap.cellOrUnset(col, row);
    const auto source = cell.tileState() == TileState::Set ? form.TilesetTable.findNumber(cell.tile()) : std::nullopt;
    if (!source) {
        return false;
    }
    // The flips stored in a cell count only in a mode that holds them.
    const bool flips = modeHoldsFlips(form.mapMode);
    const TileSource from = tileSource(form, kTileSize * source->col, kTileSize * source->row,
                                       paletteRowOf(form, cell.hasPalette() ? cell.palette() : 0));
    form.mapWriter.drawTile(from.view, from.x, from.y, col, row, flips && cell.flipH(), flips && cell.flipV());
    return true;
}

void redrawRow(Form1& form, int row) {
    const bool flips = modeHoldsFlips(form.mapMode);
    const bool coloured = paletteColoursShown(form);
    std::vector<MapWriter::RowTile> tiles;
    tiles.reserve(static_cast<std::size_t>(std::max(0, form.tileMap.columns())));
    for (int c = 0; c < form.tileMap.columns(); ++c) {
        const MapCell cell = form.tileMap.cellOrUnset(c, row);
        if (cell.tileState() != TileState::Set) {
            continue;
        }
        if (const auto source = form.TilesetTable.findNumber(cell.tile())) {
            // Points into the tables kept in the form, so the palette must not change until the
            // row has been drawn.
            const Rgb* colours =
                coloured ? indexColours(form, paletteRowOf(form, cell.hasPalette() ? cell.palette() : 0)).data()
                         : nullptr;
            tiles.push_back({kTileSize * source->col, kTileSize * source->row, c, flips && cell.flipH(),
                             flips && cell.flipV(), colours});
        }
    }
    if (!coloured) {
        form.mapWriter.drawTileRow(form.picPart, row, tiles);
    } else if (!form.mapWriter.drawIndexedTileRow(form.tilesetColours, row, tiles)) {
        // A tile past the indexes: each in turn, as a single cell is drawn.
        for (int c = 0; c < form.tileMap.columns(); ++c) {
            redrawCell(form, c, row);
        }
    }
}

void showNewColours(Form1& form) {
    ++form.viewGeneration;
    redrawMapFromCells(form);
}

void redrawMapFromCells(Form1& form) {
    // redrawRow skips cells whose tile is unset or not in the tileset; without the clearing they
    // would keep their old picture.
    form.mapWriter.clearPicture();
    for (int r = 0; r < form.tileMap.rows(); ++r) {
        redrawRow(form, r);
    }
}

} // namespace quendrel
