#pragma once

#include "app/shell.h"
#include "editor/mapgeometry.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetlookup.h"

namespace quendrel::bench {

// A window with a 16 x 16-tile tileset numbered and a map of cols x rows cells.
struct LoadedWindow {
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;

    LoadedWindow(int cols, int rows) {
        form.picPart.assignPicture(testing::makeTestTileset(16, 16));
        RasterizeImageToText(form);
        form.Picture2.setOuterSize(ConvertiInNumeroTile(cols), ConvertiInNumeroTile(rows));
        CalcolaTotaleMappa(form);
        form.Combo1.setListIndex(0);
        form.Picture2.enabled = true;
    }
};

} // namespace quendrel::bench
