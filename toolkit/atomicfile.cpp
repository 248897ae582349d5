#include "toolkit/atomicfile.h"

#include "toolkit/bytefilesystem.h"
#include "toolkit/fileerror.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quendrel {

namespace {

constexpr const char* kTemporaryPrefix = ".quendrel-";
constexpr const char* kTemporarySuffix = ".tmp";
// The system's own limit for a chain of links.
constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameAttempts = 100;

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

// The process a temporary name was made by, or 0 when the name is not one of ours.
long ownerOf(const std::string& name) {
    const std::string prefix = kTemporaryPrefix;
    const std::string suffix = kTemporarySuffix;
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const auto dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size() || dash > 9) {
        return 0;
    }
    for (std::size_t i = 0; i < middle.size(); ++i) {
        if (i != dash && (middle[i] < '0' || middle[i] > '9')) {
            return 0;
        }
    }
    return std::stol(middle.substr(0, dash));
}

} // namespace

void removeStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        return;
    }
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        const long owner = ownerOf(name);
        if (owner <= 0 || owner == ::getpid()) {
            continue;
        }
        if (::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) {
            byteFileSystem().unlink(entry.path().c_str());
        }
    }
}

namespace {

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

} // namespace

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

int AtomicFile::commit() {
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
    bool inPlace = false; // a new file linked under its own name: nothing to rename
    if (error == 0 && m_unnamed && !m_replacesOld) {
        error = linkAs(m_fd, m_target);
        inPlace = error == 0;
        if (error == EEXIST && !m_appendOnlyFolder) {
            error = 0; // the name was taken since open(): replaced as an old file is
        }
    }
    if (error == 0 && m_unnamed && !inPlace) {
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
    if (error == 0 && !inPlace) {
        errno = 0;
        if (fs.rename(m_temporary.c_str(), m_target.c_str()) != 0) {
            error = lastError();
        }
    }
    if (error != 0) {
        if (!m_temporary.empty()) {
            fs.unlink(m_temporary.c_str());
        }
        m_temporary.clear();
        return error;
    }
    m_temporary.clear();
    return m_flush == DiskFlush::Wait ? syncFolder(m_folder) : 0;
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

bool isAtomicFileTemporaryName(const std::string& name) { return ownerOf(name) > 0; }

} // namespace quendrel
