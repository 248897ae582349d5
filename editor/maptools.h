#pragma once

#include "editor/form1.h"

namespace quendrel {

// The map's tools and the commands they share with the gestures that stand for
// them. Each fill and replace is one step of the history.

// Chooses what the left button does on the map, ticking that tool's item alone.
void chooseMapTool(Form1& form, MapTool tool);
// The item of "Strumenti" and of the tool bar that chooses `tool`.
MenuItem& mapToolItem(Form1& form, MapTool tool);

// The press of a fill at (col, row), as one step: with FillArea the area of cells
// equal to it and joined to it, with Replace every cell equal to it; the press's
// drag does nothing more.
void fillPressStep(Form1& form, MapTool tool, int col, int row);
// Every cell of the map painted with the selection, as one step.
void wholeMapFillStep(Form1& form);

// The tool items' and the whole-map fill's click handlers.
void wireMapTools(Form1& form);

} // namespace quendrel
