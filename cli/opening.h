#pragma once

#include "cli/options.h"
#include "cli/scriptedplatform.h"
#include "editor/form1.h"

#include <functional>
#include <string>

namespace quendrel::cli {

// Runs one step of an opening, which concerns `file`; false stops the steps after it.
using StepRunner = std::function<bool(const std::string& file, const std::function<void()>& step)>;

// The window's runner: every step is taken, each shows its own messages.
bool runEveryStep(const std::string& file, const std::function<void()>& step);

// Opens in the window what the command line names, as a user would through the
// menus, the dialogs answered from `answers`: the mode ("Metodo"), the tileset
// ("Apri TileSet"), the size ("Imposta dimensioni..."), then the map ("Apri
// TileMap", whose size question takes the size it offers unless a size was
// given). With a map and no tileset, the tileset dialog is the user's. A step the window does not allow at that point,
// as a disabled menu item, is not taken. False when a step was stopped or not allowed. Answers left unused are
// forgotten.
bool openNamedFiles(Form1& form, ScriptedAnswers& answers, const Invocation& in, const StepRunner& run);

// "Carica palette..." with the palette named, then "Mostra colori delle palette"
// ticked. False when the window does not allow it (a truecolour tileset) or the
// runner stops it.
bool showNamedPalette(Form1& form, ScriptedAnswers& answers, const std::string& palette, const StepRunner& run);

// A click on a menu item the user could make: false, and nothing done, when it is disabled.
bool clickEnabled(const MenuItem& item);

} // namespace quendrel::cli
