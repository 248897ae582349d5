/*
 * Turns what the command line has to say into Message values, each a kind with the values for its
 * placeholders, and leaves the wording to shown(). That uses the function last given to
 * setTranslation(), or Italian when there is none, so a message can be built before the language
 * is chosen. Where a count decides between singular and plural, the kind is picked while the
 * message is built. Counts of cells and reasons for a failure go in as messages of their own.
 * help(), version(), sizeText() and generatedComment() return finished text instead, which the
 * translation does not touch.
 */
#include "cli/texts.h"

#include "editor/palettefile.h"
#include "mapfile/rawcodec.h"

#ifndef QUENDREL_VERSION
#error "The build gives the program's version as QUENDREL_VERSION"
#endif

namespace quendrel::cli::texts {

namespace {

using K = MessageKind;

// "1 cella", "12 celle".
Message cellCount(std::size_t cells) { return Message(cells == 1 ? K::CellCountOne : K::CellCountMany, {cells}); }

// The items one after another, joined by `join` ("%1, %2").
Message listOf(const std::vector<Message>& items, MessageKind join) {
    // Starts empty, and that is also the result for no items. A caller that may have none has to
    // pick another sentence first, as infoPalettes does.
    Message list;
    for (const Message& item : items) {
        // Nests to the left, so a join with two placeholders serves a list of any length: a, b, c
        // becomes join(join(a, b), c). The first item is taken as it is, because joining it to the
        // empty list would put a separator in front.
        list = list.empty() ? item : Message(join, {list, item});
    }
    return list;
}

// The one slot that setTranslation writes and shown reads, hence the reference. A static inside
// the function is made at the first call, so it is ready even for a caller that runs during static
// initialisation. It begins as an empty function, which tests as false.
Translation& translation() {
    static Translation current;
    return current;
}

} // namespace

// Replaces the function for every later shown(), including for messages that already exist. Giving
// an empty function brings the Italian wording back.
void setTranslation(Translation t) { translation() = std::move(t); }

// The test comes first because calling an empty std::function throws std::bad_function_call. The
// language is looked up at each call and not stored in the message.
std::string shown(const Message& message) { return translation() ? translation()(message) : italianText(message); }

// One fixed Italian text that does not pass through shown(). The ranges, defaults and exit
// statuses in it are typed out by hand, so a change to an option's limits has to be made here as
// well. The last line ends with a line break, unlike version(), which has none.
std::string help() {
    return "Uso: quendrel [--mode MODO] [--layout ORDINE] [--size CxR] [TILESET [TILEMAP]]\n"
           "     quendrel render --tileset TILESET... --map TILEMAP [--size CxR] [--mode MODO]\n"
           "                     [--layout ORDINE] [--compress COMPR] [--first-tile N]\n"
           "                     [--palette PALETTE [--palette-bank N]] -o IMMAGINE\n"
           "     quendrel convert --map TILEMAP [--from-compress COMPR] [--size CxR] --from MODO\n"
           "                      [--layout ORDINE] --to FORMATO [--to-layout ORDINE]\n"
           "                      [--compress COMPR] -o USCITA\n"
           "     quendrel info --map TILEMAP [--mode MODO] [--layout ORDINE] [--compress COMPR] [--json]\n"
           "     quendrel import IMMAGINE [--mode MODO] [--flips yes|no] [--palettes N]\n"
           "                     [--palette-bank B] [--first-tile N] [--tileset-width N]\n"
           "                     [--keep-blank] [--tiles-format 4bpp|8bpp] [--layout ORDINE]\n"
           "                     [--compress COMPR] -o BASE\n"
           "\n"
           "Editor di mappe di tile 8 × 8 per sfondi in stile Game Boy Advance.\n"
           "Senza comando apre la finestra, con il TILESET e il TILEMAP indicati già aperti\n"
           "(un file .raw, .lz o .rl è il TILEMAP; un TILEMAP da solo chiede prima il TileSet).\n"
           "\n"
           "Comandi (non serve uno schermo):\n"
           "  render    scrive l'immagine della mappa che «Salva Immagine» scriverebbe\n"
           "  convert   converte un TileMap tra 4bpp, 8bpp e 8bpp-text, o in sorgente C o assembly\n"
           "  info      dice le dimensioni possibili, i tile, le palette e i flip di un TileMap\n"
           "  import    fa di un'immagine (PNG, BMP o GIF, lati multipli di 8) un TileSet, un\n"
           "            TileMap e le palette: BASE.png, BASE.bin, BASE.pal e BASE.gbapal\n"
           "\n"
           "Opzioni:\n"
           "  --tileset FILE     il TileSet: un'immagine GIF, BMP, JPEG o PNG, o grafica di tile\n"
           "                     .4bpp o .8bpp (32 o 64 byte a tile); dato più volte, i tile di\n"
           "                     ogni file seguono l'ultimo tile del file prima\n"
           "  --first-tile N     il numero del primo tile del TileSet, da 0 a 1023 (o 0x...): una\n"
           "                     cella con il tile T mostra il tile T − N del TileSet\n"
           "  --map FILE         il TileMap: un file grezzo (.raw), senza intestazione, o compresso\n"
           "                     come nei giochi GBA (.lz LZ77, .rl RL: si decomprime prima)\n"
           "  --size CxR         colonne e righe della mappa, da 1 a 256 (per esempio 32x32);\n"
           "                     senza, quelle che «Apri TileMap» propone per la lunghezza del file\n"
           "  --mode MODO        come è scritto il TileMap: 4bpp (predefinito), 8bpp o 8bpp-text\n"
           "  --layout ORDINE    l'ordine delle sue celle: rows, per righe (predefinito), o\n"
           "                     screenblocks, a blocchi di 32 × 32 come li legge il GBA (solo 4bpp\n"
           "                     e 8bpp-text, con colonne e righe multiple di 32)\n"
           "  --palette FILE     una palette JASC-PAL, GIMP, RIFF o BGR555 (.gbapal), o la tavola\n"
           "                     dei colori di un'immagine GIF, PNG o BMP: i tile nei suoi colori;\n"
           "                     tileset: quella del TileSet, come «Palette del TileSet»\n"
           "                     (il TileSet deve avere i colori indicizzati)\n"
           "  --palette-bank N   il banco, da 0 a 15, da cui cominciano i colori della palette\n"
           "                     (il colore 16 × N); gli altri banchi hanno i colori del TileSet\n"
           "  --from MODO        come è scritto il TileMap da convertire: 4bpp, 8bpp o 8bpp-text\n"
           "  --to FORMATO       4bpp, 8bpp, 8bpp-text, c (un array C e il suo .h) o asm\n"
           "                     (assembly GNU); c e asm tengono i byte del TileMap letto\n"
           "  --to-layout ORDINE l'ordine delle celle che convert scrive: rows o screenblocks;\n"
           "                     senza, quello di --layout (rows per 8bpp)\n"
           "  --compress COMPR   none, lz77 o rl: com'è compresso il TileMap letto (render, info)\n"
           "                     o il file scritto da convert (anche c e asm: l'array tiene i byte\n"
           "                     compressi); senza, come dice il nome del file (.lz, .rl), se no none\n"
           "  --from-compress COMPR  com'è compresso il TileMap da convertire; senza, come dice\n"
           "                     il nome del file\n"
           "  -o, --output FILE  il file da scrivere; per render .png, .bmp, .gif o .jpg;\n"
           "                     per import il nome BASE dei file che scrive\n"
           "  --json             per info: tutti i numeri in un oggetto JSON\n"
           "  --flips yes|no     per import: un tile specchiato è lo stesso tile con i flip\n"
           "                     (predefinito yes; mai in 8bpp, che non ha flip)\n"
           "  --palettes N       per import in 4bpp: al più N palette, da 1 a 16\n"
           "  --palette-bank B   per import in 4bpp: la prima palette usata, da 0 a 15 (predefinito 0)\n"
           "  --first-tile N     per import: il numero del primo tile, da 0 a 1023 (predefinito 0)\n"
           "  --tileset-width N  per import: i tile in una riga di BASE.png (predefinito 16)\n"
           "  --keep-blank       per import: il tile 0 è un tile vuoto, tutto sfondo\n"
           "  --tiles-format F   per import: anche i tile grezzi, BASE.4bpp (4bpp) o BASE.8bpp (8bpp)\n"
           "  --lang LINGUA      la lingua dei messaggi: it o en (senza, quella del sistema)\n"
           "  -h, --help         mostra questo aiuto ed esce\n"
           "      --version      mostra la versione ed esce\n"
           "\n"
           "Stato di uscita: 0 riuscito, 1 un file non si può leggere, usare o scrivere,\n"
           "2 la riga di comando è sbagliata. Un comando non riuscito non scrive nulla.\n"
           "Vedi anche quendrel(1).\n";
}

// Joins two adjacent string literals at compile time, so QUENDREL_VERSION has to be defined with
// its quotes; a bare number would not compile.
std::string version() { return "quendrel " QUENDREL_VERSION; }

Message useHelp() { return Message(K::UseHelp); }

// The view is turned into a std::string before it goes in, so the message is given text of its own
// and not a view into the caller's buffer. The functions below do the same with their views.
Message unknownOption(std::string_view option) { return Message(K::UnknownOption, {std::string(option)}); }

Message missingValue(std::string_view option) { return Message(K::MissingValue, {std::string(option)}); }

Message repeatedOption(std::string_view option) { return Message(K::RepeatedOption, {std::string(option)}); }

Message optionNotForCommand(std::string_view option, std::string_view command, std::string_view commands) {
    // A comma is what tells a list from a single name: "render, info" takes the plural wording and
    // "render" the singular. A caller must therefore separate the commands with commas.
    const bool several = commands.find(',') != std::string_view::npos;
    // For the window there is no command to name, so the sentence gets two values, the option and
    // the commands that take it. Otherwise the command goes between them, as the second of three.
    if (command.empty()) {
        return Message(several ? K::OptionOnlyForCommands : K::OptionOnlyForCommand,
                       {std::string(option), std::string(commands)});
    }
    return Message(several ? K::OptionNotForCommandButCommands : K::OptionNotForCommand,
                   {std::string(option), std::string(command), std::string(commands)});
}

Message missingOption(std::string_view option, std::string_view command) {
    // The values go in by placeholder number, not in the order of the parameters: the command is
    // first and the option second, so missingOption("--map", "info") gives {"info", "--map"}.
    // unexpectedArgument puts the command first too.
    return Message(K::MissingOption, {std::string(command), std::string(option)});
}

Message unexpectedArgument(std::string_view argument, std::string_view command) {
    return Message(K::UnexpectedArgument, {std::string(command), std::string(argument)});
}

Message tooManyFiles(std::string_view argument) { return Message(K::TooManyFilesForWindow, {std::string(argument)}); }

Message badSize(std::string_view value) { return Message(K::BadSize, {std::string(value)}); }

Message badMode(std::string_view option, std::string_view value) {
    // The rejected value comes before the option, the reverse of the parameters. badLayout,
    // badCompression, badNumber and badChoice begin with the same pair, so their wordings can
    // number the placeholders alike.
    return Message(K::BadMode, {std::string(value), std::string(option)});
}

Message badTarget(std::string_view value) { return Message(K::BadTarget, {std::string(value)}); }

Message badLayout(std::string_view option, std::string_view value) {
    return Message(K::BadLayout, {std::string(value), std::string(option)});
}

Message layoutNeedsTwoByteMode(std::string_view option) {
    return Message(K::LayoutNeedsTwoByteMode, {std::string(option)});
}

Message badCompression(std::string_view option, std::string_view value) {
    return Message(K::BadCompression, {std::string(value), std::string(option)});
}

Message unknownPictureFormat(std::string_view output) {
    return Message(K::UnknownPictureFormat, {std::string(output)});
}

Message badLanguage(std::string_view value) { return Message(K::UnknownLanguage, {std::string(value)}); }

Message badPaletteBank(std::string_view value) { return Message(K::BadPaletteBank, {std::string(value)}); }

Message paletteBankNeedsFile() { return Message(K::PaletteBankNeedsFile); }

Message badNumber(std::string_view option, std::string_view value, int lowest, int highest) {
    // The value stays text because it may not be a number at all, while the limits are numbers:
    // badNumber("--first-tile", "2000", 0, 1023) gives {"2000", "--first-tile", 0, 1023}.
    return Message(K::BadNumber, {std::string(value), std::string(option), lowest, highest});
}

Message badChoice(std::string_view option, std::string_view value, std::string_view choices) {
    return Message(K::BadChoice, {std::string(value), std::string(option), std::string(choices)});
}

Message flagTakesNoValue(std::string_view option) { return Message(K::FlagTakesNoValue, {std::string(option)}); }

Message importNeedsPicture() { return Message(K::ImportNeedsPicture); }

Message onlyInFourBpp(std::string_view option) { return Message(K::OnlyInFourBpp, {std::string(option)}); }

// Checks nothing itself; the caller has to have compared the two. With banks numbered 0 to 15, 5
// palettes from bank 12 would need banks 12 to 16, one too many.
Message palettesPastLastBank(int bank, int palettes) { return Message(K::PalettesPastLastBank, {bank, palettes}); }

// The reason goes in as a message and not as finished text, so its wording is left open until the
// whole sentence is shown. The other functions that take a reason as a Message do the same.
Message importPictureUnreadable(Message reason) { return Message(K::ImportPictureUnreadable, {std::move(reason)}); }

Message headerIsTheOutput(std::string_view output) { return Message(K::HeaderIsTheOutput, {std::string(output)}); }

// Takes a reason that is already worded, so a Message has to go through shown() first, as
// startQtProgram does. No line break is added. The parentheses around the choice are needed
// because + binds tighter than ?:.
std::string fileProblem(std::string_view file, std::string_view reason) {
    return std::string(kProgram) + ": " + (file.empty() ? std::string() : std::string(file) + ": ") +
           std::string(reason);
}

Message unreadableMap(Message reason) { return Message(K::MapUnreadable, {std::move(reason)}); }

Message emptyMap() { return Message(K::FileEmpty); }

Message mapTooLarge(std::size_t largestBytes, MapMode mode) {
    return Message(K::MapTooLarge, {largestBytes, modeMessage(mode)});
}

Message sizeDoesNotFit(std::size_t bytes, int columns, int rows, MapMode mode, std::size_t needed) {
    // `needed` goes before the mode here, though the parameters have it last. halfCellLeft has the
    // same parameters but puts the mode second, so the two lists of values cannot be swapped.
    return Message(K::SizeDoesNotFit, {bytes, columns, rows, needed, modeMessage(mode)});
}

Message halfCellLeft(std::size_t bytes, int columns, int rows, MapMode mode, std::size_t needed) {
    // For a map of 32 x 32 two-byte cells in a file of 2049 bytes, `needed` is 32 * 32 * 2 = 2048
    // and one byte is left over.
    return Message(K::HalfCellLeft, {bytes, modeMessage(mode), columns, rows, needed});
}

Message lessThanOneCell(std::size_t bytes, MapMode mode) {
    // The cell size is worked out from the mode, so the caller cannot pass one that disagrees with
    // it. In a two-byte mode this concerns a file of 1 byte.
    return Message(K::MapLessThanOneCell, {bytes, modeMessage(mode), bytesPerCell(mode)});
}

Message noSizeFits(std::size_t bytes, std::size_t cells, int columns, int rows, std::string_view exactSizes) {
    // With no exact size to offer, the sentence must not end in an empty suggestion, so it has a
    // kind of its own. The first four values are the same in both.
    if (exactSizes.empty()) {
        return Message(K::NoSizeFits, {bytes, cellCount(cells), columns, rows});
    }
    return Message(K::NoSizeFitsTryOne, {bytes, cellCount(cells), columns, rows, std::string(exactSizes)});
}

Message cannotHold(MapMode mode, const std::vector<Message>& kinds) {
    // Needs at least one kind of cell, since an empty list would leave a gap in the sentence. The
    // items are messages such as those of the three functions below.
    return Message(K::CannotHold, {modeMessage(mode), listOf(kinds, K::ListAndMore)});
}

Message tilesAboveFF(std::size_t cells, int column, int row, std::string_view tile) {
    // TilesAboveFFAt is the wording for one cell and TilesAboveFFAtMany the one for more; in the
    // next two functions the singular noun in the name marks the single cell. The count is passed
    // in both cases, so the placeholders keep their numbers.
    return Message(cells == 1 ? K::TilesAboveFFAt : K::TilesAboveFFAtMany, {cells, column, row, std::string(tile)});
}

Message palettesNotHeld(std::size_t cells, int column, int row, int palette) {
    return Message(cells == 1 ? K::PaletteNotHeldAt : K::PalettesNotHeldAt, {cells, column, row, palette});
}

Message flipsNotHeld(std::size_t cells, int column, int row) {
    return Message(cells == 1 ? K::FlipNotHeldAt : K::FlipsNotHeldAt, {cells, column, row});
}

Message paletteNeedsIndexedTileset() { return Message(K::PaletteNeedsIndexedTileset); }

Message palettePastLastColour(int bank, std::size_t colours) {
    // A bank starts at colour 16 × N, so 32 colours from bank 15 would run from 240 to 271, past
    // the last colour of 16 banks, 255. The third value depends on the number of colours alone,
    // not on the bank that was given.
    return Message(K::PalettePastLastColour, {bank, colours, lastFirstBank(colours)});
}

Message qtProgramNotStarted(Message reason) { return Message(K::QtProgramNotStarted, {std::move(reason)}); }

Message standardOutputFailed(Message reason) {
    // main passes an empty reason when errno stayed 0 after the flush. The sentence without a
    // cause is used then, so that no explanation is announced and left blank.
    return reason.empty() ? Message(K::StandardOutputFailed)
                          : Message(K::StandardOutputFailedBecause, {std::move(reason)});
}

Message tilesDrawnEmpty(std::size_t cells, std::string_view firstTile) {
    // The singular form drops the count, so the tile is its first value but the second one of the
    // plural: (1, "5") gives {"5"} and (3, "5") gives {3, "5"}.
    return cells == 1 ? Message(K::TileDrawnEmpty, {std::string(firstTile)})
                      : Message(K::TilesDrawnEmpty, {cells, std::string(firstTile)});
}

Message writeFailed(Message reason) { return Message(K::CannotWriteFileSentence, {std::move(reason)}); }

// Takes the Italian wording straight from the message's kind and goes round shown(), so generated
// source reads the same whichever language is in force.
std::string_view modeName(MapMode mode) { return messageSource(modeMessage(mode).kind()).italian; }

std::string sizeText(int columns, int rows) { return std::to_string(columns) + " × " + std::to_string(rows); }

// Spells the size with a plain x and not with sizeText(), whose × is not ASCII. The mode and the
// compression are inserted unchanged, so they have to be ASCII too. For (32, 64, "4BPP", "LZ77")
// the end reads "32 x 64 celle, 4BPP compresso in LZ77."
std::string generatedComment(int columns, int rows, std::string_view mode, std::string_view compression) {
    return "Generato da Quendrel: TileMap di " + std::to_string(columns) + " x " + std::to_string(rows) + " celle, " +
           std::string(mode) + (compression.empty() ? "" : " compresso in " + std::string(compression)) + ".";
}

Message infoFile(std::string_view file, std::size_t bytes, MapMode mode, std::size_t cells, std::size_t strayBytes) {
    // Stray bytes are the rest that fills no whole cell: 2049 bytes in a two-byte mode make 1024
    // cells and 1 stray byte. With none, the sentence leaves them out.
    if (strayBytes > 0) {
        return Message(K::InfoFileStray, {std::string(file), bytes, modeMessage(mode), cellCount(cells), strayBytes});
    }
    return Message(K::InfoFile, {std::string(file), bytes, modeMessage(mode), cellCount(cells)});
}

Message infoSizes(std::string_view likeliest, std::string_view others) {
    // An empty text stands for no other sizes, so the caller must not pass a placeholder such as a
    // dash.
    if (others.empty()) {
        return Message(K::InfoSizesLikeliest, {std::string(likeliest)});
    }
    return Message(K::InfoSizesLikeliestAndMore, {std::string(likeliest), std::string(others)});
}

Message likeliestDoesNotFit(std::string_view sizes, int columns, int rows, std::size_t cells) {
    return Message(K::InfoLikeliestDoesNotFit, {std::string(sizes), columns, rows, cellCount(cells)});
}

Message infoNoExactSize(std::size_t cells, int columns, int rows) {
    return Message(K::InfoNoExactSize, {cellCount(cells), columns, rows});
}

Message infoScreenblockSize(std::string_view size) { return Message(K::InfoScreenblockSize, {std::string(size)}); }

Message infoNoScreenblockSize(std::size_t cells) { return Message(K::InfoNoScreenblockSize, {cellCount(cells)}); }

Message infoTiles(std::string_view lowest, std::string_view highest, std::size_t distinct) {
    // The wording follows the number of different tiles, not of cells: a map filled with one tile
    // has distinct 1 however large it is, and its lowest and highest are then the same.
    return Message(distinct == 1 ? K::InfoTilesOne : K::InfoTilesMany,
                   {std::string(lowest), std::string(highest), distinct});
}

Message infoCompressed(std::string_view compression, std::size_t fileBytes) {
    return Message(K::InfoCompressed, {std::string(compression), fileBytes});
}

Message infoNoTiles() { return Message(K::InfoNoTiles); }

Message paletteUse(int palette, std::size_t cells) { return Message(K::PaletteUse, {palette, cellCount(cells)}); }

Message infoPalettes(const std::vector<Message>& used) {
    // The empty case is decided before listOf runs, because an empty list would leave the sentence
    // without its ending. Despite its name, ListOfTwo joins any number of entries, two at a time.
    return used.empty() ? Message(K::InfoNoPalettesUsed) : Message(K::InfoPalettes, {listOf(used, K::ListOfTwo)});
}

Message infoNoPalettes(MapMode mode) { return Message(K::InfoNoPalettesInMode, {modeMessage(mode)}); }

Message infoFlips(std::size_t horizontal, std::size_t vertical, std::size_t both) {
    std::vector<Message> parts;
    // Adds a part only for a count above zero, so the sentence never speaks of 0 cells. It holds
    // `parts` by reference and is used only while this function runs.
    const auto add = [&parts](std::size_t n, MessageKind how) {
        if (n > 0) {
            parts.push_back(Message(how, {cellCount(n)}));
        }
    };
    // The order of these calls is the order in the sentence: infoFlips(3, 0, 1) lists 3 cells
    // flipped horizontally, then 1 flipped both ways. At least one count must be above zero, or
    // the list is empty; infoNoFlips is the sentence for a map without flips.
    add(horizontal, K::Horizontally);
    add(vertical, K::Vertically);
    add(both, K::BothWays);
    return Message(K::InfoFlips, {listOf(parts, K::ListOfTwo)});
}

Message infoNoFlips() { return Message(K::InfoNoFlips); }

Message infoNoFlipsInMode(MapMode mode) { return Message(K::InfoNoFlipsInMode, {modeMessage(mode)}); }

} // namespace quendrel::cli::texts
