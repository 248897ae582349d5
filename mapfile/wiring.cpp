/*
 * Ties the window's menu items to the functions that do their work, then registers the clicks that
 * bring in a map with the undo history. The handlers hold the form by reference, so it must stay
 * alive and in place for as long as a menu can fire. Registration comes last, when the items
 * already have their click handlers.
 */
#include "mapfile/wiring.h"

#include "editor/palettes.h"
#include "editor/recentfiles.h"
#include "editor/undo.h"
#include "mapfile/builtinmaps.h"
#include "mapfile/document.h"
#include "mapfile/mapexport.h"
#include "mapfile/palettecommands.h"
#include "mapfile/rawfile.h"

namespace quendrel {

void wireMapFileHandlers(Form1& form) {
    form.mnuApriTilemap.onClick = [&form] { mnuApriTilemap_Click(form); };
    form.mnuSaveTilemap.onClick = [&form] { mnuSaveTilemap_Click(form); };
    form.mnuSaveTilemapAs.onClick = [&form] { mnuSaveTilemapAs_Click(form); };
    form.mnuSaveImage.onClick = [&form] { mnuSaveImage_Click(form); };
    // Runs at each opening of the menu rather than once at the start, because its import items are
    // enabled by what lies in the program folder at that moment.
    form.mnuStrum.onOpen = [&form] { mnuStrum_Click(form); };
    form.mnuImportaTileMapIntroRyby.onClick = [&form] { mnuImportaTileMapIntroRyby_Click(form); };
    form.mnuImportaTileMapIntroSapphire.onClick = [&form] { mnuImportaTileMapIntroSapphire_Click(form); };
    form.mnuImportaTileMapIntroFireRed.onClick = [&form] { mnuImportaTileMapIntroFireRed_Click(form); };
    form.mnuImportaTileMapIntroLeafGreen.onClick = [&form] { mnuImportaTileMapIntroLeafGreen_Click(form); };
    form.mnuImportaTileMapIntroEmerald.onClick = [&form] { mnuImportaTileMapIntroEmerald_Click(form); };
    form.mnuImportaTileMapWorldRS.onClick = [&form] { mnuImportaTileMapWorldRS_Click(form); };
    form.mnuTuto.onClick = [&form] { mnuTuto_Click(form); };
    form.mnuCaricaPalette.onClick = [&form] { mnuCaricaPalette_Click(form); };
    form.mnuPaletteTileset.onClick = [&form] { mnuPaletteTileset_Click(form); };
    form.mnuMostraColori.onClick = [&form] { mnuMostraColori_Click(form); };
    form.mnuVisualizza.onOpen = [&form] { mnuVisualizza_Open(form); };
    form.mnuFile.onOpen = [&form] { refreshRecentFilesMenu(form); }; // a file gone since shows greyed
    for (MenuItem& item : form.mnuRecente) {
        // The index is copied into the handler, so a click does not depend on the loop's reference
        // to the item.
        const int index = item.index;
        item.onClick = [&form, index] { mnuRecente_Click(form, index); };
    }
    form.mnuRimuoviMancanti.onClick = [&form] { mnuRimuoviMancanti_Click(form); };

    // A map read from a file is one step of the history.
    recordClicksAsSteps(form, form.mnuApriTilemap, "apertura del TileMap", StepKind::Work);
    // The list holds pointers because a braced list of MenuItem values would hold copies, and the
    // form's own items would go unregistered. An import item added above needs an entry here too
    // if its click is to be a step.
    for (MenuItem* m :
         {&form.mnuImportaTileMapIntroRyby, &form.mnuImportaTileMapIntroSapphire, &form.mnuImportaTileMapIntroFireRed,
          &form.mnuImportaTileMapIntroLeafGreen, &form.mnuImportaTileMapIntroEmerald, &form.mnuImportaTileMapWorldRS}) {
        recordClicksAsSteps(form, *m, "importazione del TileMap", StepKind::Work);
    }
}

} // namespace quendrel
