/*
 * Converts between the parts of a map cell and the texts the map grids show. The writing side
 * picks from tables that last for the whole run, so cell texts are handed out as views without a
 * copy. The reading side accepts just the spellings the writing side produces, so a cell's text
 * survives a round trip unchanged.
 */
#include "editor/celltext.h"

#include <array>

namespace quendrel {

namespace {

constexpr int kTileNumbers = kMaxTileNumber + 1;

std::array<std::string, kTileNumbers> makeHexTexts() {
    std::array<std::string, kTileNumbers> texts;
    const char* digits = "0123456789ABCDEF";
    for (int v = 0; v < kTileNumbers; ++v) {
        std::string& t = texts[static_cast<std::size_t>(v)];
        // Digits come out lowest first, so each goes in at the front: 419 gives 3, A, 1 and reads
        // "1A3". The test for an empty text lets 0 run once and become "0".
        for (int n = v; n > 0 || t.empty(); n /= 16) {
            t.insert(t.begin(), digits[n % 16]);
        }
    }
    return texts;
}

// Built on the first call and then kept, so references and views into it stay valid.
const std::array<std::string, kTileNumbers>& hexTexts() {
    static const std::array<std::string, kTileNumbers> texts = makeHexTexts();
    return texts;
}

const char* const kPaletteTexts[16] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                       "8", "9", "10", "11", "12", "13", "14", "15"};

// Upper-case hexadecimal without a leading zero, at most three digits.
std::optional<int> parseTileNumber(std::string_view text) {
    // Refusing a leading zero leaves one spelling per number and keeps "000" apart from tile 0.
    // Three digits also bound the value at 4095, so it cannot overflow.
    if (text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        const int d = hexDigitValue(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 16 + d;
    }
    if (value > kMaxTileNumber) {
        return std::nullopt;
    }
    return value;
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

const std::string& hexText(std::uint8_t value) { return hexTexts()[value]; }

// The mask folds the number into 0 ... 1023, so 1024 gives "0".
const std::string& tileNumberText(int number) { return hexTexts()[static_cast<std::size_t>(number) & 0x3FFu]; }

std::optional<std::uint8_t> parseHexText(std::string_view text) {
    if (text.size() > 2) {
        return std::nullopt;
    }
    // Two digits reach 255 at most, so the cast below loses nothing.
    const auto value = parseTileNumber(text);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

std::string_view afterChars(std::string_view text, std::size_t skip) {
    std::size_t pos = 0;
    // With "N° 1F" and skip 3, the two-byte degree sign counts once, so pos ends at 4.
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

std::string_view tileText(MapCell cell) {
    switch (cell.tileState()) {
    case TileState::Unset:
        return {};
    case TileState::Cleared:
        return "000";
    case TileState::Set:
        break;
    }
    return tileNumberText(cell.tile());
}

std::string_view paletteText(MapCell cell) {
    return cell.hasPalette() ? std::string_view(kPaletteTexts[cell.palette()]) : std::string_view();
}

std::string_view flipCode(bool h, bool v) {
    static const char* const codes[2][2] = {{"0", "8"}, {"4", "C"}};
    return codes[h ? 1 : 0][v ? 1 : 0];
}

std::string_view flipText(MapCell cell) {
    return cell.hasFlip() ? flipCode(cell.flipH(), cell.flipV()) : std::string_view();
}

std::optional<MapCell> withTileText(MapCell cell, std::string_view text) {
    if (text.empty()) {
        return cell.withUnsetTile();
    }
    // Tested before parsing, since parseTileNumber refuses "000" for its leading zero.
    if (text == "000") {
        return cell.withClearedTile();
    }
    if (const auto n = parseTileNumber(text)) {
        return cell.withTile(*n);
    }
    return std::nullopt;
}

std::optional<MapCell> withPaletteText(MapCell cell, std::string_view text) {
    if (text.empty()) {
        return cell.withoutPalette();
    }
    for (int p = 0; p < 16; ++p) {
        // Comparing whole texts instead of parsing a number refuses "07" and "16" alike.
        if (text == kPaletteTexts[p]) {
            return cell.withPalette(p);
        }
    }
    return std::nullopt;
}

std::optional<MapCell> withFlipText(MapCell cell, std::string_view text) {
    if (text.empty()) {
        return cell.withoutFlip();
    }
    for (bool h : {false, true}) {
        for (bool v : {false, true}) {
            // Searching through flipCode keeps reading and writing in step.
            if (text == flipCode(h, v)) {
                return cell.withFlip(h, v);
            }
        }
    }
    return std::nullopt;
}

} // namespace quendrel
