#include "mapfile/modbytefile.h"

#include "editor/celltext.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quendrel {

int ByteFileSystem::open(const char* path, int flags, unsigned mode) {
    return ::open(path, flags, static_cast<mode_t>(mode));
}
long ByteFileSystem::pwrite(int fd, const void* data, std::size_t size, long long offset) {
    return ::pwrite(fd, data, size, static_cast<off_t>(offset));
}
long ByteFileSystem::read(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }
int ByteFileSystem::fsync(int fd) { return ::fsync(fd); }
int ByteFileSystem::close(int fd) { return ::close(fd); }
int ByteFileSystem::rename(const char* from, const char* to) { return ::rename(from, to); }
int ByteFileSystem::unlink(const char* path) { return ::unlink(path); }
int ByteFileSystem::access(const char* path, int mode) { return ::access(path, mode); }

namespace {

ByteFileSystem& realFileSystem() {
    static ByteFileSystem real;
    return real;
}

ByteFileSystem* g_fileSystem = nullptr;

// The errno of a failed call, never 0 (a call that fails without saying why
// still has to read as a failure).
int lastError() { return errno != 0 ? errno : EIO; }

// The one open file. Contiguous writes gather in `pending` so that writing a
// map two bytes at a time costs one system call per buffer, not per cell.
struct Channel {
    int fd = -1;
    int error = 0;
    long long pendingOffset = 0; // 0-based file offset of pending[0]
    std::vector<std::uint8_t> pending;
};

Channel g_channel;

constexpr std::size_t kFlushSize = 64 * 1024;

int flushPending() {
    Channel& ch = g_channel;
    std::size_t done = 0;
    while (done < ch.pending.size() && ch.error == 0) {
        errno = 0;
        const long n = byteFileSystem().pwrite(ch.fd, ch.pending.data() + done, ch.pending.size() - done,
                                               ch.pendingOffset + static_cast<long long>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ch.error = lastError();
        } else if (n == 0) {
            // A write that takes nothing would loop for ever; the disk is full in practice.
            ch.error = ENOSPC;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    ch.pendingOffset += static_cast<long long>(ch.pending.size());
    ch.pending.clear();
    return ch.error;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ByteFileSystem& byteFileSystem() { return g_fileSystem != nullptr ? *g_fileSystem : realFileSystem(); }

void setByteFileSystem(ByteFileSystem* fileSystem) { g_fileSystem = fileSystem; }

int OpenByteFile(const std::string& path) {
    if (g_channel.fd >= 0) {
        return EBUSY;
    }
    if (path.empty()) {
        return ENOENT;
    }
    errno = 0;
    const int fd = byteFileSystem().open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return lastError();
    }
    g_channel = Channel{};
    g_channel.fd = fd;
    return 0;
}

int WriteBytesAt(std::int64_t position, std::span<const std::uint8_t> bytes) {
    Channel& ch = g_channel;
    if (ch.fd < 0) {
        return EBADF;
    }
    if (ch.error != 0) {
        return ch.error;
    }
    if (position < 1) {
        return EINVAL;
    }
    const long long offset = position - 1;
    if (offset != ch.pendingOffset + static_cast<long long>(ch.pending.size())) {
        if (flushPending() != 0) {
            return ch.error;
        }
        ch.pendingOffset = offset;
    }
    ch.pending.insert(ch.pending.end(), bytes.begin(), bytes.end());
    if (ch.pending.size() >= kFlushSize) {
        return flushPending();
    }
    return 0;
}

int CloseByteFile() {
    Channel& ch = g_channel;
    if (ch.fd < 0) {
        return EBADF;
    }
    flushPending();
    if (ch.error == 0) {
        errno = 0;
        if (byteFileSystem().fsync(ch.fd) != 0) {
            ch.error = lastError();
        }
    }
    errno = 0;
    // close() reports delayed write errors on some file systems (NFS), so it counts too.
    if (byteFileSystem().close(ch.fd) != 0 && ch.error == 0 && errno != EINTR) {
        ch.error = lastError();
    }
    const int error = ch.error;
    g_channel = Channel{};
    return error;
}

std::optional<std::vector<std::uint8_t>> HexToBytes(std::string_view text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigitValue(text[i]);
        const int lo = hexDigitValue(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(16 * hi + lo));
    }
    return bytes;
}

int ReadByteFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    bytes.clear();
    if (path.empty()) {
        return ENOENT;
    }
    errno = 0;
    const int fd = byteFileSystem().open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return lastError();
    }
    int error = 0;
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(kChunk, maxBytes - bytes.size());
        const std::size_t had = bytes.size();
        bytes.resize(had + want);
        errno = 0;
        const long n = byteFileSystem().read(fd, bytes.data() + had, want);
        if (n < 0) {
            bytes.resize(had);
            if (errno == EINTR) {
                continue;
            }
            error = lastError();
            break;
        }
        bytes.resize(had + static_cast<std::size_t>(n));
        if (n == 0) {
            break;
        }
    }
    byteFileSystem().close(fd);
    if (error != 0) {
        bytes.clear();
    }
    return error;
}

int CheckReplaceable(const std::string& path) {
    errno = 0;
    if (byteFileSystem().access(path.c_str(), F_OK) != 0) {
        return errno == ENOENT ? 0 : lastError();
    }
    errno = 0;
    if (byteFileSystem().access(path.c_str(), W_OK) != 0) {
        return lastError();
    }
    return 0;
}

std::string TemporaryPathFor(const std::string& path, int attempt) {
    // Hidden and marked with the process, so it neither shows in the open dialog
    // nor collides with a second editor saving next to it.
    return folderOf(path) + "." + nameOf(path) + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
           ".tmp";
}

int ReplaceFile(const std::string& from, const std::string& to) {
    errno = 0;
    return byteFileSystem().rename(from.c_str(), to.c_str()) == 0 ? 0 : lastError();
}

int RemoveFile(const std::string& path) {
    errno = 0;
    if (byteFileSystem().unlink(path.c_str()) == 0 || errno == ENOENT) {
        return 0;
    }
    return lastError();
}

} // namespace quendrel
