/*
 * Builds the main window's model and connects its controls to the functions that act on them. The
 * constructor checks the layout tables, then lays out, wires and loads the form, in that order.
 * Afterwards control arrives through callbacks stored in the form: a scroll bar moves its view,
 * and commands that replace the map, like quitting, first pass through settleUnsavedWork.
 */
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
    form.statusBar.setPanel(0, tilesetCoordinatesText(form));
    form.statusBar.setPanel(1, mapSizeText(form));
    loadRecentFiles(form);
}

// Offsets are negative, since a view slides left or up under its container: at value 3 the view's
// left is -3 * kTileSize.
void HScroll1_Change(Form1& form) { form.tilesetView.left = scrollOffset(form.tilesetHorizontalScrollBar); }
void VScroll_Change(Form1& form) { form.tilesetView.top = scrollOffset(form.tilesetVerticalScrollBar); }
void HScroll2_Change(Form1& form) { form.mapView.left = scrollOffset(form.mapHorizontalScrollBar); }
void VScroll1_Change(Form1& form) { form.mapView.top = scrollOffset(form.mapVerticalScrollBar); }

void mnuEsci_Click(Form1& form) {
    if (Form_QueryUnload(form)) {
        form.platform.endProgram();
    }
}

bool Form_QueryUnload(Form1& form) {
    if (form.quitConfirmed) {
        return true; // "Esci" has asked already
    }
    // A refusal is stored as false, so the next attempt to close asks again.
    form.quitConfirmed = settleUnsavedWork(form);
    return form.quitConfirmed;
}

void mnuInformazioni_Click(Form1& form) {
    Form2 about;
    form.platform.showModal(about);
}

void wireHandlers(Form1& form) {
    // The callbacks hold the form by reference, so it must outlive them and stay at the same
    // address.
    form.tilesetHorizontalScrollBar.onChange = [&form] { HScroll1_Change(form); };
    form.tilesetVerticalScrollBar.onChange = [&form] { VScroll_Change(form); };
    form.mapHorizontalScrollBar.onChange = [&form] { HScroll2_Change(form); };
    form.mapVerticalScrollBar.onChange = [&form] { VScroll1_Change(form); };
    form.exitMenu.onClick = [&form] { mnuEsci_Click(form); };
    form.aboutMenu.onClick = [&form] { mnuInformazioni_Click(form); };
    wireEditorHandlers(form);
    wireTilesetHandlers(form);
    wireMapFileHandlers(form);
    // Last, because it wraps the handlers set by then; one assigned later would replace its guard.
    guardUnsavedWork(form);
}

void guardUnsavedWork(Form1& form) {
    for (MenuItem* m : {&form.openTilesetMenu, &form.importPictureMenu, &form.importRubyIntroTilesetMenu,
                        &form.importSapphireIntroTilesetMenu, &form.importFireRedIntroTilesetMenu,
                        &form.importLeafGreenIntroTilesetMenu, &form.importEmeraldIntroTilesetMenu,
                        &form.importWorldMapTilesetMenu, &form.openTileMapMenu, &form.importRubyIntroTileMapMenu,
                        &form.importSapphireIntroTileMapMenu, &form.importFireRedIntroTileMapMenu,
                        &form.importLeafGreenIntroTileMapMenu, &form.importEmeraldIntroTileMapMenu,
                        &form.importWorldMapTileMapMenu, &form.introSizeMenu, &form.worldMapSizeMenu}) {
        std::function<void()> click = std::move(m->onClick);
        m->onClick = [&form, click = std::move(click)] {
            // An item without a handler asks nothing, as click is tested first.
            if (click && settleUnsavedWork(form)) {
                click();
            }
        };
    }
}

// The form is declared before layoutFaults and so is built first; layoutProblems needs it.
MainWindowModel::MainWindowModel(Platform& platform) : form(platform), layoutFaults(layoutProblems(form)) {
    if (!layoutFaults.empty()) {
        return;
    }
    applyLayout(form);
    wireHandlers(form);
    Form1_Load(form);
}

} // namespace quendrel
