/*
 * Checks the toolkit under the editor: how messages are worded, how numbers are rounded, how the
 * models of the controls behave and how files are found. The message and rounding tests run tables
 * of inputs against fixed results. The control tests drive a model through its setters and input
 * calls, with handlers that record what was reported, so they tell a changed value from an
 * announced one. Each test builds its own objects and none relies on another having run; the file
 * test alone touches the disk, in a folder it clears before and after.
 */
#include "toolkit/controls.h"
#include "toolkit/files.h"
#include "toolkit/message.h"
#include "toolkit/units.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quendrel {
namespace {

// A part may be a message itself, worded first and then placed in its frame: the system error goes
// inside the save failure, which goes inside the file frame. Text that has been put in is not
// searched for placeholders again, or the "%2" given as a container's name would turn into
// "Frame1".
TEST(Messages, AreWordedInItalianWithTheirPartsInOnePass) {
    using K = MessageKind;
    const struct {
        Message message;
        std::string italian;
    } cases[] = {
        {Message(), ""},
        {Message(K::TileMapSaved), "TileMap Salvato con successo!"},
        {Message(K::InFile, {Message(K::TileMapSaveFailed, {Message(K::SystemError, {4095})}), "a.raw"}),
         "Impossibile salvare il TileMap: errore di sistema n. 4095.\n\nFile: a.raw"},
        // A name that holds a placeholder stays as it is.
        {Message(K::ContainerMissing, {"%2", "Frame1"}), "il contenitore \"%2\" del controllo \"Frame1\" non esiste"},
        {Message::text("Info Tileset"), "Info Tileset"},
        {Message::verbatim("%1.raw"), "%1.raw"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(italianText(c.message), c.italian);
    }
}

// statementOf gives the inner message of a frame as a message that can still be worded: for InFile
// the closing "File:" line goes and the failure with its cause stays. A message without a frame,
// such as TileMapSaved, comes back as it is.
TEST(Messages, StateThemselvesWithoutTheirFrames) {
    using K = MessageKind;
    const Message empty(K::FileEmpty);
    const struct {
        Message message;
        std::string statement;
    } cases[] = {
        {Message(K::LoadAnyway, {empty}), "Si è verificato un errore durante il caricamento. Il file è vuoto."},
        {Message(K::InFile, {Message(K::TilesetOpenFailed, {Message(K::FileMissing)}), "a.gif"}),
         "Impossibile aprire il TileSet selezionato: il file non esiste."},
        {Message(K::SizeToOpen, {Message(K::FileNeedsOtherSize, {10, 2, 2, 8})}),
         "Il file ha 10 byte, ma la mappa di 2 × 2 celle ne richiede 8."},
        {Message(K::SaveAnyway, {Message(K::TilesAboveFFOne, {3, 4, "1A3"})}),
         "1 cella usa un tile oltre FF (in colonna 3, riga 4, il tile 1A3), che il formato 8BPP (un byte a cella) non "
         "può contenere: ne verrebbe salvato solo il byte basso."},
        {Message(K::TileMapSaved), "TileMap Salvato con successo!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(italianText(statementOf(c.message)), c.statement);
    }
}

// A caption is kept both as text and as the message it came from. The text can be assigned
// directly, without setCaption, so partsOf has to compare the two and give null when they differ;
// callers must test for null before using the result.
TEST(Messages, PartsCountOnlyWhileTheyStillWordTheText) {
    Label label("Label4");
    label.setCaption(Message(MessageKind::TileNumberCaption, {"1A"}));
    EXPECT_EQ(label.caption, "N° 1A");
    // ASSERT because the next line dereferences the pointer.
    ASSERT_NE(partsOf(label.caption, label.captionParts), nullptr);
    EXPECT_EQ(partsOf(label.caption, label.captionParts)->kind(), MessageKind::TileNumberCaption);
    label.caption = "N°"; // set whole since: the parts no longer say it
    EXPECT_EQ(partsOf(label.caption, label.captionParts), nullptr);
}

// An exact half goes to the even side, so 30.5 gives 30 but 31.5 gives 32, and -1.5 gives -2.
// Other fractions go to the nearest integer, as 30.875 to 31. std::lround would differ, taking
// 30.5 to 31.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        int out;
    };
    for (const Case c : {Case{30.5, 30},
                         {31.5, 32},
                         {0.5, 0},
                         {1.5, 2},
                         {-0.5, 0},
                         {-1.5, -2},
                         {-1.25, -1},
                         {30.875, 31},
                         {2.5, 2},
                         {64.5, 64},
                         {66.67, 67}}) {
        EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(Rounding, MousePositionBecomesCellIndex) {
    struct Case {
        double p;
        int cell;
    };
    for (const Case c : {Case{-3, 0},
                         {-4, 0},
                         {-4.5, 0},
                         {-7.4, 0},
                         {-7.5, -1},
                         {-8, -1},
                         {15, 1},
                         {15.5, 2},
                         {7.5, 1},
                         {20, 2},
                         {9, 1}}) {
        EXPECT_EQ(cellIndex(c.p), c.cell) << c.p;
    }
}

// At 15 twips a pixel, 2430 is exactly 162 pixels. The border takes one pixel on each side, so 257
// x 162 outside leaves 255 x 160 to draw on, and the image has that inner size.
TEST(PictureViewModel, OuterTwipsGiveNearestPixelsAndBorderedDrawingArea) {
    PictureView v("v");
    v.setOuterSize(3850, 2430);
    EXPECT_EQ(v.outerWidthPixels(), 257); // 256 2/3 pixels
    EXPECT_EQ(v.outerHeightPixels(), 162);
    EXPECT_EQ(v.scaleWidth(), 255);
    EXPECT_EQ(v.scaleHeight(), 160);
    EXPECT_EQ(v.image().width(), 255);
    EXPECT_EQ(v.image().height(), 160);
    EXPECT_EQ(twipsToPixels(975), 65);
}

TEST(PictureViewModel, ResizeKeepsDrawnPixelsAndClearShowsBackground) {
    PictureView v("v");
    v.backColor = rgb(1, 2, 3);
    // Ten pixels outside give an 8 x 8 drawing area, which holds (2, 3). Growing to twenty gives
    // 18 x 18, so (15, 15) lies in the new part and must show the background.
    v.setOuterSize(10 * 15, 10 * 15);
    v.cls();
    v.drawingSurface().setPixel(2, 3, rgb(9, 9, 9));
    v.setOuterSize(20 * 15, 20 * 15);
    EXPECT_EQ(v.image().pixel(2, 3), rgb(9, 9, 9));
    EXPECT_EQ(v.image().pixel(15, 15), rgb(1, 2, 3));
    v.cls();
    EXPECT_EQ(v.image().pixel(2, 3), rgb(1, 2, 3));
}

// Whether the picture is copied or handed over (a decoded tileset is), the view
// ends the same, what was marked before the larger image included.
// What a repaint is told: a tile inside what is already marked adds nothing, one
// across its edge widens it, and an empty area is inside anything.
TEST(PictureViewModel, MarkingUnitesTheAreaClippedToThePicture) {
    struct Case {
        Rect before, marked, after;
    };
    const Case cases[] = {
        {{}, {8, 8, 8, 8}, {8, 8, 8, 8}},
        {{0, 0, 40, 40}, {8, 8, 8, 8}, {0, 0, 40, 40}},
        {{0, 0, 16, 16}, {8, 8, 9, 9}, {0, 0, 17, 17}},
        {{0, 0, 16, 16}, {-4, 32, 8, 9}, {0, 0, 16, 40}},
        {{8, 8, 8, 8}, {}, {8, 8, 8, 8}},
        {{}, {36, 36, 9, 9}, {36, 36, 4, 4}},
    };
    for (const Case& c : cases) {
        PictureView v("v");
        // 42 pixels outside leave a 40 x 40 picture to clip against.
        v.setOuterSize(42 * kTwipsPerPixel, 42 * kTwipsPerPixel);
        // Drops whatever sizing the view has marked, so that `before` starts from nothing.
        v.takeDirty();
        v.markDirty(c.before);
        v.markDirty(c.marked);
        // The result is one rectangle around both areas. The mark at (-4, 32) is clipped to x 0 to
        // 4 and y 32 to 40, and with the 16 x 16 square it makes 16 x 40. The empty mark must be
        // skipped: joined as a point at the origin, it would stretch {8, 8, 8, 8} to start at 0.
        EXPECT_EQ(v.dirty(), c.after) << c.marked.x << "," << c.marked.y << " " << c.marked.width << "x"
                                      << c.marked.height;
    }
}

TEST(PictureViewModel, AutoSizedViewTakesThePicturesSize) {
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "copied");
        PictureView v("v");
        v.autoSize = true;
        v.setOuterSize(3855, 2415);
        // Marks the old 255 x 159 area. After the smaller picture arrives, the marked area must be
        // that picture and not reach past it.
        v.markAllDirty();
        const Picture p(72, 120, rgb(5, 6, 7));
        if (handedOver) {
            // Hands over a temporary copy, so `p` is still whole for the comparison below.
            v.assignPicture(Picture(p));
        } else {
            v.assignPicture(p);
        }
        EXPECT_EQ(v.scaleWidth(), 72);
        EXPECT_EQ(v.scaleHeight(), 120);
        // The outer width: 72 pixels of picture and one of border on each side.
        EXPECT_EQ(v.width, 74);
        EXPECT_EQ(v.image(), p);
        EXPECT_EQ(v.dirty(), (Rect{0, 0, 72, 120}));
    }
}

TEST(PictureViewModel, DisabledViewReceivesNoEvents) {
    PictureView v("v");
    v.setOuterSize(10 * kTwipsPerPixel, 10 * kTwipsPerPixel);
    int downs = 0;
    int keys = 0;
    v.onMouseDown = [&](int, int, double, double) { ++downs; };
    v.onKeyDown = [&](int, int) { ++keys; };
    v.enabled = false;
    // The point (1, 1) lies inside the drawing area, so being disabled is the one reason for the
    // press not to arrive.
    v.mouseDown(kLeftButton, 0, 1, 1);
    v.keyDown(kKeyControl, 0);
    EXPECT_EQ(downs + keys, 0);
    v.enabled = true;
    v.mouseDown(kLeftButton, 0, 1, 1);
    v.keyDown(kKeyControl, 0);
    // One and not two: events sent while the view was disabled are dropped, not kept for later.
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(keys, 1);
}

// A 128-pixel drawing area inside a one-pixel border: a press on the border is no
// pixel of the picture, while a release reaches the view wherever it happens.
TEST(PictureViewModel, PressesCountOnlyInsideTheDrawingAreaAndEveryReleaseArrives) {
    PictureView v("v");
    v.setOuterSize(130 * kTwipsPerPixel, 66 * kTwipsPerPixel);
    std::vector<std::pair<double, double>> downs;
    int ups = 0;
    v.onMouseDown = [&](int, int, double x, double y) { downs.emplace_back(x, y); };
    v.onMouseUp = [&](int, int, double, double) { ++ups; };
    const std::pair<double, double> presses[] = {{-1, 5},   {5, -1}, {128, 5},  {5, 64},   {127.6, 5},
                                                 {-0.6, 0}, {0, 0},  {127, 63}, {-0.4, 0}, {127.4, 63.4}};
    // The area is 128 x 64, and a press is judged by its rounded position: 127.6 becomes 128 and
    // is outside, -0.4 becomes 0 and is inside. The handler still gets the unrounded coordinates.
    // All ten releases arrive, the six after refused presses included.
    for (const auto& [x, y] : presses) {
        v.mouseDown(kLeftButton, 0, x, y);
        v.mouseUp(kLeftButton, 0, x, y);
    }
    const std::vector<std::pair<double, double>> inside = {{0, 0}, {127, 63}, {-0.4, 0}, {127.4, 63.4}};
    EXPECT_EQ(downs, inside);
    EXPECT_EQ(ups, 10);
}

TEST(CheckBoxModel, SetterRunsClickHandlerOncePerChange) {
    CheckBox box("Check1");
    std::vector<int> seen;
    // Reading the value inside the handler shows that it is already the new one when the click
    // runs.
    box.onClick = [&] { seen.push_back(box.value()); };
    box.setValue(0); // already 0
    EXPECT_TRUE(seen.empty());
    box.setValue(1);
    box.setValue(1);
    box.toggle();
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(ComboBoxModel, SelectionFromCodeRunsClickWhenItChanges) {
    ComboBox combo("Combo1");
    combo.items = {"a", "b"};
    combo.text = "<x>";
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    // Nothing is selected at the start, so choosing -1 is no change and runs no click.
    combo.setListIndex(-1);
    EXPECT_EQ(clicks, 0);
    combo.setListIndex(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.text, "b");
    combo.setListIndex(1);
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollBarModel, ChangeRunsOnClicksAndOnThumbReleaseOnly) {
    ScrollBar bar("HScroll2", true);
    std::vector<int> changes;
    bar.onChange = [&] { changes.push_back(bar.value()); };
    bar.setValue(1);
    // Dragging moves the value at once but reports nothing. The release reports the last position,
    // 7, and the 5 passed on the way is never announced.
    bar.dragThumb(5);
    bar.dragThumb(7);
    EXPECT_EQ(bar.value(), 7);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    bar.releaseThumb();
    EXPECT_EQ(changes, (std::vector<int>{1, 7}));
    bar.setMax(3); // the value follows the new maximum
    EXPECT_EQ(bar.value(), 3);
    // A value above the maximum is cut to it, not refused.
    bar.setValue(100000);
    EXPECT_EQ(bar.value(), 3);
}

TEST(Files, ExistenceAndCaseInsensitiveLookup) {
    const auto dir = std::filesystem::temp_directory_path() / "quendrel-files-test";
    // Clears what an interrupted run may have left, so that the checks see just the files made
    // here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Folder.raw");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before it is looked up.
    std::ofstream(dir / "ruby.raw") << "x";
    std::ofstream(dir / ".Hidden.raw") << "x";
    EXPECT_FALSE(fileExists(""));
    EXPECT_TRUE(fileExists((dir / "ruby.raw").string()));
    EXPECT_FALSE(fileExists((dir / "Folder.raw").string()));
    EXPECT_FALSE(fileExists((dir / ".Hidden.raw").string()));
    // The path returned carries the name as it is on disk, not as it was asked for. A directory
    // does not count as a match, and no match gives an empty string.
    EXPECT_EQ(findFileNoCase(dir.string(), "Ruby.raw"), (dir / "ruby.raw").string());
    EXPECT_EQ(findFileNoCase(dir.string(), "folder.RAW"), "");
    EXPECT_EQ(findFileNoCase(dir.string(), "Sapphire.raw"), "");
    EXPECT_EQ(fileTitleOf("/a/b/c.png"), "c.png");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace quendrel
