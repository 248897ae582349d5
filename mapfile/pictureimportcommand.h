#pragma once

#include "editor/form1.h"
#include "mapfile/pictureimport.h"

#include <string>

namespace quendrel {

// "File" > "Importa immagine...": after the unsaved-work question, a picture
// chosen in its dialog and cut as the small import dialog says
// (mapfile/pictureimport.h) becomes the tileset, the map and the palette in one
// load: the mode set, the tileset picture shown with its colour table as the
// palette, the map sized to the picture and filled, the palette's colours shown.
// A picture that cannot be read or imported is told and changes nothing.
void mnuImportaImmagine_Click(Form1& form);

// The import's options from the dialog's answers.
ImportOptions importOptionsFrom(const PictureImportQuestion& question);

// An import already made, put in the window as that load; `title` names the
// picture in the status bar.
void showImportedPicture(Form1& form, const ImportedPicture& imported, const std::string& title);

} // namespace quendrel
