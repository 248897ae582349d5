/*
 * Holds the state changes of the control models that need more than a plain assignment. Setters
 * bring a value into range, store it, and only then run the handler, so a handler reads the new
 * state and one that sets the same value again ends there. Picture views pass input on only while
 * enabled, and gather what drawing changed in one dirty rectangle until takeDirty() hands it over
 * and empties it. The last two functions work out a file extension from a dialog's filter.
 */
#include "toolkit/controls.h"

#include <algorithm>

namespace quendrel {

void CheckBox::setValue(int v) {
    v = v != 0 ? 1 : 0;
    if (v == m_value) {
        return;
    }
    m_value = v;
    if (onClick) {
        onClick();
    }
}

// An index out of range counts as -1, no selection, which leaves the text and its parts as they
// were.
void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items.size())) {
        index = -1;
    }
    if (index == m_listIndex) {
        return;
    }
    m_listIndex = index;
    if (index >= 0) {
        const auto at = static_cast<std::size_t>(index);
        text = items[at];
        // itemParts may be shorter than items; an item without parts clears those of the previous
        // text.
        textParts = at < itemParts.size() ? itemParts[at] : Message();
    }
    if (onClick) {
        onClick();
    }
}

std::int16_t ScrollBar::clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

void ScrollBar::setMax(int v) {
    m_max = clamp16(v);
    // Change runs here only if the lower maximum pushes the value down, which also ends a drag.
    if (m_value > m_max) {
        setValue(m_max);
    }
}

void ScrollBar::setValue(int v) {
    m_dragging = false;
    // The bounds are sorted because setMax() can put the maximum below the minimum: with 0 and -5
    // the range is -5 to 0, and std::clamp needs its bounds in order.
    m_value =
        clamp16(std::clamp(v, static_cast<int>(std::min(m_min, m_max)), static_cast<int>(std::max(m_min, m_max))));
    // Compared with the value at the last Change, not with m_value, which a drag has already
    // moved. A drag from 10 to 40 runs Change once on release; one that returns to 10 runs none.
    if (m_value == m_changedAt) {
        return;
    }
    m_changedAt = m_value;
    if (onChange) {
        onChange();
    }
}

void ScrollBar::dragThumb(int v) {
    m_dragging = true;
    m_value =
        clamp16(std::clamp(v, static_cast<int>(std::min(m_min, m_max)), static_cast<int>(std::max(m_min, m_max))));
}

void ScrollBar::releaseThumb() {
    if (!m_dragging) {
        return;
    }
    setValue(m_value);
}

void PictureView::mouseDown(int button, int shift, double x, double y) const {
    // The handlers round a position to the pixel, so the rounded pixel must lie inside.
    const int px = roundHalfEven(x);
    const int py = roundHalfEven(y);
    if (px < 0 || py < 0 || px >= scaleWidth() || py >= scaleHeight()) {
        return;
    }
    if (enabled && onMouseDown) {
        onMouseDown(button, shift, x, y);
    }
}

void PictureView::mouseUp(int button, int shift, double x, double y) const {
    if (enabled && onMouseUp) {
        onMouseUp(button, shift, x, y);
    }
}

void PictureView::mouseMove(int button, int shift, double x, double y) const {
    if (enabled && onMouseMove) {
        onMouseMove(button, shift, x, y);
    }
}

void PictureView::keyDown(int keyCode, int shift) const {
    if (enabled && onKeyDown) {
        onKeyDown(keyCode, shift);
    }
}

void PictureView::setOuterSize(int widthTwips, int heightTwips) {
    m_outerWidthTwips = widthTwips;
    m_outerHeightTwips = heightTwips;
    const int w = std::max(0, scaleWidth());
    const int h = std::max(0, scaleHeight());
    // The image is resized before anything is marked, since markDirty() clips to the image's
    // current size. Shrinking alone repaints nothing new and just trims the pending area.
    if (w != m_image.width() || h != m_image.height()) {
        const bool grows = w > m_image.width() || h > m_image.height();
        m_image.resize(w, h, backColor);
        if (grows) {
            markAllDirty();
        }
        m_dirty = m_dirty.intersected({0, 0, w, h});
    }
    width = outerWidthPixels();
    height = outerHeightPixels();
}

Rect PictureView::takeDirty() {
    const Rect r = m_dirty;
    m_dirty = {};
    return r;
}

void PictureView::cls() {
    m_image.fill(backColor);
    markAllDirty();
}

void PictureView::assignPicture(const Picture& picture) {
    if (autoSize && !picture.isNull()) {
        // The 2 added pixels are the border that scaleWidth() and scaleHeight() take off again.
        setOuterSize((picture.width() + 2) * kTwipsPerPixel, (picture.height() + 2) * kTwipsPerPixel);
    }
    cls();
    const int w = std::min(picture.width(), m_image.width());
    const int h = std::min(picture.height(), m_image.height());
    for (int y = 0; y < h; ++y) {
        std::copy_n(picture.row(y), w, m_image.row(y));
    }
}

void PictureView::assignPicture(Picture&& picture) {
    if (!autoSize || picture.isNull()) {
        // The cast picks the copying overload; without it this call would recurse.
        assignPicture(static_cast<const Picture&>(picture));
        return;
    }
    // The image is then the picture itself, all of it to be repainted.
    const int w = picture.width();
    const int h = picture.height();
    m_image = std::move(picture);
    setOuterSize((w + 2) * kTwipsPerPixel, (h + 2) * kTwipsPerPixel);
    // The image already has its new size, so setOuterSize() trims nothing; a rectangle left from a
    // larger old picture would otherwise survive the union.
    m_dirty = {};
    markAllDirty();
}

std::string extensionOfType(const FileDialog& dialog, int type) {
    // The filter alternates descriptions and patterns: the type's pattern is part 2 × type + 1.
    std::size_t start = 0;
    // For type 1 of "A|*.gif|B|*.raw" three bars are skipped, so start lands on "*.raw".
    for (int part = 0; part < 2 * type + 1; ++part) {
        start = dialog.filter.find('|', start);
        if (start == std::string::npos) {
            return {};
        }
        ++start;
    }
    const std::string pattern = dialog.filter.substr(start, dialog.filter.find('|', start) - start);
    if (!pattern.starts_with("*.") || pattern.find_first_of("*?;", 2) != std::string::npos || pattern.size() == 2) {
        return {};
    }
    return pattern.substr(2);
}

void addExtensionOfChosenType(FileDialog& dialog) {
    // The title is tested, not the full path, so a dot in a folder's name doesn't count as an
    // extension.
    if (dialog.fileTitle.find('.') == std::string::npos) {
        if (const std::string extension = extensionOfType(dialog, dialog.filterIndex); !extension.empty()) {
            dialog.fileName += "." + extension;
            dialog.fileTitle += "." + extension;
        }
    }
}

} // namespace quendrel
