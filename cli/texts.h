#pragma once

#include "editor/mapcell.h"
#include "toolkit/message.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every text the command line shows, in one place, so that a translation finds
// them all here: the help, the usage errors and what the commands print. The
// window's own messages, which render passes on, stay where the window has them.
namespace quendrel::cli::texts {

inline constexpr std::string_view kProgram = "quendrel";

// Every message here is a value (toolkit/message.h); what prints one words it
// with shown(), which the program's entry points at the catalogue of the
// language in force. Until then, and under the Italian interface, a message is
// worded in Italian.
using Translation = std::function<std::string(const Message& message)>;
void setTranslation(Translation translation);
std::string shown(const Message& message);

// --help and --version.
std::string help();
std::string version();

// A usage error is one line, then this one.
Message useHelp();

// Usage errors.
Message unknownOption(std::string_view option);
Message missingValue(std::string_view option);
Message repeatedOption(std::string_view option);
// `command` is empty for the window; `commands` lists the commands that take the option.
Message optionNotForCommand(std::string_view option, std::string_view command, std::string_view commands);
Message missingOption(std::string_view option, std::string_view command);
Message unexpectedArgument(std::string_view argument, std::string_view command);
Message tooManyFiles(std::string_view argument);
Message badSize(std::string_view value);
Message badMode(std::string_view option, std::string_view value);
Message badTarget(std::string_view value);
Message badLayout(std::string_view option, std::string_view value);
Message layoutNeedsTwoByteMode(std::string_view option);
Message badCompression(std::string_view option, std::string_view value);
Message unknownPictureFormat(std::string_view output);
Message headerIsTheOutput(std::string_view output);
Message badLanguage(std::string_view value);
Message badPaletteBank(std::string_view value);
Message paletteBankNeedsFile();
Message badNumber(std::string_view option, std::string_view value, int lowest, int highest);
// `choices` as the user writes them: "yes, no".
Message badChoice(std::string_view option, std::string_view value, std::string_view choices);
Message flagTakesNoValue(std::string_view option);
Message importNeedsPicture();
Message onlyInFourBpp(std::string_view option);
Message palettesPastLastBank(int bank, int palettes);
Message importPictureUnreadable(Message reason);

// A problem with a file: "quendrel: FILE: reason", one line ("quendrel: reason" without a file).
std::string fileProblem(std::string_view file, std::string_view reason);

// Why a map file cannot be taken.
Message unreadableMap(Message reason);
Message emptyMap();
Message mapTooLarge(std::size_t largestBytes, MapMode mode);
Message sizeDoesNotFit(std::size_t bytes, int columns, int rows, MapMode mode, std::size_t needed);
// A file whose last byte is half a cell: the map of columns x rows would hold `needed` of its `bytes`.
Message halfCellLeft(std::size_t bytes, int columns, int rows, MapMode mode, std::size_t needed);
// A file of fewer bytes than one cell takes: no map at all.
Message lessThanOneCell(std::size_t bytes, MapMode mode);
// `exactSizes` lists the sizes that hold the cells exactly (maybe none).
Message noSizeFits(std::size_t bytes, std::size_t cells, int columns, int rows, std::string_view exactSizes);
// What a mode cannot hold: the sentence, and each kind of cell it concerns.
Message cannotHold(MapMode mode, const std::vector<Message>& kinds);
Message tilesAboveFF(std::size_t cells, int column, int row, std::string_view tile);
Message palettesNotHeld(std::size_t cells, int column, int row, int palette);
Message flipsNotHeld(std::size_t cells, int column, int row);
Message paletteNeedsIndexedTileset();
// The palette's colours do not fit from the bank given on.
Message palettePastLastColour(int bank, std::size_t colours);
// The program over Qt (the window, render) could not be started.
Message qtProgramNotStarted(Message reason);
// What a command printed could not be written (`reason` may be empty).
Message standardOutputFailed(Message reason);
// Cells that name tiles the tileset lacks, drawn empty by render.
Message tilesDrawnEmpty(std::size_t cells, std::string_view firstTile);
Message writeFailed(Message reason);

// The names of the modes: modeMessage (mapfile/rawcodec.h).
// The same in Italian, for the comment of generated source code.
std::string_view modeName(MapMode mode);
// "64 × 64".
std::string sizeText(int columns, int rows);

// The comment on top of generated source code (ASCII only: any toolchain reads it).
std::string generatedComment(int columns, int rows, std::string_view mode, std::string_view compression = {});

// What info prints.
Message infoFile(std::string_view file, std::size_t bytes, MapMode mode, std::size_t cells, std::size_t strayBytes);
// The likeliest size, and the others that hold the cells exactly ("" for none).
Message infoSizes(std::string_view likeliest, std::string_view others);
Message likeliestDoesNotFit(std::string_view sizes, int columns, int rows, std::size_t cells);
Message infoNoExactSize(std::size_t cells, int columns, int rows);
// The GBA background that holds the cells in screenblocks ("64 × 32"); none of the sizes that fit them.
Message infoScreenblockSize(std::string_view size);
Message infoNoScreenblockSize(std::size_t cells);
Message infoTiles(std::string_view lowest, std::string_view highest, std::size_t distinct);
Message infoNoTiles();
Message infoCompressed(std::string_view compression, std::size_t fileBytes);
Message paletteUse(int palette, std::size_t cells);
Message infoPalettes(const std::vector<Message>& used);
Message infoNoPalettes(MapMode mode);
Message infoFlips(std::size_t horizontal, std::size_t vertical, std::size_t both);
Message infoNoFlips();
Message infoNoFlipsInMode(MapMode mode);

} // namespace quendrel::cli::texts
