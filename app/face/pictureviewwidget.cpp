#include "app/face/pictureviewwidget.h"

#include "app/face/outline.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace quendrel::face {

namespace {
constexpr int kBorder = 1;

int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        return 0;
    }
}

int buttonsCode(Qt::MouseButtons b) {
    int code = 0;
    if (b & Qt::LeftButton) {
        code |= kLeftButton;
    }
    if (b & Qt::RightButton) {
        code |= kRightButton;
    }
    if (b & Qt::MiddleButton) {
        code |= kMiddleButton;
    }
    return code;
}

QColor qcolor(Rgb c) { return QColor::fromRgb(c); }

// The part of `widget` no other widget covers: inside each of its ancestors, and
// outside every sibling stacked above it or above one of its ancestors.
QRegion unobscuredRegion(const QWidget* widget) {
    QRegion region(widget->rect());
    const QWidget* child = widget;
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        const QPoint origin = widget->mapFrom(parent, QPoint(0, 0));
        region &= QRect(origin, parent->size());
        const QObjectList& siblings = parent->children();
        for (auto it = siblings.begin() + siblings.indexOf(child) + 1; it != siblings.end(); ++it) {
            const auto* above = qobject_cast<const QWidget*>(*it);
            if (above != nullptr && above->isVisible() && !above->isWindow()) {
                region -= QRect(origin + above->pos(), above->size());
            }
        }
    }
    return region;
}
} // namespace

int shiftState(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) {
        s |= 1;
    }
    if (m & Qt::ControlModifier) {
        s |= 2;
    }
    if (m & Qt::AltModifier) {
        s |= 4;
    }
    return s;
}

int keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Control:
        return kKeyControl;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    default:
        // Letters and digits have the same codes; everything else only needs to be "not Ctrl".
        if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
            return qtKey;
        }
        return 255;
    }
}

PictureViewWidget::PictureViewWidget(PictureView& view, std::function<void(std::function<void()>)> dispatch,
                                     QWidget* parent)
    : QWidget(parent), m_view(view), m_dispatch(std::move(dispatch)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(view.cursor == MouseCursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
    setFocusPolicy(Qt::ClickFocus);
    sync();
}

PictureViewWidget::ShapeState PictureViewWidget::stateOf(const Shape& s) const {
    return {QRect(s.left, s.top, s.width, s.height), s.form, s.visible};
}

QRect PictureViewWidget::shapeArea(const ShapeState& s) const {
    return s.rect.translated(kBorder, kBorder).adjusted(-1, -1, 1, 1);
}

void PictureViewWidget::sync() {
    const QRect geometryWanted(m_view.left, m_view.top, m_view.outerWidthPixels(), m_view.outerHeightPixels());
    if (geometry() != geometryWanted) {
        setGeometry(geometryWanted);
        update();
    }
    setEnabled(m_view.enabled);
    setVisible(m_view.visible);
    // Only the part in sight: the scroll bars that overlap the map's container by a
    // pixel, and the frame behind them, would otherwise be repainted with it.
    const QRegion inSight = unobscuredRegion(this);
    const auto updateInSight = [this, &inSight](const QRect& area) {
        const QRegion shown = inSight & area;
        if (!shown.isEmpty()) {
            update(shown);
        }
    };
    const Rect dirty = m_view.takeDirty();
    if (!dirty.empty()) {
        updateInSight(QRect(dirty.x + kBorder, dirty.y + kBorder, dirty.width, dirty.height));
    }
    m_drawnShapes.resize(m_view.shapes.size());
    for (std::size_t i = 0; i < m_view.shapes.size(); ++i) {
        const ShapeState now = stateOf(*m_view.shapes[i]);
        ShapeState& before = m_drawnShapes[i];
        if (now.rect != before.rect || now.form != before.form || now.visible != before.visible) {
            updateInSight(shapeArea(before));
            updateInSight(shapeArea(now));
            before = now;
        }
    }
}

void PictureViewWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    const Picture& img = m_view.image();
    const QRect inner(kBorder, kBorder, std::max(0, width() - 2 * kBorder), std::max(0, height() - 2 * kBorder));
    p.fillRect(inner, qcolor(m_view.backColor));
    if (!img.isNull()) {
        // Wraps the persistent image without a copy; pixels are 0xAARRGGBB words.
        const QImage view(reinterpret_cast<const uchar*>(img.pixels().data()), img.width(), img.height(),
                          img.width() * 4, QImage::Format_RGB32);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QPoint(kBorder, kBorder), view);
    }
    p.translate(kBorder, kBorder);
    p.setClipRect(QRect(0, 0, inner.width(), inner.height()), Qt::IntersectClip);
    if (!m_view.lines.empty()) {
        QPen dotted(palette().color(QPalette::WindowText));
        dotted.setStyle(Qt::DotLine);
        dotted.setCosmetic(true);
        p.setPen(dotted);
        for (const Line* l : m_view.lines) {
            if (l->visible) {
                p.drawLine(QPointF(l->x1 + 0.5, l->y1 + 0.5), QPointF(l->x2 + 0.5, l->y2 + 0.5));
            }
        }
    }
    for (const Shape* s : m_view.shapes) {
        if (s->visible) {
            QPen pen(qcolor(s->colour));
            pen.setCosmetic(true);
            p.setPen(pen);
            drawOutline(p, QRect(s->left, s->top, s->width, s->height), s->form);
        }
    }
    p.resetTransform();
    p.setClipping(false);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

void PictureViewWidget::mousePressEvent(QMouseEvent* event) {
    const int button = buttonCode(event->button());
    if (button == 0) {
        return;
    }
    const QPointF pos = event->position() - QPointF(kBorder, kBorder);
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, button, shift, pos] { m_view.mouseDown(button, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position() - QPointF(kBorder, kBorder);
    const int buttons = buttonsCode(event->buttons());
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, buttons, shift, pos] { m_view.mouseMove(buttons, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonCode(event->button());
    if (button == 0) {
        return;
    }
    const QPointF pos = event->position() - QPointF(kBorder, kBorder);
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, button, shift, pos] { m_view.mouseUp(button, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_dispatch([this] { m_view.mouseLeave(); });
}

void PictureViewWidget::keyPressEvent(QKeyEvent* event) {
    const int code = keyCodeOf(event->key());
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, code, shift] { m_view.keyDown(code, shift); });
}

ShapeWidget::ShapeWidget(const Shape& shape, QWidget* parent) : QWidget(parent), m_shape(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void ShapeWidget::sync() {
    setGeometry(m_shape.left, m_shape.top, m_shape.width, m_shape.height);
    setVisible(m_shape.visible);
    if (m_form != m_shape.form) {
        m_form = m_shape.form;
        update();
    }
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(QColor::fromRgb(m_shape.colour));
    pen.setCosmetic(true);
    p.setPen(pen);
    drawOutline(p, rect(), m_shape.form);
}

} // namespace quendrel::face
