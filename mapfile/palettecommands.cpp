#include "mapfile/palettecommands.h"

#include "editor/palettefile.h"
#include "editor/palettes.h"
#include "mapfile/modbytefile.h"
#include "tileset/preview.h"
#include "toolkit/fileerror.h"

#include <vector>

namespace quendrel {

namespace {

constexpr const char* kTitle = "Carica palette";
// No palette file is larger: 256 colours as text lines with names and comments.
constexpr std::size_t kLargestPaletteFile = 64 * 1024;

// The map and the preview drawn again in the colours the view now shows.
void showColoursNow(Form1& form) {
    showNewColours(form);
    repaintPreview(form);
}

void refused(Form1& form, const std::string& why) {
    form.platform.messageBox("Impossibile caricare la palette: " + why + "\n\nFile: " + form.CommonDialog5.fileTitle,
                             MessageButtons::Ok, MessageIcon::Error, kTitle);
}

} // namespace

void mnuCaricaPalette_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.CommonDialog5)) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    const int error = ReadByteFile(form.CommonDialog5.fileName, bytes, kLargestPaletteFile + 1);
    if (error != 0) {
        refused(form, fileReadErrorReason(error) + ".");
        return;
    }
    if (bytes.size() > kLargestPaletteFile) {
        refused(form, "il file è troppo grande per essere una palette.");
        return;
    }
    const PaletteLoad palette = parsePaletteFile(bytes);
    if (!palette.ok()) {
        refused(form, palette.error);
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
    form.mnuMostraColori.checked = !form.mnuMostraColori.checked;
    showColoursNow(form);
}

} // namespace quendrel
