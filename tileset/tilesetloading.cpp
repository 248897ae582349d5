#include "tileset/tilesetloading.h"

#include "editor/mapcommands.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/recentfiles.h"
#include "tileset/preview.h"
#include "tileset/tilesetlookup.h"
#include "tileset/tilesheet.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

#include <optional>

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

// Tile graphics are coloured by a palette read from a file, and are greys without one.
PictureLoad decodeTileset(Form1& form, const FileDialog& dialog, int& tileCount) {
    const std::vector<Rgb> none;
    const std::vector<Rgb>& colours = form.doc.paletteFromFile ? form.doc.palette.colours() : none;
    return loadTilesetFile(
        dialog.fileName,
        [&form, &dialog](const std::string& path) {
            if (takesPngRoute(dialog.fileTitle)) {
                int width = -1;
                int height = -1;
                return form.platform.loadPngPicture(path, width, height, 0, false);
            }
            return form.platform.loadPicture(path);
        },
        colours, tileCount);
}

// The tileset file at `path`, chosen in the dialog or otherwise; nothing, once
// the user is told why, for a file that cannot be read.
std::optional<TileSheet> readTilesetFile(Form1& form, const std::string& path) {
    FileDialog& dialog = form.openTilesetDialog;
    dialog.fileName = path;
    dialog.fileTitle = fileTitleOf(path);
    int tileCount = TilesetIndex::kEveryTile;
    PictureLoad load = decodeTileset(form, dialog, tileCount);
    if (!load.ok()) {
        form.platform.messageBox(tilesetOpenFailureText(dialog.fileTitle, load.detail), MessageButtons::Ok,
                                 MessageIcon::Error, Message(MessageKind::OpenTilesetTitle));
        return std::nullopt;
    }
    return TileSheet{std::move(load.picture), std::move(load.colourIndexes), tileCount};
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
             &form.verticalFlipCheckBox, &form.paletteComboBox, &form.firstTileField}) {
        c->enabled = true;
    }
    for (MenuItem* m : {&form.mapModeMenu, &form.mapSizeMenu, &form.presetSizesMenu, &form.paletteForAllCellsMenu,
                        &form.openTileMapMenu, &form.importMenu, &form.tutorialMenu, &form.appendTilesetMenu,
                        &form.optimizeTilesetMenu, &form.saveTilesetAsMenu, &form.wholeMapFillMenu}) {
        m->enabled = true;
    }
    form.cellOrderMenu.enabled = modeHasScreenblocks(form.doc.mode);
    form.mapEmptyMark.visible = false;
    form.tilesetEmptyMark.visible = false;
}

void showNewTileset(Form1& form, Picture picture, ColourIndexes colours, int tileCount) {
    form.tilesetView.assignPicture(std::move(picture));
    useTilesetColours(form, std::move(colours));
    form.doc.tilesetTileCount = tileCount;
    form.doc.firstTile = 0;
    form.firstTileField.setValue(0);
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
    std::optional<TileSheet> sheet = readTilesetFile(form, path);
    if (!sheet) {
        return false;
    }
    // Only a picture that decoded replaces anything.
    showTilesetPicture(form, std::move(sheet->picture), std::move(sheet->colours), form.openTilesetDialog.fileTitle,
                       sheet->tileCount);
    noteRecentFile(form, path);
    return true;
}

void showTilesetPicture(Form1& form, Picture picture, ColourIndexes colourIndexes, const std::string& title,
                        int tileCount) {
    showNewTileset(form, std::move(picture), std::move(colourIndexes), tileCount);
    form.statusBar.setPanel(2, Message::verbatim(title));
    enableEditorControls(form);
    selectFirstPalette(form);
    form.resetBlockButton.click();
    homeSelection(form);
    plainPreviewRepaint(form);
    paintMapWithNewTileset(form);
    showTilesetScrollBars(form);
}

void mnuAggiungiTileset_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.openTilesetDialog)) {
        return;
    }
    appendTilesetFile(form, form.openTilesetDialog.fileName);
}

bool appendTilesetFile(Form1& form, const std::string& path) {
    const std::optional<TileSheet> more = readTilesetFile(form, path);
    if (!more) {
        return false;
    }
    TileSheet sheet{form.tilesetView.image(), form.doc.tilesetColours, form.doc.TilesetTable.tileCount()};
    appendToSheet(sheet, *more, form.tilesetView.backColor);
    form.tilesetView.assignPicture(std::move(sheet.picture));
    useTilesetColours(form, std::move(sheet.colours));
    form.doc.tilesetTileCount = sheet.tileCount;
    // The tiles already there keep their places and numbers: the cells stay, and
    // those naming a tile that was missing now show it.
    RasterizeImageToText(form);
    form.statusBar.setPanel(2, Message::verbatim(form.statusBar.panels[2] + " + " + form.openTilesetDialog.fileTitle));
    showTilesetScrollBars(form);
    redrawMapFromCells(form);
    return true;
}

void txtPrimoTile_Change(Form1& form) {
    const int first = form.firstTileField.value();
    if (first == form.doc.firstTile) {
        return;
    }
    form.doc.firstTile = first;
    RasterizeImageToText(form);
    showSelectedTileNumber(form);
    redrawMapFromCells(form);
}

void showSelectedTileNumber(Form1& form) {
    const std::string_view number = form.doc.TilesetTable.contains(form.SelCol, form.SelRow)
                                        ? form.doc.TilesetTable.at(form.SelCol, form.SelRow)
                                        : std::string_view();
    form.tileNumberLabel.setCaption(Message(MessageKind::TileNumberCaption, {std::string(number)}));
}

void fitToReplacedTileset(Form1& form) {
    showTilesetScrollBars(form);
    showSelectedTileNumber(form);
}

} // namespace quendrel
