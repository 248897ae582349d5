/*
 * Brings a picture into the window as a new map in three stages: the user picks a file and answers
 * the import dialog, importPicture cuts the picture, and showImportedPicture loads the result into
 * the form. Reading and cutting both finish before the form's map, tileset or palette is touched,
 * so a cancel or an error leaves the open work as it was.
 */
#include "mapfile/pictureimportcommand.h"

#include "editor/mapsize.h"
#include "editor/palettes.h"
#include "editor/undo.h"
#include "mapfile/rawfile.h"
#include "tileset/preview.h"
#include "tileset/tilesetloading.h"
#include "toolkit/files.h"

#include <algorithm>

namespace quendrel {

namespace {

// The dialog's mode answer is a place in this list, read through modeIndex and importOptionsFrom
// alike, so its order must match the dialog's choices.
constexpr MapMode kModes[] = {MapMode::FourBpp, MapMode::EightBpp, MapMode::EightBppText};

int modeIndex(MapMode mode) {
    return static_cast<int>(std::find(std::begin(kModes), std::end(kModes), mode) - std::begin(kModes));
}

void tell(Form1& form, const Message& what, const std::string& fileTitle) {
    form.platform.messageBox(Message(MessageKind::InFile, {what, fileTitle}), MessageButtons::Ok, MessageIcon::Error,
                             Message(MessageKind::ImportPictureTitle));
}

} // namespace

// Out-of-range answers are pulled to the nearest limit, not refused: 0 palettes becomes 1 and bank
// 20 becomes 15. firstTile is not asked for and keeps its default, 0.
ImportOptions importOptionsFrom(const PictureImportQuestion& question) {
    ImportOptions o;
    o.mode = kModes[std::clamp(question.mode, 0, 2)];
    o.flips = question.flips;
    o.paletteBank = std::clamp(question.paletteBank, 0, 15);
    o.palettes = std::clamp(question.palettes, 1, 16);
    o.tilesetWidth = std::clamp(question.tilesetWidth, 1, kMaxMapSide);
    o.keepBlank = question.keepBlank;
    return o;
}

void showImportedPicture(Form1& form, const ImportedPicture& imported, const std::string& title) {
    applyMapMode(form, imported.mode);
    // The tileset's colour table is the palette, as "Palette del TileSet" makes it.
    form.doc.paletteFromFile = false;
    showTilesetPicture(form, importedTilesetPicture(imported), importedTilesetIndexes(imported), title);
    // The map bytes loaded next are bare cells with no width or height among them, so the size has
    // to be set first.
    setMapSize(form, imported.columns, imported.rows);
    CaricaRawBytes(form, importedMapBytes(imported));
    form.showPaletteColoursMenu.checked = true;
    showNewColours(form);
    repaintPreview(form);
    // A new map, of no file yet.
    forgetDocumentFile(form);
}

void mnuImportaImmagine_Click(Form1& form) {
    FileDialog& dialog = form.importPictureDialog;
    if (!form.platform.showOpenDialog(dialog)) {
        return;
    }
    PictureImportQuestion question;
    question.mode = modeIndex(form.doc.mode);
    if (!form.platform.askPictureImport(question)) {
        return;
    }
    PictureLoad load = form.platform.loadPicture(dialog.fileName);
    const std::string title = fileTitleOf(dialog.fileName);
    if (!load.ok()) {
        tell(form, Message(MessageKind::ImportPictureUnreadable, {load.detail}), title);
        return;
    }
    const ImportedPicture imported = importPicture(load.picture, load.colourIndexes, importOptionsFrom(question));
    // The import holds its own tiles, cells and palettes, so the decoded picture's memory can go
    // before the window is filled.
    load = {};
    if (!imported.ok()) {
        tell(form, imported.error, title);
        return;
    }
    showImportedPicture(form, imported, title);
}

} // namespace quendrel
