#pragma once

#include "app/shell.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel::testing {

// A window with a 16 x 16-tile test tileset opened through "Apri TileSet".
class LoadedWindow : public ::testing::Test {
protected:
    void SetUp() override { open("/tiles/sheet.gif", makeTestTileset(16, 16)); }

    void open(const std::string& path, const Picture& picture) {
        platform.pictures[path] = picture;
        platform.dialogAnswers.push_back(path);
        form.openTilesetMenu.click();
    }

    // Whether map cell (c, r) shows tile `tile` with the given flips (its own 8 x 8 pixels).
    void expectCellShows(int c, int r, int tile, bool h, bool v) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int sx = h ? 7 - x : x;
                const int sy = v ? 7 - y : y;
                ASSERT_TRUE(form.mapView.image().contains(8 * c + x, 8 * r + y));
                ASSERT_EQ(form.mapView.image().pixel(8 * c + x, 8 * r + y), testPixel(tile, sx, sy))
                    << "cell " << c << "," << r << " pixel " << x << "," << y;
            }
        }
    }

    void expectCell(int c, int r, std::string_view tile, std::string_view palette, std::string_view flip) {
        EXPECT_EQ(form.MapTiles.at(c, r), tile) << c << "," << r;
        EXPECT_EQ(form.MapPalettes.at(c, r), palette) << c << "," << r;
        EXPECT_EQ(form.MapFlips.at(c, r), flip) << c << "," << r;
    }

    // What an undo must give back: every cell and the map picture.
    struct ShownMap {
        std::vector<MapCell> cells;
        Picture picture;
        friend bool operator==(const ShownMap&, const ShownMap&) = default;
    };
    ShownMap shownMap() const {
        return {{form.doc.cells.cells().begin(), form.doc.cells.cells().end()}, form.mapView.image()};
    }

    void leftClick(double x, double y) { form.mapView.mouseDown(kLeftButton, 0, x, y); }
    void growSelection(int tilesWide, int tilesHigh) {
        form.tilesetSelectionOutline.width = 8 * tilesWide;
        form.tilesetSelectionOutline.height = 8 * tilesHigh;
    }

    FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
};

} // namespace quendrel::testing
