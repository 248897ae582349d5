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

std::size_t largestMapBytes(MapMode mode) {
    return static_cast<std::size_t>(kMaxMapSide) * kMaxMapSide * bytesPerCell(mode);
}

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
        Unpacked unpacked = decompress(compression, out.bytes, largest);
        out.bytes = std::move(unpacked.bytes);
        out.problem = std::move(unpacked.problem); // a damaged stream says why
    }
    if (!out.problem.empty()) {
        out.bytes.clear();
    } else if (out.bytes.empty()) {
        out.problem = texts::emptyMap();
    } else if (out.bytes.size() > largest) {
        out.bytes.clear();
        out.problem = texts::mapTooLarge(largest, mode);
    }
    return out;
}

SizeChoice chooseSize(std::size_t bytes, MapMode mode, std::optional<SizeOption> given, CellOrder order) {
    const std::size_t perCell = bytesPerCell(mode);
    const std::size_t cells = bytes / perCell;
    SizeChoice out;
    if (given) {
        out.columns = given->columns;
        out.rows = given->rows;
    } else {
        const std::optional<GuessedSize> blocks =
            order == CellOrder::Screenblocks ? screenblockSize(cells) : std::nullopt;
        const GuessedSize guess = blocks.value_or(likeliestMapSize(cells));
        out.columns = guess.columns;
        out.rows = guess.rows;
    }
    const std::size_t wanted = static_cast<std::size_t>(out.columns) * static_cast<std::size_t>(out.rows);
    if (wanted != cells) {
        out.problem = given ? texts::sizeDoesNotFit(bytes, out.columns, out.rows, mode, wanted * perCell)
                            : texts::noSizeFits(bytes, cells, out.columns, out.rows, listOf(exactSizes(cells)));
    } else if (!orderFits(order, out.columns, out.rows)) {
        out.problem = screenblockSizeText(out.columns, out.rows);
    }
    return out;
}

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

namespace {

// The sizes line of info read by rows, and the GBA background that holds the
// cells in screenblocks when it is not the same file by rows.
void addRowSizes(std::vector<Message>& lines, std::size_t cells, MapMode mode) {
    const GuessedSize likeliest = likeliestMapSize(cells);
    std::vector<GuessedSize> sizes = exactSizes(cells);
    if (const auto at = std::find(sizes.begin(), sizes.end(), likeliest); at != sizes.end()) {
        sizes.erase(at);
        lines.push_back(texts::infoSizes(texts::sizeText(likeliest.columns, likeliest.rows), listOf(sizes)));
    } else if (!sizes.empty()) {
        lines.push_back(texts::likeliestDoesNotFit(listOf(sizes), likeliest.columns, likeliest.rows, cells));
    } else {
        lines.push_back(texts::infoNoExactSize(cells, likeliest.columns, likeliest.rows));
    }
    if (const auto blocks = screenblockSize(cells);
        blocks && modeHasScreenblocks(mode) && blocks->columns > kScreenblockSide) {
        lines.push_back(texts::infoScreenblockSize(texts::sizeText(blocks->columns, blocks->rows)));
    }
}

// The sizes line of info read in screenblocks: the exact sizes they fit, the
// GBA background first.
void addScreenblockSizes(std::vector<Message>& lines, std::size_t cells) {
    std::vector<GuessedSize> sizes = exactSizes(cells);
    std::erase_if(sizes, [](GuessedSize s) { return !orderFits(CellOrder::Screenblocks, s.columns, s.rows); });
    if (sizes.empty()) {
        lines.push_back(texts::infoNoScreenblockSize(cells));
        return;
    }
    auto first = sizes.begin();
    if (const auto blocks = screenblockSize(cells)) {
        first = std::find(sizes.begin(), sizes.end(), *blocks);
    }
    const GuessedSize likeliest = *first;
    sizes.erase(first);
    lines.push_back(texts::infoSizes(texts::sizeText(likeliest.columns, likeliest.rows), listOf(sizes)));
}

} // namespace

std::vector<Message> mapInfoLines(const std::string& file, std::span<const std::uint8_t> bytes, MapMode mode,
                                  CellOrder order, MapCompression compression, std::size_t fileBytes) {
    const std::size_t perCell = bytesPerCell(mode);
    const std::size_t cells = bytes.size() / perCell;
    std::vector<Message> lines{texts::infoFile(file, bytes.size(), mode, cells, bytes.size() % perCell)};
    if (compression != MapCompression::None) {
        lines.push_back(texts::infoCompressed(compressionName(compression), fileBytes));
    }
    if (order == CellOrder::Screenblocks) {
        addScreenblockSizes(lines, cells);
    } else {
        addRowSizes(lines, cells, mode);
    }

    const DecodedMap map = decodeRawMap(bytes, static_cast<int>(cells), cells == 0 ? 0 : 1, mode);
    std::set<int> tiles;
    std::array<std::size_t, 16> palettes{};
    std::size_t horizontal = 0, vertical = 0, both = 0;
    for (const MapCell cell : map.cells) {
        tiles.insert(cell.tile());
        ++palettes[static_cast<std::size_t>(cell.palette())];
        horizontal += cell.flipH() && !cell.flipV() ? 1 : 0;
        vertical += cell.flipV() && !cell.flipH() ? 1 : 0;
        both += cell.flipH() && cell.flipV() ? 1 : 0;
    }
    lines.push_back(tiles.empty() ? texts::infoNoTiles()
                                  : texts::infoTiles(tileNumberText(*tiles.begin()), tileNumberText(*tiles.rbegin()),
                                                     tiles.size()));
    if (modeHoldsPalettes(mode)) {
        std::vector<Message> used;
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            if (palettes[p] > 0) {
                used.push_back(texts::paletteUse(static_cast<int>(p), palettes[p]));
            }
        }
        lines.push_back(texts::infoPalettes(used));
    } else {
        lines.push_back(texts::infoNoPalettes(mode));
    }
    if (!modeHoldsFlips(mode)) {
        lines.push_back(texts::infoNoFlipsInMode(mode));
    } else if (horizontal + vertical + both == 0) {
        lines.push_back(texts::infoNoFlips());
    } else {
        lines.push_back(texts::infoFlips(horizontal, vertical, both));
    }
    return lines;
}

} // namespace quendrel::cli
