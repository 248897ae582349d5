#pragma once

#include "toolkit/message.h"
#include "toolkit/picture.h"
#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quendrel {

// Plain models of the controls the editor's window is made of. They carry the
// state that the editor's rules read and write; the Qt face only mirrors them.

// Mouse buttons as the handlers receive them; MouseMove gets a set of these.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Key code of the Ctrl key in KeyDown.
inline constexpr int kKeyControl = 17;
// The shift state an event carries: which of Shift, Ctrl and Alt are down.
inline constexpr int kShiftMaskShift = 1;
inline constexpr int kShiftMaskCtrl = 2;
inline constexpr int kShiftMaskAlt = 4;

// What every control has: a name, a caption, enabled and visible flags and a
// place in its container, in pixels.
class Control {
public:
    explicit Control(std::string name) : name(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name;
    std::string caption;
    Message captionParts; // what a caption built from parts was worded from (see partsOf)
    bool enabled = true;
    bool visible = true;
    int left = 0;

    // A caption built from parts: the Italian, and the parts the face words.
    void setCaption(Message parts) { setText(caption, captionParts, std::move(parts)); }
    int top = 0;
    int width = 0;
    int height = 0;
};

class Label : public Control {
public:
    using Control::Control;
};

class Frame : public Control {
public:
    using Control::Control;
};

// A borderless container that clips the view inside it.
class Container : public Control {
public:
    using Control::Control;
};

class Button : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;
    // Runs the click handler, as a user's click or a synthetic one does.
    void click() const {
        if (onClick) {
            onClick();
        }
    }
};

// A check box whose value setter runs the click handler exactly when the value changes.
class CheckBox : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;

    int value() const { return m_value; }
    void setValue(int v);
    // A user's click: the box toggles, and the change runs the handler.
    void toggle() { setValue(m_value == 0 ? 1 : 0); }

private:
    int m_value = 0;
};

// A field holding a whole number from `minimum` to `maximum`, with arrows that
// step it; a value set by the user or from code is held in range, and runs the
// change handler when it changes.
class SpinBox : public Control {
public:
    using Control::Control;
    std::function<void()> onChange;
    int minimum = 0;
    int maximum = 0;

    int value() const { return m_value; }
    void setValue(int v) {
        const int held = std::clamp(v, minimum, maximum);
        if (held != m_value) {
            m_value = held;
            if (onChange) {
                onChange();
            }
        }
    }

private:
    int m_value = 0;
};

// A drop-down list with an editable text; setting the selection from code runs
// the click handler when the selection changes.
class ComboBox : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;
    std::vector<std::string> items;
    std::vector<Message> itemParts; // what each item was worded from, when it was built from parts
    std::string text;
    Message textParts; // and the text, when it is an item's

    int listIndex() const { return m_listIndex; }
    void setListIndex(int index);

private:
    int m_listIndex = -1;
};

// Horizontal or vertical scroll bar with a 16-bit value. Change runs after an
// arrow or track click and when a dragged thumb is released, never during the drag.
class ScrollBar : public Control {
public:
    ScrollBar(std::string name, bool horizontal) : Control(std::move(name)), horizontal(horizontal) {}
    bool horizontal;
    std::function<void()> onChange;

    std::int16_t value() const { return m_value; }
    std::int16_t min() const { return m_min; }
    std::int16_t max() const { return m_max; }
    void setMax(int v);
    // An arrow or track click, or code: the value is clamped and Change runs if it moved.
    void setValue(int v);
    // The thumb being dragged: the value follows, Change waits for the release.
    void dragThumb(int v);
    void releaseThumb();

private:
    static std::int16_t clamp16(int v);
    std::int16_t m_value = 0;
    std::int16_t m_min = 0;
    std::int16_t m_max = 32767;
    std::int16_t m_changedAt = 0; // value when Change last ran
    bool m_dragging = false;
};

class StatusBar : public Control {
public:
    using Control::Control;
    std::array<std::string, 3> panels; // texts of panels 1 to 3
    std::array<Message, 3> panelParts; // what each was worded from (see partsOf)

    void setPanel(std::size_t i, Message parts) { setText(panels.at(i), panelParts.at(i), std::move(parts)); }
    std::array<int, 3> panelWidths{96, 96, 496}; // design widths in pixels
};

// The six outline forms of a shape.
enum class ShapeForm : int { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

// An outline drawn over a view or a frame; never part of any persistent image.
class Shape : public Control {
public:
    using Control::Control;
    int form = 0; // 0 ... 5, see ShapeForm
    Rgb colour = rgb(255, 0, 0);
    bool marching = false; // drawn dashed, the dashes moving along it (a selection)
};

// A dotted line drawn over a picture view.
class Line : public Control {
public:
    using Control::Control;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

enum class MouseCursor { Arrow, Cross };

// A picture view: outer size in twips, a one-pixel border, and a persistent image
// of its drawing area that all drawing goes into and that the view shows.
class PictureView : public Control {
public:
    using Control::Control;
    std::function<void(int button, int shift, double x, double y)> onMouseDown;
    std::function<void(int button, int shift, double x, double y)> onMouseMove;
    std::function<void(int button, int shift, double x, double y)> onMouseUp;
    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void()> onMouseLeave;

    // Events from the user: a disabled view receives none. A press counts only
    // inside the drawing area (a press on the border is no cell of anything);
    // its release always reaches the view, wherever the pointer went.
    void mouseDown(int button, int shift, double x, double y) const;
    void mouseMove(int button, int shift, double x, double y) const;
    void mouseUp(int button, int shift, double x, double y) const;
    void keyDown(int keyCode, int shift) const;
    // The pointer left the view.
    void mouseLeave() const {
        if (onMouseLeave) {
            onMouseLeave();
        }
    }

    Rgb backColor = rgb(255, 255, 225);
    bool autoSize = false;
    MouseCursor cursor = MouseCursor::Arrow;
    std::vector<const Shape*> shapes; // drawn above the image, in this order
    std::vector<const Line*> lines;

    int outerWidthTwips() const { return m_outerWidthTwips; }
    int outerHeightTwips() const { return m_outerHeightTwips; }
    int outerWidthPixels() const { return twipsToPixels(m_outerWidthTwips); }
    int outerHeightPixels() const { return twipsToPixels(m_outerHeightTwips); }
    // The drawing area, one border pixel in from each side; may be negative for
    // a view shrunk below its border.
    int scaleWidth() const { return outerWidthPixels() - 2; }
    int scaleHeight() const { return outerHeightPixels() - 2; }

    // New outer size; the image keeps what still fits, new area shows the background.
    void setOuterSize(int widthTwips, int heightTwips);
    void setOuterWidth(int twips) { setOuterSize(twips, m_outerHeightTwips); }
    void setOuterHeight(int twips) { setOuterSize(m_outerWidthTwips, twips); }

    const Picture& image() const { return m_image; }
    // Drawing goes through here; the caller says which pixels it touched.
    Picture& drawingSurface() { return m_image; }
    void markDirty(const Rect& r) {
        // Most tiles land where a whole-picture change already was marked.
        if (!m_dirty.contains(r)) {
            m_dirty = m_dirty.united(r.intersected({0, 0, m_image.width(), m_image.height()}));
        }
    }
    void markAllDirty() { markDirty({0, 0, m_image.width(), m_image.height()}); }
    // The area changed since the face last repainted; taking it clears it.
    Rect takeDirty();
    const Rect& dirty() const { return m_dirty; }

    // Resets the image to the background colour.
    void cls();
    // Gives the view a picture: a view that sizes itself takes the picture's size;
    // everything drawn before is replaced. An empty picture just clears the view.
    void assignPicture(const Picture& picture);
    // The same, taking the picture's pixels over where the view sizes itself (no copy).
    void assignPicture(Picture&& picture);

private:
    int m_outerWidthTwips = 0;
    int m_outerHeightTwips = 0;
    Picture m_image;
    Rect m_dirty;
};

// A menu item: caption, enabled and checked, a click handler; a top-level menu
// also has an open hook that runs each time it opens, before its items show.
class MenuItem {
public:
    explicit MenuItem(std::string name) : name(std::move(name)) {}
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string name;
    std::string caption;
    Message captionParts; // what a caption built from parts was worded from (see partsOf)
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    bool separator = false;
    bool checkable = false; // shows whether it is ticked even when it is not
    int index = -1;         // position in a menu array, -1 for a plain item
    char mnemonic = 0;      // the caption's letter that Alt reaches it by, 0 for none
    std::string shortcut;   // its keys, "Ctrl+Shift+O"; several are separated by "; "
    std::vector<MenuItem*> children;
    std::function<void()> onClick;
    std::function<void()> onOpen;

    void setCaption(Message parts) { setText(caption, captionParts, std::move(parts)); }

    void click() const {
        if (onClick) {
            onClick();
        }
    }
    void open() const {
        if (onOpen) {
            onOpen();
        }
    }
};

// A file dialog's state: title, filter ("description|pattern|..."), and the
// file name and title of the last choice, which it keeps between uses.
struct FileDialog {
    explicit FileDialog(std::string name) : name(std::move(name)) {}
    std::string name;
    std::string dialogTitle;
    std::string filter;
    std::string defaultExtension; // given to a name saved without one ("raw"), empty for none
    std::string fileName;         // full path
    std::string fileTitle;        // name without its folder
    int filterIndex = 0;          // the file type chosen in the filter's list, from 0; the dialog starts on it
};

// The extension of a dialog's type `type` ("gif" for "*.gif|*.gif|..."), or empty
// when its pattern names no one extension ("*.raw;*.bin", "*").
std::string extensionOfType(const FileDialog& dialog, int type);
// A name chosen without an extension takes the chosen type's, and is written in that type.
void addExtensionOfChosenType(FileDialog& dialog);

// A top-level window model (the about box); the face knows how to show each kind.
class Form {
public:
    explicit Form(std::string name) : name(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    std::string name;
    std::string caption;
    int clientWidth = 0;
    int clientHeight = 0;
    std::function<void()> onLoad;
};

} // namespace quendrel
