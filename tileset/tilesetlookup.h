#pragma once

#include "editor/form1.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendrel {

// Renumbers the tileset from the tileset view's size: TilesetCols, TilesetRows
// and TilesetTable.
void RasterizeImageToText(Form1& form);

// "column;row" of the first tile (in column order) whose number text is that of
// `dati`, or "" when no tile has it. Nothing at all before a tileset exists:
// the readers treat that as a failed step.
std::optional<std::string> CercaTiles(const Form1& form, std::uint8_t dati);
// The number text of `dati` when some tile carries it, else "".
std::optional<std::string> CercaHexTiles(const Form1& form, std::uint8_t dati);

} // namespace quendrel
