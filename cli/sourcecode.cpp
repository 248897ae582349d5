/*
 * Turns a map's bytes into program text: a C header, the C source that includes it, or a GNU
 * assembler source. The two sources share one formatter for their values, and the header and the C
 * source share a stamp computed from the same data. Those two must be made with the same name,
 * since the source uses macros the header defines. cIdentifier derives such a name, and the other
 * functions insert the name they get unchecked.
 */
#include "cli/sourcecode.h"

#include "cli/texts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace quendrel::cli {

namespace {

// A line holds a map row, or 32 of its cells when the row is longer.
constexpr int kValuesPerLine = 32;

// The match is exact and case-sensitive, so "Int" passes as an ordinary name.
bool isCKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 44> kKeywords{
        "auto",       "break",    "case",     "char",     "const",   "continue", "default", "do",     "double",
        "else",       "enum",     "extern",   "float",    "for",     "goto",     "if",      "inline", "int",
        "long",       "register", "restrict", "return",   "short",   "signed",   "sizeof",  "static", "struct",
        "switch",     "typedef",  "union",    "unsigned", "void",    "volatile", "while",   "_Bool",  "_Complex",
        "_Imaginary", "bool",     "true",     "false",    "alignas", "alignof",  "nullptr", "typeof"};
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

// The lambda takes unsigned char because toupper is undefined for negative char values.
std::string upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// Pads with zeros to `digits`: 10 with two digits gives 0x0A. The widest use here, four digits,
// takes seven of the eight bytes with the terminator.
std::string hex(unsigned value, int digits) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "0x%0*X", digits, value);
    return buffer.data();
}

// Rounds down, which keeps the 2 * i + 1 read in entry() inside the bytes. bytesPerCell must not
// be zero.
std::size_t entries(const SourceData& data) { return data.bytes.size() / static_cast<std::size_t>(data.bytesPerCell); }

unsigned entry(const SourceData& data, std::size_t i) {
    if (data.bytesPerCell == 1) {
        return data.bytes[i];
    }
    // The low byte comes first whatever the host's byte order: 0x34, 0x12 gives 0x1234.
    return static_cast<unsigned>(data.bytes[2 * i]) | (static_cast<unsigned>(data.bytes[2 * i + 1]) << 8);
}

// The entries as lines: `prefix` and the values of one map row (or part of a long
// one) separated by `separator`, each line ended by `lineEnd`.
std::string rows(const SourceData& data, std::string_view prefix, std::string_view separator,
                 std::string_view lineEnd) {
    std::string out;
    const std::size_t count = entries(data);
    // A packed stream follows no rows of the map.
    const auto columns =
        static_cast<std::size_t>(data.compression.empty() ? std::max(data.columns, 1) : kValuesPerLine);
    const int digits = 2 * data.bytesPerCell;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t column = i % columns;
        if (column % kValuesPerLine == 0) {
            out += prefix;
        } else {
            out += separator;
        }
        out += hex(entry(data, i), digits);
        // A line ends after 32 values, at the row's end or at the last entry. A row of 40 cells
        // thus gives lines of 32 and 8, and a short last row is still closed.
        if ((column + 1) % kValuesPerLine == 0 || column + 1 == columns || i + 1 == count) {
            out += lineEnd;
        }
    }
    return out;
}

std::string comment(const SourceData& data) {
    return texts::generatedComment(data.columns, data.rows, data.modeName, data.compression);
}

std::string elementType(const SourceData& data) { return data.bytesPerCell == 1 ? "unsigned char" : "unsigned short"; }

// What the header and its source both carry: a 32-bit FNV-1a of the map's size
// and bytes, so that a source and a header of two conversions cannot be built
// together unnoticed.
std::string stampOf(const SourceData& data) {
    std::uint32_t h = 2166136261u;
    const auto mix = [&h](std::uint32_t byte) { h = (h ^ byte) * 16777619u; };
    // The size is hashed too, so the same bytes laid out as 32x20 and as 20x32 do not feed the
    // hash the same input.
    for (const int v : {data.columns, data.rows, data.bytesPerCell}) {
        for (int shift = 0; shift < 32; shift += 8) {
            // Shifts before masking, taking each int low byte first, so the stamp does not depend
            // on the host's byte order.
            mix(static_cast<std::uint32_t>(v) >> shift & 0xFF);
        }
    }
    for (const std::uint8_t b : data.bytes) {
        mix(b);
    }
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "0x%08Xu", static_cast<unsigned>(h));
    return buffer.data();
}

} // namespace

std::string cIdentifier(std::string_view baseName) {
    std::string name;
    for (const char c : baseName) {
        const auto u = static_cast<unsigned char>(c);
        // The 0x80 limit keeps the result ASCII in any locale. Each byte of a multi-byte character
        // becomes its own underscore.
        name += std::isalnum(u) != 0 && u < 0x80 ? c : '_';
    }
    // "1up" becomes "map_1up", and an empty name becomes "map_".
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        name = "map_" + name;
    }
    // Tested on the finished name: "int" becomes "int_map".
    if (isCKeyword(name)) {
        name += "_map";
    }
    return name;
}

// _LENGTH counts entries and _SIZE counts bytes: 640 two-byte cells give 640 and 1280.
std::string cHeader(const SourceData& data, const std::string& name) {
    const std::string macro = upper(name);
    const std::string guard = macro + "_H";
    return "/* " + comment(data) + " */\n" + "#ifndef " + guard + "\n#define " + guard + "\n\n" + "#define " + macro +
           "_COLUMNS " + std::to_string(data.columns) + "\n" + "#define " + macro + "_ROWS " +
           std::to_string(data.rows) + "\n" + "#define " + macro + "_LENGTH " + std::to_string(entries(data)) + "\n" +
           "#define " + macro + "_SIZE " + std::to_string(data.bytes.size()) + "\n" + "#define " + macro + "_STAMP " +
           stampOf(data) + " /* il sorgente C ne porta lo stesso */\n\n" + "extern const " + elementType(data) + " " +
           name + "[" + macro + "_LENGTH];\n\n" + "#endif /* " + guard + " */\n";
}

// The check is only an extern declaration, so it takes no storage. The array's length comes from
// the header's macro, and the trailing comma that rows() leaves is valid in a C initialiser.
std::string cSource(const SourceData& data, const std::string& name, const std::string& headerFileName) {
    // A header of another conversion gives an array of negative size: the compiler stops there.
    return "/* " + comment(data) + " */\n" + "#include \"" + headerFileName + "\"\n\n" +
           "/* Il compilatore rifiuta questa riga se l'intestazione viene da un'altra conversione. */\n" +
           "extern const char " + name + "_header_matches[(" + upper(name) + "_STAMP == " + stampOf(data) +
           ") ? 1 : -1];\n\n" + "const " + elementType(data) + " " + name + "[" + upper(name) +
           "_LENGTH] __attribute__((aligned(4))) = {\n" + rows(data, "    ", ", ", ",\n") + "};\n";
}

// On ARM, .align 2 means two to the power of two, the same 4 bytes the C array asks for. Each line
// carries its own directive, so no separator may follow its last value.
std::string assemblySource(const SourceData& data, const std::string& name) {
    const std::string directive = data.bytesPerCell == 1 ? "    .byte " : "    .hword ";
    return "/* " + comment(data) + " */\n" + "    .section .rodata\n    .align 2\n    .global " + name +
           "\n    .type " + name + ", %object\n" + name + ":\n" + rows(data, directive, ", ", "\n") + "    .size " +
           name + ", " + std::to_string(data.bytes.size()) + "\n";
}

} // namespace quendrel::cli
