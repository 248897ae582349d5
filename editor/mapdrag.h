#pragma once

#include "editor/form1.h"

namespace quendrel {

// A move over the map view: the cursor follows when the whole selection fits
// in the map there; the left button alone paints, the right alone picks up. A
// floating paste follows the pointer instead, a Shift press's drag spans the map
// selection, and the drag of a press that did all it does (a fill, a placed
// paste) does nothing more.
void Picture2_MouseMove(Form1& form, int button, int shift, double x, double y);

} // namespace quendrel
