#pragma once

#include "editor/form1.h"

#include <string>
#include <vector>

namespace quendrel {

// "File recenti": the last ten tilesets and maps opened or saved, the newest
// first, kept across runs in the platform's settings.

inline constexpr std::size_t kMaxRecentFiles = 10;
// The setting that keeps them, one a line.
inline constexpr const char* kRecentFilesSetting = "recenti";

// The list a setting holds: its lines that are not empty, the first ten.
std::vector<std::string> recentFilesFrom(const std::string& joined);
// Reads the list kept by the last run (at start).
void loadRecentFiles(Form1& form);
// A file was opened or saved: it comes first, once.
void noteRecentFile(Form1& form, const std::string& path);
// Drops the files that are gone.
void removeMissingRecentFiles(Form1& form);
// The menu items for the list: one each, greyed when its file is gone.
void refreshRecentFilesMenu(Form1& form);
// Whether a path names a tileset picture (by its extension) rather than a map.
bool isTilesetPicturePath(const std::string& path);

} // namespace quendrel
