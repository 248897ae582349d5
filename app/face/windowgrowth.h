#pragma once

#include <QRect>
#include <QSize>
#include <string_view>

namespace quendrel::face {

// What the client area has beyond its default size (negative where it has less,
// on a screen too small for it): the extra width goes to the two views, the
// extra height is shared by the tileset area and the map area.
struct Growth {
    int width = 0;
    int tilesetHeight = 0;
    int mapHeight = 0;
    int height() const { return tilesetHeight + mapHeight; }
};

Growth growthFor(const QSize& client);

// Where control `name` stands in a client area grown by `growth`, `place` being
// its place at the default size (relative to its container). The views'
// frames, containers and scroll bars stretch with their areas, the tile and map
// information column moves with the right edge, the status bar with the bottom
// edge, and everything else keeps its place in its container.
QRect grownPlace(std::string_view name, const QRect& place, const Growth& growth);

} // namespace quendrel::face
