#include "editor/mapcommands.h"

#include "editor/painting.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// The fill's loop: the extent comes from the view, as the grids were sized from it.
void clickEveryCellOfTheView(Form1& form) {
    const int lastCol = roundHalfEven(form.Picture2.scaleWidth() / 8.0 - 1);
    const int lastRow = roundHalfEven(form.Picture2.scaleHeight() / 8.0 - 1);
    for (int i = 0; i <= lastCol; ++i) {
        for (int j = 0; j <= lastRow; ++j) {
            Picture2_MouseDown(form, kLeftButton, 0, kTileSize * i, kTileSize * j);
        }
    }
}

void cursorHome(Form1& form) {
    form.Shape1.left = 0;
    form.Shape1.top = 0;
}

} // namespace

void Riempi(Form1& form) {
    clickEveryCellOfTheView(form);
    cursorHome(form);
}

void homeSelection(Form1& form) {
    form.shpSelectedTile.left = 0;
    form.shpSelectedTile.top = 0;
    form.Label4.caption = "N° 0";
}

void mnuRidisegna_Click(Form1& form) {
    form.Command3.click();
    homeSelection(form);
    clickEveryCellOfTheView(form);
    cursorHome(form);
    form.mnuRidisegna.enabled = false;
}

void mnuCancellaImmy_Click(Form1& form) {
    form.Picture2.cls();
    for (int c = 0; c <= form.MapMaxCol; ++c) {
        for (int r = 0; r <= form.MapMaxRow; ++r) {
            form.MapTiles.set(c, r, "000");
            form.MapFlips.set(c, r, "0");
            form.MapPalettes.set(c, r, "0");
        }
    }
    cursorHome(form);
    form.mnuCancellaImmy.enabled = false;
    form.mnuRidisegna.enabled = true;
}

} // namespace quendrel
