#pragma once

#include "toolkit/controls.h"

#include <QPainter>
#include <QWidget>
#include <functional>
#include <vector>

class QTimer;

namespace quendrel::face {

// Shows a picture view's persistent image inside a one-pixel border, each
// picture pixel a square of zoom x zoom screen pixels (nearest-neighbour at any
// device pixel ratio), with its dotted lines, outline shapes and the face's own
// marks above it, and forwards mouse and key events to the model in picture
// pixels, as they are at 1 x.
class PictureViewWidget : public QWidget {
public:
    // Draws marks above the picture; `source` is the part of the picture being
    // repainted, in picture pixels, and the painter's origin is the picture's.
    using OverlayPainter = std::function<void(QPainter& painter, const QRect& source, int zoom)>;

    PictureViewWidget(PictureView& view, std::function<void(std::function<void()>)> dispatch, QWidget* parent);

    // Follows the model: place, size, enabled state, changed pixels, moved shapes.
    void sync();

    int zoom() const { return m_zoom; }
    // The model's place and size, each pixel zoom x zoom on screen; the border stays one pixel.
    void setZoom(int zoom);
    // Moves the widget from the model's place, as the window's growth moves its column.
    void setShift(const QPoint& shift);
    void setOverlayPainter(OverlayPainter painter);
    // The marks changed: the part in sight is drawn again.
    void repaintOverlays();
    // A position in the widget as the model's handlers take it, in picture pixels.
    QPointF picturePosition(const QPointF& widgetPosition) const;
    const PictureView& model() const { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The view draws no focus mark, so taking or losing the focus repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent*) override {}

private:
    struct ShapeState {
        QRect rect;
        int form = 0;
        bool visible = false;
    };
    ShapeState stateOf(const Shape& s) const;
    QRect shapeArea(const ShapeState& s) const;
    // A rectangle of picture pixels in widget coordinates.
    QRect onScreen(const QRect& pictureRect) const;
    QRect wantedGeometry() const;
    void updateInSight(const QRect& area);

    // Moves the dashes of the marching outlines one step and repaints them.
    void marchOn();

    PictureView& m_view;
    std::function<void(std::function<void()>)> m_dispatch;
    QTimer* m_march = nullptr; // runs only while a marching outline shows
    int m_marchOffset = 0;
    std::vector<ShapeState> m_drawnShapes;
    OverlayPainter m_overlayPainter;
    int m_zoom = 1;
    QPoint m_shift;
};

// What a picture view stands on in its container: the container less the edges
// that widgets above it cover (the scroll bars overlap the map's container by a
// pixel). Nothing then lies over the view, so a view that moves by a scroll
// step is moved on screen by Qt, which draws only what comes into sight, rather
// than drawn again whole.
class ViewClip : public QWidget {
public:
    explicit ViewClip(QWidget* container);
    // Follows the container's size and what covers it now.
    void fit();
};

// A shape that stands on its own in a frame (the marks and the form sample).
class ShapeWidget : public QWidget {
public:
    ShapeWidget(const Shape& shape, QWidget* parent);
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Shape& m_shape;
    int m_form = -1;
};

// Shift state of a mouse or key event as the handlers take it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);
// Key code of a key event as the handlers take it (Ctrl is 17).
int keyCodeOf(int qtKey);

} // namespace quendrel::face
