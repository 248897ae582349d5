#pragma once

#include "editor/mapcell.h"
#include "toolkit/message.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel::cli {

// What the command line asks for: the window (with a tileset and a map to open,
// or none), the help or the version, or one of the commands that need no display.
enum class Command { Window, Help, Version, Render, Convert, Info, Import };

// What "convert" writes: a raw map in one of the three modes, or the map's bytes
// as C source (an array and its header) or as GNU assembler source.
enum class ConvertTarget { FourBpp, EightBpp, EightBppText, C, Assembly };

struct SizeOption {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const SizeOption&, const SizeOption&) = default;
};

// --palette's word for the tileset's own colour table.
inline constexpr std::string_view kTilesetPalette = "tileset";

// How "import" cuts its picture, as the user gave it; what is not given takes
// its default (mapfile/pictureimport.h).
struct ImportChoices {
    std::optional<bool> flips;
    std::optional<int> palettes;
    std::optional<int> paletteBank;
    std::optional<int> firstTile;
    std::optional<int> tilesetWidth;
    bool keepBlank = false;
    std::optional<int> tilesFormatBits; // --tiles-format: 4 or 8 bits a pixel
};

struct Invocation {
    Command command = Command::Window;
    std::string tileset;
    std::string map;
    std::string palette;            // a palette file or picture, or "tileset" for the tileset's colour table
    std::optional<int> paletteBank; // --palette-bank: the bank the palette file's colours start at
    std::string output;
    std::optional<SizeOption> size;
    std::optional<MapMode> mode; // --mode, or what convert reads (--from)
    std::optional<ConvertTarget> target;
    std::optional<CellOrder> layout;   // --layout: the order the map file holds its cells in
    std::optional<CellOrder> toLayout; // --to-layout: the order convert writes (else --layout's)
    // --compress: how the map read is packed (render, info), or the file written
    // (convert); --from-compress: how convert's map is packed. Unset: as the name says.
    std::optional<MapCompression> compression;
    std::optional<MapCompression> fromCompression;
    std::string language; // --lang: "it" or "en", empty for the system's
    std::string picture;  // what import reads
    ImportChoices import;
    bool json = false;                         // info --json
    std::vector<std::string> appendedTilesets; // each --tileset after the first, in order
    std::optional<int> firstTile;              // --first-tile: the number of the tileset's first tile
};

// The command line read, or the one-line reason it cannot be (a usage error).
struct ParsedCommandLine {
    Invocation invocation;
    Message error;
    bool ok() const { return error.empty(); }
};

// Reads the words after the program's name. Options take their value as the next
// word or after "=" ("--size=32x32"; "-oOUT"), "--" ends the options, and
// "--help" or "--version" anywhere wins over everything else. "--lang" goes with
// the window and every command, and the last one given counts.
ParsedCommandLine parseCommandLine(std::span<const std::string> words);
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

// The value of --first-tile, 0 ... 1023 in decimal or with "0x" in hexadecimal;
// nothing for any other text.
std::optional<int> parseFirstTile(std::string_view text);
// The values of --size, --mode, --palette-bank and --to, or nothing for a value they do not take.
std::optional<SizeOption> parseSize(std::string_view text);
std::optional<int> parsePaletteBank(std::string_view text);
std::optional<MapMode> parseMode(std::string_view text);
std::optional<ConvertTarget> parseTarget(std::string_view text);
// The value of --layout and --to-layout: rows or screenblocks.
std::optional<CellOrder> parseLayout(std::string_view text);
// The values of --compress: none, lz77, rl.
std::optional<MapCompression> parseCompression(std::string_view text);
// The raw mode a target writes; nothing for source code.
std::optional<MapMode> rawTargetMode(ConvertTarget target);

} // namespace quendrel::cli
