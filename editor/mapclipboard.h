#pragma once

#include "editor/form1.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// The map selection, the clipboard and what is done with it. The selection is a
// rectangle of cells (Form1::mapSelection) chosen with Shift and a left drag; the
// clipboard (Form1::clipboard) holds copied cells as values, so that a map of
// another window with the same tileset can take them. Each command that changes
// the map is one step of the history.

// Shift and a left press on cell (col, row): the selection starts there, one
// cell, and the press's drag spans it (extendMapSelection). Cells are held to
// the map; a map without cells selects nothing.
void beginMapSelection(Form1& form, int col, int row);
// The selection from the press's cell to (col, row), in either direction.
void extendMapSelection(Form1& form, int col, int row);
void clearMapSelection(Form1& form);
// The selected cells that lie inside the map; empty without a selection.
Rect selectedCells(const Form1& form);

// The selected cells into the clipboard (tiles, palettes, flips). False, and the
// clipboard as it was, without a selected cell.
bool copySelection(Form1& form);
// Copy, then the selected cells cleared ("000", palette 0, no flip) and their
// pixels the map's background: "taglio".
bool cutSelection(Form1& form);
// The selected cells cleared as a cut clears them: "cancellazione".
bool deleteSelection(Form1& form);

// The clipboard placed with its top-left cell at (col, row): each cell written
// as it was copied and drawn from the tileset in its palette and flips (a cell
// whose tile the tileset lacks, or without a tile, shows the background). Cells
// past any edge of the map are dropped. One step, "incolla"; how many cells
// were placed.
int pasteAt(Form1& form, int col, int row);

// A paste in two moves: the clipboard floats over the map (Form1::floatingPaste)
// from the map cursor's cell, follows the pointer, and a left click places it
// there; Esc or a right click drops it. False when the clipboard is empty.
bool beginPaste(Form1& form);
void movePaste(Form1& form, int col, int row);
// Places the floating paste as pasteAt does and ends it; false when none floats.
bool placePaste(Form1& form);
void cancelPaste(Form1& form);

// The clipboard becomes what a left click paints: a click or a drag stamps its
// cells as pasteAt places them, and the map cursor takes its size, until the
// tileset selection is chosen again (a press on the tileset, "Default", a size
// button, a pick-up). False when the clipboard is empty.
bool useClipboardAsBrush(Form1& form);
void endClipboardBrush(Form1& form);
bool clipboardBrushActive(const Form1& form);
// The stamp of a click at (col, row), recorded in the step that is open.
void stampClipboard(Form1& form, int col, int row);
// One cell written with `cell` and drawn from the tileset as pasteAt draws it;
// outside the map nothing happens.
void putCell(Form1& form, int col, int row, MapCell cell);

// The clipboard as the system's clipboard carries it between windows and runs:
// the editor's own format (every cell as it was copied: its tile, or none, its
// palette and flips), and as text, each cell's two bytes of a 4BPP file as four
// hexadecimal digits, the cells of a row apart by spaces and rows by line ends.
std::vector<std::uint8_t> clipboardBytes(const MapClipboard& clipboard);
std::string clipboardText(const MapClipboard& clipboard);
// The cells of clipboardBytes(), or nothing for bytes that are not such cells.
std::optional<MapClipboard> clipboardFromBytes(std::span<const std::uint8_t> bytes);
// The system's clipboard changed (in this window or another, or in another
// program): cells of the editor's own become the clipboard; anything else leaves
// the clipboard as it is.
void systemClipboardChanged(Form1& form);

// Esc on the map: the floating paste dropped, else the brush put away, else
// the selection cleared.
void escapeMapEditing(Form1& form);

// The outlines of the selection and of a floating paste over the map, and the
// "Modifica" items that need a selection or a clipboard, as the state now is.
void showMapEditingState(Form1& form);

} // namespace quendrel
