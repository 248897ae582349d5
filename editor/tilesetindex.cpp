#include "editor/tilesetindex.h"

#include "editor/celltext.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

void TilesetIndex::rebuild(int widthPx, int heightPx) {
    m_exists = true;
    m_maxCol = widthPx;
    m_maxRow = heightPx;
    m_cols = std::max(0, roundHalfEven(static_cast<double>(widthPx) / kTileSize));
    m_rows = std::max(0, roundHalfEven(static_cast<double>(heightPx) / kTileSize));
    m_first.fill(std::nullopt);
    // Below the last number every number is unique, at tile c + cols * r; from
    // there on all tiles share it, and the first of them in column order is the
    // topmost such tile of the leftmost column that holds one.
    const long long tiles = static_cast<long long>(m_cols) * m_rows;
    for (long long n = 0; n < std::min<long long>(tiles, kMaxTileNumber); ++n) {
        m_first[static_cast<std::size_t>(n)] = TilePos{static_cast<int>(n % m_cols), static_cast<int>(n / m_cols)};
    }
    if (tiles > kMaxTileNumber) {
        for (int c = 0; c < m_cols; ++c) {
            // Smallest row r with c + cols * r >= the last number.
            const long long need = kMaxTileNumber - c;
            const long long r = need <= 0 ? 0 : (need + m_cols - 1) / m_cols;
            if (r < m_rows) {
                m_first[kMaxTileNumber] = TilePos{c, static_cast<int>(r)};
                break;
            }
        }
    }
}

std::string_view TilesetIndex::at(int col, int row) const {
    const auto n = numberAt(col, row);
    return n ? tileNumberText(*n) : std::string_view();
}

} // namespace quendrel
