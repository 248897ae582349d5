#pragma once

#include "editor/form1.h"

namespace quendrel {

// A key on the map view: notes whether it was Ctrl.
void Picture2_KeyDown(Form1& form, int keyCode, int shift);
// The right button on the map view: with Ctrl held at the click the whole map
// filled ("riempimento"), with Shift the area of equal cells ("riempimento
// dell'area"), with Alt every equal cell replaced ("sostituzione"), else the pick-up.
void mapRightButtonDown(Form1& form, int shift, double x, double y);
// The eyedropper (4BPP mode only): the cell's tile, palette and flips back into
// the flip boxes, the palette chooser, the tile label, the selection and the preview.
void pickUp(Form1& form, double x, double y);

} // namespace quendrel
