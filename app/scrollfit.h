#pragma once

#include "editor/form1.h"

#include <array>
#include <optional>

namespace quendrel {

// How much of a picture its container shows, in the picture's own pixels: the
// container's size on screen divided by the view's zoom.
struct ShownArea {
    int width = 0;
    int height = 0;
};

// Keeps the four scroll bars reaching exactly what a container hides of its
// view, however large the window or the zoom, while a step stays one tile of
// the picture. Where a container shows no more of its picture than at the
// layout's size (the window at its default size, or a view zoomed in), each bar
// keeps the range and visibility the editor's commands give it, and only grows
// the range, or shows, to reach what the container hides beyond it. Where a
// container shows more (a larger window), a bar shows just when something is
// hidden, with the steps needed to reach it. A bar that hides goes back to the
// start, and its view to the container's origin.
class ScrollFit {
public:
    // Gives tilesetViewport and mapViewport the areas they show, and fits the bars to them.
    void setContainerSizes(Form1& form, ShownArea tileset, ShownArea map);
    // Fits the bars again to the same containers, after a command has resized a
    // view or set a bar's range.
    void refit(Form1& form);

private:
    struct Range {
        int max = 0;
        bool visible = false;
        friend bool operator==(const Range&, const Range&) = default;
    };
    struct BarState {
        Range own;                  // what the commands last gave the bar
        int ownShown = 0;           // what the container showed then
        std::optional<Range> wrote; // what the fit put in its place, while the two differ
    };
    // One bar along a picture `extent` pixels long, `shown` of it in its container
    // now and `laidOut` at the layout's size, all in picture pixels. A map bar's
    // range is CalcolaTotaleMappa's, made for the container as it was.
    struct Bar {
        ScrollBar& bar;
        BarState& state;
        int extent;
        int shown;
        int laidOut;
        bool rangeFollowsContainer;
    };
    std::array<Bar, 4> bars(Form1& form);
    // Notes what a command gave a bar since the fit last set it.
    static void capture(const Bar& b);
    static void fit(const Bar& b);

    std::array<BarState, 4> m_bars;
};

} // namespace quendrel
