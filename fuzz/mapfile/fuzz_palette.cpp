// libFuzzer entry: any bytes through the palette file reader. Beyond the
// sanitizers: a palette read has 1 ... 256 colours and no error, one refused has
// a reason and no colours, and bare BGR555 words are an even number of bytes.
#include "editor/palettefile.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const quendrel::PaletteLoad load = quendrel::parsePaletteFile(std::span<const std::uint8_t>(data, size));
    if (load.ok()) {
        check(!load.colours.empty() && load.colours.size() <= 256);
        check(!load.rawBgr555 || size % 2 == 0);
    } else {
        check(load.colours.empty());
    }
    return 0;
}
