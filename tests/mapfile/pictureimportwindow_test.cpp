#include "editor/undo.h"
#include "mapfile/pictureimport.h"
#include "mapfile/pictureimportcommand.h"
#include "mapfile/rawcodec.h"
#include "tests/mapfile/mapfilefixture.h"

#include <gtest/gtest.h>

// "Importa immagine..." in the window: the same tileset, palettes and map the
// command line writes, opened as one load and one step.
namespace quendrel {
namespace {

using testing::CellTexts;
using testing::Window;

// 4 x 3 tiles: an "L" in four mirrors, in three groups of colours.
Picture drawing() {
    Picture p(32, 24, rgb(0, 0, 0));
    for (int t = 0; t < 12; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int mx = (t & 1) != 0 ? 7 - x : x;
                const int my = (t & 2) != 0 ? 7 - y : y;
                const bool on = (mx == 1 && my >= 1) || (my == 6 && mx <= 4) || (mx == 5 && my == 2);
                p.setPixel((t % 4) * 8 + x, (t / 4) * 8 + y,
                           on ? rgb(40 + 60 * (t / 4), 200 - mx * 10, 30) : rgb(0, 0, 0));
            }
        }
    }
    return p;
}

Picture cropped(const Picture& p, int width, int height) {
    Picture out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.setPixel(x, y, p.contains(x, y) ? p.pixel(x, y) : rgb(255, 0, 255));
        }
    }
    return out;
}

TEST(PictureImportWindow, OpensTheTilesetMapAndPaletteTheCommandLineWrites) {
    Window w;
    w.platform.pictures["/pictures/drawing.png"] = drawing();
    w.platform.dialogAnswers.push_back("/pictures/drawing.png");
    PictureImportQuestion question;
    question.mode = 2; // 8BPP testo
    question.tilesetWidth = 4;
    w.platform.importAnswers.push_back(question);
    w.form.importPictureMenu.click();
    ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages.front().text;

    const ImportedPicture expected = importPicture(drawing(), {}, importOptionsFrom(question));
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(w.form.doc.mode, MapMode::EightBppText);
    EXPECT_EQ(w.form.MapMaxCol() + 1, 4);
    EXPECT_EQ(w.form.MapMaxRow() + 1, 3);
    EXPECT_EQ(w.form.tilesetView.image(), importedTilesetPicture(expected));
    EXPECT_EQ(w.form.doc.tilesetColours.indexes, importedTilesetIndexes(expected).indexes);
    EXPECT_TRUE(w.form.showPaletteColoursMenu.checked);
    // The map the window would save is the file the command line writes.
    EXPECT_EQ(encodeRawCells(cellsOf(w.form.doc.cells, 4, 3), MapMode::EightBppText), importedMapBytes(expected));
    // And it shows the picture.
    EXPECT_EQ(cropped(w.form.mapView.image(), 32, 24), drawing());
    EXPECT_TRUE(hasUnsavedChanges(w.form));

    // One step: undone, the map is as before the import.
    ASSERT_TRUE(undoStep(w.form));
    EXPECT_NE(encodeRawCells(cellsOf(w.form.doc.cells, 4, 3), MapMode::EightBppText), importedMapBytes(expected));
}

// 2 x 1 tiles of one shape in ten colours each, the right one's all other than
// the left one's: too many for one 4BPP palette, so each tile has its own, and
// the right one is the left one's tile in the second palette.
Picture oneShapeInTwoPalettes() {
    Picture p(16, 8, rgb(0, 0, 0));
    for (int t = 0; t < 2; ++t) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int shade = (x + 2 * y) % 11; // 0 is the backdrop
                p.setPixel(8 * t + x, y, shade == 0 ? rgb(0, 0, 0) : rgb(20 * shade, t == 0 ? 30 : 200, 90));
            }
        }
    }
    return p;
}

TEST(PictureImportWindow, A4bppImportShowsEveryCellInItsOwnPaletteAsThePicture) {
    Window w;
    // The view is off before the import, with a palette file of other colours shown.
    ASSERT_FALSE(w.form.showPaletteColoursMenu.checked);
    w.form.doc.paletteFileColours.assign(32, rgb(255, 0, 255));
    w.form.doc.paletteFromFile = true;
    w.platform.pictures["/pictures/two.png"] = oneShapeInTwoPalettes();
    w.platform.dialogAnswers.push_back("/pictures/two.png");
    w.platform.importAnswers.push_back(PictureImportQuestion{}); // 4BPP, flips, 16 palettes
    w.form.importPictureMenu.click();
    ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages.front().text;

    const ImportedPicture expected = importPicture(oneShapeInTwoPalettes(), {}, ImportOptions{});
    ASSERT_TRUE(expected.ok());
    ASSERT_EQ(expected.tiles.size(), 1u); // the two cells share the tile
    ASSERT_EQ(expected.paletteCount, 2);
    EXPECT_EQ(w.form.doc.mode, MapMode::FourBpp);
    EXPECT_TRUE(w.form.showPaletteColoursMenu.checked);
    EXPECT_TRUE(w.form.showPaletteColoursMenu.enabled);
    // The palettes shown are the imported ones.
    EXPECT_FALSE(w.form.doc.paletteFromFile);
    for (std::size_t i = 0; i < expected.palettes.size(); ++i) {
        EXPECT_EQ(w.form.doc.palette.colours()[i] & 0xFFFFFFu, expected.palettes[i] & 0xFFFFFFu) << i;
    }
    EXPECT_EQ(cropped(w.form.mapView.image(), 16, 8), oneShapeInTwoPalettes());

    // Turned off, the shared tile shows the kept tile's colours in both cells; on
    // again, the picture.
    w.form.showPaletteColoursMenu.click();
    EXPECT_NE(cropped(w.form.mapView.image(), 16, 8), oneShapeInTwoPalettes());
    w.form.showPaletteColoursMenu.click();
    EXPECT_EQ(cropped(w.form.mapView.image(), 16, 8), oneShapeInTwoPalettes());
}

TEST(PictureImportWindow, AsksAboutUnsavedWorkFirstAndRefusesWithoutAChange) {
    Window w;
    w.platform.pictures["/pictures/drawing.png"] = drawing();
    w.platform.dialogAnswers.push_back("/pictures/drawing.png");
    w.platform.importAnswers.push_back(PictureImportQuestion{});
    w.form.importPictureMenu.click();
    ASSERT_TRUE(hasUnsavedChanges(w.form));
    w.platform.dialogs.clear();
    w.platform.importQuestions = 0;
    const Picture tileset = w.form.tilesetView.image();
    const std::vector<CellTexts> before = w.allCells();

    // "Annulla" at the unsaved-work question: no dialog at all.
    w.platform.messageAnswers.push_back(MessageAnswer::Cancel);
    w.form.importPictureMenu.click();
    EXPECT_EQ(w.platform.messages.size(), 1u);
    EXPECT_TRUE(w.platform.dialogs.empty());
    EXPECT_EQ(w.platform.importQuestions, 0);

    // "No", then a picture no 4BPP palette can hold: told, and nothing changes.
    Picture tooMany(8, 8, rgb(0, 0, 0));
    for (int i = 1; i < 64; ++i) {
        tooMany.setPixel(i % 8, i / 8, rgb(i * 4, 0, 0));
    }
    w.platform.pictures["/pictures/many.png"] = tooMany;
    w.platform.messages.clear();
    w.platform.messageAnswers.push_back(MessageAnswer::No);
    w.platform.dialogAnswers.push_back("/pictures/many.png");
    w.platform.importAnswers.push_back(PictureImportQuestion{});
    w.form.importPictureMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[1].message.kind(), MessageKind::InFile);
    EXPECT_EQ(w.platform.messages[1].message.argumentMessage(0)->kind(), MessageKind::ImportTileTooManyColours);
    EXPECT_EQ(w.allCells(), before);
    EXPECT_EQ(w.form.tilesetView.image(), tileset);
}

} // namespace
} // namespace quendrel
