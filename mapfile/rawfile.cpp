#include "mapfile/rawfile.h"

#include "editor/celltext.h"
#include "editor/mapgeometry.h"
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

constexpr const char* kSaveTitle = "Salva TileMap";

// ---------------------------------------------------------------- writing

// The reason of a failed save as the user reads it.
std::string saveFailureReason(int error) { return fileErrorReason(error); }

bool isAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

void reportSave(Form1& form, int error, const std::string& Filename) {
    if (error == 0) {
        form.platform.messageBox(kTileMapSaved, MessageButtons::Ok, MessageIcon::Information);
    } else if (isAccessDenied(error)) {
        form.platform.messageBox(kFileInUse, MessageButtons::Ok, MessageIcon::Information, kFileInUseTitle);
    } else {
        form.platform.messageBox(tileMapSaveFailureText(error, Filename), MessageButtons::Ok, MessageIcon::Error,
                                 kSaveTitle);
    }
}

// Writes the map through a new file that takes the old one's place only once every
// byte is on the disk: a save that fails half-way must not cost the user the map
// saved before.
template <class WriteCells> void saveMap(Form1& form, const std::string& Filename, WriteCells writeCells) {
    int error = Filename.empty() ? EINVAL : OpenByteFile(Filename);
    if (error == 0) {
        error = writeCells();
        if (error == 0) {
            error = CloseByteFile();
        } else {
            AbandonByteFile();
        }
    }
    reportSave(form, error, Filename);
}

// The extent the writers save: the map view's drawing area, as the grids were sized from it.
int savedColumns(const Form1& form) { return roundHalfEven(form.Picture2.scaleWidth() / 8.0 - 1) + 1; }
int savedRows(const Form1& form) { return roundHalfEven(form.Picture2.scaleHeight() / 8.0 - 1) + 1; }

void saveInMode(Form1& form, const std::string& Filename, MapMode mode) {
    const std::vector<std::uint8_t> bytes = encodeRawMap(form.tileMap, savedColumns(form), savedRows(form), mode);
    saveMap(form, Filename, [&bytes]() -> int { return bytes.empty() ? 0 : WriteBytesAt(1, bytes); });
}

// ---------------------------------------------------------------- reading

std::string readFailureReason(int error) {
    return error == ENOENT || error == ENOTDIR ? "il file non esiste" : fileErrorReason(error);
}

// The first thing in the way of a load, in file order: the file's own problems,
// or a tile the tileset does not have.
std::optional<std::string> firstProblem(const Form1& form, const DecodedMap& map, int readError) {
    if (readError != 0) {
        return "Impossibile leggere il file: " + readFailureReason(readError) + ".";
    }
    if (!form.TilesetTable.exists()) {
        return std::string("Nessun TileSet è stato aperto.");
    }
    const std::size_t shortAt = map.problems.empty() ? map.cells.size() : map.problems.front().cell;
    for (std::size_t i = 0; i < std::min(shortAt, map.cells.size()); ++i) {
        const int tile = map.cells[i].tile();
        if (!form.TilesetTable.find(static_cast<std::uint8_t>(tile & 0xFF))) {
            return "Il tile " + tileNumberText(tile) + " non è nel TileSet.";
        }
    }
    if (!map.problems.empty()) {
        return rawProblemText(map.problems.front(), map);
    }
    return std::nullopt;
}

// The tileset tile a loaded cell is drawn from, if any. Until tile numbers above
// 255 are shown, such a cell is drawn from its low eight bits; a tile the tileset
// lacks leaves its cell empty rather than borrowing another's picture.
const TilePos* drawnFrom(const Form1& form, MapCell cell) {
    if (cell.tileState() != TileState::Set) {
        return nullptr;
    }
    const auto& found = form.TilesetTable.find(static_cast<std::uint8_t>(cell.tile() & 0xFF));
    return found ? &*found : nullptr;
}

// Puts the decoded cells in the map and draws each from the tileset on an empty
// picture. A tile covers its own cell's pixels and spills (when mirrored) only
// into cells drawn after it, so only the pixels no tile covers are emptied first.
void applyMap(Form1& form, const DecodedMap& map, MapMode mode) {
    const auto cellAt = [&map](int u, int v) {
        return map
            .cells[static_cast<std::size_t>(v) * static_cast<std::size_t>(map.columns) + static_cast<std::size_t>(u)];
    };
    form.mapWriter.clearPictureExcept(map.columns, map.rows,
                                      [&](int u, int v) { return drawnFrom(form, cellAt(u, v)) != nullptr; });
    form.mapWriter.setCells(map.columns, map.rows, map.cells);
    const bool flips = mode == MapMode::FourBpp;
    for (int v = 0; v < map.rows; ++v) {
        for (int u = 0; u < map.columns; ++u) {
            const MapCell cell = cellAt(u, v);
            if (const TilePos* source = drawnFrom(form, cell)) {
                form.mapWriter.drawTile(form.picPart, kTileSize * source->col, kTileSize * source->row, u, v,
                                        flips && cell.flipH(), flips && cell.flipV());
            }
        }
    }
}

// Decodes the whole file first; only a map the user accepts replaces the one shown.
void loadBytes(Form1& form, std::span<const std::uint8_t> bytes, MapMode mode, int readError) {
    const DecodedMap map = decodeRawMap(bytes, form.MapMaxCol + 1, form.MapMaxRow + 1, mode);
    if (const auto problem = firstProblem(form, map, readError)) {
        if (form.platform.messageBox(std::string(kLoadQuestion) + "\n" + *problem, MessageButtons::YesNo,
                                     MessageIcon::Error) != MessageAnswer::Yes) {
            return;
        }
    }
    applyMap(form, map, mode);
    if (map.tilesAbove255 > 0) {
        form.platform.messageBox(std::to_string(map.tilesAbove255) + kTilesAbove255Text, MessageButtons::Ok,
                                 MessageIcon::Information);
    }
}

void loadFile(Form1& form, const std::string& Filename, MapMode mode) {
    const std::size_t cells = form.MapMaxCol < 0 || form.MapMaxRow < 0
                                  ? 0
                                  : static_cast<std::size_t>(form.MapMaxCol + 1) * (form.MapMaxRow + 1);
    std::vector<std::uint8_t> bytes;
    // At least one byte, so that a file holding something never reads as empty.
    const int error = ReadByteFile(Filename, bytes, std::max<std::size_t>(cells * bytesPerCell(mode), 1));
    if (error != 0) {
        bytes.clear();
    }
    loadBytes(form, bytes, mode, error);
}

} // namespace

std::string tileMapSaveFailureText(int error, const std::string& Filename) {
    return "Impossibile salvare il TileMap: " + saveFailureReason(error) + ".\n\nFile: " + fileTitleOf(Filename);
}

void SalvaFileRaw(Form1& form, const std::string& Filename) { saveInMode(form, Filename, form.mapMode); }

void SalvaFileRaw8bpp(Form1& form, const std::string& Filename) { saveInMode(form, Filename, MapMode::EightBpp); }

void CaricaRawFile(Form1& form, const std::string& Filename) { loadFile(form, Filename, form.mapMode); }

void CaricaRawFile8bpp(Form1& form, const std::string& Filename) { loadFile(form, Filename, MapMode::EightBpp); }

void CaricaRawBytes(Form1& form, std::span<const std::uint8_t> bytes) { loadBytes(form, bytes, form.mapMode, 0); }

void mnuSaveTilemap_Click(Form1& form) {
    // The dialog keeps its last name for next time, but a cancel still saves nothing.
    if (!form.platform.showSaveDialog(form.CommonDialog4)) {
        return;
    }
    SalvaFileRaw(form, form.CommonDialog4.fileName);
}

void mnuApriTilemap_Click(Form1& form) {
    if (!form.platform.showOpenDialog(form.CommonDialog3)) {
        return;
    }
    CaricaRawFile(form, form.CommonDialog3.fileName);
}

} // namespace quendrel
