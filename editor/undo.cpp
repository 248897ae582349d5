/*
 * Turns edits of the map into steps that can be undone and redone. beginStep starts the map writer
 * recording and notes the mode and cell order; endStep collects the recorded cells and pushes a
 * step if there is something to bring back. Undo and redo take a step out of the history, exchange
 * its contents with what is shown, and hand it back for the opposite direction. At most one step
 * is open at a time, held in the document's history, and commands run inside it add to it.
 */
#include "editor/undo.h"

#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "editor/palettes.h"
#include "toolkit/files.h"

namespace quendrel {

namespace {

// Shows the side of `step` that is not shown: before it when `backwards`. The
// cells are exchanged and drawn again as the map is drawn now.
void applyStep(Form1& form, EditStep& step, bool backwards) {
    const bool whole = step.cells.whole;
    const MapMode mode = backwards ? step.modeBefore : step.modeAfter;
    // Mode, cell order and tileset are put back before the cells, because swapCells draws with
    // whatever is in force.
    if (mode != form.doc.mode) {
        applyMapMode(form, mode);
    }
    setCellOrder(form, backwards ? step.orderBefore : step.orderAfter);
    if (step.tileset) {
        TilesetSnapshot shown = currentTileset(form);
        // This empties the step's tileset; the next line refills it with the one just replaced, so
        // the same step serves the opposite direction later.
        showTilesetSnapshot(form, std::move(*step.tileset));
        *step.tileset = std::move(shown);
    }
    form.mapWriter.swapCells(step.cells);
    if (whole) {
        form.statusBar.setPanel(1, mapSizeText(form));
        CalcolaTotaleMappa(form);
    }
    if (step.tileset) {
        // Cells the step left as they were may name tiles that moved.
        redrawMapFromCells(form);
    }
}

void refreshDocument(Form1& form) {
    refreshEditMenu(form);
    setText(form.caption, form.captionParts, documentCaption(form));
}

} // namespace

TilesetSnapshot currentTileset(const Form1& form) {
    return {form.tilesetView.image(), form.doc.tilesetColours, form.doc.tilesetTileCount, form.doc.firstTile};
}

void showTilesetSnapshot(Form1& form, TilesetSnapshot tileset) {
    // The picture goes first: rebuild below reads its size from the view, and TilesetCols and
    // TilesetRows are then copied from the rebuilt table.
    form.tilesetView.assignPicture(std::move(tileset.picture));
    useTilesetColours(form, std::move(tileset.colours));
    form.doc.tilesetTileCount = tileset.tileCount;
    form.doc.firstTile = tileset.firstTile;
    form.firstTileField.setValue(tileset.firstTile);
    form.doc.TilesetTable.rebuild(form.tilesetView.scaleWidth(), form.tilesetView.scaleHeight(),
                                  form.doc.tilesetTileCount, form.doc.firstTile);
    form.TilesetCols = form.doc.TilesetTable.cols();
    form.TilesetRows = form.doc.TilesetTable.rows();
    if (form.tilesetReplaced) {
        form.tilesetReplaced();
    }
}

void keepTilesetForUndo(Form1& form) {
    EditHistory::OpenStep& open = form.doc.history.open;
    // Only the first call in a step keeps a tileset, so a step that changes it twice still goes
    // back to the one before the step. With no step open nothing is kept.
    if (open.name != nullptr && !open.tilesetBefore) {
        open.tilesetBefore = std::make_unique<TilesetSnapshot>(currentTileset(form));
    }
}

bool beginStep(Form1& form, const char* name, StepKind kind) {
    if (form.doc.history.open.gesture) {
        endStep(form); // a press whose release never came is over
    }
    if (form.doc.history.open.name != nullptr) {
        return false;
    }
    // Throws away whatever the writer gathered outside a step, so that it is not counted in this
    // one.
    form.mapWriter.takeChange();
    form.mapWriter.startRecording();
    EditHistory::OpenStep& open = form.doc.history.open;
    open = {};
    open.name = name;
    open.modeBefore = form.doc.mode;
    open.orderBefore = form.doc.order;
    // Judged before the command runs, since its own changes could make the map count as unsaved.
    open.keepsCanvas = kind == StepKind::Canvas && form.doc.file.path.empty() && !hasUnsavedChanges(form);
    return true;
}

void beginGesture(Form1& form) {
    // beginStep has closed an earlier gesture by now, so it returns false only inside a command's
    // step. That step must not be marked as a gesture, or the next beginStep would close it early.
    if (beginStep(form, "pittura")) {
        form.doc.history.open.gesture = true;
    }
}

void endStep(Form1& form) {
    if (form.doc.history.open.name == nullptr) {
        return;
    }
    EditHistory::OpenStep open = std::move(form.doc.history.open);
    form.doc.history.open = {};
    MapChange change = form.mapWriter.takeChange();
    form.doc.history.lastChanged = {change.cells, change.pixels, change.resized};
    // A change of mode or cell order, or a kept tileset, makes a step even when no cell changed. A
    // press that altered nothing leaves no step to undo.
    if (change.changedAnything() || open.modeBefore != form.doc.mode || open.orderBefore != form.doc.order ||
        open.tilesetBefore) {
        EditStep step;
        step.name = open.name;
        step.cells = std::move(change.before);
        step.modeBefore = open.modeBefore;
        step.modeAfter = form.doc.mode;
        step.orderBefore = open.orderBefore;
        step.orderAfter = form.doc.order;
        step.tileset = std::move(open.tilesetBefore);
        form.doc.history.push(std::move(step));
        if (open.keepsCanvas) {
            // Moving the saved state on to the one just reached keeps the map counted as
            // unchanged.
            form.doc.file.savedState = form.doc.history.state();
        }
    }
    refreshDocument(form);
}

bool undoStep(Form1& form) {
    endStep(form); // an undo in the middle of a drag undoes the drag so far
    if (!form.doc.history.canUndo()) {
        return false;
    }
    EditStep step = form.doc.history.takeUndo();
    // If a step turned a cell from 5 to 7, it holds 5; applying it shows 5 and leaves 7 in the
    // step for redo.
    applyStep(form, step, true);
    form.doc.history.undone(std::move(step));
    refreshDocument(form);
    return true;
}

bool redoStep(Form1& form) {
    // Closing an open step may push new work, so canRedo is asked only afterwards.
    endStep(form);
    if (!form.doc.history.canRedo()) {
        return false;
    }
    EditStep step = form.doc.history.takeRedo();
    applyStep(form, step, false);
    form.doc.history.redone(std::move(step));
    refreshDocument(form);
    return true;
}

bool hasUnsavedChanges(const Form1& form) { return form.doc.hasUnsavedChanges(); }

void markSaved(Form1& form, const std::string& path) {
    form.doc.file.path = path;
    form.doc.file.savedState = form.doc.history.state();
    refreshDocument(form);
}

void forgetDocumentFile(Form1& form) {
    form.doc.file.path.clear();
    form.doc.file.compression = MapCompression::None;
    form.statusBar.setPanel(1, mapSizeText(form));
    refreshDocument(form);
}

void refreshEditMenu(Form1& form) {
    const auto caption = [](MenuItem& item, const char* verb, MessageKind withStep, const char* name) {
        // An empty name leaves the bare verb. The pointer is read here, so it must not be null.
        if (*name == '\0') {
            item.caption = verb;
        } else {
            item.setCaption(Message(withStep, {Message::text(name)}));
        }
    };
    form.undoMenu.enabled = form.doc.history.canUndo();
    caption(form.undoMenu, "Annulla", MessageKind::UndoMenuItem, form.doc.history.undoName());
    form.redoMenu.enabled = form.doc.history.canRedo();
    caption(form.redoMenu, "Ripeti", MessageKind::RedoMenuItem, form.doc.history.redoName());
}

Message documentCaption(const Form1& form) {
    Message name = form.doc.file.path.empty() ? Message(MessageKind::Untitled)
                                              : Message::verbatim(fileTitleOf(form.doc.file.path));
    return Message(hasUnsavedChanges(form) ? MessageKind::WindowTitleUnsaved : MessageKind::WindowTitle,
                   {std::move(name)});
}

} // namespace quendrel
