#pragma once

#include "app/scrollfit.h"
#include "editor/form1.h"

#include <QObject>
#include <QPointF>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWheelEvent;
class QWidget;

namespace quendrel::face {

class PictureViewWidget;

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;
int clampZoom(int zoom);

// The scroll value, in tiles, that keeps the picture point under `pointer` (in
// the container's pixels) where it is on screen as a view at `viewLeft` goes from
// zoom `from` to zoom `to`. A picture `extent` pixels long keeps a part in sight.
int valueKeepingPoint(double pointer, int viewLeft, int from, int to, int extent);

// The two views that zoom, the tileset's and the map's, each with its container
// and scroll bars. It zooms them (Ctrl and the wheel over a view, and the
// commands for the view last pointed at, the map's until the pointer has been
// over one), scrolls them (the wheel alone, sideways with Shift), and tells the
// model how much of each picture its container shows.
class ViewZoom : public QObject {
public:
    enum Which { Tileset = 0, Map = 1 };
    struct Panel {
        PictureViewWidget* view;
        QWidget* container;
        ScrollBar* horizontal;
        ScrollBar* vertical;
        std::vector<QWidget*> area; // the widgets over which the pointer counts as over this view
    };
    using Dispatch = std::function<void(std::function<void()>)>;

    ViewZoom(Form1& form, ScrollFit& fit, std::array<Panel, 2> panels, Dispatch dispatch);

    int zoom(Which which) const;
    // The view's new zoom, keeping the point under `about` (container pixels) in
    // place, or the point at the container's centre.
    void setZoom(Which which, int zoom, std::optional<QPointF> about = std::nullopt);
    // The view the pointer is over, or was over last.
    Which current() const { return m_current; }
    // A zoom command for the current view, about the pointer when it is over the view's container.
    void zoomCurrent(int zoom);
    void stepCurrent(int steps) { zoomCurrent(zoom(m_current) + steps); }
    // The containers changed size: the model learns what they now show.
    void containersResized();
    // Runs after each change of a view's zoom.
    std::function<void()> onZoomChanged;
    // Runs after the zoom shown changes: the current view's zoom, or which view is current.
    std::function<void()> onShownZoomChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShownArea shownArea(const Panel& panel) const;
    void scrollByWheel(Which which, const QWheelEvent& wheel);
    void tellModel();

    Form1& m_form;
    ScrollFit& m_fit;
    std::array<Panel, 2> m_panels;
    Dispatch m_dispatch;
    Which m_current = Map;
    std::array<int, 2> m_wheelTurn{};                 // eighths of a degree not yet turned into a step
    std::array<std::array<int, 2>, 2> m_scrollTurn{}; // the same for scrolling, across and down, each view
};

} // namespace quendrel::face
