/*
 * Saves the open tileset under a name chosen in a dialog, in one of two forms picked by that name.
 * Tile graphics go through saveTileGraphics, which needs the tileset's colour indexes and writes
 * two files, tiles first and palette second; other names are handed to the platform's picture
 * writers. A failure is told where it is found, so the click handler returns nothing.
 */
#include "mapfile/tilesetsave.h"

#include "mapfile/pictureimport.h"
#include "tileset/tilesheet.h"
#include "toolkit/atomicfile.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"

#include <optional>
#include <string>
#include <vector>

namespace quendrel {

namespace {

void tellFailure(Form1& form, const Message& reason, const std::string& path) {
    form.platform.messageBox(
        Message(MessageKind::InFile, {Message(MessageKind::TilesetSaveFailed, {reason}), fileTitleOf(path)}),
        MessageButtons::Ok, MessageIcon::Error, Message(MessageKind::SaveTilesetTitle));
}

bool writeFile(Form1& form, const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (const int error = replaceFileContents(path, bytes.data(), bytes.size())) {
        tellFailure(form, fileErrorReason(error), path);
        return false;
    }
    return true;
}

// The palette file beside tile graphics: BASE.pal for BASE.4bpp.
std::string paletteFileBeside(const std::string& path) {
    // A dot counts only after the last slash: a/b.4bpp gives a/b.pal, while v1.2/tiles keeps its
    // folder and gives v1.2/tiles.pal.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const std::string base =
        dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
    return base + ".pal";
}

void saveTileGraphics(Form1& form, const std::string& path, int bitsPerPixel) {
    const ColourIndexes& colours = form.doc.tilesetColours;
    if (colours.empty()) {
        tellFailure(form, Message(MessageKind::TileGraphicsNeedIndexes), path);
        return;
    }
    const std::vector<std::uint8_t> tiles =
        encodeTileGraphics(colours, form.doc.TilesetTable.cols(), form.doc.TilesetTable.tileCount(), bitsPerPixel);
    // A failure has been told already; stopping here keeps a palette from being written beside
    // tiles that were not saved.
    if (!writeFile(form, path, tiles)) {
        return;
    }
    // Tile graphics hold no colours: the colour table goes beside them, but never
    // over a file of that name unasked.
    const std::string palette = paletteFileBeside(path);
    if (fileExists(palette) &&
        form.platform.messageBox(Message(MessageKind::ReplacePaletteFile, {fileTitleOf(palette)}),
                                 MessageButtons::YesNo, MessageIcon::Information,
                                 Message(MessageKind::SaveTilesetTitle)) != MessageAnswer::Yes) {
        // Any answer but Yes keeps the old palette file, and the tiles written just before stay
        // saved.
        return;
    }
    writeFile(form, palette, jascPaletteBytes(colours.table));
}

} // namespace

void mnuSalvaTilesetConNome_Click(Form1& form) {
    if (!form.doc.TilesetTable.exists()) {
        return;
    }
    FileDialog& dialog = form.saveTilesetDialog;
    if (!form.platform.showSaveDialog(dialog)) {
        return;
    }
    // Must come before the depth is looked up, which goes by the finished name.
    addExtensionOfChosenType(dialog);
    if (const std::optional<int> depth = tileGraphicsDepth(dialog.fileName)) {
        saveTileGraphics(form, dialog.fileName, *depth);
        return;
    }
    const PictureSave saved = form.doc.tilesetColours.empty()
                                  ? form.platform.savePicture(form.tilesetView.image(), dialog.fileName, {})
                                  : form.platform.saveIndexedPicture(form.doc.tilesetColours, dialog.fileName);
    if (!saved.ok()) {
        // The platform may give no detail; a general write error then keeps the message from
        // having an empty reason.
        tellFailure(form, saved.detail.empty() ? Message(MessageKind::WriteError) : saved.detail, dialog.fileName);
    }
}

} // namespace quendrel
