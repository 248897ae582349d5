#include "editor/mapcommands.h"

#include "editor/painting.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// The fill's extent comes from the view, as the grids were sized from it.
void paintEveryCellOfTheView(Form1& form) {
    paintCells(form, roundHalfEven(form.Picture2.scaleWidth() / 8.0 - 1),
               roundHalfEven(form.Picture2.scaleHeight() / 8.0 - 1));
}

void cursorHome(Form1& form) {
    form.Shape1.left = 0;
    form.Shape1.top = 0;
}

} // namespace

void Riempi(Form1& form) {
    paintEveryCellOfTheView(form);
    cursorHome(form);
}

void homeSelection(Form1& form) {
    form.shpSelectedTile.left = 0;
    form.shpSelectedTile.top = 0;
    form.Label4.setCaption(Message(MessageKind::TileNumberCaption, {0}));
}

void mnuRidisegna_Click(Form1& form) {
    form.Command3.click();
    homeSelection(form);
    paintEveryCellOfTheView(form);
    cursorHome(form);
    form.mnuRidisegna.enabled = false;
}

void mnuCancellaImmy_Click(Form1& form) {
    form.mapWriter.changeEveryCell([](MapCell) { return MapCell::cleared().withPalette(0).withFlip(false, false); });
    cursorHome(form);
    form.mnuCancellaImmy.enabled = false;
    form.mnuRidisegna.enabled = true;
}

} // namespace quendrel
