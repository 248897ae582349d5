#pragma once

#include <QString>
#include <QUrl>
#include <string>

namespace quendrel::face {

// Paths between Qt and the editor. The editor's paths are the system's bytes, as
// the command line gives them and open() takes them; Qt's are text, and a name
// that is not UTF-8 does not come through QString whole (its odd bytes become
// U+FFFD). So a path Qt hands over is turned back into the bytes of the file it
// stands for, and an editor's path becomes text only to be shown or to start a
// dialog in.

// A dropped file's path, from its URL's percent-encoded bytes: "file:///n%FF.raw" is "/n\xff.raw".
std::string localPathOf(const QUrl& url);
// A path a file dialog chose. Where the dialog showed a name that is not UTF-8
// (with U+FFFD in it) and that text names nothing, each such part of the path is
// the one entry of its folder that Qt shows that way.
std::string localPathOf(const QString& chosen);
// An editor's path as Qt's text (QFile::decodeName).
QString shownPath(const std::string& path);

} // namespace quendrel::face
