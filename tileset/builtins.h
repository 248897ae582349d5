#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// One of the six tilesets built into the program, by its holder.
enum class BuiltInTileset { Ruby, Sapphire, FireRed, LeafGreen, Emerald, World };

// "Strumenti" > "Importa" > "TileSet": makes a built-in picture the tileset.
// Unlike "Apri TileSet" it keeps the map picture until the repaint, keeps the
// block size, and leaves the tileset scroll bars alone; "Mappa R/S" also gives
// a tall map its vertical scroll bar.
void importBuiltInTileset(Form1& form, BuiltInTileset which);

void mnuImportaTilesetIntroRuby_Click(Form1& form);
void mnuImportaTilesetIntroSapphire_Click(Form1& form);
void mnuImportaTilesetIntroFireRed_Click(Form1& form);
void mnuImportaTilesetIntroLeafGreen_Click(Form1& form);
void mnuImportaTilesetIntroEmerald_Click(Form1& form);
void mnuImportaTilesetWorldRS_Click(Form1& form);

} // namespace quendrel
