#include "app/face/clientscrollarea.h"

#include <QScrollBar>

namespace quendrel::face {

ClientScrollArea::ClientScrollArea(QWidget* layout, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The layout widens and heightens with the area, and is never smaller than its minimum.
    setWidgetResizable(true);
    setWidget(layout);
    setMinimumSize(layout->minimumSize());
}

void ClientScrollArea::fitInto(const QSize& room) {
    const QSize layout = widget()->minimumSize();
    const int barAcross = verticalScrollBar()->sizeHint().width();
    const int barDown = horizontalScrollBar()->sizeHint().height();
    bool scrollsDown = room.height() < layout.height();
    const bool scrollsAcross = room.width() < layout.width() + (scrollsDown ? barAcross : 0);
    // The bar along the bottom takes height too.
    scrollsDown = scrollsDown || (scrollsAcross && room.height() < layout.height() + barDown);
    setMinimumSize(
        QSize(layout.width() + (scrollsDown ? barAcross : 0), layout.height() + (scrollsAcross ? barDown : 0))
            .boundedTo(room)
            .expandedTo(QSize(1, 1)));
}

} // namespace quendrel::face
