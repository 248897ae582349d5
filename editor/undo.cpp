/*
 * Gathers changes to the map into steps and moves the map back and forth through them. beginStep
 * starts the map writer's recording, and endStep takes what was recorded and pushes it on the
 * history if something changed. undoStep and redoStep take a step out, apply it and hand it to the
 * opposite side of the history. Comparing the history's state with the one kept at the last save
 * tells whether there are unsaved changes.
 */
#include "editor/undo.h"

#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "editor/palettes.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// Puts the whole map of a snapshot back, with the size it had.
void restoreWholeMap(Form1& form, const MapSnapshot& snapshot) {
    form.mapWriter.setViewSize(snapshot.viewWidthTwips, snapshot.viewHeightTwips);
    form.StatusBar1.panels[1] = mapSizeText(form);
    CalcolaTotaleMappa(form);
    form.mapWriter.restore(snapshot);
}

// Shows the side of `step` that is not shown: before it when `backwards`.
void applyStep(Form1& form, EditStep& step, bool backwards) {
    if (step.whole) {
        // The shown map is captured before it is overwritten and then takes the snapshot's place
        // in the step, so the same step can later be applied the other way.
        MapSnapshot shown = form.mapWriter.snapshot();
        restoreWholeMap(form, *step.whole);
        *step.whole = std::move(shown);
    } else {
        // Pixels are exchanged with those in the step, whereas each cell edit carries both its
        // values and needs only the direction.
        form.mapWriter.swapPixels(step.pixels);
        for (const CellEdit& e : step.edits) {
            form.mapWriter.setCell(e.col, e.row, backwards ? e.before : e.after);
        }
    }
    const MapMode mode = backwards ? step.modeBefore : step.modeAfter;
    if (mode != form.mapMode) {
        applyMapMode(form, mode);
    }
    // A step kept in other colours than the map shows now (its pixels, or pixels it
    // left out because a palette changed nothing then) is drawn again as the map is
    // drawn now, each time it is applied.
    if (step.viewGeneration != form.viewGeneration) {
        if (step.whole) {
            redrawMapFromCells(form);
        } else {
            for (const Rect& r : patchRects(step.pixels)) {
                redrawCell(form, r.x / kTileSize, r.y / kTileSize);
            }
            for (const CellEdit& e : step.edits) {
                redrawCell(form, e.col, e.row);
            }
        }
    }
}

void refreshDocument(Form1& form) {
    refreshEditMenu(form);
    form.caption = documentCaption(form);
}

} // namespace

bool beginStep(Form1& form, const char* name, StepKind kind) {
    if (form.history.open.gesture) {
        endStep(form); // a press whose release never came is over
    }
    // False tells the caller that the step belongs to someone else and must be left open, as
    // recordStep does.
    if (form.history.open.name != nullptr) {
        return false;
    }
    // The result is dropped on purpose: anything gathered before this step must not be counted in
    // it.
    form.mapWriter.takeChange();
    form.mapWriter.startRecording();
    // The last value is worked out before the command runs, because afterwards the map would
    // already differ from its saved state.
    form.history.open = {name, form.mapMode,
                         kind == StepKind::Canvas && form.document.path.empty() && !hasUnsavedChanges(form)};
    return true;
}

void beginGesture(Form1& form) {
    // The mark is set only on a step opened here; on an outer command's step it would let the next
    // beginStep close that step too early.
    if (beginStep(form, "pittura")) {
        form.history.open.gesture = true;
    }
}

void endStep(Form1& form) {
    const EditHistory::OpenStep open = form.history.open;
    if (open.name == nullptr) {
        return;
    }
    form.history.open = {};
    MapChange change = form.mapWriter.takeChange();
    // Filled in before the moves below empty parts of the change, and also when no step is pushed.
    form.history.lastChanged = {change.cells, change.pixels, change.resized};
    // A mode switch counts as a step even if no cell or pixel changed.
    if (change.changedAnything() || open.modeBefore != form.mapMode) {
        EditStep step;
        step.name = open.name;
        step.edits = std::move(change.edits);
        step.pixels = std::move(change.pixelsBefore);
        if (change.before) {
            step.whole = std::make_unique<MapSnapshot>(std::move(*change.before));
        }
        step.modeBefore = open.modeBefore;
        step.modeAfter = form.mapMode;
        step.viewGeneration = form.viewGeneration;
        form.history.push(std::move(step));
        if (open.keepsCanvas) {
            // Read after the push, so that the new step is part of the saved state. In a new
            // window a tileset and then a size each move the saved state along, and the map still
            // counts as unchanged.
            form.document.savedState = form.history.state();
        }
    }
    refreshDocument(form);
}

bool undoStep(Form1& form) {
    endStep(form); // an undo in the middle of a drag undoes the drag so far
    if (!form.history.canUndo()) {
        return false;
    }
    EditStep step = form.history.takeUndo();
    applyStep(form, step, true);
    form.history.undone(std::move(step));
    refreshDocument(form);
    return true;
}

bool redoStep(Form1& form) {
    // Closing an open step may push a new one, so whether a redo is possible is asked only
    // afterwards.
    endStep(form);
    if (!form.history.canRedo()) {
        return false;
    }
    EditStep step = form.history.takeRedo();
    applyStep(form, step, false);
    form.history.redone(std::move(step));
    refreshDocument(form);
    return true;
}

bool hasUnsavedChanges(const Form1& form) { return form.history.state() != form.document.savedState; }

void markSaved(Form1& form, const std::string& path) {
    form.document.path = path;
    form.document.savedState = form.history.state();
    refreshDocument(form);
}

void forgetDocumentFile(Form1& form) {
    form.document.path.clear();
    refreshDocument(form);
}

void refreshEditMenu(Form1& form) {
    const auto caption = [](const char* verb, const char* name) {
        // The name may be empty, which leaves the verb alone, but it must not be null.
        return *name == '\0' ? std::string(verb) : std::string(verb) + " " + name;
    };
    form.mnuAnnulla.enabled = form.history.canUndo();
    form.mnuAnnulla.caption = caption("Annulla", form.history.undoName());
    form.mnuRipeti.enabled = form.history.canRedo();
    form.mnuRipeti.caption = caption("Ripeti", form.history.redoName());
}

std::string documentCaption(const Form1& form) {
    const std::string name = form.document.path.empty() ? "Senza titolo" : fileTitleOf(form.document.path);
    // An unsaved map without a file reads "Quendrel - Senza titolo*".
    return "Quendrel - " + name + (hasUnsavedChanges(form) ? "*" : "");
}

} // namespace quendrel
