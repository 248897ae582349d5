#pragma once

#include "toolkit/controls.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace quendrel::face {

// Shows a picture view's persistent image pixel for pixel (nearest-neighbour at
// any device pixel ratio) inside a one-pixel border, with its dotted lines and
// outline shapes above it, and forwards mouse and key events to the model.
class PictureViewWidget : public QWidget {
public:
    PictureViewWidget(PictureView& view, std::function<void(std::function<void()>)> dispatch, QWidget* parent);

    // Follows the model: place, size, enabled state, changed pixels, moved shapes.
    void sync();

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

    PictureView& m_view;
    std::function<void(std::function<void()>)> m_dispatch;
    std::vector<ShapeState> m_drawnShapes;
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
