#include "toolkit/atomicfile.h"

#include "toolkit/bytefilesystem.h"
#include "toolkit/fileerror.h"
#include "toolkit/files.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quendrel {

namespace {

constexpr const char* kTemporaryPrefix = ".quendrel-";
constexpr const char* kTemporarySuffix = ".tmp";
// The system's own limit for a chain of links.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameAttempts = 100;
constexpr const char* kJournalSerial = "set";
constexpr const char* kJournalOpening = "quendrel-set-1";
constexpr const char* kJournalClosing = "end";
// A set is a handful of files, each pair of names at most two names long.
constexpr std::size_t kMaxJournalBytes = 64 * 1024;
constexpr std::size_t kMaxNameBytes = 255;

// The errno of a failed call, never 0 (a call that fails without saying why
// still has to read as a failure).
int lastError() { return errno != 0 ? errno : EIO; }

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// ".quendrel-<pid>-<n>.tmp": some thirty bytes whatever the target's name.
std::string temporaryName(int attempt) {
    static unsigned serial = 0;
    return kTemporaryPrefix + std::to_string(::getpid()) + "-" + std::to_string(serial++ + attempt) + kTemporarySuffix;
}

// What one of our names says: the process that made it (0 when the name is not
// ours) and whether it is a set's journal rather than a new file.
struct OurName {
    long owner = 0;
    bool journal = false;
};

OurName parseOurName(const std::string& name) {
    const std::string prefix = kTemporaryPrefix;
    const std::string suffix = kTemporarySuffix;
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return {};
    }
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() || dash > 9) {
        return {};
    }
    const bool journal = middle.compare(dash + 1, std::string::npos, kJournalSerial) == 0;
    const std::size_t digitsEnd = journal ? dash : middle.size();
    for (std::size_t i = 0; i < digitsEnd; ++i) {
        if (i != dash && (middle[i] < '0' || middle[i] > '9')) {
            return {};
        }
    }
    return {std::stol(middle.substr(0, dash)), journal};
}

// ".quendrel-<pid>-set.tmp": one a process, as it commits one set at a time.
std::string journalName() {
    return kTemporaryPrefix + std::to_string(::getpid()) + "-" + kJournalSerial + kTemporarySuffix;
}

// The name of a path without its folder.
std::string nameIn(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A journal is its opening word, the pairs of a short name and the name it
// takes, and a closing word, each ended by a NUL (which no file name holds): a
// journal cut short lacks the closing word.
std::string journalText(const std::vector<std::pair<std::string, std::string>>& renames) {
    std::string text = std::string(kJournalOpening) + '\0';
    for (const auto& [from, to] : renames) {
        text += from + '\0' + to + '\0';
    }
    return text + kJournalClosing + '\0';
}

// A name that stays in the folder it is given in.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
           name.find('/') == std::string::npos;
}

// The renames a journal of process `owner` lists, all or none: none unless the
// whole text is well formed and every pair moves one of that process's short
// names to a plain name that is not one of ours.
std::vector<std::pair<std::string, std::string>> journalRenames(const std::vector<std::uint8_t>& bytes, long owner) {
    if (bytes.empty() || bytes.back() != 0) {
        return {};
    }
    std::vector<std::string> words;
    std::string word;
    for (const std::uint8_t byte : bytes) {
        if (byte == 0) {
            words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(static_cast<char>(byte));
        }
    }
    if (words.size() < 2 || words.size() % 2 != 0 || words.front() != kJournalOpening ||
        words.back() != kJournalClosing) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> renames;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        const OurName from = parseOurName(words[i]);
        if (from.journal || from.owner != owner || !isPlainName(words[i + 1]) ||
            parseOurName(words[i + 1]).owner != 0) {
            return {};
        }
        renames.emplace_back(words[i], words[i + 1]);
    }
    return renames;
}

// Where `path` leads: itself when it is no link, else the end of its chain of
// links. `st` gets what lies there; `exists` is false for a name still free.
int resolveTarget(const std::string& path, std::string& resolved, struct stat& st, bool& exists) {
    ByteFileSystem& fs = byteFileSystem();
    resolved = path;
    for (int hops = 0;; ++hops) {
        errno = 0;
        if (fs.lstat(resolved.c_str(), &st) != 0) {
            if (errno == ENOENT && hops == 0) {
                exists = false;
                return 0;
            }
            // A link to a name that is not there (or in a folder that is not) would
            // otherwise give a file somewhere the user did not choose.
            return errno == ENOENT ? kErrorDanglingLink : lastError();
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return 0;
        }
        if (hops == kMaxLinkHops) {
            return ELOOP;
        }
        std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        errno = 0;
        const long n = fs.readlink(resolved.c_str(), text.data(), text.size());
        if (n < 0) {
            return lastError();
        }
        if (static_cast<std::size_t>(n) >= text.size()) {
            return ENAMETOOLONG; // the link changed while it was read
        }
        text.resize(static_cast<std::size_t>(n));
        resolved = !text.empty() && text.front() == '/' ? text : joinPath(folderOf(resolved), text);
    }
}

// Opens a file under a fresh short name in `folder`.
int openNamed(const std::string& folder, int& fd, std::string& name) {
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        name = joinPath(folder, temporaryName(attempt));
        errno = 0;
        fd = byteFileSystem().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return lastError();
        }
    }
    return EEXIST;
}

// Gives the unnamed file `fd` the name `name`, which must be free.
int linkAs(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    errno = 0;
    if (byteFileSystem().linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno == ENOENT) {
        // No /proc: the descriptor itself (allowed to privileged programs only).
        errno = 0;
        if (byteFileSystem().linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
            return 0;
        }
    }
    return lastError();
}

// Gives the unnamed file `fd` a fresh short name in `folder`.
int linkNamed(int fd, const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        name = joinPath(folder, temporaryName(attempt));
        const int error = linkAs(fd, name);
        if (error != EEXIST) {
            return error;
        }
    }
    return EEXIST;
}

// The inode flags of what `path` names; 0 where they cannot be read (not every file
// system keeps them, and a file we may not read is judged by the calls that follow).
unsigned inodeFlags(const std::string& path, int openFlags) {
    ByteFileSystem& fs = byteFileSystem();
    errno = 0;
    const int fd = fs.open(path.c_str(), openFlags | O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return 0;
    }
    unsigned flags = 0;
    if (fs.getInodeFlags(fd, &flags) != 0) {
        flags = 0;
    }
    fs.close(fd);
    return flags;
}

// The rename is on the disk only once the folder is.
int syncFolder(const std::string& folder) {
    ByteFileSystem& fs = byteFileSystem();
    errno = 0;
    const int fd = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) {
        return lastError();
    }
    errno = 0;
    int error = fs.fsync(fd) == 0 ? 0 : lastError();
    // Some file systems cannot flush a folder and say so; their renames are as safe as they get.
    if (error == EINVAL || error == EROFS) {
        error = 0;
    }
    fs.close(fd);
    return error;
}

// Finishes the set whose journal `journal` (of process `owner`, no longer running)
// is, then removes the journal.
void finishStaleJournal(const std::string& folder, const std::string& journal, long owner) {
    ByteFileSystem& fs = byteFileSystem();
    const std::string path = joinPath(folder, journal);
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    if (fs.lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        readRegularFile(path, bytes, kMaxJournalBytes, LongerFile::Refuse) == 0) {
        bool renamed = false;
        for (const auto& [from, to] : journalRenames(bytes, owner)) {
            const std::string fromPath = joinPath(folder, from);
            // Only a file: a link or a folder under a short name was not made by a save.
            if (fs.lstat(fromPath.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
                renamed = fs.rename(fromPath.c_str(), joinPath(folder, to).c_str()) == 0 || renamed;
            }
        }
        if (renamed) {
            syncFolder(folder);
        }
    }
    fs.unlink(path.c_str());
}

} // namespace

void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        return;
    }
    std::vector<std::pair<std::string, OurName>> stale;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const OurName ours = parseOurName(name);
        if (ours.owner <= 0 || ours.owner == ::getpid()) {
            continue;
        }
        if (::kill(static_cast<pid_t>(ours.owner), 0) != 0 && errno == ESRCH) {
            stale.emplace_back(name, ours);
        }
    }
    // The journals first: the short names they list are new files still to be put in place.
    for (const auto& [name, ours] : stale) {
        if (ours.journal) {
            finishStaleJournal(folder, name, ours.owner);
        }
    }
    for (const auto& [name, ours] : stale) {
        if (!ours.journal) {
            byteFileSystem().unlink(joinPath(folder, name).c_str());
        }
    }
}

AtomicFile::~AtomicFile() { abandon(); }

int AtomicFile::open(const std::string& target, DiskFlush flush) {
    abandon();
    m_flush = flush;
    if (target.empty()) {
        return EINVAL;
    }
    ByteFileSystem& fs = byteFileSystem();
    struct stat st {};
    bool exists = false;
    if (const int error = resolveTarget(target, m_target, st, exists)) {
        return error;
    }
    if (exists) {
        if (S_ISDIR(st.st_mode)) {
            return EISDIR;
        }
        if (!S_ISREG(st.st_mode)) {
            return kErrorNotAFile;
        }
        // A file the user may not write stays protected even though its folder
        // would allow the rename.
        errno = 0;
        if (fs.access(m_target.c_str(), W_OK) != 0) {
            return lastError();
        }
        // Nor can an append-only or immutable file be replaced: found now, the rename
        // would fail only once everything was written.
        if ((inodeFlags(m_target, O_NOFOLLOW) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0) {
            return EPERM;
        }
    }
    m_replacesOld = exists;
    m_oldMode = static_cast<unsigned>(st.st_mode & 07777);
    m_oldOwner = static_cast<unsigned>(st.st_uid);
    m_oldGroup = static_cast<unsigned>(st.st_gid);
    m_folder = folderOf(m_target);
    // An append-only folder lets a name in but none out: the old file there cannot be
    // replaced, and a temporary name, once given, could never be taken away again.
    m_appendOnlyFolder = (inodeFlags(m_folder, O_DIRECTORY) & FS_APPEND_FL) != 0;
    if (m_appendOnlyFolder && exists) {
        return EPERM;
    }
    removeStaleTemporaries(m_folder);

    errno = 0;
    const int fd = fs.open(m_folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        m_fd = fd;
        m_unnamed = true;
        return 0;
    }
    const int error = lastError();
    // A file system or kernel without unnamed files says so with one of these.
    if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL) {
        return error;
    }
    if (m_appendOnlyFolder) {
        return EPERM; // only an unnamed file can get its name there without a temporary one
    }
    m_unnamed = false;
    return openNamed(m_folder, m_fd, m_temporary);
}

int AtomicFile::writeAt(long long offset, const void* data, std::size_t size) {
    if (m_fd < 0) {
        return EBADF;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        errno = 0;
        const long n = byteFileSystem().pwrite(m_fd, bytes + done, size - done, offset + static_cast<long long>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return lastError();
        }
        if (n == 0) {
            return ENOSPC; // a write that takes nothing would loop for ever; the disk is full in practice
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int AtomicFile::nameForCommit(bool newInPlace) {
    if (m_fd < 0) {
        return EBADF;
    }
    ByteFileSystem& fs = byteFileSystem();
    int error = 0;
    errno = 0;
    if (m_flush == DiskFlush::Wait && fs.fsync(m_fd) != 0) {
        error = lastError();
    }
    if (error == 0 && m_replacesOld) {
        // The owner first: a change of owner clears the set-id bits the mode then restores.
        // Only a privileged program may give a file away; for anyone else the new file
        // is theirs, as any file they write.
        errno = 0;
        if (fs.fchown(m_fd, m_oldOwner, m_oldGroup) != 0 && errno != EPERM) {
            error = lastError();
        }
        errno = 0;
        if (error == 0 && fs.fchmod(m_fd, m_oldMode) != 0) {
            error = lastError();
        }
    }
    m_inPlace = false;
    if (error == 0 && m_unnamed && !m_replacesOld && newInPlace) {
        error = linkAs(m_fd, m_target);
        m_inPlace = error == 0;
        if (error == EEXIST && !m_appendOnlyFolder) {
            error = 0; // the name was taken since open(): replaced as an old file is
        }
    }
    if (error == 0 && m_unnamed && !m_inPlace) {
        // rename() is the only call that replaces a name in one step, and it needs a
        // name to move; linkat() cannot replace one.
        error = linkNamed(m_fd, m_folder, m_temporary);
        if (error != 0) {
            m_temporary.clear();
        }
    }
    errno = 0;
    // close() reports delayed write errors on some file systems (NFS), so it counts too.
    if (fs.close(m_fd) != 0 && error == 0 && errno != EINTR) {
        error = lastError();
    }
    m_fd = -1;
    if (error != 0) {
        if (m_inPlace) {
            // Linked under the free name, then failed (close): the name is free again.
            fs.unlink(m_target.c_str());
            m_inPlace = false;
        }
        abandon();
    }
    return error;
}

int AtomicFile::putInPlace() {
    int error = 0;
    if (!m_inPlace) {
        errno = 0;
        if (byteFileSystem().rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            error = lastError();
            abandon();
        }
    }
    m_temporary.clear();
    m_inPlace = false;
    return error;
}

int AtomicFile::commit() {
    int error = nameForCommit(true);
    if (error == 0) {
        error = putInPlace();
    }
    if (error == 0 && m_flush == DiskFlush::Wait) {
        error = syncFolder(m_folder);
    }
    return error;
}

void AtomicFile::abandon() {
    if (m_fd >= 0) {
        byteFileSystem().close(m_fd); // an unnamed file goes with its descriptor
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        byteFileSystem().unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

SetCommitOutcome commitTogether(const std::vector<AtomicFile*>& files) {
    const auto failed = [&files](int error, std::size_t file, std::size_t placed) {
        for (AtomicFile* f : files) {
            f->abandon();
        }
        return SetCommitOutcome{error, file, placed};
    };
    bool oneFolder = true;
    DiskFlush flush = DiskFlush::Leave;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]->isOpen()) {
            return failed(EBADF, i, 0);
        }
        oneFolder = oneFolder && files[i]->m_folder == files[0]->m_folder && !files[i]->m_appendOnlyFolder;
        if (files[i]->m_flush == DiskFlush::Wait) {
            flush = DiskFlush::Wait;
        }
    }
    if (files.size() < 2 || !oneFolder) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (const int error = files[i]->commit()) {
                return failed(error, i, i);
            }
        }
        return {};
    }
    std::vector<std::pair<std::string, std::string>> renames;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error = files[i]->nameForCommit(false)) {
            return failed(error, i, 0);
        }
        renames.emplace_back(nameIn(files[i]->m_temporary), nameIn(files[i]->m_target));
    }
    ByteFileSystem& fs = byteFileSystem();
    const std::string folder = files[0]->m_folder;
    const std::string journal = joinPath(folder, journalName());
    // Whatever has the name is this process's (a journal of a process gone with the
    // same number, or a link): the journal is written in its place, not through it.
    fs.unlink(journal.c_str());
    const std::string text = journalText(renames);
    if (const int error = replaceFileContents(journal, text.data(), text.size(), flush)) {
        return failed(error, 0, 0);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int error = files[i]->putInPlace()) {
            fs.unlink(journal.c_str());
            return failed(error, i, i);
        }
    }
    const int error = flush == DiskFlush::Wait ? syncFolder(folder) : 0;
    fs.unlink(journal.c_str());
    return error == 0 ? SetCommitOutcome{} : SetCommitOutcome{error, files.size() - 1, files.size() - 1};
}

int replaceFileContents(const std::string& path, const void* data, std::size_t size, DiskFlush flush) {
    AtomicFile file;
    int error = file.open(path, flush);
    if (error == 0) {
        error = file.writeAt(0, data, size);
    }
    if (error == 0) {
        return file.commit();
    }
    file.abandon();
    return error;
}

bool isAtomicFileTemporaryName(const std::string& name) { return parseOurName(name).owner > 0; }

} // namespace quendrel
