#include "mapfile/rawfile.h"

#include "editor/blt.h"
#include "editor/mapgeometry.h"
#include "mapfile/modbytefile.h"
#include "tileset/tilesetlookup.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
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
int lastSavedColumn(const Form1& form) { return roundHalfEven(form.Picture2.scaleWidth() / 8.0 - 1); }
int lastSavedRow(const Form1& form) { return roundHalfEven(form.Picture2.scaleHeight() / 8.0 - 1); }

std::string_view cellText(const TextGrid& grid, int c, int r) {
    return grid.contains(c, r) ? grid.at(c, r) : std::string_view();
}

// ---------------------------------------------------------------- reading

const char* const kPaletteTexts[16] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                       "8", "9", "10", "11", "12", "13", "14", "15"};
const char* const kFlipCodes[4] = {"0", "4", "8", "C"};

// One load's answer to the question: asked at the first failure only.
class LoadRun {
public:
    LoadRun(Form1& form, bool fourBpp) : m_form(form), m_fourBpp(fourBpp) {}

    // A step failed. True: skip it and go on; false: the load stops here.
    bool skipFailure() {
        if (m_goOn) {
            return true;
        }
        if (m_form.platform.messageBox(kLoadQuestion, MessageButtons::YesNo, MessageIcon::Error) ==
            MessageAnswer::Yes) {
            m_goOn = true;
            return true;
        }
        stop();
        return false;
    }

private:
    // A tall map stopped half-way still gets its scroll bar, so the rows that were
    // read can be reached.
    void stop() {
        if (m_fourBpp) {
            showTallMapScrollBar(m_form);
        }
    }

    Form1& m_form;
    bool m_fourBpp;
    bool m_goOn = false;
};

std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The tileset position CercaTiles names as "column;row"; nothing for "" (no tile
// carries the number) or before a tileset exists.
std::optional<TilePos> sourceOf(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    const std::string_view s(*text);
    const auto semi = s.find(';');
    if (semi == std::string_view::npos) {
        return std::nullopt;
    }
    const auto col = wholeNumber(s.substr(0, semi));
    const auto row = wholeNumber(s.substr(semi + 1));
    if (!col || !row) {
        return std::nullopt;
    }
    return TilePos{*col, *row};
}

std::size_t cellCount(const Form1& form) {
    if (form.MapMaxCol < 0 || form.MapMaxRow < 0) {
        return 0;
    }
    return static_cast<std::size_t>(form.MapMaxCol + 1) * static_cast<std::size_t>(form.MapMaxRow + 1);
}

void clearMap(Form1& form) {
    for (int r = 0; r <= form.MapMaxRow; ++r) {
        for (int c = 0; c <= form.MapMaxCol; ++c) {
            form.MapTiles.set(c, r, "000");
            form.MapPalettes.set(c, r, "0");
        }
    }
    form.Picture2.cls();
}

// The reader proper, after the file is read (or its failure skipped). Each cell:
// its bytes, the tile text, palette and flip, the tile's place in the tileset,
// then the drawing; a step that fails is asked about or skipped.
void loadBytes(Form1& form, std::span<const std::uint8_t> bytes, bool eightBpp, LoadRun& run) {
    if (bytes.empty() && !run.skipFailure()) {
        return;
    }
    clearMap(form);
    const std::size_t perCell = eightBpp ? 1 : 2;
    // Where a cell whose tile is unknown is drawn from: the last tile found.
    TilePos source{0, 0};
    std::size_t b = 0; // the cell's first byte; whole rows, as the writers write them
    for (int v = 0; v <= form.MapMaxRow; ++v) {
        for (int u = 0; u <= form.MapMaxCol; ++u, b += perCell) {
            std::optional<std::uint8_t> tile;
            std::optional<std::uint8_t> attribute;
            if (b < bytes.size()) {
                tile = bytes[b];
            } else if (!run.skipFailure()) {
                return;
            }
            if (!eightBpp) {
                if (b + 1 < bytes.size()) {
                    attribute = bytes[b + 1];
                } else if (!run.skipFailure()) {
                    return;
                }
            }

            const std::optional<std::string> tileText = tile ? CercaHexTiles(form, *tile) : std::nullopt;
            if (tileText) {
                form.MapTiles.set(u, v, *tileText);
            } else if (!run.skipFailure()) {
                return;
            }

            int palette = 0;
            const char* flip = "0";
            // Bits 1-0 of an attribute are never set by the writer; such a byte means nothing.
            if (attribute && (*attribute & 3) == 0) {
                palette = *attribute >> 4;
                flip = kFlipCodes[(*attribute >> 2) & 3];
            }
            form.MapPalettes.set(u, v, kPaletteTexts[palette]);
            form.MapFlips.set(u, v, flip);

            if (const auto found = tile ? sourceOf(CercaTiles(form, *tile)) : std::nullopt) {
                source = *found;
            } else if (!run.skipFailure()) {
                return;
            }
            const int sx = kTileSize * source.col;
            const int sy = kTileSize * source.row;
            if (eightBpp) {
                Blt(form.Picture2, kTileSize * u, kTileSize * v, kTileSize, kTileSize, form.picPart, sx, sy, kTileSize,
                    kTileSize, SRCCOPY);
            } else {
                const bool h = flip[0] == '4' || flip[0] == 'C';
                const bool vf = flip[0] == '8' || flip[0] == 'C';
                const DestRect d = mapCellRect(u, v, h, vf);
                Blt(form.Picture2, d.x, d.y, d.width, d.height, form.picPart, sx, sy, kTileSize, kTileSize, SRCCOPY);
            }
        }
    }
}

void loadFile(Form1& form, const std::string& Filename, bool eightBpp) {
    LoadRun run(form, !eightBpp);
    const std::size_t needed = cellCount(form) * (eightBpp ? 1 : 2);
    std::vector<std::uint8_t> bytes;
    // At least one byte, so that a file holding something never reads as empty.
    if (ReadByteFile(Filename, bytes, std::max<std::size_t>(needed, 1)) != 0 && !run.skipFailure()) {
        return;
    }
    loadBytes(form, bytes, eightBpp, run);
}

} // namespace

std::string tileMapSaveFailureText(int error, const std::string& Filename) {
    return "Impossibile salvare il TileMap: " + saveFailureReason(error) + ".\n\nFile: " + fileTitleOf(Filename);
}

std::uint8_t tileByteOf(std::string_view tileText) {
    // The last two characters. Bytes serve as characters here: any text whose last
    // two characters are not plain digits fails the conversion either way.
    std::string digits(tileText.size() > 2 ? tileText.substr(tileText.size() - 2) : tileText);
    while (digits.size() < 2) {
        digits.insert(digits.begin(), '0');
    }
    const auto bytes = HexToBytes(digits);
    // A text that is no tile number saves as tile 0, like a cell never painted.
    return bytes && !bytes->empty() ? bytes->front() : 0;
}

std::uint8_t attributeByteOf(std::string_view paletteText, std::string_view flipText) {
    if (paletteText.empty()) {
        return 0;
    }
    int palette = 0;
    std::from_chars(paletteText.data(), paletteText.data() + paletteText.size(), palette);
    if (palette < 0 || palette > 15) {
        palette = 0; // four bits hold a palette; anything else cannot be saved as one
    }
    // A cell given a palette but never painted has no flip code: it is not flipped.
    int flip = 0;
    if (flipText == "4") {
        flip = 4;
    } else if (flipText == "8") {
        flip = 8;
    } else if (flipText == "C") {
        flip = 12;
    }
    return static_cast<std::uint8_t>(16 * palette + flip);
}

void SalvaFileRaw(Form1& form, const std::string& Filename) {
    if (form.mn8bpp.checked) {
        SalvaFileRaw8bpp(form, Filename);
        return;
    }
    saveMap(form, Filename, [&form]() -> int {
        const int lastCol = lastSavedColumn(form);
        const int lastRow = lastSavedRow(form);
        std::int64_t position = 1;
        for (int r = 0; r <= lastRow; ++r) {
            for (int c = 0; c <= lastCol; ++c, position += 2) {
                const std::uint8_t cell[2] = {
                    tileByteOf(cellText(form.MapTiles, c, r)),
                    attributeByteOf(cellText(form.MapPalettes, c, r), cellText(form.MapFlips, c, r))};
                if (const int error = WriteBytesAt(position, cell)) {
                    return error;
                }
            }
        }
        return 0;
    });
}

void SalvaFileRaw8bpp(Form1& form, const std::string& Filename) {
    saveMap(form, Filename, [&form]() -> int {
        const int lastCol = lastSavedColumn(form);
        const int lastRow = lastSavedRow(form);
        std::int64_t position = 1;
        for (int r = 0; r <= lastRow; ++r) {
            for (int c = 0; c <= lastCol; ++c, ++position) {
                const std::uint8_t cell[1] = {tileByteOf(cellText(form.MapTiles, c, r))};
                if (const int error = WriteBytesAt(position, cell)) {
                    return error;
                }
            }
        }
        return 0;
    });
}

void CaricaRawFile(Form1& form, const std::string& Filename) {
    if (form.mn8bpp.checked) {
        CaricaRawFile8bpp(form, Filename);
        return;
    }
    loadFile(form, Filename, false);
}

void CaricaRawFile8bpp(Form1& form, const std::string& Filename) { loadFile(form, Filename, true); }

void CaricaRawBytes(Form1& form, std::span<const std::uint8_t> bytes) {
    const bool eightBpp = form.mn8bpp.checked;
    LoadRun run(form, !eightBpp);
    loadBytes(form, bytes, eightBpp, run);
}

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
