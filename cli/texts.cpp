#include "cli/texts.h"

#include "editor/palettes.h"

#ifndef QUENDREL_VERSION
#error "The build gives the program's version as QUENDREL_VERSION"
#endif

namespace quendrel::cli::texts {

namespace {

std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// "1 cella", "12 celle".
std::string cellCount(std::size_t cells) { return std::to_string(cells) + (cells == 1 ? " cella" : " celle"); }

std::string place(int column, int row) { return "colonna " + std::to_string(column) + ", riga " + std::to_string(row); }

Translation& translation() {
    static Translation current;
    return current;
}

} // namespace

void setTranslation(Translation t) { translation() = std::move(t); }

std::string shown(const std::string& italian) { return translation() ? translation()(italian) : italian; }

std::string help() {
    return "Uso: quendrel [--mode MODO] [--size CxR] [TILESET [TILEMAP]]\n"
           "     quendrel render --tileset TILESET --map TILEMAP [--size CxR] [--mode MODO]\n"
           "                     [--palette PALETTE] -o IMMAGINE\n"
           "     quendrel convert --map TILEMAP [--size CxR] --from MODO --to FORMATO -o USCITA\n"
           "     quendrel info --map TILEMAP [--mode MODO]\n"
           "\n"
           "Editor di mappe di tile 8 × 8 per sfondi in stile Game Boy Advance.\n"
           "Senza comando apre la finestra, con il TILESET e il TILEMAP indicati già aperti\n"
           "(un file .raw è il TILEMAP; un TILEMAP da solo chiede prima il TileSet).\n"
           "\n"
           "Comandi (non serve uno schermo):\n"
           "  render    scrive l'immagine della mappa che «Salva Immagine» scriverebbe\n"
           "  convert   converte un TileMap tra 4bpp, 8bpp e 8bpp-text, o in sorgente C o assembly\n"
           "  info      dice le dimensioni possibili, i tile, le palette e i flip di un TileMap\n"
           "\n"
           "Opzioni:\n"
           "  --tileset FILE     il TileSet: un'immagine GIF, BMP, JPEG o PNG\n"
           "  --map FILE         il TileMap: un file grezzo (.raw), senza intestazione\n"
           "  --size CxR         colonne e righe della mappa, da 1 a 256 (per esempio 32x32);\n"
           "                     senza, quelle che «Apri TileMap» propone per la lunghezza del file\n"
           "  --mode MODO        come è scritto il TileMap: 4bpp (predefinito), 8bpp o 8bpp-text\n"
           "  --palette FILE     una palette JASC-PAL, GIMP, RIFF o BGR555: i tile nei suoi colori\n"
           "                     (il TileSet deve avere i colori indicizzati)\n"
           "  --from MODO        come è scritto il TileMap da convertire: 4bpp, 8bpp o 8bpp-text\n"
           "  --to FORMATO       4bpp, 8bpp, 8bpp-text, c (un array C e il suo .h) o asm\n"
           "                     (assembly GNU); c e asm tengono i byte del TileMap letto\n"
           "  -o, --output FILE  il file da scrivere; per render .png, .bmp, .gif o .jpg\n"
           "  --lang LINGUA      la lingua dei messaggi: it o en (senza, quella del sistema)\n"
           "  -h, --help         mostra questo aiuto ed esce\n"
           "      --version      mostra la versione ed esce\n"
           "\n"
           "Stato di uscita: 0 riuscito, 1 un file non si può leggere, usare o scrivere,\n"
           "2 la riga di comando è sbagliata. Un comando non riuscito non scrive nulla.\n"
           "Vedi anche quendrel(1).\n";
}

std::string version() { return "quendrel " QUENDREL_VERSION; }

std::string unknownOption(std::string_view option) { return "opzione sconosciuta " + quoted(option); }

std::string missingValue(std::string_view option) { return "l'opzione " + quoted(option) + " vuole un valore"; }

std::string repeatedOption(std::string_view option) {
    return "l'opzione " + quoted(option) + " è data più di una volta";
}

std::string optionNotForCommand(std::string_view option, std::string_view command, std::string_view commands) {
    const std::string where = commands.find(',') == std::string_view::npos ? "il comando " : "i comandi ";
    if (command.empty()) {
        return "l'opzione " + quoted(option) + " vale solo con " + where + std::string(commands);
    }
    return "l'opzione " + quoted(option) + " non vale per il comando " + std::string(command) + " (vale con " + where +
           std::string(commands) + ")";
}

std::string missingOption(std::string_view option, std::string_view command) {
    return "il comando " + std::string(command) + " vuole l'opzione " + quoted(option);
}

std::string unexpectedArgument(std::string_view argument, std::string_view command) {
    return "il comando " + std::string(command) + " prende i file con le sue opzioni: " + quoted(argument) +
           " è di troppo";
}

std::string tooManyFiles(std::string_view argument) {
    return "la finestra apre un TileSet e un TileMap: " + quoted(argument) + " è di troppo";
}

std::string badSize(std::string_view value) {
    return "dimensioni non valide " + quoted(value) +
           ": scrivi colonne x righe, da 1 a 256 ciascuna (per esempio 32x32)";
}

std::string badMode(std::string_view option, std::string_view value) {
    return "modo non valido " + quoted(value) + " per " + quoted(option) + ": scegli 4bpp, 8bpp o 8bpp-text";
}

std::string badTarget(std::string_view value) {
    return "formato non valido " + quoted(value) + " per «--to»: scegli 4bpp, 8bpp, 8bpp-text, c o asm";
}

std::string unknownPictureFormat(std::string_view output) {
    return "formato d'immagine sconosciuto per " + quoted(output) + ": il nome deve finire in .png, .bmp, .gif o .jpg";
}

std::string badLanguage(std::string_view value) {
    return "lingua sconosciuta \"" + std::string(value) + "\" per --lang (ammesse: it, en)";
}

std::string headerIsTheOutput(std::string_view output) {
    return quoted(output) +
           " è il nome dell'intestazione che il sorgente C porta con sé: scegli un nome che finisca in .c";
}

std::string fileProblem(std::string_view file, std::string_view reason) {
    return std::string(kProgram) + ": " + (file.empty() ? std::string() : std::string(file) + ": ") +
           std::string(reason);
}

std::string unreadableMap(std::string_view reason) {
    return "Impossibile leggere il file: " + std::string(reason) + ".";
}

std::string emptyMap() { return "Il file è vuoto."; }

std::string mapTooLarge(std::size_t largestBytes, std::string_view mode) {
    return "Il file è più grande di qualunque mappa: 256 × 256 celle sono " + std::to_string(largestBytes) +
           " byte in " + std::string(mode) + ".";
}

std::string sizeDoesNotFit(std::size_t bytes, int columns, int rows, std::string_view mode, std::size_t needed) {
    return "Il file ha " + std::to_string(bytes) + " byte, ma la mappa di " + sizeText(columns, rows) +
           " celle ne richiede " + std::to_string(needed) + " in " + std::string(mode) + ".";
}

std::string noSizeFits(std::size_t bytes, std::size_t cells, int columns, int rows, std::string_view exactSizes) {
    const std::string start = "Il file ha " + std::to_string(bytes) + " byte, " + cellCount(cells) +
                              ", ma la mappa più probabile, di " + sizeText(columns, rows) +
                              " celle, non ha tante celle";
    if (exactSizes.empty()) {
        return start + "; nessuna mappa da 1 a 256 colonne e righe le ha.";
    }
    return start + ": indica con --size una delle dimensioni che le hanno (" + std::string(exactSizes) + ").";
}

std::string cannotHold(std::string_view mode, std::string_view kinds) {
    return "Il formato " + std::string(mode) + " non può contenere questo TileMap: " + std::string(kinds) + ".";
}

std::string tilesAboveFF(std::size_t cells, int column, int row, std::string_view tile) {
    return cellCount(cells) + (cells == 1 ? " usa" : " usano") + " un tile oltre FF (la prima in " +
           place(column, row) + ", il tile " + std::string(tile) + ")";
}

std::string palettesNotHeld(std::size_t cells, int column, int row, int palette) {
    return cellCount(cells) + (cells == 1 ? " ha" : " hanno") + " una palette diversa da 0 (la prima in " +
           place(column, row) + ", la palette " + std::to_string(palette) + ")";
}

std::string flipsNotHeld(std::size_t cells, int column, int row) {
    return cellCount(cells) + (cells == 1 ? " è capovolta" : " sono capovolte") + " (la prima in " +
           place(column, row) + ")";
}

std::string paletteNeedsIndexedTileset() {
    return std::string(kTruecolourTilesetText) + " (--palette vuole un TileSet a colori indicizzati: GIF, o PNG e "
                                                 "BMP con tavolozza).";
}

std::string writeFailed(std::string_view reason) {
    return "Impossibile scrivere il file: " + std::string(reason) + ".";
}

std::string_view modeName(MapMode mode) {
    switch (mode) {
    case MapMode::EightBpp:
        return "8BPP";
    case MapMode::EightBppText:
        return "8BPP testo";
    case MapMode::FourBpp:
        break;
    }
    return "4BPP";
}

std::string sizeText(int columns, int rows) { return std::to_string(columns) + " × " + std::to_string(rows); }

std::string generatedComment(int columns, int rows, std::string_view mode) {
    return "Generato da Quendrel: TileMap di " + std::to_string(columns) + " x " + std::to_string(rows) + " celle, " +
           std::string(mode) + ".";
}

std::string infoFile(std::string_view file, std::size_t bytes, std::string_view mode, std::size_t cells,
                     std::size_t strayBytes) {
    std::string line =
        std::string(file) + ": " + std::to_string(bytes) + " byte in " + std::string(mode) + ", " + cellCount(cells);
    if (strayBytes > 0) {
        line += " e " + std::to_string(strayBytes) + " byte che non fa una cella intera";
    }
    return line;
}

std::string infoSizes(std::string_view sizes) { return "Dimensioni (colonne × righe): " + std::string(sizes); }

std::string likeliestDoesNotFit(int columns, int rows, std::size_t cells) {
    return "; la più probabile, " + sizeText(columns, rows) + ", non ha esattamente " + cellCount(cells);
}

std::string infoNoExactSize(std::size_t cells, int columns, int rows) {
    return "Dimensioni: nessuna da 1 a 256 colonne e righe ha esattamente " + cellCount(cells) +
           "; la più probabile è " + sizeText(columns, rows);
}

std::string infoTiles(std::string_view lowest, std::string_view highest, std::size_t distinct) {
    return "Tile: da " + std::string(lowest) + " a " + std::string(highest) + ", " + std::to_string(distinct) +
           (distinct == 1 ? " diverso" : " diversi");
}

std::string paletteUse(int palette, std::size_t cells) {
    return std::to_string(palette) + " (" + cellCount(cells) + ")";
}

std::string infoPalettes(std::string_view used) {
    return "Palette: " + (used.empty() ? std::string("nessuna") : std::string(used));
}

std::string infoNoPalettes(std::string_view mode) {
    return "Palette: nessuna, il formato " + std::string(mode) + " non le registra";
}

std::string infoFlips(std::size_t horizontal, std::size_t vertical, std::size_t both) {
    std::string parts;
    const auto add = [&parts](std::size_t n, const char* what) {
        if (n > 0) {
            parts += (parts.empty() ? "" : ", ") + cellCount(n) + " " + what;
        }
    };
    add(horizontal, "in orizzontale");
    add(vertical, "in verticale");
    add(both, "in entrambi i sensi");
    return "Flip: " + parts;
}

std::string infoNoFlipsInMode(std::string_view mode) {
    return "Flip: nessuno, il formato " + std::string(mode) + " non li registra";
}

} // namespace quendrel::cli::texts
