#include "editor/palettes.h"
#include "mapfile/mapexport.h"
#include "mapfile/palettecommands.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

using testing::Bytes;

// A 2 x 1-tile indexed tileset: tile 0 holds colour index x + 8y mod 16 at (x, y)
// (index 0 at its top-left), tile 1 index 16 + y (a 256-colour index).
ColourIndexes smallIndexedTileset() {
    ColourIndexes c;
    c.width = 16;
    c.height = 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            c.indexes.push_back(static_cast<std::uint8_t>(x < 8 ? (x + 8 * y) % 16 : 16 + y));
        }
    }
    for (int i = 0; i < 32; ++i) {
        c.table.push_back(rgb(i, 100, 200)); // the picture's own colours
    }
    return c;
}

// The palette of a test: colour k is rgb(k, 255 - k, 7).
std::vector<Rgb> testPalette() {
    std::vector<Rgb> p;
    for (int k = 0; k < 256; ++k) {
        p.push_back(rgb(k, 255 - k, 7));
    }
    return p;
}

std::string jascPal(const std::vector<Rgb>& colours) {
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (const Rgb c : colours) {
        text += std::to_string((c >> 16) & 0xFF) + " " + std::to_string((c >> 8) & 0xFF) + " " +
                std::to_string(c & 0xFF) + "\r\n";
    }
    return text;
}

class Palettes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        Picture picture(16, 8);
        const ColourIndexes colours = smallIndexedTileset();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                picture.setPixel(x, y, colours.table[colours.indexes[static_cast<std::size_t>(16 * y + x)]]);
            }
        }
        w.platform.pictures["/tiles/indexed.png"] = picture;
        w.platform.colourIndexes["/tiles/indexed.png"] = colours;
        w.platform.dialogAnswers.push_back("/tiles/indexed.png");
        form.openTilesetMenu.click();
        w.platform.messages.clear();
    }
    // "Carica palette..." of a file, answering `bank` if the bank is asked.
    void loadPaletteFile(const std::string& name, const std::string& content, int bank = 0) {
        const std::string path = folder.file(name);
        testing::writeAll(path, Bytes(content.begin(), content.end()));
        w.platform.dialogAnswers.push_back(path);
        w.platform.numberAnswers = {bank};
        form.loadPaletteMenu.click();
        w.platform.numberAnswers.clear();
    }
    void paint(int tile, int palette, int c, int r) {
        form.tilesetView.mouseDown(kLeftButton, 0, 8 * tile, 0);
        form.paletteComboBox.setListIndex(palette);
        form.mapView.mouseDown(kLeftButton, 0, 8 * c + 1, 8 * r + 1);
        form.mapView.mouseUp(kLeftButton, 0, 8 * c + 1, 8 * r + 1);
    }
    Rgb pixel(int c, int r, int x, int y) const { return form.mapView.image().pixel(8 * c + x, 8 * r + y); }

    testing::ScratchFolder folder;
    testing::Window w;
    Form1& form = w.form;
};

TEST_F(Palettes, ItemsAreUsableForAnIndexedTilesetOnly) {
    EXPECT_TRUE(form.loadPaletteMenu.enabled && form.tilesetPaletteMenu.enabled && form.showPaletteColoursMenu.enabled);
    EXPECT_FALSE(form.showPaletteColoursMenu.checked) << "off by default: the map looks as the tileset does";
    testing::Window truecolour;
    truecolour.openTileset(16, 16);
    EXPECT_FALSE(truecolour.form.loadPaletteMenu.enabled || truecolour.form.tilesetPaletteMenu.enabled ||
                 truecolour.form.showPaletteColoursMenu.enabled);
    truecolour.form.viewMenu.open();
    EXPECT_NE(truecolour.form.statusBar.panels[2].find(kTruecolourTilesetText), std::string::npos);
    truecolour.form.viewMenu.open();
    EXPECT_EQ(truecolour.form.statusBar.panels[2], std::string("test.gif - ") + kTruecolourTilesetText);
}

// Hand-computed pixels: index 0 is the backdrop (colour 0), index i > 0 of a cell
// of palette p colour 16 p + i; palette rows 0 and 5.
TEST_F(Palettes, CellsAreDrawnInTheirPalettesColours) {
    loadPaletteFile("gba.pal", jascPal(testPalette()));
    ASSERT_TRUE(w.platform.messages.empty());
    paint(0, 0, 1, 1);
    paint(0, 5, 2, 1);
    const Picture before = form.mapView.image();
    EXPECT_EQ(pixel(1, 1, 3, 2), smallIndexedTileset().table[3 + 16 % 16 + 0]) << "view off: the tileset's colours";

    form.showPaletteColoursMenu.click();
    ASSERT_TRUE(form.showPaletteColoursMenu.checked);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int i = (x + 8 * y) % 16;
            EXPECT_EQ(pixel(1, 1, x, y), testPalette()[static_cast<std::size_t>(i)]) << x << "," << y;
            EXPECT_EQ(pixel(2, 1, x, y), testPalette()[static_cast<std::size_t>(i == 0 ? 0 : 80 + i)]) << x << "," << y;
        }
    }
    // The preview shows the palette chosen, and the export what the view shows.
    EXPECT_EQ(form.tilePreview.image().pixel(8 * 3 + 2, 2), testPalette()[80 + 3]);
    EXPECT_EQ(exportedMapPicture(form).pixel(8 * 2 + 3, 8), testPalette()[80 + 3]);
    // A PNG export takes the palette as its colour table, so its pixel indexes are the GBA's.
    w.platform.dialogAnswers.push_back("/out/map.png");
    form.saveImageMenu.click();
    EXPECT_EQ(w.platform.savedColourTables["/out/map.png"], testPalette());
    EXPECT_EQ(w.platform.saved["/out/map.png"].width(), 256);
    // Off again: the tileset's own colours, as before.
    form.showPaletteColoursMenu.click();
    EXPECT_EQ(form.mapView.image(), before);
    w.platform.dialogAnswers.push_back("/out/plain.png");
    form.saveImageMenu.click();
    EXPECT_TRUE(w.platform.savedColourTables["/out/plain.png"].empty());
}

TEST_F(Palettes, TheOneByteModesDrawAll256Colours) {
    loadPaletteFile("gba.pal", jascPal(testPalette()));
    w.platform.messageAnswers.push_back(MessageAnswer::Yes);
    form.eightBppMenu.click();
    form.showPaletteColoursMenu.click();
    paint(1, 3, 4, 4);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(pixel(4, 4, 5, y), testPalette()[static_cast<std::size_t>(16 + y)]);
    }
}

// The same 16-row palette as JASC-PAL, GIMP text and raw BGR555 words draws the same.
TEST_F(Palettes, ThreeFileFormatsGiveTheSameColours) {
    std::vector<Rgb> colours;
    Bytes bgr555;
    std::string gpl = "GIMP Palette\nName: prova\nColumns: 16\n# sixteen rows\n";
    for (int k = 0; k < 256; ++k) {
        const int r = k % 32, g = (k / 8) % 32, b = 31 - k % 32;
        const auto eight = [](int v) { return (v << 3) | (v >> 2); };
        colours.push_back(rgb(eight(r), eight(g), eight(b)));
        const int word = r | (g << 5) | (b << 10);
        bgr555.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bgr555.push_back(static_cast<std::uint8_t>(word >> 8));
        gpl += std::to_string(eight(r)) + " " + std::to_string(eight(g)) + " " + std::to_string(eight(b)) + " c\n";
    }
    form.showPaletteColoursMenu.click();
    paint(0, 1, 0, 0);
    std::vector<Picture> drawn;
    loadPaletteFile("a.pal", jascPal(colours));
    drawn.push_back(form.mapView.image());
    loadPaletteFile("b.gpl", gpl);
    drawn.push_back(form.mapView.image());
    loadPaletteFile("c.bin", std::string(bgr555.begin(), bgr555.end()));
    drawn.push_back(form.mapView.image());
    EXPECT_TRUE(w.platform.messages.empty());
    EXPECT_EQ(pixel(0, 0, 2, 0), colours[16 + 2]);
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[0], drawn[2]);
    // "Palette del TileSet" goes back to the tileset's own table.
    form.tilesetPaletteMenu.click();
    EXPECT_EQ(pixel(0, 0, 2, 0), smallIndexedTileset().table[16 + 2]);
}

TEST_F(Palettes, AFaultyPaletteFileIsToldAndChangesNothing) {
    form.showPaletteColoursMenu.click();
    paint(0, 1, 0, 0);
    const Picture before = form.mapView.image();
    loadPaletteFile("bad.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 5 300\n");
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text.rfind("Impossibile caricare la palette: ", 0), 0u);
    EXPECT_NE(w.platform.messages[0].text.find("5"), std::string::npos) << "names the line";
    EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(form.mapView.image(), before);
    loadPaletteFile("empty.pal", "");
    EXPECT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(form.mapView.image(), before);
    w.platform.dialogAnswers.push_back(folder.file("gone.pal"));
    form.loadPaletteMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 3u);
    EXPECT_EQ(w.platform.messages[2].text, "Impossibile caricare la palette: il file non esiste.\n\nFile: gone.pal");
    EXPECT_EQ(form.mapView.image(), before);
}

// A palette of fewer colours fills the bank it reaches, the rest of that bank
// black; the banks it does not reach keep the tileset's table where it has colours,
// and the cells left in a bank without any are told once.
TEST_F(Palettes, AShortPaletteFillsItsBankAndTheTableTheOthers) {
    form.showPaletteColoursMenu.click();
    paint(0, 0, 0, 0);
    paint(0, 1, 1, 0);
    paint(0, 2, 2, 0);
    paint(0, 2, 3, 0);
    loadPaletteFile("short.pal", jascPal({rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9)}));
    EXPECT_EQ(pixel(0, 0, 0, 0), rgb(1, 2, 3));
    EXPECT_EQ(pixel(0, 0, 2, 0), rgb(7, 8, 9));
    EXPECT_EQ(pixel(0, 0, 3, 0), rgb(0, 0, 0));
    EXPECT_EQ(pixel(1, 0, 1, 0), smallIndexedTileset().table[16 + 1]);
    EXPECT_EQ(pixel(2, 0, 1, 0), rgb(0, 0, 0));
    EXPECT_EQ(pixel(2, 0, 0, 0), rgb(1, 2, 3)) << "value 0 is the backdrop, colour 0";
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              "2 celle usano banchi della palette senza colori (2): i colori che mancano sono neri.");
    EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Information);
}

// A game's 16 colours loaded at bank 14, over a map whose cells use banks 0, 1,
// 14 and 6: the bank question, then every cell's colours.
TEST_F(Palettes, APaletteAtBank14ColoursTheCellsOfBank14) {
    std::vector<Rgb> game;
    for (int k = 0; k < 16; ++k) {
        game.push_back(rgb(200, k, 10 * k));
    }
    form.showPaletteColoursMenu.click();
    const int banks[] = {14, 14, 0, 14, 1, 14, 6, 14};
    for (int c = 0; c < 8; ++c) {
        paint(0, banks[c], c, 2);
    }
    const Picture before = form.mapView.image();
    // Cancelling the bank changes nothing.
    const std::string gamePal = jascPal(game);
    testing::writeAll(folder.file("battle.pal"), Bytes(gamePal.begin(), gamePal.end()));
    w.platform.dialogAnswers = {folder.file("battle.pal")};
    form.loadPaletteMenu.click();
    ASSERT_EQ(w.platform.numberQuestions.size(), 1u);
    const NumberQuestion& asked = w.platform.numberQuestions[0];
    EXPECT_EQ(asked.minimum, 0);
    EXPECT_EQ(asked.maximum, 15);
    EXPECT_EQ(italianText(asked.text),
              "Da quale banco (da 0 a 15) cominciano i colori della palette? Il banco N comincia dal colore 16 × N.");
    EXPECT_EQ(form.mapView.image(), before);
    EXPECT_TRUE(w.platform.messages.empty());

    loadPaletteFile("battle.pal", gamePal, 14);
    EXPECT_EQ(w.platform.numberQuestions.back().value, 0) << "first asked: bank 0";
    const std::vector<Rgb> table = smallIndexedTileset().table;
    for (int c = 0; c < 8; ++c) {
        for (int x = 0; x < 8; ++x) {
            const int v = (x + 8) % 16; // line 1 of tile 0
            const Rgb expected = banks[c] == 14  ? game[static_cast<std::size_t>(v)]
                                 : banks[c] == 6 ? rgb(0, 0, 0)
                                                 : table[static_cast<std::size_t>(16 * banks[c] + v)];
            EXPECT_EQ(pixel(c, 2, x, 1), v == 0 ? table[0] : expected) << c << "," << x;
        }
    }
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              "1 cella usa un banco della palette senza colori (6): i colori che mancano sono neri.");
    // Asked again, the bank last given is offered; "Palette del TileSet" takes the table back.
    loadPaletteFile("battle.pal", gamePal, 14);
    EXPECT_EQ(w.platform.numberQuestions.back().value, 14);
    form.tilesetPaletteMenu.click();
    EXPECT_EQ(pixel(0, 2, 1, 1), rgb(0, 0, 0));
    EXPECT_EQ(pixel(4, 2, 1, 1), table[16 + 9]);
}

// In 4BPP a tile keeps its picture index's low four bits, so index 16 (value 0
// of its row) is the backdrop as index 0 is, in the map, the preview and the export.
TEST_F(Palettes, ValueZeroOfEveryRowIsTheBackdrop) {
    loadPaletteFile("gba.pal", jascPal(testPalette()));
    form.showPaletteColoursMenu.click();
    paint(1, 5, 0, 0); // tile 1: index 16 + y on line y
    EXPECT_EQ(pixel(0, 0, 3, 0), testPalette()[0]);
    EXPECT_EQ(pixel(0, 0, 3, 1), testPalette()[80 + 1]);
    EXPECT_EQ(form.tilePreview.image().pixel(8 * 3 + 2, 2), testPalette()[0]);
    EXPECT_EQ(exportedMapPicture(form).pixel(3, 0), testPalette()[0]);
}

// An undo after the colours changed draws what it brings back in the colours shown now.
TEST_F(Palettes, UndoAfterAChangeOfColoursDrawsInTheColoursShown) {
    loadPaletteFile("gba.pal", jascPal(testPalette()));
    paint(0, 5, 3, 3); // drawn in the tileset's colours
    paint(0, 2, 3, 3);
    form.showPaletteColoursMenu.click();
    form.undoMenu.click(); // back to palette 5, shown in its palette's colours
    EXPECT_EQ(form.MapPalettes.at(3, 3), "5");
    EXPECT_EQ(pixel(3, 3, 1, 0), testPalette()[80 + 1]);
    form.redoMenu.click();
    EXPECT_EQ(pixel(3, 3, 1, 0), testPalette()[32 + 1]);
}

} // namespace
} // namespace quendrel
