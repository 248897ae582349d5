#pragma once

#include "editor/form1.h"

#include <string>

namespace quendrel {

// True when `sFileName` is not empty and names an existing, not hidden, file.
bool FileExists(const std::string& sFileName);

// The tutorial's file name in the program folder: "Tutorial" and the platform's
// executable suffix.
std::string tutorialFileName();

// "Strumenti" opening: each ready-made map and the tutorial are usable exactly
// while their file lies in the program folder (names matched in any letter case).
void mnuStrum_Click(Form1& form);

// "Importa" > "TileMap": the ready-made map read into the grids in the mode and
// at the size set now; "Mappa R/S" also gives a tall map its scroll bar.
void mnuImportaTileMapIntroRyby_Click(Form1& form);
void mnuImportaTileMapIntroSapphire_Click(Form1& form);
void mnuImportaTileMapIntroFireRed_Click(Form1& form);
void mnuImportaTileMapIntroLeafGreen_Click(Form1& form);
void mnuImportaTileMapIntroEmerald_Click(Form1& form);
void mnuImportaTileMapWorldRS_Click(Form1& form);

// "Tutorial - Creare Introduzioni In RF/LF": starts the tutorial as a separate
// program; a failure to start is told to the user.
void mnuTuto_Click(Form1& form);

} // namespace quendrel
