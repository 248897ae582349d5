// A window opened with files on the command line opens each through its menu,
// its dialogs answered from the command line and every message left to the
// window; and several outputs are written all or none.
#include "app/shell.h"
#include "cli/opening.h"
#include "cli/outputfiles.h"
#include "cli/render.h"
#include "cli/startplatform.h"
#include "editor/undo.h"
#include "tests/mapfile/mapfilefixture.h"

namespace quendrel::cli {
namespace {

using testing::Bytes;

class CommandLineWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        fake.pictures["/tiles/sheet.gif"] = testing::makeTestTileset(16, 16);
        Bytes world(64 * 64);
        for (std::size_t i = 0; i < world.size(); ++i) {
            world[i] = static_cast<std::uint8_t>(i * 7);
        }
        testing::writeAll(mapPath, world);
    }

    testing::ScratchFolder folder;
    std::string mapPath = folder.file("world.raw");
    testing::FakePlatform fake;
    StartPlatform start{fake};
    MainWindowModel window{start};
    Form1& form = window.form;
};

TEST_F(CommandLineWindow, OpensTheTilesetAndTheMapAtTheSizeTheWindowOffers) {
    Invocation in;
    in.tileset = "/tiles/sheet.gif";
    in.map = mapPath;
    in.mode = MapMode::EightBpp;
    EXPECT_TRUE(openNamedFiles(form, start.answers, in));
    EXPECT_TRUE(fake.dialogs.empty());
    EXPECT_TRUE(fake.mapSizeQuestions.empty());
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(form.eightBppMenu.checked);
    EXPECT_EQ(form.statusBar.panels[2], "sheet.gif");
    EXPECT_EQ(form.doc.cells.columns(), 64);
    EXPECT_EQ(form.doc.cells.rows(), 64);
    EXPECT_EQ(form.MapTiles.at(3, 1), "D5"); // cell 67: 67 x 7 = 0x1D5
    EXPECT_EQ(form.doc.file.path, mapPath);

    // What was not asked for is forgotten: the user's next map asks the user.
    testing::writeAll(folder.file("small.raw"), Bytes(50, 1));
    fake.dialogAnswers.push_back(folder.file("small.raw"));
    form.openTileMapMenu.click();
    ASSERT_EQ(fake.mapSizeQuestions.size(), 1u);
    EXPECT_EQ(fake.dialogs.size(), 1u);
}

// --layout is the map's cell order, as "Ordine delle celle": the size the window
// offers for the file is then the one in screenblocks.
TEST_F(CommandLineWindow, AScreenblockMapOpensAtItsSizeInScreenblocks) {
    const std::string blocks = folder.file("field.bin");
    testing::writeAll(blocks, testing::background64x32(true));
    Invocation in;
    in.tileset = "/tiles/sheet.gif";
    in.map = blocks;
    in.layout = CellOrder::Screenblocks;
    EXPECT_TRUE(openNamedFiles(form, start.answers, in));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_TRUE(form.screenblockOrderMenu.checked);
    EXPECT_EQ(form.doc.cells.columns(), 64);
    EXPECT_EQ(form.doc.cells.rows(), 32);
    EXPECT_EQ(form.MapTiles.at(40, 5), "7D"); // 3 x 40 + 5
    EXPECT_EQ(form.doc.file.path, blocks);
}

TEST_F(CommandLineWindow, ASizeGivenThatDoesNotFitIsTheUsersToAnswer) {
    Invocation in;
    in.tileset = "/tiles/sheet.gif";
    in.map = mapPath;
    in.mode = MapMode::EightBpp;
    in.size = SizeOption{32, 32};
    fake.mapSizeAnswers.push_back({MapSizeAnswer::Choice::Cancel, 0, 0});
    EXPECT_TRUE(openNamedFiles(form, start.answers, in));
    ASSERT_EQ(fake.mapSizeQuestions.size(), 1u);
    EXPECT_EQ(fake.mapSizeQuestions[0].columns, 64); // the window offers the file's own size
    EXPECT_EQ(form.doc.cells.columns(), 32);
    EXPECT_TRUE(form.doc.file.path.empty());
}

TEST_F(CommandLineWindow, ASizeThatFitsIsSetWithoutAQuestionAboutUnsavedWork) {
    Invocation in;
    in.tileset = "/tiles/sheet.gif";
    in.map = mapPath;
    in.mode = MapMode::EightBpp;
    in.size = SizeOption{64, 64};
    EXPECT_TRUE(openNamedFiles(form, start.answers, in));
    EXPECT_TRUE(fake.messages.empty()); // setting up a new window is no work to lose
    EXPECT_TRUE(fake.mapSizeQuestions.empty());
    EXPECT_EQ(form.doc.cells.columns(), 64);
    EXPECT_EQ(form.MapTiles.at(3, 1), "D5");
    EXPECT_EQ(form.doc.file.path, mapPath);
    EXPECT_FALSE(hasUnsavedChanges(form));
}

TEST_F(CommandLineWindow, ATilesetThatDoesNotOpenIsToldAndTheMapIsNotTried) {
    Invocation in;
    in.tileset = "/tiles/missing.gif";
    in.map = mapPath;
    EXPECT_FALSE(openNamedFiles(form, start.answers, in));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(fake.messages[0].text.rfind("Impossibile aprire il TileSet selezionato", 0), 0u);
    EXPECT_TRUE(form.doc.file.path.empty());
    // The dialog the user opens next is the user's own.
    form.openTilesetMenu.click();
    EXPECT_EQ(fake.dialogs.size(), 1u);
}

TEST_F(CommandLineWindow, AMapAloneOpensOverTheTilesetTheUserPicks) {
    Invocation in;
    in.map = mapPath;
    in.mode = MapMode::EightBpp;
    fake.dialogAnswers.push_back("/tiles/sheet.gif");
    EXPECT_TRUE(openNamedFiles(form, start.answers, in));
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].dialogName, "CommonDialog1");
    EXPECT_EQ(form.doc.file.path, mapPath);

    // A user who cancels the tileset has the window as it was, with no map.
    testing::FakePlatform other;
    StartPlatform otherStart{other};
    MainWindowModel otherWindow{otherStart};
    EXPECT_FALSE(openNamedFiles(otherWindow.form, otherStart.answers, in));
    EXPECT_EQ(other.dialogs.size(), 1u);
    EXPECT_TRUE(otherWindow.form.doc.file.path.empty());
}

// "render" reads a map without a size into the map the window has once a tileset
// is open, as "Apri TileMap" would: the file's length is measured against it.
TEST_F(CommandLineWindow, RenderStartsFromTheMapOfAWindowWithATileset) {
    fake.dialogAnswers.push_back("/tiles/sheet.gif");
    form.openTilesetMenu.click();
    ASSERT_TRUE(form.doc.TilesetTable.exists());
    EXPECT_EQ(form.doc.cells.columns(), kFirstMapColumns);
    EXPECT_EQ(form.doc.cells.rows(), kFirstMapRows);
}

// Fails putting a file in place when its name ends as given.
class FailingCommit : public ByteFileSystem {
public:
    explicit FailingCommit(std::string name) : m_name(std::move(name)) {}
    int rename(const char* from, const char* to) override {
        return failsFor(to) ? fail() : ByteFileSystem::rename(from, to);
    }
    int linkat(int a, const char* from, int b, const char* to, int flags) override {
        return failsFor(to) ? fail() : ByteFileSystem::linkat(a, from, b, to, flags);
    }

private:
    bool failsFor(const char* path) const { return std::string_view(path).ends_with(m_name); }
    static int fail() {
        errno = EIO;
        return -1;
    }
    std::string m_name;
};

TEST(CommandLineOutputs, AFileThatCannotBePutInPlaceTakesTheOthersBackWithIt) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::string header = folder.file("map.h");
    const std::string source = folder.file("map.c");
    {
        FailingCommit fs("map.c");
        testing::FileSystemSwap swap(fs);
        const auto failure = writeOutputs({{header, "new header"}, {source, "new source"}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, source);
        EXPECT_EQ(failure->error, EIO);
    }
    EXPECT_TRUE(folder.entries().empty());

    testing::writeAll(header, Bytes{'o', 'l', 'd'});
    {
        FailingCommit fs("map.c");
        testing::FileSystemSwap swap(fs);
        EXPECT_TRUE(writeOutputs({{header, "new header"}, {source, "new source"}}));
    }
    EXPECT_EQ(testing::readAll(header), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.entries(), std::set<std::string>{"map.h"});

    EXPECT_FALSE(writeOutputs({{header, "h"}, {source, "c"}}));
    EXPECT_EQ(testing::readAll(source), (Bytes{'c'}));
    EXPECT_EQ(testing::readAll(header), (Bytes{'h'}));
}

} // namespace
} // namespace quendrel::cli
