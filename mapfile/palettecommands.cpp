#include "mapfile/palettecommands.h"

#include "editor/palettefile.h"
#include "editor/palettes.h"
#include "mapfile/modbytefile.h"
#include "tileset/preview.h"
#include "toolkit/fileerror.h"

#include <vector>

namespace quendrel {

namespace {

// No palette file is larger: 256 colours as text lines with names and comments.
constexpr std::size_t kLargestPaletteFile = 64 * 1024;

// The map and the preview drawn again in the colours the view now shows.
void showColoursNow(Form1& form) {
    showNewColours(form);
    repaintPreview(form);
}

} // namespace

PaletteLoad readPaletteFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const int error = ReadByteFile(path, bytes, kLargestPaletteFile + 1);
    if (error != 0) {
        return {{}, Message(MessageKind::PaletteLoadFailed, {fileReadErrorReason(error)})};
    }
    if (bytes.size() > kLargestPaletteFile) {
        return {{}, Message(MessageKind::PaletteRefused, {Message(MessageKind::PaletteFileTooLarge)})};
    }
    PaletteLoad palette = parsePaletteFile(bytes);
    if (!palette.ok()) {
        palette.error = Message(MessageKind::PaletteRefused, {std::move(palette.error)});
    }
    return palette;
}

Message paletteLoadFailureText(const Message& why, const std::string& fileTitle) {
    return Message(MessageKind::InFile, {why, fileTitle});
}

void mnuCaricaPalette_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.loadPaletteDialog)) {
        return;
    }
    const PaletteLoad palette = readPaletteFile(form.loadPaletteDialog.fileName);
    if (!palette.ok()) {
        form.platform.messageBox(paletteLoadFailureText(palette.error, form.loadPaletteDialog.fileTitle),
                                 MessageButtons::Ok, MessageIcon::Error, Message(MessageKind::LoadPaletteTitle));
        return;
    }
    setPaletteColours(form, palette.colours);
    form.doc.paletteFromFile = true;
    if (paletteColoursShown(form)) {
        showColoursNow(form);
    }
}

void mnuPaletteTileset_Click(Form1& form) {
    setPaletteColours(form, paletteFromColourTable(form.doc.tilesetColours.table));
    form.doc.paletteFromFile = false;
    if (paletteColoursShown(form)) {
        showColoursNow(form);
    }
}

void mnuMostraColori_Click(Form1& form) {
    form.showPaletteColoursMenu.checked = !form.showPaletteColoursMenu.checked;
    showColoursNow(form);
}

} // namespace quendrel
