// Palette files: the same palette in every format, the raw GBA words, and what is refused.
#include "editor/palettefile.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// Each char becomes one byte, values above 0x7F included, and no terminating zero is added. A
// literal turned into a std::string ends at its first zero byte, so inputs that hold zeros are
// written as vectors instead.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Spreads a 5-bit channel over 0 to 255 by repeating its top three bits in the three low ones: 31
// gives 248 | 7 = 255 and 16 gives 128 | 4 = 132. A bare shift by 3 would leave full white at 248.
// Valid for 0 to 31.
int widened(int v) { return (v << 3) | (v >> 2); }

// The 5-bit channels of colour i of the test palette: 256 colours, every 8-bit value
// one that BGR555 holds exactly.
struct Channels {
    int r, g, b;
};
// Red takes bits 0 to 4 of i and green bits 3 to 7, so together they hold the whole index and no
// two of the 256 colours are equal; a swapped or dropped entry shows up. Blue runs against red: i
// = 37 gives 5, 4, 26.
Channels channelsOf(int i) { return {i & 31, (i >> 3) & 31, 31 - (i & 31)}; }

// The reference the formats are compared with. It goes through the same channelsOf and widened as
// the text writers, so a change to either moves the inputs and the expectation together.
std::vector<Rgb> expectedPalette() {
    std::vector<Rgb> out;
    for (int i = 0; i < 256; ++i) {
        const Channels c = channelsOf(i);
        out.push_back(rgb(widened(c.r), widened(c.g), widened(c.b)));
    }
    return out;
}

std::string eightBit(int i) {
    const Channels c = channelsOf(i);
    return std::to_string(widened(c.r)) + " " + std::to_string(widened(c.g)) + " " + std::to_string(widened(c.b));
}

// `trailing` goes before every line end, the header, version and count included, so one argument
// tests blanks on all kinds of line. The count is fixed at 256 and must match the loop below.
std::string jasc(const std::string& eol, const std::string& trailing = {}) {
    std::string out = "JASC-PAL" + trailing + eol + "0100" + trailing + eol + "256" + trailing + eol;
    for (int i = 0; i < 256; ++i) {
        out += eightBit(i) + trailing + eol;
    }
    return out;
}

// Unlike in jasc, `trailing` is added to the first line and the colour lines alone. The rest
// covers what a reader has to pass over: header fields, a bare # and a comment with words in it.
// No colour count is written.
std::string gimp(const std::string& eol, const std::string& trailing = {}) {
    std::string out = "GIMP Palette" + trailing + eol + "Name: Sedici righe" + eol + "Columns: 16" + eol + "#" + eol +
                      "# sixteen rows of sixteen" + eol;
    for (int i = 0; i < 256; ++i) {
        // GIMP aligns the values in columns and follows them with a name after a tab.
        out += "  " + eightBit(i) + (i % 3 == 0 ? "\tColore " + std::to_string(i) : std::string()) + trailing + eol;
        // True at 15, 31 and so on up to 255, so the text also ends with a blank line after its
        // last colour.
        if (i % 16 == 15) {
            out += eol; // a blank line between rows
        }
    }
    return out;
}

// Two bytes for each colour, low byte first and with no header: 512 bytes in all.
std::vector<std::uint8_t> bgr555() {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 256; ++i) {
        const Channels c = channelsOf(i);
        // Red sits in the low five bits, green above it, blue on top. Odd entries also set bit 15,
        // which the reader has to ignore: i = 1 has channels 1, 0, 30 and gives 0x0001 | 0x7800 |
        // 0x8000 = 0xF801, stored as 01 F8.
        const int word = c.r | c.g << 5 | c.b << 10 | (i % 2) << 15; // bit 15 means nothing to a colour
        out.push_back(static_cast<std::uint8_t>(word & 0xFF));
        out.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return out;
}

void put(std::vector<std::uint8_t>& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }
void put16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// Low half first, each half low byte first, which is the byte order of RIFF sizes. put16 masks its
// value, so bits above 32 are dropped.
void put32(std::vector<std::uint8_t>& out, std::size_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A RIFF palette with a chunk of another kind before its colours.
std::vector<std::uint8_t> riff(std::size_t declared, const std::vector<Rgb>& colours) {
    std::vector<std::uint8_t> data;
    // The version field of the palette block, stored as the bytes 00 03.
    put16(data, 0x0300);
    // The declared count is independent of colours.size(), so a test can declare 300 colours and
    // supply none.
    put16(data, declared);
    for (const Rgb c : colours) {
        // An Rgb holds red in bits 16 to 23, green below it and blue lowest; each cast keeps the
        // low byte alone. The fourth byte of an entry is a flags byte, not an alpha.
        data.push_back(static_cast<std::uint8_t>(c >> 16));
        data.push_back(static_cast<std::uint8_t>(c >> 8));
        data.push_back(static_cast<std::uint8_t>(c));
        data.push_back(0);
    }
    std::vector<std::uint8_t> out;
    put(out, "RIFF");
    // The size counts everything after itself: 4 for the form type, 12 for the note chunk (8 of
    // header, 3 of text, 1 of padding), 8 for the data header, then the data. Sixteen colours make
    // 4 + 64 = 68 bytes of data, so 92 here and 100 for the whole file.
    put32(out, 4 + 12 + 8 + data.size());
    put(out, "PAL ");
    put(out, "note");
    // The size leaves out the padding byte. A reader that steps by 3 instead of 4 misses the data
    // chunk that follows.
    put32(out, 3);
    put(out, "abc");
    out.push_back(0); // padding to an even size
    put(out, "data");
    put32(out, data.size());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// One palette goes through each writer above and must come back identical, so the formats are
// checked against a single expectation. Whole vectors are compared, which covers the number of
// colours and their order too.
TEST(PaletteFile, TheSamePaletteReadsAlikeInEveryFormat) {
    const std::vector<Rgb> expected = expectedPalette();
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"JASC-PAL", bytesOf(jasc("\n"))},
        {"JASC-PAL, CRLF and trailing blanks", bytesOf(jasc("\r\n", " \t"))},
        {"JASC-PAL without the last line end", bytesOf(jasc("\n").substr(0, jasc("\n").size() - 1))},
        {"JASC-PAL after a byte order mark", bytesOf("\xEF\xBB\xBF" + jasc("\r\n"))},
        {"GIMP", bytesOf(gimp("\n"))},
        {"GIMP, CRLF and trailing blanks", bytesOf(gimp("\r\n", "  "))},
        {"BGR555", bgr555()},
        {"RIFF", riff(256, expected)},
    };
    // The label goes into each message because the loop shares its assertions among all the
    // formats. A failed ASSERT ends the test, so the formats after it are not tried.
    for (const auto& c : cases) {
        const PaletteLoad load = parsePaletteFile(c.bytes);
        ASSERT_TRUE(load.ok()) << c.label << ": " << load.error;
        EXPECT_EQ(load.colours, expected) << c.label;
    }
}

// Each file is a single word, low byte first. The bytes 50 40 make 0x4050: red 16, green 2, blue
// 16, widened to 132, 16, 132. The bytes EF BD make 0xBDEF, where bit 15 is set and each channel
// is 15, which widens to 123.
TEST(PaletteFile, Bgr555WordsWidenEachChannelToEightBits) {
    const struct {
        std::vector<std::uint8_t> word;
        Rgb colour;
    } cases[] = {
        {{0x00, 0x00}, rgb(0, 0, 0)},   {{0xFF, 0x7F}, rgb(255, 255, 255)}, {{0x00, 0x80}, rgb(0, 0, 0)},
        {{0x1F, 0x00}, rgb(255, 0, 0)}, {{0xE0, 0x03}, rgb(0, 255, 0)},     {{0x00, 0x7C}, rgb(0, 0, 255)},
        {{0x21, 0x04}, rgb(8, 8, 8)},   {{0x50, 0x40}, rgb(132, 16, 132)},  {{0xEF, 0xBD}, rgb(123, 123, 123)},
    };
    for (const auto& c : cases) {
        const PaletteLoad load = parsePaletteFile(c.word);
        ASSERT_TRUE(load.ok()) << load.error;
        // The braces build a vector of one element holding the colour; with parentheses the number
        // would be taken as a length. The message puts the two bytes back together as the
        // hexadecimal word.
        EXPECT_EQ(load.colours, std::vector<Rgb>{c.colour}) << std::hex << (c.word[1] << 8 | c.word[0]);
    }
}

// The caller fills the rest of the 256 with black.
TEST(PaletteFile, AShortPaletteComesBackAsItIs) {
    // Values such as 1, 2, 3 do not survive a trip through five bits, so these formats must keep
    // all eight. Three entries must come back as three, with no padding added by the parser.
    const std::vector<Rgb> three = {rgb(1, 2, 3), rgb(40, 50, 60), rgb(255, 254, 253)};
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"JASC-PAL", bytesOf("JASC-PAL\n0100\n3\n1 2 3\n40 50 60\n255 254 253\n")},
        {"GIMP", bytesOf("GIMP Palette\n1 2 3 Uno\n40 50 60\n255 254 253 Ultimo colore\n\n")},
        {"RIFF", riff(3, three)},
    };
    for (const auto& c : cases) {
        const PaletteLoad load = parsePaletteFile(c.bytes);
        ASSERT_TRUE(load.ok()) << c.label << ": " << load.error;
        EXPECT_EQ(load.colours, three) << c.label;
    }
}

TEST(PaletteFile, EveryFaultIsToldWithItsLineOrByteAndGivesNoColours) {
    // A GIMP file declares no count, so the limit of 256 can be passed only by the rows
    // themselves.
    std::string gimp257 = "GIMP Palette\n";
    for (int i = 0; i < 257; ++i) {
        gimp257 += "1 2 3\n";
    }
    // The whole file is 100 bytes and its colours start at byte 36, after 12 of RIFF header, 12 of
    // note, 8 of data header and 4 of version and count. Cut to 90 bytes, it keeps 54 bytes of
    // colours: 13 whole entries and half of another, so 3 of the 16 are missing.
    std::vector<std::uint8_t> riffCut = riff(16, std::vector<Rgb>(16, rgb(9, 9, 9)));
    riffCut.resize(riffCut.size() - 10);
    // A well-formed RIFF whose size of 4 covers just the form type, with no chunk after it.
    std::vector<std::uint8_t> riffNoData = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'P', 'A', 'L', ' '};
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "Il file palette è vuoto."},
        {"JASC, no version", bytesOf("JASC-PAL\r\n"),
         "La riga 2 del file palette non contiene la versione 0100 del formato JASC-PAL."},
        {"JASC, another version", bytesOf("JASC-PAL\n0200\n1\n0 0 0\n"),
         "La riga 2 del file palette non contiene la versione 0100 del formato JASC-PAL."},
        {"JASC, no count", bytesOf("JASC-PAL\n0100\n"),
         "La riga 3 del file palette non contiene il numero dei colori."},
        {"JASC, a count in words", bytesOf("JASC-PAL\n0100\nsedici\n"),
         "La riga 3 del file palette non contiene il numero dei colori."},
        {"JASC, 257 colours", bytesOf("JASC-PAL\n0100\n257\n"), "Il file palette contiene più di 256 colori."},
        {"JASC, a count past any int", bytesOf("JASC-PAL\n0100\n99999999999999999999\n"),
         "Il file palette contiene più di 256 colori."},
        {"JASC, two values", bytesOf("JASC-PAL\n0100\n2\n0 0 0\n10 20\n"),
         "La riga 5 del file palette non contiene tre valori tra 0 e 255."},
        {"JASC, four values", bytesOf("JASC-PAL\n0100\n1\n10 20 30 40\n"),
         "La riga 4 del file palette non contiene tre valori tra 0 e 255."},
        {"JASC, 256", bytesOf("JASC-PAL\r\n0100\r\n2\r\n0 0 0\r\n10 256 30\r\n"),
         "La riga 5 del file palette non contiene tre valori tra 0 e 255."},
        {"JASC, negative", bytesOf("JASC-PAL\n0100\n1\n-1 0 0\n"),
         "La riga 4 del file palette non contiene tre valori tra 0 e 255."},
        {"JASC, a fraction", bytesOf("JASC-PAL\n0100\n1\n0.5 0 0\n"),
         "La riga 4 del file palette non contiene tre valori tra 0 e 255."},
        {"JASC, fewer lines than counted", bytesOf("JASC-PAL\n0100\n4\n0 0 0\n1 1 1\n2 2 2\n\n"),
         "Il file palette dichiara 4 colori ma ne contiene 3."},
        {"JASC, more lines than counted", bytesOf("JASC-PAL\n0100\n2\n0 0 0\n1 1 1\n2 2 2\n"),
         "Il file palette dichiara 2 colori ma ne contiene 3."},
        {"JASC, none", bytesOf("JASC-PAL\n0100\n0\n"), "Il file palette non contiene colori."},
        {"GIMP, a word for a value", bytesOf("GIMP Palette\r\nName: x\r\n# c\r\n1 2 3\r\n4 five 6 Nome\r\n"),
         "La riga 5 del file palette non contiene tre valori tra 0 e 255."},
        {"GIMP, 300", bytesOf("GIMP Palette\n\n300 0 0 Rosso\n"),
         "La riga 3 del file palette non contiene tre valori tra 0 e 255."},
        {"GIMP, a value run into the name", bytesOf("GIMP Palette\n1 2 3Blu\n"),
         "La riga 2 del file palette non contiene tre valori tra 0 e 255."},
        {"GIMP, 257 colours", bytesOf(gimp257), "Il file palette contiene più di 256 colori."},
        {"GIMP, none", bytesOf("GIMP Palette\nName: vuota\n# niente\n"), "Il file palette non contiene colori."},
        {"BGR555, odd", std::vector<std::uint8_t>(17, 0),
         "Il file palette ha un numero dispari di byte: il byte 17 è incompleto."},
        {"BGR555, one byte", {0x1F}, "Il file palette ha un numero dispari di byte: il byte 1 è incompleto."},
        {"BGR555, 257 colours", std::vector<std::uint8_t>(514, 0), "Il file palette contiene più di 256 colori."},
        {"RIFF, cut short", riffCut, "Il file palette RIFF dichiara 16 colori ma finisce al byte 90: ne mancano 3."},
        {"RIFF, no colour chunk", riffNoData, "Il file palette RIFF non contiene il blocco dei colori."},
        {"RIFF, 300 colours", riff(300, {}), "Il file palette contiene più di 256 colori."},
    };
    // EXPECT rather than ASSERT lets the loop run on, so one run reports every wording that has
    // changed.
    for (const auto& c : cases) {
        const PaletteLoad load = parsePaletteFile(c.bytes);
        EXPECT_FALSE(load.ok()) << c.label;
        EXPECT_EQ(italianText(load.error), c.error) << c.label;
        EXPECT_TRUE(load.colours.empty()) << c.label;
    }
}

TEST(PaletteFile, AColourTableGivesItsFirst256ColoursOpaque) {
    std::vector<Rgb> table;
    for (int i = 0; i < 300; ++i) {
        // With i = 1 the table holds 0x010203 and the palette must hold 0xFF010203: the colour
        // bits stay and the top byte is filled.
        table.push_back(static_cast<Rgb>(i) * 0x010203u); // no alpha, as a table may come
    }
    const std::vector<Rgb> palette = paletteFromColourTable(table);
    // This has to stop the test on a wrong size, since the loop below indexes the 300-entry table
    // by the palette's length.
    ASSERT_EQ(palette.size(), 256u);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i], table[i] | 0xFF000000u) << i;
    }
    // A shorter table is neither padded to 256 nor changed when already opaque.
    EXPECT_EQ(paletteFromColourTable({rgb(1, 2, 3)}), std::vector<Rgb>{rgb(1, 2, 3)});
}

} // namespace
} // namespace quendrel

namespace quendrel {
namespace {

// A JASC palette is read whatever its line ends, the case of its header, or its
// UTF-16 saving; text that is no palette is refused, never read as colours.
TEST(PaletteFile, JascInAnySavingIsReadAndOtherTextIsRefused) {
    // This local hides the jasc function for the rest of the test.
    const std::string jasc = "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n";
    const std::vector<Rgb> two = {rgb(255, 0, 0), rgb(0, 0, 255)};
    std::string crOnly = jasc;
    // Taking the LF out of each CRLF leaves a lone CR as the line end.
    std::erase(crOnly, '\n');
    std::string lower = jasc;
    lower.replace(0, 8, "jasc-pal");
    // FF FE is the little-endian byte order mark. The text is all ASCII, so each character becomes
    // its own byte followed by a zero.
    std::vector<std::uint8_t> utf16{0xFF, 0xFE};
    for (const char c : jasc) {
        utf16.insert(utf16.end(), {static_cast<std::uint8_t>(c), 0});
    }
    for (const std::vector<std::uint8_t>& file : {bytesOf(jasc), bytesOf(crOnly), bytesOf(lower), utf16}) {
        const PaletteLoad load = parsePaletteFile(file);
        ASSERT_TRUE(load.ok()) << load.error;
        EXPECT_EQ(load.colours, two);
        EXPECT_FALSE(load.rawBgr555);
    }
    std::string prose;
    while (prose.size() < 360) {
        prose += "Una palette descritta a parole non e' una palette.\n";
    }
    // The prose is cut to 360 bytes, which would make 180 valid words: neither an odd length nor
    // the limit of 256 can be what refuses it. The three bytes of "a b" show the reverse, that
    // text is recognised before an odd length is reported.
    for (const std::string& text : {prose.substr(0, 360), std::string("PAL 16 colori\n"), std::string("a b")}) {
        const PaletteLoad load = parsePaletteFile(bytesOf(text));
        EXPECT_FALSE(load.ok()) << text;
        EXPECT_EQ(italianText(load.error), "Il file è un testo, ma non una palette JASC-PAL né GIMP.");
    }
    // Bare BGR555 words are still read, and said to be so.
    const PaletteLoad words = parsePaletteFile(std::vector<std::uint8_t>{0x00, 0x00, 0x1F, 0x00});
    ASSERT_TRUE(words.ok());
    EXPECT_TRUE(words.rawBgr555);
}

} // namespace
} // namespace quendrel

namespace quendrel {
namespace {

// `text` in UTF-16, little- or big-endian, with its byte order mark or without.
std::vector<std::uint8_t> utf16(std::u16string_view text, bool little, bool marked) {
    std::vector<std::uint8_t> bytes;
    // The mark is prepended as a character and split like the others, so it comes out as FF FE or
    // FE FF to match `little`. Characters outside the basic plane are already two units here and
    // pass through as two.
    for (const char16_t c : marked ? u"\uFEFF" + std::u16string(text) : std::u16string(text)) {
        const auto low = static_cast<std::uint8_t>(c & 0xFF);
        const auto high = static_cast<std::uint8_t>(c >> 8);
        bytes.insert(bytes.end(), little ? std::initializer_list<std::uint8_t>{low, high}
                                         : std::initializer_list<std::uint8_t>{high, low});
    }
    return bytes;
}

// A palette saved as UTF-16 is text in either byte order, with a mark or without,
// whatever characters besides ASCII it holds; only its format lines count.
TEST(PaletteFile, Utf16IsTextWithOrWithoutItsMark) {
    const std::u16string_view jasc = u"JASC-PAL\r\n0100\r\n1\r\n255 0 0\r\n";
    const std::u16string_view gimp = u"GIMP Palette\nName: Città\n# più rosso\n255 0 0 Rosso più\n0 0 255 Blu\n";
    const std::u16string drawn = std::u16string(gimp) + u"# 🎨\n";
    std::u16string prose;
    // At least 400 units would be more than 256 words, so a file taken for raw colours would be
    // refused with another message than the one expected below.
    while (prose.size() < 400) {
        prose += u"Perché una palette descritta a parole non è una palette.\n";
    }
    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
        std::vector<Rgb> colours; // none: refused with `error`
        // Left empty for the files that must load: an empty message has no text, so one comparison
        // below serves both outcomes.
        const char* error = "";
    } cases[] = {
        {"JASC, little-endian, no mark", utf16(jasc, true, false), {rgb(255, 0, 0)}},
        {"JASC, big-endian, no mark", utf16(jasc, false, false), {rgb(255, 0, 0)}},
        {"JASC, big-endian, marked", utf16(jasc, false, true), {rgb(255, 0, 0)}},
        {"GIMP with accents and a pair of surrogates, marked",
         utf16(drawn, true, true),
         {rgb(255, 0, 0), rgb(0, 0, 255)}},
        {"GIMP with accents, no mark", utf16(gimp, true, false), {rgb(255, 0, 0), rgb(0, 0, 255)}},
        {"JASC with an accented line, marked",
         utf16(std::u16string(jasc) + u"è\r\n", true, true),
         {},
         "La riga 5 del file palette non contiene tre valori tra 0 e 255."},
        {"prose, marked", utf16(prose, true, true), {}, "Il file è un testo, ma non una palette JASC-PAL né GIMP."},
        {"prose, big-endian, marked",
         utf16(prose, false, true),
         {},
         "Il file è un testo, ma non una palette JASC-PAL né GIMP."},
        {"prose, no mark", utf16(prose, true, false), {}, "Il file è un testo, ma non una palette JASC-PAL né GIMP."},
    };
    // The accented JASC case already has the one colour it declares; its fifth line is still
    // refused as a bad colour line, and the colour read before it is dropped.
    for (const auto& c : cases) {
        const PaletteLoad load = parsePaletteFile(c.bytes);
        EXPECT_EQ(load.colours, c.colours) << c.label;
        EXPECT_EQ(italianText(load.error), c.error) << c.label;
        EXPECT_FALSE(load.rawBgr555) << c.label;
    }
    // Words whose high bytes are zero but that read as no text (no blank, or
    // black first) are still BGR555 colours.
    for (const std::vector<std::uint8_t>& words :
         {utf16(u"ABCDEFGH", true, false), std::vector<std::uint8_t>{0, 0, 'J', 0, ' ', 0, 'A', 0, '\n', 0}}) {
        const PaletteLoad load = parsePaletteFile(words);
        EXPECT_TRUE(load.ok()) << load.error;
        EXPECT_TRUE(load.rawBgr555);
        // Two bytes a colour: 8 from the sixteen bytes of letters and 5 from the ten that start
        // with black.
        EXPECT_EQ(load.colours.size(), words.size() / 2);
    }
}

// Every picture the editor opens is told by its first bytes, never read as colours.
TEST(PaletteFile, PicturesAreToldByTheirFirstBytes) {
    const std::vector<std::uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01};
    // A BMP has a 14-byte file header, zero here after its two letters, then the size of the next
    // header, 40, low byte first. The letters alone are not enough, as the refused "BM\x1F" below
    // shows.
    std::vector<std::uint8_t> bmp{'B', 'M'};
    bmp.resize(14);
    bmp.insert(bmp.end(), {40, 0, 0, 0});
    for (const std::vector<std::uint8_t>& picture :
         {jpeg, bytesOf("\x89PNG\r\n\x1A\n"), bytesOf("GIF89a"), bytesOf("GIF87a"), bmp}) {
        EXPECT_TRUE(startsAsPicture(picture)) << picture.size();
    }
    // Near misses: FF D8 without a third FF, BM with nothing behind it to check, and GIF8 without
    // its version ending. The first is also two ordinary colour words.
    for (const std::vector<std::uint8_t>& words :
         {std::vector<std::uint8_t>{0xFF, 0xD8, 0x1F, 0x00}, bytesOf("BM\x1F"), bytesOf("GIF8")}) {
        EXPECT_FALSE(startsAsPicture(words)) << words.size();
    }
}

} // namespace
} // namespace quendrel
