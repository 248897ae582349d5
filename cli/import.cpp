/*
 * Turns one picture into the files of a tile map: tileset, map, two palette files and, if asked,
 * raw tile graphics. importPicture loads the picture, cuts it up with the options importOptionsOf
 * fills in, encodes the outputs in memory under names made from importBaseOf, and hands them to
 * writeOutputs together. The checks and encodings that can fail come before that call, so a
 * refusal leaves nothing half written.
 */
#include "cli/import.h"

#include "cli/commands.h"
#include "cli/outputfiles.h"
#include "cli/texts.h"
#include "mapfile/compression.h"
#include "mapfile/pictureimport.h"
#include "mapfile/rawcodec.h"
#include "toolkit/fileerror.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace quendrel::cli {

namespace {

// Copies the bytes unchanged, zeros included; the string is just the container OutputFile takes.
std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

// The palette count defaults to the banks left from the first one on, so paletteBank has to be
// settled before it: bank 3 alone gives 16 - 3 = 13 palettes.
ImportOptions importOptionsOf(const Invocation& in) {
    const ImportChoices& c = in.import;
    ImportOptions o;
    o.mode = in.mode.value_or(MapMode::FourBpp);
    o.flips = c.flips.value_or(true);
    o.paletteBank = c.paletteBank.value_or(0);
    o.palettes = c.palettes.value_or(16 - o.paletteBank);
    o.firstTile = c.firstTile.value_or(0);
    o.tilesetWidth = c.tilesetWidth.value_or(16);
    o.keepBlank = c.keepBlank;
    return o;
}

// Takes off one known extension, whatever its case: "bg.PNG" gives "bg", while "bg.v2" stays
// whole. A dot in a folder name ("out.v2/bg") or one that starts the file name ("maps/.png")
// begins no extension. Without a slash, slash + 1 wraps round to 0, so the last test covers a
// plain ".png" too.
std::string importBaseOf(const std::string& output) {
    static constexpr std::array<std::string_view, 6> kWritten{".png", ".bin", ".pal", ".gbapal", ".4bpp", ".8bpp"};
    const std::size_t slash = output.find_last_of('/');
    const std::size_t dot = output.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) {
        return output;
    }
    std::string extension = output.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return std::find(kWritten.begin(), kWritten.end(), extension) != kWritten.end() ? output.substr(0, dot) : output;
}

int importPicture(const Invocation& in, PictureFiles& files, ProblemReport& report) {
    report.setFile(in.picture);
    PictureLoad loaded = files.load(in.picture);
    if (!loaded.ok()) {
        report.refuse(texts::importPictureUnreadable(loaded.detail));
        return kInputProblem;
    }
    const ImportedPicture imported = quendrel::importPicture(loaded.picture, loaded.colourIndexes, importOptionsOf(in));
    // The picture is not used again, so its memory is let go before the outputs are built.
    loaded = {};
    if (!imported.ok()) {
        report.refuse(imported.error);
        return kInputProblem;
    }
    const std::string base = importBaseOf(in.output);
    // The map in the order and the packing asked, checked before anything is written.
    const CellOrder order = in.layout.value_or(CellOrder::Rows);
    if (!orderFits(order, imported.columns, imported.rows)) {
        report.refuse(screenblockSizeText(imported.columns, imported.rows));
        return kInputProblem;
    }
    // Encoded ahead of the list because it can fail; the report then names the PNG rather than the
    // picture read.
    const std::optional<std::vector<std::uint8_t>> tileset = files.indexedPng(importedTilesetIndexes(imported));
    if (!tileset) {
        report.setFile(base + ".png");
        report.refuse(texts::writeFailed(Message(MessageKind::PngEncodingFailed)));
        return kInputProblem;
    }
    // A packed map is named as its packing, so that it opens packed again.
    const MapCompression packing = in.compression.value_or(MapCompression::None);
    const std::string mapName =
        base + ".bin" + (packing == MapCompression::None ? "" : "." + std::string(compressionExtension(packing)));
    std::vector<OutputFile> outputs{
        {base + ".png", asText(*tileset)},
        {mapName, asText(importedMapBytes(imported, order, packing))},
        {base + ".pal", asText(jascPaletteBytes(imported.palettes))},
        {base + ".gbapal", asText(bgr555PaletteBytes(imported.palettes))},
    };
    // A value of 4 gives 4BPP graphics and any other 8BPP; the extension and the format test the
    // same value, so they agree.
    if (const std::optional<int> bits = in.import.tilesFormatBits) {
        outputs.push_back(
            {base + (*bits == 4 ? ".4bpp" : ".8bpp"),
             asText(importedTileGraphics(imported, *bits == 4 ? TileGraphics::FourBpp : TileGraphics::EightBpp))});
    }
    if (const auto failure = writeOutputs(outputs)) {
        report.setFile(failure->path);
        report.refuse(texts::writeFailed(fileErrorReason(failure->error)));
        return kInputProblem;
    }
    return kSucceeded;
}

} // namespace quendrel::cli
