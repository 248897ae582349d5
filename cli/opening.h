#pragma once

#include "cli/options.h"
#include "cli/scriptedplatform.h"
#include "editor/form1.h"

namespace quendrel::cli {

// Opens in the window what the command line names, as a user would through the
// menus, the dialogs answered from `answers`: the mode ("Metodo"), the tileset
// ("Apri TileSet"), the size ("Imposta dimensioni..."), then the map ("Apri
// TileMap", whose size question takes the size it offers unless a size was
// given). With a map and no tileset, the tileset dialog is the user's. Each
// step shows its own messages; a step the window does not allow at that point,
// as a disabled menu item, is not taken. False when a step was not allowed (a
// tileset that did not open leaves "Apri TileMap" so). Answers left unused are
// forgotten.
bool openNamedFiles(Form1& form, ScriptedAnswers& answers, const Invocation& in);

} // namespace quendrel::cli
