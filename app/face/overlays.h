#pragma once

#include "editor/tilemap.h"
#include "editor/tilesetindex.h"

#include <QPainter>
#include <QRect>
#include <vector>

namespace quendrel::face {

// The marks the face can draw above the two views. They are painted on screen
// only: the map picture, the tileset picture and the export never hold them.
struct Overlays {
    bool grid = false;    // the tile grid, on both views
    bool numbers = false; // each tile's number in hexadecimal, from 2 x on
    bool marks = false;   // each map cell's flips and palette
};

// The lowest zoom at which a cell has room for readable text.
inline constexpr int kTextZoom = 2;

// The cells that the picture pixels `source` touch.
QRect cellsOf(const QRect& source);

// Each function draws over the cells `cells` of a view shown at `zoom`, the
// painter's origin at the picture's top-left corner.
void drawTileGrid(QPainter& painter, const QRect& cells, int zoom);
void drawTilesetNumbers(QPainter& painter, const TilesetIndex& index, const QRect& cells, int zoom);
void drawMapCellMarks(QPainter& painter, const TileMap& map, const QRect& cells, int zoom, const Overlays& overlays);

// `text` (hexadecimal digits, 'H' and 'V') in the face's small pixel font, each
// font pixel scale x scale, its top-left corner at `at`, light on a dark box
// of `box` colour that leaves a pixel of margin; the box's size is returned.
QSize drawPixelText(QPainter& painter, QPoint at, const char* text, int scale, const QColor& box);
QSize pixelTextSize(const char* text, int scale);

} // namespace quendrel::face

namespace quendrel::face {

// Finds the map cells whose tile, palette or flips changed since the last look,
// for the marks of cells whose pixels stayed the same (a palette given to a
// cell shown in the tileset's colours).
class CellWatch {
public:
    // The bounding rectangle, in cells, of what changed; all of the map when its size changed.
    QRect changedCells(const TileMap& map);

private:
    std::vector<MapCell> m_cells;
    int m_columns = 0;
};

} // namespace quendrel::face
