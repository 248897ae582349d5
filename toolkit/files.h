#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quendrel {

// True when `path` is not empty and names an existing regular file that is not
// hidden (a name starting with a dot); folders do not count.
bool fileExists(const std::string& path);

// The file in `folder` whose name equals `name` without regard to letter case:
// its full path, or empty text when there is none. An exact match wins.
std::string findFileNoCase(const std::string& folder, const std::string& name);

// The name of a path without its folder.
std::string fileTitleOf(const std::string& path);

// What readRegularFile does with a file longer than it may read.
enum class LongerFile {
    KeepStart, // its first maxBytes are read (a reader that needs no more)
    Refuse,    // nothing is read: EFBIG
};

// Reads a file into `bytes`, at most `maxBytes` of it; 0 or the errno of the failure,
// with `bytes` then empty. Only a regular file is read: it is opened without blocking,
// so that a pipe cannot freeze the window waiting for a writer, and a pipe, a device
// (/dev/zero) or a folder, also behind a link, is refused (kErrorNotAFile, EISDIR)
// rather than read. The calls go through byteFileSystem().
int readRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes,
                    LongerFile longer = LongerFile::KeepStart);

} // namespace quendrel
