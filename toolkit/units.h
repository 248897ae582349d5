#pragma once

#include <cmath>
#include <cstdint>

namespace quendrel {

// The window is laid out in twips; at the standard density a pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTileSize = 8;

// Every fractional value the editor turns into an integer rounds to the nearest
// integer with halves to the even neighbour (30.5 -> 30, 31.5 -> 32).
inline std::int32_t roundHalfEven(double v) {
    const double r = std::nearbyint(v); // the default rounding mode is to-nearest-even
    if (!(r >= static_cast<double>(INT32_MIN))) {
        return INT32_MIN;
    }
    if (r > static_cast<double>(INT32_MAX)) {
        return INT32_MAX;
    }
    return static_cast<std::int32_t>(r);
}

// Twips of an outer size to the nearest whole pixel (3850 twips -> 257 pixels).
inline int twipsToPixels(int twips) { return roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel); }

// A mouse position in pixels to a tile index: rounded, then divided with
// truncation toward zero, so -3 gives 0 and -8 gives -1.
inline std::int32_t cellIndex(double p) { return roundHalfEven(p) / kTileSize; }

} // namespace quendrel
