/*
 * Connects the menu items for map files, pictures, palettes, recent files and the tutorial to
 * their handlers, and names the clicks that become steps of the undo history. Menus whose items
 * depend on the present state get an onOpen handler, which brings them up to date as the menu
 * opens. Nothing is loaded or saved while wiring; the handlers work later on the form they were
 * given.
 */
#include "mapfile/wiring.h"

#include "editor/palettes.h"
#include "editor/recentfiles.h"
#include "editor/undo.h"
#include "mapfile/builtinmaps.h"
#include "mapfile/document.h"
#include "mapfile/mapexport.h"
#include "mapfile/palettecommands.h"
#include "mapfile/pictureimportcommand.h"
#include "mapfile/rawfile.h"
#include "mapfile/tilesetsave.h"

namespace quendrel {

// The handlers keep a reference to `form`, so it must stay at the same address for as long as its
// menus can be clicked.
void wireMapFileHandlers(Form1& form) {
    form.openTileMapMenu.onClick = [&form] { mnuApriTilemap_Click(form); };
    form.saveTileMapMenu.onClick = [&form] { mnuSaveTilemap_Click(form); };
    form.saveTileMapAsMenu.onClick = [&form] { mnuSaveTilemapAs_Click(form); };
    form.saveImageMenu.onClick = [&form] { mnuSaveImage_Click(form); };
    form.toolsMenu.onOpen = [&form] { mnuStrum_Click(form); };
    form.importRubyIntroTileMapMenu.onClick = [&form] { mnuImportaTileMapIntroRyby_Click(form); };
    form.importSapphireIntroTileMapMenu.onClick = [&form] { mnuImportaTileMapIntroSapphire_Click(form); };
    form.importFireRedIntroTileMapMenu.onClick = [&form] { mnuImportaTileMapIntroFireRed_Click(form); };
    form.importLeafGreenIntroTileMapMenu.onClick = [&form] { mnuImportaTileMapIntroLeafGreen_Click(form); };
    form.importEmeraldIntroTileMapMenu.onClick = [&form] { mnuImportaTileMapIntroEmerald_Click(form); };
    form.importWorldMapTileMapMenu.onClick = [&form] { mnuImportaTileMapWorldRS_Click(form); };
    form.tutorialMenu.onClick = [&form] { mnuTuto_Click(form); };
    form.loadPaletteMenu.onClick = [&form] { mnuCaricaPalette_Click(form); };
    form.tilesetPaletteMenu.onClick = [&form] { mnuPaletteTileset_Click(form); };
    form.showPaletteColoursMenu.onClick = [&form] { mnuMostraColori_Click(form); };
    form.viewMenu.onOpen = [&form] { mnuVisualizza_Open(form); };
    form.fileMenu.onOpen = [&form] { refreshRecentFilesMenu(form); }; // a file gone since shows greyed
    for (MenuItem& item : form.recentFileItems) {
        // Copied into the handler by value: a reference to this local would dangle once this turn
        // of the loop ends.
        const int index = item.index;
        item.onClick = [&form, index] { mnuRecente_Click(form, index); };
    }
    form.removeMissingFilesMenu.onClick = [&form] { mnuRimuoviMancanti_Click(form); };
    form.importPictureMenu.onClick = [&form] { mnuImportaImmagine_Click(form); };
    form.saveTilesetAsMenu.onClick = [&form] { mnuSalvaTilesetConNome_Click(form); };

    // A map read from a file is one step of the history.
    recordClicksAsSteps(form, form.openTileMapMenu, "apertura del TileMap", StepKind::Work);
    recordClicksAsSteps(form, form.importPictureMenu, "importazione dell'immagine", StepKind::Work);
    // Pointers, because a braced list of the items themselves would hold copies. The six imports
    // share one step name.
    for (MenuItem* m : {&form.importRubyIntroTileMapMenu, &form.importSapphireIntroTileMapMenu,
                        &form.importFireRedIntroTileMapMenu, &form.importLeafGreenIntroTileMapMenu,
                        &form.importEmeraldIntroTileMapMenu, &form.importWorldMapTileMapMenu}) {
        recordClicksAsSteps(form, *m, "importazione del TileMap", StepKind::Work);
    }
}

} // namespace quendrel
