#pragma once

#include "app/layout.h"

#include <QRect>
#include <QSize>

namespace quendrel::face {

// What the client area has beyond its default size (negative where it has
// less): the extra width goes to the two views, the extra height is shared by
// the tileset area and the map area. On a screen too small for the layout the
// window scrolls it instead, so the window itself never gives it less.
struct Growth {
    int width = 0;
    int tilesetHeight = 0;
    int mapHeight = 0;
    int height() const { return tilesetHeight + mapHeight; }
};

Growth growthFor(const QSize& client);

// Where a control with `anchors` (its row's growth) stands in a client area
// grown by `growth`, `place` being its place at the default size (relative to
// its container).
QRect grownPlace(const Anchors& anchors, const QRect& place, const Growth& growth);

} // namespace quendrel::face
