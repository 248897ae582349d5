#include "toolkit/files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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

} // namespace quendrel
