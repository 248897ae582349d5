#pragma once

#include "editor/form1.h"

namespace quendrel {

// The preview cleared and the 8 x 8 tile at the selection's corner stretched
// over its whole drawing area, unmirrored.
void plainPreviewRepaint(Form1& form);
// The preview drawn again as the flip boxes and the palette say (after a change of colours).
void repaintPreview(Form1& form);

// "Default": the selection and the map cursor back to one tile, plain preview.
void Command3_Click(Form1& form);
// "Flip Orizzontale" / "Flip Verticale": ticked, the preview shows the tile
// mirrored; unticked, the tile under the selection is selected again as a click
// on the tileset would.
void Check1_Click(Form1& form);
void Check2_Click(Form1& form);
// The palette chooser: "Palette: " and the chosen palette in hexadecimal.
void Combo1_Click(Form1& form);

} // namespace quendrel
