#pragma once

#include <string>

namespace quendrel {

// True when `path` is not empty and names an existing regular file that is not
// hidden (a name starting with a dot); folders do not count.
bool fileExists(const std::string& path);

// The file in `folder` whose name equals `name` without regard to letter case:
// its full path, or empty text when there is none. An exact match wins.
std::string findFileNoCase(const std::string& folder, const std::string& name);

// The name of a path without its folder.
std::string fileTitleOf(const std::string& path);

} // namespace quendrel
