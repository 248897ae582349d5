#include "cli/render.h"

#include "app/layout.h"
#include "cli/commands.h"
#include "cli/mapdata.h"
#include "cli/texts.h"
#include "editor/celldrawing.h"
#include "editor/celltext.h"
#include "editor/palettefile.h"
#include "editor/tilesetindex.h"
#include "mapfile/compression.h"
#include "mapfile/document.h"
#include "mapfile/mapexport.h"
#include "mapfile/modbytefile.h"
#include "mapfile/palettecommands.h"
#include "mapfile/rawcodec.h"
#include "mapfile/rawfile.h"
#include "tileset/tilesetloading.h"
#include "tileset/tilesheet.h"
#include "toolkit/files.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace quendrel::cli {

namespace {

// The map file read as "Apri TileMap" reads it, or nothing when the window would
// ask or refuse (said in `report`).
std::optional<TileMap> readMap(const Invocation& in, MapMode mode, const TilesetIndex& tileset, ProblemReport& report) {
    report.setFile(in.map);
    const CellOrder order = in.layout.value_or(CellOrder::Rows);
    int columns = in.size ? in.size->columns : kFirstMapColumns;
    int rows = in.size ? in.size->rows : kFirstMapRows;
    // A packed map is read whole and unpacked first, and sized by its bytes unpacked.
    const MapCompression compression = in.compression.value_or(compressionNamedBy(in.map));
    PackedMapRead packed;
    if (compression != MapCompression::None) {
        packed = readPackedMap(in.map, compression);
        if (!packed.damage.empty()) {
            report.refuseAsTheWindow(packed.damage);
            return std::nullopt;
        }
    }
    // The file's length, or a packed file's unpacked; a file that cannot be measured is
    // said by its read below.
    std::error_code sizeError;
    const std::uintmax_t length =
        compression == MapCompression::None ? std::filesystem::file_size(in.map, sizeError) : packed.bytes.size();
    const bool measured = !sizeError && packed.readError == 0;
    // Refused as convert and info refuse them: no size would take all of such a file.
    if (measured && length > largestMapBytes(mode)) {
        report.refuse(texts::mapTooLarge(largestMapBytes(mode), mode));
        return std::nullopt;
    }
    if (measured && length > 0 && length < bytesPerCell(mode)) {
        report.refuse(texts::lessThanOneCell(length, mode));
        return std::nullopt;
    }
    const std::optional<MapSizeQuestion> question =
        measured ? sizeQuestionFor(length, columns, rows, mode, order) : std::nullopt;
    if (question) {
        if (in.size) {
            // The size given does not fit the file: the window would ask, the command line refuses.
            report.refuseAsTheWindow(question->text);
            return std::nullopt;
        }
        // Without a size, the one the window offers, as a user taking the suggestion.
        columns = question->columns;
        rows = question->rows;
    }
    if (!orderFits(order, columns, rows)) {
        report.refuseAsTheWindow(screenblockSizeText(columns, rows));
        return std::nullopt;
    }
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // A last byte that is half a cell: the window asks before it drops it, nobody is here to say yes.
    if (measured && length % bytesPerCell(mode) != 0) {
        report.refuse(texts::halfCellLeft(length, columns, rows, mode, cells * bytesPerCell(mode)));
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes = std::move(packed.bytes);
    int error = packed.readError;
    if (compression == MapCompression::None) {
        // At least one byte, so that a file holding something never reads as empty.
        error = ReadByteFile(in.map, bytes, std::max<std::size_t>(cells * bytesPerCell(mode), 1));
        if (error != 0) {
            bytes.clear();
        }
    }
    DecodedMap map = decodeRawMap(bytes, columns, rows, mode, order);
    bytes = {};
    // A file the window would ask about (unreadable, cut short) stops the command:
    // nobody is here to say yes. Tiles the tileset lacks are drawn empty, as the
    // window draws them, and said in one line.
    if (error != 0 || !map.problems.empty()) {
        report.refuseAsTheWindow(Message(MessageKind::LoadAnyway, {*mapLoadProblem(tileset, map, error)}));
        return std::nullopt;
    }
    if (const MissingTiles missing = missingTiles(tileset, map); missing.cells > 0) {
        report.note(texts::tilesDrawnEmpty(missing.cells, tileNumberText(missing.first)));
    }
    return TileMap::fromCells(map.columns, map.rows, std::move(map.cells));
}

// The tileset files one after another as one tileset, as "Apri TileSet" and
// "Aggiungi al TileSet..." make it; nothing when one cannot be read (said in `report`).
std::optional<TileSheet> readTileset(const Invocation& in, PictureFiles& files, ProblemReport& report) {
    std::vector<std::string> paths{in.tileset};
    paths.insert(paths.end(), in.appendedTilesets.begin(), in.appendedTilesets.end());
    TileSheet sheet;
    for (const std::string& path : paths) {
        report.setFile(path);
        int tileCount = TilesetIndex::kEveryTile;
        PictureLoad load = loadTilesetFile(
            path, [&files](const std::string& p) { return files.load(p); }, {}, tileCount);
        if (!load.ok()) {
            report.refuseAsTheWindow(tilesetOpenFailureText(fileTitleOf(path), load.detail));
            return std::nullopt;
        }
        TileSheet next{std::move(load.picture), std::move(load.colourIndexes), tileCount};
        if (&path == &paths.front()) {
            sheet = std::move(next);
        } else {
            appendToSheet(sheet, next, kInfoColour);
        }
    }
    report.setFile(in.tileset);
    return sheet;
}

} // namespace

int renderMap(const Invocation& in, PictureFiles& files, ProblemReport& report) {
    const MapMode mode = in.mode.value_or(MapMode::FourBpp);
    std::optional<TileSheet> sheet = readTileset(in, files, report);
    if (!sheet) {
        return kInputProblem;
    }
    PictureLoad tileset;
    tileset.picture = std::move(sheet->picture);
    tileset.colourIndexes = std::move(sheet->colours);
    TilesetIndex index;
    index.rebuild(tileset.picture.width(), tileset.picture.height(), sheet->tileCount, in.firstTile.value_or(0));

    const std::optional<TileMap> map = readMap(in, mode, index, report);
    if (!map) {
        return kInputProblem;
    }

    // The window's map picture: the tileset's pixels, or with a palette its colour
    // indexes in the palette's colours; the window's background past the tileset's
    // edge and in a cell without a tile.
    PaletteColours palette;
    CellArt art;
    art.tileset = &tileset.picture;
    art.outside = kInfoColour;
    art.index = &index;
    art.mode = mode;
    art.background = kInfoColour;
    BankedPalette banked;
    if (!in.palette.empty()) {
        if (tileset.colourIndexes.empty()) {
            report.setFile(in.tileset);
            report.refuse(texts::paletteNeedsIndexedTileset());
            return kInputProblem;
        }
        // "Palette del TileSet", or "Carica palette..." at the bank given.
        PaletteLoad colours;
        const int bank = in.paletteBank.value_or(0);
        if (in.palette != kTilesetPalette) {
            report.setFile(in.palette);
            colours = readPaletteFile(in.palette, [&files](const std::string& path) { return files.load(path); });
            if (!colours.ok()) {
                report.refuseAsTheWindow(paletteLoadFailureText(colours.error, fileTitleOf(in.palette)));
                return kInputProblem;
            }
            if (bank > lastFirstBank(colours.colours.size())) {
                report.refuse(texts::palettePastLastColour(bank, colours.colours.size()));
                return kInputProblem;
            }
        }
        banked = paletteAtBank(colours.colours, bank, paletteFromColourTable(tileset.colourIndexes.table));
        palette.set(banked.colours);
        art.indexes = &tileset.colourIndexes;
        art.palette = &palette;
    }

    // With the palette's colours shown, a PNG takes the palette as its colour table, in order.
    const std::span<const Rgb> table =
        art.palette != nullptr ? std::span<const Rgb>(palette.colours()) : std::span<const Rgb>();
    const PictureSave saved = files.save(drawMap(*map, art), in.output, table);
    if (!saved.ok()) {
        report.setFile(in.output);
        report.refuseAsTheWindow(imageSaveFailureText(saved.detail));
        return kInputProblem;
    }
    if (art.palette != nullptr) {
        if (const Message left = cellsInBanksWithoutColours(*map, mode, banked); !left.empty()) {
            report.setFile(in.palette == kTilesetPalette ? in.tileset : in.palette);
            report.note(left);
        }
    }
    return kSucceeded;
}

} // namespace quendrel::cli
