// The scroll bars' ranges as the window grows and the views zoom: at the
// layout's size every command's range stands; elsewhere the bars reach exactly
// what the containers hide, a step still a tile.
#include "app/scrollfit.h"
#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "tests/support/fakeplatform.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

constexpr ShownArea kTilesetLaidOut{449, 177};
constexpr ShownArea kMapLaidOut{449, 185};

ShownArea zoomed(ShownArea a, int zoom) { return {a.width / zoom, a.height / zoom}; }
ShownArea grown(ShownArea a, int dx, int dy) { return {a.width + dx, a.height + dy}; }

class ScrollFitTest : public ::testing::Test {
protected:
    void sizeMap(int cols, int rows) {
        form.mapView.setOuterSize(ConvertiInNumeroTile(cols), ConvertiInNumeroTile(rows));
        ASSERT_TRUE(CalcolaTotaleMappa(form));
        fit.refit(form);
    }
    void showMap(ShownArea map) { fit.setContainerSizes(form, kTilesetLaidOut, map); }

    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
    ScrollFit fit;
};

struct BarState {
    bool visible;
    int max;
    friend bool operator==(const BarState&, const BarState&) = default;
};
BarState stateOf(const ScrollBar& b) { return {b.visible, b.max()}; }
void PrintTo(const BarState& s, std::ostream* os) { *os << (s.visible ? "shown" : "hidden") << ", max " << s.max; }

TEST_F(ScrollFitTest, AtTheLayoutsSizeTheCommandsRangesStand) {
    struct Case {
        int cols, rows;
    };
    for (const Case c : {Case{32, 20}, Case{54, 22}, Case{55, 23}, Case{60, 30}, Case{66, 63}}) {
        form.mapView.setOuterSize(ConvertiInNumeroTile(c.cols), ConvertiInNumeroTile(c.rows));
        ASSERT_TRUE(CalcolaTotaleMappa(form));
        showTallMapScrollBar(form);
        const BarState across = stateOf(form.mapHorizontalScrollBar);
        const BarState down = stateOf(form.mapVerticalScrollBar);
        showMap(kMapLaidOut);
        EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), across) << c.cols;
        EXPECT_EQ(stateOf(form.mapVerticalScrollBar), down) << c.rows;
    }
}

TEST_F(ScrollFitTest, AZoomedViewReachesItsLastTileAndGivesItBackAt1x) {
    sizeMap(32, 20); // 256 x 160 pixels: all in sight at 1 x
    ASSERT_FALSE(form.mapHorizontalScrollBar.visible);
    const int ownMax = form.mapHorizontalScrollBar.max();
    struct Case {
        int zoom, across, down; // the bars' maxima, in tiles
    };
    // At 4 x the container shows 112 x 46 pixels of the map: 18 and 15 steps reach the rest.
    for (const Case c : {Case{2, 4, 9}, Case{4, 18, 15}, Case{8, 25, 18}}) {
        showMap(zoomed(kMapLaidOut, c.zoom));
        EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, c.across})) << c.zoom;
        EXPECT_EQ(stateOf(form.mapVerticalScrollBar), (BarState{true, c.down})) << c.zoom;
    }
    form.mapHorizontalScrollBar.setValue(25);
    EXPECT_EQ(form.mapView.left, -200);
    showMap(zoomed(kMapLaidOut, 4));
    EXPECT_EQ(form.mapHorizontalScrollBar.value(), 18) << "the view keeps its last tile in sight";
    EXPECT_EQ(form.mapView.left, -144);
    showMap(kMapLaidOut);
    EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{false, ownMax}));
    EXPECT_EQ(form.mapHorizontalScrollBar.value(), 0);
    EXPECT_EQ(form.mapView.left, 0) << "a bar that hides takes its view back to the origin";
}

TEST_F(ScrollFitTest, ALargerContainerHasNoStepsForWhatItShows) {
    sizeMap(60, 30); // 480 x 240 pixels: a few tiles hidden at the layout's size
    ASSERT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, 4}));
    ASSERT_EQ(stateOf(form.mapVerticalScrollBar), (BarState{true, 7}));
    form.mapHorizontalScrollBar.setValue(3);
    showMap(grown(kMapLaidOut, 300, 20));
    EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{false, 4})) << "the whole width is in sight";
    EXPECT_EQ(form.mapView.left, 0);
    EXPECT_EQ(stateOf(form.mapVerticalScrollBar), (BarState{true, 5})) << "only what is still hidden";
    showMap(kMapLaidOut);
    EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, 4})) << "the command's own range again";
    EXPECT_EQ(stateOf(form.mapVerticalScrollBar), (BarState{true, 7}));
}

TEST_F(ScrollFitTest, ACommandsRangeAfterAFitIsTakenAsItsOwn) {
    sizeMap(32, 20);
    showMap(zoomed(kMapLaidOut, 4));
    ASSERT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, 18}));
    // The map grows to 70 columns at 4 x: CalcolaTotaleMappa sets the range for the
    // container as it is, and at 1 x its range is the one it gives the container then.
    form.mapView.setOuterSize(ConvertiInNumeroTile(70), ConvertiInNumeroTile(20));
    ASSERT_TRUE(CalcolaTotaleMappa(form));
    fit.refit(form);
    EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, 56}));
    showMap(kMapLaidOut);
    EXPECT_EQ(stateOf(form.mapHorizontalScrollBar), (BarState{true, 14}));
    // A range of a command of its own (the tall-map rule's) is never cut at the layout's size.
    form.mapVerticalScrollBar.visible = true;
    form.mapVerticalScrollBar.setMax(40);
    fit.refit(form);
    showMap(zoomed(kMapLaidOut, 2));
    showMap(kMapLaidOut);
    EXPECT_EQ(stateOf(form.mapVerticalScrollBar), (BarState{true, 40}));
}

TEST_F(ScrollFitTest, ATilesetBarKeepsItsLongerRangeWhenZoomed) {
    form.tilesetView.assignPicture(Picture(300, 600));
    form.tilesetVerticalScrollBar.visible = true;
    form.tilesetVerticalScrollBar.setMax(75); // as a tall tileset's load sets it
    fit.setContainerSizes(form, zoomed(kTilesetLaidOut, 2), kMapLaidOut);
    EXPECT_EQ(stateOf(form.tilesetVerticalScrollBar), (BarState{true, 75}));
    EXPECT_EQ(stateOf(form.tilesetHorizontalScrollBar), (BarState{true, 10})) << "300 pixels at 2 x in 224";
    fit.setContainerSizes(form, zoomed(kTilesetLaidOut, 8), kMapLaidOut);
    EXPECT_EQ(stateOf(form.tilesetVerticalScrollBar), (BarState{true, 75}));
    EXPECT_EQ(stateOf(form.tilesetHorizontalScrollBar), (BarState{true, 31}));
}

} // namespace
} // namespace quendrel
