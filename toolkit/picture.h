#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quendrel {

// One pixel: 0xAARRGGBB. Pictures the editor draws are opaque; alpha is kept so
// that a decoder can hand over what it read before it is composited.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<Rgb>(r & 0xFF) << 16) | (static_cast<Rgb>(g & 0xFF) << 8) |
           static_cast<Rgb>(b & 0xFF);
}

// A colour in the 0x00BBGGRR form that colour arguments of the editor's procedures use
// (red in the low byte), turned into a pixel.
constexpr Rgb fromBgr(std::uint32_t bgr) {
    return rgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// Rectangle in pixels; empty when width or height is not positive.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int right() const { return x + width; }   // one past the last column
    constexpr int bottom() const { return y + height; } // one past the last row
    // Inline: every drawn tile tests, unites or clips a rectangle or two.
    constexpr Rect united(const Rect& o) const {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        const int l = std::min(x, o.x);
        const int t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    constexpr bool contains(const Rect& o) const {
        return o.empty() || (!empty() && o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom());
    }
    constexpr Rect intersected(const Rect& o) const {
        const int l = std::max(x, o.x);
        const int t = std::max(y, o.y);
        const int r = std::min(right(), o.right());
        const int b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 32-bit raster: what a picture view keeps as its persistent image and what
// decoders produce. Pixels are stored row by row.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Rgb fill = rgb(0, 0, 0));

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isNull() const { return m_width <= 0 || m_height <= 0; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    Rgb pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, Rgb c) { m_pixels[index(x, y)] = c; }

    void fill(Rgb c);
    // Fills the part of `area` inside the picture.
    void fill(const Rect& area, Rgb c);
    // Keeps the pixels that still fit and gives new ones the fill colour.
    void resize(int width, int height, Rgb fill);

    const Rgb* row(int y) const { return m_pixels.data() + index(0, y); }
    Rgb* row(int y) { return m_pixels.data() + index(0, y); }
    const std::vector<Rgb>& pixels() const { return m_pixels; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Rgb> m_pixels;
};

} // namespace quendrel
