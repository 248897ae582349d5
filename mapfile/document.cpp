#include "mapfile/document.h"

#include "editor/mapsize.h"
#include "editor/recentfiles.h"
#include "editor/undo.h"
#include "mapfile/rawcodec.h"
#include "mapfile/rawfile.h"
#include "tileset/tilesetloading.h"
#include "toolkit/files.h"

#include <algorithm>
#include <filesystem>

namespace quendrel {

namespace {

// A name saved without an extension gets the dialog's own (".raw").
void addDefaultExtension(FileDialog& dialog) {
    const std::size_t dot = dialog.fileTitle.rfind('.');
    if (dialog.defaultExtension.empty() || (dot != std::string::npos && dot > 0)) {
        return;
    }
    dialog.fileName += "." + dialog.defaultExtension;
    dialog.fileTitle += "." + dialog.defaultExtension;
}

bool saveTo(Form1& form, const std::string& path) {
    if (!SalvaFileRaw(form, path)) {
        return false; // the map keeps its unsaved mark and its file
    }
    markSaved(form, path);
    noteRecentFile(form, path);
    return true;
}

} // namespace

bool saveDocumentAs(Form1& form) {
    // The dialog starts at the map's own file when it has one, or else at the name
    // it was last given; a cancel still saves nothing.
    if (!form.doc.file.path.empty()) {
        form.saveTileMapDialog.fileName = form.doc.file.path;
        form.saveTileMapDialog.fileTitle = fileTitleOf(form.doc.file.path);
    }
    if (!form.platform.showSaveDialog(form.saveTileMapDialog)) {
        return false;
    }
    addDefaultExtension(form.saveTileMapDialog);
    return saveTo(form, form.saveTileMapDialog.fileName);
}

bool saveDocument(Form1& form) {
    return form.doc.file.path.empty() ? saveDocumentAs(form) : saveTo(form, form.doc.file.path);
}

void mnuSaveTilemap_Click(Form1& form) { saveDocument(form); }

void mnuSaveTilemapAs_Click(Form1& form) { saveDocumentAs(form); }

std::optional<MapSizeQuestion> fileSizeQuestion(const std::string& path, int columns, int rows, MapMode mode,
                                                CellOrder order) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    const std::size_t perCell = bytesPerCell(mode);
    const std::size_t cells =
        static_cast<std::size_t>(std::max(columns, 0)) * static_cast<std::size_t>(std::max(rows, 0));
    if (error || length < perCell || length == cells * perCell) {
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

// A file whose length does not fit the map: the sizes that fit are offered (the
// likeliest prefilled), or the size the map has. False when the user cancels.
bool offerTheFilesSize(Form1& form, const std::string& path) {
    const int columns = form.doc.cells.allocated() ? form.doc.cells.columns() : 0;
    const int rows = form.doc.cells.allocated() ? form.doc.cells.rows() : 0;
    const std::optional<MapSizeQuestion> question =
        fileSizeQuestion(path, columns, rows, form.doc.mode, form.doc.fileOrder());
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
    if (!form.platform.showOpenDialog(form.openTileMapDialog)) {
        return;
    }
    openMapFile(form, form.openTileMapDialog.fileName);
}

bool openMapFile(Form1& form, const std::string& path) {
    form.openTileMapDialog.fileName = path;
    form.openTileMapDialog.fileTitle = fileTitleOf(path);
    if (!offerTheFilesSize(form, path)) {
        return false;
    }
    const MapFileLoad load = loadMapFile(form, path);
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
    markSaved(form, path);
    noteRecentFile(form, path);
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
