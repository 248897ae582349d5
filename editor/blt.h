#pragma once

#include "toolkit/controls.h"

#include <cstdint>

namespace quendrel {

// The plain source copy, the only raster operation the editor uses.
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// The one tile-drawing primitive: copies the source rectangle of `hSrcDC`'s
// image onto the destination rectangle of `hdc`'s persistent image, scaled by
// duplicating or dropping pixels. A negative destination extent mirrors along
// that axis: an extent of -w at origin x covers x - w + 1 ... x, and the origin
// pixel receives the source's first column (row). Destination pixels outside the
// image are clipped; source pixels outside the source picture read as the source
// view's background colour. The changed area is marked for repainting and returned.
Rect Blt(PictureView& hdc, int x, int y, int nWidth, int nHeight, const PictureView& hSrcDC, int xSrc, int ySrc,
         int nSrcWidth, int nSrcHeight, std::uint32_t dwRop = SRCCOPY);

// Destination rectangle of the chosen tile drawn into a preview whose drawing
// area is w x h pixels (64 x 64 for the pick-up and tileset-click previews),
// mirrored from the far edge along each flipped axis. The map's cells are drawn
// otherwise, each an exact mirror in its own square (celldrawing.h).
struct DestRect {
    int x, y, width, height;
};
DestRect previewRect(int w, int h, bool flipH, bool flipV);

} // namespace quendrel
