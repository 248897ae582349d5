#pragma once

#include "editor/form1.h"

namespace quendrel {

// The map as a document: its file, saving it, and the question before a
// command would lose what was not saved.

// "Salva TileMap": to the map's file, or where the save dialog says when it has
// none yet. True when the map was saved.
bool saveDocument(Form1& form);
void mnuSaveTilemap_Click(Form1& form);
// "Salva TileMap con nome...": always where the save dialog says.
bool saveDocumentAs(Form1& form);
void mnuSaveTilemapAs_Click(Form1& form);
// "Apri TileMap": the dialog, then the reader; the file becomes the map's.
void mnuApriTilemap_Click(Form1& form);

// Before a command that would lose changes not saved: asks whether to save
// them. "Sì" saves (a failed or cancelled save stops the command), "No" goes on,
// "Annulla" stops. True when the command may go on.
bool settleUnsavedWork(Form1& form);

inline constexpr const char* kUnsavedWorkQuestion = "Il TileMap contiene modifiche non salvate. Vuoi salvarle?";

} // namespace quendrel
