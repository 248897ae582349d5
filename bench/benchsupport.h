#pragma once

#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "editor/painting.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetlookup.h"
#include "toolkit/units.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quendrel::bench {

// A window with a 16 x 16-tile tileset numbered and a map of cols x rows cells.
struct LoadedWindow {
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;

    LoadedWindow(int cols, int rows) {
        form.tilesetView.assignPicture(testing::makeTestTileset(16, 16));
        RasterizeImageToText(form);
        form.mapView.setOuterSize(ConvertiInNumeroTile(cols), ConvertiInNumeroTile(rows));
        CalcolaTotaleMappa(form);
        form.paletteComboBox.setListIndex(0);
        form.mapView.enabled = true;
    }
};

// Every cell of the loaded map painted with one of the first 256 tiles, chosen
// through the tileset view as a user does, neighbours mostly different.
inline void paintVariedTiles(Form1& form) {
    for (int r = 0; r <= form.MapMaxRow(); ++r) {
        for (int c = 0; c <= form.MapMaxCol(); ++c) {
            form.tilesetView.mouseDown(kLeftButton, 0, 8 * ((c + 3 * r) % 16) + 1, 8 * ((c * r) % 16) + 1);
            paintSelectionAt(form, c, r);
        }
    }
}

// One 8 x 8 tile of a tileset, whose top-left pixel is (srcX, srcY), drawn
// unmirrored into map cell (col, row).
struct TileCopy {
    int srcX = 0;
    int srcY = 0;
    int col = 0;
    int row = 0;
};

// Every cell of a cols x rows map given the tileset's first tile, columns outer
// as the fill goes.
inline std::vector<TileCopy> firstTileInEveryCell(int cols, int rows) {
    std::vector<TileCopy> copies;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            copies.push_back({0, 0, c, r});
        }
    }
    return copies;
}

// The floor of every painting benchmark: the same tiles copied into the map
// picture a row of pixels at a time with memcpy, clipped to the picture.
inline void copyTiles(Picture& dest, const Picture& src, const std::vector<TileCopy>& copies) {
    for (const TileCopy& t : copies) {
        const int x = kTileSize * t.col;
        const int w = std::min(kTileSize, dest.width() - x);
        for (int y = 0; y < kTileSize && kTileSize * t.row + y < dest.height() && w > 0; ++y) {
            std::memcpy(dest.row(kTileSize * t.row + y) + x, src.row(t.srcY + y) + t.srcX,
                        sizeof(Rgb) * static_cast<std::size_t>(w));
        }
    }
}

} // namespace quendrel::bench
