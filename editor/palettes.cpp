/*
 * Chooses the colours tiles are drawn in and keeps the palette menu items in step with the
 * tileset. While palette colours are shown, tileSource looks a tile's stored indexes up in one row
 * of the document's palette, the row that paletteRowOf picks; otherwise it passes on the tileset
 * view as it is. useTilesetColours stores a new tileset's indexes before the palette is set again.
 * Redraws of a cell, a row or the whole map go through form.mapWriter.
 */
#include "editor/palettes.h"

#include "editor/palettefile.h"
#include "toolkit/units.h"

#include <algorithm>
#include <vector>

namespace quendrel {

bool paletteColoursShown(const Form1& form) {
    return form.showPaletteColoursMenu.checked && !form.doc.tilesetColours.empty();
}

int paletteRowOf(const Form1& form, int palette) {
    return modeHoldsPalettes(form.doc.mode) ? std::clamp(palette, 0, 15) : -1;
}

// The coloured tile is built in form.colouredTile, which the result refers to, so draw from it
// before the next call paints over it.
TileSource tileSource(Form1& form, int srcX, int srcY, int paletteRow) {
    if (!paletteColoursShown(form)) {
        return {form.tilesetView, srcX, srcY};
    }
    const ColourIndexes& indexes = form.doc.tilesetColours;
    const std::array<Rgb, 256>& colourOf = form.doc.palette.row(paletteRow);
    PictureView& tile = form.colouredTile;
    Picture& out = tile.drawingSurface();
    // A tile wholly inside needs no test per pixel. With a width of 20 and srcX 16, 16 + 8 passes
    // 20, so the slower path runs and columns 20 to 23 take the background.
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
                    : form.tilesetView.backColor;
        }
    }
    return {tile, 0, 0};
}

void setPaletteColours(Form1& form, const std::vector<Rgb>& colours) { form.doc.palette.set(colours); }

BankedPalette usePaletteOfDocument(Form1& form) {
    BankedPalette palette = form.doc.bankedPalette();
    setPaletteColours(form, palette.colours);
    return palette;
}

// The indexes are moved into the document first, so the emptiness test must read the member and
// not the parameter.
void useTilesetColours(Form1& form, ColourIndexes colours) {
    form.doc.tilesetColours = std::move(colours);
    const bool indexed = !form.doc.tilesetColours.empty();
    for (MenuItem* m : {&form.loadPaletteMenu, &form.tilesetPaletteMenu, &form.showPaletteColoursMenu}) {
        m->enabled = indexed;
    }
    if (!indexed) {
        form.showPaletteColoursMenu.checked = false;
    } else {
        usePaletteOfDocument(form); // a palette file's banks stay; the others are the new table's
    }
}

void mnuVisualizza_Open(Form1& form) {
    const Message* shown = partsOf(form.statusBar.panels[2], form.statusBar.panelParts[2]);
    // A panel already showing this message is left alone, or opening the menu again would nest the
    // message in itself.
    if (form.doc.TilesetTable.exists() && form.doc.tilesetColours.empty() &&
        (shown == nullptr || shown->kind() != MessageKind::TruecolourStatus)) {
        form.statusBar.setPanel(2, Message(MessageKind::TruecolourStatus, {form.statusBar.panels[2]}));
    }
}

// The cell is redrawn either way; the result is true only if it holds a tile number found in the
// tileset.
bool redrawCell(Form1& form, int col, int row) {
    form.mapWriter.redraw({col, row, 1, 1});
    const MapCell cell = form.doc.cells.cellOrUnset(col, row);
    return cell.tileState() == TileState::Set && form.doc.TilesetTable.findNumber(cell.tile()).has_value();
}

void redrawRow(Form1& form, int row) { form.mapWriter.redraw({0, row, form.doc.cells.columns(), 1}); }

void showNewColours(Form1& form) { redrawMapFromCells(form); }

void redrawMapFromCells(Form1& form) { form.mapWriter.redrawAll(); }

} // namespace quendrel
