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

// Members are built from top to bottom and the order matters: folder gives mapPath its place,
// start wraps fake, and the window is built on start. Questions that start does not answer reach
// fake, whose queues supply the user's replies and whose logs the cases count.
class CommandLineWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        fake.pictures["/tiles/sheet.gif"] = testing::makeTestTileset(16, 16);
        // 4096 cells of one byte each make a square 64 x 64 map, the size the cases expect the
        // window to offer.
        Bytes world(64 * 64);
        for (std::size_t i = 0; i < world.size(); ++i) {
            // The cast keeps the low byte, so cell 67 holds 469 - 256 = 213, or D5. Seven is odd,
            // so 256 cells in a row hold 256 different values, and a map read a few cells off
            // would show wrong texts.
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
    // Both calls that can give a file its final name are overridden, so the failure strikes
    // whichever one the writer uses. The target decides, so the name of a temporary source file
    // plays no part.
    int rename(const char* from, const char* to) override {
        return failsFor(to) ? fail() : ByteFileSystem::rename(from, to);
    }
    int linkat(int a, const char* from, int b, const char* to, int flags) override {
        return failsFor(to) ? fail() : ByteFileSystem::linkat(a, from, b, to, flags);
    }

private:
    bool failsFor(const char* path) const { return std::string_view(path).ends_with(m_name); }
    // Callers of these functions expect -1 with the reason in errno; the test below finds this EIO
    // again in the failure that writeOutputs returns.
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
        // Declared before the swap, and so destroyed after it: the file system must outlive the
        // swap that puts it to use.
        FailingCommit fs("map.c");
        testing::FileSystemSwap swap(fs);
        // The result is true when something failed and then carries the path and the errno. The
        // header's name does not match, so the source alone is refused.
        const auto failure = writeOutputs({{header, "new header"}, {source, "new source"}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->path, source);
        EXPECT_EQ(failure->error, EIO);
    }
    // Neither the new header nor a temporary file may be left behind.
    EXPECT_TRUE(folder.entries().empty());

    // The second round starts with an older header in place, which has to come back with its old
    // bytes rather than be removed.
    testing::writeAll(header, Bytes{'o', 'l', 'd'});
    {
        FailingCommit fs("map.c");
        testing::FileSystemSwap swap(fs);
        EXPECT_TRUE(writeOutputs({{header, "new header"}, {source, "new source"}}));
    }
    EXPECT_EQ(testing::readAll(header), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(folder.entries(), std::set<std::string>{"map.h"});

    // With the failing file system out of scope the same pair is written; a false result here
    // means that nothing failed.
    EXPECT_FALSE(writeOutputs({{header, "h"}, {source, "c"}}));
    EXPECT_EQ(testing::readAll(source), (Bytes{'c'}));
    EXPECT_EQ(testing::readAll(header), (Bytes{'h'}));
}

// Fails one call of those a write makes (the n-th, counted from 1) with EIO; a
// removal never fails, so that what a failure leaves is what the write chose to.
class FailingCall : public ByteFileSystem {
public:
    explicit FailingCall(std::size_t failAt) : m_failAt(failAt) {}
    int open(const char* path, int flags, unsigned mode) override {
        return fails() ? -1 : ByteFileSystem::open(path, flags, mode);
    }
    long pwrite(int fd, const void* data, std::size_t size, long long offset) override {
        return fails() ? -1 : ByteFileSystem::pwrite(fd, data, size, offset);
    }
    long read(int fd, void* data, std::size_t size) override {
        return fails() ? -1 : ByteFileSystem::read(fd, data, size);
    }
    int fsync(int fd) override { return fails() ? -1 : ByteFileSystem::fsync(fd); }
    int close(int fd) override {
        const bool fail = fails();
        ByteFileSystem::close(fd); // a close that fails still closes
        return fail ? -1 : 0;
    }
    int rename(const char* from, const char* to) override { return fails() ? -1 : ByteFileSystem::rename(from, to); }
    int lstat(const char* path, struct stat* st) override { return fails() ? -1 : ByteFileSystem::lstat(path, st); }
    int fstat(int fd, struct stat* st) override { return fails() ? -1 : ByteFileSystem::fstat(fd, st); }
    int linkat(int a, const char* from, int b, const char* to, int flags) override {
        return fails() ? -1 : ByteFileSystem::linkat(a, from, b, to, flags);
    }
    int fchmod(int fd, unsigned mode) override { return fails() ? -1 : ByteFileSystem::fchmod(fd, mode); }
    int fchown(int fd, unsigned owner, unsigned group) override {
        return fails() ? -1 : ByteFileSystem::fchown(fd, owner, group);
    }

    std::size_t calls = 0;

private:
    bool fails() {
        if (++calls != m_failAt) {
            return false;
        }
        errno = EIO;
        return true;
    }
    std::size_t m_failAt;
};

// The files of an import, three replacing old ones: whichever call fails, the
// command either writes the whole new set or leaves the old one and nothing else.
TEST(CommandLineOutputs, AFailureAtAnyCallLeavesTheWholeOldSetOrWritesTheWholeNewOne) {
    testing::ScratchFolder folder;
    ASSERT_TRUE(folder.valid());
    const std::vector<std::string> names{"imp.png", "imp.bin", "imp.pal", "imp.gbapal"};
    const auto writeOld = [&] {
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            testing::writeAll(folder.file(names[i]), Bytes(10, 'o'));
        }
        ::unlink(folder.file(names.back()).c_str());
    };
    std::vector<OutputFile> outputs;
    for (const std::string& name : names) {
        outputs.push_back({folder.file(name), "new " + name});
    }
    const auto state = [&] {
        std::string each;
        for (const OutputFile& f : outputs) {
            const Bytes now = testing::readAll(f.path);
            each += now == Bytes(f.contents.begin(), f.contents.end()) ? "N" : now == Bytes(10, 'o') ? "O" : "?";
        }
        return each;
    };
    FailingCall counting(0);
    writeOld();
    {
        testing::FileSystemSwap swap(counting);
        ASSERT_FALSE(writeOutputs(outputs));
    }
    ASSERT_GT(counting.calls, 20u);
    int failures = 0;
    for (std::size_t n = 1; n <= counting.calls; ++n) {
        SCOPED_TRACE(n);
        writeOld();
        FailingCall failing(n);
        std::optional<WriteFailure> failure;
        {
            testing::FileSystemSwap swap(failing);
            failure = writeOutputs(outputs);
        }
        if (failure) {
            ++failures;
            EXPECT_EQ(failure->error, EIO);
            EXPECT_EQ(state(), "OOO?") << "failed for " << failure->path;
            EXPECT_EQ(folder.entries(), (std::set<std::string>{"imp.png", "imp.bin", "imp.pal"}));
        } else {
            EXPECT_EQ(state(), "NNNN");
            EXPECT_EQ(folder.entries(), (std::set<std::string>(names.begin(), names.end())));
        }
    }
    EXPECT_GT(failures, 20);
}

} // namespace
} // namespace quendrel::cli
