#include "tileset/tilesetloading.h"

#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "tileset/preview.h"
#include "tileset/tilesetlookup.h"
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

void showTilesetScrollBars(Form1& form) {
    const int h = form.picPart.scaleHeight();
    const int w = form.picPart.scaleWidth();
    if (h > kLargestUnscrolledSide) {
        form.VScroll.visible = true;
        form.VScroll.setMax(roundHalfEven(h / 8.0));
    }
    if (w > kLargestUnscrolledSide) {
        form.HScroll1.visible = true;
        form.HScroll1.setMax(roundHalfEven(w / 8.0));
    }
}

} // namespace

std::string tilesetOpenFailureText(const std::string& fileTitle, const std::string& detail) {
    return "Impossibile aprire il TileSet selezionato: " +
           (detail.empty() ? std::string("errore sconosciuto") : detail) + ".\n\nFile: " + fileTitle;
}

void enableEditorControls(Form1& form) {
    for (Control* c : std::initializer_list<Control*>{
             &form.picPart, &form.Picture2, &form.Command1, &form.Command10, &form.Command11, &form.Command7,
             &form.Command12, &form.Command13, &form.Command9, &form.Command3, &form.Command2, &form.Command5,
             &form.Command4, &form.Command6, &form.Check1, &form.Check2, &form.Combo1}) {
        c->enabled = true;
    }
    for (MenuItem* m : {&form.mnMetodo, &form.mnuRaw, &form.mnuDimensioni, &form.mnPaletteMain, &form.mnuApriTilemap,
                        &form.mnuImporta, &form.mnuTuto}) {
        m->enabled = true;
    }
    form.Shape2.visible = false;
    form.Shape3.visible = false;
}

void selectFirstPalette(Form1& form) {
    form.Combo1.setListIndex(0);
    Combo1_Click(form);
}

void mnuApriTileset_Click(Form1& form) {
    FileDialog& dialog = form.CommonDialog1;
    if (!form.platform.showOpenDialog(dialog)) {
        return; // a cancel is a cancel: nothing changes
    }
    PictureLoad load = decodeTileset(form, dialog);
    if (!load.ok()) {
        form.platform.messageBox(tilesetOpenFailureText(dialog.fileTitle, load.detail), MessageButtons::Ok,
                                 MessageIcon::Error, "Apri TileSet");
        return;
    }
    // Only a picture that decoded replaces anything.
    form.Picture2.assignPicture(Picture());
    form.picPart.assignPicture(load.picture);
    form.StatusBar1.panels[2] = dialog.fileTitle;
    enableEditorControls(form);
    selectFirstPalette(form);
    form.Command3.click();
    homeSelection(form);
    plainPreviewRepaint(form);
    CalcolaTotaleMappa(form);
    paintEveryCell(form);
    RasterizeImageToText(form);
    showTilesetScrollBars(form);
}

} // namespace quendrel
