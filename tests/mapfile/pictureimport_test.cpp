#include "editor/celldrawing.h"
#include "editor/palettefile.h"
#include "editor/tilesetindex.h"
#include "mapfile/pictureimport.h"
#include "mapfile/rawcodec.h"

#include <functional>
#include <gtest/gtest.h>

// A picture cut into a tileset, a map and palettes, and drawn back from the files
// the import writes.
namespace quendrel {
namespace {

constexpr Rgb kBackdrop = rgb(0, 0, 0);

// A picture of columns x rows tiles, each pixel's colour from `colour(tile, x, y)`.
Picture tiledPicture(int columns, int rows, const std::function<Rgb(int tile, int x, int y)>& colour) {
    Picture p(columns * 8, rows * 8, kBackdrop);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    p.setPixel(c * 8 + x, r * 8 + y, colour(r * columns + c, x, y));
                }
            }
        }
    }
    return p;
}

// A distinct colour for each number.
Rgb colourNumber(int n) { return rgb(8 + (n % 31) * 8, 8 + ((n / 31) % 31) * 8, 8 + (n / 961) * 8); }

// An asymmetric tile: an "L" and a dot, no mirror of it the same.
bool inL(int x, int y) { return (x == 1 && y >= 1 && y <= 6) || (y == 6 && x >= 1 && x <= 4) || (x == 5 && y == 2); }

// The tile of number `n` (0 ... 4095) in one colour: its bits inside the tile and a
// mark in the top row that no mirror of any such tile has there.
bool numbered(int n, int x, int y) {
    if (x == 1 && y == 0) {
        return true;
    }
    if (x < 1 || x > 6 || y < 2 || y > 5) {
        return false;
    }
    const int bit = (y - 2) * 6 + (x - 1);
    return bit < 12 && ((n >> bit) & 1) != 0;
}

// The picture drawn back from the files an import writes: the tileset picture as
// its PNG holds it, the map read back from its bytes, the palettes from the JASC
// file (at bank 0, the rows below the first bank as the tileset's table has them).
Picture drawnBack(const ImportedPicture& imported) {
    const ColourIndexes indexes = importedTilesetIndexes(imported);
    const Picture tileset = importedTilesetPicture(imported);
    TilesetIndex index;
    index.rebuild(tileset.width(), tileset.height());
    std::vector<Rgb> table = importedColourTable(imported);
    const std::vector<Rgb> fromBank(table.begin() + imported.paletteBank * 16 * (imported.mode == MapMode::FourBpp),
                                    table.end());
    const PaletteLoad file = parsePaletteFile(jascPaletteBytes(fromBank));
    EXPECT_TRUE(file.ok());
    std::copy(file.colours.begin(), file.colours.end(), table.end() - static_cast<std::ptrdiff_t>(file.colours.size()));
    PaletteColours palette;
    palette.set(table);
    const std::vector<std::uint8_t> bytes = importedMapBytes(imported);
    DecodedMap map = decodeRawMap(bytes, imported.columns, imported.rows, imported.mode);
    EXPECT_TRUE(map.problems.empty());
    CellArt art;
    art.tileset = &tileset;
    art.index = &index;
    art.mode = imported.mode;
    art.indexes = &indexes;
    art.palette = &palette;
    art.background = rgb(255, 0, 255);
    return drawMap(TileMap::fromCells(map.columns, map.rows, std::move(map.cells)), art);
}

ImportOptions in(MapMode mode, bool flips = true) {
    ImportOptions o;
    o.mode = mode;
    o.flips = flips;
    return o;
}

std::string said(const Message& message) { return italianText(message); }

struct Golden {
    const char* name;
    Picture picture;
    ImportOptions options;
    std::size_t tiles;
    int palettes;
};

// Pictures with known answers, each drawn back pixel for pixel from what is written.
TEST(PictureImport, GoldenPicturesGiveTheirTilesAndDrawBack) {
    const Picture different =
        tiledPicture(4, 3, [](int t, int x, int y) { return inL(x, y) ? colourNumber(t) : kBackdrop; });
    const Picture same = tiledPicture(8, 8, [](int, int x, int y) { return inL(x, y) ? rgb(200, 40, 40) : kBackdrop; });
    // A tile and its horizontal, vertical and double mirror.
    const Picture mirrors = tiledPicture(2, 2, [](int t, int x, int y) {
        const int mx = (t & 1) != 0 ? 7 - x : x;
        const int my = (t & 2) != 0 ? 7 - y : y;
        return inL(mx, my) ? rgb(40, 200, 40) : (mx + my) % 5 == 1 ? rgb(10, 20, 250) : kBackdrop;
    });
    // 16 tiles of 15 colours each, no colour shared: 16 palettes exactly, and one
    // tile drawn in each of them.
    const Picture sixteen = tiledPicture(16, 1, [](int t, int x, int y) {
        const int i = (y * 8 + x) % 16;
        return i == 0 ? kBackdrop : rgb(t * 16 + i, 7, 7);
    });
    const Picture all1024 =
        tiledPicture(32, 32, [](int t, int x, int y) { return numbered(t, x, y) ? colourNumber(t % 7) : kBackdrop; });
    const Picture colours256 = tiledPicture(16, 4, [](int t, int x, int y) {
        return (x + y) % 2 == 1 ? colourNumber((t * 4 + (x % 4)) % 255) : kBackdrop;
    });

    const std::vector<Golden> cases{
        {"every tile different", different, in(MapMode::FourBpp), 12, 1},
        {"every tile the same", same, in(MapMode::FourBpp), 1, 1},
        {"mirrors with flips", mirrors, in(MapMode::FourBpp), 1, 1},
        {"mirrors without flips", mirrors, in(MapMode::FourBpp, false), 4, 1},
        {"mirrors in 8BPP text", mirrors, in(MapMode::EightBppText), 1, 1},
        {"mirrors in 8BPP, which has no flips", mirrors, in(MapMode::EightBpp), 4, 1},
        {"sixteen palettes", sixteen, in(MapMode::FourBpp), 1, 16},
        {"1024 distinct tiles", all1024, in(MapMode::FourBpp), 1024, 1},
        {"256 colours in 8BPP", colours256, in(MapMode::EightBpp), 64, 1},
    };
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedPicture imported = importPicture(c.picture, {}, c.options);
        ASSERT_TRUE(imported.ok()) << said(imported.error);
        EXPECT_EQ(imported.tiles.size(), c.tiles);
        EXPECT_EQ(imported.paletteCount, c.palettes);
        EXPECT_EQ(imported.palettes.front(), kBackdrop);
        EXPECT_EQ(drawnBack(imported), c.picture);
    }
}

TEST(PictureImport, MirrorsAreOneTileWithTheirFlips) {
    const Picture mirrors = tiledPicture(2, 2, [](int t, int x, int y) {
        return inL((t & 1) != 0 ? 7 - x : x, (t & 2) != 0 ? 7 - y : y) ? rgb(40, 200, 40) : kBackdrop;
    });
    const ImportedPicture imported = importPicture(mirrors, {}, in(MapMode::FourBpp));
    ASSERT_TRUE(imported.ok());
    ASSERT_EQ(imported.cells.size(), 4u);
    for (int t = 0; t < 4; ++t) {
        const MapCell cell = imported.cells[static_cast<std::size_t>(t)];
        EXPECT_EQ(cell.tile(), 0);
        EXPECT_EQ(cell.palette(), 0);
        EXPECT_EQ(cell.flipH(), (t & 1) != 0) << t;
        EXPECT_EQ(cell.flipV(), (t & 2) != 0) << t;
    }
    const ImportedPicture apart = importPicture(mirrors, {}, in(MapMode::EightBpp));
    ASSERT_TRUE(apart.ok());
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(apart.cells[static_cast<std::size_t>(t)].tile(), t);
        EXPECT_FALSE(apart.cells[static_cast<std::size_t>(t)].flipH() ||
                     apart.cells[static_cast<std::size_t>(t)].flipV());
    }
}

// The grouping puts tiles that share colours together and every tile in one palette.
TEST(PictureImport, TilesSharingColoursShareAPalette) {
    // Tiles 0 and 2 use colours 0 ... 9, tile 1 colours 20 ... 34 (15), tile 3 colours 5 ... 14.
    const Picture picture = tiledPicture(4, 1, [](int t, int x, int y) {
        const int i = y * 8 + x;
        const int base = t == 1 ? 20 : t == 3 ? 5 : 0;
        const int span = t == 1 ? 15 : 10;
        return i == 0 ? kBackdrop : colourNumber(base + (i + t) % span);
    });
    ImportOptions options = in(MapMode::FourBpp);
    options.palettes = 2;
    const ImportedPicture imported = importPicture(picture, {}, options);
    ASSERT_TRUE(imported.ok()) << said(imported.error);
    EXPECT_EQ(imported.paletteCount, 2);
    EXPECT_EQ(imported.cells[0].palette(), imported.cells[2].palette());
    EXPECT_EQ(imported.cells[0].palette(), imported.cells[3].palette());
    EXPECT_NE(imported.cells[0].palette(), imported.cells[1].palette());
    EXPECT_EQ(drawnBack(imported), picture);
}

TEST(PictureImport, RefusesWhatCannotBeHeldAndNamesWhy) {
    const Picture seventeen = tiledPicture(17, 1, [](int t, int x, int y) {
        const int i = (y * 8 + x) % 16;
        return i == 0 ? kBackdrop : colourNumber(t * 15 + i - 1);
    });
    const Picture sixteenColours =
        tiledPicture(3, 1, [](int t, int x, int y) { return t == 2 ? colourNumber((y * 8 + x) % 16) : kBackdrop; });
    const Picture all1025 =
        tiledPicture(41, 25, [](int t, int x, int y) { return numbered(t, x, y) ? rgb(9, 9, 9) : kBackdrop; });
    const Picture all257 =
        tiledPicture(17, 16, [](int t, int x, int y) { return numbered(t, x, y) ? rgb(9, 9, 9) : kBackdrop; });
    const Picture colours257 = tiledPicture(17, 1, [](int t, int x, int y) {
        return x == 0 && y == 0 ? kBackdrop : colourNumber(t * 16 + (y * 8 + x) % 16);
    });
    ImportOptions fromTile1000 = in(MapMode::FourBpp);
    fromTile1000.firstTile = 1000;
    const Picture twentyFive =
        tiledPicture(5, 5, [](int t, int x, int y) { return numbered(t, x, y) ? rgb(9, 9, 9) : kBackdrop; });
    const struct {
        Picture picture;
        ImportOptions options;
        MessageKind kind;
        std::string text;
    } cases[] = {
        {seventeen, in(MapMode::FourBpp), MessageKind::ImportTileFitsNoPalette,
         "Il tile in colonna 16, riga 0 (pixel 128, 0) ha bisogno di 15 colori oltre lo sfondo e non entra in nessuna "
         "delle 16 palette."},
        {sixteenColours, in(MapMode::FourBpp), MessageKind::ImportTileTooManyColours,
         "Il tile in colonna 2, riga 0 (pixel 16, 0) ha 16 colori oltre lo sfondo: una palette 4BPP ne tiene 15."},
        {all1025, in(MapMode::FourBpp), MessageKind::ImportTooManyTiles,
         "L'immagine ha 1025 tile distinti: il formato 4BPP ne tiene al massimo 1024."},
        {all257, in(MapMode::EightBpp), MessageKind::ImportTooManyTiles,
         "L'immagine ha 272 tile distinti: il formato 8BPP ne tiene al massimo 256."},
        {colours257, in(MapMode::EightBpp), MessageKind::ImportTooManyColours,
         "L'immagine ha 273 colori: la palette 8BPP ne tiene al massimo 256."},
        {twentyFive, fromTile1000, MessageKind::ImportFirstTileTooHigh,
         "Dal tile 1000, l'ultimo dei 25 tile sarebbe il numero 1024: il formato 4BPP arriva a 1023."},
        {Picture(12, 8), in(MapMode::FourBpp), MessageKind::ImportSizeNotMultiple,
         "L'immagine è di 12 × 8 pixel: larghezza e altezza devono essere multipli di 8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ImportedPicture imported = importPicture(c.picture, {}, c.options);
        EXPECT_EQ(imported.error.kind(), c.kind);
        EXPECT_EQ(said(imported.error), c.text);
        EXPECT_TRUE(imported.cells.empty());
    }
}

// An indexed picture whose tiles each keep to a row of 16 indexes keeps its rows as the palettes.
TEST(PictureImport, IndexedPictureKeepsItsOwnPaletteRows) {
    ColourIndexes indexes;
    indexes.width = 24;
    indexes.height = 8;
    for (int i = 0; i < 48; ++i) {
        indexes.table.push_back(colourNumber(i));
    }
    indexes.table[16] = indexes.table[32] = indexes.table[0]; // every row's colour 0 is the backdrop
    const int rowOfTile[] = {2, 0, 1};
    indexes.indexes.resize(24 * 8);
    Picture picture(24, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            const int value = inL(x % 8, y) ? 3 + (x / 8) : (x + y) % 3 == 0 ? 9 : 0;
            const auto index = static_cast<std::uint8_t>(16 * rowOfTile[x / 8] + value);
            indexes.indexes[static_cast<std::size_t>(y * 24 + x)] = index;
            picture.setPixel(x, y, indexes.table[index]);
        }
    }
    const ImportedPicture imported = importPicture(picture, indexes, in(MapMode::FourBpp));
    ASSERT_TRUE(imported.ok()) << said(imported.error);
    EXPECT_TRUE(imported.keptOwnRows);
    EXPECT_EQ(imported.palettes, indexes.table);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(imported.cells[static_cast<std::size_t>(t)].palette(), rowOfTile[t]);
    }
    EXPECT_EQ(drawnBack(imported), picture);

    // Too few palettes allowed for its rows: grouped from its colours instead, the same picture.
    ImportOptions two = in(MapMode::FourBpp);
    two.palettes = 2;
    const ImportedPicture grouped = importPicture(picture, indexes, two);
    ASSERT_TRUE(grouped.ok()) << said(grouped.error);
    EXPECT_FALSE(grouped.keptOwnRows);
    EXPECT_EQ(drawnBack(grouped), picture);
}

TEST(PictureImport, FirstTileBankBlankAndTilesetWidth) {
    const Picture picture =
        tiledPicture(3, 1, [](int t, int x, int y) { return inL(x, y) ? colourNumber(t) : kBackdrop; });
    ImportOptions options = in(MapMode::FourBpp);
    options.firstTile = 100;
    options.paletteBank = 5;
    options.keepBlank = true;
    options.tilesetWidth = 2;
    const ImportedPicture imported = importPicture(picture, {}, options);
    ASSERT_TRUE(imported.ok()) << said(imported.error);
    ASSERT_EQ(imported.tiles.size(), 4u);
    EXPECT_EQ(imported.tiles[0].values, (std::array<std::uint8_t, 64>{}));
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(imported.cells[static_cast<std::size_t>(t)].tile(), 101 + t);
        EXPECT_EQ(imported.cells[static_cast<std::size_t>(t)].palette(), 5);
    }
    const ColourIndexes tileset = importedTilesetIndexes(imported);
    EXPECT_EQ(tileset.width, 16);
    EXPECT_EQ(tileset.height, 16);
    EXPECT_EQ(tileset.table.size(), 6u * 16u);
    EXPECT_EQ(tileset.indexes[1 * 16 + 8 + 1], 5 * 16 + 1); // tile 1's "L" in palette 5
    // The written tileset numbers its first tile 0: drawn back from tile 100 on, the
    // map needs the tileset to start there, so here it is drawn from tile 0.
    ImportedPicture fromZero = imported;
    for (MapCell& cell : fromZero.cells) {
        cell = cell.withTile(cell.tile() - 100);
    }
    EXPECT_EQ(drawnBack(fromZero), picture);
}

TEST(PictureImport, RawTileGraphicsAndPaletteFiles) {
    const Picture picture =
        tiledPicture(1, 1, [](int, int x, int y) { return inL(x, y) ? rgb(255, 128, 8) : kBackdrop; });
    const ImportedPicture imported = importPicture(picture, {}, in(MapMode::FourBpp));
    ASSERT_TRUE(imported.ok());
    const std::vector<std::uint8_t> four = importedTileGraphics(imported, TileGraphics::FourBpp);
    ASSERT_EQ(four.size(), 32u);
    EXPECT_EQ(four[1 * 4 + 0], 0x10); // row 1: pixel 1 set, in the high half of byte 0
    EXPECT_EQ(four[2 * 4 + 2], 0x10); // row 2: pixel 5, the dot, high half of byte 2
    EXPECT_EQ(importedTileGraphics(imported, TileGraphics::EightBpp).size(), 64u);
    EXPECT_EQ(bgr555PaletteBytes({rgb(255, 128, 8)}), (std::vector<std::uint8_t>{0x1F, 0x06}));
    const PaletteLoad pal = parsePaletteFile(jascPaletteBytes(imported.palettes));
    ASSERT_TRUE(pal.ok());
    EXPECT_EQ(pal.colours, imported.palettes);
}

} // namespace
} // namespace quendrel
