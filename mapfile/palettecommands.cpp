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

// `why` is a reason (MessageKind::PaletteLoadFailed) or a sentence of its own (PaletteRefused).
void refused(Form1& form, MessageKind kind, Message why) {
    form.platform.messageBox(
        Message(MessageKind::InFile, {Message(kind, {std::move(why)}), form.loadPaletteDialog.fileTitle}),
        MessageButtons::Ok, MessageIcon::Error, Message(MessageKind::LoadPaletteTitle));
}

} // namespace

void mnuCaricaPalette_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.loadPaletteDialog)) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    const int error = ReadByteFile(form.loadPaletteDialog.fileName, bytes, kLargestPaletteFile + 1);
    if (error != 0) {
        refused(form, MessageKind::PaletteLoadFailed, fileReadErrorReason(error));
        return;
    }
    if (bytes.size() > kLargestPaletteFile) {
        refused(form, MessageKind::PaletteRefused, Message(MessageKind::PaletteFileTooLarge));
        return;
    }
    const PaletteLoad palette = parsePaletteFile(bytes);
    if (!palette.ok()) {
        refused(form, MessageKind::PaletteRefused, palette.error);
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
