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

} // namespace

PaletteLoad readPaletteFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const int error = ReadByteFile(path, bytes, kLargestPaletteFile + 1);
    if (error != 0) {
        return {{}, fileReadErrorReason(error) + "."};
    }
    if (bytes.size() > kLargestPaletteFile) {
        return {{}, "il file è troppo grande per essere una palette."};
    }
    return parsePaletteFile(bytes);
}

std::string paletteLoadFailureText(const std::string& why, const std::string& fileTitle) {
    return "Impossibile caricare la palette: " + why + "\n\nFile: " + fileTitle;
}

void mnuCaricaPalette_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.CommonDialog5)) {
        return;
    }
    const PaletteLoad palette = readPaletteFile(form.CommonDialog5.fileName);
    if (!palette.ok()) {
        form.platform.messageBox(paletteLoadFailureText(palette.error, form.CommonDialog5.fileTitle),
                                 MessageButtons::Ok, MessageIcon::Error, kTitle);
        return;
    }
    setPaletteColours(form, palette.colours);
    form.paletteFromFile = true;
    if (paletteColoursShown(form)) {
        showColoursNow(form);
    }
}

void mnuPaletteTileset_Click(Form1& form) {
    setPaletteColours(form, paletteFromColourTable(form.tilesetColours.table));
    form.paletteFromFile = false;
    if (paletteColoursShown(form)) {
        showColoursNow(form);
    }
}

void mnuMostraColori_Click(Form1& form) {
    form.mnuMostraColori.checked = !form.mnuMostraColori.checked;
    showColoursNow(form);
}

} // namespace quendrel
