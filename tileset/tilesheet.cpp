/*
 * Converts between raw 4 or 8 bit tile bytes and an indexed sheet, reads tileset files, and joins
 * two sheets into one. A load picks its path by the file's extension: tile graphics are read under
 * a size cap and decoded here, and other names go to the decoder the caller supplies. Failures
 * come back as a filled-in PictureLoad instead of an exception thrown here. Pixels and colour
 * indexes are written side by side, so a change to how one is placed has to be made to the other.
 */
#include "tileset/tilesheet.h"

#include "toolkit/fileerror.h"
#include "toolkit/files.h"
#include "toolkit/units.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

namespace quendrel {

namespace {

// More tiles than a sheet of 128 x 32768 pixels are refused as too large a picture.
constexpr std::size_t kMostTileGraphics = 65536;

// The extension keeps its dot, so "Map.v2.4BPP" gives ".4bpp"; a name without a dot gives an empty
// string. The lambda takes unsigned char because std::tolower is undefined for negative values,
// which accented bytes can be.
std::string lowerExtension(const std::string& path) {
    const std::string name = fileTitleOf(path);
    const std::size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

// Fills in the fields common to the failures; loadTileGraphics then overwrites the number and
// description for a file that is not there.
PictureLoad refused(PictureFailure failure, Message detail) {
    PictureLoad load;
    load.failure = failure;
    load.errorNumber = 481;
    load.errorSource = "Quendrel";
    load.errorDescription = "Immagine non valida";
    load.detail = std::move(detail);
    return load;
}

// The tiles a row and down of a picture, as the tileset index counts them.
struct TileGrid {
    int cols = 0;
    int rows = 0;
    int count = 0;
};

// sheet.tileCount may be kEveryTile, which is no number to loop up to, so the count is taken from
// the index after it has seen the picture's size.
TileGrid gridOf(const TileSheet& sheet) {
    TilesetIndex index;
    index.rebuild(sheet.picture.width(), sheet.picture.height(), sheet.tileCount);
    return {index.cols(), index.rows(), index.tileCount()};
}

// Tile `from` of `source` copied to tile `to` of `dest` (both numbered row by row).
void copyTile(const TileSheet& source, int sourceCols, int from, TileSheet& dest, int destCols, int to, Rgb outside) {
    // Tile 18 of a sheet 16 tiles wide lies in column 2, row 1, so its top left pixel is (16, 8).
    // Both column counts must be above zero.
    const int sx = kTileSize * (from % sourceCols);
    const int sy = kTileSize * (from / sourceCols);
    const int dx = kTileSize * (to % destCols);
    const int dy = kTileSize * (to / destCols);
    // The destination decides: appendToSheet gives it indexes only when both sheets have them.
    const bool indexed = !dest.colours.empty();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const bool inside = source.picture.contains(sx + x, sy + y);
            dest.picture.setPixel(dx + x, dy + y, inside ? source.picture.pixel(sx + x, sy + y) : outside);
            if (indexed) {
                // The indexes carry their own width and height, so they are checked apart from the
                // picture. Past their edge the index is 0, while the picture takes `outside`.
                const bool indexedHere = sx + x < source.colours.width && sy + y < source.colours.height;
                dest.colours.indexes[static_cast<std::size_t>(dy + y) * static_cast<std::size_t>(dest.colours.width) +
                                     static_cast<std::size_t>(dx + x)] =
                    indexedHere ? source.colours.indexes[static_cast<std::size_t>(sy + y) *
                                                             static_cast<std::size_t>(source.colours.width) +
                                                         static_cast<std::size_t>(sx + x)]
                                : 0;
            }
        }
    }
}

} // namespace

std::optional<int> tileGraphicsDepth(const std::string& path) {
    const std::string ext = lowerExtension(path);
    if (ext == ".4bpp") {
        return 4;
    }
    if (ext == ".8bpp") {
        return 8;
    }
    return std::nullopt;
}

PictureLoad decodeTileGraphics(std::span<const std::uint8_t> bytes, int bitsPerPixel, std::span<const Rgb> colours,
                               int& tileCount) {
    const std::size_t tileBytes = bitsPerPixel == 4 ? 32 : 64;
    // Needs its own test, as 0 bytes would pass the whole-tiles check below.
    if (bytes.empty()) {
        return refused(PictureFailure::Corrupt, Message(MessageKind::TileGraphicsEmpty));
    }
    if (bytes.size() % tileBytes != 0) {
        return refused(PictureFailure::Corrupt,
                       Message(MessageKind::TileGraphicsNotWholeTiles,
                               {static_cast<long long>(bytes.size()), static_cast<long long>(tileBytes),
                                std::string(bitsPerPixel == 4 ? "4bpp" : "8bpp")}));
    }
    const std::size_t tiles = bytes.size() / tileBytes;
    if (tiles > kMostTileGraphics) {
        return refused(PictureFailure::TooLarge, Message(MessageKind::PictureTooLarge));
    }
    const int levels = bitsPerPixel == 4 ? 16 : 256;
    std::vector<Rgb> table(static_cast<std::size_t>(levels));
    for (int i = 0; i < levels; ++i) {
        // Spreads the levels evenly over 0 to 255: at 4 bits, level 5 gives 5 * 255 / 15 = 85; at
        // 8 bits the level is the grey itself.
        const int grey = i * 255 / (levels - 1);
        table[static_cast<std::size_t>(i)] =
            static_cast<std::size_t>(i) < colours.size() ? colours[static_cast<std::size_t>(i)] : rgb(grey, grey, grey);
    }
    if (!colours.empty()) {
        // A palette shorter than the tiles' colours leaves the rest black, as a palette does.
        for (std::size_t i = colours.size(); i < table.size(); ++i) {
            table[i] = rgb(0, 0, 0);
        }
    }
    // Rounds up, so 17 tiles take (17 + 15) / 16 = 2 rows. The 15 places left over keep index 0
    // and the colour table[0]; tileCount tells them from real tiles.
    const int rows = static_cast<int>((tiles + kTileGraphicsColumns - 1) / kTileGraphicsColumns);
    PictureLoad load;
    load.colourIndexes.width = kTileSize * kTileGraphicsColumns;
    load.colourIndexes.height = kTileSize * rows;
    load.colourIndexes.indexes.assign(
        static_cast<std::size_t>(load.colourIndexes.width) * static_cast<std::size_t>(load.colourIndexes.height), 0);
    load.picture = Picture(load.colourIndexes.width, load.colourIndexes.height, table[0]);
    for (std::size_t t = 0; t < tiles; ++t) {
        const std::uint8_t* tile = bytes.data() + t * tileBytes;
        const int left = kTileSize * static_cast<int>(t % kTileGraphicsColumns);
        const int top = kTileSize * static_cast<int>(t / kTileGraphicsColumns);
        for (int y = 0; y < kTileSize; ++y) {
            for (int x = 0; x < kTileSize; ++x) {
                const int at = y * kTileSize + x;
                // An even pixel takes the low nibble and an odd one the high: byte 0x21 is a left
                // pixel of 1 and a right pixel of 2. The result stays below `levels`, so it can
                // index the table directly.
                const std::uint8_t index =
                    bitsPerPixel == 4 ? static_cast<std::uint8_t>((tile[at / 2] >> (at % 2 == 0 ? 0 : 4)) & 0x0F)
                                      : tile[at];
                load.colourIndexes
                    .indexes[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(load.colourIndexes.width) +
                             static_cast<std::size_t>(left + x)] = index;
                load.picture.setPixel(left + x, top + y, table[index]);
            }
        }
    }
    // Moved only now, because the loop above still reads the table for its pixels.
    load.colourIndexes.table = std::move(table);
    // Set on success only; a refusal leaves the caller's count as it was.
    tileCount = static_cast<int>(tiles);
    return load;
}

std::vector<std::uint8_t> encodeTileGraphics(const ColourIndexes& sheet, int cols, int tileCount, int bitsPerPixel) {
    std::vector<std::uint8_t> bytes;
    if (cols <= 0 || tileCount <= 0) {
        return bytes;
    }
    // 64 pixels of bitsPerPixel bits are bitsPerPixel * 8 bytes: 32 or 64 a tile.
    bytes.reserve(static_cast<std::size_t>(tileCount) * static_cast<std::size_t>(bitsPerPixel) * 8);
    // Places past the sheet's edge read 0, so a tile reaching beyond it is still written at full
    // size.
    const auto indexAt = [&sheet](int x, int y) -> std::uint8_t {
        return x < sheet.width && y < sheet.height
                   ? sheet.indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.width) +
                                   static_cast<std::size_t>(x)]
                   : 0;
    };
    for (int t = 0; t < tileCount; ++t) {
        const int left = 8 * (t % cols);
        const int top = 8 * (t / cols);
        for (int y = top; y < top + 8; ++y) {
            for (int x = left; x < left + 8; x += bitsPerPixel == 4 ? 2 : 1) {
                if (bitsPerPixel == 4) {
                    // Index 37 beside index 2 gives 5 | 2 << 4 = 0x25; the mask drops the palette
                    // row.
                    bytes.push_back(static_cast<std::uint8_t>((indexAt(x, y) & 15u) | (indexAt(x + 1, y) & 15u) << 4));
                } else {
                    bytes.push_back(indexAt(x, y));
                }
            }
        }
    }
    return bytes;
}

PictureLoad loadTileGraphics(const std::string& path, int bitsPerPixel, std::span<const Rgb> colours, int& tileCount) {
    const std::size_t tileBytes = bitsPerPixel == 4 ? 32 : 64;
    std::vector<std::uint8_t> bytes;
    // The cap is the largest accepted sheet in bytes, 2097152 at 4 bits, so a longer file is
    // refused without being decoded.
    const int error = readRegularFile(path, bytes, kMostTileGraphics * tileBytes, LongerFile::Refuse);
    switch (error) {
    case 0:
        return decodeTileGraphics(bytes, bitsPerPixel, colours, tileCount);
    case ENOENT:
    // A path that runs through a plain file as if it were a folder counts as missing too.
    case ENOTDIR: {
        PictureLoad missing = refused(PictureFailure::Missing, Message(MessageKind::FileMissing));
        missing.errorNumber = 53;
        missing.errorDescription = "File non trovato";
        return missing;
    }
    case EFBIG:
        return refused(PictureFailure::TooLarge, Message(MessageKind::PictureTooLarge));
    default:
        return refused(PictureFailure::Unreadable, Message(MessageKind::FileUnreadable, {fileErrorReason(error)}));
    }
}

PictureLoad loadTilesetFile(const std::string& path, const PictureDecoder& decodePicture, std::span<const Rgb> colours,
                            int& tileCount) {
    if (const std::optional<int> depth = tileGraphicsDepth(path)) {
        return loadTileGraphics(path, *depth, colours, tileCount);
    }
    tileCount = TilesetIndex::kEveryTile;
    return decodePicture(path);
}

void appendToSheet(TileSheet& sheet, const TileSheet& more, Rgb outside) {
    const TileGrid first = gridOf(sheet);
    const TileGrid next = gridOf(more);
    if (next.count == 0) {
        return;
    }
    // With no columns the row count below would divide by zero, so the sheet becomes `more` whole,
    // with that picture's tiles a row.
    if (first.count == 0 || first.cols == 0) {
        sheet = more;
        sheet.tileCount = next.count;
        return;
    }
    const int cols = first.cols;
    const long long total = static_cast<long long>(first.count) + next.count;
    // Appending 15 tiles to 20 in 16 columns needs (35 + 15) / 16 = 3 rows.
    const int rows = static_cast<int>((total + cols - 1) / cols);
    // Built apart, since the copying below still reads the old sheet.
    TileSheet joined;
    joined.picture = Picture(kTileSize * cols, kTileSize * rows, outside);
    if (!sheet.colours.empty() && !more.colours.empty()) {
        joined.colours.width = joined.picture.width();
        joined.colours.height = joined.picture.height();
        joined.colours.indexes.assign(
            static_cast<std::size_t>(joined.colours.width) * static_cast<std::size_t>(joined.colours.height), 0);
        joined.colours.table = sheet.colours.table;
    }
    for (int t = 0; t < first.count; ++t) {
        copyTile(sheet, first.cols, t, joined, cols, t, outside);
    }
    for (int t = 0; t < next.count; ++t) {
        // Source and destination wrap at different widths: with 20 tiles before it, tile 5 of a
        // picture 4 wide moves from column 1, row 1 to number 25, which is column 9, row 1 of 16.
        copyTile(more, next.cols, t, joined, cols, first.count + t, outside);
    }
    joined.tileCount = static_cast<int>(total);
    sheet = std::move(joined);
}

} // namespace quendrel
