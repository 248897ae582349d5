#include "mapfile/wiring.h"

#include "mapfile/builtinmaps.h"
#include "mapfile/mapexport.h"
#include "mapfile/rawfile.h"

namespace quendrel {

void wireMapFileHandlers(Form1& form) {
    form.mnuApriTilemap.onClick = [&form] { mnuApriTilemap_Click(form); };
    form.mnuSaveTilemap.onClick = [&form] { mnuSaveTilemap_Click(form); };
    form.mnuSaveImage.onClick = [&form] { mnuSaveImage_Click(form); };
    form.mnuStrum.onOpen = [&form] { mnuStrum_Click(form); };
    form.mnuImportaTileMapIntroRyby.onClick = [&form] { mnuImportaTileMapIntroRyby_Click(form); };
    form.mnuImportaTileMapIntroSapphire.onClick = [&form] { mnuImportaTileMapIntroSapphire_Click(form); };
    form.mnuImportaTileMapIntroFireRed.onClick = [&form] { mnuImportaTileMapIntroFireRed_Click(form); };
    form.mnuImportaTileMapIntroLeafGreen.onClick = [&form] { mnuImportaTileMapIntroLeafGreen_Click(form); };
    form.mnuImportaTileMapIntroEmerald.onClick = [&form] { mnuImportaTileMapIntroEmerald_Click(form); };
    form.mnuImportaTileMapWorldRS.onClick = [&form] { mnuImportaTileMapWorldRS_Click(form); };
    form.mnuTuto.onClick = [&form] { mnuTuto_Click(form); };
}

} // namespace quendrel
