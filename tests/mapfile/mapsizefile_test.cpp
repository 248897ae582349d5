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
    // 7 cells get 3 x 3, a square with room for 9; 100000 get 256 x 256, which holds just 65536,
    // so a guess need not hold the whole file.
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

// A file shorter than one cell holds no size to offer: the load asks once, with
// the map's size, and No leaves the map as it was.
TEST_F(MapSizes, AFileShorterThanACellOffersNoSize) {
    const auto cells = w.allCells();
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    open(file(1));
    EXPECT_TRUE(w.platform.mapSizeQuestions.empty());
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_NE(w.platform.messages[0].text.find("\nIl file ha 1 byte, la mappa ne richiede 1280."), std::string::npos)
        << w.platform.messages[0].text;
    EXPECT_EQ(form.MapMaxCol(), 31);
    EXPECT_EQ(form.MapMaxRow(), 19);
    EXPECT_EQ(w.allCells(), cells);
}

TEST_F(MapSizes, AScreenblockFileOpensAtItsOfferAndSavesBackByteForByte) {
    const std::string path = folder.file("field.bin");
    testing::writeAll(path, testing::background64x32(true));
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 64, 32, true}); // the offer in screenblocks
    open(path);
    ASSERT_EQ(w.platform.mapSizeQuestions.size(), 1u);
    const MapSizeQuestion& q = w.platform.mapSizeQuestions[0];
    EXPECT_TRUE(q.offerOrder);
    EXPECT_FALSE(q.screenblocks) << "the map's order, by rows, is prefilled";
    ASSERT_EQ(q.offers.size(), 2u);
    EXPECT_EQ(italianText(q.offers[0].caption), "32 × 64, per righe");
    EXPECT_EQ(italianText(q.offers[1].caption), "64 × 32, a screenblock");
    EXPECT_TRUE(q.offers[1].screenblocks);
    EXPECT_TRUE(w.platform.messages.empty());

    EXPECT_EQ(form.doc.order, CellOrder::Screenblocks);
    EXPECT_TRUE(form.screenblockOrderMenu.checked);
    EXPECT_FALSE(form.rowOrderMenu.checked);
    EXPECT_EQ(form.MapMaxCol(), 63);
    EXPECT_EQ(form.MapMaxRow(), 31);
    // The right half is the right block, not the second half of each row.
    for (const auto& [c, r] : {std::pair{0, 0}, {31, 0}, {32, 0}, {40, 5}, {63, 31}, {0, 31}, {33, 16}}) {
        EXPECT_EQ(form.MapTiles.at(c, r), hexText((3 * c + r) % 256)) << c << ", " << r;
        EXPECT_EQ(form.MapPalettes.at(c, r), std::to_string(c / 4)) << c << ", " << r;
    }
    form.saveTileMapMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text, "TileMap Salvato con successo!");
    EXPECT_EQ(testing::readAll(path), testing::background64x32(true));

    // Opening the same file with the map's order, screenblocks, offers that size first.
    w.platform.mapSizeQuestions.clear();
    form.rowOrderMenu.click();
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 32, 32});
    form.setMapSizeMenu.click();
    form.screenblockOrderMenu.click();
    w.platform.messageAnswers.push_back(MessageAnswer::No); // the unsaved-work question: go on
    w.platform.mapSizeQuestions.clear();
    w.platform.mapSizeAnswers.push_back({});
    open(path);
    ASSERT_EQ(w.platform.mapSizeQuestions.size(), 1u);
    EXPECT_EQ(w.platform.mapSizeQuestions[0].columns, 64);
    EXPECT_EQ(w.platform.mapSizeQuestions[0].rows, 32);
    EXPECT_TRUE(w.platform.mapSizeQuestions[0].screenblocks);
}

// Screenblocks need columns and rows that are multiples of 32: the choice, a
// save and a load at another size are refused, each saying so, and change nothing.
TEST_F(MapSizes, ScreenblockOrderRefusesASizeNotAMultipleOf32) {
    const std::string refusal32x20 =
        "L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di 32 × 20 celle.";
    form.screenblockOrderMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text, refusal32x20);
    EXPECT_EQ(w.platform.messages[0].title, "Ordine delle celle");
    EXPECT_EQ(form.doc.order, CellOrder::Rows);
    EXPECT_TRUE(form.rowOrderMenu.checked);
    EXPECT_FALSE(form.doc.history.canUndo());

    // At 64 x 32 it is taken, as a step that can be undone.
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 64, 32});
    form.setMapSizeMenu.click();
    form.screenblockOrderMenu.click();
    EXPECT_EQ(form.doc.order, CellOrder::Screenblocks);
    EXPECT_STREQ(form.doc.history.undoName(), "cambio di ordine delle celle");
    form.undoMenu.click();
    EXPECT_EQ(form.doc.order, CellOrder::Rows);
    EXPECT_TRUE(form.rowOrderMenu.checked);
    form.redoMenu.click();
    EXPECT_TRUE(form.screenblockOrderMenu.checked);

    // Then made 40 x 32: a save says why not and leaves the old file.
    w.platform.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Size, 40, 32});
    form.setMapSizeMenu.click();
    const std::string old = folder.file("old.bin");
    testing::writeAll(old, Bytes{1, 2, 3});
    w.platform.messages.clear();
    w.platform.dialogAnswers.push_back(old);
    form.saveTileMapAsMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].text,
              "L'ordine a screenblock vuole colonne e righe multiple di 32, ma la mappa è di 40 × 32 celle.");
    EXPECT_EQ(testing::readAll(old), (Bytes{1, 2, 3}));
    EXPECT_TRUE(form.doc.file.path.empty());

    // A file that fits the map's 40 x 32 is not read, and the map stays as it was.
    const auto cells = w.allCells();
    w.platform.messages.clear();
    w.platform.messageAnswers.push_back(MessageAnswer::No); // the unsaved-work question: go on
    open(file(2 * 40 * 32));
    ASSERT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[1].message.kind(), MessageKind::ScreenblocksNeedMultiplesOf32);
    EXPECT_EQ(w.platform.messages[1].title, "Apri TileMap");
    EXPECT_EQ(w.allCells(), cells);
    EXPECT_TRUE(form.doc.file.path.empty());

    // 8BPP, one byte a cell, has no screenblocks: the order's menu is greyed and files are read by rows.
    w.setMode(true);
    applyMapMode(form, MapMode::EightBpp);
    EXPECT_FALSE(form.cellOrderMenu.enabled);
    EXPECT_EQ(form.doc.fileOrder(), CellOrder::Rows);
    applyMapMode(form, MapMode::EightBppText);
    EXPECT_TRUE(form.cellOrderMenu.enabled);
}

} // namespace
} // namespace quendrel
