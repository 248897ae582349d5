#pragma once

#include "editor/form1.h"

namespace quendrel {

// A move over the map view: the cursor follows when the whole selection fits
// in the map there; the left button alone paints, the right alone picks up.
void Picture2_MouseMove(Form1& form, int button, int shift, double x, double y);

} // namespace quendrel
