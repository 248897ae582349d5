// Saves that fail keep the old file byte for byte and say why; cancelled dialogs
// do nothing.
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/inodeflag.h"
#include "tests/support/messagetexts.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendrel {
namespace {

using testing::Bytes;
using testing::readAll;
using testing::writeAll;

// Names the one operation that a test makes fail. WriteCheck is no call of its own: it stands for
// access() asked with W_OK.
enum class Call { Open, Write, Fsync, Close, Rename, WriteCheck };

// The real file system but for one call, which fails with a chosen errno.
class FailingFileSystem : public ByteFileSystem {
public:
    // The failure is not a one-time event: every matching call fails for as long as this object is
    // in use.
    FailingFileSystem(Call call, int error) : m_call(call), m_error(error) {}

    // The failing case returns before the real open runs, so it cannot create a file. Flags are
    // not looked at, so opens for reading fail as well.
    int open(const char* path, int flags, unsigned mode) override {
        return fails(Call::Open) ? -1 : ByteFileSystem::open(path, flags, mode);
    }
    long pwrite(int fd, const void* data, std::size_t size, long long offset) override {
        return fails(Call::Write) ? -1 : ByteFileSystem::pwrite(fd, data, size, offset);
    }
    int fsync(int fd) override { return fails(Call::Fsync) ? -1 : ByteFileSystem::fsync(fd); }
    // The real close runs first, so a reported failure leaks no descriptor. fails() comes after it
    // because a real close could otherwise overwrite the chosen errno.
    int close(int fd) override {
        const int result = ByteFileSystem::close(fd); // the descriptor goes whatever is reported
        return fails(Call::Close) ? -1 : result;
    }
    int rename(const char* from, const char* to) override {
        return fails(Call::Rename) ? -1 : ByteFileSystem::rename(from, to);
    }
    int access(const char* path, int mode) override {
        // The mode is compared first, so that fails() does not set errno for other checks. Only a
        // mode of exactly W_OK is refused; existence checks and combined modes reach the real file
        // system.
        return mode == W_OK && fails(Call::WriteCheck) ? -1 : ByteFileSystem::access(path, mode);
    }

private:
    // Besides answering, this sets errno when the call matches, so callers must return -1 straight
    // afterwards, with nothing in between that could change errno.
    bool fails(Call call) const {
        if (call != m_call) {
            return false;
        }
        errno = m_error;
        return true;
    }
    Call m_call;
    int m_error;
};

class RawFileSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.openTileset(16, 16);
        // Marks one cell, column 2 and row 3, with values that can be recognised in the saved
        // bytes.
        w.paint(2, 3, 0x1F, 16, 3, true, false);
        writeAll(oldPath, oldBytes);
    }

    // The old file as it was and nothing else beside it.
    void expectOldFileKept() {
        EXPECT_EQ(readAll(oldPath), oldBytes);
        // Comparing the whole set of entries also catches a temporary file that a failed save left
        // behind.
        EXPECT_EQ(folder.entries(), std::set<std::string>{"old.raw"});
    }

    // Expects exactly one message since the last clear, so a test that saves repeatedly must empty
    // the list before each save. The ASSERT leaves only this helper; the calling test goes on.
    void expectOneMessage(const std::string& text, MessageIcon icon, const std::string& title) {
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages[0].text, text);
        EXPECT_EQ(w.platform.messages[0].icon, icon);
        EXPECT_EQ(w.platform.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(w.platform.messages[0].title, title);
    }

    void expectAccessDenied() { expectOneMessage(kFileInUse, MessageIcon::Information, kFileInUseTitle); }

    testing::ScratchFolder folder;
    testing::Window w;
    // Members are initialised in the order they are declared: w must stand before this reference,
    // and folder before oldPath.
    Form1& form = w.form;
    const std::string oldPath = folder.file("old.raw");
    // 777 bytes is the size of no saved map here (640 cells make 640 or 1280 bytes), so even a
    // partial replacement shows.
    const Bytes oldBytes = Bytes(777, 0x5A);
};

TEST_F(RawFileSave, AFailureAnywhereKeepsTheOldFileAndSaysWhy) {
    struct Case {
        Call call;
        int error;
        const char* reason; // nullptr: the access message
    };
    // The errno decides the message, not the call: EACCES, EROFS and EPERM give the access message
    // wherever they occur. Others give their own reason, and one without a text, such as EXDEV, is
    // reported by its number, 18.
    const Case cases[] = {
        {Call::WriteCheck, EACCES, nullptr}, // a read-only old file
        {Call::Open, EACCES, nullptr},       // a folder the user may not write
        {Call::Open, EROFS, nullptr},
        {Call::Rename, EPERM, nullptr},
        {Call::Write, EACCES, nullptr},
        {Call::Write, ENOSPC, "spazio su disco esaurito"},
        {Call::Fsync, EIO, "errore di lettura o scrittura del disco"},
        {Call::Close, EDQUOT, "quota del disco esaurita"},
        {Call::Open, ENAMETOOLONG, "il nome del file è troppo lungo"},
        {Call::Rename, EXDEV, "errore di sistema n. 18"},
    };
    for (const bool eightBpp : {false, true}) {
        w.setMode(eightBpp);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "call " << static_cast<int>(c.call) << ", errno " << c.error
                                              << (eightBpp ? ", 8bpp" : ", 4bpp"));
            w.platform.messages.clear();
            FailingFileSystem failing(c.call, c.error);
            {
                // The swap lasts for this block only, so the checks below run on the real file
                // system. The failing object is declared outside and outlives it.
                testing::FileSystemSwap swap(failing);
                SalvaFileRaw(form, oldPath);
            }
            expectOldFileKept();
            if (c.reason == nullptr) {
                expectAccessDenied();
            } else {
                expectOneMessage(std::string("Impossibile salvare il TileMap: ") + c.reason + ".\n\nFile: old.raw",
                                 MessageIcon::Error, "Salva TileMap");
            }
        }
    }
    // The channel is free again after every failure: the next save goes through.
    w.platform.messages.clear();
    // The loop ended in 8bpp. Back in 4bpp a cell takes two bytes, so 32 x 20 cells give the 1280
    // expected below.
    w.setMode(false);
    SalvaFileRaw(form, oldPath);
    expectOneMessage(kTileMapSaved, MessageIcon::Information, "");
    EXPECT_EQ(readAll(oldPath).size(), 1280u);
}

TEST_F(RawFileSave, AMissingFolderOrAFolderForANameIsReported) {
    ASSERT_TRUE(std::filesystem::create_directory(folder.file("sub")));
    struct Case {
        std::string path;
        const char* text;
    };
    // The second path treats a regular file as a folder and is told in the same words as a missing
    // one. The message names only the last part of the path.
    const Case cases[] = {
        {folder.file("nowhere/map.raw"), "Impossibile salvare il TileMap: la cartella non esiste.\n\nFile: map.raw"},
        {folder.file("old.raw/map.raw"), "Impossibile salvare il TileMap: la cartella non esiste.\n\nFile: map.raw"},
        {folder.file("sub"), "Impossibile salvare il TileMap: il nome scelto è quello di una cartella.\n\nFile: sub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        w.platform.messages.clear();
        SalvaFileRaw(form, c.path);
        expectOneMessage(c.text, MessageIcon::Error, "Salva TileMap");
        EXPECT_EQ(readAll(oldPath), oldBytes);
        EXPECT_EQ(folder.entries(), (std::set<std::string>{"old.raw", "sub"}));
        // The target folder must stay empty too, since the entries checked above do not show what
        // lies inside it.
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("sub")));
    }
}

// The system's own permission checks; root passes them all, so these run only for
// other users (the same messages are covered above through injected failures).
TEST_F(RawFileSave, AReadOnlyFileOrFolderIsAccessDenied) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write anything";
    }
    // Renaming over a file needs write permission on its folder, not on the file. The refusal
    // therefore has to come from the save's own check of the old file.
    ASSERT_EQ(::chmod(oldPath.c_str(), 0444), 0);
    SalvaFileRaw(form, oldPath);
    expectAccessDenied();
    expectOldFileKept();

    w.platform.messages.clear();
    // The file is made writable again, so that the folder is the only cause left for the second
    // refusal.
    ASSERT_EQ(::chmod(oldPath.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    SalvaFileRaw(form, oldPath);
    // Restored before the checks, because entries cannot be removed from a folder without write
    // permission on it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    expectAccessDenied();
    expectOldFileKept();
}

// Append-only and immutable hold for root too: the system refuses the replacement,
// which is found before anything is written, so nothing is left beside the old map.
TEST_F(RawFileSave, AnAppendOnlyOrImmutableFileOrFolderIsAccessDenied) {
    // An append-only folder accepts new files but lets none be renamed or removed. A temporary
    // file written there would stay for good, which expectOldFileKept() would notice.
    const std::pair<std::string, int> cases[] = {
        {oldPath, FS_APPEND_FL},
        {oldPath, FS_IMMUTABLE_FL},
        {folder.path(), FS_APPEND_FL},
    };
    for (const auto& [flagged, flag] : cases) {
        SCOPED_TRACE(flagged + (flag == FS_APPEND_FL ? " append-only" : " immutable"));
        testing::InodeFlag set(flagged, flag);
        if (!set.isSet()) {
            // The skip leaves the whole test, so the first flag that cannot be set ends the
            // remaining cases as well.
            GTEST_SKIP() << "this user or file system cannot set inode flags";
        }
        w.platform.messages.clear();
        SalvaFileRaw(form, oldPath);
        expectAccessDenied();
        expectOldFileKept();
    }
}

TEST_F(RawFileSave, CancelledDialogsDoNothingThoughTheyKeepTheLastName) {
    // Both dialogs already hold a valid name, so code that looked at fileName instead of the
    // answer would save or load here.
    form.saveTileMapDialog.fileName = oldPath;
    form.openTileMapDialog.fileName = oldPath;
    const auto cells = w.allCells();
    const Picture picture = form.mapView.image();
    // One empty answer for each dialog, used in order: the save first, then the open.
    w.platform.dialogAnswers = {std::nullopt, std::nullopt};
    form.saveTileMapMenu.click();
    form.openTileMapMenu.click();

    ASSERT_EQ(w.platform.dialogs.size(), 2u);
    EXPECT_EQ(w.platform.dialogs[0].title, "Salva RAW");
    EXPECT_TRUE(w.platform.dialogs[0].save);
    EXPECT_EQ(w.platform.dialogs[1].title, "Apri RAW");
    EXPECT_FALSE(w.platform.dialogs[1].save);
    EXPECT_TRUE(w.platform.messages.empty());
    expectOldFileKept();
    EXPECT_EQ(w.allCells(), cells);
    EXPECT_EQ(form.mapView.image(), picture);
}

TEST_F(RawFileSave, ASaveOverTheOldFileReplacesItWhole) {
    SalvaFileRaw(form, oldPath);
    expectOneMessage(kTileMapSaved, MessageIcon::Information, "");
    const Bytes bytes = readAll(oldPath);
    ASSERT_EQ(bytes.size(), 1280u);
    // Cell (2, 3) is number 3 * 32 + 2 = 98, so its tile is byte 196 and its attribute byte 197.
    // The attribute is 16 * 3 for the palette plus 4 for the horizontal flip, 52 or 0x34.
    EXPECT_EQ(bytes[2 * (3 * 32 + 2)], 0x1F);
    EXPECT_EQ(bytes[2 * (3 * 32 + 2) + 1], 0x34);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"old.raw"});
}

} // namespace
} // namespace quendrel
