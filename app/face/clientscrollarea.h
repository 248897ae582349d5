#pragma once

#include <QScrollArea>

namespace quendrel::face {

// The window's client area: the controls, placed from the layout table on a
// widget that is never smaller than the layout, inside a scroll area with no
// frame. Where the screen has room for the layout the area shows it whole, with
// no scroll bar; on a screen too small for it (at a large scale factor) the area
// may be as small as the screen, and the layout scrolls rather than its
// controls running into each other.
class ClientScrollArea : public QScrollArea {
public:
    // `layout` is the widget the controls stand on; its minimum size is the layout's.
    ClientScrollArea(QWidget* layout, QWidget* parent);

    // The least the area may be: the layout's whole size where `room` allows it,
    // as little as `room` where it does not. A layout that must scroll one way
    // takes its scroll bar's breadth more the other way, room allowing, so that
    // it scrolls only the way it must.
    void fitInto(const QSize& room);

    // The window opens at the least size, the layout's own where the screen has room for it.
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace quendrel::face
