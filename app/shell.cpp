#include "app/shell.h"

#include "app/aboutbox.h"
#include "app/layout.h"
#include "editor/mapgeometry.h"
#include "editor/wiring.h"
#include "mapfile/wiring.h"
#include "tileset/wiring.h"

namespace quendrel {

namespace {
// One step of a scroll bar moves its view by one tile.
int scrollOffset(const ScrollBar& bar) { return -kTileSize * bar.value(); }
} // namespace

void Form1_Load(Form1& form) {
    form.StatusBar1.panels[0] = tilesetCoordinatesText(form);
    form.StatusBar1.panels[1] = mapSizeText(form);
}

void HScroll1_Change(Form1& form) { form.picPart.left = scrollOffset(form.HScroll1); }
void VScroll_Change(Form1& form) { form.picPart.top = scrollOffset(form.VScroll); }
void HScroll2_Change(Form1& form) { form.Picture2.left = scrollOffset(form.HScroll2); }
void VScroll1_Change(Form1& form) { form.Picture2.top = scrollOffset(form.VScroll1); }

// Closing ends the program at once: nothing is asked and nothing is written.
void mnuEsci_Click(Form1& form) { form.platform.endProgram(); }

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
