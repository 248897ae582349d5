#include "app/face/outline.h"

#include <algorithm>

namespace quendrel::face {

void drawOutline(QPainter& painter, const QRect& r, int form) {
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    // The square forms sit centred in the shape's rectangle, one pixel inside
    // its edge, so that they differ from their rectangular twins even when the
    // selection itself is square.
    QRect box = r;
    if (form == 1 || form == 3 || form == 5) {
        const int side = std::max(1, std::min(r.width(), r.height()) - 2);
        box = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    // A cosmetic one-pixel pen draws on the pixel centres inside the box.
    const QRectF f(box.x() + 0.5, box.y() + 0.5, box.width() - 1.0, box.height() - 1.0);
    const double radius = std::min(box.width(), box.height()) / 4.0;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    switch (form) {
    case 2:
    case 3:
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawEllipse(f);
        break;
    case 4:
    case 5:
        painter.drawRoundedRect(f, radius, radius);
        break;
    default:
        painter.drawRect(f);
        break;
    }
    painter.restore();
}

} // namespace quendrel::face
