/*
 * Carries out the commands that act on the whole map at once, repainting every cell from the
 * tileset selection or marking every cell cleared, and then puts the cursor home.
 */
#include "editor/mapcommands.h"

#include "editor/painting.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// The fill's extent comes from the view, as the grids were sized from it.
void paintEveryCellOfTheView(Form1& form) {
    // paintCells is given the last column and row, not counts: a view 240 pixels wide gives 29.
    paintCells(form, roundHalfEven(form.mapView.scaleWidth() / 8.0 - 1),
               roundHalfEven(form.mapView.scaleHeight() / 8.0 - 1));
}

void cursorHome(Form1& form) {
    form.mapCursor.left = 0;
    form.mapCursor.top = 0;
}

} // namespace

void Riempi(Form1& form) {
    paintEveryCellOfTheView(form);
    cursorHome(form);
}

void homeSelection(Form1& form) {
    form.tilesetSelectionOutline.left = 0;
    form.tilesetSelectionOutline.top = 0;
    form.tileNumberLabel.setCaption(Message(MessageKind::TileNumberCaption, {0}));
}

void mnuRidisegna_Click(Form1& form) {
    // The reset and the move to the first tile come before the painting, which uses the selection
    // as it then stands.
    form.resetBlockButton.click();
    homeSelection(form);
    paintEveryCellOfTheView(form);
    cursorHome(form);
    form.redrawMapMenu.enabled = false;
}

void mnuCancellaImmy_Click(Form1& form) {
    form.mapWriter.changeEveryCell([](MapCell) { return MapCell::cleared().withPalette(0).withFlip(false, false); });
    cursorHome(form);
    form.clearMapMenu.enabled = false;
    form.redrawMapMenu.enabled = true;
}

} // namespace quendrel
