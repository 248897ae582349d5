/*
 * Enlarges the tileset selection and steps its outline form, copying each change to the map cursor
 * so that the two agree in size and form. The click handlers only choose the step; grow and
 * stepForm hold the limits.
 */
#include "tileset/blocksize.h"

#include "editor/mapclipboard.h"
#include "tileset/preview.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

constexpr int kLastForm = 5;

// All or nothing: a step that would end past the tileset leaves the selection as it is.
void grow(Form1& form, int stepWidth, int stepHeight) {
    endClipboardBrush(form);
    Shape& sel = form.tilesetSelectionOutline;
    // In a tileset 16 tiles wide, a selection one tile wide at column 14 may grow by one, ending
    // at 16; a step of two would end at 17 and returns before either size changes.
    if (stepWidth > 0 && sel.left + sel.width + stepWidth > form.TilesetCols * kTileSize) {
        return;
    }
    if (stepHeight > 0 && sel.top + sel.height + stepHeight > form.TilesetRows * kTileSize) {
        return;
    }
    sel.width += stepWidth;
    sel.height += stepHeight;
    form.mapCursor.width = sel.width;
    form.mapCursor.height = sel.height;
    plainPreviewRepaint(form);
}

void stepForm(Form1& form, int step) {
    Button& pressed = step > 0 ? form.nextOutlineFormButton : form.previousOutlineFormButton;
    // A button gives up only when clicked at the end of the range.
    if (form.outlineFormSample.form == (step > 0 ? kLastForm : 0)) {
        pressed.enabled = false;
        return;
    }
    // A successful step leaves the end where the other button may have given up, so both work
    // again. Stepping from 4 to 5 keeps the pressed button enabled; the next click there disables
    // it.
    form.previousOutlineFormButton.enabled = true;
    form.nextOutlineFormButton.enabled = true;
    form.outlineFormSample.form += step;
    form.tilesetSelectionOutline.form = form.outlineFormSample.form;
    form.mapCursor.form = form.outlineFormSample.form;
}

} // namespace

void Command1_Click(Form1& form) { grow(form, kTileSize, kTileSize); }
void Command7_Click(Form1& form) { grow(form, 2 * kTileSize, 2 * kTileSize); }
void Command10_Click(Form1& form) { grow(form, 0, kTileSize); }
void Command12_Click(Form1& form) { grow(form, 0, 2 * kTileSize); }
void Command11_Click(Form1& form) { grow(form, kTileSize, 0); }
void Command13_Click(Form1& form) { grow(form, 2 * kTileSize, 0); }

void Command8_Click(Form1& form) { stepForm(form, -1); }
void Command9_Click(Form1& form) { stepForm(form, +1); }

} // namespace quendrel
