#include "editor/celldrawing.h"
#include "editor/mapclipboard.h"
#include "editor/mapsize.h"
#include "editor/undo.h"
#include "mapfile/document.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quendrel {
namespace {

using testing::Bytes;

// Everything of the map an undo must bring back.
struct MapState {
    std::vector<MapCell> cells;
    Picture picture;
    int widthTwips = 0;
    int heightTwips = 0;
    int maxCol = 0;
    int maxRow = 0;
    MapMode mode = MapMode::FourBpp;
    friend bool operator==(const MapState&, const MapState&) = default;
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.platform.pictures["/tiles/other.gif"] = testing::makeTestTileset(8, 8);
        w.platform.pictures["Ruby"] = Picture(128, 128, rgb(10, 20, 30)); // unlike any test tile
        // Opening the tileset on a new map leaves no undo step, so the tests count their own steps
        // from zero.
        w.openTileset(16, 16);
        w.platform.folder = folder.path();
    }

    MapState state() const {
        const auto cells = form.doc.cells.cells();
        return {std::vector<MapCell>(cells.begin(), cells.end()),
                form.mapView.image(),
                form.mapView.outerWidthTwips(),
                form.mapView.outerHeightTwips(),
                form.MapMaxCol(),
                form.MapMaxRow(),
                form.doc.mode};
    }
    // The map picture drawn afresh from the cells alone, at the view's size.
    Picture freshDrawing() const {
        Picture p(form.mapView.image().width(), form.mapView.image().height(), form.mapView.backColor);
        drawCells(p, form.doc.cells, {0, 0, form.doc.cells.columns(), form.doc.cells.rows()}, form.mapWriter.art());
        return p;
    }
    void selectTile(int tile) { form.tilesetView.mouseDown(kLeftButton, 0, 8 * (tile % 16), 8 * (tile / 16)); }
    void press(int c, int r) { form.mapView.mouseDown(kLeftButton, 0, 8 * c + 2, 8 * r + 2); }
    void moveTo(int c, int r) { form.mapView.mouseMove(kLeftButton, 0, 8 * c + 2, 8 * r + 2); }
    void release(int c, int r) { form.mapView.mouseUp(kLeftButton, 0, 8 * c + 2, 8 * r + 2); }
    void click(int c, int r) {
        press(c, r);
        release(c, r);
    }
    // A 4BPP map file of the present size, every cell `tile` with palette 3 and both flips.
    std::string mapFile(const std::string& name, std::uint8_t tile) {
        Bytes bytes;
        for (int i = 0; i < (form.MapMaxCol() + 1) * (form.MapMaxRow() + 1); ++i) {
            bytes.push_back(tile);
            bytes.push_back(0x3C);
        }
        testing::writeAll(folder.file(name), bytes);
        return folder.file(name);
    }

    testing::ScratchFolder folder;
    testing::Window w;
    Form1& form = w.form;
};

// Each kind of change: done, undone (the map exactly as before, picture and size
// included), redone (exactly as after), under the name the menu shows. The
// history keeps cells, not the tileset: a tileset opened and undone leaves the
// old cells drawn from the new tileset. After each the picture is a fresh
// drawing of the cells.
TEST_F(Undo, EveryKindOfChangeUndoesAndRedoesExactly) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // The unsaved-work question of the commands that ask it, answered No.
    const auto goOn = [&] { w.platform.messageAnswers.push_back(MessageAnswer::No); };
    const std::vector<Case> cases = {
        {"pittura", [&] { selectTile(5), click(3, 4); }},
        {"pittura",
         [&] {
             form.horizontalFlipCheckBox.setValue(1);
             selectTile(17);
             form.growBlockButton.click(); // a 2 x 2 block, mirrored
             click(30, 18);
             form.resetBlockButton.click();
             form.horizontalFlipCheckBox.setValue(0);
         }},
        {"pittura",
         [&] {
             selectTile(9);
             press(1, 1);
             moveTo(2, 1);
             moveTo(5, 3);
             release(5, 3);
         }},
        {"importazione del TileSet", [&] { goOn(), form.importRubyIntroTilesetMenu.click(); }},
        {"riempimento", [&] { selectTile(33), form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 9, 9); }},
        {"ridisegno dell'immagine", [&] { form.redrawMapMenu.click(); }},
        {"cancellazione dell'immagine", [&] { form.clearMapMenu.click(); }},
        {"ridimensionamento", [&] { form.addMapRowButton.click(); }},
        {"ridimensionamento", [&] { form.removeMapColumnButton.click(); }},
        {"ridimensionamento", [&] { form.removeMapRowMenu.click(); }},
        {"ridimensionamento", [&] { form.addMapColumnMenu.click(); }},
        {"dimensioni predefinite", [&] { goOn(), form.worldMapSizeMenu.click(); }},
        {"dimensioni predefinite", [&] { goOn(), form.introSizeMenu.click(); }},
        {"cambio di palette", [&] { form.paletteForAllCellsItems[6].click(); }},
        {"cambio di metodo",
         [&] {
             w.platform.messageAnswers.push_back(MessageAnswer::Yes);
             form.eightBppMenu.click();
         }},
        {"cambio di metodo",
         [&] {
             w.platform.messageAnswers.push_back(MessageAnswer::Yes);
             form.fourBppMenu.click();
         }},
        {"apertura del TileMap",
         [&] {
             goOn();
             w.platform.dialogAnswers.push_back(mapFile("open.raw", 0x21));
             form.openTileMapMenu.click();
         }},
        {"importazione del TileMap",
         [&] {
             goOn();
             mapFile("Ruby.raw", 0x42);
             form.toolsMenu.open();
             form.importRubyIntroTileMapMenu.click();
         }},
        {"apertura del TileSet",
         [&] {
             goOn();
             w.platform.dialogAnswers.push_back(std::string("/tiles/other.gif"));
             form.openTilesetMenu.click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapState before = state();
        const std::size_t steps = form.doc.history.undoCount();
        c.run();
        w.platform.messageAnswers.clear();
        const MapState after = state();
        ASSERT_NE(after, before) << "the command changed nothing";
        ASSERT_EQ(form.doc.history.undoCount(), steps + 1) << "one step";
        EXPECT_EQ(form.undoMenu.caption, std::string("Annulla ") + c.name);
        EXPECT_TRUE(form.undoMenu.enabled);
        EXPECT_TRUE(form.mapView.image() == freshDrawing());

        form.undoMenu.click();
        MapState expected = before;
        if (std::string(c.name).ends_with("TileSet")) {
            expected.picture = freshDrawing();
        }
        EXPECT_EQ(state(), expected);
        EXPECT_TRUE(form.mapView.image() == freshDrawing());
        EXPECT_EQ(form.redoMenu.caption, std::string("Ripeti ") + c.name);
        EXPECT_TRUE(form.redoMenu.enabled);
        form.redoMenu.click();
        EXPECT_EQ(state(), after);
        EXPECT_FALSE(form.redoMenu.enabled);
        EXPECT_EQ(form.redoMenu.caption, "Ripeti");
    }
    // All of them undone one by one, back to the map the tileset opened on.
    while (form.doc.history.canUndo()) {
        form.undoMenu.click();
    }
    EXPECT_FALSE(form.undoMenu.enabled);
    EXPECT_EQ(form.undoMenu.caption, "Annulla");
}

TEST_F(Undo, APressItsDragAndItsReleaseAreOneStep) {
    const MapState before = state();
    selectTile(7);
    press(0, 0);
    for (int c = 1; c < 20; ++c) {
        moveTo(c, c % 7);
    }
    release(19, 5);
    click(25, 2); // a second step
    ASSERT_EQ(form.doc.history.undoCount(), 2u);
    form.undoMenu.click();
    form.undoMenu.click();
    EXPECT_EQ(state(), before);
}

// Random commands, undos and redos (flipped paints and blocks, drags, fills,
// area fills, replaces, pastes, resizes, palettes): after each, the map is
// exactly what it was at that point of the history, and its picture a fresh
// drawing of its cells.
TEST_F(Undo, RandomCommandsUndosAndRedosKeepEveryStateExact) {
    std::mt19937 random(20261222);
    std::vector<MapState> states = {state()}; // states[k]: after k steps
    std::size_t at = 0;                       // the state shown
    for (int round = 0; round < 300; ++round) {
        const int what = static_cast<int>(random() % 11);
        const int c = static_cast<int>(random() % 34);
        const int r = static_cast<int>(random() % 22);
        const std::size_t before = form.doc.history.undoCount();
        if (what == 0 && form.doc.history.canUndo()) {
            form.undoMenu.click();
            --at;
        } else if (what == 1 && form.doc.history.canRedo()) {
            form.redoMenu.click();
            ++at;
        } else {
            selectTile(static_cast<int>(random() % 256));
            form.horizontalFlipCheckBox.setValue(static_cast<int>(random() % 2));
            form.verticalFlipCheckBox.setValue(static_cast<int>(random() % 2));
            switch (what) {
            case 2:
                press(c, r);
                moveTo(c + 1, r);
                moveTo(c + 1, r + 2);
                release(c + 1, r + 2);
                break;
            case 3:
                form.growBlockButton.click();
                click(c, r);
                form.resetBlockButton.click();
                break;
            case 4:
                (random() % 2 == 0 ? form.addMapColumnButton : form.removeMapColumnButton).click();
                break;
            case 5:
                (random() % 2 == 0 ? form.addMapRowButton : form.removeMapRowButton).click();
                break;
            case 6:
                form.paletteForAllCellsItems[random() % 16].click();
                break;
            case 7:
                form.mapView.mouseDown(kRightButton, kShiftMaskShift, 8 * c + 2, 8 * r + 2); // area fill
                break;
            case 8:
                form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 8 * c + 2, 8 * r + 2); // whole-map fill
                break;
            case 9:
                if (random() % 2 == 0) {
                    form.mapView.mouseDown(kRightButton, kShiftMaskAlt, 8 * c + 2, 8 * r + 2); // replace
                } else {
                    // A block of cells copied, flips and all, and pasted elsewhere.
                    beginMapSelection(form, c, r);
                    extendMapSelection(form, c + 3, r + 2);
                    copySelection(form);
                    clearMapSelection(form);
                    pasteAt(form, (c * 7) % 34, (r * 5) % 22);
                }
                break;
            default:
                click(c, r);
                break;
            }
            if (form.doc.history.undoCount() > before) {
                states.resize(++at);
                states.push_back(state());
            }
        }
        ASSERT_EQ(state(), states[at]) << "round " << round;
        ASSERT_TRUE(form.mapView.image() == freshDrawing()) << "round " << round;
    }
}

TEST_F(Undo, TheHistoryDropsItsOldestStepsPastItsBudget) {
    selectTile(3);
    click(1, 1);
    const std::size_t oneClick = form.doc.history.bytes();
    EXPECT_LE(oneClick, 512u) << "a click keeps a few hundred bytes";
    form.doc.history.setBudget(20 * oneClick);
    for (int i = 0; i < 100; ++i) {
        selectTile(i % 2 == 0 ? 4 : 5);
        click(i % 30, 2 + i / 30);
    }
    EXPECT_LE(form.doc.history.bytes(), form.doc.history.budget());
    EXPECT_GE(form.doc.history.undoCount(), 15u);
    EXPECT_LT(form.doc.history.undoCount(), 101u);
    // What is left still undoes exactly: the newest steps, back to where the kept ones start.
    const std::size_t kept = form.doc.history.undoCount();
    for (std::size_t i = 0; i < kept; ++i) {
        ASSERT_TRUE(undoStep(form));
    }
    EXPECT_FALSE(undoStep(form));
    EXPECT_EQ(form.MapTiles.at(1, 1), "3") << "the first click is gone from the history, not from the map";
}

// The budget holds whichever way the steps go: a step undone or redone keeps the
// other side's cells, which may be a larger map, and the furthest steps to redo
// make room for it.
TEST_F(Undo, TheBudgetHoldsAcrossUndoAndRedo) {
    w.platform.messageAnswers = {MessageAnswer::No};
    form.worldMapSizeMenu.click(); // 64 x 64: its step keeps the 32 x 20 map before it
    for (int i = 0; i < 100; ++i) {
        selectTile(i % 2 == 0 ? 4 : 5);
        click(i % 64, i / 64);
    }
    form.doc.history.setBudget(20000); // room for the 64 x 64 map's 16 KiB, not for it and every click
    ASSERT_LE(form.doc.history.bytes(), 20000u) << "every step still kept";
    while (form.doc.history.canUndo()) {
        form.undoMenu.click(); // the preset undone keeps the 64 x 64 map instead
        ASSERT_LE(form.doc.history.bytes(), form.doc.history.budget());
    }
    EXPECT_EQ(form.MapMaxCol(), 31);
    ASSERT_TRUE(form.doc.history.canRedo());
    while (form.doc.history.canRedo()) {
        form.redoMenu.click();
        ASSERT_LE(form.doc.history.bytes(), form.doc.history.budget());
    }
    EXPECT_EQ(form.MapMaxCol(), 63);
}

// The largest map keeps at least a hundred whole-map steps within the default
// budget: four bytes a cell, no pixels.
TEST_F(Undo, AHundredWholeMapStepsOfTheLargestMapFitTheBudget) {
    setMapSize(form, 256, 256);
    const std::size_t steps = form.doc.history.undoCount();
    for (int i = 0; i < 100; ++i) {
        selectTile(i % 2 == 0 ? 6 : 7);
        form.mapView.mouseDown(kRightButton, kShiftMaskCtrl, 2, 2);
    }
    EXPECT_EQ(form.doc.history.undoCount(), steps + 100);
    EXPECT_LE(form.doc.history.newest()->bytes(), 4u * 256u * 256u + 256u);
    EXPECT_LE(form.doc.history.bytes(), form.doc.history.budget());
    form.undoMenu.click();
    EXPECT_EQ(form.MapTiles.at(255, 255), "6");
}

TEST_F(Undo, TheTitleShowsTheFileAndTheUnsavedMark) {
    EXPECT_EQ(form.caption, "Quendrel - Senza titolo") << "a tileset opened on a new map changes no work";
    selectTile(2);
    click(1, 1);
    EXPECT_EQ(form.caption, "Quendrel - Senza titolo*");
    EXPECT_TRUE(hasUnsavedChanges(form));

    const std::string path = folder.file("mappa");
    w.platform.dialogAnswers.push_back(path);
    form.saveTileMapMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw") << "the save dialog adds the extension";
    EXPECT_EQ(testing::readAll(path + ".raw").size(), 1280u);

    click(2, 2);
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw*");
    form.undoMenu.click(); // back to what was saved
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw");
    form.redoMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw*");
    // Ctrl+S saves straight to the map's file once it has one.
    const std::size_t dialogs = w.platform.dialogs.size();
    form.saveTileMapMenu.click();
    EXPECT_EQ(w.platform.dialogs.size(), dialogs);
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw");
    // Undone past the save: unsaved again.
    form.undoMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - mappa.raw*");

    // An open clears the mark and names the file.
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    w.platform.dialogAnswers.push_back(mapFile("altra.raw", 0x11));
    form.openTileMapMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - altra.raw");
    // "Salva TileMap con nome..." asks where every time.
    w.platform.dialogAnswers.push_back(folder.file("copia.raw"));
    form.saveTileMapAsMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - copia.raw");
    EXPECT_EQ(testing::readAll(folder.file("copia.raw")), testing::readAll(folder.file("altra.raw")));
}

TEST_F(Undo, AFailedSaveKeepsTheMarkAndTheHistory) {
    selectTile(2);
    click(1, 1);
    w.platform.dialogAnswers.push_back(folder.file("no/such/folder/map.raw"));
    form.saveTileMapMenu.click();
    EXPECT_EQ(form.caption, "Quendrel - Senza titolo*");
    EXPECT_EQ(form.doc.history.undoCount(), 1u);
    EXPECT_TRUE(form.undoMenu.enabled);
}

// The question before work is lost, for each command that asks it, and its three answers.
TEST_F(Undo, CommandsThatWouldLoseWorkAskFirst) {
    struct Case {
        const char* item;
        std::function<void(testing::Window&)> prepare;
    };
    const std::vector<Case> cases = {
        {"mnuApriTileset", [](testing::Window& t) { t.platform.dialogAnswers.push_back("/tiles/other.gif"); }},
        {"mnuImportaTilesetIntroRuby", [](testing::Window&) {}},
        {"mnuApriTilemap", [&](testing::Window& t) { t.platform.dialogAnswers.push_back(mapFile("a.raw", 9)); }},
        {"mnuImportaTileMapIntroRyby",
         [&](testing::Window& t) {
             mapFile("Ruby.raw", 9);
             t.form.toolsMenu.open();
         }},
        {"mnuIntro", [](testing::Window& t) { t.form.addMapColumnButton.click(); }},
        {"mnuMappaRS", [](testing::Window&) {}},
        {"mnuEsci", [](testing::Window&) {}},
    };
    for (const Case& c : cases) {
        for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(c.item) + " answered " + std::to_string(static_cast<int>(answer)));
            testing::Window t;
            t.platform.pictures["/tiles/other.gif"] = testing::makeTestTileset(8, 8);
            t.platform.pictures["Ruby"] = testing::makeTestTileset(16, 16);
            t.platform.folder = folder.path();
            t.openTileset(16, 16);
            Form1& f = t.form;
            c.prepare(t);
            f.tilesetView.mouseDown(kLeftButton, 0, 8 * 5, 0);
            f.mapView.mouseDown(kLeftButton, 0, 10, 10);
            f.mapView.mouseUp(kLeftButton, 0, 10, 10);
            ASSERT_TRUE(hasUnsavedChanges(f));
            const std::string saved = folder.file("saved-" + std::string(c.item) + ".raw");
            if (answer == MessageAnswer::Yes) {
                t.platform.dialogAnswers.push_front(saved); // the map has no file yet: the save dialog first
            }
            t.platform.messageAnswers.push_back(answer);
            const auto cells = [&f] {
                return std::vector<MapCell>(f.doc.cells.cells().begin(), f.doc.cells.cells().end());
            };
            const std::vector<MapCell> before = cells();
            const Picture picture = f.mapView.image();
            const std::size_t steps = f.doc.history.undoCount();
            f.menu(c.item)->click();

            ASSERT_FALSE(t.platform.messages.empty());
            EXPECT_EQ(t.platform.messages[0].text, kUnsavedWorkQuestion);
            EXPECT_EQ(t.platform.messages[0].buttons, MessageButtons::YesNoCancel);
            const bool wentOn = answer != MessageAnswer::Cancel;
            if (std::string(c.item) == "mnuEsci") {
                EXPECT_EQ(t.platform.programEnded, wentOn);
            } else {
                EXPECT_EQ(f.doc.history.undoCount() > steps, wentOn);
            }
            if (!wentOn) {
                EXPECT_EQ(cells(), before);
                EXPECT_EQ(f.mapView.image(), picture);
            }
            EXPECT_EQ(!testing::readAll(saved).empty(), answer == MessageAnswer::Yes);
            std::filesystem::remove(saved);
        }
    }
}

TEST_F(Undo, ASaveThatFailsOrIsCancelledStopsTheCommand) {
    selectTile(2);
    click(1, 1);
    const MapState before = state();
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "failed");
        w.platform.messageAnswers.push_back(MessageAnswer::Yes);
        if (cancelled) {
            w.platform.dialogAnswers.push_back(std::nullopt);
        } else {
            w.platform.dialogAnswers.push_back(folder.file("missing/map.raw"));
        }
        form.importRubyIntroTilesetMenu.click();
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(hasUnsavedChanges(form));
    }
    // The close button asks the same question; Annulla keeps the window.
    w.platform.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_FALSE(Form_QueryUnload(form));
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_TRUE(Form_QueryUnload(form));
    EXPECT_TRUE(Form_QueryUnload(form)) << "asked once";
}

} // namespace
} // namespace quendrel
