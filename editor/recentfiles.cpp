/*
 * Keeps the list of recently used paths in the form, newest first, and mirrors it in one platform
 * setting and in the menu. Noting a file and dropping missing ones both end in save, which writes
 * the setting and then refreshes the menu; loading refreshes the menu without writing. Whether a
 * file still exists is asked again at each refresh, not stored with the list.
 */
#include "editor/recentfiles.h"

#include "toolkit/files.h"

#include <algorithm>
#include <cctype>

namespace quendrel {

namespace {

void save(Form1& form) {
    std::string joined;
    for (const std::string& path : form.recentFiles) {
        joined += (joined.empty() ? "" : "\n") + path;
    }
    form.platform.setSetting(kRecentFilesSetting, joined);
    refreshRecentFilesMenu(form);
}

} // namespace

std::vector<std::string> recentFilesFrom(const std::string& joined) {
    std::vector<std::string> files;
    std::size_t start = 0;
    while (start < joined.size() && files.size() < kMaxRecentFiles) {
        // The last line has no newline after it: find then gives npos, which min turns into the
        // end of the text. An empty line is skipped and takes no place among the ten.
        const std::size_t end = std::min(joined.find('\n', start), joined.size());
        if (end > start) {
            files.push_back(joined.substr(start, end - start));
        }
        start = end + 1;
    }
    return files;
}

void loadRecentFiles(Form1& form) {
    form.recentFiles = recentFilesFrom(form.platform.setting(kRecentFilesSetting));
    refreshRecentFilesMenu(form);
}

void noteRecentFile(Form1& form, const std::string& file) {
    const std::string path = file; // `file` may be one of the list's own strings
    if (path.empty()) {
        return;
    }
    // Taking out the old entry first makes a reopened file move up instead of appearing twice: a,
    // b, c with c noted becomes c, a, b.
    std::erase(form.recentFiles, path);
    form.recentFiles.insert(form.recentFiles.begin(), path);
    if (form.recentFiles.size() > kMaxRecentFiles) {
        form.recentFiles.resize(kMaxRecentFiles);
    }
    save(form);
}

void removeMissingRecentFiles(Form1& form) {
    std::erase_if(form.recentFiles, [](const std::string& path) { return !fileExists(path); });
    save(form);
}

void refreshRecentFilesMenu(Form1& form) {
    bool anyMissing = false;
    for (std::size_t i = 0; i < form.recentFileItems.size(); ++i) {
        MenuItem& item = form.recentFileItems[i];
        item.visible = i < form.recentFiles.size();
        if (!item.visible) {
            item.enabled = false;
            continue;
        }
        const std::string& path = form.recentFiles[i];
        item.caption = std::to_string(i + 1) + " " + fileTitleOf(path) + "  (" + path + ")";
        // The tenth item has no single digit from 1 to 9 left, so it gets no mnemonic.
        item.mnemonic = i < 9 ? static_cast<char>('1' + i) : 0;
        item.enabled = fileExists(path);
        anyMissing = anyMissing || !item.enabled;
    }
    form.removeMissingFilesMenu.enabled = anyMissing;
    form.recentFilesMenu.enabled = !form.recentFiles.empty();
}

bool isTilesetPicturePath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: maps.png/level has no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return false;
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "gif" || ext == "bmp" || ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "dib";
}

} // namespace quendrel
