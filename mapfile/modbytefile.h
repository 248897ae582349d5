#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// modByteFile: the byte file channel the raw tile map files are written through,
// and the hexadecimal conversion of the map's tile texts. Every function that
// touches the file system returns 0 on success or the errno of the failure.
namespace quendrel {

// The system calls the channel makes. The default passes them to the system;
// tests put in their own to make one call fail with a chosen errno. Each call
// follows the system's convention: -1 with errno set on failure.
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
};

// The file system the channel uses now.
ByteFileSystem& byteFileSystem();
// Replaces it; nullptr puts the real one back.
void setByteFileSystem(ByteFileSystem* fileSystem);

// Opens a new file for writing. An existing file is never opened (EEXIST): the
// channel only ever writes fresh files that are renamed into place once complete.
// One file at a time; a second open while one is open gives EBUSY.
int OpenByteFile(const std::string& path);
// Writes bytes at a 1-based position of the open file. Writes are buffered, so a
// failure of the disk may show only here later or at CloseByteFile; once a write
// failed, every later one reports the same error.
int WriteBytesAt(std::int64_t position, std::span<const std::uint8_t> bytes);
// Writes what is buffered, flushes the file to the disk and closes it; the first
// error of the file's life is returned. The channel is free again afterwards
// whatever the result.
int CloseByteFile();

// The hexadecimal digit pairs of a text as bytes ("1F00" -> 1F 00, "" -> nothing).
// Digits are 0-9 and A-F; lower case letters are no digits here. A text that is
// not made of whole pairs of digits (odd length, any other character) converts to
// nothing at all rather than to a guess.
std::optional<std::vector<std::uint8_t>> HexToBytes(std::string_view text);

// Reads a file into `bytes`, at most `maxBytes` of it: the readers never need
// more than the map holds, so a huge file costs no more than the map.
int ReadByteFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes);

// 0 when `path` may be replaced: it does not exist, or we may write it. A file the
// user may not write stays protected even though its folder would allow a rename.
int CheckReplaceable(const std::string& path);
// A name for a temporary file next to `path` (same folder, so the rename that puts
// it in place never crosses file systems); `attempt` makes each try differ.
std::string TemporaryPathFor(const std::string& path, int attempt);
// Puts a complete file in place of `to` in one step.
int ReplaceFile(const std::string& from, const std::string& to);
// Removes a file; a file already gone is no error.
int RemoveFile(const std::string& path);

} // namespace quendrel
