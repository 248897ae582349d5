#pragma once

#include "toolkit/message.h"
#include "toolkit/picture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// The most colours a palette holds: the GBA's 16 palettes of 16 colours, as 16 rows.
inline constexpr std::size_t kPaletteColours = 256;

// A palette read from a file: up to 256 opaque colours in the file's order, or no
// colours and a sentence saying what is wrong with the file.
struct PaletteLoad {
    std::vector<Rgb> colours;
    Message error;
    bool ok() const { return error.empty(); }
};

// Reads a palette file, its format told by its content:
// - JASC-PAL text: "JASC-PAL", "0100", the number of colours, then one "r g b" a line;
// - GIMP palette text: "GIMP Palette", optional "Name:" and "Columns:" lines and "#"
//   comments, then one "r g b [name]" a line;
// - a RIFF palette ("RIFF" … "PAL " with a "data" chunk of red, green, blue, flags);
// - anything else as raw 16-bit little-endian BGR555 words, the GBA's own colours:
//   red in bits 0-4, green 5-9, blue 10-14, bit 15 ignored.
// Lines may end in CRLF and carry trailing blanks; blank lines are passed over.
// A palette of fewer than 256 colours comes back as it is.
PaletteLoad parsePaletteFile(std::span<const std::uint8_t> bytes);

// The colour table of an indexed picture used as a palette: its first 256 entries, opaque.
std::vector<Rgb> paletteFromColourTable(const std::vector<Rgb>& table);

} // namespace quendrel
