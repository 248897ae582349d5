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
    Shape& sel = form.shpSelectedTile;
    if (stepWidth > 0 && sel.left + sel.width + stepWidth > form.TilesetCols * kTileSize) {
        return;
    }
    if (stepHeight > 0 && sel.top + sel.height + stepHeight > form.TilesetRows * kTileSize) {
        return;
    }
    sel.width += stepWidth;
    sel.height += stepHeight;
    form.Shape1.width = sel.width;
    form.Shape1.height = sel.height;
    plainPreviewRepaint(form);
}

void stepForm(Form1& form, int step) {
    Button& pressed = step > 0 ? form.Command9 : form.Command8;
    // A button gives up only when clicked at the end of the range.
    if (form.Shape4.form == (step > 0 ? kLastForm : 0)) {
        pressed.enabled = false;
        return;
    }
    form.Command8.enabled = true;
    form.Command9.enabled = true;
    form.Shape4.form += step;
    form.shpSelectedTile.form = form.Shape4.form;
    form.Shape1.form = form.Shape4.form;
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
