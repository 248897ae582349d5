// What convert and info make of a map's bytes: the size it is read at, what a
// mode cannot hold, what info prints, and the names of generated source.
#include "cli/mapdata.h"
#include "cli/report.h"
#include "cli/sourcecode.h"
#include "mapfile/rawcodec.h"

#include <gtest/gtest.h>

namespace quendrel::cli {
namespace {

// What the commands print, in Italian.
std::vector<std::string> italianLines(const std::vector<Message>& lines) {
    // One text for each message, in the same order, so a test can pick a line by its position.
    std::vector<std::string> texts;
    for (const Message& line : lines) {
        texts.push_back(italianText(line));
    }
    return texts;
}

using Bytes = std::vector<std::uint8_t>;

// chooseSize gets only the number of bytes, not the bytes. It returns a size even when it also
// reports a problem, so the cases check columns and rows along with the message.
TEST(CommandLineMapData, TheSizeIsTheOneGivenOrTheLikeliestAndMustHoldEveryCell) {
    // A cell takes one byte in 8BPP and two in the other modes: 1280 bytes are 640 cells in 4BPP,
    // 32 x 20. The 182 bytes are 91 cells, 7 x 13, while the likeliest size has 100. 257 and 263
    // are both primes above 256, so their product has no size within the limit.
    const struct {
        const char* label;
        std::size_t bytes;
        MapMode mode;
        std::optional<SizeOption> given;
        int columns, rows;
        std::string problem;
    } cases[] = {
        {"square 8bpp", 4096, MapMode::EightBpp, std::nullopt, 64, 64, ""},
        {"intro screen", 1280, MapMode::FourBpp, std::nullopt, 32, 20, ""},
        {"given size", 1280, MapMode::FourBpp, SizeOption{20, 32}, 20, 32, ""},
        {"a stray last byte is refused, as the window asks", 1281, MapMode::FourBpp, std::nullopt, 32, 20,
         "Il file ha 1281 byte in 4BPP: la mappa di 32 × 20 celle ne tiene 1280 e l'ultimo byte, che non fa una "
         "cella intera, andrebbe perso."},
        {"given size too large", 4096, MapMode::EightBpp, SizeOption{32, 32}, 32, 32,
         "Il file ha 4096 byte, ma la mappa di 32 × 32 celle ne richiede 1024 in 8BPP."},
        {"given size too small", 100, MapMode::EightBppText, SizeOption{8, 8}, 8, 8,
         "Il file ha 100 byte, ma la mappa di 8 × 8 celle ne richiede 128 in 8BPP testo."},
        {"the likeliest is short, others fit", 182, MapMode::FourBpp, std::nullopt, 10, 10,
         "Il file ha 182 byte, 91 celle, ma la mappa più probabile, di 10 × 10 celle, non ha tante celle: indica con "
         "--size una delle dimensioni che le hanno (1 × 91, 7 × 13, 13 × 7, 91 × 1)."},
        {"no size fits", 257 * 263, MapMode::EightBpp, std::nullopt, 256, 256,
         "Il file ha 67591 byte, 67591 celle, ma la mappa più probabile, di 256 × 256 celle, non ha tante celle; "
         "nessuna mappa da 1 a 256 colonne e righe le ha."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SizeChoice size = chooseSize(c.bytes, c.mode, c.given);
        EXPECT_EQ(size.columns, c.columns);
        EXPECT_EQ(size.rows, c.rows);
        // A size that fits has an empty problem, which must come out as an empty text.
        EXPECT_EQ(italianText(size.problem), c.problem);
    }
}

// A 4 x 2 map: tile 1FF in palette 3 flipped both ways at (1, 0), a flipped tile 2 at (2, 1).
Bytes sampleMap() {
    // Two bytes a cell, the low one first: FF 3D is 0x3DFF, with the tile 1FF in bits 0 to 9, both
    // flips in bits 10 and 11 and palette 3 above them. 02 04 is 0x0402, tile 2 flipped
    // horizontally. Other tests read the same bytes as 16 cells of one byte.
    return {0x00, 0x00, 0xFF, 0x3D, 0x05, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x04, 0x00, 0x00};
}

// whatModeCannotHold needs the number of columns to turn a cell's position in the list into the
// column and row it names. An empty text means that the mode can hold the whole map.
TEST(CommandLineMapData, EachModeRefusesWhatItCannotHold) {
    const DecodedMap map = decodeRawMap(sampleMap(), 4, 2, MapMode::FourBpp);
    EXPECT_EQ(italianText(whatModeCannotHold(map.cells, 4, MapMode::FourBpp)), "");
    // The palette is bits 12 ... 15, which "8BPP testo" keeps as they are.
    EXPECT_EQ(italianText(whatModeCannotHold(map.cells, 4, MapMode::EightBppText)), "");
    // Each reason is counted on its own, so the cell at (1, 0) appears in all three: its tile is
    // over FF, its palette is 3 and it is flipped. The cell at (2, 1) adds only to the flips.
    EXPECT_EQ(italianText(whatModeCannotHold(map.cells, 4, MapMode::EightBpp)),
              "Il formato 8BPP non può contenere questo TileMap: 1 cella usa un tile oltre FF (la prima in colonna 1, "
              "riga 0, il tile 1FF); 1 cella ha una palette diversa da 0 (la prima in colonna 1, riga 0, la palette "
              "3); 2 celle sono capovolte (la prima in colonna 1, riga 0).");
    // FF is the highest tile that one byte holds, so this map is just within the limit.
    const DecodedMap plain = decodeRawMap(Bytes{0x05, 0x00, 0xFF, 0x00}, 2, 1, MapMode::FourBpp);
    EXPECT_EQ(italianText(whatModeCannotHold(plain.cells, 2, MapMode::EightBpp)), "");
    // A "8BPP testo" map keeps its high bits through a decoding and an encoding; one byte cannot hold them.
    const Bytes high{0x05, 0xF0, 0x06, 0x34};
    // The cells are 0xF005, tile 5 in palette 15, and 0x3406, tile 6 in palette 3 with the
    // horizontal flip. That makes two palettes but one flip in the message below.
    const DecodedMap text = decodeRawMap(high, 2, 1, MapMode::EightBppText);
    EXPECT_EQ(encodeRawCells(text.cells, MapMode::EightBppText), high);
    EXPECT_EQ(italianText(whatModeCannotHold(text.cells, 2, MapMode::EightBpp)),
              "Il formato 8BPP non può contenere questo TileMap: 2 celle hanno una palette diversa da 0 (la prima in "
              "colonna 0, riga 0, la palette 15); 1 cella è capovolta (la prima in colonna 1, riga 0).");
}

TEST(CommandLineMapData, InfoTellsSizesTilesPalettesAndFlips) {
    // The tiles are 0, 1FF, 5, 7 and 2, hence 5 different ones in 8 cells. A cell flipped both
    // ways is counted only under both, not also as a horizontal flip.
    EXPECT_EQ(italianLines(mapInfoLines("m.raw", sampleMap(), MapMode::FourBpp)),
              (std::vector<std::string>{"m.raw: 16 byte in 4BPP, 8 celle",
                                        "Dimensioni (colonne × righe): 1 × 8, 2 × 4, 4 × 2, 8 × 1; la più probabile, "
                                        "3 × 3, non ha esattamente 8 celle",
                                        "Tile: da 0 a 1FF, 5 diversi", "Palette: 0 (7 celle), 3 (1 cella)",
                                        "Flip: 1 cella in orizzontale, 1 cella in entrambi i sensi"}));
    // In 8BPP the added byte is a full cell, the seventeenth, and no stray. 17 is a prime, so only
    // a single row or a single column fits; the likeliest, 4 x 5, would have 20 cells.
    Bytes odd = sampleMap();
    odd.push_back(0x01);
    EXPECT_EQ(
        italianLines(mapInfoLines("m.raw", odd, MapMode::EightBpp)),
        (std::vector<std::string>{"m.raw: 17 byte in 8BPP, 17 celle",
                                  "Dimensioni (colonne × righe): 1 × 17, 17 × 1; la più probabile, 4 × 5, non "
                                  "ha esattamente 17 celle",
                                  "Tile: da 0 a FF, 8 diversi", "Palette: nessuna, il formato 8BPP non le registra",
                                  "Flip: nessuno, il formato 8BPP non li registra"}));
    // The first two bytes are one cell, tile 1; the third is reported but does not count as a
    // tile.
    EXPECT_EQ(
        italianLines(mapInfoLines("m.raw", Bytes{0x01, 0x00, 0x02}, MapMode::EightBppText)),
        (std::vector<std::string>{"m.raw: 3 byte in 8BPP testo, 1 cella e 1 byte che non fa una cella intera",
                                  "Dimensioni (colonne × righe): 1 × 1 (la più probabile)", "Tile: da 1 a 1, 1 diverso",
                                  "Palette: nessuna, il formato 8BPP testo non le registra", "Flip: nessuno"}));
    // Only the line of the sizes matters here, so the map is all zeros.
    const std::vector<std::string> prime = italianLines(mapInfoLines("p.raw", Bytes(257 * 263, 0), MapMode::EightBpp));
    EXPECT_EQ(prime[1], "Dimensioni: nessuna da 1 a 256 colonne e righe ha esattamente 67591 celle; la più probabile è "
                        "256 × 256");
}

// --json: the same numbers as the lines above, as one object; null where the mode keeps none.
TEST(CommandLineMapData, InfoAsJsonHasEveryNumber) {
    // Numbers are decimal here: the highest tile, 1FF in the lines, is 511. The palettes list only
    // those in use, and the size in screenblocks is null because 8 cells do not fill a block of 32
    // x 32.
    EXPECT_EQ(
        mapInfoJson("m.raw", mapFacts(sampleMap(), MapMode::FourBpp)),
        "{\"file\": \"m.raw\", \"mode\": \"4bpp\", \"order\": \"rows\", \"compression\": null, \"bytes\": 16, "
        "\"cells\": 8, \"strayBytes\": 0, "
        "\"likeliestSize\": {\"columns\": 3, \"rows\": 3}, \"likeliestFits\": false, \"sizes\": [{\"columns\": 1, "
        "\"rows\": 8}, {\"columns\": 2, \"rows\": 4}, {\"columns\": 4, \"rows\": 2}, {\"columns\": 8, \"rows\": 1}], "
        "\"screenblockSize\": null, \"tiles\": {\"distinct\": 5, \"lowest\": 0, \"highest\": 511}, \"palettes\": "
        "{\"0\": 7, \"3\": 1}, "
        "\"flips\": {\"horizontal\": 1, \"vertical\": 0, \"both\": 1}}");
    // The name holds quotes, a backslash and a line break, which must be escaped for the JSON to
    // stay valid. This mode has null palettes but real counts of flips, while 8BPP has null for
    // both.
    EXPECT_EQ(
        mapInfoJson("a \"b\"\\\n.raw", mapFacts(Bytes{0x01, 0x00, 0x02}, MapMode::EightBppText)),
        "{\"file\": \"a \\\"b\\\"\\\\\\u000a.raw\", \"mode\": \"8bpp-text\", \"order\": \"rows\", \"compression\": "
        "null, \"bytes\": 3, \"cells\": 1, "
        "\"strayBytes\": 1, \"likeliestSize\": {\"columns\": 1, \"rows\": 1}, \"likeliestFits\": true, \"sizes\": "
        "[{\"columns\": 1, \"rows\": 1}], \"screenblockSize\": null, \"tiles\": {\"distinct\": 1, \"lowest\": 1, "
        "\"highest\": 1}, "
        "\"palettes\": null, \"flips\": {\"horizontal\": 0, \"vertical\": 0, \"both\": 0}}");
    // An empty file still gets a likeliest size of 1 x 1, marked as not fitting. With no cells
    // there is no lowest or highest tile, so both are null and not 0.
    EXPECT_EQ(mapInfoJson("e.raw", mapFacts(Bytes{}, MapMode::EightBpp)),
              "{\"file\": \"e.raw\", \"mode\": \"8bpp\", \"order\": \"rows\", \"compression\": null, \"bytes\": 0, "
              "\"cells\": 0, \"strayBytes\": 0, "
              "\"likeliestSize\": {\"columns\": 1, \"rows\": 1}, \"likeliestFits\": false, \"sizes\": [], "
              "\"screenblockSize\": null, \"tiles\": "
              "{\"distinct\": 0, \"lowest\": null, \"highest\": null}, \"palettes\": null, \"flips\": null}");
    // A packed background of 64 x 32 cells read by rows: its packing and its size in screenblocks.
    const std::string packed =
        mapInfoJson("b.bin.lz", mapFacts(Bytes(4096, 0), MapMode::FourBpp, CellOrder::Rows, MapCompression::Lz77, 90));
    // The 90 is simply the file size passed in above; the 4096 bytes are the map after unpacking,
    // 2048 cells of two bytes.
    EXPECT_NE(packed.find("\"compression\": {\"format\": \"lz77\", \"fileBytes\": 90}"), std::string::npos) << packed;
    EXPECT_NE(packed.find("\"screenblockSize\": {\"columns\": 64, \"rows\": 32}"), std::string::npos) << packed;
    // The same bytes in the other order: the sizes are now only those made of whole screenblocks,
    // two here, with 64 x 32 first as the likeliest.
    const std::string inBlocks =
        mapInfoJson("b.bin", mapFacts(Bytes(4096, 0), MapMode::FourBpp, CellOrder::Screenblocks));
    EXPECT_NE(inBlocks.find("\"order\": \"screenblocks\""), std::string::npos) << inBlocks;
    EXPECT_NE(inBlocks.find("\"likeliestSize\": {\"columns\": 64, \"rows\": 32}, \"likeliestFits\": true, \"sizes\": "
                            "[{\"columns\": 64, \"rows\": 32}, {\"columns\": 32, \"rows\": 64}]"),
              std::string::npos)
        << inBlocks;
}

// A name that starts with a digit or is empty gets "map_" in front, and a C keyword gets "_map"
// behind. Replacement goes byte by byte: the "à" is two bytes in UTF-8 and leaves two underscores.
TEST(CommandLineSourceCode, NamesAreValidCIdentifiers) {
    const struct {
        const char* base;
        const char* name;
    } cases[] = {{"WorldRS", "WorldRS"}, {"World RS-2", "World_RS_2"}, {"1st", "map_1st"},
                 {"città", "citt__"},    {"int", "int_map"},           {"", "map_"}};
    for (const auto& c : cases) {
        EXPECT_EQ(cIdentifier(c.base), c.name) << c.base;
    }
}

TEST(CommandLineSourceCode, RowsOfTheMapAreRowsOfTheSource) {
    const Bytes bytes = sampleMap();
    // Two bytes a cell, 4 columns, 2 rows. The sizes must agree with the bytes: 2 * 4 * 2 = 16.
    const SourceData wide{bytes, 2, 4, 2, "4BPP", {}};
    // Header and source carry the same stamp of the map; another map has another.
    const std::string header = cHeader(wide, "m");
    const std::size_t at = header.find("#define M_STAMP ");
    ASSERT_NE(at, std::string::npos) << header;
    // The searched text is 16 characters long, and the stamp after it 11: "0x", eight hex digits
    // and "u". Its value is read from the header and not written into the test, which asks only
    // that the source repeat it.
    const std::string stamp = header.substr(at + 16, 11);
    ASSERT_EQ(stamp.size(), 11u);
    EXPECT_EQ(stamp.substr(0, 2), "0x");
    EXPECT_EQ(stamp.back(), 'u');
    Bytes other = bytes;
    // One changed bit with the same sizes, so only the contents can make the stamp differ.
    other[0] ^= 1;
    EXPECT_EQ(cHeader(SourceData{other, 2, 4, 2, "4BPP", {}}, "m").find(stamp), std::string::npos);
    // With another stamp the array below would have -1 elements, which no C compiler accepts. The
    // numbers are whole cells, low byte first in the map: FF 3D is printed as 0x3DFF.
    EXPECT_EQ(cSource(wide, "m", "m.h"),
              "/* Generato da Quendrel: TileMap di 4 x 2 celle, 4BPP. */\n"
              "#include \"m.h\"\n\n"
              "/* Il compilatore rifiuta questa riga se l'intestazione viene da un'altra conversione. */\n"
              "extern const char m_header_matches[(M_STAMP == " +
                  stamp +
                  ") ? 1 : -1];\n\n"
                  "const unsigned short m[M_LENGTH] __attribute__((aligned(4))) = {\n"
                  "    0x0000, 0x3DFF, 0x0005, 0x0007,\n"
                  "    0x0000, 0x0000, 0x0402, 0x0000,\n"
                  "};\n");
    // M_LENGTH counts cells, 4 * 2 = 8, and M_SIZE bytes, twice as many. The macros take the name
    // in capitals, the array keeps it as given.
    EXPECT_EQ(header, "/* Generato da Quendrel: TileMap di 4 x 2 celle, 4BPP. */\n"
                      "#ifndef M_H\n#define M_H\n\n"
                      "#define M_COLUMNS 4\n#define M_ROWS 2\n#define M_LENGTH 8\n#define M_SIZE 16\n"
                      "#define M_STAMP " +
                          stamp +
                          " /* il sorgente C ne porta lo stesso */\n\n"
                          "extern const unsigned short m[M_LENGTH];\n\n#endif /* M_H */\n");
    // The first 6 bytes read as one byte a cell give two lines of 3, so FF and 3D are now separate
    // cells on separate lines. For ARM, ".align 2" means 2 to the power of 2, the same 4 bytes
    // that the C source asks for.
    const SourceData narrow{std::span(bytes).first(6), 1, 3, 2, "8BPP", {}};
    EXPECT_EQ(assemblySource(narrow, "m"), "/* Generato da Quendrel: TileMap di 3 x 2 celle, 8BPP. */\n"
                                           "    .section .rodata\n    .align 2\n    .global m\n"
                                           "    .type m, %object\nm:\n"
                                           "    .byte 0x00, 0x00, 0xFF\n"
                                           "    .byte 0x3D, 0x05, 0x00\n"
                                           "    .size m, 6\n");
    // A row longer than 32 cells goes on over lines of 32.
    const Bytes row(40, 0x11);
    // 40 cells make a line of 32 and one of 8. The text searched for begins at the start of a line
    // and ends at ".size", so it matches only if the last line has exactly 8 values.
    const std::string longRow = assemblySource(SourceData{row, 1, 40, 1, "8BPP", {}}, "r");
    EXPECT_NE(longRow.find("    .byte 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11\n    .size"), std::string::npos);
}

} // namespace
} // namespace quendrel::cli
