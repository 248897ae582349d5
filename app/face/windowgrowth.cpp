#include "app/face/windowgrowth.h"

#include "app/layout.h"

#include <algorithm>
#include <array>

namespace quendrel::face {

namespace {

// How far one edge of a control moves as the window grows.
enum class Follow : unsigned char { Stay, Width, TilesetHeight, MapHeight, Height };

struct Anchor {
    std::string_view name;
    Follow left, top, right, bottom;
};

using F = Follow;

// Places are relative to each control's container: the controls inside a frame
// move with it and need no row of their own.
constexpr std::array kAnchors = {
    // Tileset area: the frame, its container and the window's scroll bars along them.
    Anchor{"Frame2", F::Stay, F::Stay, F::Width, F::TilesetHeight},
    Anchor{"Picture3", F::Stay, F::Stay, F::Width, F::TilesetHeight},
    Anchor{"HScroll1", F::Stay, F::TilesetHeight, F::Width, F::TilesetHeight},
    Anchor{"VScroll", F::Width, F::Stay, F::Width, F::TilesetHeight},
    // Map area, below the tileset area; its scroll bars are the frame's own.
    Anchor{"Frame1", F::Stay, F::TilesetHeight, F::Width, F::Height},
    Anchor{"picConteiner", F::Stay, F::Stay, F::Width, F::MapHeight},
    Anchor{"HScroll2", F::Stay, F::MapHeight, F::Width, F::MapHeight},
    Anchor{"VScroll1", F::Width, F::Stay, F::Width, F::MapHeight},
    // The information column and the window's controls that stand in it.
    Anchor{"Frame3", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Frame4", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Picture1", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command3", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command1", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command7", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command10", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command12", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command11", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command13", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command8", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command9", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command4", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command2", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command6", F::Width, F::Stay, F::Width, F::Stay},
    Anchor{"Command5", F::Width, F::Stay, F::Width, F::Stay},
    // The status bar along the bottom, as wide as the window.
    Anchor{"StatusBar1", F::Stay, F::Height, F::Width, F::Height},
};

int shift(Follow f, const Growth& g) {
    switch (f) {
    case F::Stay:
        return 0;
    case F::Width:
        return g.width;
    case F::TilesetHeight:
        return g.tilesetHeight;
    case F::MapHeight:
        return g.mapHeight;
    case F::Height:
        return g.height();
    }
    return 0;
}

} // namespace

Growth growthFor(const QSize& client) {
    const int extraHeight = client.height() - kClientHeight;
    // The tileset area takes the smaller half, so an odd pixel goes to the map.
    const int tileset = extraHeight >= 0 ? extraHeight / 2 : -((1 - extraHeight) / 2);
    return {client.width() - kClientWidth, tileset, extraHeight - tileset};
}

QRect grownPlace(std::string_view name, const QRect& place, const Growth& growth) {
    for (const Anchor& a : kAnchors) {
        if (a.name == name) {
            const int left = place.left() + shift(a.left, growth);
            const int top = place.top() + shift(a.top, growth);
            const int right = place.left() + place.width() + shift(a.right, growth);
            const int bottom = place.top() + place.height() + shift(a.bottom, growth);
            return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
        }
    }
    return place;
}

} // namespace quendrel::face
