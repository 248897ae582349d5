#include "editor/celltext.h"
#include "editor/mapsize.h"
#include "editor/undo.h"
#include "mapfile/rawcodec.h"
#include "tests/mapfile/mapfilefixture.h"

#include <gtest/gtest.h>

namespace quendrel {
namespace {

using testing::Bytes;

TEST(MapSizeGuess, TheLikeliestSizeOfAFile) {
    struct Case {
        std::size_t cells;
        GuessedSize size;
    };
    for (const Case c : {Case{1024, {32, 32}},
                         {4096, {64, 64}},
                         {640, {32, 20}},
                         {600, {30, 20}},
                         {2048, {32, 64}},
                         {64 * 200, {64, 200}},
                         {7, {3, 3}},
                         {1, {1, 1}},
                         {100000, {256, 256}}}) {
        EXPECT_EQ(likeliestMapSize(c.cells), c.size) << c.cells;
    }
}

class MapSizes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.openTileset(16, 16);
    }
    std::string file(std::size_t bytes) {
        Bytes content(bytes);
        for (std::size_t i = 0; i < bytes; ++i) {
            content[i] = static_cast<std::uint8_t>(i % 2 == 0 ? (i / 2) % 256 : 0x20);
        }
        const std::string path = folder.file("map-" + std::to_string(bytes) + ".raw");
        testing::writeAll(path, content);
        return path;
    }
    void open(const std::string& path) {
        w.platform.dialogAnswers.push_back(path);
        form.openTileMapMenu.click();
    }

    testing::ScratchFolder folder;
    testing::Window w;
    Form1& form = w.form;
};

TEST_F(MapSizes, TheSizeDialogSetsColumnsAndRowsAtOnce) {
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 40, 30});
    form.setMapSizeMenu.click();
    ASSERT_EQ(w.platform.mapSizeQuestions.size(), 1u);
    EXPECT_EQ(w.platform.mapSizeQuestions[0].columns, 32); // prefilled with the map's size
    EXPECT_EQ(w.platform.mapSizeQuestions[0].rows, 20);
    EXPECT_FALSE(w.platform.mapSizeQuestions[0].offerCurrentSize);
    EXPECT_EQ(form.MapMaxCol(), 39);
    EXPECT_EQ(form.MapMaxRow(), 29);
    EXPECT_EQ(form.mapView.image().width(), 320) << "every pixel of every cell";
    EXPECT_EQ(form.mapView.image().height(), 240);
    EXPECT_EQ(form.statusBar.panels[1], italianText(mapSizeText(form)));
    EXPECT_STREQ(form.doc.history.undoName(), "ridimensionamento");
    form.undoMenu.click();
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_EQ(form.MapMaxRow(), 19);
    // Cancelled, nothing changes.
    form.setMapSizeMenu.click();
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_FALSE(form.doc.history.canUndo());
}

// A file whose length does not fit the map: the sizes that fit, or the present size.
TEST_F(MapSizes, AFileOfAnotherLengthOffersItsSize) {
    struct Case {
        bool eightBpp;
        std::size_t bytes;
        int columns, rows;
    };
    for (const Case c : {Case{false, 2048, 32, 32}, {true, 4096, 64, 64}, {false, 2 * 30 * 20, 30, 20}}) {
        SCOPED_TRACE(c.bytes);
        testing::Window t;
        t.openTileset(16, 16);
        t.setMode(c.eightBpp);
        t.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, c.columns, c.rows});
        t.platform.dialogAnswers.push_back(file(c.bytes));
        t.form.openTileMapMenu.click();
        ASSERT_EQ(t.platform.mapSizeQuestions.size(), 1u);
        const MapSizeQuestion& q = t.platform.mapSizeQuestions[0];
        EXPECT_EQ(q.columns, c.columns);
        EXPECT_EQ(q.rows, c.rows);
        EXPECT_TRUE(q.offerCurrentSize);
        EXPECT_EQ(italianText(q.text),
                  "Il file ha " + std::to_string(c.bytes) + " byte, ma la mappa di 32 × 20 celle ne richiede " +
                      std::to_string(c.eightBpp ? 640 : 1280) + ". Con quali dimensioni vuoi aprirlo?");
        EXPECT_EQ(t.form.MapMaxCol() + 1, c.columns);
        EXPECT_EQ(t.form.MapMaxRow() + 1, c.rows);
        EXPECT_TRUE(t.platform.messages.empty()) << "the file fits: no load question";
        const std::size_t last = static_cast<std::size_t>(c.columns * c.rows - 1);
        EXPECT_EQ(t.form.MapTiles.at(c.columns - 1, c.rows - 1), c.eightBpp ? "20" : hexText(last % 256));
    }
}

TEST_F(MapSizes, TheCurrentSizeLoadsAsBeforeAndCancelLoadsNothing) {
    const std::string path = file(2048);
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::CurrentSize, 0, 0});
    open(path);
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_EQ(form.MapMaxRow(), 19);
    EXPECT_TRUE(w.platform.messages.empty()) << "a longer file loads its first cells";
    EXPECT_EQ(form.MapTiles.at(5, 0), "5");

    const auto cells = w.allCells();
    w.platform.mapSizeAnswers.push_back({});                // Annulla
    w.platform.messageAnswers.push_back(MessageAnswer::No); // the unsaved-work question: go on
    open(file(64));
    EXPECT_EQ(w.allCells(), cells);
    // A file of the right length asks nothing.
    w.platform.mapSizeQuestions.clear();
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    open(file(1280));
    EXPECT_TRUE(w.platform.mapSizeQuestions.empty());
}

} // namespace
} // namespace quendrel
