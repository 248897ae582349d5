/*
 * Joins the tileset controls to their handlers and marks which menu commands count as steps of the
 * history. Each event runs a small lambda that hands the form to a free function, so the handlers
 * keep their state in the form. The lambdas hold the form by reference: it must stay alive and in
 * the same place as long as its controls can raise events.
 */
#include "tileset/wiring.h"

#include "editor/undo.h"
#include "tileset/blocksize.h"
#include "tileset/builtins.h"
#include "tileset/preview.h"
#include "tileset/selection.h"
#include "tileset/tilesetloading.h"

namespace quendrel {

void wireTilesetHandlers(Form1& form) {
    // The three mouse handlers share form.tilesetDrag: the press fills it, a move with the left
    // button widens the block from it, and the release clears it.
    form.picPart.onMouseDown = [&form](int b, int s, double x, double y) { picPart_MouseDown(form, b, s, x, y); };
    form.picPart.onMouseMove = [&form](int b, int s, double x, double y) { picPart_MouseMove(form, b, s, x, y); };
    form.picPart.onMouseUp = [&form](int b, int s, double x, double y) { picPart_MouseUp(form, b, s, x, y); };
    form.Command3.onClick = [&form] { Command3_Click(form); };
    form.Check1.onClick = [&form] { Check1_Click(form); };
    form.Check2.onClick = [&form] { Check2_Click(form); };
    // selectFirstPalette calls the same function directly after setting the index.
    form.Combo1.onClick = [&form] { Combo1_Click(form); };
    form.mnuApriTileset.onClick = [&form] { mnuApriTileset_Click(form); };
    form.Command1.onClick = [&form] { Command1_Click(form); };
    form.Command7.onClick = [&form] { Command7_Click(form); };
    form.Command10.onClick = [&form] { Command10_Click(form); };
    form.Command12.onClick = [&form] { Command12_Click(form); };
    form.Command11.onClick = [&form] { Command11_Click(form); };
    form.Command13.onClick = [&form] { Command13_Click(form); };
    form.Command8.onClick = [&form] { Command8_Click(form); };
    form.Command9.onClick = [&form] { Command9_Click(form); };
    form.mnuImportaTilesetIntroRuby.onClick = [&form] { mnuImportaTilesetIntroRuby_Click(form); };
    form.mnuImportaTilesetIntroSapphire.onClick = [&form] { mnuImportaTilesetIntroSapphire_Click(form); };
    form.mnuImportaTilesetIntroFireRed.onClick = [&form] { mnuImportaTilesetIntroFireRed_Click(form); };
    form.mnuImportaTilesetIntroLeafGreen.onClick = [&form] { mnuImportaTilesetIntroLeafGreen_Click(form); };
    form.mnuImportaTilesetIntroEmerald.onClick = [&form] { mnuImportaTilesetIntroEmerald_Click(form); };
    form.mnuImportaTilesetWorldRS.onClick = [&form] { mnuImportaTilesetWorldRS_Click(form); };

    // A tileset repaints the whole map with its first tile: one step of the history.
    recordClicksAsSteps(form, form.mnuApriTileset, "apertura del TileSet", StepKind::Canvas);
    // All six imports share one step text. The commands recorded here are those that end in
    // paintMapWithNewTileset; the size, flip and palette controls are only connected.
    for (MenuItem* m :
         {&form.mnuImportaTilesetIntroRuby, &form.mnuImportaTilesetIntroSapphire, &form.mnuImportaTilesetIntroFireRed,
          &form.mnuImportaTilesetIntroLeafGreen, &form.mnuImportaTilesetIntroEmerald, &form.mnuImportaTilesetWorldRS}) {
        recordClicksAsSteps(form, *m, "importazione del TileSet", StepKind::Canvas);
    }
}

} // namespace quendrel
