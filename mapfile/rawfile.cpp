/*
 * Moves tile maps between the window and files, and asks the user where a map and a file do not
 * fit each other. Saves run through saveInMode, which checks the size and the tile numbers, builds
 * the complete bytes in memory and only then has saveMap open the file. Loads run through
 * loadBytes, which decodes into a DecodedMap, lets mapLoadProblem pick one cause to ask about, and
 * changes the map last. readPackedMap stands apart: it reads and unpacks, leaving the bytes to its
 * caller.
 */
#include "mapfile/rawfile.h"

#include "editor/celltext.h"
#include "editor/mapgeometry.h"
#include "editor/palettes.h"
#include "mapfile/compression.h"
#include "mapfile/modbytefile.h"
#include "mapfile/rawcodec.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace quendrel {

namespace {

// ---------------------------------------------------------------- writing

bool isAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Tells the user how a save ended, with one box per call. The access errnos share a plain notice
// without the file's name; any other errno is spelled out with it.
void reportSave(Form1& form, int error, const std::string& Filename) {
    if (error == 0) {
        form.platform.messageBox(Message(MessageKind::TileMapSaved), MessageButtons::Ok, MessageIcon::Information);
    } else if (isAccessDenied(error)) {
        form.platform.messageBox(Message(MessageKind::FileInUse), MessageButtons::Ok, MessageIcon::Information,
                                 Message(MessageKind::CannotGoOnTitle));
    } else {
        form.platform.messageBox(tileMapSaveFailureText(error, Filename), MessageButtons::Ok, MessageIcon::Error,
                                 Message(MessageKind::SaveTileMapTitle));
    }
}

// Writes the map through a new file that takes the old one's place only once every
// byte is on the disk: a save that fails half-way must not cost the user the map
// saved before.
template <class WriteCells> bool saveMap(Form1& form, const std::string& Filename, WriteCells writeCells) {
    // An empty name becomes EINVAL without touching the disk, and reportSave then takes its last
    // branch, since EINVAL is not an access error.
    int error = Filename.empty() ? EINVAL : OpenByteFile(Filename);
    if (error == 0) {
        error = writeCells();
        if (error == 0) {
            // Closing can fail too, so its errno replaces the 0 of the writing and decides both
            // the message and the result.
            error = CloseByteFile();
        } else {
            AbandonByteFile();
        }
    }
    reportSave(form, error, Filename);
    return error == 0;
}

// The extent the writers save: the map's own.
int savedColumns(const Form1& form) { return std::max(0, form.doc.columns()); }
int savedRows(const Form1& form) { return std::max(0, form.doc.rows()); }

// A one-byte cell holds tile numbers up to FF: a map that uses higher ones is
// saved so only when the user says so, told how many cells and where the first is.
bool confirmTilesTheModeCannotHold(Form1& form, std::span<const MapCell> cells, int columns, MapMode mode) {
    const CellsLost tiles = modeLosses(cells, columns, mode).tiles;
    if (tiles.count == 0) {
        return true;
    }
    const Message where =
        tiles.count == 1
            ? Message(MessageKind::TilesAboveFFOne, {tiles.column, tiles.row, tileNumberText(tiles.first.tile())})
            : Message(MessageKind::TilesAboveFFMany,
                      {tiles.count, tiles.column, tiles.row, tileNumberText(tiles.first.tile())});
    return form.platform.messageBox(Message(MessageKind::SaveAnyway, {where}), MessageButtons::YesNo,
                                    MessageIcon::Information,
                                    Message(MessageKind::SaveTileMapTitle)) == MessageAnswer::Yes;
}

// A map of a size its cell order cannot hold is refused before anything is written.
bool orderHoldsTheMap(Form1& form, CellOrder order, int columns, int rows, MessageKind title) {
    if (orderFits(order, columns, rows)) {
        return true;
    }
    form.platform.messageBox(screenblockSizeText(columns, rows), MessageButtons::Ok, MessageIcon::Information,
                             Message(title));
    return false;
}

bool saveInMode(Form1& form, const std::string& Filename, MapMode mode, CellOrder order, MapCompression compression) {
    const int columns = savedColumns(form);
    const int rows = savedRows(form);
    if (!orderHoldsTheMap(form, order, columns, rows, MessageKind::SaveTileMapTitle)) {
        return false;
    }
    const std::vector<MapCell> cells = cellsOf(form.doc.cells, columns, rows);
    if (!confirmTilesTheModeCannotHold(form, cells, columns, mode)) {
        return false;
    }
    const std::vector<std::uint8_t> bytes = compress(compression, encodeRawMap(cells, columns, rows, mode, order));
    // With no bytes the write is skipped and counts as done, so saveMap still opens and closes the
    // file.
    return saveMap(form, Filename, [&bytes]() -> int { return bytes.empty() ? 0 : WriteBytesAt(1, bytes); });
}

// ---------------------------------------------------------------- reading

} // namespace

// Counts cells, not distinct tiles: a missing tile used in three cells counts three times. The
// count stops at the first problem's cell, because the cells a short file lacks are cleared ones
// that it never named. If a 600-cell map has its first problem at cell 450, cells 0 to 449 are
// looked up.
MissingTiles missingTiles(const TilesetIndex& tileset, const DecodedMap& map) {
    MissingTiles missing;
    const std::size_t shortAt = map.problems.empty() ? map.cells.size() : map.problems.front().cell;
    for (std::size_t i = 0; i < std::min(shortAt, map.cells.size()); ++i) {
        const int tile = map.cells[i].tile();
        if (!tileset.findNumber(tile)) {
            // Set only while the count is still 0, so it must come before the increment: missing
            // tiles 9 then 5 give first 9, cells 2.
            missing.first = missing.cells == 0 ? tile : missing.first;
            ++missing.cells;
        }
    }
    return missing;
}

// The order of the tests decides which cause is named. A failed read comes first because loadFile
// empties its bytes, which would otherwise be judged as the file's contents; the tileset must
// exist before tiles are looked up in it; missing tiles come before the file's own problem because
// missingTiles counts only cells ahead of it.
std::optional<Message> mapLoadProblem(const TilesetIndex& tileset, const DecodedMap& map, int readError) {
    if (readError != 0) {
        return Message(MessageKind::MapUnreadable, {fileReadErrorReason(readError)});
    }
    if (!tileset.exists()) {
        return Message(MessageKind::NoTilesetOpen);
    }
    if (const MissingTiles missing = missingTiles(tileset, map); missing.cells > 0) {
        const std::string& first = tileNumberText(missing.first);
        return missing.cells == 1 ? Message(MessageKind::TileNotInTileset, {first})
                                  : Message(MessageKind::TilesNotInTileset, {first, missing.cells});
    }
    if (!map.problems.empty()) {
        return rawProblemText(map.problems.front(), map);
    }
    return std::nullopt;
}

namespace {

// Puts the decoded cells in the map, which draws each from the tileset; a tile
// the tileset lacks leaves its cell empty.
void applyMap(Form1& form, const DecodedMap& map) { form.mapWriter.setCells(map.columns, map.rows, map.cells); }

// Decodes the whole file first; only a map the user accepts replaces the one shown.
bool loadBytes(Form1& form, std::span<const std::uint8_t> bytes, MapMode mode, CellOrder order, int readError) {
    // MapMaxCol and MapMaxRow are the last indexes, hence the + 1. The refusal comes before
    // decoding, since decodeRawMap would read a misfit size row by row.
    if (!orderHoldsTheMap(form, order, form.MapMaxCol() + 1, form.MapMaxRow() + 1, MessageKind::OpenTileMapTitle)) {
        return false;
    }
    const DecodedMap map = decodeRawMap(bytes, form.MapMaxCol() + 1, form.MapMaxRow() + 1, mode, order);
    if (const auto problem = mapLoadProblem(form.doc.TilesetTable, map, readError)) {
        if (form.platform.messageBox(Message(MessageKind::LoadAnyway, {*problem}), MessageButtons::YesNo,
                                     MessageIcon::Error) != MessageAnswer::Yes) {
            return false;
        }
    }
    applyMap(form, map);
    return true;
}

MapFileLoad loadFile(Form1& form, const std::string& Filename, MapMode mode, CellOrder order) {
    // A negative index means no cells. The cast on the first factor makes the whole product a
    // std::size_t. A 30 x 20 map in 4BPP gives 600 cells, so 1200 bytes are asked for below.
    const std::size_t cells = form.MapMaxCol() < 0 || form.MapMaxRow() < 0
                                  ? 0
                                  : static_cast<std::size_t>(form.MapMaxCol() + 1) * (form.MapMaxRow() + 1);
    std::vector<std::uint8_t> bytes;
    // At least one byte, so that a file holding something never reads as empty.
    const int error = ReadByteFile(Filename, bytes, std::max<std::size_t>(cells * bytesPerCell(mode), 1));
    // Whatever a failed read left behind is dropped, so the decoder sees no bytes and each cell
    // comes out cleared.
    if (error != 0) {
        bytes.clear();
    }
    if (!loadBytes(form, bytes, mode, order, error)) {
        return MapFileLoad::Declined;
    }
    // Reached with an error only when the user said Yes to it; the map has then been replaced by
    // cleared cells.
    return error == 0 ? MapFileLoad::FromTheFile : MapFileLoad::WithoutTheFile;
}

} // namespace

Message tileMapSaveFailureText(int error, const std::string& Filename) {
    return Message(MessageKind::InFile,
                   {Message(MessageKind::TileMapSaveFailed, {fileErrorReason(error)}), fileTitleOf(Filename)});
}

bool SalvaFileRaw(Form1& form, const std::string& Filename) {
    return saveInMode(form, Filename, form.doc.mode, form.doc.fileOrder(), MapCompression::None);
}

bool saveMapFile(Form1& form, const std::string& Filename, MapCompression compression) {
    return saveInMode(form, Filename, form.doc.mode, form.doc.fileOrder(), compression);
}

// Only Declined is false, so a file that could not be read still gives true when the user accepted
// the cleared map.
bool CaricaRawFile(Form1& form, const std::string& Filename) {
    return loadMapFile(form, Filename) != MapFileLoad::Declined;
}

MapFileLoad loadMapFile(Form1& form, const std::string& Filename) {
    return loadFile(form, Filename, form.doc.mode, form.doc.fileOrder());
}

bool CaricaRawBytes(Form1& form, std::span<const std::uint8_t> bytes) {
    return loadBytes(form, bytes, form.doc.mode, form.doc.fileOrder(), 0);
}

MapFileLoad loadMapBytes(Form1& form, std::span<const std::uint8_t> bytes, int readError) {
    if (!loadBytes(form, bytes, form.doc.mode, form.doc.fileOrder(), readError)) {
        return MapFileLoad::Declined;
    }
    return readError == 0 ? MapFileLoad::FromTheFile : MapFileLoad::WithoutTheFile;
}

PackedMapRead readPackedMap(const std::string& Filename, MapCompression compression) {
    // The largest map of any mode; its stream ends by itself within the largest stream.
    const std::size_t largest = static_cast<std::size_t>(kMaxMapSide) * kMaxMapSide * bytesPerCell(MapMode::FourBpp);
    PackedMapRead out;
    std::vector<std::uint8_t> stream;
    out.readError = ReadByteFile(Filename, stream, largestStream(compression, largest));
    // After a failed read neither bytes nor damage is filled in, so a caller has to look at
    // readError as well: an empty damage alone does not mean success.
    if (out.readError == 0) {
        Unpacked unpacked = decompress(compression, stream, largest);
        out.bytes = std::move(unpacked.bytes);
        out.damage = std::move(unpacked.problem);
    }
    return out;
}

} // namespace quendrel
