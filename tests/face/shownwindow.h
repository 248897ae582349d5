#pragma once

// The real window under the offscreen platform, with a small tileset opened
// through "Apri TileSet" (only the file dialog is scripted).
#include "app/face/mainwindow.h"
#include "app/face/qtplatform.h"
#include "app/face/settingsstore.h"
#include "app/shell.h"

#include <QAction>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

namespace quendrel::testing {

// The real platform with its file dialogs answered by the test, and its message
// boxes recorded and answered No instead of shown.
class ScriptedPlatform : public face::QtPlatform {
public:
    std::deque<std::string> answers;
    std::vector<std::string> dialogsShown; // the dialogs' names, in order
    std::vector<std::string> messages;
    bool showOpenDialog(FileDialog& dialog) override { return answer(dialog); }
    bool showSaveDialog(FileDialog& dialog) override { return answer(dialog); }
    MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon, const Message&) override {
        messages.push_back(italianText(text)); // in Italian, as the window words it
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }

private:
    bool answer(FileDialog& dialog) {
        dialogsShown.push_back(dialog.name);
        if (answers.empty()) {
            return false;
        }
        dialog.fileName = answers.front();
        dialog.fileTitle = dialog.fileName.substr(dialog.fileName.find_last_of('/') + 1);
        answers.pop_front();
        return true;
    }
};

inline QRgb tilePixel(int tile, int x, int y) { return qRgb(40 * tile, 8 * x, 8 * y); }

inline QString writeSheet(const QTemporaryDir& dir) {
    // Four tiles across, each pixel telling its tile and place.
    QImage sheet(32, 8, QImage::Format_RGB32);
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 8; ++y) {
            sheet.setPixel(x, y, tilePixel(x / 8, x % 8, y));
        }
    }
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    return sheet.save(path, "PNG") ? path : QString();
}

// The real window on screen, with the test tileset of writeSheet opened.
struct ShownWindow {
    ScriptedPlatform platform;
    MainWindowModel model{platform};
    face::MainWindow window{model.form};

    bool show() {
        platform.setOwner(&window);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Shown after a run that kept the window at `kept` (none, when not valid):
    // empty when it lies wholly on its screen, frame and all; else where it lies.
    QString shownOffScreenAfterKeeping(const QRect& kept) {
        if (kept.isValid()) {
            face::SettingsStore::instance().setValue(QStringLiteral("finestra/geometria"), kept);
        }
        if (!show()) {
            return QStringLiteral("not shown");
        }
        const QRect frame = window.frameGeometry();
        const QRect available = window.screen()->availableGeometry();
        return available.contains(frame)
                   ? QString()
                   : QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }

    bool showWithTileset(const QString& path) {
        if (path.isEmpty() || !show()) {
            return false;
        }
        platform.answers.push_back(path.toStdString());
        window.action("mnuApriTileset")->trigger();
        return true;
    }
};

} // namespace quendrel::testing
