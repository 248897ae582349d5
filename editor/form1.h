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
#include <functional>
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
// each named by its role and made with the key the layout tables know it by.
class Form1 {
public:
    explicit Form1(Platform& platform);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& platform;
    std::string caption;  // the title bar: "Quendrel"
    Message captionParts; // what the title was worded from (see partsOf)

    // --- Tileset area: the frame "TileSet" and the opened tileset picture. ---
    Frame tilesetFrame{"Frame2"};          // frame of the tileset; a click writes the tile's X and Y here
    Container tilesetViewport{"Picture3"}; // clips the tileset view, which the scroll bars move inside it
    PictureView tilesetView{"picPart"};    // the tileset picture; a click or left drag chooses the tiles to paint
    Shape tilesetSelectionOutline{"shpSelectedTile"}; // outline over tilesetView marking the chosen tile or block
    Shape tilesetEmptyMark{"Shape3"};                 // rounded mark beneath tilesetViewport; a tileset load hides it
    ScrollBar tilesetHorizontalScrollBar{"HScroll1", true}; // scrolls the tileset view sideways, one tile a step
    ScrollBar tilesetVerticalScrollBar{"VScroll", false};   // scrolls the tileset view up and down, one tile a step

    // --- Map area: the frame "Raw" and the map being edited. ---
    Frame mapFrame{"Frame1"};                     // frame of the map; shows the column and row last addressed
    Container mapViewport{"picConteiner"};        // clips the map view, which the scroll bars move inside it
    PictureView mapView{"Picture2"};              // the map picture; left paints, right picks up (or fills after Ctrl)
    Shape mapCursor{"Shape1"};                    // the map cursor over mapView, as large as the selection
    Shape mapSelectionOutline{"shpMapSelection"}; // outline of the cells selected on the map (Shift and a drag)
    Shape floatingPasteOutline{"shpFloatingPaste"};     // outline of a paste that follows the pointer until a click
    Shape mapEmptyMark{"Shape2"};                       // rounded mark beneath mapViewport; a tileset load hides it
    ScrollBar mapHorizontalScrollBar{"HScroll2", true}; // scrolls the map view sideways, one tile a step
    ScrollBar mapVerticalScrollBar{"VScroll1", false};  // scrolls the map view up and down, one tile a step

    // --- Tile information column: the frame "Info Tileset", what the next paint puts down. ---
    Frame tileInfoFrame{"Frame3"};                  // frame of the tile information column
    PictureView tilePreview{"Picture1"};            // the chosen tile enlarged, mirrored as the flip boxes say
    Line previewLineAtQuarterWidth{"Line1"};        // preview grid, vertical line at a quarter of the width
    Line previewLineAtHalfWidth{"Line2"};           // preview grid, vertical line at half the width
    Line previewLineAtThreeQuartersWidth{"Line6"};  // preview grid, vertical line at three quarters of the width
    Line previewLineAtQuarterHeight{"Line5"};       // preview grid, horizontal line at a quarter of the height
    Line previewLineAtHalfHeight{"Line3"};          // preview grid, horizontal line at half the height
    Line previewLineAtThreeQuartersHeight{"Line4"}; // preview grid, horizontal line at three quarters of the height
    Label tileNumberLabel{"Label4"};              // "N° " and the chosen tile's number, which a one-tile paint records
    CheckBox horizontalFlipCheckBox{"Check1"};    // the next paint mirrors the tile left to right
    CheckBox verticalFlipCheckBox{"Check2"};      // the next paint mirrors the tile top to bottom
    Label blockSizeHeading{"Label1"};             // heading of the selection size buttons
    Button resetBlockButton{"Command3"};          // the selection back to one tile, and the preview redrawn
    Button growBlockButton{"Command1"};           // the selection one tile wider and one tile higher
    Button growBlockByTwoButton{"Command7"};      // the selection two tiles wider and two tiles higher
    Label blockHeightLabel{"Label7"};             // row label of the selection height buttons
    Button tallerBlockButton{"Command10"};        // the selection one tile higher
    Button tallerBlockByTwoButton{"Command12"};   // the selection two tiles higher
    Label blockWidthLabel{"Label6"};              // row label of the selection width buttons
    Button widerBlockButton{"Command11"};         // the selection one tile wider
    Button widerBlockByTwoButton{"Command13"};    // the selection two tiles wider
    Button previousOutlineFormButton{"Command8"}; // the previous outline form of the selection and the map cursor
    Shape outlineFormSample{"Shape4"};            // sample of the outline form, and where that form (0 ... 5) is kept
    Button nextOutlineFormButton{"Command9"};     // the next outline form of the selection and the map cursor
    ComboBox paletteComboBox{"Combo1"};           // the palette the next paint records, "Pal 0 [01]" ... "Pal F [16]"
    Label paletteLabel{"Label5"};                 // "Palette: " and the chosen palette in hexadecimal
    Label firstTileLabel{"lblPrimoTile"};         // row label of the first tile's number
    SpinBox firstTileField{"txtPrimoTile"};       // the number of the tileset's first tile, as the game loads it

    // --- Map size column: the frame "Info RAW", one row or column at a time. ---
    Frame mapSizeFrame{"Frame4"};             // frame of the map size buttons
    Label mapHeightLabel{"Label2"};           // row label of the map height buttons
    Button removeMapRowButton{"Command4"};    // the map one row shorter (as "Decrementa Altezza")
    Button addMapRowButton{"Command2"};       // the map one row taller (as "Incrementa Altezza")
    Label mapWidthLabel{"Label3"};            // row label of the map width buttons
    Button removeMapColumnButton{"Command6"}; // the map one column narrower (as "Decrementa Larghezza")
    Button addMapColumnButton{"Command5"};    // the map one column wider (as "Incrementa Larghezza")

    // --- Status bar along the bottom of the window. ---
    StatusBar statusBar{"StatusBar1"}; // tileset coordinates, map size in twips, the tileset's name

    // --- Dialogs and the pictures the window keeps out of sight. ---
    FileDialog openTilesetDialog{"CommonDialog1"};   // picks a tileset picture to open
    FileDialog saveImageDialog{"CommonDialog2"};     // picks where the map picture is exported
    FileDialog openTileMapDialog{"CommonDialog3"};   // picks a raw tile map to open
    FileDialog saveTileMapDialog{"CommonDialog4"};   // picks where the raw tile map is saved
    FileDialog loadPaletteDialog{"CommonDialog5"};   // picks a palette file
    FileDialog importPictureDialog{"CommonDialog6"}; // picks a picture to import as tileset, map and palettes
    FileDialog saveTilesetDialog{"CommonDialog7"};   // picks where the tileset is saved, as a picture or tile graphics
    // The built-in tilesets of "Importa" > "TileSet", never shown themselves.
    PictureHolder World{"World"}, Ruby{"Ruby"}, Sapphire{"Sapphire"};
    PictureHolder FireRed{"FireRed"}, LeafGreen{"LeafGreen"}, Emerald{"Emerald"};

    // --- Menus, in the order they show; an empty caption is a separator. ---
    MenuItem fileMenu{"mnuFile"};
    MenuItem openTilesetMenu{"mnuApriTileset"};            // opens a tileset, paints the map with its first tile
    MenuItem appendTilesetMenu{"mnuAggiungiTileset"};      // a picture's tiles after the tileset's last tile
    MenuItem importPictureMenu{"mnuImportaImmagine"};      // a picture cut into tileset, map and palettes
    MenuItem fileSeparatorAfterTileset{"Sep"};             // separator in "File"
    MenuItem openTileMapMenu{"mnuApriTilemap"};            // loads a raw tile map as "Metodo" says
    MenuItem saveTileMapMenu{"mnuSaveTilemap"};            // saves the map to its file (the dialog the first time)
    MenuItem saveTileMapAsMenu{"mnuSaveTilemapAs"};        // saves the map where the dialog says
    MenuItem saveTilesetAsMenu{"mnuSalvaTilesetConNome"};  // saves the tileset as a picture or tile graphics
    MenuItem fileSeparatorBeforeImage{"sepp"};             // separator in "File"
    MenuItem saveImageMenu{"mnuSaveImage"};                // exports the map picture as a picture file
    MenuItem recentFilesMenu{"mnuRecenti"};                // the last tilesets and maps opened or saved
    std::array<MenuItem, 10> recentFileItems;              // "1 nome" ...: opens that file; greyed when it is gone
    MenuItem recentFilesSeparator{"sepRecenti"};           // separator in "File recenti"
    MenuItem removeMissingFilesMenu{"mnuRimuoviMancanti"}; // drops the recent files that are gone
    MenuItem fileSeparatorBeforeExit{"seep"};              // separator in "File"
    MenuItem exitMenu{"mnuEsci"};                          // ends the program, asking first for unsaved work

    MenuItem editMenu{"mnuModifica"};
    MenuItem undoMenu{"mnuAnnulla"};                      // undoes the last change of the map, and names it
    MenuItem redoMenu{"mnuRipeti"};                       // redoes the last change undone, and names it
    MenuItem editSeparatorBeforeClipboard{"sepModifica"}; // separator in "Modifica"
    MenuItem cutMenu{"mnuTaglia"};                        // the selected cells into the clipboard, then cleared
    MenuItem copyMenu{"mnuCopia"};                        // the selected cells into the clipboard
    MenuItem pasteMenu{"mnuIncolla"};                     // the clipboard floats over the map until a click places it
    MenuItem deleteMenu{"mnuElimina"};                    // the selected cells cleared
    MenuItem useAsBrushMenu{"mnuPennello"};               // the clipboard becomes what a click paints
    MenuItem deselectMenu{"mnuDeseleziona"};              // drops the paste, the brush or the selection

    MenuItem viewMenu{"mnuVisualizza"};
    MenuItem loadPaletteMenu{"mnuCaricaPalette"};       // a palette file (JASC-PAL, GIMP, BGR555)
    MenuItem tilesetPaletteMenu{"mnuPaletteTileset"};   // the indexed tileset's colour table
    MenuItem showPaletteColoursMenu{"mnuMostraColori"}; // tiles in their palette's colours
    // The views' zoom and the marks drawn above them; the face handles these, and
    // nothing they do reaches the map, its picture or its export.
    MenuItem viewSeparatorBeforeZoom{"sepVista"};        // separator in "Visualizza"
    MenuItem zoomInMenu{"mnuIngrandisci"};               // the view under the pointer one step larger
    MenuItem zoomOutMenu{"mnuRiduci"};                   // the view under the pointer one step smaller
    MenuItem actualSizeMenu{"mnuDimensioniReali"};       // the view under the pointer at 1 x
    MenuItem viewSeparatorBeforeMarks{"sepSegni"};       // separator in "Visualizza"
    MenuItem tileGridMenu{"mnuGriglia"};                 // the tile grid over both views
    MenuItem tileNumbersMenu{"mnuNumeriTile"};           // tile numbers in hexadecimal, from 2 x
    MenuItem cellFlipsAndPalettesMenu{"mnuFlipPalette"}; // each map cell's flips and palette

    MenuItem toolsMenu{"mnuStrum"}; // opening it offers the tile maps and tutorial found
    // The map's tools: what the left button does on the map, one ticked at a time (see maptools.h).
    MenuItem paintToolMenu{"mnuStrumentoPennello"};       // the left button paints the chosen tile or block
    MenuItem fillAreaToolMenu{"mnuStrumentoRiempiArea"};  // the left button fills the area of equal cells
    MenuItem replaceToolMenu{"mnuStrumentoSostituisci"};  // the left button replaces every equal cell
    MenuItem selectToolMenu{"mnuStrumentoSelezione"};     // the left button's drag selects cells
    MenuItem pickUpToolMenu{"mnuStrumentoContagocce"};    // the left button picks up a cell's tile
    MenuItem toolsSeparatorAfterMapTools{"sepStrumenti"}; // separator in "Strumenti"
    MenuItem wholeMapFillMenu{"mnuRiempiMappa"};     // every cell painted with the chosen tile, as Ctrl + right click
    MenuItem toolsSeparatorBeforeMode{"sepMetodo"};  // separator in "Strumenti"
    MenuItem mapModeMenu{"mnMetodo"};                // how raw tile maps are read and written
    MenuItem fourBppMenu{"mn4bpp"};                  // two bytes a cell, with palette and flips
    MenuItem eightBppMenu{"mn8bpp"};                 // one byte a cell, the tile number alone
    MenuItem eightBppTextMenu{"mn8bppText"};         // two bytes a cell, tile and flips, for 256-colour text
    MenuItem cellOrderMenu{"mnuOrdineCelle"};        // the order a two-byte map file holds its cells in
    MenuItem rowOrderMenu{"mnuPerRighe"};            // row by row from the top-left
    MenuItem screenblockOrderMenu{"mnuScreenblock"}; // in 32 x 32 screenblocks, as the GBA reads them
    MenuItem mapSizeMenu{"mnuRaw"};                  // the map size buttons as menu items
    MenuItem addMapRowMenu{"altezza"};               // as addMapRowButton, the map one row taller
    MenuItem removeMapRowMenu{"DecrementaA"};        // as removeMapRowButton, the map one row shorter
    MenuItem mapSizeSeparatorBeforeWidth{"seep2"};   // separator in "Dimensioni RAW"
    MenuItem addMapColumnMenu{"incrementalarg"};     // as addMapColumnButton, the map one column wider
    MenuItem removeMapColumnMenu{"DecrementaLa"};    // as removeMapColumnButton, the map one column narrower
    MenuItem mapSizeSeparatorBeforeSetSize{"seep5"}; // separator in "Dimensioni RAW"
    MenuItem setMapSizeMenu{"mnuImpostaDimensioni"}; // columns and rows at once
    MenuItem presetSizesMenu{"mnuDimensioni"};       // ready-made map sizes
    MenuItem introSizeMenu{"mnuIntro"};              // the map size of the R/S and FR/LF intro screens
    MenuItem worldMapSizeMenu{"mnuMappaRS"};         // the map size of the Ruby/Sapphire world map
    MenuItem toolsSeparatorBeforeRedraw{"seep4"};    // separator in "Strumenti"
    MenuItem redrawMapMenu{"mnuRidisegna"};          // every map cell painted with the first tile
    MenuItem clearMapMenu{"mnuCancellaImmy"};        // empties the map picture and every cell
    MenuItem optimizeTilesetMenu{"mnuOttimizzaTileset"}; // drops unused and repeated tiles, renumbering the cells
    MenuItem paletteForAllCellsMenu{"mnPaletteMain"};    // one palette for the whole map
    std::array<MenuItem, 16> paletteForAllCellsItems;    // "Palette 1" ... "Palette 16": that palette on every cell
    MenuItem toolsSeparatorBeforeImport{"Separatore"};   // separator in "Strumenti"
    MenuItem importMenu{"mnuImporta"};                   // the built-in tilesets and tile maps
    // "TileSet": the built-in tilesets, each opened as "Apri TileSet" opens a file; each item
    // below names its picture holder.
    MenuItem importTilesetMenu{"mnuImportaTileset"};
    MenuItem importRubyIntroTilesetMenu{"mnuImportaTilesetIntroRuby"};           // Ruby
    MenuItem importSapphireIntroTilesetMenu{"mnuImportaTilesetIntroSapphire"};   // Sapphire
    MenuItem importFireRedIntroTilesetMenu{"mnuImportaTilesetIntroFireRed"};     // FireRed
    MenuItem importLeafGreenIntroTilesetMenu{"mnuImportaTilesetIntroLeafGreen"}; // LeafGreen
    MenuItem importEmeraldIntroTilesetMenu{"mnuImportaTilesetIntroEmerald"};     // Emerald
    MenuItem importTilesetSeparatorBeforeWorld{"Seopa"};                         // separator in "TileSet"
    MenuItem importWorldMapTilesetMenu{"mnuImportaTilesetWorldRS"};              // World
    // "TileMap": the tile map files that lie beside the program, each loaded as "Apri TileMap" loads one;
    // each item below names its file and is enabled only while that file is there.
    MenuItem importTileMapMenu{"mnuImportaTileMap"};
    MenuItem importRubyIntroTileMapMenu{"mnuImportaTileMapIntroRyby"};           // Ruby.raw
    MenuItem importSapphireIntroTileMapMenu{"mnuImportaTileMapIntroSapphire"};   // Sapphire.raw
    MenuItem importFireRedIntroTileMapMenu{"mnuImportaTileMapIntroFireRed"};     // FireRed.raw
    MenuItem importLeafGreenIntroTileMapMenu{"mnuImportaTileMapIntroLeafGreen"}; // LeafGreen.raw
    MenuItem importEmeraldIntroTileMapMenu{"mnuImportaTileMapIntroEmerald"};     // Emerald.raw
    MenuItem importTileMapSeparatorBeforeWorld{"Seopaa"};                        // separator in "TileMap"
    MenuItem importWorldMapTileMapMenu{"mnuImportaTileMapWorldRS"};              // WorldRS.raw
    MenuItem toolsSeparatorBeforeTutorial{"Separatore3"};                        // separator in "Strumenti"
    // "Tutorial - Creare Introduzioni In RF/LF": starts the tutorial program that lies beside the editor.
    MenuItem tutorialMenu{"mnuTuto"};

    MenuItem helpMenu{"mnuInfo"};
    MenuItem aboutMenu{"mnuInformazioni"}; // shows the About box

    // The menu bar's top-level menus, left to right.
    std::vector<MenuItem*> menuBar;

    // --- Fields and state: what the handlers read and write besides the controls. ---
    std::int32_t CellX = 0;           // tile column last addressed, on the tileset or the map
    std::int32_t CellY = 0;           // tile row last addressed, on the tileset or the map
    std::int32_t TilesetCols = 0;     // tiles across the tileset
    std::int32_t TilesetRows = 0;     // tiles down the tileset
    std::int32_t SelCol = 0;          // tileset column of the selection's top-left tile
    std::int32_t SelRow = 0;          // tileset row of the selection's top-left tile
    bool CtrlHeld = false;            // Ctrl went down over the map and no right click has come since
    MapTool mapTool = MapTool::Paint; // what the left button does on the map

    // The map itself, apart from the window: cells, mode, tileset index, palettes,
    // file and history. The map's size is its cells'; the fields the handlers
    // have always read are worked out from them.
    MapDocument doc;
    int MapMaxCol() const { return doc.cells.maxCol(); } // index of the map's last column, -1 without cells
    int MapMaxRow() const { return doc.cells.maxRow(); } // index of the map's last row, -1 without cells

    // The one path that writes the cells and draws them into the map picture
    // mapView (declared above, as it must be before the writer), and the three
    // grids that show the cells as text.
    MapWriter mapWriter{doc.cells, mapView};
    CellTextGrid MapTiles{doc.cells, CellTextGrid::Field::Tile};
    CellTextGrid MapPalettes{doc.cells, CellTextGrid::Field::Palette};
    CellTextGrid MapFlips{doc.cells, CellTextGrid::Field::Flip};
    PictureView colouredTile{"colouredTile"}; // one tile in its palette's colours, for the previews

    // Set by the tileset's unit: fits the tileset view's scroll bars and labels to a
    // tileset that replaced the one shown (an undo of "Ottimizza TileSet").
    std::function<void()> tilesetReplaced;

    bool quitConfirmed = false;           // the user has agreed to end the program
    std::vector<std::string> recentFiles; // the newest first, at most ten

    // Editing beyond painting: plain values the handlers keep and the face shows.
    CellArea mapSelection;       // cells chosen with Shift and a left drag; the face outlines it over mapView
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
