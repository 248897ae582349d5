// "Salva Immagine" through the real picture writer: the file holds the format its
// name says and reads back pixel for pixel; a GIF of too many colours is refused.
#include "imaging/picturefiles.h"
#include "mapfile/mapexport.h"
#include "tests/mapfile/mapfilefixture.h"

namespace quendrel {
namespace {

// The scripted platform, but pictures are written by the imaging layer.
class WritingPlatform : public testing::FakePlatform {
public:
    // The writer's result goes back unchanged, so a refusal by the real writer reaches the
    // export's own error message.
    PictureSave savePicture(const Picture& picture, const std::string& path,
                            std::span<const Rgb> colourTable) override {
        return imaging::savePicture(picture, path, colourTable);
    }
};

class MapExportFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        // The picture must be registered before the click below, which takes the queued path and
        // loads the tileset from it.
        platform.pictures["/tiles/test.gif"] = testing::makeTestTileset(16, 16);
        platform.dialogAnswers.push_back("/tiles/test.gif");
        form.openTilesetMenu.click();
        // Many tiles of distinct pixels: far more than 256 colours.
        for (int k = 0; k < 40; ++k) {
            form.horizontalFlipCheckBox.setValue(k % 2);
            // Tile k sits at column k % 16, row k / 16 of the tileset: k = 37 clicks pixel (40,
            // 16).
            form.tilesetView.mouseDown(kLeftButton, 0, 8 * (k % 16), 8 * (k / 16));
            // The map is 32 cells wide, so the last eight tiles wrap to its second row: k = 37
            // lands on cell (5, 1).
            form.mapView.mouseDown(kLeftButton, 0, 8 * (k % 32), 8 * (k / 32));
        }
        // The tests count messages, so those of the setup must not remain.
        platform.messages.clear();
    }

    void exportAs(const std::string& path) {
        platform.dialogAnswers.push_back(path);
        form.saveImageMenu.click();
    }

    testing::ScratchFolder folder;
    // Declared before the window, which keeps a reference to it and so must be destroyed first.
    WritingPlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
};

TEST_F(MapExportFiles, PngAndBmpHoldTheMapPixelForPixel) {
    for (const char* name : {"map.png", "map.bmp"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.file(name);
        exportAs(path);
        EXPECT_TRUE(platform.messages.empty());
        const testing::Bytes bytes = testing::readAll(path);
        ASSERT_GE(bytes.size(), 4u);
        if (std::string(name).ends_with(".png")) {
            EXPECT_EQ(bytes[0], 0x89);
            EXPECT_EQ(bytes[1], 'P');
        } else {
            EXPECT_EQ(bytes[0], 'B');
            EXPECT_EQ(bytes[1], 'M');
        }
        const PictureLoad load = imaging::loadPicture(path);
        ASSERT_TRUE(load.ok()) << load.detail;
        // 32 columns and 20 rows of 8 pixels each.
        EXPECT_EQ(load.picture.width(), 256);
        EXPECT_EQ(load.picture.height(), 160);
        EXPECT_EQ(load.picture, exportedMapPicture(form));
    }
}

TEST_F(MapExportFiles, AGifOfTooManyColoursIsRefusedAndTheOldFileKept) {
    const std::string path = folder.file("map.gif");
    // Filler that is no GIF, so even a partly written picture would show in the final comparison.
    const testing::Bytes old(100, 0x42);
    testing::writeAll(path, old);
    exportAs(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
    // rfind from position 0 matches only at the start, so this checks the prefix.
    EXPECT_EQ(platform.messages[0].text.rfind("Impossibile salvare l'immagine: ", 0), 0u);
    EXPECT_NE(platform.messages[0].text.find("PNG"), std::string::npos) << platform.messages[0].text;
    EXPECT_EQ(testing::readAll(path), old);
}

} // namespace
} // namespace quendrel
