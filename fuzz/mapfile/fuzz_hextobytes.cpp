// libFuzzer entry: any text through HexToBytes and the map's cell text codec.
// A text converts exactly when it is whole pairs of 0-9 / A-F, and then the bytes
// written back as digits are the text itself; a text the codec takes as a tile,
// palette or flip is exactly the text that cell shows again.
#include "editor/celltext.h"
#include "mapfile/modbytefile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool digits = size % 2 == 0;
    for (const char ch : text) {
        digits = digits && ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'));
    }
    const auto bytes = quendrel::HexToBytes(text);
    if (bytes.has_value() != digits) {
        __builtin_trap();
    }
    if (bytes) {
        static const char* const hex = "0123456789ABCDEF";
        if (bytes->size() * 2 != size) {
            __builtin_trap();
        }
        for (std::size_t i = 0; i < bytes->size(); ++i) {
            if (text[2 * i] != hex[(*bytes)[i] >> 4] || text[2 * i + 1] != hex[(*bytes)[i] & 15]) {
                __builtin_trap();
            }
        }
    }
    const quendrel::MapCell none;
    if (const auto cell = quendrel::withTileText(none, text); cell && quendrel::tileText(*cell) != text) {
        __builtin_trap();
    }
    if (const auto cell = quendrel::withPaletteText(none, text); cell && quendrel::paletteText(*cell) != text) {
        __builtin_trap();
    }
    if (const auto cell = quendrel::withFlipText(none, text); cell && quendrel::flipText(*cell) != text) {
        __builtin_trap();
    }
    return 0;
}
