/*
 * Passes each file operation straight to the system and hands back its result with errno
 * untouched, so retries and error mapping are left to the callers. They reach the object through
 * byteFileSystem(), which consults one file-wide pointer at each call. A replacement therefore
 * takes effect at the next lookup, while code that already holds a reference goes on using the
 * earlier object.
 */
#include "toolkit/bytefilesystem.h"

#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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
int ByteFileSystem::fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int ByteFileSystem::lstat(const char* path, struct stat* st) { return ::lstat(path, st); }
long ByteFileSystem::readlink(const char* path, char* buffer, std::size_t size) {
    return ::readlink(path, buffer, size);
}
int ByteFileSystem::linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return ::linkat(fromFolder, from, toFolder, to, flags);
}
int ByteFileSystem::fchmod(int fd, unsigned mode) { return ::fchmod(fd, static_cast<mode_t>(mode)); }
int ByteFileSystem::fchown(int fd, unsigned owner, unsigned group) {
    return ::fchown(fd, static_cast<uid_t>(owner), static_cast<gid_t>(group));
}
// `flags` is written only on success, so a caller must set its own value for the failing case.
int ByteFileSystem::getInodeFlags(int fd, unsigned* flags) {
    // The kernel reads and writes an int here, whatever the ioctl's name says.
    int value = 0;
    const int result = ::ioctl(fd, FS_IOC_GETFLAGS, &value);
    if (result == 0) {
        *flags = static_cast<unsigned>(value);
    }
    return result;
}

namespace {
// Not owned: whoever sets an object keeps it alive until another, or nullptr, takes its place. No
// lock guards the pointer.
ByteFileSystem* g_fileSystem = nullptr;
} // namespace

ByteFileSystem& byteFileSystem() {
    // Built on first use, so even code running during static initialisation gets a working object.
    static ByteFileSystem real;
    return g_fileSystem != nullptr ? *g_fileSystem : real;
}

void setByteFileSystem(ByteFileSystem* fileSystem) { g_fileSystem = fileSystem; }

} // namespace quendrel
