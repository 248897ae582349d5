#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quendrel::cli {

// A map's bytes as source code a GBA project includes: a C array with its header,
// or GNU assembler data in .rodata. Two-byte cells are 16-bit little-endian words
// (unsigned short, .hword) and one-byte cells bytes (unsigned char, .byte), so the
// object's data is the raw file byte for byte.

// What the source is made from.
struct SourceData {
    std::span<const std::uint8_t> bytes;
    int bytesPerCell = 2; // 1 or 2
    int columns = 0;
    int rows = 0;
    std::string_view modeName; // "4BPP", for the comment on top
    // "LZ77" for the packed stream of the map, which is bytes (bytesPerCell 1)
    // whatever its mode; empty for the map's own bytes.
    std::string_view compression;
};

// A valid C identifier from a file's base name ("World RS-2" -> "World_RS_2"):
// letters, digits and underscores, not starting with a digit, not a keyword.
std::string cIdentifier(std::string_view baseName);

// The .c file: the header included, then `const unsigned short name[NAME_LENGTH]`,
// each map row on lines of its own.
std::string cSource(const SourceData& data, const std::string& name, const std::string& headerFileName);
// The .h file: a guard, the size constants (columns, rows, entries, bytes) and the declaration.
std::string cHeader(const SourceData& data, const std::string& name);
// The .s file: `.section .rodata`, `.align 2`, `.global name`, then .hword or .byte rows.
std::string assemblySource(const SourceData& data, const std::string& name);

} // namespace quendrel::cli
