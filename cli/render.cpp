#include "cli/render.h"

#include "app/layout.h"
#include "cli/commands.h"
#include "cli/texts.h"
#include "editor/celldrawing.h"
#include "editor/tilesetindex.h"
#include "mapfile/compression.h"
#include "mapfile/document.h"
#include "mapfile/mapexport.h"
#include "mapfile/modbytefile.h"
#include "mapfile/palettecommands.h"
#include "mapfile/rawcodec.h"
#include "mapfile/rawfile.h"
#include "tileset/tilesetloading.h"
#include "toolkit/files.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quendrel::cli {

namespace {

// The map file read as "Apri TileMap" reads it, or nothing when the window would
// ask or refuse (said in `report`).
std::optional<TileMap> readMap(const Invocation& in, MapMode mode, const TilesetIndex& tileset, ProblemReport& report) {
    report.setFile(in.map);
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
    const std::optional<MapSizeQuestion> question =
        compression == MapCompression::None ? fileSizeQuestion(in.map, columns, rows, mode)
        : packed.readError == 0             ? sizeQuestionFor(packed.bytes.size(), columns, rows, mode)
                                            : std::nullopt;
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
    const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::vector<std::uint8_t> bytes = std::move(packed.bytes);
    int error = packed.readError;
    if (compression == MapCompression::None) {
        // At least one byte, so that a file holding something never reads as empty.
        error = ReadByteFile(in.map, bytes, std::max<std::size_t>(cells * bytesPerCell(mode), 1));
        if (error != 0) {
            bytes.clear();
        }
    }
    DecodedMap map = decodeRawMap(bytes, columns, rows, mode);
    bytes = {};
    // The window would ask whether to load the file all the same: nobody is here to say yes.
    if (const std::optional<Message> problem = mapLoadProblem(tileset, map, error)) {
        report.refuseAsTheWindow(Message(MessageKind::LoadAnyway, {*problem}));
        return std::nullopt;
    }
    return TileMap::fromCells(map.columns, map.rows, std::move(map.cells));
}

} // namespace

int renderMap(const Invocation& in, PictureFiles& files, ProblemReport& report) {
    const MapMode mode = in.mode.value_or(MapMode::FourBpp);
    report.setFile(in.tileset);
    const PictureLoad tileset = files.load(in.tileset);
    if (!tileset.ok()) {
        report.refuseAsTheWindow(tilesetOpenFailureText(fileTitleOf(in.tileset), tileset.detail));
        return kInputProblem;
    }
    TilesetIndex index;
    index.rebuild(tileset.picture.width(), tileset.picture.height());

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
    if (!in.palette.empty()) {
        if (tileset.colourIndexes.empty()) {
            report.setFile(in.tileset);
            report.refuse(texts::paletteNeedsIndexedTileset());
            return kInputProblem;
        }
        report.setFile(in.palette);
        const PaletteLoad colours = readPaletteFile(in.palette);
        if (!colours.ok()) {
            report.refuseAsTheWindow(paletteLoadFailureText(colours.error, fileTitleOf(in.palette)));
            return kInputProblem;
        }
        palette.set(colours.colours);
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
    return kSucceeded;
}

} // namespace quendrel::cli
