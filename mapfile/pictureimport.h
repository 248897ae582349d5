#pragma once

#include "editor/mapcell.h"
#include "toolkit/message.h"
#include "toolkit/picture.h"
#include "toolkit/picturefile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quendrel {

// The largest map a picture may become, as the editor's maps: 256 x 256 cells.
inline constexpr int kImportMaxCells = 256;

// How a picture is cut into a tileset, a map and palettes.
struct ImportOptions {
    MapMode mode = MapMode::FourBpp;
    // A horizontal, vertical or double mirror of a kept tile is that tile with flip
    // bits; never in 8BPP, whose one byte has no flips.
    bool flips = true;
    int palettes = 16;      // 4BPP: at most this many palettes, 1 ... 16
    int paletteBank = 0;    // 4BPP: the first palette the tiles use, 0 ... 15
    int firstTile = 0;      // the number of the tileset's first tile
    int tilesetWidth = 16;  // tiles a row of the tileset picture
    bool keepBlank = false; // a blank tile (all backdrop) is tile 0
};

// One tile of the imported tileset: the value of each pixel, row by row (4BPP
// 0 ... 15, the place in its palette; 8BPP 0 ... 255; 0 is the backdrop), and the
// palette it is shown in on the tileset picture (the first cell's that uses it).
struct ImportedTile {
    std::array<std::uint8_t, 64> values{};
    int shownPalette = 0;
};

// A picture cut into tiles: the map, the tileset and the palettes.
struct ImportedPicture {
    MapMode mode = MapMode::FourBpp;
    int columns = 0;
    int rows = 0;
    std::vector<MapCell> cells; // row by row, each naming its tile (firstTile on), palette, flips
    std::vector<ImportedTile> tiles;
    int firstTile = 0;
    int tilesetWidth = 16;
    // 4BPP: the palettes from `paletteBank` on, 16 colours each, colour 0 the
    // backdrop; 8BPP: the one palette, up to 256 colours, colour 0 the backdrop.
    std::vector<Rgb> palettes;
    int paletteBank = 0;
    int paletteCount = 0;     // 4BPP: the palettes made (or kept)
    bool keptOwnRows = false; // an indexed picture's own rows of 16 colours are the palettes
    Message error;            // why the picture cannot be imported, or nothing
    bool ok() const { return error.empty(); }
};

// Cuts `picture` (with `indexes`, when its file indexes it) into 8 x 8 tiles, row by
// row, keeping one copy of each tile (and, with flips, of each mirror of it).
// - 4BPP: the backdrop is the top-left pixel's colour (index 0's of an indexed
//   picture); each tile needs at most 15 other colours, which must fit one of at
//   most `palettes` palettes. An indexed picture each of whose tiles keeps to one
//   row of 16 indexes, within the palettes allowed, keeps its rows as they are;
//   any other picture's tiles are grouped into palettes, the tiles of most colours
//   first, each joining the palette it adds fewest colours to.
// - 8BPP and 8BPP text: one palette of at most 256 colours, the backdrop first; an
//   indexed picture keeps its indexes and colour table.
// No colour is ever changed: a picture that cannot be held as it is is refused,
// with the first tile that does not fit and how many colours it needs, or with the
// count of tiles or colours past the mode's limit.
ImportedPicture importPicture(const Picture& picture, const ColourIndexes& indexes, const ImportOptions& options);

// The tileset picture of an import, as an indexed picture: its tiles `tilesetWidth`
// a row, in order, each pixel's index 16 x palette + value in 4BPP (0 for the
// backdrop), the value in 8BPP; the colour table holds every palette at its bank.
// Places past the last tile are backdrop.
ColourIndexes importedTilesetIndexes(const ImportedPicture& imported);
// The same in its colours.
Picture importedTilesetPicture(const ImportedPicture& imported);
// The colour table of the tileset picture: in 4BPP the rows below the first bank
// too (backdrop, then black), so that an index is its place in the table.
std::vector<Rgb> importedColourTable(const ImportedPicture& imported);

// The map file's bytes: the cells in the mode, in `order` (row by row, or in
// screenblocks for a size that fits them), packed as `compression` says. The one
// place a map written by an import is encoded.
std::vector<std::uint8_t> importedMapBytes(const ImportedPicture& imported, CellOrder order = CellOrder::Rows,
                                           MapCompression compression = MapCompression::None);

// The tiles as raw tile graphics: 32 bytes a tile in 4BPP (two pixels a byte, the
// left one in the low half), 64 in 8BPP (one byte a pixel: in a 4BPP import, its
// index on the tileset picture).
enum class TileGraphics { FourBpp, EightBpp };
std::vector<std::uint8_t> importedTileGraphics(const ImportedPicture& imported, TileGraphics format);

// The palettes as a JASC-PAL text and as BGR555 words, little-endian.
std::vector<std::uint8_t> jascPaletteBytes(const std::vector<Rgb>& colours);
std::vector<std::uint8_t> bgr555PaletteBytes(const std::vector<Rgb>& colours);

} // namespace quendrel
