#include "editor/undo.h"

#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "toolkit/files.h"

namespace quendrel {

namespace {

// Shows the side of `step` that is not shown: before it when `backwards`. The
// cells are exchanged and drawn again as the map is drawn now.
void applyStep(Form1& form, EditStep& step, bool backwards) {
    const bool whole = step.cells.whole;
    const MapMode mode = backwards ? step.modeBefore : step.modeAfter;
    if (mode != form.mapMode) {
        applyMapMode(form, mode);
    }
    form.mapWriter.swapCells(step.cells);
    if (whole) {
        form.StatusBar1.panels[1] = mapSizeText(form);
        CalcolaTotaleMappa(form);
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
    if (form.history.open.name != nullptr) {
        return false;
    }
    form.mapWriter.takeChange();
    form.mapWriter.startRecording();
    form.history.open = {name, form.mapMode,
                         kind == StepKind::Canvas && form.document.path.empty() && !hasUnsavedChanges(form)};
    return true;
}

void beginGesture(Form1& form) {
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
    form.history.lastChanged = {change.cells, change.pixels, change.resized};
    if (change.changedAnything() || open.modeBefore != form.mapMode) {
        EditStep step;
        step.name = open.name;
        step.cells = std::move(change.before);
        step.modeBefore = open.modeBefore;
        step.modeAfter = form.mapMode;
        form.history.push(std::move(step));
        if (open.keepsCanvas) {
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
        return *name == '\0' ? std::string(verb) : std::string(verb) + " " + name;
    };
    form.mnuAnnulla.enabled = form.history.canUndo();
    form.mnuAnnulla.caption = caption("Annulla", form.history.undoName());
    form.mnuRipeti.enabled = form.history.canRedo();
    form.mnuRipeti.caption = caption("Ripeti", form.history.redoName());
}

std::string documentCaption(const Form1& form) {
    const std::string name = form.document.path.empty() ? "Senza titolo" : fileTitleOf(form.document.path);
    return "Quendrel - " + name + (hasUnsavedChanges(form) ? "*" : "");
}

} // namespace quendrel
