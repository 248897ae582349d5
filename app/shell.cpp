#include "app/shell.h"

#include "app/aboutbox.h"
#include "app/layout.h"
#include "editor/mapgeometry.h"
#include "editor/recentfiles.h"
#include "editor/wiring.h"
#include "mapfile/document.h"
#include "mapfile/wiring.h"
#include "tileset/wiring.h"

#include <functional>

namespace quendrel {

namespace {
// One step of a scroll bar moves its view by one tile.
int scrollOffset(const ScrollBar& bar) { return -kTileSize * bar.value(); }
} // namespace

void Form1_Load(Form1& form) {
    form.StatusBar1.setPanel(0, tilesetCoordinatesText(form));
    form.StatusBar1.setPanel(1, mapSizeText(form));
    loadRecentFiles(form);
}

void HScroll1_Change(Form1& form) { form.picPart.left = scrollOffset(form.HScroll1); }
void VScroll_Change(Form1& form) { form.picPart.top = scrollOffset(form.VScroll); }
void HScroll2_Change(Form1& form) { form.Picture2.left = scrollOffset(form.HScroll2); }
void VScroll1_Change(Form1& form) { form.Picture2.top = scrollOffset(form.VScroll1); }

void mnuEsci_Click(Form1& form) {
    if (Form_QueryUnload(form)) {
        form.platform.endProgram();
    }
}

bool Form_QueryUnload(Form1& form) {
    if (form.quitConfirmed) {
        return true; // "Esci" has asked already
    }
    form.quitConfirmed = settleUnsavedWork(form);
    return form.quitConfirmed;
}

void mnuInformazioni_Click(Form1& form) {
    Form2 about;
    form.platform.showModal(about);
}

void wireHandlers(Form1& form) {
    form.HScroll1.onChange = [&form] { HScroll1_Change(form); };
    form.VScroll.onChange = [&form] { VScroll_Change(form); };
    form.HScroll2.onChange = [&form] { HScroll2_Change(form); };
    form.VScroll1.onChange = [&form] { VScroll1_Change(form); };
    form.mnuEsci.onClick = [&form] { mnuEsci_Click(form); };
    form.mnuInformazioni.onClick = [&form] { mnuInformazioni_Click(form); };
    wireEditorHandlers(form);
    wireTilesetHandlers(form);
    wireMapFileHandlers(form);
    guardUnsavedWork(form);
}

void guardUnsavedWork(Form1& form) {
    for (MenuItem* m :
         {&form.mnuApriTileset, &form.mnuImportaTilesetIntroRuby, &form.mnuImportaTilesetIntroSapphire,
          &form.mnuImportaTilesetIntroFireRed, &form.mnuImportaTilesetIntroLeafGreen,
          &form.mnuImportaTilesetIntroEmerald, &form.mnuImportaTilesetWorldRS, &form.mnuApriTilemap,
          &form.mnuImportaTileMapIntroRyby, &form.mnuImportaTileMapIntroSapphire, &form.mnuImportaTileMapIntroFireRed,
          &form.mnuImportaTileMapIntroLeafGreen, &form.mnuImportaTileMapIntroEmerald, &form.mnuImportaTileMapWorldRS,
          &form.mnuIntro, &form.mnuMappaRS}) {
        std::function<void()> click = std::move(m->onClick);
        m->onClick = [&form, click = std::move(click)] {
            if (click && settleUnsavedWork(form)) {
                click();
            }
        };
    }
}

MainWindowModel::MainWindowModel(Platform& platform) : form(platform), layoutFaults(layoutProblems(form)) {
    if (!layoutFaults.empty()) {
        return;
    }
    applyLayout(form);
    wireHandlers(form);
    Form1_Load(form);
}

} // namespace quendrel
