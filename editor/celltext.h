#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quendrel {

// Upper-case hexadecimal without leading zeros: 0 -> "0", 31 -> "1F", 255 -> "FF".
const std::string& hexText(std::uint8_t value);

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

} // namespace quendrel
