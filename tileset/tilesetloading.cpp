#include "tileset/tilesetloading.h"

#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/recentfiles.h"
#include "tileset/preview.h"
#include "tileset/tilesetlookup.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

namespace quendrel {

namespace {

// Tileset pictures beyond this size get their scroll bars.
constexpr int kLargestUnscrolledSide = 512;

// The PNG route is chosen by the file title's last three characters, exactly
// "png" or "PNG" (a mixed-case ending takes the general decoder).
bool takesPngRoute(const std::string& fileTitle) {
    if (fileTitle.size() < 3) {
        return false;
    }
    const std::string ending = fileTitle.substr(fileTitle.size() - 3);
    return ending == "png" || ending == "PNG";
}

PictureLoad decodeTileset(Form1& form, const FileDialog& dialog) {
    if (takesPngRoute(dialog.fileTitle)) {
        int width = -1;
        int height = -1;
        return form.platform.loadPngPicture(dialog.fileName, width, height, 0, false);
    }
    return form.platform.loadPicture(dialog.fileName);
}

// A bar the new picture needs gets a range that ends with it (its value clamped
// into it); one it does not need goes back to the start and hides, so a smaller
// picture never opens out of sight.
void fitTilesetScrollBar(ScrollBar& bar, int side) {
    if (side > kLargestUnscrolledSide) {
        bar.visible = true;
        bar.setMax(roundHalfEven(side / 8.0));
    } else {
        bar.setValue(0);
        bar.visible = false;
    }
}

} // namespace

void showTilesetScrollBars(Form1& form) {
    fitTilesetScrollBar(form.tilesetVerticalScrollBar, form.tilesetView.scaleHeight());
    fitTilesetScrollBar(form.tilesetHorizontalScrollBar, form.tilesetView.scaleWidth());
}

void paintMapWithNewTileset(Form1& form) {
    // The tiles are numbered first, so every cell records the tile it shows.
    RasterizeImageToText(form);
    CalcolaTotaleMappa(form);
    paintEveryCell(form);
}

Message tilesetOpenFailureText(const std::string& fileTitle, const Message& detail) {
    const Message reason = detail.empty() ? Message(MessageKind::UnknownError) : detail;
    return Message(MessageKind::InFile, {Message(MessageKind::TilesetOpenFailed, {reason}), fileTitle});
}

void enableEditorControls(Form1& form) {
    for (Control* c : std::initializer_list<Control*>{
             &form.tilesetView, &form.mapView, &form.growBlockButton, &form.tallerBlockButton, &form.widerBlockButton,
             &form.growBlockByTwoButton, &form.tallerBlockByTwoButton, &form.widerBlockByTwoButton,
             &form.nextOutlineFormButton, &form.resetBlockButton, &form.addMapRowButton, &form.addMapColumnButton,
             &form.removeMapRowButton, &form.removeMapColumnButton, &form.horizontalFlipCheckBox,
             &form.verticalFlipCheckBox, &form.paletteComboBox}) {
        c->enabled = true;
    }
    for (MenuItem* m : {&form.mapModeMenu, &form.mapSizeMenu, &form.presetSizesMenu, &form.paletteForAllCellsMenu,
                        &form.openTileMapMenu, &form.importMenu, &form.tutorialMenu}) {
        m->enabled = true;
    }
    form.mapEmptyMark.visible = false;
    form.tilesetEmptyMark.visible = false;
}

void selectFirstPalette(Form1& form) {
    form.paletteComboBox.setListIndex(0);
    Combo1_Click(form);
}

void mnuApriTileset_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.openTilesetDialog)) {
        return; // a cancel is a cancel: nothing changes
    }
    openTilesetFile(form, form.openTilesetDialog.fileName);
}

bool openTilesetFile(Form1& form, const std::string& path) {
    FileDialog& dialog = form.openTilesetDialog;
    dialog.fileName = path;
    dialog.fileTitle = fileTitleOf(path);
    PictureLoad load = decodeTileset(form, dialog);
    if (!load.ok()) {
        form.platform.messageBox(tilesetOpenFailureText(dialog.fileTitle, load.detail), MessageButtons::Ok,
                                 MessageIcon::Error, Message(MessageKind::OpenTilesetTitle));
        return false;
    }
    // Only a picture that decoded replaces anything.
    showTilesetPicture(form, std::move(load.picture), std::move(load.colourIndexes), dialog.fileTitle);
    noteRecentFile(form, path);
    return true;
}

void showTilesetPicture(Form1& form, Picture picture, ColourIndexes colourIndexes, const std::string& title) {
    form.tilesetView.assignPicture(std::move(picture));
    useTilesetColours(form, std::move(colourIndexes));
    form.statusBar.setPanel(2, Message::verbatim(title));
    enableEditorControls(form);
    selectFirstPalette(form);
    form.resetBlockButton.click();
    homeSelection(form);
    plainPreviewRepaint(form);
    paintMapWithNewTileset(form);
    showTilesetScrollBars(form);
}

} // namespace quendrel
