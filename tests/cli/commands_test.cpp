// The command line as a user runs it, as a process with no display: each
// command's file is the one the window writes for the same inputs, byte for
// byte; C and assembly build into the map's own bytes; every problem has its
// exit status and one line naming the file, and leaves nothing written.
#include "app/shell.h"
#include "editor/mapsize.h"
#include "imaging/picturefiles.h"
#include "mapfile/compression.h"
#include "mapfile/document.h"
#include "mapfile/rawcodec.h"
#include "tests/cli/processrun.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

namespace quendrel {
namespace {

using testing::Bytes;

// The path comes from the build as a macro holding a string literal, so the tests start the built
// executable itself. Kept as a std::string because the shell lines of
// AFailedWriteToStandardOutputFails are built by concatenation, and because one test copies the
// file elsewhere to run it alone.
const std::string kProgram = QUENDREL_PROGRAM;
const std::string kResources = std::string(QUENDREL_SOURCE_DIR) + "/resources/";

// The result is an absolute or build-given path that contains slashes. inputPath relies on that to
// tell a built-in file from one a test wrote into its scratch folder.
std::string tilesetPath(const std::string& name) { return kResources + "tilesets/" + name; }
std::string mapPath(const std::string& name) { return kResources + "maps/" + name; }

// The scripted platform, with the window's own picture files.
class PictureFilesPlatform : public testing::FakePlatform {
public:
    // The three overrides forward to the imaging functions in place of the scripted answers, so
    // windowExport compares bytes that real decoders and encoders made. Dialogs, size questions
    // and messages stay scripted by the base class. windowSave needs no real picture and uses the
    // plain FakePlatform instead.
    PictureLoad loadPngPicture(const std::string& sPath, int& lWidth, int& lHeight, std::uint32_t lBackColor,
                               bool bKeepAspect) override {
        return imaging::LoadPngPicture(sPath, lWidth, lHeight, lBackColor, bKeepAspect);
    }
    PictureLoad loadPicture(const std::string& path) override { return imaging::loadPicture(path); }
    PictureSave savePicture(const Picture& picture, const std::string& path,
                            std::span<const Rgb> colourTable) override {
        return imaging::savePicture(picture, path, colourTable);
    }
};

// Returns the form's own menu item so that a test changes mode by clicking it, with whatever the
// click sets off. A mode that is neither of the two 8BPP ones falls through to the 4BPP item. The
// reference lives as long as the form.
const MenuItem& modeItem(const Form1& form, MapMode mode) {
    return mode == MapMode::EightBpp       ? form.eightBppMenu
           : mode == MapMode::EightBppText ? form.eightBppTextMenu
                                           : form.fourBppMenu;
}

// A size in map cells, not pixels: a cell is drawn as 8 × 8 pixels, so 32 columns make a picture
// 256 pixels wide.
struct Size {
    int columns;
    int rows;
};

// One command and the same work done in the window.
struct OutputCase {
    const char* label;
    // Compared as text with "render" to choose how the result is checked; anything else is handled
    // as a conversion.
    const char* command; // render or convert
    // Empty for convert. argumentsOf leaves out --tileset then, and windowSave opens a scripted
    // tileset in its place, because the window wants one before a map while the command does not
    // take part in that.
    std::string tileset; // render: a built-in tileset's file
    // Either a full path or a bare name such as "rich.raw", which inputPath looks for among the
    // files SetUp wrote.
    std::string map;
    // Without a value no mode option is passed and no mode item is clicked, so both sides run on
    // their starting mode. The cases that build C or assembly must have one: the test dereferences
    // it without asking.
    std::optional<MapMode> mode; // --mode, or convert's --from
    // An empty string for render, not a null pointer: argumentsOf reads its first character to
    // decide between --mode and --from and whether --to is passed at all.
    const char* to;              // convert's --to
    // With a value, --size is passed and the window's size is set by hand before the map is
    // opened. Without one, the command has to arrive by itself at the size the window offers.
    std::optional<Size> size;
    // True passes the palette.pal written by SetUp. The window then loads the same file and has to
    // be told to show the palette's colours, which the command line does from the one option.
    bool palette;
    // A bare file name. The command writes it in outputs and the window writes "window-" plus the
    // name in folder, so the two results never overwrite each other and keep the same extension.
    const char* output;
    // Checked against the window's question even when a size is given. It follows from the cell
    // count: the 1280 bytes of Ruby.raw at two bytes a cell are 640 cells, 32 × 20, and the 4096
    // bytes of WorldRS.raw at one byte a cell are 64 × 64.
    Size offered; // what "Apri TileMap" offers for the file
};

// Google Test makes a new fixture object for each test, so each one starts with its own two
// scratch folders and freshly written inputs, and no test can depend on what another left behind.
class CommandLineCommands : public ::testing::Test {
protected:
    // The assertions come first because everything after them writes into these folders, and a
    // fatal failure in SetUp keeps the test body from running on inputs that are not there.
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        ASSERT_TRUE(outputs.valid());
        // A map of the world's tiles in 4BPP, with no palette or flip: 8BPP holds it as it is.
        const Bytes world = testing::readAll(mapPath("WorldRS.raw"));
        Bytes plain;
        for (const std::uint8_t tile : world) {
            // A 4BPP cell is two bytes, low byte first. Each one-byte tile number becomes the low
            // byte and the zero leaves tile bits 8 and 9, both flips and the palette clear, so
            // 4096 bytes become 8192 and the count of cells stays 4096.
            plain.insert(plain.end(), {tile, 0});
        }
        testing::writeAll(folder.file("plain.raw"), plain);
        // Every tile number, palette and flip: only 4BPP holds it all.
        Bytes rich;
        for (int i = 0; i < 1024; ++i) {
            rich.push_back(static_cast<std::uint8_t>(i));
            // The high byte holds tile bits 8 and 9 in bits 0 and 1, the flips in bits 2 and 3 and
            // the palette in bits 4 to 7. For i = 679 (0x2A7) the low byte is A7, and 2 | 3 << 2 |
            // 7 << 4 gives 7E: tile 2A7, both flips, palette 7.
            rich.push_back(static_cast<std::uint8_t>((i >> 8) | (i % 4) << 2 | (i % 16) << 4));
        }
        testing::writeAll(folder.file("rich.raw"), rich);
        testing::writeAll(folder.file("palette.pal"), paletteFile());
    }

    // A JASC palette of 256 colours, each row of 16 in a hue of its own.
    static Bytes paletteFile() {
        std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
        for (int i = 0; i < 256; ++i) {
            // 37 has no factor in common with 256, so the 256 reds are all different, and an index
            // off by one or by a whole bank shows in the picture. Colour 20, for example, is 740 %
            // 256 = 228, then 16 for its row, then 255 - 20 = 235.
            text += std::to_string((i * 37) % 256) + " " + std::to_string((i / 16) * 16) + " " +
                    std::to_string(255 - i) + "\r\n";
        }
        return Bytes(text.begin(), text.end());
    }

    std::string inputPath(const std::string& name) const {
        // The slash alone decides. A bare "rich.raw" is taken from the scratch folder, while the
        // result of mapPath passes through as it is; a relative path with a folder in it would
        // pass through too.
        return name.find('/') == std::string::npos ? folder.file(name) : name;
    }

    testing::ProcessResult run(const std::vector<std::string>& arguments, const std::vector<std::string>& locale = {}) {
        // The process works in outputs, so a relative -o such as "half.c" lands where the tests
        // look for it. The entries of locale are NAME=value settings handed on to runProcess; the
        // display test uses the same parameter to set DISPLAY.
        return testing::runProcess(kProgram, arguments, outputs.path(), locale);
    }

    // Turns a case into the words of the command line, leaving out each option whose field is
    // empty so that the program's own default is tested. The options need no shell quoting, since
    // they are handed over as separate arguments: "rich map.c" stays one word.
    std::vector<std::string> argumentsOf(const OutputCase& c) const {
        std::vector<std::string> a{c.command};
        if (!c.tileset.empty()) {
            a.insert(a.end(), {"--tileset", c.tileset});
        }
        a.insert(a.end(), {"--map", inputPath(c.map)});
        if (c.mode) {
            const char* mode = *c.mode == MapMode::EightBpp       ? "8bpp"
                               : *c.mode == MapMode::EightBppText ? "8bpp-text"
                                                                  : "4bpp";
            // The same field is spelled --mode for render and --from for convert. A non-empty `to`
            // marks a conversion, so one case table serves both commands.
            a.insert(a.end(), {std::string(c.to[0] != 0 ? "--from" : "--mode"), mode});
        }
        if (c.to[0] != 0) {
            a.insert(a.end(), {"--to", c.to});
        }
        if (c.size) {
            a.insert(a.end(), {"--size", std::to_string(c.size->columns) + "x" + std::to_string(c.size->rows)});
        }
        if (c.palette) {
            a.insert(a.end(), {"--palette", folder.file("palette.pal")});
        }
        a.insert(a.end(), {"-o", outputs.file(c.output)});
        return a;
    }

    // The window's steps a user takes for the same file: the mode, the tileset, the
    // size (given, or the one "Apri TileMap" offers), the map.
    static void openInWindow(const OutputCase& c, testing::FakePlatform& p, Form1& f, const std::string& tileset,
                             const std::string& map) {
        // The mode goes first because the map's bytes are read according to it: the same 4096
        // bytes are 64 × 64 cells in 8BPP and 32 × 64 in 4BPP. Choosing it after the map would not
        // be the same work as the command's.
        if (c.mode) {
            modeItem(f, *c.mode).click();
        }
        // Each scripted answer is queued before the click that uses it up, since the click runs
        // the dialog and returns only when the step is over. The order of the queue must therefore
        // follow the order of the clicks.
        p.dialogAnswers.push_back(tileset);
        f.openTilesetMenu.click();
        if (c.size) {
            // A given size answers the question of the menu item for the map's size, before the
            // map is opened. In the other branch nothing is clicked, and the answer waits in the
            // queue for the question that opening the map asks below.
            p.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, c.size->columns, c.size->rows});
            f.setMapSizeMenu.click();
        } else {
            p.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, c.offered.columns, c.offered.rows});
        }
        p.dialogAnswers.push_back(map);
        f.openTileMapMenu.click();
        for (const MapSizeQuestion& q : p.mapSizeQuestions) {
            // Questions that do not offer the current size are passed over. The flagged ones must
            // propose c.offered, which ties the table's expected size to what the window really
            // computes from the file.
            if (q.offerCurrentSize) {
                EXPECT_EQ(q.columns, c.offered.columns);
                EXPECT_EQ(q.rows, c.offered.rows);
            }
        }
        // A fatal assertion leaves this function alone, not the caller, and can stand only in a
        // function that returns void. windowExport and windowSave return bytes, so they use EXPECT
        // and go on after a failure here.
        ASSERT_EQ(f.doc.file.path, map);
        // A size set by hand is a change of the map: opening another asks first, and "No" goes on.
        std::erase_if(p.messages, [&c](const testing::FakePlatform::Message& m) {
            return c.size && m.text == kUnsavedWorkQuestion;
        });
    }

    // "Salva Immagine" after the same steps, and the palette shown when one is given.
    Bytes windowExport(const OutputCase& c) {
        // The platform is declared before the window model that is built on it, so it is also
        // destroyed after it. The form is held by reference inside the model and is valid just as
        // long.
        PictureFilesPlatform p;
        MainWindowModel w(p);
        Form1& f = w.form;
        openInWindow(c, p, f, c.tileset, inputPath(c.map));
        // The palette is loaded once tileset and map are open. Loading it is not enough for an
        // export in its colours: the second click switches the display over, and the saved image
        // follows what is shown.
        if (c.palette) {
            p.dialogAnswers.push_back(folder.file("palette.pal"));
            f.loadPaletteMenu.click();
            f.showPaletteColoursMenu.click();
        }
        // The prefix leaves the extension untouched. savePicture is handed no format beside the
        // path, so a changed extension could give another kind of file than the command's.
        const std::string out = folder.file(std::string("window-") + c.output);
        p.dialogAnswers.push_back(out);
        f.saveImageMenu.click();
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list. A message here would mean the window had something to say that the
        // command, whose standard error must be empty too, did not.
        EXPECT_TRUE(p.messages.empty()) << p.messages.front().text;
        return testing::readAll(out);
    }

    // "Salva TileMap con nome..." of the map read in one mode, with "Metodo" then
    // showing `to` (ticked without the menu's repaint, which would clear the map).
    Bytes windowSave(const OutputCase& c, MapMode to) {
        // Saving a map does not depend on the tileset's colours, so the scripted platform is
        // enough. The tileset's path is a key in p.pictures, not a file on disk, and must match
        // the one given to openInWindow.
        testing::FakePlatform p;
        p.pictures["/tiles/every-tile.gif"] = testing::makeTestTileset(32, 32);
        MainWindowModel w(p);
        Form1& f = w.form;
        openInWindow(c, p, f, "/tiles/every-tile.gif", inputPath(c.map));
        // The mode changes after the map was read and before it is saved, which is how the window
        // converts: cells are read in c.mode and written in `to`. Set earlier, the file would be
        // read in the target format instead.
        setMapMode(f, to);
        const std::string out = folder.file(std::string("window-") + c.output);
        p.dialogAnswers.push_back(out);
        f.saveTileMapAsMenu.click();
        // Saving a map leaves exactly one message, whereas exporting an image leaves none. Its
        // text is not compared here; a second message, such as one about a failed save, would
        // break the count.
        EXPECT_EQ(p.messages.size(), 1u);
        return testing::readAll(out);
    }

    // The data a generated source builds into: the object's .rodata.
    Bytes builtData(const std::string& source, bool assembly) {
        // Compiles or assembles the source to an object and lets objcopy copy the bytes of its
        // .rodata section alone. The data must therefore be constant, and nothing else may end up
        // in that section. Where a cell is an unsigned short the bytes come out in the target's
        // order, so equality with the map, low byte first, needs a little-endian target.
        const std::string object = source + ".o";
        const std::string data = source + ".bin";
        // The paths are in single quotes because one case is named "rich map.c" and the line goes
        // through a shell. For C, -Wpedantic with -Werror makes any warning about the generated
        // source a failed build, not just a broken one.
        const std::string build = assembly ? std::string(QUENDREL_AS) + " -o '" + object + "' '" + source + "'"
                                           : std::string(QUENDREL_CC) +
                                                 " -std=c99 -Wall -Wextra -Wpedantic -Werror -c "
                                                 "-o '" +
                                                 object + "' '" + source + "'";
        EXPECT_EQ(std::system(build.c_str()), 0) << build;
        const std::string extract =
            std::string(QUENDREL_OBJCOPY) + " -O binary -j .rodata '" + object + "' '" + data + "'";
        EXPECT_EQ(std::system(extract.c_str()), 0) << extract;
        const Bytes bytes = testing::readAll(data);
        // Both helper files lie beside the source in the command's output folder, so they are
        // removed again to leave there just what the program wrote.
        std::filesystem::remove(object);
        std::filesystem::remove(data);
        return bytes;
    }

    // Kept apart from outputs so that a test can ask whether outputs is empty and learn whether
    // the program wrote something, without the inputs getting in the way.
    testing::ScratchFolder folder;  // inputs, and the window's files
    // Being also the working folder of the process, this must exist whenever run is called. A test
    // that removes it has to create it again before the next run.
    testing::ScratchFolder outputs; // the command line's files, and its working folder
};

TEST_F(CommandLineCommands, EachFileIsTheOneTheWindowWrites) {
    using M = MapMode;
    // The rows cross the commands with modes, picture formats and sizes. Where a size is given it
    // holds as many cells as the offered one but in another shape: 20 × 32 and 32 × 20 are both
    // 640 cells, 16 × 64 and 32 × 32 both 1024, so the byte count cannot tell whether the option
    // was obeyed.
    const OutputCase cases[] = {
        // label, command, tileset, map, mode or --from, --to, --size, --palette, output, size offered
        {"world map, 8bpp, png",
         "render",
         tilesetPath("World.bmp"),
         mapPath("WorldRS.raw"),
         M::EightBpp,
         "",
         {},
         false,
         "world.png",
         {64, 64}},
        {"intro, bmp", "render", tilesetPath("Ruby.gif"), mapPath("Ruby.raw"), {}, "", {}, false, "ruby.bmp", {32, 20}},
        {"intro in the palette's colours, png",
         "render",
         tilesetPath("Sapphire.gif"),
         mapPath("Sapphire.raw"),
         {},
         "",
         {},
         true,
         "sapphire.png",
         {32, 20}},
        {"intro, gif",
         "render",
         tilesetPath("Emerald.gif"),
         mapPath("Emerald.raw"),
         M::FourBpp,
         "",
         {},
         false,
         "emerald.gif",
         {32, 20}},
        {"intro, jpeg",
         "render",
         tilesetPath("FireRed.gif"),
         mapPath("FireRed.raw"),
         {},
         "",
         {},
         false,
         "firered.jpg",
         {32, 20}},
        {"8bpp text at a size given",
         "render",
         tilesetPath("LeafGreen.gif"),
         mapPath("LeafGreen.raw"),
         M::EightBppText,
         "",
         Size{20, 32},
         false,
         "leafgreen.png",
         {32, 20}},
        {"4bpp to 8bpp text",
         "convert",
         "",
         mapPath("Ruby.raw"),
         M::FourBpp,
         "8bpp-text",
         {},
         false,
         "ruby.raw",
         {32, 20}},
        {"8bpp to 4bpp", "convert", "", mapPath("WorldRS.raw"), M::EightBpp, "4bpp", {}, false, "world.raw", {64, 64}},
        {"8bpp to 8bpp text",
         "convert",
         "",
         mapPath("WorldRS.raw"),
         M::EightBpp,
         "8bpp-text",
         {},
         false,
         "world.raw",
         {64, 64}},
        {"4bpp to 8bpp", "convert", "", "plain.raw", M::FourBpp, "8bpp", {}, false, "plain8.raw", {64, 64}},
        {"8bpp text to 4bpp",
         "convert",
         "",
         mapPath("Emerald.raw"),
         M::EightBppText,
         "4bpp",
         {},
         false,
         "e.raw",
         {32, 20}},
        {"4bpp to 4bpp at a size given",
         "convert",
         "",
         "rich.raw",
         M::FourBpp,
         "4bpp",
         Size{16, 64},
         false,
         "rich4.raw",
         {32, 32}},
        {"4bpp to C", "convert", "", "rich.raw", M::FourBpp, "c", {}, false, "rich map.c", {32, 32}},
        {"8bpp to C", "convert", "", mapPath("WorldRS.raw"), M::EightBpp, "c", {}, false, "world.c", {64, 64}},
        {"4bpp to assembly", "convert", "", mapPath("Ruby.raw"), M::FourBpp, "asm", {}, false, "ruby.s", {32, 20}},
        {"8bpp to assembly", "convert", "", mapPath("WorldRS.raw"), M::EightBpp, "asm", {}, false, "world.s", {64, 64}},
    };
    for (const OutputCase& c : cases) {
        SCOPED_TRACE(c.label);
        const testing::ProcessResult result = run(argumentsOf(c));
        // Fatal, because a command that failed wrote nothing worth comparing. It ends the whole
        // test, so the later cases are not run; the trace above names the case that stopped it.
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, "");
        const std::string output = outputs.file(c.output);
        const std::string to = c.to;
        // Pictures are compared with the window's export and maps with the window's save. Source
        // code has no counterpart in the window, so it is built, and the bytes of its data are
        // compared with a save in the mode the map was read in.
        if (std::string(c.command) == "render") {
            EXPECT_EQ(testing::readAll(output), windowExport(c));
        } else if (to == "c" || to == "asm") {
            const Bytes windowFile = windowSave(c, *c.mode);
            // Ties the comparison to the input as well: once the window's save equals the original
            // file, the next line proves that the generated array holds the original bytes and not
            // merely what a shared conversion made of them.
            EXPECT_EQ(windowFile, testing::readAll(inputPath(c.map))); // these maps read and save unchanged
            EXPECT_EQ(builtData(output, to == "asm"), windowFile);
        } else {
            // Anything but the two names tested here is taken as 8BPP Text, so a new target format
            // needs a branch of its own before a case may use it.
            const MapMode mode = to == "4bpp"   ? MapMode::FourBpp
                                 : to == "8bpp" ? MapMode::EightBpp
                                                : MapMode::EightBppText;
            EXPECT_EQ(testing::readAll(output), windowSave(c, mode));
        }
        // Names repeat among the cases: "world.raw" is the output of two of them. A file left from
        // an earlier case could stand in for one that was not written. remove_all deletes the
        // folder too, and the next process starts in it, so it is created again.
        std::filesystem::remove_all(outputs.path());
        std::filesystem::create_directory(outputs.path());
    }
}

TEST_F(CommandLineCommands, TheCHeaderDeclaresTheArrayItsSourceDefines) {
    // The hyphen in the output's name is deliberate: it cannot stand in a C identifier, so the
    // names in the header have to differ from the file's name. The relative path puts both files
    // in the working folder.
    ASSERT_EQ(run({"convert", "--map", mapPath("Ruby.raw"), "--from", "4bpp", "--to", "c", "-o", "intro-1.c"}).status,
              0);
    // Comparing the whole set of names proves two things at once: the header was written beside
    // the source, and no temporary file stayed behind.
    EXPECT_EQ(outputs.entries(), (std::set<std::string>{"intro-1.c", "intro-1.h"}));
    const Bytes header = testing::readAll(outputs.file("intro-1.h"));
    const std::string text(header.begin(), header.end());
    // The numbers follow from the map: 32 columns by 20 rows are 640 cells, and at two bytes a
    // cell 1280 bytes. The name intro-1 becomes intro_1 for the array and INTRO_1 in the macros.
    for (const char* line : {"#ifndef INTRO_1_H\n#define INTRO_1_H\n", "#define INTRO_1_COLUMNS 32\n",
                             "#define INTRO_1_ROWS 20\n", "#define INTRO_1_LENGTH 640\n", "#define INTRO_1_SIZE 1280\n",
                             "extern const unsigned short intro_1[INTRO_1_LENGTH];\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    // A program that uses the array through its header builds and finds every cell.
    testing::writeAll(outputs.file("use.c"), [] {
        // The extern declaration carries the array's length, which is what lets sizeof work in a
        // file that does not see the definition. The program returns 0 when the first cell and the
        // size are right, so the shell reports success just in that case.
        const std::string use = "#include \"intro-1.h\"\n"
                                "int main(void) { return intro_1[0] == 0x0010 && "
                                "sizeof intro_1 == INTRO_1_SIZE ? 0 : 1; }\n";
        return Bytes(use.begin(), use.end());
    }());
    // Changing folder first lets the include and the bare file names resolve. The parts are joined
    // by && so that a failed compilation is the result of the line and no program is started after
    // it.
    const std::string build =
        "cd '" + outputs.path() + "' && " + QUENDREL_CC + " -std=c99 -Wall -Werror -o use use.c intro-1.c && ./use";
    EXPECT_EQ(std::system(build.c_str()), 0) << build;
    // The source of another conversion of the same name, with this header, does not build.
    std::filesystem::create_directory(outputs.file("other"));
    // A second conversion under the same file name, in a folder of its own so that it does not
    // replace the first. Both intro maps are 32 × 20, so their column, row and length macros would
    // not tell the two headers apart.
    ASSERT_EQ(run({"convert", "--map", mapPath("Sapphire.raw"), "--from", "4bpp", "--to", "c", "-o", "other/intro-1.c"})
                  .status,
              0);
    // The conversion has just written its own header there. Without overwrite_existing copy_file
    // would report an error because the target exists, and the mix under test would not come
    // about.
    std::filesystem::copy_file(outputs.file("intro-1.h"), outputs.file("other/intro-1.h"),
                               std::filesystem::copy_options::overwrite_existing);
    // There is no -Werror here, so the failure has to be a true compile error and not a warning
    // made fatal. The expected complaint is sent to /dev/null to keep the test's own output
    // readable.
    const std::string mixedBuild =
        "cd '" + outputs.path() + "/other' && " + QUENDREL_CC + " -std=c99 -Wall -c -o mixed.o intro-1.c 2>/dev/null";
    EXPECT_NE(std::system(mixedBuild.c_str()), 0) << mixedBuild;
}

TEST_F(CommandLineCommands, InfoPrintsTheMapsFacts) {
    const testing::ProcessResult result = run({"info", "--map", mapPath("WorldRS.raw"), "--mode", "8bpp"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // One byte a cell makes 4096 cells. The square 64 × 64 leads as the likeliest, and the others
    // are the remaining powers of two with that product and no side above 256, by rising columns.
    // Tile numbers are hexadecimal: 0 to A2 spans 163 numbers, of which 120 occur.
    EXPECT_EQ(result.out, mapPath("WorldRS.raw") +
                              ": 4096 byte in 8BPP, 4096 celle\n"
                              "Dimensioni (colonne × righe): 64 × 64 (la più probabile), 16 × 256, 32 × 128, 128 × "
                              "32, 256 × 16\n"
                              "Tile: da 0 a A2, 120 diversi\n"
                              "Palette: nessuna, il formato 8BPP non le registra\n"
                              "Flip: nessuno, il formato 8BPP non li registra\n");
}

// Maps packed as games keep them: convert packs as the output's name or
// --compress says and unpacks as the input's name or --from-compress says, info
// and render read them as the raw map, source code holds the packed bytes, and a
// damaged stream is one line, status 1 and nothing written.
TEST_F(CommandLineCommands, CompressedMapsGoBothWays) {
    const Bytes raw = testing::readAll(folder.file("rich.raw"));
    const std::string lz = outputs.file("rich.bin.lz");
    // No --compress is given: the .lz ending of the output asks for the packing. The input's .raw
    // ending asks for none.
    ASSERT_EQ(run({"convert", "--map", folder.file("rich.raw"), "--from", "4bpp", "--to", "4bpp", "-o", lz}).status, 0);
    // The file is unpacked with the map library directly and not with the program, so an error
    // shared by the program's own two directions of file naming would still show.
    const Unpacked unpackedLz = decompressLz77(testing::readAll(lz));
    ASSERT_TRUE(unpackedLz.ok()) << unpackedLz.problem;
    EXPECT_EQ(unpackedLz.bytes, raw);

    const std::string rl = outputs.file("rich.bin");
    // Here the input is unpacked because of its .lz name and the output is packed because of the
    // option, since "rich.bin" says nothing about packing. One command thus goes from one
    // compression to the other.
    ASSERT_EQ(run({"convert", "--map", lz, "--from", "4bpp", "--to", "4bpp", "--compress", "rl", "-o", rl}).status, 0);
    EXPECT_EQ(decompressRunLength(testing::readAll(rl)).bytes, raw);
    const std::string back = outputs.file("back.raw");
    // The run-length file has a name that tells nothing, so --from-compress is needed to read it.
    // The output gets neither an option nor a telling name and must come out raw.
    ASSERT_EQ(
        run({"convert", "--map", rl, "--from-compress", "rl", "--from", "4bpp", "--to", "4bpp", "-o", back}).status, 0);
    EXPECT_EQ(testing::readAll(back), raw);

    const testing::ProcessResult info = run({"info", "--map", lz});
    EXPECT_EQ(info.status, 0) << info.err;
    // The first count is of the unpacked map, 2048 bytes or 1024 cells, and the packed size has
    // its own line, read from the file so that the test does not fix how well the packer does.
    // Cutting at "Tile:" leaves the tile facts out; if that word were missing, substr would return
    // the whole text and the comparison would fail.
    EXPECT_EQ(info.out.substr(0, info.out.find("Tile:")),
              lz +
                  ": 2048 byte in 4BPP, 1024 celle\n"
                  "Compresso in LZ77: " +
                  std::to_string(testing::readAll(lz).size()) +
                  " byte nel file\n"
                  "Dimensioni (colonne × righe): 32 × 32 (la più probabile), 4 × 256, 8 × 128, 16 × 64, 64 × 16, "
                  "128 × 8, 256 × 4\n");

    // The ending is in capitals here. Were it understood by convert alone, render would read the
    // packed bytes as cells, and the picture would differ from the one made from the raw file.
    const std::string plainLz = outputs.file("plain.LZ");
    ASSERT_EQ(
        run({"convert", "--map", folder.file("plain.raw"), "--from", "4bpp", "--to", "4bpp", "-o", plainLz}).status, 0);
    const std::string fromRaw = outputs.file("raw.png");
    const std::string fromLz = outputs.file("lz.png");
    ASSERT_EQ(
        run({"render", "--tileset", tilesetPath("World.bmp"), "--map", folder.file("plain.raw"), "-o", fromRaw}).status,
        0);
    const testing::ProcessResult packed =
        run({"render", "--tileset", tilesetPath("World.bmp"), "--map", plainLz, "-o", fromLz});
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(testing::readAll(fromLz), testing::readAll(fromRaw));

    const std::string source = outputs.file("rich_lz.c");
    // A name ending in .c asks for source code, not packing, so the option is given as well. The
    // map is unpacked from the .lz input and packed again, and the built array must equal that
    // file byte for byte, which also holds the packer to giving the same stream for the same map.
    ASSERT_EQ(run({"convert", "--map", lz, "--from", "4bpp", "--to", "c", "--compress", "lz77", "-o", source}).status,
              0);
    EXPECT_EQ(builtData(source, false), testing::readAll(lz));

    Bytes damaged = testing::readAll(lz);
    // Half the stream is gone while its beginning still announces the full map, so unpacking runs
    // out of input partway.
    damaged.resize(damaged.size() / 2);
    testing::writeAll(folder.file("cut.lz"), damaged);
    const std::string out = outputs.file("cut.raw");
    const testing::ProcessResult cut =
        run({"convert", "--map", folder.file("cut.lz"), "--from", "4bpp", "--to", "4bpp", "-o", out});
    EXPECT_EQ(cut.status, 1);
    // A result of 0 from find means that the message begins with this text. What follows "finisce
    // dopo" depends on the length of the packed file and is left open.
    EXPECT_EQ(cut.err.find("quendrel: " + folder.file("cut.lz") +
                           ": Il TileMap compresso in LZ77 è danneggiato: "
                           "finisce dopo "),
              0u)
        << cut.err;
    EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    // A raw map is never read as packed unless asked, whatever its first bytes.
    EXPECT_EQ(run({"info", "--map", folder.file("rich.raw")}).status, 0);
    // Status 2 stands for a wrong command line, against 1 for a file that cannot be used. The map
    // here is a good one, so the status comes from the word "zip" and not from the data.
    EXPECT_EQ(run({"info", "--map", folder.file("rich.raw"), "--compress", "zip"}).status, 2);
}

// The window and render are the program over Qt beside this one; where it is
// missing, the program users start says so and fails, and the commands that need
// no Qt still run.
TEST_F(CommandLineCommands, WithoutTheQtProgramTheWindowAndRenderFailAndSaySo) {
    const std::string alone = folder.file("alone");
    std::filesystem::create_directory(alone);
    // The copy stands in a folder with nothing else in it. The expected message names quendrel-qt
    // in that folder while the process works in outputs, so the companion is looked for beside the
    // program and not in the working folder.
    const std::string program = alone + "/quendrel";
    std::filesystem::copy_file(kProgram, program);
    const std::string said = "quendrel: " + alone +
                             "/quendrel-qt: Impossibile avviare la parte del programma che "
                             "apre la finestra e le immagini: il file non esiste.\n";
    // The empty list starts the window. The render line names a tileset that does not exist, yet
    // the expected message is about the missing companion, so that has to be found out before the
    // tileset is read.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{},
          {"render", "--tileset", folder.file("none.png"), "--map", folder.file("plain.raw"), "-o", "out.png"}}) {
        // Calls runProcess directly because the fixture's run would start the built program, which
        // has its companion beside it.
        const testing::ProcessResult result = testing::runProcess(program, words, outputs.path());
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, said);
    }
    // info reads the map without Qt, so the lone program must still do it, and in English when the
    // locale asks. The 8192 bytes of plain.raw make 4096 cells at two bytes each.
    const testing::ProcessResult info =
        testing::runProcess(program, {"info", "--map", folder.file("plain.raw")}, outputs.path(), {"LANG=en_US.UTF-8"});
    EXPECT_EQ(info.status, 0) << info.err;
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 is a
    // test for a prefix. The lines on sizes and tiles that follow are left open.
    EXPECT_EQ(info.out.rfind(folder.file("plain.raw") + ": 8192 bytes in 4BPP, 4096 cells\n", 0), 0u) << info.out;
}

// Cells naming tiles the tileset lacks are drawn empty, as the window draws them
// after its question: render says so in one line and succeeds.
TEST_F(CommandLineCommands, TilesTheTilesetLacksAreDrawnEmptyAndTold) {
    const std::string world = mapPath("WorldRS.raw");
    // No --mode is given, so the one-byte world map is read in 4BPP, where two neighbouring bytes
    // join into one cell. That yields tile numbers beyond the tileset without a map made for the
    // purpose.
    const testing::ProcessResult result =
        run({"render", "--tileset", tilesetPath("World.bmp"), "--map", world, "-o", "lacking.png"});
    EXPECT_EQ(result.status, 0);
    // The message is a notice, not a failure: the status stays 0 and the picture is written. It
    // gives the number of cells concerned and the first tile, on a single line however many cells
    // there are.
    EXPECT_EQ(result.err,
              "quendrel: " + world +
                  ": 782 celle nominano tile che il TileSet non ha (il primo è il tile 202): sono disegnate "
                  "vuote.\n");
    // Reading the picture back proves that it is complete and of the right size. The colours of
    // the empty cells are not compared here.
    const PictureLoad drawn = imaging::loadPicture(outputs.file("lacking.png"));
    ASSERT_TRUE(drawn.ok());
    // 4096 bytes in 4BPP are the 32 x 64 cells "Apri TileMap" offers.
    EXPECT_EQ(drawn.picture.width(), 32 * 8);
    EXPECT_EQ(drawn.picture.height(), 64 * 8);
}

// What a command prints must reach its reader: standard output on a full disk
// or closed is a failure with one line on standard error.
TEST_F(CommandLineCommands, AFailedWriteToStandardOutputFails) {
    const std::string map = mapPath("WorldRS.raw");
    // The shell lines redirect standard output where writing must fail: /dev/full reports a full
    // disk at each write, and >&- starts the program with the descriptor closed.
    const struct {
        const char* label;
        std::string shell;
        const char* said;
    } cases[] = {{"a full disk", kProgram + " info --map " + map + " --mode 8bpp > /dev/full",
                  "quendrel: "
                  "%s"
                  ": Impossibile scrivere sullo standard output: spazio su disco esaurito.\n"},
                 {"closed", kProgram + " --version >&-", "quendrel: Impossibile scrivere sullo standard output"},
                 {"help on a full disk", kProgram + " --help > /dev/full", "quendrel: Impossibile scrivere"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Goes through /bin/sh because runProcess collects standard output by itself, and the
        // redirection has to replace that for the program alone. Standard error is left as it was,
        // so the message still arrives.
        const testing::ProcessResult result = testing::runProcess("/bin/sh", {"-c", c.shell}, outputs.path());
        EXPECT_EQ(result.status, 1);
        // Exactly one newline: the failure must be told, and told once, even where both the
        // writing and the final flush could notice it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find("Impossibile scrivere sullo standard output"), std::string::npos) << result.err;
    }
    // The counter-check: the same --version succeeds when its output has somewhere to go, so the
    // failures above come from the redirection.
    const testing::ProcessResult fine = run({"--version"});
    EXPECT_EQ(fine.status, 0);
}

// A DISPLAY where no graphical server answers is one line and status 1, as an
// unset one is, not Qt's abort.
TEST_F(CommandLineCommands, ADisplayThatDoesNotAnswerIsOneLine) {
    // No arguments means the window is asked for, and no locale is set, so the message is in
    // Italian. The setting names a display number on which no server is expected to listen.
    const testing::ProcessResult result = run({}, {"DISPLAY=:987"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Quendrel: lo schermo «:987» (DISPLAY) non risponde: nessun server grafico è in ascolto lì; "
                          "avvia l'editor da una sessione grafica.\n");
}

// A map whose last byte is half a cell: convert (C included) and render refuse,
// with the byte count and the size that would hold the rest, as the window asks.
TEST_F(CommandLineCommands, AHalfCellLeftOverIsRefused) {
    Bytes map = testing::readAll(mapPath("Ruby.raw"));
    // The expected message has 1281 and 1280 written out, so the test stops here if the built-in
    // map ever changes length and does not fail later on a puzzling text.
    ASSERT_EQ(map.size(), 1280u);
    map.push_back(0x05);
    testing::writeAll(folder.file("half.raw"), map);
    const std::string said = "quendrel: " + folder.file("half.raw") +
                             ": Il file ha 1281 byte in 4BPP: la mappa di 32 × 20 celle ne tiene 1280 e l'ultimo "
                             "byte, che non fa una cella intera, andrebbe perso.\n";
    // The three commands end with the output's name, which the loop takes from words.back() for
    // the trace and for the check that no file appeared. A new row must keep -o last.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"convert", "--map", folder.file("half.raw"), "--from", "4bpp", "--to", "c", "-o",
                                   "half.c"},
          {"convert", "--map", folder.file("half.raw"), "--from", "4bpp", "--to", "8bpp-text", "-o", "half2.raw"},
          {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", folder.file("half.raw"), "-o", "half.png"}}) {
        SCOPED_TRACE(words[0] + " " + words.back());
        const testing::ProcessResult result = run(words);
        EXPECT_EQ(result.status, 1);
        // The same sentence for a conversion to source, a conversion to another format and a
        // picture: the refusal comes from the map's length alone, whatever was to be made of it.
        EXPECT_EQ(result.err, said);
        EXPECT_FALSE(std::filesystem::exists(outputs.file(words.back())));
    }
}

// A map file shorter than one cell, or longer than the largest map, is refused
// by render as by convert, in the same words, before any size is offered for it.
TEST_F(CommandLineCommands, AMapOfLessThanACellOrPastTheLargestIsRefused) {
    testing::writeAll(folder.file("byte.raw"), Bytes{0x01});
    // 256 × 256 cells at two bytes are 131072 bytes, and this file is one whole cell longer. With
    // a single byte more, the refusal for half a cell could have answered in place of the one for
    // size.
    testing::writeAll(folder.file("long.raw"), Bytes(131074, 0));
    const std::string lessThanACell =
        ": Il file ha 1 byte in 4BPP: meno di una cella intera, che ne vuole 2, e quindi nessuna mappa da leggere.\n";
    const std::string tooLarge =
        ": Il file è più grande di qualunque mappa: 256 × 256 celle sono 131072 byte in 4BPP.\n";
    const struct {
        std::vector<std::string> words;
        std::string said;
    } cases[] = {
        {{"render", "--tileset", tilesetPath("Ruby.gif"), "--map", folder.file("byte.raw"), "-o", "byte.png"},
         lessThanACell},
        {{"convert", "--map", folder.file("byte.raw"), "--from", "4bpp", "--to", "8bpp", "-o", "byte8.raw"},
         lessThanACell},
        {{"render", "--tileset", tilesetPath("Ruby.gif"), "--map", folder.file("long.raw"), "-o", "long.png"},
         tooLarge},
        {{"convert", "--map", folder.file("long.raw"), "--from", "4bpp", "--to", "8bpp", "-o", "long8.raw"}, tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + c.words.back());
        const testing::ProcessResult result = run(c.words);
        EXPECT_EQ(result.status, 1);
        // The map's path is the fifth word for render, after --tileset and its value, and the
        // third for convert. The rows must keep this order of options for the index to find it.
        EXPECT_EQ(result.err, "quendrel: " + c.words[c.words[0] == "render" ? 4 : 2] + c.said);
        EXPECT_FALSE(std::filesystem::exists(outputs.file(c.words.back())));
    }
}

// A palette is read only in a format it is known by: bare BGR555 words only from
// a file named for them, and the head of a picture is a damaged picture.
TEST_F(CommandLineCommands, APaletteIsReadOnlyAsWhatItIs) {
    // Eight bytes are four BGR555 words of two bytes each. The same content is written under two
    // names, so the difference in outcome can come from the extension alone.
    const Bytes words{0x00, 0x00, 0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C};
    testing::writeAll(folder.file("words.gbapal"), words);
    testing::writeAll(folder.file("words.raw"), words);
    Bytes gif = testing::readAll(tilesetPath("Ruby.gif"));
    // The cut file is named .pal, one of the endings under which bare words are accepted, and its
    // 500 bytes are an even number that would pass as 250 colours. It is refused only if the
    // picture's signature is looked at before the name is believed.
    gif.resize(500);
    testing::writeAll(folder.file("head.pal"), gif);
    // Tileset and map stay the same and are good, so the palette alone decides the result. The
    // output is named after it, which keeps the three runs apart in the checks at the end.
    const auto renderWith = [&](const std::string& palette) {
        return run({"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
                    folder.file(palette), "-o", palette + ".png"});
    };
    EXPECT_EQ(renderWith("words.gbapal").status, 0);
    const testing::ProcessResult raw = renderWith("words.raw");
    EXPECT_EQ(raw.status, 1);
    EXPECT_EQ(raw.err, "quendrel: " + folder.file("words.raw") +
                           ": Impossibile caricare la palette: Il file non è una palette riconosciuta: JASC-PAL, GIMP, "
                           "RIFF, o parole BGR555 in un file .gbapal, .bin o .pal.\n");
    const testing::ProcessResult head = renderWith("head.pal");
    EXPECT_EQ(head.status, 1);
    // The wording is left open and just the single line is required, since this test is about how
    // the file is taken, not about the sentence.
    EXPECT_EQ(std::count(head.err.begin(), head.err.end(), '\n'), 1) << head.err;
    EXPECT_FALSE(std::filesystem::exists(outputs.file("words.raw.png")));
    EXPECT_FALSE(std::filesystem::exists(outputs.file("head.pal.png")));
}

// What a save killed between naming its file and renaming it left is gone when
// the program next starts in that folder; a live program's own is left alone.
TEST_F(CommandLineCommands, AKilledSavesLeftoverIsRemovedAtTheNextStart) {
    // A child that ends at once gives a process number that did exist and no longer does. _exit
    // skips the exit handlers and buffered output the child inherited from the test program, which
    // would otherwise run or be printed twice.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // The process number in the name is what tells a leftover from a file in use. waitpid has
    // already collected the child by now; until then its number would still count as an existing
    // process.
    const std::string leftover = outputs.file(".quendrel-" + std::to_string(gone) + "-0.tmp");
    // The test's own number serves as the live program, since this process is certain to be
    // running while the other one looks.
    const std::string alive = outputs.file(".quendrel-" + std::to_string(::getpid()) + "-0.tmp");
    testing::writeAll(leftover, Bytes{1, 2, 3});
    testing::writeAll(alive, Bytes{1, 2, 3});
    // Even a command that writes no file clears the folder, and it does so in its working folder,
    // which is outputs.
    EXPECT_EQ(run({"--version"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(alive));
    std::filesystem::remove(alive);
}

TEST_F(CommandLineCommands, HelpAndVersionPrintAndSucceed) {
    const testing::ProcessResult help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // A result of 0 from rfind means that the text begins with these words.
    EXPECT_EQ(help.out.rfind("Uso: quendrel", 0), 0u);
    for (const char* word :
         {"render", "convert", "info", "--tileset", "--palette", "--palette-bank", "--from", "--to", "--size"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(help.err, "");
    const testing::ProcessResult version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version macro is a string literal and is joined to its neighbours at compile time, so
    // the program and the test must be built with the same value.
    EXPECT_EQ(version.out, "quendrel " QUENDREL_VERSION "\n");
}

// The command line speaks as the window does: English under an English locale,
// Italian under any other, --lang (anywhere on the line) over both.
TEST_F(CommandLineCommands, MessagesSpeakTheLanguageOfTheLocaleOrOfLang) {
    const std::string missing = folder.file("none.raw");
    const std::string englishMissing = "quendrel: " + missing + ": Cannot read the file: the file does not exist.\n";
    const std::string italianMissing = "quendrel: " + missing + ": Impossibile leggere il file: il file non esiste.\n";
    // A wrong command line gives two lines, the second pointing to --help, while a problem with a
    // file gives one. Both kinds are compared in both languages to catch a sentence that stays
    // untranslated.
    const std::string englishUsage = "quendrel: unknown option «--frob»\n"
                                     "Use «quendrel --help» for the list of commands and options.\n";
    const std::string italianUsage = "quendrel: opzione sconosciuta «--frob»\n"
                                     "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n";
    // A locale counts as English by its language, whatever the country: en_US and en_GB both do.
    // LC_ALL wins over LANG as usual, and with "C" or no locale at all the answer is Italian.
    const struct {
        const char* label;
        std::vector<std::string> locale;
        std::vector<std::string> lang; // put before the command and after it
        bool english;
    } cases[] = {
        {"English locale", {"LANG=en_US.UTF-8"}, {}, true},
        {"Italian locale", {"LANG=it_IT.UTF-8"}, {}, false},
        {"C locale", {"LANG=C"}, {}, false},
        {"no locale", {}, {}, false},
        {"LC_ALL over LANG", {"LANG=it_IT.UTF-8", "LC_ALL=en_GB.UTF-8"}, {}, true},
        {"--lang en over an Italian locale", {"LANG=it_IT.UTF-8"}, {"--lang", "en"}, true},
        {"--lang=it over an English locale", {"LANG=en_US.UTF-8"}, {"--lang=it"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Takes the words by value, so each call starts from an unchanged list. For `first` the
        // language option stands before the command, otherwise at the end of the line. With an
        // empty lang the insertion changes nothing, and both positions give the same line.
        const auto with = [&c](std::vector<std::string> words, bool first) {
            words.insert(first ? words.begin() : words.end(), c.lang.begin(), c.lang.end());
            return words;
        };
        const testing::ProcessResult help = run(with({"--help"}, true), c.locale);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(c.english ? "Usage: quendrel" : "Uso: quendrel", 0), 0u) << help.out;
        EXPECT_NE(help.out.find(c.english ? "Exit status: 0 success" : "Stato di uscita: 0 riuscito"),
                  std::string::npos);
        for (const bool first : {true, false}) {
            const testing::ProcessResult info = run(with({"info", "--map", missing}, first), c.locale);
            EXPECT_EQ(info.status, 1);
            EXPECT_EQ(info.err, c.english ? englishMissing : italianMissing);
            // The language has to be known even though the line is wrong: with the option at the
            // end it comes after --frob, so the complaint about --frob cannot be worded until the
            // whole line has been searched for --lang.
            const testing::ProcessResult usage = run(with({"convert", "--frob"}, first), c.locale);
            EXPECT_EQ(usage.status, 2);
            EXPECT_EQ(usage.err, c.english ? englishUsage : italianUsage);
        }
    }
    // What info prints, and a reason built from parts (a mode's name, counts of cells).
    const testing::ProcessResult info =
        run({"info", "--map", mapPath("WorldRS.raw"), "--mode", "8bpp-text"}, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(info.status, 0);
    // In 8BPP Text a cell is two bytes, so the same 4096 bytes that make 4096 cells in 8BPP make
    // 2048 here. The text is cut at the first newline to compare one line alone.
    EXPECT_EQ(info.out.substr(0, info.out.find('\n')),
              mapPath("WorldRS.raw") + ": 4096 bytes in 8BPP Text, 2048 cells");
    EXPECT_NE(info.out.find("Sizes (columns × rows): "), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\nPalettes: none, the 8BPP Text format does not record them\n"), std::string::npos)
        << info.out;
    // Here --lang stands between the command's other options and no locale is set, so English can
    // come from the option alone. A map of 2 × 2 cells at two bytes each needs 8 bytes.
    const testing::ProcessResult tooShort = run({"convert", "--lang", "en", "--map", mapPath("WorldRS.raw"), "--size",
                                                 "2x2", "--from", "4bpp", "--to", "8bpp", "-o", "out.raw"});
    EXPECT_EQ(tooShort.status, 1);
    EXPECT_EQ(tooShort.err, "quendrel: " + mapPath("WorldRS.raw") +
                                ": The file has 4096 bytes, but the map of 2 × 2 cells needs 8 in 4BPP.\n");
    // A language --lang does not know is a usage error, in the locale's language.
    const testing::ProcessResult wrong = run({"info", "--lang", "fr", "--map", missing}, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "quendrel: unknown language \"fr\" for --lang (allowed: it, en)\n"
                         "Use «quendrel --help» for the list of commands and options.\n");
}

TEST_F(CommandLineCommands, EachProblemHasItsStatusAndOneLineAndWritesNothing) {
    const std::string useHelp = "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.\n";
    const std::string world = mapPath("WorldRS.raw");
    const std::string none = folder.file("none");
    // Has the opening bytes of a GIF and then nothing usable, so it is told as a damaged picture.
    // The text file below has no picture's signature and is told as no picture at all.
    testing::writeAll(folder.file("text.gif"), Bytes{'G', 'I', 'F', '8', '9', 'a', '?'});
    testing::writeAll(folder.file("text.txt"), Bytes{'m', 'a', 'p', '\n'});
    // Bare palette words are two bytes each. Three bytes leave the last word half read, which the
    // message reports as byte 3.
    testing::writeAll(folder.file("odd.gbapal"), Bytes{'m', 'a', 'p'});
    const Bytes bmp = testing::readAll(tilesetPath("World.bmp"));
    // Enough of the file is kept for its header to be read, while the pixels it announces are
    // missing. A picture filled in from what is there would pass unnoticed if the length were not
    // checked.
    testing::writeAll(folder.file("cut.bmp"), Bytes(bmp.begin(), bmp.begin() + 2000));
    // A JPEG without its scan: the decoder's own complaint would come before the program's line.
    testing::writeAll(folder.file("noscan.jpg"), Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10,
                                                       0x01, 0x01, 0x11, 0x00, 0xFF, 0xD9});
    // A real photograph under a palette's name. It must be recognised by content and refused for
    // having no colour table, not read as bare words because of the .pal ending.
    testing::writeAll(folder.file("photo.pal"),
                      testing::readAll(std::string(QUENDREL_SOURCE_DIR) + "/tests/data/imaging/corpus/baseline.jpg"));
    // Three cells: "Apri TileMap" offers 2 × 2 for them.
    testing::writeAll(folder.file("six.raw"), Bytes{1, 0, 2, 0, 3, 0});
    const std::string out = outputs.file("out.png");
    const std::string render = "render";
    // Status 2 is for a wrong command line and brings the pointer to --help as a second line;
    // status 1 is for files and their contents. Some texts follow from numbers: bank 1 begins at
    // colour 16, so 256 colours would reach 271; 32 × 20 is refused for screenblocks because 20 is
    // no multiple of 32; in the last row the header is named because it is the first of the two
    // files to be written.
    const struct {
        const char* label;
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {"unknown option", {"render", "--frob"}, 2, "quendrel: opzione sconosciuta «--frob»\n" + useHelp},
        {"option without its value",
         {"convert", "--map"},
         2,
         "quendrel: l'opzione «--map» vuole un valore\n" + useHelp},
        {"option missing",
         {"render", "--map", world, "-o", out},
         2,
         "quendrel: il comando render vuole l'opzione «--tileset»\n" + useHelp},
        {"missing tileset",
         {"render", "--tileset", none + ".gif", "--map", world, "-o", out},
         1,
         "quendrel: " + none + ".gif: Impossibile aprire il TileSet selezionato: il file non esiste.\n"},
        {"a JPEG without its scan",
         {"render", "--tileset", folder.file("noscan.jpg"), "--map", world, "-o", out},
         1,
         "quendrel: " + folder.file("noscan.jpg") +
             ": Impossibile aprire il TileSet selezionato: il file è danneggiato o incompleto.\n"},
        {"missing map",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", none + ".raw", "-o", out},
         1,
         "quendrel: " + none +
             ".raw: Si è verificato un errore durante il caricamento. Impossibile leggere il file: il file non "
             "esiste.\n"},
        {"missing map to convert",
         {"convert", "--map", none + ".raw", "--from", "4bpp", "--to", "c", "-o", out},
         1,
         "quendrel: " + none + ".raw: Impossibile leggere il file: il file non esiste.\n"},
        {"missing map to tell of",
         {"info", "--map", none + ".raw"},
         1,
         "quendrel: " + none + ".raw: Impossibile leggere il file: il file non esiste.\n"},
        {"a size that does not fit, render",
         {"render", "--tileset", tilesetPath("World.bmp"), "--map", world, "--mode", "8bpp", "--size", "32x32", "-o",
          out},
         1,
         "quendrel: " + world + ": Il file ha 4096 byte, ma la mappa di 32 × 32 celle ne richiede 1024.\n"},
        {"a size that does not fit, convert",
         {"convert", "--map", world, "--from", "8bpp", "--size", "32x32", "--to", "4bpp", "-o", out},
         1,
         "quendrel: " + world + ": Il file ha 4096 byte, ma la mappa di 32 × 32 celle ne richiede 1024 in 8BPP.\n"},
        {"a tileset that is no picture",
         {"render", "--tileset", folder.file("text.txt"), "--map", world, "-o", out},
         1,
         "quendrel: " + folder.file("text.txt") +
             ": Impossibile aprire il TileSet selezionato: il file non è un'immagine valida (sono accettati GIF, BMP, "
             "JPEG e PNG).\n"},
        {"a tileset damaged",
         {"render", "--tileset", folder.file("text.gif"), "--map", world, "-o", out},
         1,
         "quendrel: " + folder.file("text.gif") +
             ": Impossibile aprire il TileSet selezionato: il file è danneggiato o incompleto.\n"},
        {"a tileset cut short",
         {"render", "--tileset", folder.file("cut.bmp"), "--map", world, "-o", out},
         1,
         "quendrel: " + folder.file("cut.bmp") +
             ": Impossibile aprire il TileSet selezionato: il file è danneggiato o incompleto.\n"},
        {"a folder for a tileset",
         {"render", "--tileset", folder.path(), "--map", world, "-o", out},
         1,
         "quendrel: " + folder.path() +
             ": Impossibile aprire il TileSet selezionato: il file non può essere letto: il nome scelto è quello di "
             "una "
             "cartella.\n"},
        {"a map short of the size offered for it",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", folder.file("six.raw"), "-o", out},
         1,
         "quendrel: " + folder.file("six.raw") +
             ": Si è verificato un errore durante il caricamento. Il file ha 6 byte, la mappa ne richiede 8.\n"},
        {"a palette that is none",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
          folder.file("odd.gbapal"), "-o", out},
         1,
         "quendrel: " + folder.file("odd.gbapal") +
             ": Impossibile caricare la palette: Il file palette ha un numero dispari di byte: il byte 3 è "
             "incompleto.\n"},
        {"a damaged picture as the palette",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
          folder.file("text.gif"), "-o", out},
         1,
         "quendrel: " + folder.file("text.gif") +
             ": Impossibile caricare la palette: il file è danneggiato o incompleto.\n"},
        {"a truecolour picture as the palette",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
          tilesetPath("World.bmp"), "-o", out},
         1,
         "quendrel: " + tilesetPath("World.bmp") +
             ": Impossibile caricare la palette: L'immagine è a colori reali: non ha una tavola dei colori da usare "
             "come palette.\n"},
        {"a photograph named as a palette",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
          folder.file("photo.pal"), "-o", out},
         1,
         "quendrel: " + folder.file("photo.pal") +
             ": Impossibile caricare la palette: L'immagine è a colori reali: non ha una tavola dei colori da usare "
             "come palette.\n"},
        {"a palette past colour 255",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--palette",
          folder.file("palette.pal"), "--palette-bank", "1", "-o", out},
         1,
         "quendrel: " + folder.file("palette.pal") +
             ": Dal banco 1 i 256 colori della palette vanno oltre il colore 255: possono cominciare al più dal "
             "banco 0.\n"},
        {"a palette for a truecolour tileset",
         {"render", "--tileset", tilesetPath("World.bmp"), "--map", world, "--mode", "8bpp", "--palette",
          folder.file("palette.pal"), "-o", out},
         1,
         "quendrel: " + tilesetPath("World.bmp") +
             ": TileSet a colori reali: le palette non si possono mostrare (--palette vuole un TileSet a colori "
             "indicizzati: GIF, o PNG e BMP con tavolozza).\n"},
        {"what 8bpp cannot hold",
         {"convert", "--map", mapPath("Ruby.raw"), "--from", "4bpp", "--to", "8bpp", "-o", outputs.file("r.raw")},
         1,
         "quendrel: " + mapPath("Ruby.raw") +
             ": Il formato 8BPP non può contenere questo TileMap: 25 celle sono capovolte (la prima in colonna 24, "
             "riga "
             "2).\n"},
        {"a picture in a missing folder",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "-o",
          outputs.file("nowhere/out.png")},
         1,
         "quendrel: " + outputs.file("nowhere/out.png") +
             ": Impossibile salvare l'immagine: impossibile scrivere il file: la cartella non esiste.\n"},
        {"screenblocks at a size not a multiple of 32, render",
         {"render", "--tileset", tilesetPath("Ruby.gif"), "--map", mapPath("Ruby.raw"), "--layout", "screenblocks",
          "-o", out},
         1,
         "quendrel: " + mapPath("Ruby.raw") +
             ": L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di 32 × 20 celle.\n"},
        {"screenblocks at a size not a multiple of 32, convert",
         {"convert", "--map", mapPath("Ruby.raw"), "--from", "4bpp", "--to", "4bpp", "--to-layout", "screenblocks",
          "-o", outputs.file("r.raw")},
         1,
         "quendrel: " + mapPath("Ruby.raw") +
             ": L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di 32 × 20 celle.\n"},
        {"screenblocks in 8bpp",
         {"info", "--map", world, "--mode", "8bpp", "--layout", "screenblocks"},
         2,
         "quendrel: «--layout screenblocks» vale solo per 4bpp e 8bpp-text, due byte a cella\n" + useHelp},
        {"an order that is none",
         {"convert", "--map", world, "--from", "8bpp", "--to", "4bpp", "--to-layout", "columns", "-o", out},
         2,
         "quendrel: ordine non valido «columns» per «--to-layout»: scegli rows o screenblocks\n" + useHelp},
        {"source in a missing folder",
         {"convert", "--map", mapPath("Ruby.raw"), "--from", "4bpp", "--to", "c", "-o", outputs.file("nowhere/m.c")},
         1,
         "quendrel: " + outputs.file("nowhere/m.h") + ": Impossibile scrivere il file: la cartella non esiste.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The rows share one output name where they can. That is possible because no case may
        // write it, so nothing has to be cleared between them.
        const testing::ProcessResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        // Looks at the whole folder and not just at the named output, so a half-written header or
        // a temporary file from an abandoned save is caught too. Scratch files made above lie in
        // folder and do not count.
        EXPECT_TRUE(outputs.entries().empty());
    }
}

// An output path is the system's bytes: a folder whose name is not UTF-8 is
// written in, and a path past the system's limits is said to be too long, as
// convert says it, not taken for a folder that is missing.
TEST_F(CommandLineCommands, RenderWritesWhereTheBytesOfItsPathLead) {
    const std::vector<std::string> render{"render", "--tileset",         tilesetPath("Ruby.gif"),
                                          "--map",  mapPath("Ruby.raw"), "-o"};
    // Copies the common words and adds the output last, where the -o at their end is waiting for
    // its value.
    const auto renderTo = [&](const std::string& output) {
        std::vector<std::string> arguments = render;
        arguments.push_back(output);
        return run(arguments);
    };
    // The byte FF does not occur in valid UTF-8. A path turned into text and back on its way to
    // the writer would come out different, and the picture would be missing or in another place.
    const std::string odd = outputs.file("d\xff");
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    const testing::ProcessResult written = renderTo(odd + "/o\xfe.png");
    EXPECT_EQ(written.status, 0) << written.err;
    const Bytes png = testing::readAll(odd + "/o\xfe.png");
    // The length is tested first so that the range from byte 1 to byte 4 exists. A PNG begins with
    // one byte outside ASCII and then these three letters.
    EXPECT_TRUE(png.size() > 4 && std::equal(png.begin() + 1, png.begin() + 4, "PNG"));
    // Cleared so that the checks for an empty folder in the loop below start from nothing.
    std::filesystem::remove_all(odd);

    // A name past NAME_MAX, a folder's name past it, a whole path past PATH_MAX.
    std::string deep = outputs.path();
    // Each step adds a short name, so no single part breaks the limit for names and just the path
    // as a whole grows past PATH_MAX. The folders are never created: the length has to be reported
    // before their absence.
    while (deep.size() <= PATH_MAX) {
        deep += "/d";
    }
    for (const std::string& tooLong : {outputs.file(std::string(NAME_MAX + 1, 'n') + ".png"),
                                       outputs.file(std::string(NAME_MAX + 1, 'd') + "/o.png"), deep + "/o.png"}) {
        const testing::ProcessResult refused = renderTo(tooLong);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.err, "quendrel: " + tooLong +
                                   ": Impossibile salvare l'immagine: impossibile scrivere il file: il nome del file è "
                                   "troppo lungo.\n");
        EXPECT_TRUE(outputs.entries().empty());
    }
}

// The window's "Salva Immagine" of `map` (32 x 20) over `tileset` with the palette
// colours shown, after `choosePalette` picked the palette; the messages it showed.
Bytes paletteExport(const std::string& tileset, const std::string& map, const std::string& out,
                    const std::function<void(testing::FakePlatform&, Form1&)>& choosePalette,
                    std::vector<std::string>& messages) {
    // Follows the same order as openInWindow for a fixed size and the starting mode. It is a free
    // function without assertions; a failed step shows in the returned bytes or in the messages.
    PictureFilesPlatform p;
    MainWindowModel w(p);
    Form1& f = w.form;
    p.dialogAnswers.push_back(tileset);
    f.openTilesetMenu.click();
    p.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 32, 20});
    p.dialogAnswers.push_back(map);
    f.openTileMapMenu.click();
    f.showPaletteColoursMenu.click();
    // Runs after the palette's colours are switched on, so the chosen palette takes effect in a
    // view that already shows them. The callback queues its own answers, because loading a file
    // asks for a path and a bank while the tileset's palette asks for nothing.
    choosePalette(p, f);
    p.dialogAnswers.push_back(out);
    f.saveImageMenu.click();
    // Adds to the caller's list without clearing it, so one list can collect the messages of two
    // exports, as the test of the tileset's colour table does.
    for (const testing::FakePlatform::Message& m : p.messages) {
        messages.push_back(m.text);
    }
    return testing::readAll(out);
}

// A game's background: the intro map with most cells in palette 14, some in 0 and
// a few in 3, and the game's 16 colours loaded at bank 14. Every pixel is the
// file's colour for palette 14, the tileset's own for palette 0, black for
// palette 3 (told once, with the count), value 0 the backdrop; and the window
// draws the same.
TEST_F(CommandLineCommands, APaletteAtBank14DrawsAGamesMapAsTheWindowDoes) {
    Bytes map = testing::readAll(mapPath("Sapphire.raw"));
    std::vector<int> palettes;
    int inBank3 = 0;
    for (std::size_t k = 0; k < map.size() / 2; ++k) {
        // The test for palette 3 comes first, so it wins where both rules match: cell 203 leaves 3
        // when divided by 50 and 0 when divided by 7, and gets palette 3.
        const int palette = k % 50 == 3 ? 3 : k % 7 == 0 ? 0 : 14;
        // Counted while the cells are made because the program must report this very number. With
        // the 640 cells of a 32 × 20 map they are cells 3, 53 and so on to 603, 13 in all.
        inBank3 += palette == 3 ? 1 : 0;
        palettes.push_back(palette);
        // The low four bits are kept, since they hold two tile bits and the flips, and just the
        // palette is replaced. A high byte of 36 with palette 14 becomes E6.
        map[2 * k + 1] = static_cast<std::uint8_t>((map[2 * k + 1] & 0x0F) | palette << 4);
    }
    testing::writeAll(folder.file("battle.bin"), map);
    std::vector<Rgb> game;
    std::string pal = "JASC-PAL\n0100\n16\n";
    for (int k = 0; k < 16; ++k) {
        // The colours are kept as values for the check below and written as text for the program,
        // from the same formula. Colour 3 is 247, 24, 48, so neighbouring entries differ in each
        // channel.
        game.push_back(rgb(250 - k, 8 * k, 16 * k));
        pal += std::to_string(250 - k) + " " + std::to_string(8 * k) + " " + std::to_string(16 * k) + "\n";
    }
    testing::writeAll(folder.file("battle.pal"), Bytes(pal.begin(), pal.end()));

    // Bank 14 puts the 16 colours at places 224 to 239. The size is given, so the result does not
    // rest on the size offered for the file.
    const testing::ProcessResult result =
        run({"render", "--tileset", tilesetPath("Sapphire.gif"), "--map", folder.file("battle.bin"), "--size", "32x20",
             "--palette", folder.file("battle.pal"), "--palette-bank", "14", "-o", outputs.file("battle.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    // Cells in palette 0 are not counted, because that bank keeps the tileset's own colours. The
    // same sentence, without the program's prefix, is expected from the window at the end.
    const std::string told =
        std::to_string(inBank3) + " celle usano banchi della palette senza colori (3): i colori che mancano sono neri.";
    EXPECT_EQ(result.err, "quendrel: " + folder.file("battle.pal") + ": " + told + "\n");

    const PictureLoad tileset = imaging::loadPicture(tilesetPath("Sapphire.gif"));
    // A reference into `tileset`, which therefore has to stay alive through the loop. The indexes
    // are needed because the palette is applied to colour numbers; the picture's finished colours
    // would not tell which entry a pixel used.
    const ColourIndexes& indexes = tileset.colourIndexes;
    ASSERT_FALSE(indexes.empty());
    const PictureLoad drawn = imaging::loadPicture(outputs.file("battle.png"));
    ASSERT_TRUE(drawn.ok());
    ASSERT_EQ(drawn.picture.width(), 256);
    int mismatches = 0;
    // Draws the map a second time by hand, from the cell's bits to the expected colour, so the
    // picture is checked against the format and not just against the window, which could share a
    // mistake with the command.
    for (int k = 0; k < 32 * 20; ++k) {
        const int tile = map[2 * static_cast<std::size_t>(k)] | (map[2 * static_cast<std::size_t>(k) + 1] & 3) << 8;
        const bool flipH = (map[2 * static_cast<std::size_t>(k) + 1] & 4) != 0;
        const bool flipV = (map[2 * static_cast<std::size_t>(k) + 1] & 8) != 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The tileset has 16 tiles a row. Tile 37 is in column 5 of row 2, so its pixels
                // start at 40, 16. A horizontal flip reads the row from the right: x = 0 takes
                // pixel 47.
                const int sx = 8 * (tile % 16) + (flipH ? 7 - x : x);
                const int sy = 8 * (tile / 16) + (flipV ? 7 - y : y);
                // The remainder by 16 is the colour's place within a bank; the cell's palette then
                // says which bank it is taken from.
                const int value = indexes.indexes[static_cast<std::size_t>(sy * indexes.width + sx)] % 16;
                const int palette = palettes[static_cast<std::size_t>(k)];
                // Value 0 is decided before the palette is looked at: it shows the table's first
                // colour in every bank, even in the one without colours, where the other values
                // are black.
                const Rgb expected = value == 0      ? indexes.table[0]
                                     : palette == 14 ? game[static_cast<std::size_t>(value)]
                                     : palette == 0  ? indexes.table[static_cast<std::size_t>(value)]
                                                     : rgb(0, 0, 0);
                // The drawn pixels carry an opaque alpha byte, so it is set in the expected colour
                // before comparing. Differences are counted and not asserted one by one, because a
                // wrong bank would otherwise give thousands of failures for 40960 pixels.
                mismatches += drawn.picture.pixel(8 * (k % 32) + x, 8 * (k / 32) + y) != (expected | 0xFF000000u);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);

    std::vector<std::string> messages;
    const Bytes window = paletteExport(
        tilesetPath("Sapphire.gif"), folder.file("battle.bin"), folder.file("window-battle.png"),
        [this](testing::FakePlatform& p, Form1& f) {
            // Loading a palette asks first for the file and then for the bank to put it in, so
            // both answers must be waiting when the item is clicked.
            p.dialogAnswers.push_back(folder.file("battle.pal"));
            p.numberAnswers.push_back(14);
            f.loadPaletteMenu.click();
        },
        messages);
    EXPECT_EQ(testing::readAll(outputs.file("battle.png")), window);
    EXPECT_EQ(messages, std::vector<std::string>{told});
}

// "Palette del TileSet" on the command line: --palette tileset, or the tileset's
// colour table as a PNG of its own (named .pal: its content tells it is a picture).
TEST_F(CommandLineCommands, TheTilesetsColourTableByWordOrAsAPictureIsPaletteDelTileSet) {
    const PictureLoad tileset = imaging::loadPicture(tilesetPath("Sapphire.gif"));
    ASSERT_TRUE(tileset.ok());
    const std::string png = folder.file("table.png");
    // Passing the colour table makes the saved PNG an indexed one with the tileset's colours in
    // their order. It is written under .png, because the path is what tells savePicture the
    // format, and renamed afterwards.
    ASSERT_TRUE(imaging::savePicture(tileset.picture, png, tileset.colourIndexes.table).ok());
    std::filesystem::rename(png, folder.file("table.pal"));
    // Checks the input of the test itself: if the table did not survive saving and loading, the
    // comparison below would fail for a reason that has nothing to do with the command.
    ASSERT_EQ(imaging::loadPicture(folder.file("table.pal")).colourIndexes.table, tileset.colourIndexes.table);

    std::vector<std::string> messages;
    const Bytes window = paletteExport(
        tilesetPath("Sapphire.gif"), mapPath("Sapphire.raw"), folder.file("window.png"),
        [](testing::FakePlatform&, Form1& f) { f.tilesetPaletteMenu.click(); }, messages);
    EXPECT_TRUE(messages.empty());
    // Two spellings of one choice: the word "tileset", which is not a file's name here, and a
    // picture holding the same colours. Both must give the picture of the window's menu item, with
    // nothing on standard error.
    for (const std::string& palette : {std::string("tileset"), folder.file("table.pal")}) {
        SCOPED_TRACE(palette);
        const testing::ProcessResult result = run({"render", "--tileset", tilesetPath("Sapphire.gif"), "--map",
                                                   mapPath("Sapphire.raw"), "--palette", palette, "-o", "out.png"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(testing::readAll(outputs.file("out.png")), window);
    }
    // The window's "Carica palette..." takes the picture's table as well.
    const Bytes loaded = paletteExport(
        tilesetPath("Sapphire.gif"), mapPath("Sapphire.raw"), folder.file("window-loaded.png"),
        [this](testing::FakePlatform& p, Form1& f) {
            p.dialogAnswers.push_back(folder.file("table.pal"));
            // Bank 0, so that the picture's table lands on the colour numbers it has in the
            // tileset. The messages go into the same list as before, which was empty, and must
            // leave it so.
            p.numberAnswers.push_back(0);
            f.loadPaletteMenu.click();
        },
        messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(loaded, window);
}

// Tilesets as games keep them: several files one after another render as the
// one picture of all their tiles, --first-tile shifts what the cells name, and
// .4bpp tile graphics render as the indexed picture of the same tiles.
TEST_F(CommandLineCommands, TilesetsOfSeveralFilesAndAFirstTileRenderAsOnePicture) {
    // Tile k of a picture made from `first` on: colours of its own in every tile and pixel.
    const auto tiles = [](int first, int cols, int rows) {
        Picture p(8 * cols, 8 * rows);
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                // Tiles are numbered along the rows of this picture, starting from `first`. In a
                // picture 5 tiles wide that starts at 12, the tile in column 2 is number 14.
                const int t = first + x / 8 + cols * (y / 8);
                // The colour depends on the tile's number and on the place inside the tile, so a
                // wrong tile, a flip or a shift by a pixel changes it. Tile 13 at x = 2, y = 1 is
                // 117, 67, 21.
                p.setPixel(x, y, rgb(t * 9 % 256, (t * 5 + x % 8) % 256, (t + 8 * (y % 8)) % 256));
            }
        }
        return p;
    };
    // The two files differ in width and in format. The second's tiles must go on from 12 by count;
    // placing the pictures side by side or one under the other would number them differently.
    ASSERT_TRUE(imaging::savePicture(tiles(0, 4, 3), folder.file("a.png")).ok());  // tiles 0 ... 11
    ASSERT_TRUE(imaging::savePicture(tiles(12, 5, 1), folder.file("b.bmp")).ok()); // tiles 12 ... 16
    Picture whole(32, 40);                                                         // the 17 tiles, 4 a row
    const Picture a = tiles(0, 4, 3);
    const Picture b = tiles(12, 5, 1);
    for (int t = 0; t < 17; ++t) {
        // Finds tile t in the file that holds it. Tile 14 is number 2 of the second picture, at
        // pixel 16, 0, and goes to column 2 of row 3 in the whole one, at 16, 24. The three places
        // after tile 16 stay unset, and no cell names them.
        const Picture& from = t < 12 ? a : b;
        const int k = t < 12 ? t : t - 12;
        const int cols = t < 12 ? 4 : 5;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                whole.setPixel(8 * (t % 4) + x, 8 * (t / 4) + y, from.pixel(8 * (k % cols) + x, 8 * (k / cols) + y));
            }
        }
    }
    ASSERT_TRUE(imaging::savePicture(whole, folder.file("whole.png")).ok());
    // Tiles 0 ... 16, and the same shifted by 0x123.
    Bytes map;
    Bytes shifted;
    for (int i = 0; i < 32 * 20; ++i) {
        const int tile = i % 17;
        map.insert(map.end(), {static_cast<std::uint8_t>(tile), static_cast<std::uint8_t>(tile >> 8)});
        // The numbers run from 0x123 to 0x133, so they need the high byte. With --first-tile 0x123
        // the first cell's number means tile 0 again.
        shifted.insert(shifted.end(),
                       {static_cast<std::uint8_t>(tile + 0x123), static_cast<std::uint8_t>((tile + 0x123) >> 8)});
    }
    testing::writeAll(folder.file("map.raw"), map);
    testing::writeAll(folder.file("shifted.raw"), shifted);
    const std::string size = "32x20";
    // In the last row --map stands between the two --tileset options: the order of the tilesets
    // among themselves counts, not what lies between them.
    for (const auto& [output, arguments] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"whole.png", {"--tileset", folder.file("whole.png"), "--map", folder.file("map.raw")}},
             {"two.png",
              {"--tileset", folder.file("a.png"), "--tileset", folder.file("b.bmp"), "--map", folder.file("map.raw")}},
             {"first.png",
              {"--tileset", folder.file("a.png"), "--map", folder.file("shifted.raw"), "--tileset",
               folder.file("b.bmp"), "--first-tile", "0x123"}}}) {
        std::vector<std::string> words{"render", "--size", size, "-o", output};
        words.insert(words.end(), arguments.begin(), arguments.end());
        const testing::ProcessResult result = run(words);
        ASSERT_EQ(result.status, 0) << output << ": " << result.err;
    }
    const Bytes expected = testing::readAll(outputs.file("whole.png"));
    // Reading a file that is missing or empty could give two empty results, and those would
    // compare equal. This makes sure there is a picture to compare with.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(testing::readAll(outputs.file("two.png")), expected);
    EXPECT_EQ(testing::readAll(outputs.file("first.png")), expected);

    // 20 tiles of 4bpp graphics, and the indexed PNG of the same pixels, 16 tiles a row.
    Bytes graphics;
    Picture greys(128, 16);
    std::vector<Rgb> greyTable;
    for (int i = 0; i < 16; ++i) {
        greyTable.push_back(rgb(17 * i, 17 * i, 17 * i));
    }
    for (int t = 0; t < 32; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The PNG has room for 32 tiles, 16 a row in two rows, but the graphics hold 20.
                // The 12 places left are filled with value 0.
                const int value = t < 20 ? (t * 3 + x + 5 * y) % 16 : 0;
                greys.setPixel(8 * (t % 16) + x, 8 * (t / 16) + y, greyTable[static_cast<std::size_t>(value)]);
                if (t < 20 && x % 2 == 1) {
                    // Two pixels share a byte, the left one in the low half, so a byte is added at
                    // each odd x, when both are known. For tile 1, row 0, the first two pixels are
                    // 3 and 4 and the byte is 43 in hexadecimal. A tile takes 32 bytes.
                    graphics.push_back(static_cast<std::uint8_t>(((t * 3 + x - 1 + 5 * y) % 16) | value << 4));
                }
            }
        }
    }
    testing::writeAll(folder.file("tiles.4bpp"), graphics);
    ASSERT_TRUE(imaging::savePicture(greys, folder.file("tiles.png"), greyTable).ok());
    Bytes small;
    for (int i = 0; i < 32 * 20; ++i) {
        // Goes through the 20 tiles and the 16 palettes at different paces, so tiles meet
        // different banks. The tile numbers are below 256 and leave the low bits of the second
        // byte clear.
        small.insert(small.end(), {static_cast<std::uint8_t>(i % 20), static_cast<std::uint8_t>((i % 16) << 4)});
    }
    testing::writeAll(folder.file("small.raw"), small);
    for (const char* tileset : {"tiles.4bpp", "tiles.png"}) {
        // The palette gives the colours for both tilesets, so the greys of the PNG do not reach
        // the output and the two pictures can be equal only if the colour numbers of all named
        // tiles agree.
        const testing::ProcessResult result =
            run({"render", "--tileset", folder.file(tileset), "--map", folder.file("small.raw"), "--palette",
                 folder.file("palette.pal"), "-o", std::string(tileset) + ".out.png"});
        ASSERT_EQ(result.status, 0) << tileset << ": " << result.err;
    }
    EXPECT_EQ(testing::readAll(outputs.file("tiles.4bpp.out.png")),
              testing::readAll(outputs.file("tiles.png.out.png")));
}

// A 64 x 32 background kept in screenblocks: drawn whole (its right half the
// right block, not the second half of each row), converted back byte for byte
// and to rows, and told of with its size in screenblocks.
TEST_F(CommandLineCommands, AScreenblockMapRendersWholeAndConvertsBack) {
    const std::string blocks = folder.file("field.bin");
    const std::string rows = folder.file("field.raw");
    // The same background in two orders. A screenblock is 32 × 32 cells, and the left one is
    // stored whole before the right: column 40 of row 0 is cell 1024 + 8 = 1032 of the first file
    // and cell 40 of the second.
    testing::writeAll(blocks, testing::background64x32(true));
    testing::writeAll(rows, testing::background64x32(false));
    const std::string tileset = folder.file("tiles.png");
    ASSERT_TRUE(imaging::savePicture(testing::makeTestTileset(16, 16), tileset, {}).ok());

    // Uses EXPECT and returns what was printed, so a failed step does not stop the ones after it.
    // It also requires an empty standard error, which rules out notices that come with status 0.
    const auto ok = [this](const std::vector<std::string>& arguments) {
        const testing::ProcessResult result = run(arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return result.out;
    };
    // The block file is given no size: in that order 64 × 32 is what the program settles on for
    // 2048 cells. The file in rows needs --size, because it would be offered as 32 × 64.
    ok({"render", "--tileset", tileset, "--map", blocks, "--layout", "screenblocks", "-o", outputs.file("b.png")});
    ok({"render", "--tileset", tileset, "--map", rows, "--size", "64x32", "-o", outputs.file("r.png")});
    const Bytes drawn = testing::readAll(outputs.file("b.png"));
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn, testing::readAll(outputs.file("r.png")));

    // With no --to-layout the output keeps the order of the input, so the file must come back
    // unchanged. The next two conversions name the order and cross from blocks to rows and from
    // rows to blocks.
    ok({"convert", "--map", blocks, "--from", "4bpp", "--layout", "screenblocks", "--to", "4bpp", "-o",
        outputs.file("same.bin")});
    EXPECT_EQ(testing::readAll(outputs.file("same.bin")), testing::readAll(blocks));
    ok({"convert", "--map", blocks, "--from", "4bpp", "--layout", "screenblocks", "--to", "4bpp", "--to-layout", "rows",
        "-o", outputs.file("rows.raw")});
    EXPECT_EQ(testing::readAll(outputs.file("rows.raw")), testing::readAll(rows));
    ok({"convert", "--map", rows, "--size", "64x32", "--from", "4bpp", "--to", "4bpp", "--to-layout", "screenblocks",
        "-o", outputs.file("blocks.bin")});
    EXPECT_EQ(testing::readAll(outputs.file("blocks.bin")), testing::readAll(blocks));

    // Read without a layout, the map gets the usual sizes by rows and a separate line for its size
    // in screenblocks. The counts agree with each other: 16 palettes of 128 cells are the 2048
    // cells, and DC is 220, so the 221 different tiles are every number from 0 to DC.
    EXPECT_EQ(ok({"info", "--map", blocks}), blocks +
                                                 ": 4096 byte in 4BPP, 2048 celle\n"
                                                 "Dimensioni (colonne × righe): 32 × 64 (la più probabile), 8 × 256, "
                                                 "16 × 128, 64 × 32, 128 × 16, 256 × 8\n"
                                                 "Dimensioni a screenblock (colonne × righe): 64 × 32\n"
                                                 "Tile: da 0 a DC, 221 diversi\n"
                                                 "Palette: 0 (128 celle), 1 (128 celle), 2 (128 celle), 3 (128 celle), "
                                                 "4 (128 celle), 5 (128 celle), 6 (128 celle), 7 (128 celle), 8 (128 "
                                                 "celle), 9 (128 celle), 10 (128 celle), 11 (128 celle), 12 (128 "
                                                 "celle), 13 (128 celle), 14 (128 celle), 15 (128 celle)\n"
                                                 "Flip: nessuno\n");
    const std::string inBlocks = ok({"info", "--map", blocks, "--layout", "screenblocks"});
    // Once the layout is given, just sizes made of whole screenblocks are left: two blocks side by
    // side or one above the other.
    EXPECT_NE(inBlocks.find("\nDimensioni (colonne × righe): 64 × 32 (la più probabile), 32 × 64\n"), std::string::npos)
        << inBlocks;
}

// The largest map over a huge tileset: every cell a tile of its own colours.
TEST_F(CommandLineCommands, TheLargestMapRendersFromAHugeTileset) {
    // 4096 pixels a side are 512 × 512 tiles, far more than the 1024 that the ten bits of a cell
    // can name. The picture's size is the point: it has to be decoded whole to draw from its first
    // two rows.
    Picture tiles(4096, 4096);
    for (int y = 0; y < tiles.height(); ++y) {
        for (int x = 0; x < tiles.width(); ++x) {
            tiles.setPixel(x, y, rgb(x / 8, y / 8, (x % 8) * 32 + y % 8));
        }
    }
    ASSERT_TRUE(imaging::savePicture(tiles, folder.file("huge.png")).ok());
    // A fixed seed, and the standard fixes this generator's sequence, so the same map is made at
    // each run and on each platform.
    std::mt19937 random(7);
    Bytes map;
    for (int i = 0; i < 256 * 256; ++i) {
        const unsigned tile = random() % 1024;
        map.push_back(static_cast<std::uint8_t>(tile));
        // The mask FC clears the two bits that belong to the tile's number and leaves random flips
        // and a random palette. Tile 2A7 with a random byte 5B gives 58 | 2 = 5A.
        map.push_back(static_cast<std::uint8_t>((tile >> 8) | (random() % 256 & 0xFC)));
    }
    testing::writeAll(folder.file("largest.raw"), map);
    // No size is given: with sides of at most 256 cells, 65536 cells can be nothing but 256 × 256.
    const testing::ProcessResult result =
        run({"render", "--tileset", folder.file("huge.png"), "--map", folder.file("largest.raw"), "-o", "largest.png"});
    ASSERT_EQ(result.status, 0) << result.err;
    const PictureLoad picture = imaging::loadPicture(outputs.file("largest.png"));
    ASSERT_TRUE(picture.ok()) << picture.detail;
    // 256 cells of 8 pixels each. Loading the file back also shows that a picture of this size was
    // written to its end.
    EXPECT_EQ(picture.picture.width(), 2048);
    EXPECT_EQ(picture.picture.height(), 2048);
}

} // namespace
} // namespace quendrel
