// "import" as a user runs it: the files it writes render back to the picture,
// through the command line's own render; what it refuses writes nothing.
#include "imaging/picturefiles.h"
#include "tests/cli/processrun.h"
#include "tests/mapfile/mapfilefixture.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

// The build has to define QUENDREL_PROGRAM as a string, the path of the program these tests start
// as a process of its own.
const std::string kProgram = QUENDREL_PROGRAM;

// A colour for each number, none of them black (the backdrop here).
Rgb colourNumber(int n) { return rgb(8 + (n % 31) * 8, 8 + ((n / 31) % 31) * 8, 8 + (n / 961) * 8); }

// An L with a lone dot at (5, 2). Turned left to right, upside down or both ways, it does not fall
// on itself, so its four positions can be told apart.
bool inL(int x, int y) { return (x == 1 && y >= 1 && y <= 6) || (y == 6 && x >= 1 && x <= 4) || (x == 5 && y == 2); }

// 16 x 8 tiles: four tiles and their mirrors in turn, in colours that need 3 palettes of 15.
Picture drawing() {
    Picture p(128, 64, rgb(0, 0, 0));
    for (int t = 0; t < 128; ++t) {
        // Tile 22, for example, has shape 2, mirror 1 and group 1, and is drawn at column 6 of row
        // 1. Sixteen tiles run through the 4 shapes in their 4 mirrors, so a whole row of tiles
        // keeps to one group of colours.
        const int shape = t % 4;
        const int mirror = (t / 4) % 4;
        const int group = (t / 16) % 3;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Outline and colour are both taken from (mx, my), so a mirror moves each pixel
                // together with its colour. With the colour taken from (x, y), a flipped cell
                // could not redraw the tile.
                const int mx = (mirror & 1) != 0 ? 7 - x : x;
                const int my = (mirror & 2) != 0 ? 7 - y : y;
                // The second condition scatters pixels that depend on the shape: (0, 0) is on in
                // shape 0, and (2, 0) in shape 1, as 6 + 0 + 1 = 7.
                const bool on = inL(mx, my) || (mx * 3 + my * 5 + shape) % 7 == 0;
                p.setPixel((t % 16) * 8 + x, (t / 16) * 8 + y,
                           on ? colourNumber(group * 15 + (mx + my + shape) % 15) : rgb(0, 0, 0));
            }
        }
    }
    return p;
}

// Pictures made by the tests and pictures rendered back stay in one folder, what import writes
// goes to the other. That separation lets a test take an empty output folder as proof that nothing
// was written.
class ImportCommand : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without its folders.
    void SetUp() override { ASSERT_TRUE(folder.valid() && outputs.valid()); }

    // The process is given the output folder to run in, which is why a bare "-o out0" is looked
    // for there afterwards.
    testing::ProcessResult run(const std::vector<std::string>& arguments) {
        return testing::runProcess(kProgram, arguments, outputs.path());
    }

    // The picture the written files draw: render over BASE.png, BASE.bin and BASE.pal.
    Picture renderedBack(const std::string& base, const std::string& mode, int columns, int rows) {
        const testing::ProcessResult r =
            run({"render", "--tileset", outputs.file(base + ".png"), "--map", outputs.file(base + ".bin"), "--mode",
                 mode, "--size", std::to_string(columns) + "x" + std::to_string(rows), "--palette",
                 outputs.file(base + ".pal"), "-o", folder.file(base + "-back.png")});
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void.
        EXPECT_EQ(r.status, 0) << r.err;
        return imaging::loadPicture(folder.file(base + "-back.png")).picture;
    }

    testing::ScratchFolder folder;
    testing::ScratchFolder outputs;
};

TEST_F(ImportCommand, TheWrittenFilesRenderBackToThePicture) {
    const Picture picture = drawing();
    ASSERT_TRUE(imaging::savePicture(picture, folder.file("drawing.png")).ok());
    // The same drawing as an indexed picture whose rows of 16 are already its palettes.
    std::vector<Rgb> rows(48, rgb(0, 0, 0));
    // Entries 0, 16 and 32 stay black, the backdrop of their palettes. Colour 17 goes to 16 * 1 +
    // 1 + 2 = 19, the fourth entry of the second row.
    for (int i = 0; i < 45; ++i) {
        rows[static_cast<std::size_t>(16 * (i / 15) + 1 + i % 15)] = colourNumber(i);
    }
    ASSERT_TRUE(imaging::savePicture(picture, folder.file("rows.png"), rows).ok());
    // Without colour indexes the last case below would only repeat the first one.
    ASSERT_FALSE(imaging::loadPicture(folder.file("rows.png")).colourIndexes.empty());

    // The order matters twice: the value of --tiles-format must be the last option, as the raw
    // file's extension is chosen from it, and cases 0 and 1, then 2 and 3, are the pairs with and
    // without flips whose sizes are compared at the end.
    const struct {
        const char* picture;
        std::vector<std::string> options;
        const char* mode;
    } cases[] = {
        {"drawing.png", {"--tiles-format", "4bpp"}, "4bpp"},
        {"drawing.png", {"--flips", "no", "--tiles-format", "4bpp"}, "4bpp"},
        {"drawing.png", {"--mode", "8bpp-text", "--tiles-format", "8bpp"}, "8bpp-text"},
        {"drawing.png", {"--mode", "8bpp", "--tiles-format", "8bpp"}, "8bpp"},
        {"rows.png", {"--tiles-format", "4bpp"}, "4bpp"},
    };
    std::vector<std::uintmax_t> tileBytes; // of the raw tile graphics, 32 or 64 a tile
    int n = 0;
    for (const auto& c : cases) {
        const std::string base = "out" + std::to_string(n++);
        SCOPED_TRACE(base);
        std::vector<std::string> arguments{"import", folder.file(c.picture), "-o", base};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const testing::ProcessResult r = run(arguments);
        // Leaving the whole test at the first failure also guarantees that tileBytes has an entry
        // for each case once the loop is over.
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        for (const char* extension : {".png", ".bin", ".pal", ".gbapal"}) {
            EXPECT_TRUE(std::filesystem::exists(outputs.file(base + extension))) << extension;
        }
        const std::string raw = outputs.file(base + (c.options.back() == "4bpp" ? ".4bpp" : ".8bpp"));
        tileBytes.push_back(std::filesystem::file_size(raw));
        EXPECT_EQ(renderedBack(base, c.mode, 16, 8), picture);
    }
    // Each tile comes with its three mirrors: without flips, four times the tiles.
    EXPECT_EQ(tileBytes[1], 4 * tileBytes[0]);
    // The exact factor also rules out one extra tile in both files: for k tiles, 4k + 1 is not 4(k
    // + 1).
    EXPECT_EQ(tileBytes[3], 4 * tileBytes[2]);
    // 8 x 8 pixels at half a byte each make 32 bytes; at a whole byte, as below, 64.
    EXPECT_EQ(tileBytes[0] % 32, 0u);
    EXPECT_EQ(tileBytes[2] % 64, 0u);
}

// The map as a game keeps it: in screenblocks and packed in LZ77 (named so), and
// it still renders back to the picture.
TEST_F(ImportCommand, TheMapIsWrittenInTheOrderAndPackingAsked) {
    // 64 x 32 cells, two screenblocks of 32 x 32 side by side.
    Picture wide(512, 256, rgb(0, 0, 0));
    const Picture tiles = drawing();
    for (int y = 0; y < wide.height(); ++y) {
        for (int x = 0; x < wide.width(); ++x) {
            // Each band of 64 pixels slides 3 more to the left, which cuts the tiles in new
            // places. The slide wraps within the same row of tiles, so a cell still takes its
            // colours from one group and fits one palette.
            wide.setPixel(x, y, tiles.pixel((x + 3 * (y / 64)) % 128, y % 64));
        }
    }
    ASSERT_TRUE(imaging::savePicture(wide, folder.file("wide.png")).ok());
    const testing::ProcessResult r =
        run({"import", folder.file("wide.png"), "--layout", "screenblocks", "--compress", "lz77", "-o", "game"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(std::filesystem::exists(outputs.file("game.bin")));
    const testing::ProcessResult back =
        run({"render", "--tileset", outputs.file("game.png"), "--map", outputs.file("game.bin.lz"), "--layout",
             "screenblocks", "--palette", outputs.file("game.pal"), "-o", folder.file("game-back.png")});
    ASSERT_EQ(back.status, 0) << back.err;
    // Cell (32, 0) is entry 32 by rows but entry 1024 in screenblocks, so a map written in one
    // order and read in the other would not give this picture.
    EXPECT_EQ(imaging::loadPicture(folder.file("game-back.png")).picture, wide);
    // A size that is no screenblocks is refused and writes nothing.
    const testing::ProcessResult odd =
        run({"import", folder.file("drawing.png"), "--layout", "screenblocks", "-o", "odd"});
    EXPECT_EQ(odd.status, 1);
    EXPECT_FALSE(std::filesystem::exists(outputs.file("odd.png")));
}

TEST_F(ImportCommand, WhatItRefusesWritesNothing) {
    // Each of the 17 tiles has 15 colours of its own and so fills a palette alone. Columns 0 to 15
    // use up all 16, and column 16 is the one refused.
    Picture seventeen(17 * 8, 8, rgb(0, 0, 0));
    for (int x = 0; x < seventeen.width(); ++x) {
        for (int y = 0; y < 8; ++y) {
            // Two rows of a tile run through 0 to 15, with 0 for the backdrop. At (130, 0) i is 2,
            // which gives colour 16 * 15 + 2 - 1 = 241.
            const int i = (y * 8 + x % 8) % 16;
            seventeen.setPixel(x, y, i == 0 ? rgb(0, 0, 0) : colourNumber((x / 8) * 15 + i - 1));
        }
    }
    ASSERT_TRUE(imaging::savePicture(seventeen, folder.file("seventeen.png")).ok());
    // Only the width is at fault: 16 is a multiple of 8, 20 is not.
    ASSERT_TRUE(imaging::savePicture(Picture(20, 16), folder.file("odd.png")).ok());
    ASSERT_TRUE(imaging::savePicture(drawing(), folder.file("drawing.png")).ok());
    const std::string seventeenPath = folder.file("seventeen.png");
    // Status 1 is for files and pictures that fail, 2 for a wrong command line, which also gets
    // the hint about --help. The picture refused in the first case serves the option cases too:
    // their status 2 shows that the options are judged before the picture. Bank 4 with 13 palettes
    // would end at 4 + 13 - 1 = 16, one past the last.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"import", seventeenPath, "-o", "s"},
         1,
         "quendrel: " + seventeenPath +
             ": Il tile in colonna 16, riga 0 (pixel 128, 0) ha bisogno di 15 colori oltre lo sfondo e non entra in "
             "nessuna delle 16 palette.\n"},
        {{"import", folder.file("odd.png"), "-o", "s"},
         1,
         "quendrel: " + folder.file("odd.png") +
             ": L'immagine è di 20 × 16 pixel: larghezza e altezza devono essere multipli di 8.\n"},
        {{"import", folder.file("none.png"), "-o", "s"},
         1,
         "quendrel: " + folder.file("none.png") + ": Impossibile importare l'immagine: il file non esiste.\n"},
        {{"import", folder.file("drawing.png"), "-o", outputs.file("nowhere/s")},
         1,
         "quendrel: " + outputs.file("nowhere/s.png") + ": Impossibile scrivere il file: la cartella non esiste.\n"},
        {{"import", "-o", "s"},
         2,
         "quendrel: il comando import vuole l'immagine da importare: quendrel import IMMAGINE -o BASE\n"
         "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n"},
        {{"import", seventeenPath, "-o", "s", "--palettes", "17"},
         2,
         "quendrel: valore non valido «17» per «--palettes»: scrivi un numero da 1 a 16\n"
         "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n"},
        {{"import", seventeenPath, "-o", "s", "--mode", "8bpp", "--palette-bank", "2"},
         2,
         "quendrel: «--palette-bank» vale solo con --mode 4bpp\n"
         "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n"},
        {{"import", seventeenPath, "-o", "s", "--palette-bank", "4", "--palettes", "13"},
         2,
         "quendrel: --palette-bank 4 con --palettes 13 va oltre l'ultima palette, la 15\n"
         "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n"},
        {{"import", seventeenPath, "-o", "s", "--keep-blank=yes"},
         2,
         "quendrel: l'opzione «--keep-blank» non vuole un valore\n"
         "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const testing::ProcessResult r = run(c.arguments);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        // The folder is shared by all the cases, so a file left by one also fails those after it.
        EXPECT_TRUE(outputs.entries().empty());
    }
}

} // namespace
} // namespace quendrel
