#pragma once

// For the benchmarks that drive widgets.
#include "toolkit/picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

namespace quendrel::bench {

// Widgets need an application: one for the whole run, on the offscreen platform
// unless another is asked for, and settings of its own rather than the user's.
// It is never destroyed: the mouse device a first click makes is its child, and
// would be torn down after the rest of it at exit.
inline void needWidgets() {
    static int argc = 1;
    static char name[] = "quendrel-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    [[maybe_unused]] static const QApplication* app = new QApplication(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
}

// A picture's pixels as an image, without a copy, as the views draw them.
inline QImage imageOf(const Picture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels().data()), picture.width(), picture.height(),
                  picture.width() * 4, QImage::Format_RGB32);
}

// The floor of a zoomed view's repaint: the picture pixels that the part of
// the view in sight (`visible`, in the view's coordinates, inside its one-pixel
// border) shows at `zoom`, drawn scaled into an image of that part, and nothing else.
struct ScaledBlit {
    QRect source;   // in picture pixels
    QRect onTarget; // in the image of the part in sight

    ScaledBlit(const QRect& visible, int zoom)
        : source(QPoint((visible.left() - 1) / zoom, (visible.top() - 1) / zoom),
                 QPoint((visible.right() - 1) / zoom, (visible.bottom() - 1) / zoom)),
          onTarget(QPoint(1 + source.left() * zoom, 1 + source.top() * zoom) - visible.topLeft(),
                   source.size() * zoom) {}

    void draw(QImage& target, const QImage& picture) const {
        QPainter p(&target);
        p.drawImage(onTarget, picture, source);
    }
};

} // namespace quendrel::bench
