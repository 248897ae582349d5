#include "app/scrollfit.h"

#include "app/layout.h"
#include "editor/mapgeometry.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

namespace {

int laidOutWidth(const Control& container) { return twipsToPixels(findControlRow(container.name)->width); }
int laidOutHeight(const Control& container) { return twipsToPixels(findControlRow(container.name)->height); }

} // namespace

void ScrollFit::setContainerSizes(Form1& form, ShownArea tileset, ShownArea map) {
    for (const Bar& b : bars(form)) {
        capture(b); // with the containers a command's range was made for
    }
    form.tilesetViewport.width = tileset.width;
    form.tilesetViewport.height = tileset.height;
    form.mapViewport.width = map.width;
    form.mapViewport.height = map.height;
    for (const Bar& b : bars(form)) {
        fit(b);
    }
}

void ScrollFit::refit(Form1& form) {
    for (const Bar& b : bars(form)) {
        capture(b);
        fit(b);
    }
}

std::array<ScrollFit::Bar, 4> ScrollFit::bars(Form1& form) {
    // The map bars reach the map's last whole cell, as CalcolaTotaleMappa's ranges
    // do; the tileset bars reach the picture's last pixel.
    const int mapWidth = kTileSize * std::max(0, form.MapMaxCol() + 1);
    const int mapHeight = kTileSize * std::max(0, form.MapMaxRow() + 1);
    return {Bar{form.tilesetHorizontalScrollBar, m_bars[0], std::max(0, form.tilesetView.scaleWidth()),
                form.tilesetViewport.width, laidOutWidth(form.tilesetViewport), false},
            Bar{form.tilesetVerticalScrollBar, m_bars[1], std::max(0, form.tilesetView.scaleHeight()),
                form.tilesetViewport.height, laidOutHeight(form.tilesetViewport), false},
            Bar{form.mapHorizontalScrollBar, m_bars[2], mapWidth, form.mapViewport.width,
                laidOutWidth(form.mapViewport), true},
            Bar{form.mapVerticalScrollBar, m_bars[3], mapHeight, form.mapViewport.height,
                laidOutHeight(form.mapViewport), true}};
}

void ScrollFit::capture(const Bar& b) {
    const Range now{b.bar.max(), b.bar.visible};
    if (b.state.wrote != now) {
        // A command has set the bar since the fit last did, or the fit never has.
        b.state.own = now;
        b.state.ownShown = b.shown;
        b.state.wrote.reset();
    }
}

void ScrollFit::fit(const Bar& b) {
    const Range now{b.bar.max(), b.bar.visible};
    const int needed = scrollStepsToReveal(b.extent, b.shown);
    Range own = b.state.own;
    if (b.rangeFollowsContainer && own.max == scrollStepsToReveal(b.extent, b.state.ownShown)) {
        own.max = needed; // the range CalcolaTotaleMappa gives the container as it is now
    }
    Range wanted = own;
    if (b.shown > b.laidOut) {
        // More room than the layout's: the commands' ranges were made for less.
        wanted = needed > 0 ? Range{needed, true} : Range{b.state.own.max, false};
    } else if (needed > 0) {
        // A hidden bar's own range means nothing to the user: it shows with just the steps needed.
        wanted = {own.visible ? std::max(own.max, needed) : needed, true};
    }
    if (wanted == now) {
        return;
    }
    if (!wanted.visible && b.bar.visible) {
        b.bar.setValue(0); // the view goes back to its container's origin as the bar hides
    }
    b.bar.visible = wanted.visible;
    b.bar.setMax(wanted.max);
    if (wanted == b.state.own) {
        b.state.wrote.reset();
    } else {
        b.state.wrote = wanted;
    }
}

} // namespace quendrel
