/*
 * Connects the form's mouse, key and click events to the editor's functions in two passes. The
 * first pass gives the items their plain handlers; the second wraps the clicks of commands that
 * change the map so that each runs as one history step. The order matters, because wrapping moves
 * out the handler an item has at that moment, and assigning onClick later would discard the
 * recording. The handlers hold the form by reference, so it must outlive them and stay where it
 * is.
 */
#include "editor/wiring.h"

#include "editor/mapclipboard.h"
#include "editor/mapcommands.h"
#include "editor/mapdrag.h"
#include "editor/mapsize.h"
#include "editor/painting.h"
#include "editor/pickup.h"
#include "editor/undo.h"

namespace quendrel {

void wireEditorHandlers(Form1& form) {
    // After each event on the map, its selection and paste outlines and the items they enable.
    form.Picture2.onMouseDown = [&form](int b, int s, double x, double y) {
        // The handler runs first, so that the state shown is the one it leaves behind.
        Picture2_MouseDown(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.Picture2.onMouseMove = [&form](int b, int s, double x, double y) {
        Picture2_MouseMove(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.Picture2.onMouseUp = [&form](int b, int s, double x, double y) {
        Picture2_MouseUp(form, b, s, x, y);
        showMapEditingState(form);
    };
    form.Picture2.onMouseLeave = [&form] { form.mapPointerText.clear(); }; // off the map: no cell to tell
    // The command is copied into the handler, since this helper's own parameters are gone by the
    // time of a click. The item is used only while wiring.
    const auto editingCommand = [&form](MenuItem& item, auto command) {
        item.onClick = [&form, command] {
            command(form);
            showMapEditingState(form);
        };
    };
    editingCommand(form.mnuTaglia, [](Form1& f) { cutSelection(f); });
    editingCommand(form.mnuCopia, [](Form1& f) { copySelection(f); });
    editingCommand(form.mnuIncolla, [](Form1& f) { beginPaste(f); });
    editingCommand(form.mnuElimina, [](Form1& f) { deleteSelection(f); });
    editingCommand(form.mnuPennello, [](Form1& f) { useClipboardAsBrush(f); });
    editingCommand(form.mnuDeseleziona, [](Form1& f) { escapeMapEditing(f); });
    form.Picture2.onKeyDown = [&form](int key, int s) { Picture2_KeyDown(form, key, s); };
    form.mnuRidisegna.onClick = [&form] { mnuRidisegna_Click(form); };
    form.mnuCancellaImmy.onClick = [&form] { mnuCancellaImmy_Click(form); };
    form.Command2.onClick = [&form] { Command2_Click(form); };
    form.Command4.onClick = [&form] { Command4_Click(form); };
    form.Command5.onClick = [&form] { Command5_Click(form); };
    form.Command6.onClick = [&form] { Command6_Click(form); };
    // Each menu twin runs its button's click handler and nothing else.
    form.altezza.onClick = [&form] { form.Command2.click(); };
    // The button's handler is looked up at the click, not now, so the twin also gets the recording
    // that is wrapped round the button further down.
    form.DecrementaA.onClick = [&form] { form.Command4.click(); };
    form.incrementalarg.onClick = [&form] { form.Command5.click(); };
    form.DecrementaLa.onClick = [&form] { form.Command6.click(); };
    form.mnuImpostaDimensioni.onClick = [&form] { mnuImpostaDimensioni_Click(form); };
    form.mnuIntro.onClick = [&form] { mnuIntro_Click(form); };
    form.mnuMappaRS.onClick = [&form] { mnuMappaRS_Click(form); };
    form.mn4bpp.onClick = [&form] { mn4bpp_Click(form); };
    form.mn8bpp.onClick = [&form] { mn8bpp_Click(form); };
    form.mn8bppText.onClick = [&form] { mn8bppText_Click(form); };
    for (MenuItem& item : form.mnPalette) {
        // The handler keeps its own copy of the index, because the loop's reference ends with each
        // pass.
        const int index = item.index;
        item.onClick = [&form, index] { mnPalette_Click(form, index); };
    }
    // Undo and redo stay out of the recording below: both start with endStep, which would close a
    // step wrapped round them before they touch the map.
    form.mnuAnnulla.onClick = [&form] { undoStep(form); };
    form.mnuRipeti.onClick = [&form] { redoStep(form); };

    // Each command that changes the map is one step of the history (the menu
    // twins of the size buttons run inside their buttons' steps).
    recordClicksAsSteps(form, form.mnuRidisegna, "ridisegno dell'immagine", StepKind::Canvas);
    recordClicksAsSteps(form, form.mnuCancellaImmy, "cancellazione dell'immagine", StepKind::Canvas);
    for (Button* b : {&form.Command2, &form.Command4, &form.Command5, &form.Command6}) {
        recordClicksAsSteps(form, *b, "ridimensionamento", StepKind::Canvas);
    }
    recordClicksAsSteps(form, form.mnuImpostaDimensioni, "ridimensionamento", StepKind::Canvas);
    for (MenuItem* m : {&form.mnuIntro, &form.mnuMappaRS}) {
        recordClicksAsSteps(form, *m, "dimensioni predefinite", StepKind::Canvas);
    }
    for (MenuItem* m : {&form.mn4bpp, &form.mn8bpp, &form.mn8bppText}) {
        recordClicksAsSteps(form, *m, "cambio di metodo", StepKind::Canvas);
    }
    for (MenuItem& item : form.mnPalette) {
        // Recorded as work, unlike the commands above, so a palette change that alters the map
        // makes even a new window's map unsaved.
        recordClicksAsSteps(form, item, "cambio di palette", StepKind::Work);
    }
}

} // namespace quendrel
