#pragma once

#include "toolkit/picture.h"

namespace quendrel::testing {

// A tileset whose every pixel is distinct: red and green carry the tile number
// (c + cols * r), blue the pixel's place inside its tile (1 + x + 8 y). So a
// wrong tile, a wrong flip or a wrong pixel shows up in any comparison.
inline Rgb testPixel(int tile, int x, int y) { return rgb(tile & 0xFF, (tile >> 8) & 0xFF, 1 + x + 8 * y); }

inline Picture makeTestTileset(int cols, int rows) {
    Picture p(cols * 8, rows * 8);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            p.setPixel(x, y, testPixel(x / 8 + cols * (y / 8), x % 8, y % 8));
        }
    }
    return p;
}

} // namespace quendrel::testing
