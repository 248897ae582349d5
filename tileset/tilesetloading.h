#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// "Apri TileSet": choose a picture file and make it the tileset. A cancelled
// dialog changes nothing; a file that cannot be decoded is reported and changes
// nothing either. Otherwise the map is cleared and repainted with the new
// tileset's first tile, and the tileset is numbered.
void mnuApriTileset_Click(Form1& form);
// The same for a file already chosen (a recent file, a file dropped on the
// window): what "Apri TileSet" does after its dialog. True when it opened.
bool openTilesetFile(Form1& form, const std::string& path);
// A decoded picture as the tileset, as "Apri TileSet" shows one (the status bar
// names it `title`): numbered, the controls usable, the map repainted with it.
void showTilesetPicture(Form1& form, Picture picture, ColourIndexes colourIndexes, const std::string& title);

// What every tileset activation shares.
// The editor's controls that a loaded tileset makes usable, enabled; the two marks hidden.
void enableEditorControls(Form1& form);
// The palette chooser set to its first entry, and its click handler run.
void selectFirstPalette(Form1& form);
// The tileset numbered, the map sized from its view, and every cell painted with the selection.
void paintMapWithNewTileset(Form1& form);
// The tileset scroll bars fitted to the tileset picture: shown with a range that
// ends with it where it is larger than the view, else hidden and back at the start.
void showTilesetScrollBars(Form1& form);

// The message for a tileset picture that cannot be opened.
Message tilesetOpenFailureText(const std::string& fileTitle, const Message& detail);

} // namespace quendrel
