#pragma once

#include "editor/mapcell.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Every text the command line shows, in one place, so that a translation finds
// them all here: the help, the usage errors and what the commands print. The
// window's own messages, which render passes on, stay where the window has them.
namespace quendrel::cli::texts {

inline constexpr std::string_view kProgram = "quendrel";

// The texts here are Italian; what prints them passes each through shown(), which
// the program's entry points at the catalogue of the language in force. Until
// then, and under the Italian interface, a text is shown as it is.
using Translation = std::function<std::string(const std::string& italian)>;
void setTranslation(Translation translation);
std::string shown(const std::string& italian);

// --help and --version.
std::string help();
std::string version();

// A usage error is one line, then this one.
inline constexpr std::string_view kUseHelp = "Usa «quendrel --help» per l'elenco dei comandi e delle opzioni.";

// Usage errors.
std::string unknownOption(std::string_view option);
std::string missingValue(std::string_view option);
std::string repeatedOption(std::string_view option);
// `command` is empty for the window; `commands` lists the commands that take the option.
std::string optionNotForCommand(std::string_view option, std::string_view command, std::string_view commands);
std::string missingOption(std::string_view option, std::string_view command);
std::string unexpectedArgument(std::string_view argument, std::string_view command);
std::string tooManyFiles(std::string_view argument);
std::string badSize(std::string_view value);
std::string badMode(std::string_view option, std::string_view value);
std::string badTarget(std::string_view value);
std::string unknownPictureFormat(std::string_view output);
std::string headerIsTheOutput(std::string_view output);
std::string badLanguage(std::string_view value);

// A problem with a file: "quendrel: FILE: reason", one line ("quendrel: reason" without a file).
std::string fileProblem(std::string_view file, std::string_view reason);

// Why a map file cannot be taken.
std::string unreadableMap(std::string_view reason);
std::string emptyMap();
std::string mapTooLarge(std::size_t largestBytes, std::string_view mode);
std::string sizeDoesNotFit(std::size_t bytes, int columns, int rows, std::string_view mode, std::size_t needed);
// `exactSizes` lists the sizes that hold the cells exactly (maybe none).
std::string noSizeFits(std::size_t bytes, std::size_t cells, int columns, int rows, std::string_view exactSizes);
// What a mode cannot hold: the sentence, and each kind of cell it concerns.
std::string cannotHold(std::string_view mode, std::string_view kinds);
std::string tilesAboveFF(std::size_t cells, int column, int row, std::string_view tile);
std::string palettesNotHeld(std::size_t cells, int column, int row, int palette);
std::string flipsNotHeld(std::size_t cells, int column, int row);
std::string paletteNeedsIndexedTileset();
std::string writeFailed(std::string_view reason);

// The names of the modes, as the menu "Metodo" has them: "4BPP", "8BPP", "8BPP testo".
std::string_view modeName(MapMode mode);
// "64 × 64".
std::string sizeText(int columns, int rows);

// The comment on top of generated source code (ASCII only: any toolchain reads it).
std::string generatedComment(int columns, int rows, std::string_view mode);

// What info prints.
std::string infoFile(std::string_view file, std::size_t bytes, std::string_view mode, std::size_t cells,
                     std::size_t strayBytes);
std::string infoSizes(std::string_view sizes);
inline constexpr std::string_view kLikeliest = " (la più probabile)";
std::string likeliestDoesNotFit(int columns, int rows, std::size_t cells);
std::string infoNoExactSize(std::size_t cells, int columns, int rows);
std::string infoTiles(std::string_view lowest, std::string_view highest, std::size_t distinct);
inline constexpr std::string_view kInfoNoTiles = "Tile: nessuno";
std::string paletteUse(int palette, std::size_t cells);
std::string infoPalettes(std::string_view used);
std::string infoNoPalettes(std::string_view mode);
std::string infoFlips(std::size_t horizontal, std::size_t vertical, std::size_t both);
inline constexpr std::string_view kInfoNoFlips = "Flip: nessuno";
std::string infoNoFlipsInMode(std::string_view mode);

} // namespace quendrel::cli::texts
