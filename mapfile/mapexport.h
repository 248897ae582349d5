#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// "Salva Immagine": the map picture, every pixel of every cell (the cursor and
// other outlines left out), written as a picture file in the format its name
// says. A cancelled dialog writes nothing; a failure is told with its reason.
void mnuSaveImage_Click(Form1& form);

// The picture an export writes: 8 x 8 pixels for every cell, drawn from the
// cells as the map picture is (the view's drawing area may stop short of the
// last cells: a 32-cell map shows 255 of its 256 columns).
Picture exportedMapPicture(Form1& form);

// The message for a picture that could not be written.
Message imageSaveFailureText(const Message& detail);

} // namespace quendrel
