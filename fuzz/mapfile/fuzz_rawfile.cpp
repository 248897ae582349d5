// libFuzzer entry: any bytes through the raw tile map reader, with and without a
// tileset, at map sizes the input chooses; built twice, as fuzz_raw4bpp and
// fuzz_raw8bpp (QUENDREL_FUZZ_8BPP). Every question is answered "Sì", so the whole
// map is always walked. Beyond the sanitizers, the grids must keep the map's shape
// and every cell must hold texts a load can give.
//   byte 0: bit 0 uses the window without a tileset
//   byte 1, 2: columns and rows (1 ... 40)
//   the rest: the file
#include "app/shell.h"
#include "editor/celltext.h"
#include "editor/mapgeometry.h"
#include "mapfile/rawfile.h"
#include "tests/support/fakeplatform.h"
#include "tests/support/testtileset.h"
#include "tileset/tilesetloading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using namespace quendrel;

// Answers every question "Sì" and keeps no record, so a long run does not grow.
class YesPlatform : public testing::FakePlatform {
public:
    MessageAnswer messageBox(const std::string&, MessageButtons buttons, MessageIcon, const std::string&) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

struct Window {
    YesPlatform platform;
    MainWindowModel model{platform};
};

Window* g_withTileset = nullptr;
Window* g_withoutTileset = nullptr;

bool isFlipCode(std::string_view t) { return t == "0" || t == "4" || t == "8" || t == "C"; }

bool isPaletteText(std::string_view t) {
    for (int n = 0; n < 16; ++n) {
        if (t == decimalText(n)) {
            return true;
        }
    }
    return false;
}

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_withTileset = new Window;
    // A 16 x 8 tileset: bytes from 0x80 on name no tile, so that path is walked too.
    g_withTileset->platform.pictures["/fuzz/tiles.gif"] = testing::makeTestTileset(16, 8);
    g_withTileset->platform.dialogAnswers.push_back("/fuzz/tiles.gif");
    mnuApriTileset_Click(g_withTileset->model.form);
    g_withoutTileset = new Window;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    const int cols = size > 1 ? 1 + data[1] % 40 : 32;
    const int rows = size > 2 ? 1 + data[2] % 40 : 20;
    const std::span<const std::uint8_t> file(data + std::min<std::size_t>(size, 3),
                                             size - std::min<std::size_t>(size, 3));

    Form1& form = ((flags & 1) != 0 ? g_withoutTileset : g_withTileset)->model.form;
    const bool eightBpp = QUENDREL_FUZZ_8BPP != 0;
    form.mn4bpp.checked = !eightBpp;
    form.mn8bpp.checked = eightBpp;
    form.Picture2.setOuterSize((8 * cols + 2) * kTwipsPerPixel, (8 * rows + 2) * kTwipsPerPixel);
    check(CalcolaTotaleMappa(form));

    CaricaRawBytes(form, file);

    check(form.MapMaxCol == cols - 1 && form.MapMaxRow == rows - 1);
    for (const TextGrid* g : {&form.MapTiles, &form.MapPalettes, &form.MapFlips}) {
        check(g->maxCol() == form.MapMaxCol && g->maxRow() == form.MapMaxRow);
    }
    const bool tileset = form.TilesetTable.exists();
    for (int r = 0; r <= form.MapMaxRow; ++r) {
        for (int c = 0; c <= form.MapMaxCol; ++c) {
            const std::string_view tile = form.MapTiles.at(c, r);
            const std::string_view palette = form.MapPalettes.at(c, r);
            const std::string_view flip = form.MapFlips.at(c, r);
            check(tile == "000" || (tileset && (tile.empty() || parseHexText(tile).has_value())));
            check(isPaletteText(palette) && isFlipCode(flip));
            check(!eightBpp || (palette == "0" && flip == "0"));
        }
    }
    return 0;
}
