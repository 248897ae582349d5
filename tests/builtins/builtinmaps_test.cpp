/*
 * Checks the ready-made map items and the tutorial through real files in a scratch program folder.
 * A typical test puts files there, opens the tools menu so that items are enabled by what is
 * found, clicks one, and then looks at the form's cells and at the messages and processes the
 * platform recorded. Answers to questions are queued in messageAnswers before the click that asks.
 * Map contents come mostly from filledMap, which follows the map's size at the moment of the call.
 */
#include "editor/mapgeometry.h"
#include "mapfile/builtinmaps.h"
#include "mapfile/document.h"
#include "mapfile/rawfile.h"
#include "tests/support/loadedwindow.h"
#include "tests/support/messagetexts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace quendrel {
namespace {

namespace fs = std::filesystem;

// A loaded window whose program folder is a scratch folder of the test's own.
class BuiltInMaps : public testing::LoadedWindow {
protected:
    void SetUp() override {
        testing::LoadedWindow::SetUp();
        // The process id keeps test processes running at the same time apart; the removal below
        // clears what an earlier run with the same id left.
        folder = fs::temp_directory_path() / ("quendrel-builtins-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        platform.folder = folder.string();
    }
    void TearDown() override { fs::remove_all(folder); }

    void put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before the test goes on. An existing file of that name is overwritten.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A 4BPP map of the present size whose every cell is tile `tile`, palette 2, no flip.
    std::vector<std::uint8_t> filledMap(std::uint8_t tile) const {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < (form.MapMaxCol() + 1) * (form.MapMaxRow() + 1); ++i) {
            bytes.push_back(tile);
            // The attribute 0x20 is palette 2 in bits 7-4, with the flips and the tile number's
            // high bits 0.
            bytes.push_back(0x20);
        }
        return bytes;
    }
    std::vector<const MenuItem*> enabledItems() {
        std::vector<const MenuItem*> items;
        for (const MenuItem* m : form.importTileMapMenu.children) {
            if (!m->separator && m->enabled) {
                items.push_back(m);
            }
        }
        // The tutorial is added last, which fixes the order that the comparisons expect.
        if (form.tutorialMenu.enabled) {
            items.push_back(&form.tutorialMenu);
        }
        return items;
    }

    fs::path folder;
};

TEST_F(BuiltInMaps, OpeningToolsEnablesWhatLiesInTheProgramFolder) {
    form.toolsMenu.open();
    EXPECT_TRUE(enabledItems().empty());
    EXPECT_FALSE(form.tutorialMenu.enabled); // a tileset load enabled it, the folder decides

    put("Ruby.raw", filledMap(5));
    form.toolsMenu.open();
    EXPECT_EQ(enabledItems(), (std::vector<const MenuItem*>{&form.importRubyIntroTileMapMenu}));

    fs::remove(folder / "Ruby.raw");
    // A single byte, far short of a map, and a name in other letter cases still enable the item.
    put("worldrs.RAW", {1});
    put(tutorialFileName(), {0});
    fs::create_directories(folder / "Sapphire.raw"); // a folder does not count
    form.toolsMenu.open();
    EXPECT_EQ(enabledItems(), (std::vector<const MenuItem*>{&form.importWorldMapTileMapMenu, &form.tutorialMenu}));
}

TEST_F(BuiltInMaps, ALowerCaseFileIsTheOneLoaded) {
    put("ruby.raw", filledMap(7));
    form.toolsMenu.open();
    ASSERT_TRUE(form.importRubyIntroTileMapMenu.enabled);
    form.importRubyIntroTileMapMenu.click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form.MapTiles.at(4, 4), "7");
    EXPECT_EQ(form.MapPalettes.at(31, 19), "2");
    expectCellShows(4, 4, 7, false, false);
}

// The same name in two letter cases: the file that enables the item is the one loaded.
TEST_F(BuiltInMaps, OfTwoNamesInDifferentCaseTheOneThatEnablesIsTheOneLoaded) {
    struct Case {
        const char* found; // the file the menu goes by: a map of tile 5
        const char* other; // a map of tile 7, or empty
        bool otherEmpty;
    };
    const Case cases[] = {
        {"Ruby.raw", "ruby.raw", true},  // the exact name, beside an empty file
        {"RUBY.RAW", "ruby.raw", false}, // no exact name: the first in byte order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        put(c.found, filledMap(5));
        // In byte order R (0x52) comes before r (0x72), so RUBY.RAW is the one to be found in the
        // second case.
        put(c.other, c.otherEmpty ? std::vector<std::uint8_t>{} : filledMap(7));
        form.toolsMenu.open();
        ASSERT_TRUE(form.importRubyIntroTileMapMenu.enabled);
        form.importRubyIntroTileMapMenu.click(); // the second time, the map of the first is not saved: No
        for (const auto& m : platform.messages) {
            EXPECT_EQ(m.text, kUnsavedWorkQuestion) << "no load question";
        }
        EXPECT_EQ(form.MapTiles.at(4, 4), "5");
        platform.messages.clear();
        // Left in place, this case's Ruby.raw would be the exact name in the next one.
        fs::remove(folder / c.found);
        fs::remove(folder / c.other);
    }
}

TEST_F(BuiltInMaps, AFileThatVanishedGoesThroughTheLoadsQuestion) {
    put("Emerald.raw", filledMap(3));
    form.toolsMenu.open();
    // Removed only after the menu was opened, so the item is still enabled and the click reaches
    // the load.
    fs::remove(folder / "Emerald.raw");
    platform.messageAnswers.push_back(MessageAnswer::No);
    form.importEmeraldIntroTileMapMenu.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              std::string(kLoadQuestion) + "\nImpossibile leggere il file: il file non esiste.");
    EXPECT_EQ(form.MapTiles.at(0, 0), "0"); // the map is untouched
}

TEST_F(BuiltInMaps, EightBppImportsReadOneBytePerCell) {
    platform.messageAnswers.push_back(MessageAnswer::Yes);
    form.eightBppMenu.click();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>((form.MapMaxCol() + 1) * (form.MapMaxRow() + 1)), 9);
    // Byte 1 is cell (1, 0) at one byte per cell. Read as two-byte cells it would be the attribute
    // of (0, 0), and (1, 0) would show 9.
    bytes[1] = 4;
    put("FireRed.raw", bytes);
    form.importFireRedIntroTileMapMenu.click();
    EXPECT_EQ(form.MapTiles.at(0, 0), "9");
    EXPECT_EQ(form.MapTiles.at(1, 0), "4");
    EXPECT_EQ(form.MapPalettes.at(1, 0), "0");
}

TEST_F(BuiltInMaps, WorldMapImportGivesATallMapItsScrollBar) {
    form.mapView.setOuterHeight((528 + 2) * 15);
    CalcolaTotaleMappa(form);
    put("WorldRS.raw", filledMap(1));
    // A maximum that the import must change here, and must leave alone in the second half; the new
    // one is 528 / 8 = 66.
    form.mapVerticalScrollBar.setMax(3);
    form.importWorldMapTileMapMenu.click();
    EXPECT_TRUE(form.mapVerticalScrollBar.visible);
    EXPECT_EQ(form.mapVerticalScrollBar.max(), 66);

    form.mapView.setOuterHeight((512 + 2) * 15);
    CalcolaTotaleMappa(form);
    // Written again after the recount, because filledMap goes by the map's present size.
    put("WorldRS.raw", filledMap(1));
    form.mapVerticalScrollBar.setMax(3);
    form.importWorldMapTileMapMenu.click();
    EXPECT_EQ(form.mapVerticalScrollBar.max(), 3); // left as it was
}

TEST_F(BuiltInMaps, TutorialStartsOrSaysWhyNot) {
    put(tutorialFileName(), {0});
    form.tutorialMenu.click();
    ASSERT_EQ(platform.startedProcesses.size(), 1u);
    EXPECT_EQ(platform.startedProcesses[0], (folder / tutorialFileName()).string());
    EXPECT_TRUE(platform.messages.empty());

    platform.processStarts = false;
    form.tutorialMenu.click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(platform.messages[0].text.rfind("Impossibile avviare il tutorial: ", 0), 0u);

    fs::remove(folder / tutorialFileName());
    form.tutorialMenu.click();
    EXPECT_EQ(platform.messages.size(), 2u);
    // The refused start is counted too: one that worked, one that failed and none for the missing
    // file.
    EXPECT_EQ(platform.startedProcesses.size(), 2u); // nothing to start
}

} // namespace
} // namespace quendrel
