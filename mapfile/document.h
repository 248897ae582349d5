#pragma once

#include "editor/form1.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quendrel {

// The map as a document: its file, saving it, and the question before a
// command would lose what was not saved.

// "Salva TileMap": to the map's file, or where the save dialog says when it has
// none yet. True when the map was saved.
bool saveDocument(Form1& form);
void mnuSaveTilemap_Click(Form1& form);
// "Salva TileMap con nome...": always where the save dialog says.
bool saveDocumentAs(Form1& form);
void mnuSaveTilemapAs_Click(Form1& form);
// "Apri TileMap": the dialog, then the reader; the file becomes the map's.
void mnuApriTilemap_Click(Form1& form);
// The same for a file already chosen: what "Apri TileMap" does after its dialog.
// The file is read packed as `compression` says; without, as its name says
// (".lz", ".rl"). A damaged stream is said and changes nothing.
bool openMapFile(Form1& form, const std::string& path);
bool openMapFile(Form1& form, const std::string& path, MapCompression compression);
// What "Apri TileMap" asks before reading `path` in `mode` into a map of columns
// x rows (0 x 0 without cells): nothing when the file's length fits the map, or
// when it is too short for a cell or cannot be measured (the load then says what
// is wrong); else the question, which offers the likeliest size for the file, in
// a two-byte mode the cell order (`order` prefilled), and when the file is a GBA
// background of 64 x 32 or 64 x 64 cells that size in screenblocks besides
// (prefilled when `order` is screenblocks).
std::optional<MapSizeQuestion> fileSizeQuestion(const std::string& path, int columns, int rows, MapMode mode,
                                                CellOrder order = CellOrder::Rows);
// The same for `length` bytes of a map already read (a packed file, unpacked).
std::optional<MapSizeQuestion> sizeQuestionFor(std::uintmax_t length, int columns, int rows, MapMode mode,
                                               CellOrder order = CellOrder::Rows);

// A file chosen outside the dialogs (a recent file, a file dropped on the
// window): a tileset picture opens as "Apri TileSet" opens one, anything else as
// a map as "Apri TileMap" does, after the unsaved-work question, as one step.
// True when it opened.
bool openChosenFile(Form1& form, const std::string& path);
// "File recenti": item `index` opens its file; "Rimuovi i file mancanti".
void mnuRecente_Click(Form1& form, int index);
void mnuRimuoviMancanti_Click(Form1& form);

// Before a command that would lose changes not saved: asks whether to save
// them. "Sì" saves (a failed or cancelled save stops the command), "No" goes on,
// "Annulla" stops. True when the command may go on.
bool settleUnsavedWork(Form1& form);

} // namespace quendrel
