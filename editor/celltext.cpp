#include "editor/celltext.h"

#include <array>

namespace quendrel {

namespace {

std::array<std::string, 256> makeHexTexts() {
    std::array<std::string, 256> texts;
    const char* digits = "0123456789ABCDEF";
    for (int v = 0; v < 256; ++v) {
        if (v < 16) {
            texts[static_cast<std::size_t>(v)] = std::string(1, digits[v]);
        } else {
            texts[static_cast<std::size_t>(v)] = std::string{digits[v >> 4], digits[v & 15]};
        }
    }
    return texts;
}

} // namespace

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

const std::string& hexText(std::uint8_t value) {
    static const std::array<std::string, 256> texts = makeHexTexts();
    return texts[value];
}

std::optional<std::uint8_t> parseHexText(std::string_view text) {
    if (text.size() == 1) {
        const int d = hexDigitValue(text[0]);
        if (d >= 0) {
            return static_cast<std::uint8_t>(d);
        }
    } else if (text.size() == 2 && text[0] != '0') {
        const int hi = hexDigitValue(text[0]);
        const int lo = hexDigitValue(text[1]);
        if (hi >= 0 && lo >= 0) {
            return static_cast<std::uint8_t>(hi * 16 + lo);
        }
    }
    return std::nullopt;
}

std::string_view afterChars(std::string_view text, std::size_t skip) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < skip && pos < text.size(); ++n) {
        ++pos;
        // Continuation bytes of a UTF-8 sequence belong to the same character.
        while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) {
            ++pos;
        }
    }
    return text.substr(pos);
}

std::string decimalText(long long value) { return std::to_string(value); }

} // namespace quendrel
