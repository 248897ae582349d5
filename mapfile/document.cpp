#include "mapfile/document.h"

#include "editor/mapgeometry.h"
#include "editor/mapsize.h"
#include "editor/recentfiles.h"
#include "editor/undo.h"
#include "mapfile/compression.h"
#include "mapfile/rawcodec.h"
#include "mapfile/rawfile.h"
#include "tileset/tilesetloading.h"
#include "toolkit/files.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace quendrel {

namespace {

// The file types of "Salva TileMap con nome...", in the order of its filter: "Raw", "LZ77", "RL".
constexpr std::array kSavedTypes{MapCompression::None, MapCompression::Lz77, MapCompression::RunLength};
// The types of "Apri TileMap" that say how a file is packed whatever its name:
// after "File RAW" (as the name says), "TileMap compresso LZ77" and "... RL".
constexpr int kOpenLz77Type = 1;
constexpr int kOpenRunLengthType = 2;

// A name saved without an extension gets its type's (".raw", ".lz", ".rl").
void addDefaultExtension(FileDialog& dialog, MapCompression compression) {
    const std::size_t dot = dialog.fileTitle.rfind('.');
    if (dialog.defaultExtension.empty() || (dot != std::string::npos && dot > 0)) {
        return;
    }
    const std::string extension =
        compression == MapCompression::None ? dialog.defaultExtension : std::string(compressionExtension(compression));
    dialog.fileName += "." + extension;
    dialog.fileTitle += "." + extension;
}

// The map is now the copy of `path`, packed as `compression` says; the status says how.
void keepFile(Form1& form, const std::string& path, MapCompression compression) {
    form.doc.file.compression = compression;
    form.statusBar.setPanel(1, mapSizeText(form));
    markSaved(form, path);
    noteRecentFile(form, path);
}

bool saveTo(Form1& form, const std::string& path, MapCompression compression) {
    if (!saveMapFile(form, path, compression)) {
        return false; // the map keeps its unsaved mark and its file
    }
    keepFile(form, path, compression);
    return true;
}

} // namespace

bool saveDocumentAs(Form1& form) {
    // The dialog starts at the map's own file when it has one, or else at the name
    // it was last given, on the type the map's file has; a cancel still saves nothing.
    FileDialog& dialog = form.saveTileMapDialog;
    if (!form.doc.file.path.empty()) {
        dialog.fileName = form.doc.file.path;
        dialog.fileTitle = fileTitleOf(form.doc.file.path);
        dialog.filterIndex = static_cast<int>(
            std::find(kSavedTypes.begin(), kSavedTypes.end(), form.doc.file.compression) - kSavedTypes.begin());
    }
    if (!form.platform.showSaveDialog(dialog)) {
        return false;
    }
    // A name that says a compression is packed so, and opens so again; any other
    // is packed as the chosen type says.
    const bool typeChosen =
        dialog.filterIndex >= 0 && static_cast<std::size_t>(dialog.filterIndex) < kSavedTypes.size();
    const MapCompression chosen =
        typeChosen ? kSavedTypes[static_cast<std::size_t>(dialog.filterIndex)] : MapCompression::None;
    addDefaultExtension(dialog, chosen);
    const MapCompression named = compressionNamedBy(dialog.fileName);
    return saveTo(form, dialog.fileName, named != MapCompression::None ? named : chosen);
}

bool saveDocument(Form1& form) {
    return form.doc.file.path.empty() ? saveDocumentAs(form)
                                      : saveTo(form, form.doc.file.path, form.doc.file.compression);
}

void mnuSaveTilemap_Click(Form1& form) { saveDocument(form); }

void mnuSaveTilemapAs_Click(Form1& form) { saveDocumentAs(form); }

std::optional<MapSizeQuestion> fileSizeQuestion(const std::string& path, int columns, int rows, MapMode mode,
                                                CellOrder order) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt; // the load says what is wrong
    }
    return sizeQuestionFor(length, columns, rows, mode, order);
}

std::optional<MapSizeQuestion> sizeQuestionFor(std::uintmax_t length, int columns, int rows, MapMode mode,
                                               CellOrder order) {
    const std::size_t perCell = bytesPerCell(mode);
    const std::size_t cells =
        static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0));
    if (length < perCell || length == cells * perCell) {
        return std::nullopt; // nothing to offer: the load says what is wrong, if anything
    }
    const auto fileCells = static_cast<std::size_t>(length / perCell);
    const GuessedSize guess = likeliestMapSize(fileCells);
    MapSizeQuestion question;
    question.title = Message(MessageKind::OpenTileMapTitle);
    question.text = Message(MessageKind::SizeToOpen,
                            {Message(MessageKind::FileNeedsOtherSize, {length, columns, rows, cells * perCell})});
    question.columns = guess.columns;
    question.rows = guess.rows;
    question.offerCurrentSize = true;
    if (!modeHasScreenblocks(mode)) {
        return question;
    }
    question.offerOrder = true;
    // A GBA background wider than one screenblock is another file in screenblocks than by rows: both are offered.
    if (const auto blocks = screenblockSize(fileCells); blocks && blocks->columns > kScreenblockSide) {
        question.offers = {
            {guess.columns, guess.rows, false, Message(MessageKind::SizeOfferRows, {guess.columns, guess.rows})},
            {blocks->columns, blocks->rows, true,
             Message(MessageKind::SizeOfferScreenblocks, {blocks->columns, blocks->rows})}};
        if (order == CellOrder::Screenblocks) {
            question.columns = blocks->columns;
            question.rows = blocks->rows;
        }
    }
    question.screenblocks = order == CellOrder::Screenblocks && orderFits(order, question.columns, question.rows);
    return question;
}

namespace {

// A file whose length does not fit the map (the file's, or with `unpacked` the
// length of its bytes unpacked): the sizes that fit are offered (the likeliest
// prefilled), or the size the map has. False when the user cancels.
bool offerTheFilesSize(Form1& form, const std::string& path, std::optional<std::size_t> unpacked = std::nullopt) {
    const int columns = form.doc.cells.allocated() ? form.doc.cells.columns() : 0;
    const int rows = form.doc.cells.allocated() ? form.doc.cells.rows() : 0;
    const std::optional<MapSizeQuestion> question =
        unpacked ? sizeQuestionFor(*unpacked, columns, rows, form.doc.mode, form.doc.fileOrder())
                 : fileSizeQuestion(path, columns, rows, form.doc.mode, form.doc.fileOrder());
    if (!question) {
        return true;
    }
    const MapSizeAnswer answer = form.platform.askMapSize(*question);
    switch (answer.choice) {
    case MapSizeAnswer::Choice::Size:
        setMapSize(form, answer.columns, answer.rows);
        if (answer.screenblocks) {
            setCellOrder(form, *answer.screenblocks ? CellOrder::Screenblocks : CellOrder::Rows);
        }
        return true;
    case MapSizeAnswer::Choice::CurrentSize:
        return true;
    case MapSizeAnswer::Choice::Cancel:
        break;
    }
    return false;
}

} // namespace

void mnuApriTilemap_Click(Form1& form) {
    // Every open starts on the first type, which reads a file as its name says:
    // a type chosen once must not unpack the next file unasked.
    form.openTileMapDialog.filterIndex = 0;
    if (!form.platform.showOpenDialog(form.openTileMapDialog)) {
        return;
    }
    const std::string& path = form.openTileMapDialog.fileName;
    switch (form.openTileMapDialog.filterIndex) {
    case kOpenLz77Type:
        openMapFile(form, path, MapCompression::Lz77);
        return;
    case kOpenRunLengthType:
        openMapFile(form, path, MapCompression::RunLength);
        return;
    default:
        openMapFile(form, path);
    }
}

bool openMapFile(Form1& form, const std::string& path) { return openMapFile(form, path, compressionNamedBy(path)); }

namespace {

// A packed file is read whole and unpacked before the size question, which asks
// by its bytes unpacked; a damaged stream is said, and the map stays as it was.
MapFileLoad loadPackedFile(Form1& form, const std::string& path, MapCompression compression) {
    const PackedMapRead file = readPackedMap(path, compression);
    if (!file.damage.empty()) {
        form.platform.messageBox(Message(MessageKind::InFile, {file.damage, fileTitleOf(path)}), MessageButtons::Ok,
                                 MessageIcon::Error, Message(MessageKind::OpenTileMapTitle));
        return MapFileLoad::Declined;
    }
    if (file.readError == 0 && !offerTheFilesSize(form, path, file.bytes.size())) {
        return MapFileLoad::Declined;
    }
    return loadMapBytes(form, file.bytes, file.readError);
}

} // namespace

bool openMapFile(Form1& form, const std::string& path, MapCompression compression) {
    form.openTileMapDialog.fileName = path;
    form.openTileMapDialog.fileTitle = fileTitleOf(path);
    MapFileLoad load = MapFileLoad::Declined;
    if (compression != MapCompression::None) {
        load = loadPackedFile(form, path, compression);
    } else if (offerTheFilesSize(form, path)) {
        load = loadMapFile(form, path);
    }
    if (load == MapFileLoad::Declined) {
        return false;
    }
    endStep(form); // the map read is the step; the state after it is the file's
    if (load == MapFileLoad::WithoutTheFile) {
        // Nothing of the file is in the map: the map is no copy of it, and a save
        // asks where to go rather than writing over a file it never read.
        forgetDocumentFile(form);
        return true;
    }
    keepFile(form, path, compression);
    return true;
}

bool openChosenFile(Form1& form, const std::string& chosen) {
    const std::string path = chosen; // the caller's string may live in the list of recent files
    if (!settleUnsavedWork(form)) {
        return false;
    }
    bool opened = false;
    if (isTilesetPicturePath(path)) {
        recordStep(form, "apertura del TileSet", StepKind::Canvas, [&] { opened = openTilesetFile(form, path); });
    } else if (!form.doc.TilesetTable.exists()) {
        form.platform.messageBox(Message(MessageKind::MapNeedsATileset), MessageButtons::Ok, MessageIcon::Information,
                                 Message(MessageKind::OpenTileMapTitle));
    } else {
        recordStep(form, "apertura del TileMap", StepKind::Work, [&] { opened = openMapFile(form, path); });
    }
    return opened;
}

void mnuRecente_Click(Form1& form, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < form.recentFiles.size()) {
        // A copy: opening the file moves it to the front of the list.
        const std::string path = form.recentFiles[static_cast<std::size_t>(index)];
        openChosenFile(form, path);
    }
}

void mnuRimuoviMancanti_Click(Form1& form) { removeMissingRecentFiles(form); }

bool settleUnsavedWork(Form1& form) {
    if (!hasUnsavedChanges(form)) {
        return true;
    }
    switch (form.platform.messageBox(Message(MessageKind::UnsavedWork), MessageButtons::YesNoCancel,
                                     MessageIcon::Information)) {
    case MessageAnswer::Yes:
        return saveDocument(form);
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

} // namespace quendrel
