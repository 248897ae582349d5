#include "toolkit/picture.h"

#include <algorithm>
#include <cstring>

namespace quendrel {

Picture::Picture(int width, int height, Rgb fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {
    if (fill != 0) {
        this->fill(fill);
    }
}

void Picture::fill(Rgb c) {
    if (isNull()) {
        return;
    }
    // One row pixel by pixel and the others copied from it: a copy moves many
    // pixels a step, a fill loop one (it clears the map picture at every load).
    std::fill_n(row(0), m_width, c);
    for (int y = 1; y < m_height; ++y) {
        std::memcpy(row(y), row(0), sizeof(Rgb) * static_cast<std::size_t>(m_width));
    }
}

void Picture::fill(const Rect& area, Rgb c) {
    const Rect r = area.intersected({0, 0, m_width, m_height});
    for (int y = r.y; y < r.bottom(); ++y) {
        std::fill_n(row(y) + r.x, r.width, c);
    }
}

void Picture::resize(int width, int height, Rgb fill) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_width && height == m_height) {
        return;
    }
    Picture grown(width, height, fill);
    const int w = std::min(width, m_width);
    const int h = std::min(height, m_height);
    for (int y = 0; y < h; ++y) {
        std::copy_n(row(y), w, grown.row(y));
    }
    *this = std::move(grown);
}

} // namespace quendrel
