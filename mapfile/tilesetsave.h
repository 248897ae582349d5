#pragma once

#include "editor/form1.h"

namespace quendrel {

// "Salva TileSet con nome...": the tileset written where the dialog says. A name
// ending ".4bpp" or ".8bpp" (or that type chosen) takes the tiles as raw tile
// graphics, with the colour table beside them as BASE.pal (JASC-PAL); any other
// name the tileset picture, an indexed one as a PNG of its own indexes and colour
// table. Every file is replaced only once its new contents are complete; a
// failure is told and leaves the old file as it was.
void mnuSalvaTilesetConNome_Click(Form1& form);

} // namespace quendrel
