// What every save goes through (toolkit/atomicfile.h), seen from "Salva TileMap":
// the replaced file keeps its mode and owner, a link is written through, any name
// the system allows can be saved, and a save killed at any point leaves the old or
// the new map whole and nothing that the next save does not clear away. Several
// files committed together are, once the folder is swept, all old or all new.
#include "mapfile/rawfile.h"
#include "tests/mapfile/mapfilefixture.h"
#include "tests/support/messagetexts.h"
#include "toolkit/atomicfile.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quendrel {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::readAll;
using testing::writeAll;

class AtomicMapSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.valid());
        w.openTileset(16, 16);
        w.paint(2, 3, 0x1F, 16, 3, true, false);
    }

    // The bytes a save of the present map gives, taken from a save elsewhere.
    Bytes savedBytes() {
        const std::string elsewhere = other.file("reference.raw");
        SalvaFileRaw(form, elsewhere);
        w.platform.messages.clear();
        return readAll(elsewhere);
    }

    void expectSaved() {
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages[0].text, kTileMapSaved);
        w.platform.messages.clear();
    }

    testing::ScratchFolder folder;
    testing::ScratchFolder other;
    testing::Window w;
    Form1& form = w.form;
    const std::string oldPath = folder.file("old.raw");
    const Bytes oldBytes = Bytes(777, 0x5A);
};

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

TEST_F(AtomicMapSave, TheReplacedFileKeepsItsModeAndOwner) {
    for (const unsigned mode : {0600u, 0640u, 0604u, 0755u}) {
        SCOPED_TRACE(mode);
        writeAll(oldPath, oldBytes);
        ASSERT_EQ(::chmod(oldPath.c_str(), mode), 0);
        SalvaFileRaw(form, oldPath);
        expectSaved();
        EXPECT_EQ(statOf(oldPath).st_mode & 07777, mode);
        EXPECT_EQ(readAll(oldPath).size(), 1280u);
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can hand a file to another user for the owner half";
    }
    ASSERT_EQ(::chown(oldPath.c_str(), 4321, 4322), 0);
    SalvaFileRaw(form, oldPath);
    expectSaved();
    const struct stat st = statOf(oldPath);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// A link stays a link and the file it names gets the map, wherever it lies; the new
// file is made in that file's folder, so neither folder keeps anything else.
TEST_F(AtomicMapSave, ASaveThroughALinkReplacesTheFileItNames) {
    const Bytes expected = savedBytes();
    const std::string real = other.file("real.raw");
    struct Case {
        const char* label;
        std::string link;
        std::string text; // what the link says
    };
    ASSERT_EQ(::symlink("real.raw", other.file("hop.raw").c_str()), 0);
    const Case cases[] = {
        {"absolute link", folder.file("abs.raw"), real},
        {"relative link into another folder", folder.file("rel.raw"),
         "../" + fs::path(other.path()).filename().string() + "/real.raw"},
        {"link to a link", folder.file("chain.raw"), other.file("hop.raw")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(real, oldBytes);
        ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
        ASSERT_EQ(::symlink(c.text.c_str(), c.link.c_str()), 0);
        SalvaFileRaw(form, c.link);
        expectSaved();
        EXPECT_TRUE(S_ISLNK(statOf(c.link).st_mode));
        EXPECT_EQ(readAll(real), expected);
        EXPECT_EQ(statOf(real).st_mode & 07777, 0600u);
        ASSERT_EQ(::unlink(c.link.c_str()), 0);
        EXPECT_TRUE(folder.entries().empty());
        EXPECT_EQ(other.entries(), (std::set<std::string>{"hop.raw", "real.raw", "reference.raw"}));
    }
}

TEST_F(AtomicMapSave, ALinkToNothingIsRefusedAndNothingIsMade) {
    const std::string link = folder.file("dangling.raw");
    for (const std::string& text : {other.file("gone.raw"), other.file("nowhere/gone.raw")}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(::symlink(text.c_str(), link.c_str()), 0);
        SalvaFileRaw(form, link);
        ASSERT_EQ(w.platform.messages.size(), 1u);
        EXPECT_EQ(w.platform.messages[0].text, "Impossibile salvare il TileMap: il collegamento simbolico punta a un "
                                               "file che non esiste.\n\nFile: dangling.raw");
        EXPECT_EQ(w.platform.messages[0].icon, MessageIcon::Error);
        w.platform.messages.clear();
        EXPECT_EQ(folder.entries(), std::set<std::string>{"dangling.raw"});
        EXPECT_TRUE(other.entries().empty());
        ASSERT_EQ(::unlink(link.c_str()), 0);
    }
}

// The new file's name does not grow with the map's: the longest name the folder
// allows saves, and so does one a byte too long for the old hidden-name scheme.
TEST_F(AtomicMapSave, AnyNameTheSystemAllowsCanBeSaved) {
    const long nameMax = ::pathconf(folder.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMax, 20);
    for (const long length : {244L, nameMax - 1, nameMax}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(static_cast<std::size_t>(length) - 4, 'm') + ".raw";
        const std::string path = folder.file(name);
        writeAll(path, oldBytes);
        SalvaFileRaw(form, path);
        expectSaved();
        EXPECT_EQ(readAll(path).size(), 1280u);
        EXPECT_EQ(folder.entries(), std::set<std::string>{name});
        fs::remove(path);
    }
}

// Counts the calls a save makes and, in a child, kills the program at the n-th,
// as a crash or a power cut would; `unnamed` false makes the folder refuse
// O_TMPFILE, as some file systems do, so the named route is taken.
class KillingFileSystem : public ByteFileSystem {
public:
    KillingFileSystem(int killAt, bool unnamed) : m_killAt(killAt), m_unnamed(unnamed) {}

    int open(const char* path, int flags, unsigned mode) override {
        tick("open");
        if (!m_unnamed && (flags & O_TMPFILE) == O_TMPFILE) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return ByteFileSystem::open(path, flags, mode);
    }
    long pwrite(int fd, const void* data, std::size_t size, long long offset) override {
        tick("pwrite");
        // Half a buffer at a time, so that the file grows in several steps.
        return ByteFileSystem::pwrite(fd, data, std::max<std::size_t>(1, size / 2), offset);
    }
    int fsync(int fd) override { return tick("fsync"), ByteFileSystem::fsync(fd); }
    int close(int fd) override { return tick("close"), ByteFileSystem::close(fd); }
    int rename(const char* from, const char* to) override { return tick("rename"), ByteFileSystem::rename(from, to); }
    int unlink(const char* path) override { return tick("unlink"), ByteFileSystem::unlink(path); }
    int access(const char* path, int mode) override { return tick("access"), ByteFileSystem::access(path, mode); }
    int fstat(int fd, struct stat* st) override { return tick("fstat"), ByteFileSystem::fstat(fd, st); }
    int lstat(const char* path, struct stat* st) override { return tick("lstat"), ByteFileSystem::lstat(path, st); }
    int linkat(int a, const char* from, int b, const char* to, int flags) override {
        return tick("linkat"), ByteFileSystem::linkat(a, from, b, to, flags);
    }
    int fchmod(int fd, unsigned mode) override { return tick("fchmod"), ByteFileSystem::fchmod(fd, mode); }
    int fchown(int fd, unsigned owner, unsigned group) override {
        return tick("fchown"), ByteFileSystem::fchown(fd, owner, group);
    }
    int getInodeFlags(int fd, unsigned* flags) override {
        return tick("getInodeFlags"), ByteFileSystem::getInodeFlags(fd, flags);
    }

    std::vector<std::string> calls;

private:
    void tick(const char* call) {
        calls.push_back(call);
        if (static_cast<int>(calls.size()) == m_killAt) {
            ::kill(::getpid(), SIGKILL);
        }
    }
    int m_killAt;
    bool m_unnamed;
};

TEST_F(AtomicMapSave, ASaveKilledAtAnyPointLeavesOneWholeMapAndNothingTheNextSaveKeeps) {
    w.resizeMap(256, 200); // 100 KiB in 4BPP: more than one buffer, written in several steps
    w.paint(200, 150, 0x2A, 16, 5, false, true);
    const Bytes newBytes = savedBytes();
    ASSERT_EQ(newBytes.size(), 2u * 256 * 200);

    // An old map replaced, or a new name saved (the unnamed file is then linked under
    // that name in one step, so nothing else ever has a name).
    const auto prepare = [&](bool fresh) {
        if (fresh) {
            ::unlink(oldPath.c_str());
        } else {
            writeAll(oldPath, oldBytes);
        }
    };
    for (const bool fresh : {false, true}) {
        for (const bool unnamed : {true, false}) {
            KillingFileSystem counting(0, unnamed);
            {
                testing::FileSystemSwap swap(counting);
                prepare(fresh);
                SalvaFileRaw(form, oldPath);
                expectSaved();
            }
            const std::vector<std::string> calls = counting.calls;
            ASSERT_GT(calls.size(), 10u);
            for (std::size_t n = 1; n <= calls.size(); ++n) {
                SCOPED_TRACE(::testing::Message()
                             << (fresh ? "new name, " : "old map, ") << (unnamed ? "unnamed" : "named")
                             << " route, killed at call " << n << " (" << calls[n - 1] << ")");
                prepare(fresh);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    KillingFileSystem killing(static_cast<int>(n), unnamed);
                    setByteFileSystem(&killing);
                    SalvaFileRaw(form, oldPath);
                    ::_exit(3); // not reached: the kill comes first
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

                const bool present = ::access(oldPath.c_str(), F_OK) == 0;
                const Bytes now = present ? readAll(oldPath) : Bytes{};
                EXPECT_TRUE(fresh ? !present || now == newBytes : now == oldBytes || now == newBytes)
                    << "a map of " << now.size() << " bytes";
                // The unnamed file has no name until it is linked; before that a kill
                // leaves nothing at all, and a new name is its only one.
                const bool linked = std::find(calls.begin(), calls.begin() + static_cast<long>(n) - 1, "linkat") !=
                                    calls.begin() + static_cast<long>(n) - 1;
                for (const std::string& name : folder.entries()) {
                    if (name != "old.raw") {
                        EXPECT_TRUE(isAtomicFileTemporaryName(name)) << name;
                        EXPECT_TRUE(!unnamed || (linked && !fresh)) << name << " left by the unnamed route";
                    }
                }
                SalvaFileRaw(form, oldPath);
                expectSaved();
                EXPECT_EQ(readAll(oldPath), newBytes);
                EXPECT_EQ(folder.entries(), std::set<std::string>{"old.raw"}) << "the next save clears what was left";
            }
        }
    }
}

// The editor's saves wait for the disk; a file left to the system (a command
// line's output) is as whole and in place, without a flush of file or folder.
TEST_F(AtomicMapSave, OnlyAFileLeftToTheSystemGoesWithoutFlushes) {
    const Bytes newBytes = savedBytes();
    for (const DiskFlush flush : {DiskFlush::Wait, DiskFlush::Leave}) {
        SCOPED_TRACE(flush == DiskFlush::Wait ? "waiting" : "left to the system");
        writeAll(oldPath, oldBytes);
        ASSERT_EQ(::chmod(oldPath.c_str(), 0640), 0);
        KillingFileSystem counting(0, true);
        {
            testing::FileSystemSwap swap(counting);
            ASSERT_EQ(replaceFileContents(oldPath, newBytes.data(), newBytes.size(), flush), 0);
        }
        EXPECT_EQ(std::count(counting.calls.begin(), counting.calls.end(), "fsync"), flush == DiskFlush::Wait ? 2 : 0);
        EXPECT_EQ(readAll(oldPath), newBytes);
        EXPECT_EQ(fs::status(oldPath).permissions(), fs::perms(0640));
        EXPECT_EQ(folder.entries(), std::set<std::string>{"old.raw"});
    }
}

// A set of outputs as a command writes them: three replace old files, one is new.
class AtomicFileSetCommit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.valid()); }

    void writeOldSet() {
        for (const char* name : {"a.png", "a.bin", "a.pal"}) {
            writeAll(folder.file(name), Bytes(300, static_cast<std::uint8_t>(name[2])));
        }
        ::unlink(folder.file("a.gbapal").c_str());
    }
    static Bytes newBytes(const std::string& name) { return Bytes(5000, static_cast<std::uint8_t>(name[2] + 1)); }

    int commitNewSet(DiskFlush flush) {
        std::vector<std::unique_ptr<AtomicFile>> files;
        std::vector<AtomicFile*> set;
        for (const std::string& name : kNames) {
            files.push_back(std::make_unique<AtomicFile>());
            const Bytes bytes = newBytes(name);
            if (const int error = files.back()->open(folder.file(name), flush)) {
                return error;
            }
            if (const int error = files.back()->writeAt(0, bytes.data(), bytes.size())) {
                return error;
            }
            set.push_back(files.back().get());
        }
        return commitTogether(set).error;
    }

    // "old" or "new" when every file of the set is, else what each holds.
    std::string setState() const {
        std::string each;
        bool allOld = true;
        bool allNew = true;
        for (const std::string& name : kNames) {
            const bool present = ::access(folder.file(name).c_str(), F_OK) == 0;
            const Bytes now = present ? readAll(folder.file(name)) : Bytes{};
            const bool isNew = now == newBytes(name);
            const bool isOld = name == "a.gbapal" ? !present : now == Bytes(300, static_cast<std::uint8_t>(name[2]));
            allOld = allOld && isOld;
            allNew = allNew && isNew;
            each += name + (isNew ? " new " : isOld ? " old " : " other ");
        }
        return allOld ? "old" : allNew ? "new" : each;
    }

    std::set<std::string> targetNames(bool withNewFile) const {
        std::set<std::string> names{"a.png", "a.bin", "a.pal"};
        if (withNewFile) {
            names.insert("a.gbapal");
        }
        return names;
    }

    static bool isJournal(const std::string& name) { return name.ends_with("-set.tmp"); }

    testing::ScratchFolder folder;
    const std::vector<std::string> kNames{"a.png", "a.bin", "a.pal", "a.gbapal"};
};

// Killed at each call, the set is whole once the next program sweeps the folder:
// old when the kill came before the journal was in place, new from then on, for
// every number of renames done before the kill.
TEST_F(AtomicFileSetCommit, AKillAtAnyPointLeavesTheWholeOldOrTheWholeNewSetOnceSwept) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed route" : "named route");
        KillingFileSystem counting(0, unnamed);
        writeOldSet();
        {
            testing::FileSystemSwap swap(counting);
            ASSERT_EQ(commitNewSet(DiskFlush::Wait), 0);
        }
        ASSERT_EQ(setState(), "new");
        ASSERT_EQ(folder.entries(), targetNames(true));
        std::set<int> renamesDoneWithJournal;
        for (std::size_t n = 1; n <= counting.calls.size(); ++n) {
            SCOPED_TRACE(::testing::Message() << "killed at call " << n << " (" << counting.calls[n - 1] << ")");
            writeOldSet();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                KillingFileSystem killing(static_cast<int>(n), unnamed);
                setByteFileSystem(&killing);
                commitNewSet(DiskFlush::Wait);
                ::_exit(3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            const std::set<std::string> left = folder.entries();
            const bool journal = std::any_of(left.begin(), left.end(), isJournal);
            int renamed = 0;
            for (const std::string& name : kNames) {
                renamed +=
                    ::access(folder.file(name).c_str(), F_OK) == 0 && readAll(folder.file(name)) == newBytes(name);
            }
            if (journal) {
                renamesDoneWithJournal.insert(renamed);
            } else {
                EXPECT_TRUE(renamed == 0 || renamed == 4) << renamed << " files new and no journal";
            }

            removeStaleTemporaries(folder.path());
            const std::string state = setState();
            EXPECT_TRUE(journal ? state == "new" : state == "old" || state == "new") << state;
            EXPECT_EQ(folder.entries(), targetNames(state == "new"));
        }
        EXPECT_EQ(renamesDoneWithJournal, (std::set<int>{0, 1, 2, 3, 4}));
    }
}

// A set that waits for the disk has its files and its journal there before the
// first rename, and its renames before it reports success; one left to the system
// makes no flush at all.
TEST_F(AtomicFileSetCommit, OnlyASetLeftToTheSystemGoesWithoutFlushes) {
    for (const DiskFlush flush : {DiskFlush::Wait, DiskFlush::Leave}) {
        SCOPED_TRACE(flush == DiskFlush::Wait ? "waiting" : "left to the system");
        writeOldSet();
        KillingFileSystem counting(0, true);
        {
            testing::FileSystemSwap swap(counting);
            ASSERT_EQ(commitNewSet(flush), 0);
        }
        ASSERT_EQ(setState(), "new");
        const std::vector<std::string>& calls = counting.calls;
        const auto firstRename = std::find(calls.begin(), calls.end(), "rename");
        const auto journalLinked = std::find(std::make_reverse_iterator(firstRename), calls.rend(), "linkat");
        ASSERT_NE(journalLinked, calls.rend());
        if (flush == DiskFlush::Wait) {
            EXPECT_EQ(std::count(calls.begin(), firstRename, "fsync"), 4 + 2)
                << "four files, the journal and the folder";
            EXPECT_NE(std::find(journalLinked.base(), firstRename, "fsync"), firstRename)
                << "the folder after the journal";
            EXPECT_EQ(std::count(firstRename, calls.end(), "fsync"), 1) << "the folder after the renames";
        } else {
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "fsync"), 0);
        }
    }
}

// A set whose files lie in several folders (a link into another) has no journal
// to rely on: its files are committed one after the other, all the same.
TEST_F(AtomicFileSetCommit, FilesInSeveralFoldersAreCommittedOneAfterTheOther) {
    testing::ScratchFolder other;
    writeOldSet();
    writeAll(other.file("real.pal"), Bytes(300, 'p'));
    ASSERT_EQ(::unlink(folder.file("a.pal").c_str()), 0);
    ASSERT_EQ(::symlink(other.file("real.pal").c_str(), folder.file("a.pal").c_str()), 0);
    ASSERT_EQ(commitNewSet(DiskFlush::Leave), 0);
    EXPECT_EQ(setState(), "new");
    EXPECT_EQ(folder.entries(), targetNames(true));
    EXPECT_EQ(other.entries(), std::set<std::string>{"real.pal"});
    EXPECT_EQ(readAll(other.file("real.pal")), newBytes("a.pal"));
}

// A process that exits at once: its number names no running process.
pid_t goneProcess() {
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    return gone;
}

std::string shortName(long pid, const std::string& serial) {
    return ".quendrel-" + std::to_string(pid) + "-" + serial + ".tmp";
}

// The words of a journal, each ended by a NUL as the set writes them.
std::string journalOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + '\0';
    }
    return text;
}

// Nothing a journal says is trusted: unless it is whole and moves only its own
// process's short names to plain names of its folder, it renames nothing; it is
// removed either way, and the stale short names after it.
TEST(AtomicFileSetJournal, AJournalThatIsDamagedOrHostileRenamesNothingAndIsRemoved) {
    testing::ScratchFolder folder;
    testing::ScratchFolder other;
    ASSERT_TRUE(folder.valid() && other.valid());
    const pid_t gone = goneProcess();
    ASSERT_GT(gone, 0);
    const std::string journal = folder.file(shortName(gone, "set"));
    const std::string mine = shortName(gone, "1");
    const std::string live = shortName(::getpid(), "7");
    const std::string link = shortName(gone, "4");
    const std::string outside = "../" + fs::path(other.path()).filename().string();
    const struct {
        const char* label;
        std::string text;
        bool renames;
        bool pipe = false; // a pipe in the journal's place: read, it would wait for a writer
    } cases[] = {
        {"a whole journal, as the test writes it", journalOf({"quendrel-set-1", mine, "t.png", "end"}), true},
        {"cut short", journalOf({"quendrel-set-1", mine, "t.png"}), false},
        {"cut short in a name", journalOf({"quendrel-set-1", mine}).substr(0, 20), false},
        {"empty", "", false},
        {"no opening word", journalOf({mine, "t.png", "end"}), false},
        {"a name without its pair", journalOf({"quendrel-set-1", mine, "end"}), false},
        {"a target in another folder", journalOf({"quendrel-set-1", mine, outside + "/outside.txt", "end"}), false},
        {"a target with a folder", journalOf({"quendrel-set-1", mine, "sub/t.png", "end"}), false},
        {"the folder above as target", journalOf({"quendrel-set-1", mine, "..", "end"}), false},
        {"a short name of another folder",
         journalOf({"quendrel-set-1", outside + "/" + shortName(gone, "2"), "t.png", "end"}), false},
        {"a file that is no short name", journalOf({"quendrel-set-1", "victim.txt", "t.png", "end"}), false},
        {"a running process's short name", journalOf({"quendrel-set-1", live, "t.png", "end"}), false},
        {"a short name as target", journalOf({"quendrel-set-1", mine, live, "end"}), false},
        {"a short name that is a link", journalOf({"quendrel-set-1", link, "t.png", "end"}), false},
        {"one good pair beside a bad one", journalOf({"quendrel-set-1", mine, "t.png", "victim.txt", "u.png", "end"}),
         false},
        {"a pipe as journal", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        writeAll(folder.file("t.png"), Bytes{'o', 'l', 'd'});
        writeAll(folder.file("victim.txt"), Bytes{'v'});
        writeAll(folder.file(mine), Bytes{'n', 'e', 'w'});
        writeAll(folder.file(live), Bytes{'l'});
        ::unlink(folder.file(link).c_str());
        ASSERT_EQ(::symlink("victim.txt", folder.file(link).c_str()), 0);
        writeAll(other.file("outside.txt"), Bytes{'o'});
        writeAll(other.file(shortName(gone, "2")), Bytes{'2'});
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
        } else {
            writeAll(journal, Bytes(c.text.begin(), c.text.end()));
        }

        removeStaleTemporaries(folder.path());
        EXPECT_EQ(readAll(folder.file("t.png")), c.renames ? (Bytes{'n', 'e', 'w'}) : (Bytes{'o', 'l', 'd'}));
        EXPECT_EQ(readAll(folder.file("victim.txt")), Bytes{'v'});
        EXPECT_EQ(readAll(folder.file(live)), Bytes{'l'});
        EXPECT_EQ(folder.entries(), (std::set<std::string>{"t.png", "victim.txt", live}));
        EXPECT_EQ(other.entries(), (std::set<std::string>{"outside.txt", shortName(gone, "2")}));
        EXPECT_EQ(readAll(other.file("outside.txt")), Bytes{'o'});
    }
}

// Stops a set at its first rename, with its journal in place, until it is killed.
class HoldingFileSystem : public ByteFileSystem {
public:
    explicit HoldingFileSystem(int reached) : m_reached(reached) {}
    int rename(const char*, const char*) override {
        const char byte = 1;
        (void)::write(m_reached, &byte, 1);
        for (;;) {
            ::pause();
        }
    }

private:
    int m_reached;
};

// The journal of a set still being committed is its process's own: the sweep
// leaves it and the set's files alone until that process is gone, then finishes it.
TEST_F(AtomicFileSetCommit, ARunningProcesssJournalIsLeftAloneUntilItIsGone) {
    writeOldSet();
    int reached[2];
    ASSERT_EQ(::pipe(reached), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HoldingFileSystem holding(reached[1]);
        setByteFileSystem(&holding);
        commitNewSet(DiskFlush::Leave);
        ::_exit(3);
    }
    char byte = 0;
    ASSERT_EQ(::read(reached[0], &byte, 1), 1);
    ::close(reached[0]);
    ::close(reached[1]);
    const std::set<std::string> held = folder.entries();
    EXPECT_EQ(held.size(), 3u + 4u + 1u) << "the old files, four short names and the journal";
    EXPECT_TRUE(held.contains(shortName(child, "set")));

    removeStaleTemporaries(folder.path());
    EXPECT_EQ(folder.entries(), held);
    EXPECT_EQ(setState(), "old");

    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    removeStaleTemporaries(folder.path());
    EXPECT_EQ(setState(), "new");
    EXPECT_EQ(folder.entries(), targetNames(true));
}

} // namespace
} // namespace quendrel
