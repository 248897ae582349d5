#pragma once

#include "cli/options.h"
#include "editor/mapcell.h"
#include "mapfile/rawcodec.h"
#include "toolkit/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel::cli {

// The commands that work on a map file's bytes alone (convert, info), with the
// window's codec (mapfile/rawcodec.h).

// The most bytes a map file of `mode` can hold: 256 x 256 cells.
std::size_t largestMapBytes(MapMode mode);

// Reads a map file of `mode`, packed as `compression` says: its bytes, unpacked,
// or why it cannot be taken (a sentence): unreadable, empty, larger than any
// map, or a damaged stream.
struct MapBytes {
    std::vector<std::uint8_t> bytes;
    Message problem;
    std::size_t fileBytes = 0; // how long the file is, packed
};
MapBytes readMapFile(const std::string& path, MapMode mode, MapCompression compression = MapCompression::None);

// The size a file is read at: the one given, else the likeliest, as "Apri
// TileMap" offers it (in screenblocks the GBA background that holds the cells,
// when one does). Either must hold exactly the file's whole cells (a last byte
// short of a cell is passed over, as the window does), and fit `order`;
// otherwise `problem` says why not.
struct SizeChoice {
    int columns = 0;
    int rows = 0;
    Message problem;
};
SizeChoice chooseSize(std::size_t bytes, MapMode mode, std::optional<SizeOption> given,
                      CellOrder order = CellOrder::Rows);

// What cells of a map `target` cannot hold (tiles above FF, palettes other than 0,
// flips), each kind with how many cells and the first of them, in one line;
// no message when it holds them all.
Message whatModeCannotHold(std::span<const MapCell> cells, int columns, MapMode target);

// What "info" tells of a map file read in `mode` and `order`: its length and
// cells, how it was packed, the sizes whose cells it holds exactly (the likeliest
// first when it is one; in screenblocks only those that fit them), the GBA
// background that holds them in screenblocks when read by rows, the tiles it
// uses, the cells of each palette and of each flip.
struct MapFacts {
    MapMode mode = MapMode::FourBpp;
    CellOrder order = CellOrder::Rows;
    MapCompression compression = MapCompression::None;
    std::size_t fileBytes = 0; // of a packed file, as it lies on the disk
    std::size_t bytes = 0;
    std::size_t cells = 0;
    std::size_t strayBytes = 0; // past the last whole cell
    GuessedSize likeliest{0, 0};
    bool likeliestFits = false;
    std::vector<GuessedSize> exactSizes;
    std::optional<GuessedSize> inScreenblocks; // read by rows: the background these cells make in screenblocks
    std::size_t distinctTiles = 0;
    std::optional<int> lowestTile;
    std::optional<int> highestTile;
    std::array<std::size_t, 16> paletteCells{};
    std::size_t horizontal = 0; // cells flipped horizontally only
    std::size_t vertical = 0;
    std::size_t both = 0;
};
MapFacts mapFacts(std::span<const std::uint8_t> bytes, MapMode mode, CellOrder order = CellOrder::Rows,
                  MapCompression compression = MapCompression::None, std::size_t fileBytes = 0);

// The facts as "info" prints them, one line each.
std::vector<Message> mapInfoLines(const std::string& file, const MapFacts& facts);
std::vector<Message> mapInfoLines(const std::string& file, std::span<const std::uint8_t> bytes, MapMode mode,
                                  CellOrder order = CellOrder::Rows);
// Every number of the same facts as one JSON object on one line ("info --json"):
// file, mode, order, compression (null, or its format and the file's bytes),
// bytes, cells, strayBytes, likeliestSize, likeliestFits, sizes, screenblockSize
// (null unless read by rows and a GBA background in screenblocks), tiles
// (distinct, lowest, highest: null without tiles), palettes (the cells of each
// palette used; null where the mode has none), flips (null likewise).
std::string mapInfoJson(const std::string& file, const MapFacts& facts);

} // namespace quendrel::cli
