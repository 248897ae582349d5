/*
 * Reads raw map files, settles their dimensions and describes their contents. readMapFile gives
 * unpacked bytes, from which chooseSize picks a size for decoding, or mapFacts gathers what
 * mapInfoLines words for people and mapInfoJson writes for programs. Nothing is printed or
 * reported here: problems come back as Messages, an empty one meaning success, and callers must
 * look at them before using the rest of a result.
 */
#include "cli/mapdata.h"

#include "cli/texts.h"
#include "editor/celltext.h"
#include "mapfile/compression.h"
#include "mapfile/rawcodec.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"
#include "toolkit/platform.h"

#include <algorithm>
#include <array>
#include <set>

namespace quendrel::cli {

namespace {

// Every columns x rows of 1 ... 256 each that holds exactly `cells` cells, by columns.
std::vector<GuessedSize> exactSizes(std::size_t cells) {
    // For 600 cells the first size is 3 x 200, since 1 x 600 and 2 x 300 are too tall, and the
    // last is 200 x 3. The test for at least one row matters for 0 cells, which every column count
    // divides evenly.
    std::vector<GuessedSize> sizes;
    for (int columns = 1; columns <= kMaxMapSide; ++columns) {
        const std::size_t rows = cells / static_cast<std::size_t>(columns);
        if (cells % static_cast<std::size_t>(columns) == 0 && rows >= 1 && rows <= kMaxMapSide) {
            sizes.push_back({columns, static_cast<int>(rows)});
        }
    }
    return sizes;
}

std::string listOf(const std::vector<GuessedSize>& sizes) {
    std::string list;
    for (const GuessedSize s : sizes) {
        list += (list.empty() ? "" : ", ") + texts::sizeText(s.columns, s.rows);
    }
    return list;
}

} // namespace

// At most 65536 cells, so 131072 bytes in a mode with two bytes a cell.
std::size_t largestMapBytes(MapMode mode) {
    return static_cast<std::size_t>(kMaxMapSide) * kMaxMapSide * bytesPerCell(mode);
}

// Gives either bytes or a problem, not both: the bytes are cleared whenever a problem is set.
// fileBytes keeps the length read from disk, before unpacking.
MapBytes readMapFile(const std::string& path, MapMode mode, MapCompression compression) {
    MapBytes out;
    const std::size_t largest = largestMapBytes(mode);
    // One byte more than the largest map tells a file too large without reading all of it;
    // a stream ends by itself, and no stream of a map is longer than the largest stream.
    const int error = readRegularFile(path, out.bytes, largestStream(compression, largest) + 1);
    out.fileBytes = out.bytes.size();
    if (error != 0) {
        out.problem = texts::unreadableMap(fileReadErrorReason(error));
    } else if (compression != MapCompression::None) {
        // The unpacked size is bounded by the same limit as a plain file, so a short stream cannot
        // grow without end.
        Unpacked unpacked = decompress(compression, out.bytes, largest);
        out.bytes = std::move(unpacked.bytes);
        out.problem = std::move(unpacked.problem); // a damaged stream says why
    }
    if (!out.problem.empty()) {
        out.bytes.clear();
    } else if (out.bytes.empty()) {
        // Reached by an empty file as well as by a stream that unpacks to nothing.
        out.problem = texts::emptyMap();
    } else if (out.bytes.size() > largest) {
        out.bytes.clear();
        out.problem = texts::mapTooLarge(largest, mode);
    }
    return out;
}

// Picks the size given, else a guess from the cell count, and then checks it. columns and rows are
// filled in even when a problem is set, so a caller has to test the problem first.
SizeChoice chooseSize(std::size_t bytes, MapMode mode, std::optional<SizeOption> given, CellOrder order) {
    const std::size_t perCell = bytesPerCell(mode);
    const std::size_t cells = bytes / perCell;
    SizeChoice out;
    if (given) {
        out.columns = given->columns;
        out.rows = given->rows;
    } else {
        // A screenblock size is tried only when the map is read in that order; if none matches,
        // the general guess stands and the checks below decide.
        const std::optional<GuessedSize> blocks =
            order == CellOrder::Screenblocks ? screenblockSize(cells) : std::nullopt;
        const GuessedSize guess = blocks.value_or(likeliestMapSize(cells));
        out.columns = guess.columns;
        out.rows = guess.rows;
    }
    // The tests run from coarse to fine. With two bytes a cell, 1201 bytes make 600 cells and one
    // byte over: a given 30 x 20 passes the count and is refused for the half cell, while 30 x 21
    // is refused already for needing 1260 bytes.
    const std::size_t wanted = static_cast<std::size_t>(out.columns) * static_cast<std::size_t>(out.rows);
    if (cells == 0) {
        out.problem = texts::lessThanOneCell(bytes, mode);
    } else if (wanted != cells) {
        out.problem = given ? texts::sizeDoesNotFit(bytes, out.columns, out.rows, mode, wanted * perCell)
                            : texts::noSizeFits(bytes, cells, out.columns, out.rows, listOf(exactSizes(cells)));
    } else if (bytes % perCell != 0) {
        // The window asks before it drops a half cell; nobody is here to say yes.
        out.problem = texts::halfCellLeft(bytes, out.columns, out.rows, mode, wanted * perCell);
    } else if (!orderFits(order, out.columns, out.rows)) {
        out.problem = screenblockSizeText(out.columns, out.rows);
    }
    return out;
}

// An empty Message means the target mode holds everything. Otherwise all the kinds of loss go into
// one Message, each with its count and the place of the first cell affected, so that one run tells
// the user about all of them.
Message whatModeCannotHold(std::span<const MapCell> cells, int columns, MapMode target) {
    const ModeLosses lost = modeLosses(cells, columns, target);
    std::vector<Message> kinds;
    const auto tell = [&kinds](Message kind) { kinds.push_back(std::move(kind)); };
    if (const CellsLost& c = lost.tiles; c.count > 0) {
        tell(texts::tilesAboveFF(c.count, c.column, c.row, tileNumberText(c.first.tile())));
    }
    if (const CellsLost& c = lost.palettes; c.count > 0) {
        tell(texts::palettesNotHeld(c.count, c.column, c.row, c.first.palette()));
    }
    if (const CellsLost& c = lost.flips; c.count > 0) {
        tell(texts::flipsNotHeld(c.count, c.column, c.row));
    }
    return kinds.empty() ? Message() : texts::cannotHold(target, kinds);
}

// Expects unpacked bytes; compression and fileBytes are just recorded. When likeliestFits is set,
// the likeliest size stands first in exactSizes, which mapInfoLines relies on.
MapFacts mapFacts(std::span<const std::uint8_t> bytes, MapMode mode, CellOrder order, MapCompression compression,
                  std::size_t fileBytes) {
    MapFacts f;
    f.mode = mode;
    f.order = order;
    f.compression = compression;
    f.fileBytes = fileBytes;
    f.bytes = bytes.size();
    const std::size_t perCell = bytesPerCell(mode);
    f.cells = bytes.size() / perCell;
    f.strayBytes = bytes.size() % perCell;
    f.exactSizes = exactSizes(f.cells);
    const std::optional<GuessedSize> blocks = screenblockSize(f.cells);
    if (order == CellOrder::Screenblocks) {
        // Read in screenblocks, only the sizes they fit; the GBA background first.
        std::erase_if(f.exactSizes,
                      [](GuessedSize s) { return !orderFits(CellOrder::Screenblocks, s.columns, s.rows); });
        // Without a GBA background size, the first one left is taken, which is the one with the
        // fewest columns.
        auto first = f.exactSizes.begin();
        if (blocks) {
            first = std::find(f.exactSizes.begin(), f.exactSizes.end(), *blocks);
        }
        f.likeliestFits = first != f.exactSizes.end();
        // Filled in even when nothing fits, because the JSON writes a likeliest size in either
        // case. It is copied before the rotation below moves the element.
        f.likeliest = f.likeliestFits ? *first : likeliestMapSize(f.cells);
        if (f.likeliestFits) {
            // Brings the chosen size to the front and keeps the others in order: a, b, c, d with c
            // chosen becomes c, a, b, d.
            std::rotate(f.exactSizes.begin(), first, first + 1);
        }
    } else {
        f.likeliest = likeliestMapSize(f.cells);
        const auto at = std::find(f.exactSizes.begin(), f.exactSizes.end(), f.likeliest);
        f.likeliestFits = at != f.exactSizes.end();
        if (f.likeliestFits) {
            std::rotate(f.exactSizes.begin(), at, at + 1);
        }
        // A GBA background wider than one screenblock is another file in screenblocks than by rows.
        if (blocks && modeHasScreenblocks(mode) && blocks->columns > kScreenblockSide) {
            f.inScreenblocks = blocks;
        }
    }

    // Decoded as a single row of all the cells, since counting tiles, palettes and flips does not
    // depend on where a cell lies. No cells means no rows.
    const DecodedMap map = decodeRawMap(bytes, static_cast<int>(f.cells), f.cells == 0 ? 0 : 1, mode);
    std::set<int> tiles;
    for (const MapCell cell : map.cells) {
        tiles.insert(cell.tile());
        ++f.paletteCells[static_cast<std::size_t>(cell.palette())];
        // The three counts do not overlap: a cell flipped both ways goes into `both` alone, so
        // their sum is the number of flipped cells.
        f.horizontal += cell.flipH() && !cell.flipV() ? 1 : 0;
        f.vertical += cell.flipV() && !cell.flipH() ? 1 : 0;
        f.both += cell.flipH() && cell.flipV() ? 1 : 0;
    }
    f.distinctTiles = tiles.size();
    // The set is sorted, so its ends are the lowest and highest tile. With no cells both stay
    // unset, which the text and the JSON each show in their own way.
    if (!tiles.empty()) {
        f.lowestTile = *tiles.begin();
        f.highestTile = *tiles.rbegin();
    }
    return f;
}

std::vector<Message> mapInfoLines(const std::string& file, const MapFacts& f) {
    std::vector<Message> lines{texts::infoFile(file, f.bytes, f.mode, f.cells, f.strayBytes)};
    if (f.compression != MapCompression::None) {
        lines.push_back(texts::infoCompressed(compressionName(f.compression), f.fileBytes));
    }
    if (f.likeliestFits) {
        // Skips the first size because mapFacts put the likeliest there; likeliestFits guarantees
        // that there is one to skip.
        const std::vector<GuessedSize> others(f.exactSizes.begin() + 1, f.exactSizes.end());
        lines.push_back(texts::infoSizes(texts::sizeText(f.likeliest.columns, f.likeliest.rows), listOf(others)));
    } else if (f.order == CellOrder::Screenblocks) {
        lines.push_back(texts::infoNoScreenblockSize(f.cells));
    } else if (!f.exactSizes.empty()) {
        lines.push_back(
            texts::likeliestDoesNotFit(listOf(f.exactSizes), f.likeliest.columns, f.likeliest.rows, f.cells));
    } else {
        // No size at all holds this count: 257 cells, a prime above 256, can be neither a single
        // row nor a single column.
        lines.push_back(texts::infoNoExactSize(f.cells, f.likeliest.columns, f.likeliest.rows));
    }
    if (f.inScreenblocks) {
        lines.push_back(texts::infoScreenblockSize(texts::sizeText(f.inScreenblocks->columns, f.inScreenblocks->rows)));
    }
    lines.push_back(!f.lowestTile ? texts::infoNoTiles()
                                  : texts::infoTiles(tileNumberText(*f.lowestTile), tileNumberText(*f.highestTile),
                                                     f.distinctTiles));
    // A mode without palettes or flips gets a line saying so, which keeps it apart from a map that
    // could have them but uses none.
    if (modeHoldsPalettes(f.mode)) {
        std::vector<Message> used;
        for (std::size_t p = 0; p < f.paletteCells.size(); ++p) {
            if (f.paletteCells[p] > 0) {
                used.push_back(texts::paletteUse(static_cast<int>(p), f.paletteCells[p]));
            }
        }
        lines.push_back(texts::infoPalettes(used));
    } else {
        lines.push_back(texts::infoNoPalettes(f.mode));
    }
    if (!modeHoldsFlips(f.mode)) {
        lines.push_back(texts::infoNoFlipsInMode(f.mode));
    } else if (f.horizontal + f.vertical + f.both == 0) {
        lines.push_back(texts::infoNoFlips());
    } else {
        lines.push_back(texts::infoFlips(f.horizontal, f.vertical, f.both));
    }
    return lines;
}

// For a map already in memory: the packing and the file's length are left to mapFacts' defaults.
std::vector<Message> mapInfoLines(const std::string& file, std::span<const std::uint8_t> bytes, MapMode mode,
                                  CellOrder order) {
    return mapInfoLines(file, mapFacts(bytes, mode, order));
}

namespace {

// A JSON string: quotes, backslashes and control characters escaped, other bytes as they are.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Compared as unsigned, since where char is signed a byte from 0x80 up would be negative
        // and be taken for a control character. UTF-8 names thus pass through whole.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out + '"';
}

std::string jsonSize(const GuessedSize& s) {
    return "{\"columns\": " + std::to_string(s.columns) + ", \"rows\": " + std::to_string(s.rows) + "}";
}

// Fixed words for programs to match, kept apart from the mode names shown to people.
std::string_view modeKey(MapMode mode) {
    switch (mode) {
    case MapMode::EightBpp:
        return "8bpp";
    case MapMode::EightBppText:
        return "8bpp-text";
    case MapMode::FourBpp:
        break;
    }
    return "4bpp";
}

} // namespace

// Writes one object on one line with the same top-level keys for every map; what does not apply is
// null rather than left out. likeliestSize is present even if it does not fit, so it has to be
// read together with likeliestFits.
std::string mapInfoJson(const std::string& file, const MapFacts& f) {
    std::string sizes;
    for (const GuessedSize& s : f.exactSizes) {
        sizes += (sizes.empty() ? "" : ", ") + jsonSize(s);
    }
    const std::string compression =
        f.compression == MapCompression::None
            ? std::string("null")
            : "{\"format\": " + jsonString(f.compression == MapCompression::Lz77 ? "lz77" : "rl") +
                  ", \"fileBytes\": " + std::to_string(f.fileBytes) + "}";
    std::string out =
        "{\"file\": " + jsonString(file) + ", \"mode\": \"" + std::string(modeKey(f.mode)) + "\", \"order\": \"" +
        (f.order == CellOrder::Screenblocks ? "screenblocks" : "rows") + "\", \"compression\": " + compression +
        ", \"bytes\": " + std::to_string(f.bytes) + ", \"cells\": " + std::to_string(f.cells) +
        ", \"strayBytes\": " + std::to_string(f.strayBytes) + ", \"likeliestSize\": " + jsonSize(f.likeliest) +
        ", \"likeliestFits\": " + (f.likeliestFits ? "true" : "false") + ", \"sizes\": [" + sizes +
        "], \"screenblockSize\": " + (f.inScreenblocks ? jsonSize(*f.inScreenblocks) : std::string("null")) +
        ", \"tiles\": {\"distinct\": " + std::to_string(f.distinctTiles) +
        ", \"lowest\": " + (f.lowestTile ? std::to_string(*f.lowestTile) : "null") +
        ", \"highest\": " + (f.highestTile ? std::to_string(*f.highestTile) : "null") + "}";
    out += ", \"palettes\": ";
    if (modeHoldsPalettes(f.mode)) {
        std::string used;
        for (std::size_t p = 0; p < f.paletteCells.size(); ++p) {
            if (f.paletteCells[p] > 0) {
                // The first entry opens with a quote and later ones with a comma before it, so
                // palettes 0 and 3 give "0": 580, "3": 20. Unused palettes are left out.
                used += (used.empty() ? "\"" : ", \"") + std::to_string(p) + "\": " + std::to_string(f.paletteCells[p]);
            }
        }
        out += "{" + used + "}";
    } else {
        out += "null";
    }
    out += ", \"flips\": ";
    // Null says the mode cannot hold flips; zero counts say that it can and the map has none.
    out += modeHoldsFlips(f.mode)
               ? "{\"horizontal\": " + std::to_string(f.horizontal) + ", \"vertical\": " + std::to_string(f.vertical) +
                     ", \"both\": " + std::to_string(f.both) + "}"
               : std::string("null");
    return out + "}";
}

} // namespace quendrel::cli
