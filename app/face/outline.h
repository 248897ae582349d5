#pragma once

#include <QPainter>
#include <QRect>

namespace quendrel::face {

// Draws one of the six outline forms (rectangle, square, oval, circle, rounded
// rectangle, rounded square) inside `r`, one pixel wide, in the pen's colour.
// The six look different at every size the selection can take, 8 x 8 included.
void drawOutline(QPainter& painter, const QRect& r, int form);

} // namespace quendrel::face
