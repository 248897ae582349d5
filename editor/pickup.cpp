#include "editor/pickup.h"

#include "editor/blt.h"
#include "editor/mapcommands.h"
#include "editor/painting.h"
#include "toolkit/units.h"

#include <charconv>

namespace quendrel {

namespace {

// The palette text as a number: empty text (or anything unreadable) reads as 0.
int paletteValue(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void setFlipBoxes(Form1& form, std::string_view code) {
    int h = 0;
    int v = 0;
    if (code == "0") {
    } else if (code == "4") {
        h = 1;
    } else if (code == "8") {
        v = 1;
    } else if (code == "C") {
        h = v = 1;
    } else {
        return; // an unpainted cell leaves both boxes as they are
    }
    // Horizontal first, then vertical; each change runs the box's click handler.
    form.Check1.setValue(h);
    form.Check2.setValue(v);
}

} // namespace

void Picture2_KeyDown(Form1& form, int keyCode, int /*shift*/) { form.CtrlHeld = keyCode == kKeyControl; }

void mapRightButtonDown(Form1& form, double x, double y) {
    if (form.CtrlHeld) {
        Riempi(form);
        form.CtrlHeld = false;
        return;
    }
    pickUp(form, x, y);
}

void pickUp(Form1& form, double x, double y) {
    if (!form.mn4bpp.checked) {
        return;
    }
    form.Command3.click();
    const int c = cellIndex(x);
    const int r = cellIndex(y);
    TilePos found{0, 0};
    if (form.MapTiles.contains(c, r)) {
        setFlipBoxes(form, form.MapFlips.at(c, r));
        if (form.MapTiles.at(c, r).empty()) {
            form.MapTiles.set(c, r, "0");
        }
        form.Combo1.setListIndex(paletteValue(form.MapPalettes.at(c, r)));
        const std::string tile(form.MapTiles.at(c, r));
        // Columns left to right, each top to bottom; no match ends one past the last column and row.
        found = form.TilesetTable.find(std::string_view(tile))
                    .value_or(TilePos{form.TilesetCols + 1, form.TilesetRows + 1});
        form.Label4.caption = "N° " + tile;
    }
    // Outside the map nothing above is read, and the selection goes home.
    form.shpSelectedTile.left = kTileSize * found.col;
    form.shpSelectedTile.top = kTileSize * found.row;
    form.Picture1.cls();
    const DestRect d = previewRect(64, 64, flipHorizontal(form), flipVertical(form));
    Blt(form.Picture1, d.x, d.y, d.width, d.height, form.picPart, kTileSize * found.col, kTileSize * found.row, 7, 7,
        SRCCOPY);
}

} // namespace quendrel
