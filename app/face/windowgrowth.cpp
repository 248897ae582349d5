/*
 * Works out how far the client area differs from its default size and moves each edge of a control
 * by the share its anchor names.
 */
#include "app/face/windowgrowth.h"

#include <algorithm>

namespace quendrel::face {

namespace {

int shift(Follow f, const Growth& g) {
    switch (f) {
    case Follow::Stay:
        return 0;
    case Follow::Width:
        return g.width;
    case Follow::TilesetHeight:
        return g.tilesetHeight;
    case Follow::MapHeight:
        return g.mapHeight;
    case Follow::Height:
        return g.height();
    }
    return 0;
}

} // namespace

// The half is rounded down for negative values too: 5 extra pixels split into 2 and 3, and -5 into
// -3 and -2.
Growth growthFor(const QSize& client) {
    const int extraHeight = client.height() - kClientHeight;
    // The tileset area takes the smaller half, so an odd pixel goes to the map.
    const int tileset = extraHeight >= 0 ? extraHeight / 2 : -((1 - extraHeight) / 2);
    return {client.width() - kClientWidth, tileset, extraHeight - tileset};
}

QRect grownPlace(const Anchors& anchors, const QRect& place, const Growth& growth) {
    const int left = place.left() + shift(anchors.left, growth);
    const int top = place.top() + shift(anchors.top, growth);
    // Left plus width is used because QRect::right() is one pixel less.
    const int right = place.left() + place.width() + shift(anchors.right, growth);
    const int bottom = place.top() + place.height() + shift(anchors.bottom, growth);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

} // namespace quendrel::face
