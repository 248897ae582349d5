#pragma once

#include "editor/tilesetindex.h"
#include "toolkit/picturefile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// A tileset as the window shows it: a picture of 8 x 8 tiles, row by row, the
// colour indexes of its pixels (none for a truecolour one), and how many of its
// tiles are the tileset's (a sheet of tile graphics, or of several pictures one
// after another, may end part way along its last row).
struct TileSheet {
    Picture picture;
    ColourIndexes colours;
    int tileCount = TilesetIndex::kEveryTile;
};

// Tile graphics as games keep them, in GBA order: each tile 8 rows of 8 pixels,
// 4 bits a pixel (32 bytes a tile, the low nibble the left pixel) or 8 bits a
// pixel (64 bytes a tile). They are shown 16 tiles a row.
inline constexpr int kTileGraphicsColumns = 16;

// The bits a pixel of the tile graphics a file name says: 4 for a name ending
// ".4bpp", 8 for ".8bpp" (either in any case); nothing for any other name.
std::optional<int> tileGraphicsDepth(const std::string& path);

// The tiles of `bytes` as an indexed sheet, each pixel's index the tile's pixel
// value, coloured by `colours` (index i colour i) or, with none, in greys (16 or
// 256 levels, index 0 black), which are also its colour table. Nothing but
// whole tiles is accepted: `detail` of the result says what is wrong.
PictureLoad decodeTileGraphics(std::span<const std::uint8_t> bytes, int bitsPerPixel, std::span<const Rgb> colours,
                               int& tileCount);

// The first `tileCount` tiles of an indexed sheet `cols` tiles a row, as tile
// graphics of `bitsPerPixel` (4: each index's place in its palette row, index
// mod 16). The inverse of decodeTileGraphics.
std::vector<std::uint8_t> encodeTileGraphics(const ColourIndexes& sheet, int cols, int tileCount, int bitsPerPixel);

// The tileset file at `path` read as tile graphics of `bitsPerPixel` (see above).
PictureLoad loadTileGraphics(const std::string& path, int bitsPerPixel, std::span<const Rgb> colours, int& tileCount);

// A tileset file: tile graphics when its name says so (coloured as above),
// otherwise a picture `decodePicture` reads, every tile of it the tileset's.
using PictureDecoder = std::function<PictureLoad(const std::string& path)>;
PictureLoad loadTilesetFile(const std::string& path, const PictureDecoder& decodePicture, std::span<const Rgb> colours,
                            int& tileCount);

// The tiles of `more` appended to `sheet`, numbered after its last tile: the
// sheet keeps its tiles a row, and the appended tiles follow in their order
// (row by row of their picture) from the first free place of its last row on,
// so a tile's number stays its place in the sheet. What lies past a picture's
// edge reads `outside`. The sheet keeps colour indexes only when both have them
// (its own colour table); with a truecolour picture on either side it is truecolour.
void appendToSheet(TileSheet& sheet, const TileSheet& more, Rgb outside);

} // namespace quendrel
