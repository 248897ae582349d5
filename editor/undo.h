#pragma once

#include "editor/form1.h"

#include <functional>
#include <string>
#include <utility>

namespace quendrel {

// How a step counts for the map's file. A canvas step lays the whole map out
// anew (opening a tileset, a size, a preset, the mode switch, "Ridisegna" and
// "Cancella Immagine"): on a map that was never saved and holds nothing yet, it
// leaves the map as unchanged as it found it, so that setting up a new window
// (a tileset, then a size, as the command line does) asks nothing before a map
// is opened.
enum class StepKind { Work, Canvas };

// Opens a step of the history called `name` ("pittura", "riempimento" ...)
// unless one is open already: a command run from within another belongs to the
// outer one. True when this call opened it.
bool beginStep(Form1& form, const char* name, StepKind kind = StepKind::Work);
// Opens the step of a press on the map ("pittura"): its drag belongs to it, and
// its release or the next command closes it.
void beginGesture(Form1& form);
// Closes the open step; if it changed the map, it becomes the step to undo.
void endStep(Form1& form);

// Runs `command` as one step.
template <class Command> void recordStep(Form1& form, const char* name, StepKind kind, Command&& command) {
    const bool opened = beginStep(form, name, kind);
    std::forward<Command>(command)();
    if (opened) {
        endStep(form);
    }
}

// Makes a control's or a menu item's click one step.
template <class Clickable> void recordClicksAsSteps(Form1& form, Clickable& item, const char* name, StepKind kind) {
    std::function<void()> click = std::move(item.onClick);
    item.onClick = [&form, name, kind, click = std::move(click)] {
        recordStep(form, name, kind, [&click] {
            if (click) {
                click();
            }
        });
    };
}

// The tileset as it is shown now.
TilesetSnapshot currentTileset(const Form1& form);
// Shows `tileset` in the place of the tileset now shown (numbered, its colours
// used); the cells are not drawn again.
void showTilesetSnapshot(Form1& form, TilesetSnapshot tileset);
// The open step is about to change the tileset: it keeps the tileset as it is
// now, so that its undo brings it back with the cells.
void keepTilesetForUndo(Form1& form);

// "Annulla" and "Ripeti": the map, its picture, its size and its mode as they
// were before the last step, or after the last step undone. False when there
// was nothing to undo or redo.
bool undoStep(Form1& form);
bool redoStep(Form1& form);

// Whether the map differs from what its file holds (or, without a file, from
// the empty map of a new window).
bool hasUnsavedChanges(const Form1& form);
// The map has just been saved to, or opened from, `path`.
void markSaved(Form1& form, const std::string& path);
// The map is no copy of any file any more (a file that could not be read was
// loaded all the same): it has no name, and its changes are unsaved.
void forgetDocumentFile(Form1& form);

// The captions and states that show the history and the document: "Annulla
// pittura", "Ripeti riempimento", and the title "Quendrel - nome.raw*".
void refreshEditMenu(Form1& form);
Message documentCaption(const Form1& form);

} // namespace quendrel
