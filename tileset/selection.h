#pragma once

#include "editor/form1.h"

namespace quendrel {

// A press on the tileset view: the cell under the mouse becomes the selection's
// top-left tile (whatever the button); caption, status text, tile label and
// preview follow. The block size stays. A left press may begin a drag.
void picPart_MouseDown(Form1& form, int button, int shift, double x, double y);
// A move with the left button alone. After a left press, once the pointer has
// left the pressed tile, the selection is the block from that tile to the tile
// under the pointer, in either direction, held to the whole tiles of the
// tileset, as the size buttons would make it. Without a press (a drag that came
// in from elsewhere) the selection's corner follows the pointer over the tiles.
void picPart_MouseMove(Form1& form, int button, int shift, double x, double y);
// The release that ends the press.
void picPart_MouseUp(Form1& form, int button, int shift, double x, double y);

// What a press does to the selection, without starting a drag: the flip boxes
// select the cell under the selection again with it.
void selectTilesetCell(Form1& form, double x, double y);

} // namespace quendrel
