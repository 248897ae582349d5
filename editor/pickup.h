#pragma once

#include "editor/form1.h"

namespace quendrel {

// A key on the map view: notes whether it was Ctrl.
void Picture2_KeyDown(Form1& form, int keyCode, int shift);
// The right button on the map view: the fill when Ctrl is held at the click, else the pick-up.
void mapRightButtonDown(Form1& form, int shift, double x, double y);
// The eyedropper (4BPP mode only): the cell's tile, palette and flips back into
// the flip boxes, the palette chooser, the tile label, the selection and the preview.
void pickUp(Form1& form, double x, double y);

} // namespace quendrel
