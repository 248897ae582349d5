#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// "Salva Immagine": the map view's whole persistent image (its drawing area, the
// cursor and other outlines left out) written as a picture file in the format its
// name says. A cancelled dialog writes nothing; a failure is told with its reason.
void mnuSaveImage_Click(Form1& form);

// The message for a picture that could not be written.
std::string imageSaveFailureText(const std::string& detail);

} // namespace quendrel
