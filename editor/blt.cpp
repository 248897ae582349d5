#include "editor/blt.h"

#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quendrel {

namespace {

// For one axis: the destination pixels covered and, for each, the source index.
struct Span {
    int first = 0; // first destination pixel covered
    int count = 0;
    bool mirrored = false;
};

Span spanOf(int origin, int extent) {
    if (extent >= 0) {
        return {origin, extent, false};
    }
    return {origin + extent + 1, -extent, true};
}

// Source offset (0 ... srcExtent - 1) for destination pixel d of a span.
int sourceOffset(const Span& s, int d, int srcExtent) {
    const long long k = s.mirrored ? (static_cast<long long>(s.first) + s.count - 1 - d) : (d - s.first);
    return static_cast<int>(k * srcExtent / s.count);
}

} // namespace

Rect Blt(PictureView& hdc, int x, int y, int nWidth, int nHeight, const PictureView& hSrcDC, int xSrc, int ySrc,
         int nSrcWidth, int nSrcHeight, std::uint32_t dwRop) {
    if (dwRop != SRCCOPY || nWidth == 0 || nHeight == 0 || nSrcWidth <= 0 || nSrcHeight <= 0) {
        return {};
    }
    Picture& dest = hdc.drawingSurface();
    const Picture& src = hSrcDC.image();
    const Span sx = spanOf(x, nWidth);
    const Span sy = spanOf(y, nHeight);
    const Rect covered = Rect{sx.first, sy.first, sx.count, sy.count}.intersected({0, 0, dest.width(), dest.height()});
    if (covered.empty()) {
        return {};
    }
    // Source columns once per destination column, then rows; tiles and previews
    // fit the small buffer, so the common case allocates nothing.
    std::array<int, 128> small; // only the entries used are written
    std::vector<int> large;
    int* cols = small.data();
    if (covered.width > static_cast<int>(small.size())) {
        large.resize(static_cast<std::size_t>(covered.width));
        cols = large.data();
    }
    for (int i = 0; i < covered.width; ++i) {
        cols[i] = xSrc + sourceOffset(sx, covered.x + i, nSrcWidth);
    }
    // Columns run monotonically, so the first and last tell whether all are inside.
    const bool colsInside =
        std::min(cols[0], cols[covered.width - 1]) >= 0 && std::max(cols[0], cols[covered.width - 1]) < src.width();
    const bool straightCopy = colsInside && !sx.mirrored && nWidth == nSrcWidth;
    for (int j = 0; j < covered.height; ++j) {
        const int srcRow = ySrc + sourceOffset(sy, covered.y + j, nSrcHeight);
        Rgb* out = dest.row(covered.y + j) + covered.x;
        if (srcRow < 0 || srcRow >= src.height()) {
            std::fill_n(out, covered.width, hSrcDC.backColor);
            continue;
        }
        const Rgb* in = src.row(srcRow);
        if (straightCopy) {
            std::copy_n(in + cols[0], covered.width, out);
        } else if (colsInside) {
            for (int i = 0; i < covered.width; ++i) {
                out[i] = in[cols[i]];
            }
        } else {
            for (int i = 0; i < covered.width; ++i) {
                const int c = cols[i];
                out[i] = (c >= 0 && c < src.width()) ? in[c] : hSrcDC.backColor;
            }
        }
    }
    hdc.markDirty(covered);
    return covered;
}

DestRect previewRect(int w, int h, bool flipH, bool flipV) {
    return {flipH ? w : 0, flipV ? h : 0, flipH ? -w - 1 : w, flipV ? -h - 1 : h};
}

} // namespace quendrel
