#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// "Salva Immagine": the map picture, every pixel of every cell (the cursor and
// other outlines left out), written as a picture file in the format its name
// says. A cancelled dialog writes nothing; a failure is told with its reason.
void mnuSaveImage_Click(Form1& form);

// The picture an export writes: 8 x 8 pixels for every cell. It is the map
// picture where that reaches; where the view's drawing area stops short of the
// last cells (a 32-cell map shows 255 of its 256 columns), those cells are drawn
// from the tileset as a load draws them.
Picture exportedMapPicture(Form1& form);

// The message for a picture that could not be written.
std::string imageSaveFailureText(const std::string& detail);

} // namespace quendrel
