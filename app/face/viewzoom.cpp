/*
 * Zooms and scrolls the two views and keeps the model informed of how much of each picture is
 * shown. Events from the watched widgets arrive in eventFilter, which tracks the current view and
 * sends wheel turns to setZoom or scrollByWheel. Widget zoom changes at once, while changes to the
 * model and its scroll bars go through m_dispatch.
 */
#include "app/face/viewzoom.h"

#include "app/face/pictureviewwidget.h"
#include "toolkit/units.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quendrel::face {

int clampZoom(int zoom) { return std::clamp(zoom, kMinZoom, kMaxZoom); }

int valueKeepingPoint(double pointer, int viewLeft, int from, int to, int extent) {
    constexpr int kBorder = 1;
    // The picture pixel under the pointer, kept on the picture.
    const double u = std::clamp((pointer - viewLeft - kBorder) / from, 0.0, static_cast<double>(extent));
    // The view's new left edge, from which the scroll value follows. With 8 pixel tiles, pointer
    // 101 and a view at 0 going from zoom 1 to 2, u is 100, left is -100 and the value is 100 /
    // 16, rounded to 6.
    const double left = pointer - kBorder - u * to;
    const int value = static_cast<int>(std::lround(-left / (kTileSize * to)));
    // The last tile is the furthest start allowed, and an empty picture gives 0.
    return std::clamp(value, 0, std::max(0, (extent - 1) / kTileSize));
}

ViewZoom::ViewZoom(Form1& form, ScrollFit& fit, std::array<Panel, 2> panels, Dispatch dispatch)
    : m_form(form), m_fit(fit), m_panels(std::move(panels)), m_dispatch(std::move(dispatch)) {
    for (Panel& p : m_panels) {
        p.container->installEventFilter(this);
        for (QWidget* w : p.area) {
            w->installEventFilter(this);
        }
    }
}

int ViewZoom::zoom(Which which) const { return m_panels[which].view->zoom(); }

ShownArea ViewZoom::shownArea(const Panel& p) const {
    // Container pixels become picture pixels: 450 pixels at zoom 2 show 225.
    const int z = p.view->zoom();
    return {p.container->width() / z, p.container->height() / z};
}

void ViewZoom::tellModel() { m_fit.setContainerSizes(m_form, shownArea(m_panels[Tileset]), shownArea(m_panels[Map])); }

void ViewZoom::containersResized() {
    m_dispatch([this] { tellModel(); });
}

void ViewZoom::setZoom(Which which, int zoom, std::optional<QPointF> about) {
    Panel& p = m_panels[which];
    const int from = p.view->zoom();
    const int to = clampZoom(zoom);
    if (to == from) {
        return;
    }
    const QPointF pointer = about.value_or(QPointF(p.container->width() / 2.0, p.container->height() / 2.0));
    const PictureView& view = p.view->model();
    // Both values need the old zoom and the view's old position, so they are worked out before the
    // view's setZoom.
    const int across = valueKeepingPoint(pointer.x(), p.view->x(), from, to, std::max(0, view.scaleWidth()));
    const int down = valueKeepingPoint(pointer.y(), p.view->y(), from, to, std::max(0, view.scaleHeight()));
    p.view->setZoom(to);
    m_dispatch([this, &p, across, down] {
        // The ranges first, so that the new values fit in them; a view that all
        // fits in its container stays at the origin.
        tellModel();
        p.horizontal->setValue(p.horizontal->visible ? across : 0);
        p.vertical->setValue(p.vertical->visible ? down : 0);
    });
    if (onZoomChanged) {
        onZoomChanged();
    }
    if (onShownZoomChanged) {
        onShownZoomChanged();
    }
}

void ViewZoom::zoomCurrent(int zoom) {
    const Panel& p = m_panels[m_current];
    // The cursor may be elsewhere when the command comes from a menu or a key; setZoom then uses
    // the container's centre.
    const QPointF pointer = p.container->mapFromGlobal(QCursor::pos());
    const bool inside = p.container->rect().contains(pointer.toPoint());
    setZoom(m_current, zoom, inside ? std::optional<QPointF>(pointer) : std::nullopt);
}

void ViewZoom::scrollByWheel(Which which, const QWheelEvent& wheel) {
    Panel& p = m_panels[which];
    // Shift turns the wheel sideways; a wheel or touchpad that turns sideways itself scrolls across.
    const QPoint delta = wheel.angleDelta();
    const bool across = (wheel.modifiers() & Qt::ShiftModifier) || std::abs(delta.x()) > std::abs(delta.y());
    ScrollBar* bar = across ? p.horizontal : p.vertical;
    int& turned = m_scrollTurn[static_cast<std::size_t>(which)][across ? 0 : 1];
    // With Shift, a plain wheel still reports its turn in y, so y is used when x is 0.
    turned += across && delta.x() != 0 ? delta.x() : delta.y();
    const int notches = turned / QWheelEvent::DefaultDeltasPerStep;
    // The remainder is kept for the next event: three turns of 50 make one notch and leave 30. It
    // is taken off before the check below, so whole notches over a hidden bar do not pile up.
    turned -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0 || !bar->visible) {
        return;
    }
    // A notch is the system's lines a notch, a tile each; turning away scrolls down or right.
    const int tiles = notches * std::max(1, QApplication::wheelScrollLines());
    // A positive turn lowers the value, towards the start of the picture: two notches of three
    // lines take 10 to 4.
    m_dispatch([bar, tiles] { bar->setValue(bar->value() - tiles); });
}

bool ViewZoom::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        const Panel& p = m_panels[static_cast<std::size_t>(i)];
        const bool inArea = watched == p.container || std::find(p.area.begin(), p.area.end(), watched) != p.area.end();
        if (!inArea) {
            continue;
        }
        if (event->type() == QEvent::Enter) {
            if (m_current != static_cast<Which>(i)) {
                m_current = static_cast<Which>(i);
                if (onShownZoomChanged) {
                    onShownZoomChanged();
                }
            }
        } else if (event->type() == QEvent::Wheel && (watched == p.container || watched == p.view)) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier)) {
                scrollByWheel(static_cast<Which>(i), *wheel);
                // The wheel event ends here even when no whole notch has built up.
                return true;
            }
            // A fine-grained wheel or touchpad turns a step once its turns add up to a notch.
            int& turned = m_wheelTurn[static_cast<std::size_t>(i)];
            turned += wheel->angleDelta().y();
            const int notches = turned / QWheelEvent::DefaultDeltasPerStep;
            turned -= notches * QWheelEvent::DefaultDeltasPerStep;
            if (notches != 0) {
                m_current = static_cast<Which>(i);
                // A position over the view is mapped to the container, the coordinates setZoom
                // expects.
                const QPointF about =
                    watched == p.container ? wheel->position() : p.view->mapTo(p.container, wheel->position());
                setZoom(m_current, zoom(m_current) + notches, about);
            }
            return true;
        }
        return false;
    }
    return false;
}

} // namespace quendrel::face
