#pragma once

// The Italian texts of the messages the tests expect, as the window shows them
// under the Italian interface (the core words them from toolkit/message.cpp).
namespace quendrel {

inline constexpr const char* kTileMapSaved = "TileMap Salvato con successo!";
inline constexpr const char* kFileInUse =
    "Il file selezionato è utilizzato da un altro programma, l'operazione verrà annullata.";
inline constexpr const char* kFileInUseTitle = "Impossibile continuare";
inline constexpr const char* kMapNeedsATilesetText =
    "Per aprire un TileMap apri prima un TileSet: le celle si disegnano con i suoi tile.";
inline constexpr const char* kUnsavedWorkQuestion = "Il TileMap contiene modifiche non salvate. Vuoi salvarle?";
// The first line of the question a load that meets a problem asks; its cause follows on the second.
inline constexpr const char* kLoadQuestion =
    "Si è verificato un errore durante il caricamento. Vuoi continuare ugualmente a caricare?";
inline constexpr const char* kTruecolourTilesetText = "TileSet a colori reali: le palette non si possono mostrare";

} // namespace quendrel
