#pragma once

#include "editor/form1.h"

namespace quendrel {

// Connects "Apri TileMap", "Salva TileMap", "Salva Immagine", the "Strumenti"
// menu's opening, the ready-made maps and the tutorial to their handlers.
void wireMapFileHandlers(Form1& form);

} // namespace quendrel
