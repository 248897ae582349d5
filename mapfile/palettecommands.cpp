/*
 * Turns a file chosen by the user into the document's palette, and switches the map and preview
 * between palette colours and the tileset's own look. Loading runs in stages: dialog, reading,
 * first bank, then the document's palette fields, and a failure or cancel in an earlier stage
 * leaves those fields alone. Both commands that change the palette end in the same helper, which
 * applies it, redraws if palette colours are showing and warns about cells left without colours.
 */
#include "mapfile/palettecommands.h"

#include "editor/palettefile.h"
#include "editor/palettes.h"
#include "mapfile/modbytefile.h"
#include "tileset/preview.h"
#include "toolkit/fileerror.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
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

PaletteLoad readPaletteFile(const std::string& path,
                            const std::function<PictureLoad(const std::string& path)>& loadPicture) {
    std::vector<std::uint8_t> bytes;
    // One byte past the limit is asked for, so that a file of exactly 65536 bytes passes while
    // 65537 bytes read means it is too large, without reading the rest.
    const int error = ReadByteFile(path, bytes, kLargestPaletteFile + 1);
    if (error != 0) {
        return {{}, Message(MessageKind::PaletteLoadFailed, {fileReadErrorReason(error)})};
    }
    // Tested before the size, because a picture may well be over the limit: its bytes here can be
    // cut short, so the loader is given the path and not these bytes.
    if (startsAsPicture(bytes)) {
        const PictureLoad picture = loadPicture(path);
        if (!picture.ok()) {
            const Message reason = picture.detail.empty() ? Message(MessageKind::UnknownError) : picture.detail;
            return {{}, Message(MessageKind::PaletteLoadFailed, {reason})};
        }
        if (picture.colourIndexes.empty()) {
            return {{}, Message(MessageKind::PaletteRefused, {Message(MessageKind::PalettePictureWithoutTable)})};
        }
        return {paletteFromColourTable(picture.colourIndexes.table), {}};
    }
    if (bytes.size() > kLargestPaletteFile) {
        return {{}, Message(MessageKind::PaletteRefused, {Message(MessageKind::PaletteFileTooLarge)})};
    }
    PaletteLoad palette = parsePaletteFile(bytes);
    // Bare BGR555 words carry no sign of their own: only a file named for them is taken as such.
    if (palette.ok() && palette.rawBgr555) {
        // Lower-cased so that ".PAL" counts as ".pal"; a name without an extension gives an empty
        // string and is refused.
        std::string extension = std::filesystem::path(path).extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension != ".gbapal" && extension != ".bin" && extension != ".pal") {
            palette = {{}, Message(MessageKind::PaletteNotKnown)};
        }
    }
    // Parser errors and the unknown raw words above both get their refusal wrapping here, once.
    if (!palette.ok()) {
        palette.error = Message(MessageKind::PaletteRefused, {std::move(palette.error)});
    }
    return palette;
}

Message paletteLoadFailureText(const Message& why, const std::string& fileTitle) {
    return Message(MessageKind::InFile, {why, fileTitle});
}

namespace {

// The bank a palette of `colours` colours starts at: the user's answer, bank 0 when no
// other fits; nothing when the question is cancelled.
std::optional<int> askFirstBank(Form1& form, std::size_t colours) {
    const int last = lastFirstBank(colours);
    if (last <= 0) {
        return 0;
    }
    NumberQuestion question;
    question.title = Message(MessageKind::LoadPaletteTitle);
    question.text = Message(MessageKind::PaletteBankQuestion, {last});
    question.label = Message(MessageKind::PaletteBankLabel);
    // The bank used before may be too high for a longer palette: 12 with a last bank of 8 is
    // offered as 8.
    question.value = std::clamp(form.doc.paletteBank, 0, last);
    question.maximum = last;
    const std::optional<int> bank = form.platform.askNumber(question);
    return bank ? std::optional<int>(std::clamp(*bank, 0, last)) : std::nullopt;
}

// The document's palette drawn from now on; the cells it leaves without colours told once.
void showPaletteOfDocument(Form1& form, const Message& title) {
    const BankedPalette palette = usePaletteOfDocument(form);
    if (paletteColoursShown(form)) {
        showColoursNow(form);
    }
    // Checked even when palette colours are not showing, so the user learns of such cells before
    // switching them on.
    const Message left = cellsInBanksWithoutColours(form.doc.cells, form.doc.mode, palette);
    if (!left.empty()) {
        form.platform.messageBox(left, MessageButtons::Ok, MessageIcon::Information, title);
    }
}

} // namespace

void mnuCaricaPalette_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.loadPaletteDialog)) {
        return;
    }
    PaletteLoad palette = readPaletteFile(form.loadPaletteDialog.fileName,
                                          [&form](const std::string& path) { return form.platform.loadPicture(path); });
    if (!palette.ok()) {
        form.platform.messageBox(paletteLoadFailureText(palette.error, form.loadPaletteDialog.fileTitle),
                                 MessageButtons::Ok, MessageIcon::Error, Message(MessageKind::LoadPaletteTitle));
        return;
    }
    const std::optional<int> bank = askFirstBank(form, palette.colours.size());
    if (!bank) {
        return;
    }
    // The colours are moved out only now, since the bank question needed their count.
    form.doc.paletteFileColours = std::move(palette.colours);
    form.doc.paletteBank = *bank;
    form.doc.paletteFromFile = true;
    showPaletteOfDocument(form, Message(MessageKind::LoadPaletteTitle));
}

// The bank number is left as it is, so it still serves as the suggestion when a file is loaded
// next.
void mnuPaletteTileset_Click(Form1& form) {
    form.doc.paletteFromFile = false;
    form.doc.paletteFileColours.clear();
    showPaletteOfDocument(form, {});
}

void mnuMostraColori_Click(Form1& form) {
    form.showPaletteColoursMenu.checked = !form.showPaletteColoursMenu.checked;
    // Redrawn whichever way the check went, since switching the colours off changes the view too.
    showColoursNow(form);
}

} // namespace quendrel
