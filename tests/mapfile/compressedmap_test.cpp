#include "editor/undo.h"
#include "mapfile/compression.h"
#include "mapfile/document.h"
#include "tests/mapfile/mapfilefixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Maps packed as games keep them, in the window: opened by their name or the
// type chosen, edited, saved packed as they came, and a damaged one refused.
namespace quendrel {
namespace {

using testing::Bytes;

// A 32 x 20 map in 4BPP: the first 16 tiles over and over, palettes 0 ... 3.
Bytes introMap() {
    Bytes bytes;
    for (int k = 0; k < 32 * 20; ++k) {
        bytes.push_back(static_cast<std::uint8_t>(k % 16));
        bytes.push_back(static_cast<std::uint8_t>(((k / 32) % 4) << 4));
    }
    return bytes;
}

class CompressedMaps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.openTileset(16, 8);
    }

    std::string packedFile(const std::string& name, MapCompression compression, const Bytes& raw) {
        const std::string path = folder.file(name);
        testing::writeAll(path, compress(compression, raw));
        return path;
    }

    // "Apri TileMap" on `path`, with the file type chosen in the dialog.
    void open(const std::string& path, int type = 0) {
        w.platform.dialogAnswers.push_back(path);
        w.platform.filterAnswers.push_back(type);
        w.form.openTileMapMenu.click();
    }

    Bytes unpacked(const std::string& path, MapCompression compression) {
        const Unpacked u = decompress(compression, testing::readAll(path));
        EXPECT_TRUE(u.ok()) << u.problem;
        return u.bytes;
    }

    testing::ScratchFolder folder;
    testing::Window w;
};

// The map opens, the status says it came packed, an edit saved with "Salva TileMap"
// goes back packed the same way, and the file unpacks to the edited bytes.
TEST_F(CompressedMaps, OpenEditAndSaveKeepTheCompression) {
    for (const auto& [name, compression, status] :
         {std::tuple{"glitter_map.bin.lz", MapCompression::Lz77, "compresso in LZ77"},
          std::tuple{"title.RL", MapCompression::RunLength, "compresso in RL"}}) {
        SCOPED_TRACE(name);
        const std::string path = packedFile(name, compression, introMap());
        open(path);
        ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages.front().text;
        EXPECT_EQ(w.form.doc.file.path, path);
        EXPECT_NE(w.form.statusBar.panels[1].find(status), std::string::npos) << w.form.statusBar.panels[1];
        EXPECT_EQ(w.cell(17, 1), (testing::CellTexts{"1", "1", "0"}));
        EXPECT_TRUE(w.cellShows(17, 1, 1, false, false));

        w.paint(3, 2, 5, 16, 7, true, false);
        w.form.saveTileMapMenu.click();
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages.back().message.kind(), MessageKind::TileMapSaved);
        w.platform.messages.clear();
        Bytes edited = introMap();
        edited[2 * (2 * 32 + 3)] = 5;
        edited[2 * (2 * 32 + 3) + 1] = 0x74;
        EXPECT_EQ(unpacked(path, compression), edited);
        EXPECT_FALSE(hasUnsavedChanges(w.form));
    }
}

// A damaged stream is one message naming what is wrong; the map, its file and its
// status stay as they were.
TEST_F(CompressedMaps, ADamagedStreamChangesNothing) {
    const std::string good = folder.file("good.raw");
    testing::writeAll(good, introMap());
    open(good);
    w.paint(0, 0, 9, 16, 2, false, true);
    const std::vector<testing::CellTexts> before = w.allCells();
    const std::string status = w.form.statusBar.panels[1];
    w.platform.messages.clear();

    Bytes stream = compressLz77(introMap());
    stream.resize(stream.size() - 10);
    const std::string cut = folder.file("cut.lz");
    testing::writeAll(cut, stream);
    open(cut);
    ASSERT_EQ(w.platform.messages.size(), 1u);
    EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(w.platform.messages[0].text.rfind("Il TileMap compresso in LZ77 è danneggiato: finisce dopo ", 0), 0u)
        << w.platform.messages[0].text;
    EXPECT_NE(w.platform.messages[0].text.find("File: cut.lz"), std::string::npos);
    EXPECT_EQ(w.allCells(), before);
    EXPECT_EQ(w.form.doc.file.path, good);
    EXPECT_EQ(w.form.statusBar.panels[1], status);
    EXPECT_TRUE(hasUnsavedChanges(w.form));
}

// A name that says nothing is read raw, even when its first bytes read as a
// header; the packed type chosen in "Apri TileMap" reads it packed.
TEST_F(CompressedMaps, OnlyTheNameOrTheChosenTypeUnpacks) {
    Bytes raw = introMap();
    raw[0] = 0x10; // "LZ77 of 4096 bytes"
    raw[1] = 0x00;
    raw[2] = 0x10;
    raw[3] = 0x00;
    const std::string looksPacked = folder.file("looks.bin");
    testing::writeAll(looksPacked, raw);
    open(looksPacked);
    EXPECT_TRUE(w.platform.messages.empty());
    EXPECT_EQ(w.form.doc.file.compression, MapCompression::None);
    EXPECT_EQ(w.cell(0, 0), (testing::CellTexts{"10", "0", "0"}));

    const std::string packed = packedFile("packed.bin", MapCompression::RunLength, introMap());
    open(packed, 2); // "TileMap compresso RL"
    ASSERT_TRUE(w.platform.messages.empty()) << w.platform.messages.front().text;
    EXPECT_EQ(w.form.doc.file.compression, MapCompression::RunLength);
    EXPECT_EQ(w.cell(17, 1), (testing::CellTexts{"1", "1", "0"}));
    // The next "Apri TileMap" starts on the type that reads by the name.
    open(looksPacked);
    EXPECT_EQ(w.platform.dialogs.back().filterIndex, 0);
    EXPECT_EQ(w.form.doc.file.compression, MapCompression::None);
}

// "Salva TileMap con nome..." starts on the map's type; a name that says a
// compression is packed so, any other as the type chosen says, and a name
// without an extension takes its type's.
TEST_F(CompressedMaps, SaveAsPacksAsTheNameOrTheTypeSays) {
    open(packedFile("start.lz", MapCompression::Lz77, introMap()));
    const struct {
        const char* name;
        int type;
        const char* saved;
        MapCompression compression;
    } cases[] = {
        {"plain", 0, "plain.raw", MapCompression::None},
        {"packed", 1, "packed.lz", MapCompression::Lz77},
        {"runs.bin", 2, "runs.bin", MapCompression::RunLength},
        {"named.rl", 1, "named.rl", MapCompression::RunLength},
    };
    MapCompression previous = MapCompression::Lz77;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.platform.dialogAnswers.push_back(folder.file(c.name));
        w.platform.filterAnswers.push_back(c.type);
        w.form.saveTileMapAsMenu.click();
        EXPECT_EQ(w.platform.dialogs.back().filterIndex, static_cast<int>(previous));
        const std::string path = folder.file(c.saved);
        EXPECT_EQ(w.form.doc.file.path, path);
        EXPECT_EQ(w.form.doc.file.compression, c.compression);
        EXPECT_EQ(unpacked(path, c.compression), introMap());
        previous = c.compression;
    }
}

} // namespace
} // namespace quendrel
