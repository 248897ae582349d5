/*
 * Puts a picture view's model on screen and carries the user's input back to it. On the way out,
 * sync() compares the model with what was last drawn and turns the differences into a new geometry
 * and update regions, and paintEvent() later reads the same model to draw picture, marks, lines,
 * shapes and border in that order. On the way in, mouse and key events are turned into the model's
 * codes and picture pixels, then run through the dispatch function. Both directions share the zoom
 * and the one-pixel border, so a change to either conversion must be matched in the other.
 */
#include "app/face/pictureviewwidget.h"

#include "app/face/outline.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace quendrel::face {

namespace {
constexpr int kBorder = 1;

// Zero stands for a button the model has no code for, and the press and release handlers drop such
// events.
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

// The held buttons are added up as bits; unlike in buttonCode(), 0 is a normal result here, a move
// with nothing pressed.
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

// The part of `widget` outside every widget stacked above it or above one of its
// ancestors (shown, or to show with the window), and where `inSight`, inside each
// of its ancestors too.
QRegion uncoveredRegion(const QWidget* widget, bool inSight) {
    // The climb starts with the widget's whole rectangle and cuts away at each level what lies
    // above the branch it came from. Qt keeps children() in stacking order, so only the siblings
    // after `child` can cover it. The climb ends at the window, whose own parent says nothing
    // about coverage.
    QRegion region(widget->rect());
    const QWidget* child = widget;
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr && !child->isWindow();
         child = parent, parent = parent->parentWidget()) {
        // The parent's corner seen from the widget: for a widget at (10, 20) it is (-10, -20), so
        // a sibling at (100, 20) is subtracted at (90, 0).
        const QPoint origin = widget->mapFrom(parent, QPoint(0, 0));
        if (inSight) {
            region &= QRect(origin, parent->size());
        }
        const QObjectList& siblings = parent->children();
        for (auto it = siblings.begin() + siblings.indexOf(child) + 1; it != siblings.end(); ++it) {
            const auto* above = qobject_cast<const QWidget*>(*it);
            if (above != nullptr && !above->isHidden() && !above->isWindow()) {
                region -= QRect(origin + above->pos(), above->size());
            }
        }
    }
    return region;
}
} // namespace

ViewClip::ViewClip(QWidget* container) : QWidget(container) { setGeometry(container->rect()); }

void ViewClip::fit() {
    QWidget* container = parentWidget();
    // Where it lies in the window's scrolled layout does not matter: only what covers it.
    const QRegion open = uncoveredRegion(container, false);
    const QRect kept = open.boundingRect();
    // The clip shrinks only when what is left is one rectangle that still starts at the
    // container's corner, because the view's position is counted from there. A 201 x 201 container
    // with its last column and row covered gives 200 x 200; a hole, a covered top or left edge, or
    // a container covered whole keeps the full size.
    setGeometry(open.rectCount() == 1 && kept.topLeft() == QPoint(0, 0) ? kept : container->rect());
}

// The bits add up, so Shift with Ctrl gives 3 and all three keys give 7.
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

// Qt names a letter key by its capital whatever the modifiers, so A gives 65 with or without
// Shift; the Shift state travels apart, from shiftState(). A key outside these cases, such as F5,
// gives 255.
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
    // Without tracking, Qt reports moves only while a button is held, and the model would miss
    // plain hovering.
    setMouseTracking(true);
    // Qt no longer clears the widget before a repaint, so paintEvent() must itself fill every
    // exposed pixel with picture, background or border.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(view.cursor == MouseCursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
    setFocusPolicy(Qt::ClickFocus);
    sync();
}

PictureViewWidget::ShapeState PictureViewWidget::stateOf(const Shape& s) const {
    return {QRect(s.left, s.top, s.width, s.height), s.form, s.visible};
}

QRect PictureViewWidget::onScreen(const QRect& r) const {
    return QRect(kBorder + r.x() * m_zoom, kBorder + r.y() * m_zoom, r.width() * m_zoom, r.height() * m_zoom);
}

// The margin of one pixel takes in the outline's edges. A shape at (16, 0) of 8 x 8 at zoom 2
// stands at (33, 1) with 16 x 16, and the area is (32, 0) with 18 x 18.
QRect PictureViewWidget::shapeArea(const ShapeState& s) const { return onScreen(s.rect).adjusted(-1, -1, 1, 1); }

// The model's outer size counts the border, which must not be scaled: 130 wide at zoom 2 gives 128
// * 2 + 2 = 258. The place is scaled as well, while m_shift is added afterwards, in screen pixels.
QRect PictureViewWidget::wantedGeometry() const {
    const int innerWidth = std::max(0, m_view.outerWidthPixels() - 2 * kBorder) * m_zoom;
    const int innerHeight = std::max(0, m_view.outerHeightPixels() - 2 * kBorder) * m_zoom;
    // A view shrunk below its border keeps the size the model gives it.
    const int w = m_view.outerWidthPixels() < 2 * kBorder ? m_view.outerWidthPixels() : innerWidth + 2 * kBorder;
    const int h = m_view.outerHeightPixels() < 2 * kBorder ? m_view.outerHeightPixels() : innerHeight + 2 * kBorder;
    return QRect(QPoint(m_view.left * m_zoom, m_view.top * m_zoom) + m_shift, QSize(w, h));
}

// The shift has no part in the size, so this is a pure move and asks for no repaint.
void PictureViewWidget::setShift(const QPoint& shift) {
    if (shift != m_shift) {
        m_shift = shift;
        setGeometry(wantedGeometry());
    }
}

void PictureViewWidget::setZoom(int zoom) {
    if (zoom == m_zoom) {
        return;
    }
    m_zoom = zoom;
    setGeometry(wantedGeometry());
    update();
}

void PictureViewWidget::setOverlayPainter(OverlayPainter painter) {
    m_overlayPainter = std::move(painter);
    update();
}

void PictureViewWidget::repaintOverlays() { updateInSight(rect()); }

// At zoom 4 a widget position of 7 is 6 inside the border and gives 6.5 / 4 - 0.5 = 1.125, which
// rounds to picture pixel 1. That pixel covers the inner positions 4 to 7, which give 0.625 to
// 1.375; position 8 gives 1.625 and so pixel 2.
QPointF PictureViewWidget::picturePosition(const QPointF& widgetPosition) const {
    const QPointF inner = widgetPosition - QPointF(kBorder, kBorder);
    if (m_zoom == 1) {
        return inner;
    }
    // The centre of the screen pixel under the pointer, in picture pixels: the
    // handlers round it to the picture pixel drawn there, as they round a
    // position at 1 x.
    return (inner + QPointF(0.5, 0.5)) / m_zoom - QPointF(0.5, 0.5);
}

void PictureViewWidget::updateInSight(const QRect& area) {
    // Only the part in sight: the scroll bars that overlap the map's container by a
    // pixel, and the frame behind them, would otherwise be repainted with it.
    const QRegion shown = uncoveredRegion(this, true) & area;
    if (!shown.isEmpty()) {
        update(shown);
    }
}

// The geometry is set before any region is worked out, because updateInSight() measures coverage
// from the place and size the widget has at that moment.
void PictureViewWidget::sync() {
    const QRect geometryWanted = wantedGeometry();
    if (geometry() != geometryWanted) {
        // A view that only moves shows the same pixels elsewhere: Qt draws what
        // comes into sight, and moves the rest on screen where nothing lies above it.
        const bool resized = geometryWanted.size() != size();
        setGeometry(geometryWanted);
        if (resized) {
            update();
        }
    }
    setEnabled(m_view.enabled);
    setVisible(m_view.visible);
    const Rect dirty = m_view.takeDirty();
    if (!dirty.empty()) {
        updateInSight(onScreen(QRect(dirty.x, dirty.y, dirty.width, dirty.height)));
    }
    // States are matched to shapes by index. A new entry starts invisible and empty, so a shape
    // that shows is found changed the first time.
    m_drawnShapes.resize(m_view.shapes.size());
    bool marching = false;
    for (const Shape* s : m_view.shapes) {
        marching = marching || (s->marching && s->visible);
    }
    if (marching && m_march == nullptr) {
        m_march = new QTimer(this);
        connect(m_march, &QTimer::timeout, this, [this] { marchOn(); });
    }
    // The timer is touched only when its state must change: starting it again at each sync would
    // restart the 120 ms wait, and a stream of mouse moves could hold the dashes still.
    if (m_march != nullptr && marching != m_march->isActive()) {
        if (marching) {
            m_march->start(120);
        } else {
            m_march->stop();
        }
    }
    for (std::size_t i = 0; i < m_view.shapes.size(); ++i) {
        const ShapeState now = stateOf(*m_view.shapes[i]);
        ShapeState& before = m_drawnShapes[i];
        if (now.rect != before.rect || now.form != before.form || now.visible != before.visible) {
            // The old area is repainted to wipe the outline and the new one to draw it.
            updateInSight(shapeArea(before));
            updateInSight(shapeArea(now));
            before = now;
        }
    }
}

void PictureViewWidget::marchOn() {
    // Four pixels drawn and four left out repeat every 8, so the jump from 7 back to 0 does not
    // show.
    m_marchOffset = (m_marchOffset + 1) % 8;
    // The timer can fire between a change of the model's list and the next sync(), so both lengths
    // bound the loop.
    for (std::size_t i = 0; i < m_view.shapes.size() && i < m_drawnShapes.size(); ++i) {
        if (m_view.shapes[i]->marching && m_drawnShapes[i].visible) {
            updateInSight(shapeArea(m_drawnShapes[i]));
        }
    }
}

void PictureViewWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setClipRegion(event->region());
    const Picture& img = m_view.image();
    const int z = m_zoom;
    const QRect inner(kBorder, kBorder, std::max(0, width() - 2 * kBorder), std::max(0, height() - 2 * kBorder));
    const QRect exposed = event->rect() & inner;
    // Only the picture pixels under the exposed area are drawn, each scaled once:
    // a zoomed repaint costs what it shows, not what the whole picture would.
    QRect source;
    if (!img.isNull() && !exposed.isEmpty()) {
        // The exposed area lies inside the border, so nothing here is negative and the division
        // rounds down. At zoom 3 a left edge of 8 gives (8 - 1) / 3 = 2, a picture pixel that may
        // be only partly exposed but is drawn whole under the clip.
        const QPoint first((exposed.left() - kBorder) / z, (exposed.top() - kBorder) / z);
        const QPoint last((exposed.right() - kBorder) / z, (exposed.bottom() - kBorder) / z);
        source = QRect(first, last) & QRect(0, 0, img.width(), img.height());
    }
    const QRegion background = QRegion(exposed) - onScreen(QRect(0, 0, img.width(), img.height()));
    for (const QRect& r : background) {
        p.fillRect(r, qcolor(m_view.backColor));
    }
    // The QImage borrows the picture's memory, so it must not outlive this block. Its format
    // ignores the top byte: a pixel's alpha has no effect.
    if (!source.isEmpty()) {
        // Wraps the persistent image without a copy; pixels are 0xAARRGGBB words.
        const QImage view(reinterpret_cast<const uchar*>(img.pixels().data()), img.width(), img.height(),
                          img.width() * 4, QImage::Format_RGB32);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(onScreen(source), view, source);
    }
    // From here on coordinates count from the picture's corner, as overlay painters expect. The
    // clip comes after the move because it is given in the new coordinates, and intersecting keeps
    // the earlier one in force.
    p.translate(kBorder, kBorder);
    p.setClipRect(QRect(0, 0, inner.width(), inner.height()), Qt::IntersectClip);
    if (m_overlayPainter && !source.isEmpty()) {
        p.save();
        m_overlayPainter(p, source, z);
        p.restore();
    }
    if (!m_view.lines.empty()) {
        QPen dotted(palette().color(QPalette::WindowText));
        dotted.setStyle(Qt::DotLine);
        dotted.setCosmetic(true);
        p.setPen(dotted);
        for (const Line* l : m_view.lines) {
            if (l->visible) {
                // The half pixel puts the thin line on pixel centres: x1 = 8 at zoom 2 is drawn at
                // 16.5.
                p.drawLine(QPointF(l->x1 * z + 0.5, l->y1 * z + 0.5), QPointF(l->x2 * z + 0.5, l->y2 * z + 0.5));
            }
        }
    }
    for (const Shape* s : m_view.shapes) {
        if (s->visible) {
            QPen pen(qcolor(s->colour));
            pen.setCosmetic(true);
            if (s->marching) {
                pen.setDashPattern({4, 4});
                pen.setDashOffset(m_marchOffset);
            }
            p.setPen(pen);
            // The rectangle is scaled here and not by the painter, so the outline stays one pixel
            // wide at each zoom.
            drawOutline(p, QRect(s->left * z, s->top * z, s->width * z, s->height * z), s->form);
        }
    }
    // The border lies outside the clip and the moved origin, so both are undone before it is
    // drawn, last, on the widget's outermost pixels.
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
    const QPointF pos = picturePosition(event->position());
    const int shift = shiftState(event->modifiers());
    // The lambda holds plain values and not the event, so the handler does not depend on the
    // event's lifetime.
    m_dispatch([this, button, shift, pos] { m_view.mouseDown(button, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = picturePosition(event->position());
    // A move has no button that caused it, so the set of held buttons is sent, where press and
    // release send the one that changed.
    const int buttons = buttonsCode(event->buttons());
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, buttons, shift, pos] { m_view.mouseMove(buttons, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonCode(event->button());
    if (button == 0) {
        return;
    }
    const QPointF pos = picturePosition(event->position());
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, button, shift, pos] { m_view.mouseUp(button, shift, pos.x(), pos.y()); });
}

void PictureViewWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_dispatch([this] { m_view.mouseLeave(); });
}

// The base class is not called, so the key stays accepted and does not go on to the parent widget.
void PictureViewWidget::keyPressEvent(QKeyEvent* event) {
    const int code = keyCodeOf(event->key());
    const int shift = shiftState(event->modifiers());
    m_dispatch([this, code, shift] { m_view.keyDown(code, shift); });
}

ShapeWidget::ShapeWidget(const Shape& shape, QWidget* parent) : QWidget(parent), m_shape(shape) {
    // Clicks pass through the shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    sync();
}

void ShapeWidget::sync() {
    setGeometry(m_shape.left, m_shape.top, m_shape.width, m_shape.height);
    setVisible(m_shape.visible);
    // Qt repaints by itself after a change of size, but a new form in the same rectangle needs an
    // explicit update. m_form starts at -1, which differs from the drawn forms, so the first call
    // stores the form.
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
