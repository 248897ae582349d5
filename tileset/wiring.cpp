/*
 * Ties the form's tileset controls to the functions that act on them, then registers the commands
 * that replace or optimise the tileset as steps of the history. Each handler is a small lambda
 * that passes the form on, so the work and its state stay in the form and the called functions.
 */
#include "tileset/wiring.h"

#include "editor/undo.h"
#include "tileset/blocksize.h"
#include "tileset/builtins.h"
#include "tileset/preview.h"
#include "tileset/selection.h"
#include "tileset/tilesetloading.h"
#include "tileset/tilesetoptimize.h"

namespace quendrel {

// The lambdas hold the form by reference and are stored in its own members. The form must
// therefore stay at the same address for as long as they can be called; a copied or moved form
// would carry handlers that still act on the old one.
void wireTilesetHandlers(Form1& form) {
    form.tilesetView.onMouseDown = [&form](int b, int s, double x, double y) { picPart_MouseDown(form, b, s, x, y); };
    form.tilesetView.onMouseMove = [&form](int b, int s, double x, double y) { picPart_MouseMove(form, b, s, x, y); };
    form.tilesetView.onMouseUp = [&form](int b, int s, double x, double y) { picPart_MouseUp(form, b, s, x, y); };
    form.resetBlockButton.onClick = [&form] { Command3_Click(form); };
    form.horizontalFlipCheckBox.onClick = [&form] { Check1_Click(form); };
    form.verticalFlipCheckBox.onClick = [&form] { Check2_Click(form); };
    form.paletteComboBox.onClick = [&form] { Combo1_Click(form); };
    form.openTilesetMenu.onClick = [&form] { mnuApriTileset_Click(form); };
    form.appendTilesetMenu.onClick = [&form] { mnuAggiungiTileset_Click(form); };
    form.firstTileField.onChange = [&form] { txtPrimoTile_Change(form); };
    form.growBlockButton.onClick = [&form] { Command1_Click(form); };
    form.growBlockByTwoButton.onClick = [&form] { Command7_Click(form); };
    form.tallerBlockButton.onClick = [&form] { Command10_Click(form); };
    form.tallerBlockByTwoButton.onClick = [&form] { Command12_Click(form); };
    form.widerBlockButton.onClick = [&form] { Command11_Click(form); };
    form.widerBlockByTwoButton.onClick = [&form] { Command13_Click(form); };
    form.previousOutlineFormButton.onClick = [&form] { Command8_Click(form); };
    form.nextOutlineFormButton.onClick = [&form] { Command9_Click(form); };
    form.importRubyIntroTilesetMenu.onClick = [&form] { mnuImportaTilesetIntroRuby_Click(form); };
    form.importSapphireIntroTilesetMenu.onClick = [&form] { mnuImportaTilesetIntroSapphire_Click(form); };
    form.importFireRedIntroTilesetMenu.onClick = [&form] { mnuImportaTilesetIntroFireRed_Click(form); };
    form.importLeafGreenIntroTilesetMenu.onClick = [&form] { mnuImportaTilesetIntroLeafGreen_Click(form); };
    form.importEmeraldIntroTilesetMenu.onClick = [&form] { mnuImportaTilesetIntroEmerald_Click(form); };
    form.importWorldMapTilesetMenu.onClick = [&form] { mnuImportaTilesetWorldRS_Click(form); };
    form.optimizeTilesetMenu.onClick = [&form] { mnuOttimizzaTileset_Click(form); };
    // Not a click handler: it is a hook on the form itself, for when the tileset has been
    // replaced.
    form.tilesetReplaced = [&form] { fitToReplacedTileset(form); };

    // A tileset repaints the whole map with its first tile: one step of the history.
    recordClicksAsSteps(form, form.openTilesetMenu, "apertura del TileSet", StepKind::Canvas);
    // The list holds addresses so that the form's own menu items are registered; a list of
    // MenuItem values would hold copies. The six imports share one step name.
    for (MenuItem* m : {&form.importRubyIntroTilesetMenu, &form.importSapphireIntroTilesetMenu,
                        &form.importFireRedIntroTilesetMenu, &form.importLeafGreenIntroTilesetMenu,
                        &form.importEmeraldIntroTilesetMenu, &form.importWorldMapTilesetMenu}) {
        recordClicksAsSteps(form, *m, "importazione del TileSet", StepKind::Canvas);
    }
    // Recorded as Work, unlike the loads above: optimising renumbers the cells to match the leaner
    // tileset instead of repainting the map.
    recordClicksAsSteps(form, form.optimizeTilesetMenu, "ottimizzazione del TileSet", StepKind::Work);
}

} // namespace quendrel
