#pragma once

#include "editor/form1.h"

#include <string>
#include <vector>

namespace quendrel {

// The main window's own handlers: Load, the four scroll bars, "Esci" and the
// About box. Each is what the window's event of that name runs.
void Form1_Load(Form1& form);
void HScroll1_Change(Form1& form);
void VScroll_Change(Form1& form);
void HScroll2_Change(Form1& form);
void VScroll1_Change(Form1& form);
// "Esci": asks first when the map has unsaved changes.
void mnuEsci_Click(Form1& form);
// The window is about to close (its close button, or "Esci"): false keeps it open.
bool Form_QueryUnload(Form1& form);
void mnuInformazioni_Click(Form1& form);

// Connects every control and menu item of the window to its handler.
void wireHandlers(Form1& form);
// Makes each command that replaces the map (a tileset, a map, a preset) ask
// first when the map has unsaved changes.
void guardUnsavedWork(Form1& form);

// A ready main window: laid out from the tables, wired, and loaded, unless the
// tables do not fit the window. Then `layoutFaults` says why, one sentence
// each, and the form is left as it was made, for the program only to report them.
class MainWindowModel {
public:
    explicit MainWindowModel(Platform& platform);
    Form1 form;
    std::vector<Message> layoutFaults;
};

} // namespace quendrel
