// libFuzzer entry: any bytes through the raw tile map decoder at map sizes the
// input chooses, without a window; built three times, as fuzz_raw4bpp,
// fuzz_raw8bpp (QUENDREL_FUZZ_8BPP) and fuzz_raw8bpptext (QUENDREL_FUZZ_TEXT). Beyond the sanitizers: the decoded map
// has the size asked for, every cell holds texts a load can give, a short or empty file is said so, and a file that
// holds the whole map is encoded back to the very same bytes.
//   byte 0, 1: columns and rows (1 ... 64); in 4BPP, bit 7 of byte 0 asks for
//   screenblock order, taken when the size fits it (32 or 64 each way)
//   the rest: the file
#include "editor/celltext.h"
#include "editor/mapwriter.h"
#include "mapfile/rawcodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using namespace quendrel;

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

// The cells decoded, put in a map through its write path, as the window applies them.
TileMap mapOf(const DecodedMap& decoded) {
    TileMap map;
    PictureView picture("Picture2");
    MapWriter writer(map, picture);
    writer.resize(decoded.columns - 1, decoded.rows - 1);
    for (int r = 0; r < decoded.rows; ++r) {
        for (int c = 0; c < decoded.columns; ++c) {
            writer.setCell(c, r, decoded.cells[static_cast<std::size_t>(r * decoded.columns + c)]);
        }
    }
    return map;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int cols = size > 0 ? 1 + data[0] % 64 : 32;
    const int rows = size > 1 ? 1 + data[1] % 64 : 20;
    const std::size_t skip = std::min<std::size_t>(size, 2);
    const std::span<const std::uint8_t> file(data + skip, size - skip);
#if defined(QUENDREL_FUZZ_TEXT) && QUENDREL_FUZZ_TEXT
    const MapMode mode = MapMode::EightBppText;
#else
    const MapMode mode = QUENDREL_FUZZ_8BPP != 0 ? MapMode::EightBpp : MapMode::FourBpp;
#endif
    const bool blocks = mode != MapMode::EightBpp && size > 0 && (data[0] & 0x80) != 0 &&
                        orderFits(CellOrder::Screenblocks, cols, rows);
    const CellOrder order = blocks ? CellOrder::Screenblocks : CellOrder::Rows;

    const DecodedMap decoded = decodeRawMap(file, cols, rows, mode, order);

    check(decoded.columns == cols && decoded.rows == rows);
    check(decoded.cells.size() == static_cast<std::size_t>(cols * rows));
    const bool whole = file.size() >= decoded.neededBytes;
    check(whole == decoded.problems.empty());
    for (const MapCell cell : decoded.cells) {
        const std::string_view tile = tileText(cell);
        check(tile == "000" || (cell.tileState() == TileState::Set &&
                                withTileText(MapCell(), tile) == cell.withoutPalette().withoutFlip()));
        check(!paletteText(cell).empty() && !flipText(cell).empty());
        // One byte holds a tile below 100 and nothing else; "8BPP testo" keeps what two bytes hold.
        check(mode != MapMode::EightBpp ||
              (cell.palette() == 0 && !cell.flipH() && !cell.flipV() && cell.tile() < 256));
    }
    if (whole) {
        const std::vector<std::uint8_t> again =
            encodeRawMap(cellsOf(mapOf(decoded), cols, rows), cols, rows, mode, order);
        check(std::equal(again.begin(), again.end(), file.begin(),
                         file.begin() + static_cast<std::ptrdiff_t>(again.size())));
    }
    return 0;
}
