// "Salva Immagine": the map view's persistent image handed to the picture writer,
// nothing on a cancel, and a failure told with its reason.
#include "mapfile/mapexport.h"
#include "tests/mapfile/mapfilefixture.h"

namespace quendrel {
namespace {

class MapExport : public ::testing::Test {
protected:
    testing::Window w;
    Form1& form = w.form;
};

TEST_F(MapExport, TheWholeStartSizeMapIsWritten) {
    w.openTileset(16, 16);
    w.paint(3, 2, 0x1F, 16, 0, true, false);
    w.paint(31, 19, 0x22, 16, 0, false, true); // the last column is 7 pixels wide
    form.mapCursor.visible = true;             // outlines are no part of the picture
    w.platform.dialogAnswers.push_back("/out/map.png");
    form.saveImageMenu.click();

    ASSERT_EQ(w.platform.dialogs.size(), 1u);
    EXPECT_EQ(w.platform.dialogs[0].title, "Salva");
    EXPECT_TRUE(w.platform.dialogs[0].save);
    ASSERT_EQ(w.platform.saved.count("/out/map.png"), 1u);
    const Picture& saved = w.platform.saved["/out/map.png"];
    // Every pixel of every cell: the map picture, and the last column the view's 255 pixels leave out.
    EXPECT_EQ(saved.width(), 256);
    EXPECT_EQ(saved.height(), 160);
    const Picture& shown = form.mapView.image();
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 255; ++x) {
            ASSERT_EQ(saved.pixel(x, y), shown.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(w.cellShows(3, 2, 0x1F, true, false));
    EXPECT_EQ(saved.pixel(8 * 3, 8 * 2), testing::testPixel(0x1F, 7, 0));
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(saved.pixel(255, 8 * 19 + y), testing::testPixel(0x22, 7, 7 - y)); // mirrored top to bottom
        EXPECT_EQ(saved.pixel(255, 8 * 5 + y), testing::testPixel(0, 7, y));         // the tile the open painted
    }
    EXPECT_TRUE(w.platform.messages.empty());
}

TEST_F(MapExport, EachExportStartsWithoutANameAndACancelWritesNothing) {
    form.saveImageDialog.fileName = "/out/last.bmp";
    w.platform.dialogAnswers.push_back(std::nullopt);
    form.saveImageMenu.click();
    EXPECT_EQ(w.platform.dialogs.size(), 1u);
    EXPECT_EQ(form.saveImageDialog.fileName, "");
    EXPECT_TRUE(w.platform.saved.empty());
    EXPECT_TRUE(w.platform.messages.empty());
}

// A name typed without an extension is written in the type chosen, with its
// extension; a name with one keeps it, whatever the type shown.
TEST_F(MapExport, ANameWithoutExtensionTakesTheChosenType) {
    w.openTileset(16, 16);
    const struct {
        const char* typed;
        int type; // in "*.gif|*.gif|*.bmp|*.bmp|*.jpg|*.jpg|*.dib|*.dib|*.png|*.png"
        const char* written;
    } cases[] = {{"/out/noext", 0, "/out/noext.gif"},
                 {"/out/noext", 4, "/out/noext.png"},
                 {"/out/named.bmp", 0, "/out/named.bmp"},
                 {"/out/.hidden", 4, "/out/.hidden"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.platform.saved.clear();
        w.platform.dialogAnswers.push_back(c.typed);
        w.platform.filterAnswers.push_back(c.type);
        form.saveImageMenu.click();
        EXPECT_EQ(w.platform.saved.count(c.written), 1u);
        EXPECT_EQ(w.platform.saved.size(), 1u);
    }
    EXPECT_TRUE(w.platform.messages.empty());
}

TEST(FileDialogTypes, TheExtensionOfEachType) {
    FileDialog dialog("d");
    dialog.filter = "*.gif|*.gif|File RAW|*.raw;*.bin|Tutti i file|*|PNG|*.png";
    EXPECT_EQ(extensionOfType(dialog, 0), "gif");
    EXPECT_EQ(extensionOfType(dialog, 1), "");
    EXPECT_EQ(extensionOfType(dialog, 2), "");
    EXPECT_EQ(extensionOfType(dialog, 3), "png");
    EXPECT_EQ(extensionOfType(dialog, 4), "");
}

TEST_F(MapExport, AFailureIsToldWithItsReason) {
    w.platform.saveResults["/out/map.gif"] = {
        PictureFailure::TooManyColours, Message::verbatim("la GIF ammette al massimo 256 colori: salvala come PNG")};
    w.platform.saveResults["/out/full.bmp"] = {PictureFailure::WriteFailed,
                                               Message(MessageKind::CannotWriteFile, {Message(MessageKind::NoSpace)})};
    w.platform.dialogAnswers = {"/out/map.gif", "/out/full.bmp"};
    form.saveImageMenu.click();
    form.saveImageMenu.click();
    ASSERT_EQ(w.platform.messages.size(), 2u);
    EXPECT_EQ(w.platform.messages[0].text,
              "Impossibile salvare l'immagine: la GIF ammette al massimo 256 colori: salvala come PNG.");
    EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(w.platform.messages[1].text,
              "Impossibile salvare l'immagine: impossibile scrivere il file: spazio su disco esaurito.");
    EXPECT_TRUE(w.platform.saved.empty());
}

} // namespace
} // namespace quendrel
