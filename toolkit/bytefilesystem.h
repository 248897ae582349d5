#pragma once

#include <cstddef>
#include <sys/stat.h>

namespace quendrel {

// The system calls the file routines make (the map channel, the atomic file that
// every save goes through, the map reader). The default passes them to the system;
// tests put in their own to make one call fail with a chosen errno, or to stop the
// program at a chosen call. Each call follows the system's convention: -1 with
// errno set on failure.
class ByteFileSystem {
public:
    virtual ~ByteFileSystem() = default;
    virtual int open(const char* path, int flags, unsigned mode);
    virtual long pwrite(int fd, const void* data, std::size_t size, long long offset);
    virtual long read(int fd, void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual int access(const char* path, int mode);
    virtual int fstat(int fd, struct stat* st);
    virtual int lstat(const char* path, struct stat* st);
    virtual long readlink(const char* path, char* buffer, std::size_t size);
    virtual int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    virtual int fchmod(int fd, unsigned mode);
    virtual int fchown(int fd, unsigned owner, unsigned group);
    // The file's inode flags (FS_IOC_GETFLAGS: append-only, immutable, ...).
    virtual int getInodeFlags(int fd, unsigned* flags);
};

// The file system the routines use now.
ByteFileSystem& byteFileSystem();
// Replaces it; nullptr puts the real one back.
void setByteFileSystem(ByteFileSystem* fileSystem);

} // namespace quendrel
