#pragma once

#include "editor/tilemap.h"
#include "toolkit/message.h"
#include "toolkit/picture.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quendrel {

// The most colours a palette holds: the GBA's 16 palettes of 16 colours, as 16 rows.
inline constexpr std::size_t kPaletteColours = 256;
inline constexpr int kPaletteBanks = 16;
inline constexpr int kBankColours = 16;

// A palette read from a file: up to 256 opaque colours in the file's order, or no
// colours and a sentence saying what is wrong with the file.
struct PaletteLoad {
    std::vector<Rgb> colours;
    Message error;
    bool rawBgr555 = false; // read as bare BGR555 words, the one format told by no sign of its own
    bool ok() const { return error.empty(); }
};

// Reads a palette file, its format told by its content:
// - JASC-PAL text: "JASC-PAL", "0100", the number of colours, then one "r g b" a line;
// - GIMP palette text: "GIMP Palette", optional "Name:" and "Columns:" lines and "#"
//   comments, then one "r g b [name]" a line;
// - a RIFF palette ("RIFF" … "PAL " with a "data" chunk of red, green, blue, flags);
// - anything else as raw 16-bit little-endian BGR555 words, the GBA's own colours:
//   red in bits 0-4, green 5-9, blue 10-14, bit 15 ignored.
// Text may be UTF-8 or UTF-16 (with its byte order mark or without), its lines may
// end in CRLF, CR or LF and carry trailing blanks; blank lines are passed over.
// A palette of fewer than 256 colours comes back as it is.
PaletteLoad parsePaletteFile(std::span<const std::uint8_t> bytes);

// The colour table of an indexed picture used as a palette: its first 256 entries, opaque.
std::vector<Rgb> paletteFromColourTable(const std::vector<Rgb>& table);

// Whether a file's first bytes are those of a GIF, PNG, BMP or JPEG picture: a picture
// given as a palette gives its colour table, never its bytes read as colours.
bool startsAsPicture(std::span<const std::uint8_t> bytes);

// The palette drawn when a file's colours are loaded from bank `firstBank` on, as a
// game copies them to colour 16 x firstBank: each bank the file reaches holds the
// file's colours (black where the file ends inside it), every other bank the
// tileset's colour table's, where the table has them.
struct BankedPalette {
    std::vector<Rgb> colours;                     // 256
    std::array<bool, kPaletteBanks> hasColours{}; // bank by bank: from the file or the table
};
BankedPalette paletteAtBank(std::span<const Rgb> file, int firstBank, std::span<const Rgb> table);
// The last bank `colours` colours can start at and still end by colour 255.
int lastFirstBank(std::size_t colours);

// What a palette leaves out of a 4BPP map: the cells with a tile whose palette is a
// bank without colours, said in one sentence; no message when there are none (or
// in the other modes, which have one palette of 256 colours).
Message cellsInBanksWithoutColours(const TileMap& map, MapMode mode, const BankedPalette& palette);

} // namespace quendrel
