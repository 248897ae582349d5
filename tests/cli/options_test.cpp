// The command line's words: what each command takes, what it refuses and why.
#include "cli/import.h"
#include "cli/options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendrel::cli {
namespace {

// Takes the vector by value so that a case can write its words as a braced list. The words start
// after the program's name, so parse({}) stands for a start with nothing typed.
ParsedCommandLine parse(std::vector<std::string> words) { return parseCommandLine(words); }

// Both ways of giving a value, as the next word and after an equals sign, are mixed in one line,
// because they must fill the same fields. Most checks read the invocation without asking ok(), so
// a refused line shows up here as a wrong field.
TEST(CommandLineOptions, EachCommandTakesItsOptions) {
    const Invocation render = parse({"render", "--tileset", "t.gif", "--map=m.raw", "--size", "64x32", "--mode",
                                     "8bpp-text", "--palette", "p.pal", "-o", "out.PNG"})
                                  .invocation;
    EXPECT_EQ(render.command, Command::Render);
    EXPECT_EQ(render.tileset, "t.gif");
    EXPECT_EQ(render.map, "m.raw");
    // Columns come first, then rows: 64x32 is 64 across and 32 down.
    EXPECT_EQ(render.size, (SizeOption{64, 32}));
    EXPECT_EQ(render.mode, MapMode::EightBppText);
    EXPECT_EQ(render.palette, "p.pal");
    // An option not given stays unset, which is not the same as bank 0, a valid choice.
    EXPECT_FALSE(render.paletteBank);
    // This line lacks --tileset, which render requires, so the check relies on values already read
    // staying in the invocation when the parse ends with an error.
    EXPECT_EQ(parse({"render", "--palette", "p.gbapal", "--palette-bank=14"}).invocation.paletteBank, 14);
    EXPECT_EQ(render.output, "out.PNG");
    EXPECT_TRUE(render.appendedTilesets.empty());
    // Unset again, not 0: tile 0 is a number the user may ask for, as parseFirstTile("0") shows
    // below.
    EXPECT_FALSE(render.firstTile);
    // --tileset again appends, in order; --first-tile takes decimal or 0x hexadecimal.
    const Invocation several = parse({"render", "--tileset", "a.png", "--map", "m.raw", "--tileset=b.4bpp", "--tileset",
                                      "c.gif", "--first-tile", "0x1A0", "-o", "out.png"})
                                   .invocation;
    // The first --tileset keeps its own field and only the later ones go to the appended list, so
    // code that wants every tileset must read both.
    EXPECT_EQ(several.tileset, "a.png");
    EXPECT_EQ(several.appendedTilesets, (std::vector<std::string>{"b.4bpp", "c.gif"}));
    // 0x1A0 is 416 in decimal, inside the range of 0 to 1023.
    EXPECT_EQ(several.firstTile, 0x1A0);
    // The two ends of the range are accepted; 1024, the first number past it, is refused in the
    // table of usage errors.
    EXPECT_EQ(parseFirstTile("1023"), 1023);
    EXPECT_EQ(parseFirstTile("0"), 0);

    // Three looser spellings in one line: the mode in capitals, the target as a plain word, and
    // the value of -o joined to it with no space.
    const ParsedCommandLine convert = parse({"convert", "--map", "m.raw", "--from", "8BPP", "--to", "c", "-oout.c"});
    ASSERT_TRUE(convert.ok()) << convert.error;
    // The --from of convert fills the same field as --mode does elsewhere, so an invocation holds
    // one mode whichever option gave it.
    EXPECT_EQ(convert.invocation.mode, MapMode::EightBpp);
    EXPECT_EQ(convert.invocation.target, ConvertTarget::C);
    EXPECT_EQ(convert.invocation.output, "out.c");

    // No command name comes first, so these words belong to the window. The size uses the
    // multiplication sign instead of the letter x, and the word after "--" is a file although it
    // starts with a dash.
    const Invocation window = parse({"--mode", "8bpp", "--size", "30×20", "tiles.bmp", "--", "-map.raw"}).invocation;
    EXPECT_EQ(window.command, Command::Window);
    EXPECT_EQ(window.tileset, "tiles.bmp");
    EXPECT_EQ(window.map, "-map.raw");
    EXPECT_EQ(window.size, (SizeOption{30, 20}));
    EXPECT_EQ(parse({}).invocation.command, Command::Window);
    // A .raw file is the map wherever it stands, and alone it is the map still.
    const Invocation either = parse({"intro.RAW", "tiles.gif"}).invocation;
    // By position intro.RAW would be the tileset; its ending, in either case, moves it to the map
    // and leaves the other file as the tileset.
    EXPECT_EQ(either.tileset, "tiles.gif");
    EXPECT_EQ(either.map, "intro.RAW");
    const Invocation alone = parse({"intro.raw"}).invocation;
    // With the map as the only file the tileset stays empty, so code that opens the window's files
    // has to allow for a missing tileset.
    EXPECT_EQ(alone.tileset, "");
    EXPECT_EQ(alone.map, "intro.raw");
    // The .bin file is the map here by its place as the second file, unlike .raw, which is the map
    // in either place.
    EXPECT_EQ(parse({"tiles.gif", "map.bin"}).invocation.map, "map.bin");
    // So is a packed map: alone, a .lz or .rl file is the map too.
    EXPECT_EQ(parse({"glitter_map.bin.LZ"}).invocation.map, "glitter_map.bin.LZ");
    // The packed map stands first and still gives up the tileset's place, as a .raw file does.
    EXPECT_EQ(parse({"title.rl", "tiles.gif"}).invocation.tileset, "tiles.gif");
}

// --lang goes with the window and every command, before the command's name or
// anywhere after it; the last one given counts, as the window's choice reads it.
TEST(CommandLineOptions, LangGoesAnywhereWithEveryCommand) {
    // Expected results stand beside the words, so a new position for --lang needs only a new row.
    // The row with --help expects an empty language: the invocation that help yields does not
    // carry the choice made before it.
    const struct {
        std::vector<std::string> words;
        Command command;
        std::string language;
    } cases[] = {
        {{"--lang", "en"}, Command::Window, "en"},
        {{"tiles.gif", "--lang=it", "map.raw"}, Command::Window, "it"},
        {{"--lang", "en", "info", "--map", "m"}, Command::Info, "en"},
        {{"--lang=en", "--lang", "it", "info", "--map", "m"}, Command::Info, "it"},
        {{"info", "--map", "m", "--lang=en"}, Command::Info, "en"},
        {{"convert", "--lang", "en", "--map", "m", "--from", "4bpp", "--to", "c", "-o", "x.c"}, Command::Convert, "en"},
        {{"--lang", "it", "render", "--tileset", "t", "--map", "m", "-o", "x.png", "--lang", "en"},
         Command::Render,
         "en"},
        {{"--lang", "en", "--help"}, Command::Help, ""},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = parse(c.words);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        // The last word only labels a failure; it plays no part in the comparison.
        EXPECT_EQ(parsed.invocation.command, c.command) << c.words.back();
        EXPECT_EQ(parsed.invocation.language, c.language) << c.words.back();
    }
    // A window's files keep their places around it.
    const Invocation window = parse({"tiles.gif", "--lang=it", "map.raw"}).invocation;
    // If the language option were counted among the files, map.raw would be a third one and be
    // refused as too many.
    EXPECT_EQ(window.tileset, "tiles.gif");
    EXPECT_EQ(window.map, "map.raw");
}

TEST(CommandLineOptions, HelpAndVersionWinOverAnythingBeforeTheEndOfOptions) {
    EXPECT_EQ(parse({"--help"}).invocation.command, Command::Help);
    // The unknown --frob would be refused by itself, as the usage errors show, so the whole line
    // has to be searched for help before any error is settled on.
    EXPECT_EQ(parse({"render", "--frob", "-h"}).invocation.command, Command::Help);
    // A request for the version also excuses convert from the options it otherwise requires.
    EXPECT_EQ(parse({"convert", "--version"}).invocation.command, Command::Version);
    // After "--" nothing is an option any more, so --help becomes the first file of the window,
    // its tileset.
    EXPECT_EQ(parse({"--", "--help"}).invocation.tileset, "--help");
}

// Several rows have more than one thing wrong, so the table also fixes which fault is told.
// "render --first-tile 1024" lacks the required --tileset as well, yet the bad number is what the
// user reads: a value is judged before missing options are.
TEST(CommandLineOptions, UsageErrorsSayWhatIsWrong) {
    const struct {
        // Some rows look valid at first sight. "0x10" as a size means 0 columns by 10 rows, not
        // hexadecimal 16, and 0 is below the minimum. "--first-tile -1" takes the -1 as its value
        // despite the dash, so the complaint is about the number and not about an unknown option.
        // "EN" is refused because language codes keep their case, while modes do not.
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"render", "--frob"}, "opzione sconosciuta «--frob»"},
        {{"-x"}, "opzione sconosciuta «-x»"},
        {{"render", "--tileset"}, "l'opzione «--tileset» vuole un valore"},
        {{"info", "--map="}, "l'opzione «--map» vuole un valore"},
        {{"info", "--map", "a", "--map", "b"}, "l'opzione «--map» è data più di una volta"},
        {{"render", "--map", "m", "-o", "x.png"}, "il comando render vuole l'opzione «--tileset»"},
        {{"convert", "--map", "m", "--from", "4bpp", "-o", "x"}, "il comando convert vuole l'opzione «--to»"},
        {{"info"}, "il comando info vuole l'opzione «--map»"},
        {{"--palette", "p.pal"}, "l'opzione «--palette» vale solo con il comando render"},
        {{"convert", "--tileset", "t"},
         "l'opzione «--tileset» non vale per il comando convert (vale con il comando render)"},
        {{"info", "-o", "x"},
         "l'opzione «-o» non vale per il comando info (vale con i comandi render, convert, import)"},
        {{"info", "--map", "m", "extra"}, "il comando info prende i file con le sue opzioni: «extra» è di troppo"},
        {{"a", "b", "c"}, "la finestra apre un TileSet e un TileMap: «c» è di troppo"},
        {{"a.raw", "b.raw"}, "la finestra apre un TileSet e un TileMap: «b.raw» è di troppo"},
        {{"--size", "0x10"},
         "dimensioni non valide «0x10»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)"},
        {{"--size", "257x1"},
         "dimensioni non valide «257x1»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)"},
        {{"--size", "32"},
         "dimensioni non valide «32»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)"},
        {{"--size", "3x2x1"},
         "dimensioni non valide «3x2x1»: scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)"},
        {{"--mode", "16bpp"}, "modo non valido «16bpp» per «--mode»: scegli 4bpp, 8bpp o 8bpp-text"},
        {{"convert", "--from", "c"}, "modo non valido «c» per «--from»: scegli 4bpp, 8bpp o 8bpp-text"},
        {{"convert", "--to", "bin"}, "formato non valido «bin» per «--to»: scegli 4bpp, 8bpp, 8bpp-text, c o asm"},
        {{"render", "--tileset", "t", "--map", "m", "-o", "out.tiff"},
         "formato d'immagine sconosciuto per «out.tiff»: il nome deve finire in .png, .bmp, .gif o .jpg"},
        {{"render", "--tileset", "t", "--map", "m", "-o", "png"},
         "formato d'immagine sconosciuto per «png»: il nome deve finire in .png, .bmp, .gif o .jpg"},
        {{"convert", "--map", "m", "--from", "4bpp", "--to", "c", "-o", "map.h"},
         "«map.h» è il nome dell'intestazione che il sorgente C porta con sé: scegli un nome che finisca in .c"},
        {{"info", "--map", "m", "--lang", "fr"}, "lingua sconosciuta \"fr\" per --lang (ammesse: it, en)"},
        {{"--lang=EN"}, "lingua sconosciuta \"EN\" per --lang (ammesse: it, en)"},
        {{"--lang"}, "l'opzione «--lang» vuole un valore"},
        {{"render", "--palette", "p.pal", "--palette-bank", "16"},
         "banco non valido «16» per «--palette-bank»: scrivi un numero da 0 a 15"},
        {{"render", "--palette-bank=-1"}, "banco non valido «-1» per «--palette-bank»: scrivi un numero da 0 a 15"},
        {{"render", "--tileset", "t", "--map", "m", "--palette-bank", "2", "-o", "x.png"},
         "l'opzione «--palette-bank» vuole «--palette» con un file di palette o un'immagine"},
        {{"render", "--tileset", "t", "--map", "m", "--palette", "tileset", "--palette-bank", "2", "-o", "x.png"},
         "l'opzione «--palette-bank» vuole «--palette» con un file di palette o un'immagine"},
        {{"render", "--first-tile", "1024"},
         "primo tile non valido «1024» per «--first-tile»: scrivi un numero da 0 a 1023"},
        {{"render", "--first-tile", "-1"},
         "primo tile non valido «-1» per «--first-tile»: scrivi un numero da 0 a 1023"},
        {{"render", "--first-tile", "0x"},
         "primo tile non valido «0x» per «--first-tile»: scrivi un numero da 0 a 1023"},
        {{"render", "--first-tile", "12a"},
         "primo tile non valido «12a» per «--first-tile»: scrivi un numero da 0 a 1023"},
        {{"render", "--first-tile", "1", "--first-tile", "2"}, "l'opzione «--first-tile» è data più di una volta"},
    };
    for (const auto& c : cases) {
        const ParsedCommandLine parsed = parse(c.words);
        // The error is compared in its Italian wording, so changing a message means changing its
        // row here. The label is only the first word, which many rows share; the expected text
        // tells them apart.
        EXPECT_EQ(italianText(parsed.error), c.error) << c.words.front();
    }
}

// The .dib and .JPEG endings are accepted although the error for an unknown format names only
// four. The dot in the folder name dir.v2 must not be taken for the start of the ending.
TEST(CommandLineOptions, EveryPictureFormatOfTheExportIsAccepted) {
    for (const char* out : {"a.png", "a.bmp", "a.dib", "a.gif", "a.jpg", "a.JPEG", "dir.v2/a.Png"}) {
        EXPECT_TRUE(parse({"render", "--tileset", "t", "--map", "m", "-o", out}).ok()) << out;
    }
}

} // namespace
} // namespace quendrel::cli

namespace quendrel::cli {
namespace {

TEST(CommandLineOptions, ImportTakesItsPictureAndItsChoices) {
    // The picture is a plain word, not the value of an option, and NO in capitals must read as no.
    const ParsedCommandLine line = parseCommandLine(std::vector<std::string>{
        "import", "pic.png", "--flips=NO", "--palettes", "4", "--palette-bank", "2", "--first-tile", "10",
        "--tileset-width", "8", "--keep-blank", "--tiles-format", "4bpp", "-o", "bg.png"});
    ASSERT_TRUE(line.ok()) << line.error;
    const Invocation& in = line.invocation;
    EXPECT_EQ(in.command, Command::Import);
    EXPECT_EQ(in.picture, "pic.png");
    // The import's settings are worked out from the invocation by this call, which also fills in
    // what the user left out, as the second line below shows.
    const ImportOptions o = importOptionsOf(in);
    EXPECT_FALSE(o.flips);
    EXPECT_EQ(o.palettes, 4);
    EXPECT_EQ(o.paletteBank, 2);
    EXPECT_EQ(o.firstTile, 10);
    EXPECT_EQ(o.tilesetWidth, 8);
    EXPECT_TRUE(o.keepBlank);
    // The depth of the tiles is read from the invocation itself, as a number of bits and not as
    // the text "4bpp".
    EXPECT_EQ(in.import.tilesFormatBits, 4);
    // The output names a base for the import, so the picture ending is dropped: bg.png gives bg.
    EXPECT_EQ(importBaseOf(in.output), "bg");

    // Without --palettes, every palette from the first bank on.
    const ParsedCommandLine banked =
        parseCommandLine(std::vector<std::string>{"import", "p.png", "--palette-bank", "12", "-o", "b"});
    ASSERT_TRUE(banked.ok()) << banked.error;
    // Banks run from 0 to 15, so from bank 12 on there are 16 - 12 = 4 palettes left.
    EXPECT_EQ(importOptionsOf(banked.invocation).palettes, 4);
    // Flips are on unless --flips says no.
    EXPECT_TRUE(importOptionsOf(banked.invocation).flips);

    // Only a known ending is cut, in either case. An unknown one such as .tiles belongs to the
    // name, a dot in a folder is no ending, and a name that is nothing but an ending stays whole.
    for (const auto& [output, base] : std::vector<std::pair<std::string, std::string>>{{"bg", "bg"},
                                                                                       {"bg.GBAPAL", "bg"},
                                                                                       {"maps.v2/bg", "maps.v2/bg"},
                                                                                       {"bg.tiles", "bg.tiles"},
                                                                                       {".bin", ".bin"}}) {
        EXPECT_EQ(importBaseOf(output), base) << output;
    }
}

} // namespace
} // namespace quendrel::cli
