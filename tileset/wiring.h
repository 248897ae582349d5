#pragma once

#include "editor/form1.h"

namespace quendrel {

// Connects the tileset view, the flip boxes, the palette chooser, "Default" and
// "Apri TileSet" to their handlers.
void wireTilesetHandlers(Form1& form);

} // namespace quendrel
