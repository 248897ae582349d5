/*
 * Moves rectangles of map cells between the map, an in-memory clipboard and the system's
 * clipboard. A selection is kept as a plain rectangle and cut down to the map when selectedCells
 * reads it; copying turns it into cell values, which go out as bytes and as text and come back
 * through clipboardFromBytes. Pastes and brush stamps share placeClipboard, which writes through
 * form.mapWriter and records nothing. pasteAt, cutSelection and deleteSelection open a history
 * step themselves, while stampClipboard and putCell leave that to their caller. Only
 * systemClipboardChanged calls showMapEditingState itself; after the others, outlines and menu
 * items wait for a caller to do so.
 */
#include "editor/mapclipboard.h"

#include "editor/painting.h"
#include "editor/palettes.h"
#include "editor/undo.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace quendrel {

namespace {

// Palette 0 and "no flip" are given here, not left unwritten, so this cell does not compare equal
// to a bare MapCell::cleared(): its bits are 0x90400 against 0x400.
constexpr MapCell kClearedCell = MapCell::cleared().withPalette(0).withFlip(false, false);

Rect mapCells(const Form1& form) { return {0, 0, form.doc.cells.columns(), form.doc.cells.rows()}; }

// Does no bounds check of its own: both callers pass a rectangle from selectedCells, already
// inside the map, and wrap the call in recordStep.
void clearCells(Form1& form, const Rect& cells) {
    for (int r = cells.y; r < cells.bottom(); ++r) {
        for (int c = cells.x; c < cells.right(); ++c) {
            form.mapWriter.setCell(c, r, kClearedCell);
        }
    }
}

// Cells written unrecorded: the caller's step, or a press's, records them.
int placeClipboard(Form1& form, int col, int row) {
    const MapClipboard& clip = form.clipboard;
    int placed = 0;
    for (int r = 0; r < clip.rows; ++r) {
        for (int c = 0; c < clip.columns; ++c) {
            // Each target cell is tested by itself, so a clipboard hanging over an edge is placed
            // in part: three columns placed at column -1 drop the first and fill map columns 0 and
            // 1.
            if (form.doc.cells.contains(col + c, row + r)) {
                putCell(form, col + c, row + r, clip.at(c, r));
                ++placed;
            }
        }
    }
    return placed;
}

} // namespace

void beginMapSelection(Form1& form, int col, int row) {
    // Leaves before the clamps, since std::clamp needs an upper bound that is not below the lower
    // one.
    if (!form.doc.cells.allocated()) {
        return;
    }
    col = std::clamp(col, 0, form.doc.cells.maxCol());
    row = std::clamp(row, 0, form.doc.cells.maxRow());
    // The pressed cell is kept in the gesture, not read back from the selection, because the
    // selection's top-left corner moves when the drag goes up or left of it.
    form.mapGesture = {MapGesture::Kind::Selecting, col, row};
    form.mapSelection = {true, {col, row, 1, 1}};
}

void extendMapSelection(Form1& form, int col, int row) {
    if (form.mapGesture.kind != MapGesture::Kind::Selecting || !form.doc.cells.allocated()) {
        return;
    }
    col = std::clamp(col, 0, form.doc.cells.maxCol());
    row = std::clamp(row, 0, form.doc.cells.maxRow());
    const int anchorCol = form.mapGesture.anchorCol;
    const int anchorRow = form.mapGesture.anchorRow;
    // Both end cells count, hence the + 1. From an anchor at (5, 3) to a pointer at (2, 4) the
    // selection is x 2, y 3, four columns wide and two rows high.
    form.mapSelection.cells = {std::min(col, anchorCol), std::min(row, anchorRow), std::abs(col - anchorCol) + 1,
                               std::abs(row - anchorRow) + 1};
}

void clearMapSelection(Form1& form) { form.mapSelection = {}; }

// The stored rectangle is left as it is and only the result is clipped, so a selection reaching
// past the map's edge still yields its part inside.
Rect selectedCells(const Form1& form) {
    return form.mapSelection.active ? form.mapSelection.cells.intersected(mapCells(form)) : Rect{};
}

bool copySelection(Form1& form) {
    const Rect cells = selectedCells(form);
    if (cells.empty()) {
        return false;
    }
    MapClipboard clip{cells.width, cells.height, {}};
    clip.cells.reserve(static_cast<std::size_t>(cells.width) * static_cast<std::size_t>(cells.height));
    for (int r = cells.y; r < cells.bottom(); ++r) {
        for (int c = cells.x; c < cells.right(); ++c) {
            clip.cells.push_back(form.doc.cells.at(c, r));
        }
    }
    // Both forms are built from `clip` before the next line moves it away; after the move its
    // cells could not be relied on.
    form.platform.putCellsOnClipboard(clipboardBytes(clip), clipboardText(clip));
    form.clipboard = std::move(clip);
    return true;
}

namespace {

// "QNDRCEL1", then columns and rows (two bytes each, low first), then five bytes a cell.
constexpr std::string_view kClipboardMagic = "QNDRCEL1";
constexpr std::size_t kBytesPerCell = 5;
constexpr int kLargestSide = 256;

} // namespace

std::vector<std::uint8_t> clipboardBytes(const MapClipboard& clipboard) {
    std::vector<std::uint8_t> bytes(kClipboardMagic.begin(), kClipboardMagic.end());
    for (const int side : {clipboard.columns, clipboard.rows}) {
        bytes.push_back(static_cast<std::uint8_t>(side & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(side >> 8));
    }
    for (const MapCell cell : clipboard.cells) {
        // Bit 0 says a palette was given and bit 1 a flip; bits 2 and 3 are the horizontal and
        // vertical flips. Palette 0 thus stays distinct from no palette. Tile 0x2A5 with palette
        // 3, flipped horizontally, has flags 1 + 2 + 4 = 7 and is written 02 A5 02 07 03.
        const auto flags = static_cast<std::uint8_t>((cell.hasPalette() ? 1 : 0) | (cell.hasFlip() ? 2 : 0) |
                                                     (cell.flipH() ? 4 : 0) | (cell.flipV() ? 8 : 0));
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(cell.tileState()), static_cast<std::uint8_t>(cell.tile()),
                      static_cast<std::uint8_t>(cell.tile() >> 8), flags, static_cast<std::uint8_t>(cell.palette())});
    }
    return bytes;
}

std::optional<MapClipboard> clipboardFromBytes(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = kClipboardMagic.size() + 4;
    // The size is tested first, so neither the comparison nor the header reads below go past the
    // end of short or empty input.
    if (bytes.size() < kHeader || !std::equal(kClipboardMagic.begin(), kClipboardMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    MapClipboard clip;
    clip.columns = bytes[8] | bytes[9] << 8;
    clip.rows = bytes[10] | bytes[11] << 8;
    const auto count = static_cast<std::size_t>(clip.columns) * static_cast<std::size_t>(clip.rows);
    // The sides are checked before the length, so count * kBytesPerCell is worked out only for
    // maps up to 256 x 256, at most 327680 bytes. The length must match exactly: a missing or
    // extra byte refuses the whole.
    if (clip.columns < 1 || clip.rows < 1 || clip.columns > kLargestSide || clip.rows > kLargestSide ||
        bytes.size() != kHeader + count * kBytesPerCell) {
        return std::nullopt;
    }
    clip.cells.reserve(count);
    for (std::size_t i = kHeader; i < bytes.size(); i += kBytesPerCell) {
        const std::uint8_t state = bytes[i];
        const int tile = bytes[i + 1] | bytes[i + 2] << 8;
        const std::uint8_t flags = bytes[i + 3];
        // withTile and withPalette would mask a value out of range without notice, tile 0x400
        // becoming tile 0, so such values are refused here. One bad cell rejects the whole
        // clipboard.
        if (state > static_cast<std::uint8_t>(TileState::Set) || tile > 0x3FF || flags > 15 || bytes[i + 4] > 15) {
            return std::nullopt;
        }
        // The tile bytes count only in the Set state; for the other two states they are
        // range-checked and then dropped.
        MapCell cell = state == static_cast<std::uint8_t>(TileState::Set)       ? MapCell().withTile(tile)
                       : state == static_cast<std::uint8_t>(TileState::Cleared) ? MapCell::cleared()
                                                                                : MapCell();
        if ((flags & 1) != 0) {
            cell = cell.withPalette(bytes[i + 4]);
        }
        if ((flags & 2) != 0) {
            cell = cell.withFlip((flags & 4) != 0, (flags & 8) != 0);
        }
        clip.cells.push_back(cell);
    }
    return clip;
}

std::string clipboardText(const MapClipboard& clipboard) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Exact size: four digits a cell, plus a space before each cell but a row's first and a line
    // end after the row, which makes five characters a cell.
    text.reserve(clipboard.cells.size() * 5);
    for (int r = 0; r < clipboard.rows; ++r) {
        for (int c = 0; c < clipboard.columns; ++c) {
            // Tile 0x12 with palette 3 and a horizontal flip gives 0x12 + 0x400 + 0x3000, written
            // "3412". A cell without a palette shows its tile number alone, even if it has flips.
            const unsigned value = screenEntryOf(clipboard.at(c, r));
            if (c > 0) {
                text += ' ';
            }
            for (const int shift : {12, 8, 4, 0}) {
                text += kDigits[(value >> shift) & 15];
            }
        }
        text += '\n';
    }
    return text;
}

void systemClipboardChanged(Form1& form) {
    const std::vector<std::uint8_t> bytes = form.platform.cellsOnClipboard();
    if (std::optional<MapClipboard> clip = clipboardFromBytes(bytes)) {
        form.clipboard = std::move(*clip);
        showMapEditingState(form);
    }
}

bool cutSelection(Form1& form) {
    // A failed copy means no cell is selected, so no step is recorded and nothing is cleared.
    if (!copySelection(form)) {
        return false;
    }
    recordStep(form, "taglio", StepKind::Work, [&form] { clearCells(form, selectedCells(form)); });
    return true;
}

bool deleteSelection(Form1& form) {
    const Rect cells = selectedCells(form);
    if (cells.empty()) {
        return false;
    }
    recordStep(form, "cancellazione", StepKind::Work, [&] { clearCells(form, cells); });
    return true;
}

void putCell(Form1& form, int col, int row, MapCell cell) { form.mapWriter.setCell(col, row, cell); }

int pasteAt(Form1& form, int col, int row) {
    int placed = 0;
    // `placed` is captured by reference because the count comes out of the recorded action; the
    // menus below are enabled only if a cell landed inside the map.
    recordStep(form, "incolla", StepKind::Work, [&] { placed = placeClipboard(form, col, row); });
    if (placed > 0) {
        enablePaintedMapMenus(form);
    }
    return placed;
}

bool beginPaste(Form1& form) {
    if (form.clipboard.empty()) {
        return false;
    }
    // The cursor is kept in pixels, so dividing by the tile size gives its cell. movePaste later
    // changes only the position, not the size.
    form.floatingPaste = {
        true,
        {form.mapCursor.left / kTileSize, form.mapCursor.top / kTileSize, form.clipboard.columns, form.clipboard.rows}};
    return true;
}

void movePaste(Form1& form, int col, int row) {
    if (form.floatingPaste.active) {
        form.floatingPaste.cells.x = col;
        form.floatingPaste.cells.y = row;
    }
}

bool placePaste(Form1& form) {
    if (!form.floatingPaste.active) {
        return false;
    }
    // Position taken before the reset, which would otherwise wipe it out.
    const Rect at = form.floatingPaste.cells;
    form.floatingPaste = {};
    pasteAt(form, at.x, at.y);
    return true;
}

void cancelPaste(Form1& form) { form.floatingPaste = {}; }

bool useClipboardAsBrush(Form1& form) {
    if (form.clipboard.empty()) {
        return false;
    }
    cancelPaste(form);
    form.clipboardBrush = true;
    // Picture2_MouseMove moves the cursor only where all of it fits in the map, so this size also
    // decides how far the brush can follow the pointer.
    form.mapCursor.width = kTileSize * form.clipboard.columns;
    form.mapCursor.height = kTileSize * form.clipboard.rows;
    return true;
}

void endClipboardBrush(Form1& form) {
    // Without this test a call with no brush in use would still resize the cursor.
    if (!form.clipboardBrush) {
        return;
    }
    form.clipboardBrush = false;
    form.mapCursor.width = form.tilesetSelectionOutline.width;
    form.mapCursor.height = form.tilesetSelectionOutline.height;
}

bool clipboardBrushActive(const Form1& form) { return form.clipboardBrush && !form.clipboard.empty(); }

void stampClipboard(Form1& form, int col, int row) { placeClipboard(form, col, row); }

void escapeMapEditing(Form1& form) {
    if (form.floatingPaste.active) {
        cancelPaste(form);
    } else if (form.clipboardBrush) {
        endClipboardBrush(form);
    } else {
        clearMapSelection(form);
    }
}

namespace {
void outline(Shape& shape, const CellArea& area) {
    // A hidden shape keeps its old place and size; they are set again when it next shows.
    shape.visible = area.active && !area.cells.empty();
    if (shape.visible) {
        const Rect r = area.pixels();
        shape.left = r.x;
        shape.top = r.y;
        shape.width = r.width;
        shape.height = r.height;
    }
}
} // namespace

void showMapEditingState(Form1& form) {
    outline(form.mapSelectionOutline, form.mapSelection);
    outline(form.floatingPasteOutline, form.floatingPaste);
    const bool selected = !selectedCells(form).empty();
    form.cutMenu.enabled = selected;
    form.copyMenu.enabled = selected;
    form.deleteMenu.enabled = selected;
    // Pasting needs a map with cells to land on, while choosing the brush needs only a filled
    // clipboard.
    form.pasteMenu.enabled = !form.clipboard.empty() && form.doc.cells.allocated();
    form.useAsBrushMenu.enabled = !form.clipboard.empty();
    form.deselectMenu.enabled = selected || form.floatingPaste.active || clipboardBrushActive(form);
}

} // namespace quendrel
