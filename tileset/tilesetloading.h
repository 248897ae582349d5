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
void showTilesetPicture(Form1& form, Picture picture, ColourIndexes colourIndexes, const std::string& title,
                        int tileCount = TilesetIndex::kEveryTile);

// "Aggiungi al TileSet...": choose a picture file (or tile graphics) and append
// its tiles to the tileset, numbered after its last tile: the tileset keeps its
// tiles a row and the new tiles follow from the first free place of its last
// row. A cancel changes nothing; a file that cannot be decoded is reported and
// changes nothing either. The cells stay as they are.
void mnuAggiungiTileset_Click(Form1& form);
// The same for a file already chosen. True when it was appended.
bool appendTilesetFile(Form1& form, const std::string& path);

// The first tile's number changed: a cell holding tile T shows the tileset's
// tile T - first (a tile below the first shows nothing), and choosing the
// tileset's tile i records first + i.
void txtPrimoTile_Change(Form1& form);
// The tile-number label for the selected tile as the tileset now numbers it.
void showSelectedTileNumber(Form1& form);
// A tileset put in the place of the one shown (an undo of "Ottimizza TileSet"):
// its scroll bars fitted and the selected tile's number shown again.
void fitToReplacedTileset(Form1& form);

// What every tileset activation shares.
// The tileset view shows `picture`, whose first `tileCount` tiles (row by row) are
// the tileset's, numbered from 0; its colour indexes decide the palette items.
void showNewTileset(Form1& form, Picture picture, ColourIndexes colours, int tileCount = TilesetIndex::kEveryTile);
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
