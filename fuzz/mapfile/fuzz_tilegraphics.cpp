// libFuzzer entry: any bytes read as raw tile graphics of 4 or 8 bits a pixel
// (the first byte's low bit chooses), in greys or in a palette of the input's
// length. Beyond the sanitizers: what is accepted is whole tiles on a sheet 16 wide, and
// encodes back to the very bytes read; what is refused says why and shows nothing.
//   byte 0: bit 0 the depth (0: 4 bits, 1: 8 bits), bit 1 colours given
//   the rest: the tile graphics
#include "tileset/tilesheet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace quendrel;

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const int depth = (data[0] & 1) != 0 ? 8 : 4;
    std::vector<Rgb> colours;
    if ((data[0] & 2) != 0) {
        for (std::size_t i = 0; i < size % 300; ++i) {
            colours.push_back(rgb(static_cast<int>(i) & 255, 0, static_cast<int>(i * 7) & 255));
        }
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    int tileCount = -1;
    const PictureLoad load = decodeTileGraphics(bytes, depth, colours, tileCount);
    if (!load.ok()) {
        check(load.picture.isNull() && !load.detail.empty());
        return 0;
    }
    const std::size_t tileBytes = depth == 4 ? 32 : 64;
    check(tileCount > 0 && bytes.size() == static_cast<std::size_t>(tileCount) * tileBytes);
    check(load.picture.width() == 8 * kTileGraphicsColumns); // a sheet is always a whole row wide
    check(load.picture.height() == 8 * ((tileCount + kTileGraphicsColumns - 1) / kTileGraphicsColumns));
    const std::vector<std::uint8_t> again =
        encodeTileGraphics(load.colourIndexes, kTileGraphicsColumns, tileCount, depth);
    check(again.size() == bytes.size() && std::equal(again.begin(), again.end(), bytes.begin()));
    return 0;
}
