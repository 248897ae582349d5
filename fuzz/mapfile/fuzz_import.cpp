// libFuzzer entry: a small truecolour picture made from the input, imported in
// the mode and with the options its first bytes choose. Beyond the sanitizers: an
// import that succeeds keeps within the mode's limits and draws the picture back
// pixel for pixel from its cells, tiles and palettes (a backdrop pixel being
// value 0 of its tile); one that fails says why and holds no tiles.
//   byte 0: columns of tiles (1 ... 8), byte 1: rows of tiles (1 ... 8)
//   byte 2: bits 0-1 the mode, bit 2 flips, bit 3 a blank tile kept, bits 4-7 palettes - 1
//   byte 3: how many colours the pixels choose from (1 ... 64)
//   the rest: one byte a pixel, row by row, the colour it takes (repeated as needed)
#include "mapfile/pictureimport.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace quendrel;

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

Rgb colourNumber(int i) { return rgb(i * 4, 255 - i * 3, (i * 53) & 255); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const int columns = data[0] % 8 + 1;
    const int rows = data[1] % 8 + 1;
    ImportOptions options;
    options.mode = static_cast<MapMode>((data[2] & 3) % 3);
    options.flips = (data[2] & 4) != 0;
    options.keepBlank = (data[2] & 8) != 0;
    options.palettes = (data[2] >> 4) + 1;
    const int colours = data[3] % 64 + 1;
    const std::uint8_t* pixels = data + 4;
    const std::size_t count = size - 4;

    Picture picture(8 * columns, 8 * rows);
    std::size_t next = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, colourNumber(pixels[next++ % count] % colours));
        }
    }
    const ImportedPicture imported = importPicture(picture, ColourIndexes{}, options);
    if (!imported.ok()) {
        check(imported.tiles.empty() || imported.cells.empty());
        return 0;
    }
    check(imported.columns == columns && imported.rows == rows);
    check(imported.cells.size() == static_cast<std::size_t>(columns * rows));
    check(imported.tiles.size() <= (options.mode == MapMode::EightBpp ? 256u : 1024u));
    const Rgb backdrop = picture.pixel(0, 0);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const MapCell cell = imported.cells[static_cast<std::size_t>(r * columns + c)];
            const int tile = cell.tile() - imported.firstTile;
            check(tile >= 0 && static_cast<std::size_t>(tile) < imported.tiles.size());
            const int row = options.mode == MapMode::FourBpp ? cell.palette() - imported.paletteBank : 0;
            check(row >= 0 && row < std::max(1, imported.paletteCount));
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int sx = cell.flipH() ? 7 - x : x;
                    const int sy = cell.flipV() ? 7 - y : y;
                    const int value = imported.tiles[static_cast<std::size_t>(tile)].values[sy * 8 + sx];
                    const Rgb shown = picture.pixel(8 * c + x, 8 * r + y);
                    if (value == 0) {
                        check(shown == backdrop);
                        continue;
                    }
                    const std::size_t at =
                        static_cast<std::size_t>(options.mode == MapMode::FourBpp ? 16 * row + value : value);
                    check(at < imported.palettes.size() && imported.palettes[at] == shown);
                }
            }
        }
    }
    return 0;
}
