#include "editor/recentfiles.h"
#include "mapfile/document.h"
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

using testing::Bytes;

class RecentFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }
    // A tileset picture the fake platform decodes, lying on the disk too.
    std::string tileset(testing::Window& w, const std::string& name) {
        const std::string path = folder.file(name);
        testing::writeAll(path, Bytes{1, 2, 3});
        w.platform.pictures[path] = testing::makeTestTileset(16, 16);
        return path;
    }
    std::string map(const std::string& name, std::uint8_t tile) {
        const std::string path = folder.file(name);
        Bytes bytes;
        for (int i = 0; i < 640; ++i) {
            bytes.push_back(tile);
            bytes.push_back(0x10);
        }
        testing::writeAll(path, bytes);
        return path;
    }
    std::vector<std::string> shownItems(const Form1& form) {
        std::vector<std::string> items;
        for (const MenuItem& item : form.recentFileItems) {
            if (item.visible) {
                items.push_back(item.caption + (item.enabled ? "" : " (grigio)"));
            }
        }
        return items;
    }

    testing::ScratchFolder folder;
};

TEST_F(RecentFiles, OpenedAndSavedFilesComeFirstOnceAndLastAcrossRuns) {
    testing::Window w;
    EXPECT_FALSE(w.form.recentFilesMenu.enabled) << "nothing yet";
    const std::string sheet = tileset(w, "sheet.gif");
    w.platform.dialogAnswers.push_back(sheet);
    w.form.openTilesetMenu.click();
    const std::string a = map("a.raw", 1);
    w.platform.dialogAnswers.push_back(a);
    w.platform.messageAnswers.push_back(MessageAnswer::No); // the tileset's fresh map is no work
    w.form.openTileMapMenu.click();
    w.platform.dialogAnswers.push_back(folder.file("b.raw"));
    w.form.saveTileMapAsMenu.click();
    w.platform.dialogAnswers.push_back(sheet);
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    w.form.openTilesetMenu.click(); // again: it moves to the front, once
    EXPECT_EQ(w.form.recentFiles, (std::vector<std::string>{sheet, folder.file("b.raw"), a}));
    EXPECT_EQ(shownItems(w.form),
              (std::vector<std::string>{"1 sheet.gif  (" + sheet + ")", "2 b.raw  (" + folder.file("b.raw") + ")",
                                        "3 a.raw  (" + a + ")"}));
    EXPECT_EQ(w.form.recentFileItems[0].mnemonic, '1');

    // The next run finds the list where this one left it.
    testing::Window next;
    next.platform.settings = w.platform.settings;
    loadRecentFiles(next.form);
    EXPECT_EQ(next.form.recentFiles, w.form.recentFiles);

    // At most ten.
    for (int i = 0; i < 12; ++i) {
        noteRecentFile(w.form, folder.file("m" + std::to_string(i) + ".raw"));
    }
    EXPECT_EQ(w.form.recentFiles.size(), kMaxRecentFiles);
    EXPECT_EQ(w.form.recentFiles.front(), folder.file("m11.raw"));
}

TEST_F(RecentFiles, AFileThatIsGoneIsGreyedAndCanBeRemoved) {
    testing::Window w;
    const std::string kept = map("kept.raw", 2);
    noteRecentFile(w.form, kept);
    noteRecentFile(w.form, folder.file("gone.raw"));
    w.form.fileMenu.open();
    EXPECT_EQ(shownItems(w.form), (std::vector<std::string>{"1 gone.raw  (" + folder.file("gone.raw") + ") (grigio)",
                                                            "2 kept.raw  (" + kept + ")"}));
    EXPECT_TRUE(w.form.removeMissingFilesMenu.enabled);
    w.form.removeMissingFilesMenu.click();
    EXPECT_EQ(w.form.recentFiles, (std::vector<std::string>{kept}));
    EXPECT_FALSE(w.form.removeMissingFilesMenu.enabled);
}

// A recent file opens as its dialog would open it, after the unsaved-work
// question, as one step; one that vanished is told as a missing file chosen in the dialog.
TEST_F(RecentFiles, ARecentFileOpensAsFromItsDialog) {
    testing::Window w;
    const std::string sheet = tileset(w, "sheet.gif");
    noteRecentFile(w.form, map("a.raw", 5));
    noteRecentFile(w.form, sheet);
    w.form.recentFileItems[0].click(); // the tileset
    EXPECT_EQ(w.form.statusBar.panels[2], "sheet.gif");
    w.form.recentFileItems[1].click(); // the map
    EXPECT_EQ(w.form.MapTiles.at(3, 3), "5");
    EXPECT_EQ(w.form.caption, "Quendrel - a.raw");
    EXPECT_STREQ(w.form.doc.history.undoName(), "apertura del TileMap");

    w.form.tilesetView.mouseDown(kLeftButton, 0, 8, 0);
    w.form.mapView.mouseDown(kLeftButton, 0, 2, 2);
    w.form.mapView.mouseUp(kLeftButton, 0, 2, 2);
    std::filesystem::remove(folder.file("a.raw"));
    w.platform.messages.clear();
    w.platform.messageAnswers = {MessageAnswer::No, MessageAnswer::No}; // the unsaved work, then the load
    w.form.recentFileItems[0].click();
    ASSERT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[0].text, kUnsavedWorkQuestion);
    EXPECT_EQ(w.platform.messages[1].text,
              std::string(kLoadQuestion) + "\nImpossibile leggere il file: il file non esiste.");
}

TEST_F(RecentFiles, AMapWithoutATilesetIsToldWhatToDoFirst) {
    testing::Window w;
    EXPECT_FALSE(openChosenFile(w.form, map("a.raw", 1)));
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text, kMapNeedsATilesetText);
    EXPECT_TRUE(openChosenFile(w.form, tileset(w, "dropped.PNG")));
    EXPECT_EQ(w.form.statusBar.panels[2], "dropped.PNG");
}

// A map file that cannot be read at all, loaded all the same, empties the map but
// is not taken as the map's file: the window has no name for it, its changes are
// unsaved, and a save asks where to go instead of writing over the last map.
TEST_F(RecentFiles, AFileThatCannotBeReadIsNotTakenAsTheMapsFile) {
    const std::string kept = map("a.raw", 5);
    const Bytes before = testing::readAll(kept);
    for (const std::string& unreadable : {folder.file("gone.raw"), folder.path()}) {
        SCOPED_TRACE(unreadable);
        testing::Window w;
        w.platform.dialogAnswers.push_back(tileset(w, "sheet.gif"));
        w.form.openTilesetMenu.click();
        ASSERT_TRUE(openChosenFile(w.form, kept));
        ASSERT_EQ(w.form.caption, "Quendrel - a.raw");
        w.platform.messages.clear();
        w.platform.messageAnswers = {MessageAnswer::Yes}; // load it all the same
        w.platform.dialogAnswers.push_back(unreadable);
        w.form.openTileMapMenu.click();
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages[0].text.rfind(kLoadQuestion, 0), 0u);
        EXPECT_NE(w.form.MapTiles.at(3, 3), "5");
        EXPECT_EQ(w.form.caption, "Quendrel - Senza titolo*");
        w.platform.dialogs.clear();
        w.form.saveTileMapMenu.click(); // the dialog, cancelled
        ASSERT_EQ(w.platform.dialogs.size(), 1u);
        EXPECT_TRUE(w.platform.dialogs[0].save);
        EXPECT_EQ(testing::readAll(kept), before);
        for (const MenuItem& item : w.form.recentFileItems) {
            EXPECT_TRUE(!item.visible || item.caption.find("gone.raw") == std::string::npos) << item.caption;
        }
    }
}

// "Salva TileMap con nome…" starts at the map's own file, wherever it was opened
// from; a map without a file starts where the dialog was last left.
TEST_F(RecentFiles, SaveAsStartsAtTheMapsOwnFile) {
    testing::Window w;
    w.platform.dialogAnswers.push_back(tileset(w, "sheet.gif"));
    w.form.openTilesetMenu.click();
    w.form.saveTileMapDialog.fileName = "/elsewhere/last.raw";
    w.form.saveTileMapAsMenu.click(); // cancelled
    EXPECT_EQ(w.form.saveTileMapDialog.fileName, "/elsewhere/last.raw");
    const std::string opened = map("opened.raw", 2);
    ASSERT_TRUE(openChosenFile(w.form, opened));
    w.form.saveTileMapAsMenu.click(); // cancelled
    EXPECT_EQ(w.form.saveTileMapDialog.fileName, opened);
    EXPECT_EQ(w.form.saveTileMapDialog.fileTitle, "opened.raw");
}

} // namespace
} // namespace quendrel
