#pragma once

#include "editor/mapcell.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendrel {

// Upper-case hexadecimal without leading zeros: 0 -> "0", 31 -> "1F", 255 -> "FF".
const std::string& hexText(std::uint8_t value);
// The same for a tile number 0 ... 1023 ("1A3", "3FF").
const std::string& tileNumberText(int number);

// The value of an upper-case hexadecimal digit, -1 for any other character.
int hexDigitValue(char c);

// The value of a text that is exactly some hexText(v), else nothing ("000",
// "0F", "1f" and "" are not).
std::optional<std::uint8_t> parseHexText(std::string_view text);

// The text after the first `skip` characters of a UTF-8 text ("N° 1F" -> "1F"
// for skip 3); empty when the text is not longer than that.
std::string_view afterChars(std::string_view text, std::size_t skip);

// Decimal text of an integer, as the status bar and captions write numbers.
std::string decimalText(long long value);

// The one codec between a map cell and the three texts the map grids show:
//   tile    ""  never set, "000" cleared, tileNumberText(n) for tile n;
//   palette ""  never set, "0" ... "15";
//   flip    ""  never set, "0" none, "4" horizontal, "8" vertical, "C" both.
std::string_view tileText(MapCell cell);
std::string_view paletteText(MapCell cell);
std::string_view flipText(MapCell cell);
// The flip code of a pair of flips.
std::string_view flipCode(bool h, bool v);

// The cell with one of its texts replaced; nothing for a text no cell can hold
// (a tile "1G", "1f", "00" or "400", a palette "16", a flip "2").
std::optional<MapCell> withTileText(MapCell cell, std::string_view text);
std::optional<MapCell> withPaletteText(MapCell cell, std::string_view text);
std::optional<MapCell> withFlipText(MapCell cell, std::string_view text);

} // namespace quendrel
