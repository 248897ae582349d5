#include "toolkit/picture.h"

#include <algorithm>

namespace quendrel {

Picture::Picture(int width, int height, Rgb fill)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

void Picture::fill(Rgb c) { std::fill(m_pixels.begin(), m_pixels.end(), c); }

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
