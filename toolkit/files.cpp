#include "toolkit/files.h"

#include "toolkit/bytefilesystem.h"
#include "toolkit/fileerror.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace quendrel {

namespace {

bool isHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The errno of a failed call, never 0 (a call that fails without saying why
// still has to read as a failure).
int lastError() { return errno != 0 ? errno : EIO; }

} // namespace

bool fileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const fs::path p(path);
    return fs::is_regular_file(p, ec) && !isHiddenName(p.filename().string());
}

std::string findFileNoCase(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty()) {
        return {};
    }
    const fs::path exact = fs::path(folder) / name;
    if (fileExists(exact.string())) {
        return exact.string();
    }
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return {};
    }
    std::string found;
    for (const fs::directory_entry& entry : it) {
        const std::string candidate = entry.path().filename().string();
        if (equalsNoCase(candidate, name) && fileExists(entry.path().string())) {
            // The same name in several letter cases: take the first in byte order, so
            // the choice does not depend on the order the folder lists them in.
            if (found.empty() || entry.path().string() < found) {
                found = entry.path().string();
            }
        }
    }
    return found;
}

std::string fileTitleOf(const std::string& path) { return fs::path(path).filename().string(); }

int readRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes,
                    LongerFile longer) {
    bytes.clear();
    if (path.empty()) {
        return ENOENT;
    }
    ByteFileSystem& fs = byteFileSystem();
    errno = 0;
    // Without O_NONBLOCK, opening a pipe waits for a writer, and the window with it.
    const int fd = fs.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) {
        return lastError();
    }
    int error = 0;
    struct stat st {};
    errno = 0;
    if (fs.fstat(fd, &st) != 0) {
        error = lastError();
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        error = kErrorNotAFile; // /dev/zero would read as a map of tile 0, /dev/urandom as noise
    } else if (longer == LongerFile::Refuse && static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = EFBIG;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    // One byte past the limit tells a file that grew since fstat from one that did not.
    const std::size_t readLimit = longer == LongerFile::Refuse && maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    // Room for the whole file and the one byte that tells its end, so that the
    // bytes are held once, not in a buffer grown to twice their size.
    if (error == 0) {
        bytes.reserve(std::min(static_cast<std::size_t>(st.st_size) + 1, readLimit));
    }
    while (error == 0 && bytes.size() < readLimit) {
        const std::size_t had = bytes.size();
        const std::size_t room = bytes.capacity() > had ? bytes.capacity() - had : kChunk;
        const std::size_t want = std::min({kChunk, readLimit - had, room});
        bytes.resize(had + want);
        errno = 0;
        const long n = fs.read(fd, bytes.data() + had, want);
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
    if (error == 0 && bytes.size() > maxBytes) {
        error = EFBIG;
    }
    fs.close(fd);
    if (error != 0) {
        bytes.clear();
    }
    return error;
}

} // namespace quendrel
