/*
 * Checks Blt's stretched, mirrored and clipped copies pixel by pixel against pictures in which
 * each pixel names its tile and place. The expected source pixel comes from separate arithmetic,
 * so the two calculations must agree. A fixture supplies a 4 x 4-tile source, and each test draws
 * into a view of its own.
 */
#include "editor/blt.h"
#include "tests/support/testtileset.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

// What a destination pixel must hold, worked out independently of Blt: the
// pixel's place within the covered span, mirrored when the extent is negative,
// scaled to the source by proportion.
std::optional<std::pair<int, int>> referenceSource(int dx, int dy, int x, int y, int w, int h, int sw, int sh) {
    auto axis = [](int d, int origin, int extent, int srcExtent) -> std::optional<int> {
        // A negative extent covers its origin and runs back from it: origin 16 with extent -9
        // gives pixels 8 to 16.
        const int lo = extent >= 0 ? origin : origin + extent + 1;
        const int n = extent >= 0 ? extent : -extent;
        // A zero extent covers nothing and returns here, before the division by n.
        if (d < lo || d >= lo + n) {
            return std::nullopt;
        }
        // Mirrored spans count from the far end: with extent -9 over 8 source pixels, 16 and 15
        // both read source 0, and 8 reads 7.
        const double along = extent >= 0 ? d - lo : (lo + n - 1) - d;
        return static_cast<int>(std::floor(along * srcExtent / n));
    };
    const auto sx = axis(dx, x, w, sw);
    const auto sy = axis(dy, y, h, sh);
    if (!sx || !sy) {
        return std::nullopt;
    }
    return std::make_pair(*sx, *sy);
}

class BltTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.autoSize = true;
        // Tiles 0 to 15 all have green 0, so this colour cannot be mistaken for a tile pixel.
        source.backColor = rgb(1, 1, 1);
        source.assignPicture(testing::makeTestTileset(4, 4));
    }
    PictureView source{"picPart"};
};

TEST_F(BltTest, MatchesTheReferenceForEveryFlipOnMapAndPreview) {
    struct Case {
        int destW, destH; // drawing area
        int x, y, w, h;   // destination rectangle
    };
    // The last two rectangles overrun the view: 36 with extent -20 covers 17 to 36, leaving only
    // 17 to 19 visible, from source columns 7, 7 and 6.
    const Case cases[] = {
        {40, 40, 8, 8, 8, 8},       {40, 40, 16, 8, -9, 8},   {40, 40, 8, 16, 8, -9},   {40, 40, 16, 16, -9, -9},
        {63, 63, 0, 0, 64, 64},     {63, 63, 64, 0, -65, 64}, {63, 63, 0, 64, 64, -65}, {63, 63, 64, 64, -65, -65},
        {63, 63, 63, 63, -64, -64}, {20, 20, -4, -4, 8, 8},   {20, 20, 36, 0, -20, 8},
    };
    for (const Case& c : cases) {
        PictureView dest("dest");
        dest.backColor = rgb(7, 7, 7);
        dest.setOuterSize((c.destW + 2) * 15, (c.destH + 2) * 15);
        dest.cls();
        Blt(dest, c.x, c.y, c.w, c.h, source, 8, 16, 8, 8, SRCCOPY); // tile (1, 2), number 9
        // Pixels outside the rectangle are compared too, and must keep the background.
        for (int py = 0; py < c.destH; ++py) {
            for (int px = 0; px < c.destW; ++px) {
                const auto src = referenceSource(px, py, c.x, c.y, c.w, c.h, 8, 8);
                const Rgb want = src ? testing::testPixel(9, src->first, src->second) : rgb(7, 7, 7);
                ASSERT_EQ(dest.image().pixel(px, py), want)
                    << "rect " << c.x << "," << c.y << "," << c.w << "," << c.h << " pixel " << px << "," << py;
            }
        }
    }
}

TEST_F(BltTest, PreviewBlowsEachSourcePixelUpToABlock) {
    PictureView preview("Picture1");
    preview.setOuterSize(66 * 15, 66 * 15); // a 64 x 64 drawing area
    Blt(preview, 0, 0, 64, 64, source, 0, 0, 8, 8, SRCCOPY);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(preview.image().pixel(x, y), testing::testPixel(0, x / 8, y / 8));
        }
    }
}

TEST_F(BltTest, SourceOutsideTheTilesetReadsAsItsBackground) {
    PictureView map("Picture2");
    map.setOuterSize(18 * 15, 18 * 15);
    Blt(map, 0, 0, 8, 8, source, 28, 28, 8, 8, SRCCOPY); // half inside the 32 x 32 tileset
    // Source pixel 28 is pixel 4 of tile 3 on both axes, hence tile 3 + 4 * 3 = 15; destination
    // pixel 4 reads 32, the first one outside.
    EXPECT_EQ(map.image().pixel(0, 0), testing::testPixel(15, 4, 4));
    EXPECT_EQ(map.image().pixel(4, 0), source.backColor);
    EXPECT_EQ(map.image().pixel(0, 7), source.backColor);
}

} // namespace
} // namespace quendrel
