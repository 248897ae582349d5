#pragma once

#include "editor/mapdocument.h"
#include "editor/mapwriter.h"
#include "editor/selectionstate.h"
#include "editor/tilemap.h"
#include "editor/tilesetindex.h"
#include "toolkit/controls.h"
#include "toolkit/picturefile.h"
#include "toolkit/platform.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quendrel {

// A hidden holder of one built-in tileset picture.
struct PictureHolder {
    explicit PictureHolder(std::string name) : name(std::move(name)) {}
    std::string name;
    Picture picture;       // loaded on first use
    ColourIndexes colours; // its colour indexes, for a picture that has them
};

// The main window's state: the editor's fields, the tileset index, the three map
// grids and every control of the window. The handlers of the editor's units work
// on it; the layout tables (app/layout.cpp) give the controls their places and
// first states. The controls are grouped by the area of the window they sit in,
// each with its caption as the tables give it ("" for none) and its role.
class Form1 {
public:
    explicit Form1(Platform& platform);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& platform;
    std::string caption;  // the title bar: "Quendrel"
    Message captionParts; // what the title was worded from (see partsOf)

    // --- Tileset area: the frame "TileSet" and the opened tileset picture. ---
    Frame Frame2{"Frame2"};         // "TileSet": frame of the tileset; a click writes the tile's X and Y here
    Container Picture3{"Picture3"}; // "": clips the tileset view, which the scroll bars move inside it
    PictureView picPart{"picPart"}; // "": the tileset picture; a click or left drag chooses the tiles to paint
    Shape shpSelectedTile{"shpSelectedTile"}; // "": outline over picPart marking the chosen tile or block
    Shape Shape3{"Shape3"};                   // "": rounded mark beneath Picture3; a tileset load hides it
    ScrollBar HScroll1{"HScroll1", true};     // "": scrolls the tileset view sideways, one tile a step
    ScrollBar VScroll{"VScroll", false};      // "": scrolls the tileset view up and down, one tile a step

    // --- Map area: the frame "Raw" and the map being edited. ---
    Frame Frame1{"Frame1"};                   // "Raw": frame of the map; shows the column and row last addressed
    Container picConteiner{"picConteiner"};   // "": clips the map view, which the scroll bars move inside it
    PictureView Picture2{"Picture2"};         // "": the map picture; left paints, right picks up (or fills after Ctrl)
    Shape Shape1{"Shape1"};                   // "": the map cursor over Picture2, as large as the selection
    Shape shpMapSelection{"shpMapSelection"}; // "": outline of the cells selected on the map (Shift and a drag)
    Shape shpFloatingPaste{"shpFloatingPaste"}; // "": outline of a paste that follows the pointer until a click
    Shape Shape2{"Shape2"};                     // "": rounded mark beneath picConteiner; a tileset load hides it
    ScrollBar HScroll2{"HScroll2", true};       // "": scrolls the map view sideways, one tile a step
    ScrollBar VScroll1{"VScroll1", false};      // "": scrolls the map view up and down, one tile a step

    // --- Tile information column: the frame "Info Tileset", what the next paint puts down. ---
    Frame Frame3{"Frame3"};           // "Info Tileset": frame of the tile information column
    PictureView Picture1{"Picture1"}; // "": the chosen tile enlarged, mirrored as the flip boxes say
    Line Line1{"Line1"};              // "": preview grid, vertical line at a quarter of the width
    Line Line2{"Line2"};              // "": preview grid, vertical line at half the width
    Line Line6{"Line6"};              // "": preview grid, vertical line at three quarters of the width
    Line Line5{"Line5"};              // "": preview grid, horizontal line at a quarter of the height
    Line Line3{"Line3"};              // "": preview grid, horizontal line at half the height
    Line Line4{"Line4"};              // "": preview grid, horizontal line at three quarters of the height
    Label Label4{"Label4"};           // "N°": "N° " and the chosen tile's number, which a one-tile paint records
    CheckBox Check1{"Check1"};        // "Flip Orizzontale": the next paint mirrors the tile left to right
    CheckBox Check2{"Check2"};        // "Flip Verticale": the next paint mirrors the tile top to bottom
    Label Label1{"Label1"};           // "Grandezza:": heading of the selection size buttons
    Button Command3{"Command3"};      // "Default": the selection back to one tile, and the preview redrawn
    Button Command1{"Command1"};      // "+": the selection one tile wider and one tile higher
    Button Command7{"Command7"};      // "++": the selection two tiles wider and two tiles higher
    Label Label7{"Label7"};           // "Altezza:": row label of the selection height buttons
    Button Command10{"Command10"};    // "+": the selection one tile higher
    Button Command12{"Command12"};    // "++": the selection two tiles higher
    Label Label6{"Label6"};           // "Larghezza:": row label of the selection width buttons
    Button Command11{"Command11"};    // "+": the selection one tile wider
    Button Command13{"Command13"};    // "++": the selection two tiles wider
    Button Command8{"Command8"};      // "<": the previous outline form of the selection and the map cursor
    Shape Shape4{"Shape4"};           // "": sample of the outline form, and where that form (0 ... 5) is kept
    Button Command9{"Command9"};      // ">": the next outline form of the selection and the map cursor
    ComboBox Combo1{"Combo1"};        // "<Palette>": the palette the next paint records, "Pal 0 [01]" ... "Pal F [16]"
    Label Label5{"Label5"};           // "Palette:": "Palette: " and the chosen palette in hexadecimal

    // --- Map size column: the frame "Info RAW", one row or column at a time. ---
    Frame Frame4{"Frame4"};      // "Info RAW": frame of the map size buttons
    Label Label2{"Label2"};      // "Altezza:": row label of the map height buttons
    Button Command4{"Command4"}; // "-": the map one row shorter (as "Decrementa Altezza")
    Button Command2{"Command2"}; // "+": the map one row taller (as "Incrementa Altezza")
    Label Label3{"Label3"};      // "Larghezza:": row label of the map width buttons
    Button Command6{"Command6"}; // "-": the map one column narrower (as "Decrementa Larghezza")
    Button Command5{"Command5"}; // "+": the map one column wider (as "Incrementa Larghezza")

    // --- Status bar along the bottom of the window. ---
    StatusBar StatusBar1{"StatusBar1"}; // "": tileset coordinates, map size in twips, the tileset's name

    // --- Dialogs and the pictures the window keeps out of sight. ---
    FileDialog CommonDialog1{"CommonDialog1"}; // "Apri": picks a tileset picture to open
    FileDialog CommonDialog2{"CommonDialog2"}; // "Salva": picks where the map picture is exported
    FileDialog CommonDialog3{"CommonDialog3"}; // "Apri RAW": picks a raw tile map to open
    FileDialog CommonDialog4{"CommonDialog4"}; // "Salva RAW": picks where the raw tile map is saved
    FileDialog CommonDialog5{"CommonDialog5"}; // "Carica palette": picks a palette file
    // The built-in tilesets of "Importa" > "TileSet", never shown themselves.
    PictureHolder World{"World"}, Ruby{"Ruby"}, Sapphire{"Sapphire"};
    PictureHolder FireRed{"FireRed"}, LeafGreen{"LeafGreen"}, Emerald{"Emerald"};

    // --- Menus, in the order they show; an empty caption is a separator. ---
    MenuItem mnuFile{"mnuFile"};               // "File"
    MenuItem mnuApriTileset{"mnuApriTileset"}; // "Apri TileSet": opens a tileset, paints the map with its first tile
    MenuItem Sep{"Sep"};                       // "": separator in "File"
    MenuItem mnuApriTilemap{"mnuApriTilemap"}; // "Apri TileMap": loads a raw tile map as "Metodo" says
    MenuItem mnuSaveTilemap{"mnuSaveTilemap"}; // "Salva TileMap": saves the map to its file (the dialog the first time)
    MenuItem mnuSaveTilemapAs{"mnuSaveTilemapAs"}; // "Salva TileMap con nome...": saves the map where the dialog says
    MenuItem sepp{"sepp"};                         // "": separator in "File"
    MenuItem mnuSaveImage{"mnuSaveImage"};         // "Salva Immagine": exports the map picture as a picture file
    MenuItem mnuRecenti{"mnuRecenti"};             // "File recenti": the last tilesets and maps opened or saved
    std::array<MenuItem, 10> mnuRecente;           // "1 nome" ...: opens that file; greyed when it is gone
    MenuItem sepRecenti{"sepRecenti"};             // "": separator in "File recenti"
    MenuItem mnuRimuoviMancanti{"mnuRimuoviMancanti"}; // "Rimuovi i file mancanti": drops the greyed ones
    MenuItem seep{"seep"};                             // "": separator in "File"
    MenuItem mnuEsci{"mnuEsci"};                       // "Esci": ends the program, asking first for unsaved work

    MenuItem mnuModifica{"mnuModifica"};       // "Modifica"
    MenuItem mnuAnnulla{"mnuAnnulla"};         // "Annulla": undoes the last change of the map, and names it
    MenuItem mnuRipeti{"mnuRipeti"};           // "Ripeti": redoes the last change undone, and names it
    MenuItem sepModifica{"sepModifica"};       // "": separator in "Modifica"
    MenuItem mnuTaglia{"mnuTaglia"};           // "Taglia": the selected cells into the clipboard, then cleared
    MenuItem mnuCopia{"mnuCopia"};             // "Copia": the selected cells into the clipboard
    MenuItem mnuIncolla{"mnuIncolla"};         // "Incolla": the clipboard floats over the map until a click places it
    MenuItem mnuElimina{"mnuElimina"};         // "Elimina": the selected cells cleared
    MenuItem mnuPennello{"mnuPennello"};       // "Usa come pennello": the clipboard becomes what a click paints
    MenuItem mnuDeseleziona{"mnuDeseleziona"}; // "Deseleziona": drops the paste, the brush or the selection

    MenuItem mnuVisualizza{"mnuVisualizza"};         // "Visualizza"
    MenuItem mnuCaricaPalette{"mnuCaricaPalette"};   // "Carica palette...": a palette file (JASC-PAL, GIMP, BGR555)
    MenuItem mnuPaletteTileset{"mnuPaletteTileset"}; // "Palette del TileSet": the indexed tileset's colour table
    MenuItem mnuMostraColori{"mnuMostraColori"};     // "Mostra colori delle palette": tiles in their palette's colours
    // The views' zoom and the marks drawn above them; the face handles these, and
    // nothing they do reaches the map, its picture or its export.
    MenuItem sepVista{"sepVista"};                     // "": separator in "Visualizza"
    MenuItem mnuIngrandisci{"mnuIngrandisci"};         // "Ingrandisci": the view under the pointer one step larger
    MenuItem mnuRiduci{"mnuRiduci"};                   // "Riduci": the view under the pointer one step smaller
    MenuItem mnuDimensioniReali{"mnuDimensioniReali"}; // "Dimensioni reali": the view under the pointer at 1 x
    MenuItem sepSegni{"sepSegni"};                     // "": separator in "Visualizza"
    MenuItem mnuGriglia{"mnuGriglia"};                 // "Griglia dei tile": the tile grid over both views
    MenuItem mnuNumeriTile{"mnuNumeriTile"};           // "Numeri dei tile": tile numbers in hexadecimal, from 2 x
    MenuItem mnuFlipPalette{"mnuFlipPalette"}; // "Flip e palette delle celle": each map cell's flips and palette

    MenuItem mnuStrum{"mnuStrum"};             // "Strumenti": opening it offers the tile maps and tutorial found
    MenuItem mnMetodo{"mnMetodo"};             // "Metodo": how raw tile maps are read and written
    MenuItem mn4bpp{"mn4bpp"};                 // "4BPP": two bytes a cell, with palette and flips
    MenuItem mn8bpp{"mn8bpp"};                 // "8BPP": one byte a cell, the tile number alone
    MenuItem mn8bppText{"mn8bppText"};         // "8BPP testo": two bytes a cell, tile and flips, for 256-colour text
    MenuItem mnuRaw{"mnuRaw"};                 // "Dimensioni RAW": the map size buttons as menu items
    MenuItem altezza{"altezza"};               // "Incrementa Altezza": as Command2, the map one row taller
    MenuItem DecrementaA{"DecrementaA"};       // "Decrementa Altezza": as Command4, the map one row shorter
    MenuItem seep2{"seep2"};                   // "": separator in "Dimensioni RAW"
    MenuItem incrementalarg{"incrementalarg"}; // "Incrementa Larghezza": as Command5, the map one column wider
    MenuItem DecrementaLa{"DecrementaLa"};     // "Decrementa Larghezza": as Command6, the map one column narrower
    MenuItem seep5{"seep5"};                   // "": separator in "Dimensioni RAW"
    MenuItem mnuImpostaDimensioni{"mnuImpostaDimensioni"}; // "Imposta dimensioni...": columns and rows at once
    MenuItem mnuDimensioni{"mnuDimensioni"};               // "Dimensioni Predefinite": ready-made map sizes
    MenuItem mnuIntro{"mnuIntro"};               // "Intro R/S & FR/LF (4 BPP)": the map size of those intro screens
    MenuItem mnuMappaRS{"mnuMappaRS"};           // "Mappa R/S (8BPP)": the map size of the Ruby/Sapphire world map
    MenuItem seep4{"seep4"};                     // "": separator in "Strumenti"
    MenuItem mnuRidisegna{"mnuRidisegna"};       // "Ridisegna Immagine": every map cell painted with the first tile
    MenuItem mnuCancellaImmy{"mnuCancellaImmy"}; // "Cancella Immagine": empties the map picture and every cell
    MenuItem mnPaletteMain{"mnPaletteMain"};     // "Cambio di Tutte le Palette": one palette for the whole map
    std::array<MenuItem, 16> mnPalette;          // "Palette": "Palette 1" ... "Palette 16": that palette on every cell
    MenuItem Separatore{"Separatore"};           // "": separator in "Strumenti"
    MenuItem mnuImporta{"mnuImporta"};           // "Importa": the built-in tilesets and tile maps
    // "TileSet": the built-in tilesets, each opened as "Apri TileSet" opens a file; each item
    // below names its picture holder.
    MenuItem mnuImportaTileset{"mnuImportaTileset"};
    MenuItem mnuImportaTilesetIntroRuby{"mnuImportaTilesetIntroRuby"};           // "Intro Ruby": Ruby
    MenuItem mnuImportaTilesetIntroSapphire{"mnuImportaTilesetIntroSapphire"};   // "Intro Sapphire": Sapphire
    MenuItem mnuImportaTilesetIntroFireRed{"mnuImportaTilesetIntroFireRed"};     // "Intro Fire Red": FireRed
    MenuItem mnuImportaTilesetIntroLeafGreen{"mnuImportaTilesetIntroLeafGreen"}; // "Intro Leaf Green": LeafGreen
    MenuItem mnuImportaTilesetIntroEmerald{"mnuImportaTilesetIntroEmerald"};     // "Intro Emerald": Emerald
    MenuItem Seopa{"Seopa"};                                                     // "": separator in "TileSet"
    MenuItem mnuImportaTilesetWorldRS{"mnuImportaTilesetWorldRS"};               // "Mappa R/S": World
    // "TileMap": the tile map files that lie beside the program, each loaded as "Apri TileMap" loads one;
    // each item below names its file and is enabled only while that file is there.
    MenuItem mnuImportaTileMap{"mnuImportaTileMap"};
    MenuItem mnuImportaTileMapIntroRyby{"mnuImportaTileMapIntroRyby"};           // "Intro Ruby": Ruby.raw
    MenuItem mnuImportaTileMapIntroSapphire{"mnuImportaTileMapIntroSapphire"};   // "Intro Sapphire": Sapphire.raw
    MenuItem mnuImportaTileMapIntroFireRed{"mnuImportaTileMapIntroFireRed"};     // "Intro Fire Red": FireRed.raw
    MenuItem mnuImportaTileMapIntroLeafGreen{"mnuImportaTileMapIntroLeafGreen"}; // "Intro Leaf Green": LeafGreen.raw
    MenuItem mnuImportaTileMapIntroEmerald{"mnuImportaTileMapIntroEmerald"};     // "Intro Emerald": Emerald.raw
    MenuItem Seopaa{"Seopaa"};                                                   // "": separator in "TileMap"
    MenuItem mnuImportaTileMapWorldRS{"mnuImportaTileMapWorldRS"};               // "Mappa R/S": WorldRS.raw
    MenuItem Separatore3{"Separatore3"};                                         // "": separator in "Strumenti"
    // "Tutorial - Creare Introduzioni In RF/LF": starts the tutorial program that lies beside the editor.
    MenuItem mnuTuto{"mnuTuto"};

    MenuItem mnuInfo{"mnuInfo"};                 // "Informazioni"
    MenuItem mnuInformazioni{"mnuInformazioni"}; // "Info sul programma": shows the About box

    // The menu bar's top-level menus, left to right.
    std::vector<MenuItem*> menuBar;

    // --- Fields and state: what the handlers read and write besides the controls. ---
    std::int32_t CellX = 0;       // tile column last addressed, on the tileset or the map
    std::int32_t CellY = 0;       // tile row last addressed, on the tileset or the map
    std::int32_t TilesetCols = 0; // tiles across the tileset
    std::int32_t TilesetRows = 0; // tiles down the tileset
    std::int32_t SelCol = 0;      // tileset column of the selection's top-left tile
    std::int32_t SelRow = 0;      // tileset row of the selection's top-left tile
    bool CtrlHeld = false;        // Ctrl went down over the map and no right click has come since

    // The map itself, apart from the window: cells, mode, tileset index, palettes,
    // file and history. The map's size is its cells'; the fields the handlers
    // have always read are worked out from them.
    MapDocument doc;
    int MapMaxCol() const { return doc.cells.maxCol(); } // index of the map's last column, -1 without cells
    int MapMaxRow() const { return doc.cells.maxRow(); } // index of the map's last row, -1 without cells

    // The one path that writes the cells and draws them into the map picture
    // Picture2 (declared above, as it must be before the writer), and the three
    // grids that show the cells as text.
    MapWriter mapWriter{doc.cells, Picture2};
    CellTextGrid MapTiles{doc.cells, CellTextGrid::Field::Tile};
    CellTextGrid MapPalettes{doc.cells, CellTextGrid::Field::Palette};
    CellTextGrid MapFlips{doc.cells, CellTextGrid::Field::Flip};
    PictureView colouredTile{"colouredTile"}; // one tile in its palette's colours, for the previews

    bool quitConfirmed = false;           // the user has agreed to end the program
    std::vector<std::string> recentFiles; // the newest first, at most ten

    // Editing beyond painting: plain values the handlers keep and the face shows.
    CellArea mapSelection;       // cells chosen with Shift and a left drag; the face outlines it over Picture2
    MapClipboard clipboard;      // cells copied or cut; a value, so another map of the same tileset can take it
    CellArea floatingPaste;      // the clipboard's cells following the pointer until a left click places them
    bool clipboardBrush = false; // a left click stamps the clipboard instead of the tileset selection
    MapGesture mapGesture;       // what the press on the map now held began
    TilesetDrag tilesetDrag;     // the left press on the tileset a drag spans a block from
    std::string mapPointerText;  // the cell under the pointer, its tile, palette and flips; "" off the map
    Message mapPointerParts;     // what mapPointerText was worded from

    // Lookups by designer name, for the layout table and for tests; nullptr
    // when there is no such control.
    Control* control(std::string_view name);
    MenuItem* menu(std::string_view name);
    FileDialog* dialog(std::string_view name);
    // The same lookups for a check that only reads; they change nothing.
    const Control* control(std::string_view name) const { return const_cast<Form1*>(this)->control(name); }
    const MenuItem* menu(std::string_view name) const { return const_cast<Form1*>(this)->menu(name); }
    const FileDialog* dialog(std::string_view name) const { return const_cast<Form1*>(this)->dialog(name); }
    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<MenuItem*>& menus() const { return m_menus; }

private:
    std::vector<Control*> m_controls;
    std::vector<MenuItem*> m_menus;
};

} // namespace quendrel
