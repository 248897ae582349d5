// libFuzzer entry: any bytes as the editor's settings file, read as the editor
// reads it when it starts: whether the file is usable, the recent files, the zoom
// and marks, the window's place fitted on a few screens. Beyond the sanitizers:
// each zoom is one the views offer, the recent files are at most ten lines that
// are not empty, and a window restored from the file lies wholly on the screen
// it was fitted to, frame and all.
#include "app/face/settingsstore.h"
#include "app/face/viewzoom.h"
#include "app/face/windowsettings.h"
#include "editor/recentfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace quendrel;

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

std::string home;
std::string settingsFile;

// Writes the input as the settings file. Each input is stamped a second later
// than the one before, so that Qt's cache of the file, which goes by its size and
// time, reads every input afresh.
bool writeSettings(const std::uint8_t* data, std::size_t size) {
    static long stamp = 1000000000;
    const int fd = ::open(settingsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool written = true;
    for (std::size_t done = 0; written && done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        written = n > 0;
        done += written ? static_cast<std::size_t>(n) : 0;
    }
    const timespec times[2] = {{++stamp, 0}, {stamp, 0}};
    written = written && ::futimens(fd, times) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // A private folder for the settings, and the names the editor gives them.
    home = (std::filesystem::temp_directory_path() / "quendrel-fuzz-settings-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) {
        std::abort();
    }
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A picture stored in a setting needs the application the window runs in.
    static QGuiApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quendrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quendrel"));
    settingsFile = QFile::encodeName(face::SettingsStore::filePath()).toStdString();
    if (::mkdir((home + "/Quendrel").c_str(), 0700) != 0) {
        std::abort();
    }
    std::atexit([] { std::filesystem::remove_all(home); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!writeSettings(data, size)) {
        std::abort();
    }
    check(face::SettingsStore::fileUsable());

    const std::vector<std::string> recent =
        recentFilesFrom(face::SettingsStore::instance().text(QString::fromLatin1(kRecentFilesSetting)));
    check(recent.size() <= kMaxRecentFiles);
    for (const std::string& file : recent) {
        check(!file.empty() && file.find('\n') == std::string::npos);
    }

    const face::ViewSettings view = face::loadViewSettings();
    for (const int zoom : view.zoom) {
        check(zoom == face::clampZoom(zoom));
    }

    const face::WindowPlace place = face::loadWindowPlace();
    if (place.geometry.isValid()) {
        for (const QRect& screen : {QRect(0, 0, 1920, 1080), QRect(-1280, -200, 1280, 1024), QRect(0, 0, 640, 480)}) {
            for (const QMargins& frame : {QMargins(), QMargins(4, 32, 4, 8)}) {
                check(screen.contains(face::placeInside(place.geometry, frame, screen).marginsAdded(frame)));
            }
        }
    }
    return 0;
}
