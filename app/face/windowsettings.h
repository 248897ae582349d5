#pragma once

#include "app/face/overlays.h"

#include <QRect>
#include <array>

class QMainWindow;

namespace quendrel::face {

class ClientScrollArea;

// What the window remembers across runs, in the application's settings.
struct ViewSettings {
    std::array<int, 2> zoom{1, 1}; // the tileset view's and the map view's
    Overlays overlays;
};

struct WindowPlace {
    QRect geometry; // the window without its frame when not maximised; invalid when not known
    bool maximised = false;
};

ViewSettings loadViewSettings();
void saveViewSettings(const ViewSettings& settings);
WindowPlace loadWindowPlace();
void saveWindowPlace(const WindowPlace& place);

// `frame` moved, and made smaller where it must be, to lie wholly inside `available`.
QRect fitInside(const QRect& frame, const QRect& available);
// The window's place without its frame, `inner`, moved so that with its frame's
// `margins` it lies wholly inside `available`: where keepWindowOnScreen puts a
// window restored from the settings.
QRect placeInside(const QRect& inner, const QMargins& margins, const QRect& available);

// The window where it was when last closed; whether it was maximised then.
bool restoreWindowPlace(QMainWindow& window);
void rememberWindowPlace(const QMainWindow& window);
// Moves the window, frame and all, wholly onto the screen that holds its centre
// (shrinking it if it must); on a screen too small for the layout, the client
// area may become smaller than the layout, which then scrolls.
void keepWindowOnScreen(QMainWindow& window, ClientScrollArea& client);

} // namespace quendrel::face
