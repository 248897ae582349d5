#pragma once

#include "editor/form1.h"

#include <cstdint>
#include <span>
#include <string>

namespace quendrel {

// Raw tile map files. Headerless; cells row by row from the top-left. In 4BPP mode
// a cell is two bytes, the tile number and the attribute 16 x palette + flip
// (0, 4 horizontal, 8 vertical, 12 both); in 8BPP mode it is the tile number alone.

// Writes the map to `Filename` in the mode the "Metodo" menu says. The new file is
// written beside the old one and put in its place only once complete, so a failed
// save leaves the old file as it was; every outcome is told to the user.
void SalvaFileRaw(Form1& form, const std::string& Filename);
void SalvaFileRaw8bpp(Form1& form, const std::string& Filename);

// Reads a map file into the grids at the map's present size and draws it from the
// tileset. At the first failure the user is asked whether to go on; yes skips that
// and every later failure of the same load, no stops where the load is.
void CaricaRawFile(Form1& form, const std::string& Filename);
void CaricaRawFile8bpp(Form1& form, const std::string& Filename);
// The same from bytes already in memory, in the mode the menu says.
void CaricaRawBytes(Form1& form, std::span<const std::uint8_t> bytes);

// The bytes of one cell as the 4BPP writer puts them.
std::uint8_t tileByteOf(std::string_view tileText);
std::uint8_t attributeByteOf(std::string_view paletteText, std::string_view flipText);

// "Salva TileMap" and "Apri TileMap": the RAW dialogs, then the writer or the reader.
void mnuSaveTilemap_Click(Form1& form);
void mnuApriTilemap_Click(Form1& form);

// What the user is told.
inline constexpr const char* kTileMapSaved = "TileMap Salvato con successo!";
inline constexpr const char* kFileInUse =
    "Il file selezionato è utilizzato da un altro programma, l'operazione verrà annullata.";
inline constexpr const char* kFileInUseTitle = "Impossibile continuare";
inline constexpr const char* kLoadQuestion =
    "Si è verificato un errore durante il caricamento. Vuoi continuare ugualmente a caricare?";
// The message of a save that failed for any reason but access: the reason said
// from the errno, and the file.
std::string tileMapSaveFailureText(int error, const std::string& Filename);

} // namespace quendrel
