/*
 * Derives the tile grid of a tileset picture from its pixel size, for the header's lookups to
 * compute numbers and positions from, and gives a tile's number as text.
 */
#include "editor/tilesetindex.h"

#include "editor/celltext.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

void TilesetIndex::rebuild(int widthPx, int heightPx, int tileCount, int firstTile) {
    m_exists = true;
    m_maxCol = widthPx;
    m_maxRow = heightPx;
    // The extent above is in pixels but the grid is in tiles: 130 x 64 pixels give 16 columns and
    // 8 rows, so a tile count of 200 is cut to 128.
    m_cols = std::max(0, roundHalfEven(static_cast<double>(widthPx) / kTileSize));
    m_rows = std::max(0, roundHalfEven(static_cast<double>(heightPx) / kTileSize));
    // No number passes the last, so no more tiles than that are ever looked for.
    const long long tiles = std::min<long long>(static_cast<long long>(m_cols) * m_rows, 1LL << 30);
    m_tileCount = static_cast<int>(tileCount < 0 ? tiles : std::min<long long>(tileCount, tiles));
    m_firstTile = std::clamp(firstTile, 0, kMaxTileNumber);
}

std::string_view TilesetIndex::at(int col, int row) const {
    const auto n = numberAt(col, row);
    return n ? tileNumberText(*n) : std::string_view();
}

} // namespace quendrel
