#pragma once

#include "editor/form1.h"

namespace quendrel {

// A press on the tileset view: the cell under the mouse becomes the selection's
// top-left tile (whatever the button); caption, status text, tile label and
// preview follow. The block size stays.
void picPart_MouseDown(Form1& form, int button, int shift, double x, double y);
// A move: with the left button alone held over a tile, the selection follows.
void picPart_MouseMove(Form1& form, int button, int shift, double x, double y);

} // namespace quendrel
