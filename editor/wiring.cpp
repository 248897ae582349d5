/*
 * Connects the editor's map view, menus and buttons to the functions that do their work. First the
 * controls get their handlers; then the click handlers of the commands listed at the end are
 * wrapped so that a click runs as one history step. The wrapping takes over the handler it finds
 * at that moment, so it has to come after the assignments. The handlers hold the form by
 * reference, so it must outlive them.
 */
#include "editor/wiring.h"

#include "editor/mapclipboard.h"
#include "editor/mapcommands.h"
#include "editor/mapdrag.h"
#include "editor/mapsize.h"
#include "editor/maptools.h"
#include "editor/painting.h"
#include "editor/pickup.h"
#include "editor/undo.h"

namespace quendrel {

void wireEditorHandlers(Form1& form) {
    // After each event on the map, its selection and paste outlines and the items they enable.
    form.mapView.onMouseDown = [&form](int b, int s, double x, double y) {
        // The handler runs first, so that the outlines and menu items are worked out from the
        // state it leaves.
        Picture2_MouseDown(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.mapView.onMouseMove = [&form](int b, int s, double x, double y) {
        Picture2_MouseMove(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.mapView.onMouseUp = [&form](int b, int s, double x, double y) {
        Picture2_MouseUp(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.mapView.onMouseLeave = [&form] { form.mapPointerText.clear(); }; // off the map: no cell to tell
    const auto editingCommand = [&form](MenuItem& item, auto command) {
        // The command is copied into the handler, because the parameter is gone by the time the
        // menu item is clicked.
        item.onClick = [&form, command] {
            command(form);
            showMapEditingState(form);
        };
    };
    editingCommand(form.cutMenu, [](Form1& f) { cutSelection(f); });
    editingCommand(form.copyMenu, [](Form1& f) { copySelection(f); });
    editingCommand(form.pasteMenu, [](Form1& f) { beginPaste(f); });
    editingCommand(form.deleteMenu, [](Form1& f) { deleteSelection(f); });
    editingCommand(form.useAsBrushMenu, [](Form1& f) { useClipboardAsBrush(f); });
    editingCommand(form.deselectMenu, [](Form1& f) { escapeMapEditing(f); });
    form.mapView.onKeyDown = [&form](int key, int s) { Picture2_KeyDown(form, key, s); };
    form.redrawMapMenu.onClick = [&form] { mnuRidisegna_Click(form); };
    form.clearMapMenu.onClick = [&form] { mnuCancellaImmy_Click(form); };
    form.addMapRowButton.onClick = [&form] { Command2_Click(form); };
    form.removeMapRowButton.onClick = [&form] { Command4_Click(form); };
    form.addMapColumnButton.onClick = [&form] { Command5_Click(form); };
    form.removeMapColumnButton.onClick = [&form] { Command6_Click(form); };
    // Each menu twin runs its button's click handler and nothing else.
    form.addMapRowMenu.onClick = [&form] { form.addMapRowButton.click(); };
    form.removeMapRowMenu.onClick = [&form] { form.removeMapRowButton.click(); };
    form.addMapColumnMenu.onClick = [&form] { form.addMapColumnButton.click(); };
    form.removeMapColumnMenu.onClick = [&form] { form.removeMapColumnButton.click(); };
    form.setMapSizeMenu.onClick = [&form] { mnuImpostaDimensioni_Click(form); };
    form.introSizeMenu.onClick = [&form] { mnuIntro_Click(form); };
    form.worldMapSizeMenu.onClick = [&form] { mnuMappaRS_Click(form); };
    form.fourBppMenu.onClick = [&form] { mn4bpp_Click(form); };
    form.eightBppMenu.onClick = [&form] { mn8bpp_Click(form); };
    form.eightBppTextMenu.onClick = [&form] { mn8bppText_Click(form); };
    form.rowOrderMenu.onClick = [&form] { mnuPerRighe_Click(form); };
    form.screenblockOrderMenu.onClick = [&form] { mnuScreenblock_Click(form); };
    for (MenuItem& item : form.paletteForAllCellsItems) {
        // The number is copied out, so the handler needs no reference to the item it sits in.
        const int index = item.index;
        item.onClick = [&form, index] { mnPalette_Click(form, index); };
    }
    wireMapTools(form);
    // Undo and redo stay out of the wrapping below: both call endStep before they look at the
    // history, so they would begin by closing a step of their own.
    form.undoMenu.onClick = [&form] { undoStep(form); };
    form.redoMenu.onClick = [&form] { redoStep(form); };

    // Each command that changes the map is one step of the history (the menu
    // twins of the size buttons run inside their buttons' steps).
    recordClicksAsSteps(form, form.redrawMapMenu, "ridisegno dell'immagine", StepKind::Canvas);
    recordClicksAsSteps(form, form.clearMapMenu, "cancellazione dell'immagine", StepKind::Canvas);
    for (Button* b :
         {&form.addMapRowButton, &form.removeMapRowButton, &form.addMapColumnButton, &form.removeMapColumnButton}) {
        // The wrapper sits on the button, and the menu twin reaches it through click(), so either
        // way gives one step. Wrapping the twin as well would only add an outer step for the
        // button's to fall into.
        recordClicksAsSteps(form, *b, "ridimensionamento", StepKind::Canvas);
    }
    recordClicksAsSteps(form, form.setMapSizeMenu, "ridimensionamento", StepKind::Canvas);
    for (MenuItem* m : {&form.introSizeMenu, &form.worldMapSizeMenu}) {
        recordClicksAsSteps(form, *m, "dimensioni predefinite", StepKind::Canvas);
    }
    // The list holds pointers so that the form's own items are wrapped; a list of items would hold
    // copies.
    for (MenuItem* m : {&form.fourBppMenu, &form.eightBppMenu, &form.eightBppTextMenu}) {
        // endStep compares the mode before and after, so a switch is recorded even when no cell
        // changes.
        recordClicksAsSteps(form, *m, "cambio di metodo", StepKind::Canvas);
    }
    for (MenuItem* m : {&form.rowOrderMenu, &form.screenblockOrderMenu}) {
        // As Work, not Canvas, the step leaves the saved state where it was, so a new order counts
        // as an unsaved change even on a new map.
        recordClicksAsSteps(form, *m, "cambio di ordine delle celle", StepKind::Work);
    }
    for (MenuItem& item : form.paletteForAllCellsItems) {
        // One click may change many cells, yet a single undo brings them all back.
        recordClicksAsSteps(form, item, "cambio di palette", StepKind::Work);
    }
}

} // namespace quendrel
