#pragma once

#include "cli/options.h"
#include "editor/mapcell.h"
#include "toolkit/message.h"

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

// What "info" prints of a map file read in `mode`: its length and cells, the
// sizes whose cells it holds exactly (the likeliest first; in screenblocks only
// those that fit them), the GBA background that holds them in screenblocks when
// read by rows, the tiles it uses, and the palettes and flips, one line each.
// A packed file's line comes second: how it is packed and how long it is.
std::vector<Message> mapInfoLines(const std::string& file, std::span<const std::uint8_t> bytes, MapMode mode,
                                  CellOrder order = CellOrder::Rows, MapCompression compression = MapCompression::None,
                                  std::size_t fileBytes = 0);

} // namespace quendrel::cli
