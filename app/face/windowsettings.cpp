#include "app/face/windowsettings.h"

#include "app/face/clientscrollarea.h"
#include "app/face/settingsstore.h"
#include "app/face/viewzoom.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

namespace quendrel::face {

namespace {
// These strings are the stored names: after a change to one, the value saved under the old name is
// no longer read.
const QString kZoomTileset = QStringLiteral("vista/zoomTileset");
const QString kZoomMap = QStringLiteral("vista/zoomMappa");
const QString kGrid = QStringLiteral("vista/griglia");
const QString kNumbers = QStringLiteral("vista/numeriTile");
const QString kMarks = QStringLiteral("vista/flipPalette");
const QString kGeometry = QStringLiteral("finestra/geometria");
const QString kMaximised = QStringLiteral("finestra/ingrandita");
} // namespace

ViewSettings loadViewSettings() {
    const SettingsStore& s = SettingsStore::instance();
    ViewSettings v;
    v.zoom = {clampZoom(s.value(kZoomTileset, 1).toInt()), clampZoom(s.value(kZoomMap, 1).toInt())};
    v.overlays.grid = s.value(kGrid, false).toBool();
    v.overlays.numbers = s.value(kNumbers, false).toBool();
    v.overlays.marks = s.value(kMarks, false).toBool();
    return v;
}

void saveViewSettings(const ViewSettings& v) {
    SettingsStore& s = SettingsStore::instance();
    s.setValue(kZoomTileset, v.zoom[0]);
    s.setValue(kZoomMap, v.zoom[1]);
    s.setValue(kGrid, v.overlays.grid);
    s.setValue(kNumbers, v.overlays.numbers);
    s.setValue(kMarks, v.overlays.marks);
}

namespace {
// No screen lies this far from the origin, nor is a window this large: a place
// past these bounds (a damaged or hand-edited file) is no place, and none of the
// sums that fit it on a screen may overflow.
constexpr int kFarthestPlace = 1 << 20;
constexpr int kLargestSide = 1 << 16;

bool aPlaceOnSomeScreen(const QRect& r) {
    return r.isValid() && std::abs(static_cast<long long>(r.x())) <= kFarthestPlace &&
           std::abs(static_cast<long long>(r.y())) <= kFarthestPlace && r.width() <= kLargestSide &&
           r.height() <= kLargestSide;
}
} // namespace

WindowPlace loadWindowPlace() {
    const SettingsStore& s = SettingsStore::instance();
    const QRect kept = s.value(kGeometry).toRect();
    return {aPlaceOnSomeScreen(kept) ? kept : QRect(), s.value(kMaximised, false).toBool()};
}

void saveWindowPlace(const WindowPlace& place) {
    SettingsStore& s = SettingsStore::instance();
    if (place.geometry.isValid()) {
        s.setValue(kGeometry, place.geometry);
    }
    s.setValue(kMaximised, place.maximised);
}

QRect fitInside(const QRect& frame, const QRect& available) {
    // The size is cut first, so the upper bound of each clamp below cannot fall under its lower
    // one. A frame 300 wide at x 900, in an area 1000 wide from 0, moves to x 700.
    const QSize size = frame.size().boundedTo(available.size());
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(frame.y(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QRect placeInside(const QRect& inner, const QMargins& margins, const QRect& available) {
    return fitInside(inner.marginsAdded(margins), available).marginsRemoved(margins);
}

bool restoreWindowPlace(QMainWindow& window) {
    const WindowPlace place = loadWindowPlace();
    if (place.geometry.isValid()) {
        window.setGeometry(place.geometry);
    }
    // Maximising is left to the caller; only the normal geometry is applied here.
    return place.maximised;
}

void rememberWindowPlace(const QMainWindow& window) {
    const bool maximised = window.isMaximized();
    saveWindowPlace({maximised ? window.normalGeometry() : window.geometry(), maximised});
}

void keepWindowOnScreen(QMainWindow& window, ClientScrollArea& client) {
    QRect inner = window.geometry();
    // Before the window shows, its frame is not known yet and counts as none.
    const QRect frame = window.frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) {
        screen = window.screen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                     frame.bottom() - inner.bottom());
    if (margins.isNull() && !window.testAttribute(Qt::WA_DontShowOnScreen) &&
        QGuiApplication::platformName() == QLatin1String("xcb")) {
        // An X11 window manager frames the window only after it shows, and some
        // put the frame where the window was asked to be, pushing the window down
        // by its title bar: room is left for a usual frame until it is known.
        margins = QMargins(4, 32, 4, 8);
    }
    // What the window holds beside its client area (the menu bar, any tool bar) takes room too.
    const QSize room = available.size().shrunkBy(margins) - (window.sizeHint() - client.sizeHint());
    client.fitInto(room);
    if (window.isMaximized() || window.isFullScreen()) {
        return;
    }
    // The window takes its new least size at once: a layout that scrolls may want
    // room for a scroll bar beyond the window's size so far.
    if (window.layout() != nullptr) {
        window.layout()->activate();
        inner = window.geometry();
    }
    const QRect fitted = placeInside(inner, margins, available);
    if (fitted != inner) {
        window.setGeometry(fitted);
    }
}

} // namespace quendrel::face
