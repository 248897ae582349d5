/*
 * Turns the URLs and dialog texts Qt gives into byte paths, and byte paths into text. A dialog's
 * text is encoded directly where that serves; otherwise the path is rebuilt part by part, reading
 * folders to find the real names.
 */
#include "app/face/localpaths.h"

#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <sys/stat.h>

namespace quendrel::face {

namespace {

bool exists(const std::string& path) {
    struct stat about {};
    // lstat does not follow links, so a dangling link still counts as existing.
    return ::lstat(path.c_str(), &about) == 0;
}

// The one entry of `folder` that Qt shows as `shown`; empty when none or more than one is.
std::string entryShownAs(const std::string& folder, const QString& shown) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return {};
    }
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (QFile::decodeName(entry->d_name) == shown) {
            found = entry->d_name;
            ++matches;
        }
    }
    ::closedir(listing);
    // Names differing only in their undecodable bytes can look the same, so two matches give no
    // answer rather than a guess.
    return matches == 1 ? found : std::string();
}

} // namespace

std::string localPathOf(const QUrl& url) {
    if (!url.isLocalFile() || !url.host().isEmpty()) {
        return QFile::encodeName(url.toLocalFile()).toStdString();
    }
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

std::string localPathOf(const QString& chosen) {
    const std::string encoded = QFile::encodeName(chosen).toStdString();
    // A name may truly contain U+FFFD, so the encoded text is tried before any search.
    if (!chosen.contains(QChar::ReplacementCharacter) || exists(encoded)) {
        return encoded;
    }
    std::string path;
    const QStringList parts = chosen.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Taken before the slash is added: "/a/b" splits into "", "a" and "b", with "a" looked up
        // in "/" and "b" in "/a".
        const std::string folder = !path.empty() ? path : chosen.startsWith(QLatin1Char('/')) ? "/" : ".";
        if (i > 0) {
            path += '/';
        }
        const std::string part = QFile::encodeName(parts[i]).toStdString();
        std::string named;
        if (parts[i].contains(QChar::ReplacementCharacter) && !exists(path + part)) {
            named = entryShownAs(folder, parts[i]);
        }
        path += named.empty() ? part : named;
    }
    return path;
}

QString shownPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace quendrel::face
