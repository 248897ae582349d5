#pragma once

#include "editor/form1.h"
#include "editor/palettefile.h"

#include <functional>
#include <string>

namespace quendrel {

// The palette commands of "Visualizza".

// "Carica palette...": a JASC-PAL, GIMP or BGR555 file, or a picture's colour
// table, becomes the palette from the bank the user gives on (a file of all 256
// colours has bank 0 only); the banks it does not reach keep the tileset's own
// colours. A file that cannot be read or is no palette is told and changes
// nothing, and so does a cancelled bank. Cells left in banks without colours are told.
void mnuCaricaPalette_Click(Form1& form);
// The palette file "Carica palette..." reads: its colours, or why it is none
// (the window's statement: unreadable, too large, no palette). A GIF, PNG or BMP,
// told by its content, gives its colour table, decoded by `loadPicture`.
PaletteLoad readPaletteFile(const std::string& path,
                            const std::function<PictureLoad(const std::string& path)>& loadPicture);
// The message for a palette file that could not be taken.
Message paletteLoadFailureText(const Message& why, const std::string& fileTitle);
// "Palette del TileSet": the indexed tileset's own colour table becomes the palette.
void mnuPaletteTileset_Click(Form1& form);
// "Mostra colori delle palette": the map and the preview in the palette's colours, or as the tileset shows them.
void mnuMostraColori_Click(Form1& form);

} // namespace quendrel
