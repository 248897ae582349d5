#pragma once

#include "editor/mapwriter.h"
#include "editor/tilemap.h"
#include "editor/tilesetindex.h"
#include "toolkit/controls.h"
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
    Picture picture; // loaded on first use
};

// The main window's state: the editor's fields, the tileset index, the three map
// grids and every control of the window. The handlers of the editor's units work
// on it; the layout table gives the controls their places and first states.
class Form1 {
public:
    explicit Form1(Platform& platform);
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Platform& platform;
    std::string caption;

    // Fields.
    std::int32_t CellX = 0;
    std::int32_t CellY = 0;
    std::int32_t MapMaxCol = 0;
    std::int32_t MapMaxRow = 0;
    std::int32_t TilesetCols = 0;
    std::int32_t TilesetRows = 0;
    std::int32_t SelCol = 0;
    std::int32_t SelRow = 0;
    bool CtrlHeld = false;

    TilesetIndex TilesetTable;

    // The map: its cells, the one path that writes them (and the map picture
    // Picture2), and the three grids that show the cells as text.
    TileMap tileMap;
    MapWriter mapWriter{tileMap, Picture2};
    CellTextGrid MapTiles{tileMap, CellTextGrid::Field::Tile};
    CellTextGrid MapPalettes{tileMap, CellTextGrid::Field::Palette};
    CellTextGrid MapFlips{tileMap, CellTextGrid::Field::Flip};
    // What the last press, drag and release of the left button on the map changed.
    MapChange lastGesture;
    // How the map is saved and loaded; the "Metodo" menu's check marks show it.
    MapMode mapMode = MapMode::FourBpp;

    // Tileset area.
    Frame Frame2{"Frame2"};
    Container Picture3{"Picture3"};
    PictureView picPart{"picPart"};
    Shape shpSelectedTile{"shpSelectedTile"};
    Shape Shape3{"Shape3"};
    ScrollBar HScroll1{"HScroll1", true};
    ScrollBar VScroll{"VScroll", false};

    // Map area.
    Frame Frame1{"Frame1"};
    Container picConteiner{"picConteiner"};
    PictureView Picture2{"Picture2"};
    Shape Shape1{"Shape1"};
    Shape Shape2{"Shape2"};
    ScrollBar HScroll2{"HScroll2", true};
    ScrollBar VScroll1{"VScroll1", false};

    // Tile information column.
    Frame Frame3{"Frame3"};
    PictureView Picture1{"Picture1"};
    Line Line1{"Line1"}, Line2{"Line2"}, Line6{"Line6"};
    Line Line5{"Line5"}, Line3{"Line3"}, Line4{"Line4"};
    Label Label4{"Label4"};
    CheckBox Check1{"Check1"};
    CheckBox Check2{"Check2"};
    Label Label1{"Label1"};
    Button Command3{"Command3"};
    Button Command1{"Command1"};
    Button Command7{"Command7"};
    Label Label7{"Label7"};
    Button Command10{"Command10"};
    Button Command12{"Command12"};
    Label Label6{"Label6"};
    Button Command11{"Command11"};
    Button Command13{"Command13"};
    Button Command8{"Command8"};
    Shape Shape4{"Shape4"};
    Button Command9{"Command9"};
    ComboBox Combo1{"Combo1"};
    Label Label5{"Label5"};

    // Map size column.
    Frame Frame4{"Frame4"};
    Label Label2{"Label2"};
    Button Command4{"Command4"};
    Button Command2{"Command2"};
    Label Label3{"Label3"};
    Button Command6{"Command6"};
    Button Command5{"Command5"};

    StatusBar StatusBar1{"StatusBar1"};

    FileDialog CommonDialog1{"CommonDialog1"};
    FileDialog CommonDialog2{"CommonDialog2"};
    FileDialog CommonDialog3{"CommonDialog3"};
    FileDialog CommonDialog4{"CommonDialog4"};

    PictureHolder World{"World"}, Ruby{"Ruby"}, Sapphire{"Sapphire"};
    PictureHolder FireRed{"FireRed"}, LeafGreen{"LeafGreen"}, Emerald{"Emerald"};

    // Menus.
    MenuItem mnuFile{"mnuFile"};
    MenuItem mnuApriTileset{"mnuApriTileset"};
    MenuItem Sep{"Sep"};
    MenuItem mnuApriTilemap{"mnuApriTilemap"};
    MenuItem mnuSaveTilemap{"mnuSaveTilemap"};
    MenuItem sepp{"sepp"};
    MenuItem mnuSaveImage{"mnuSaveImage"};
    MenuItem seep{"seep"};
    MenuItem mnuEsci{"mnuEsci"};
    MenuItem mnuStrum{"mnuStrum"};
    MenuItem mnMetodo{"mnMetodo"};
    MenuItem mn4bpp{"mn4bpp"};
    MenuItem mn8bpp{"mn8bpp"};
    MenuItem mnuRaw{"mnuRaw"};
    MenuItem altezza{"altezza"};
    MenuItem DecrementaA{"DecrementaA"};
    MenuItem seep2{"seep2"};
    MenuItem incrementalarg{"incrementalarg"};
    MenuItem DecrementaLa{"DecrementaLa"};
    MenuItem mnuDimensioni{"mnuDimensioni"};
    MenuItem mnuIntro{"mnuIntro"};
    MenuItem mnuMappaRS{"mnuMappaRS"};
    MenuItem seep4{"seep4"};
    MenuItem mnuRidisegna{"mnuRidisegna"};
    MenuItem mnuCancellaImmy{"mnuCancellaImmy"};
    MenuItem mnPaletteMain{"mnPaletteMain"};
    std::array<MenuItem, 16> mnPalette;
    MenuItem Separatore{"Separatore"};
    MenuItem mnuImporta{"mnuImporta"};
    MenuItem mnuImportaTileset{"mnuImportaTileset"};
    MenuItem mnuImportaTilesetIntroRuby{"mnuImportaTilesetIntroRuby"};
    MenuItem mnuImportaTilesetIntroSapphire{"mnuImportaTilesetIntroSapphire"};
    MenuItem mnuImportaTilesetIntroFireRed{"mnuImportaTilesetIntroFireRed"};
    MenuItem mnuImportaTilesetIntroLeafGreen{"mnuImportaTilesetIntroLeafGreen"};
    MenuItem mnuImportaTilesetIntroEmerald{"mnuImportaTilesetIntroEmerald"};
    MenuItem Seopa{"Seopa"};
    MenuItem mnuImportaTilesetWorldRS{"mnuImportaTilesetWorldRS"};
    MenuItem mnuImportaTileMap{"mnuImportaTileMap"};
    MenuItem mnuImportaTileMapIntroRyby{"mnuImportaTileMapIntroRyby"};
    MenuItem mnuImportaTileMapIntroSapphire{"mnuImportaTileMapIntroSapphire"};
    MenuItem mnuImportaTileMapIntroFireRed{"mnuImportaTileMapIntroFireRed"};
    MenuItem mnuImportaTileMapIntroLeafGreen{"mnuImportaTileMapIntroLeafGreen"};
    MenuItem mnuImportaTileMapIntroEmerald{"mnuImportaTileMapIntroEmerald"};
    MenuItem Seopaa{"Seopaa"};
    MenuItem mnuImportaTileMapWorldRS{"mnuImportaTileMapWorldRS"};
    MenuItem Separatore3{"Separatore3"};
    MenuItem mnuTuto{"mnuTuto"};
    MenuItem mnuInfo{"mnuInfo"};
    MenuItem mnuInformazioni{"mnuInformazioni"};

    // The menu bar's top-level menus, left to right.
    std::vector<MenuItem*> menuBar;

    // Lookups by designer name, for the layout table and for tests; nullptr
    // when there is no such control.
    Control* control(std::string_view name);
    MenuItem* menu(std::string_view name);
    FileDialog* dialog(std::string_view name);
    const std::vector<Control*>& controls() const { return m_controls; }
    const std::vector<MenuItem*>& menus() const { return m_menus; }

private:
    std::vector<Control*> m_controls;
    std::vector<MenuItem*> m_menus;
};

} // namespace quendrel
