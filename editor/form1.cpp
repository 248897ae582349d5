#include "editor/form1.h"

#include "toolkit/units.h"

namespace quendrel {

namespace {
MenuItem makePaletteItem(int) { return MenuItem("mnPalette"); }
MenuItem makeRecentItem(int) { return MenuItem("mnuRecente"); }
} // namespace

Form1::Form1(Platform& p)
    : platform(p), mnuRecente{makeRecentItem(0), makeRecentItem(1), makeRecentItem(2), makeRecentItem(3),
                              makeRecentItem(4), makeRecentItem(5), makeRecentItem(6), makeRecentItem(7),
                              makeRecentItem(8), makeRecentItem(9)},
      mnPalette{makePaletteItem(0),  makePaletteItem(1),  makePaletteItem(2),  makePaletteItem(3),
                makePaletteItem(4),  makePaletteItem(5),  makePaletteItem(6),  makePaletteItem(7),
                makePaletteItem(8),  makePaletteItem(9),  makePaletteItem(10), makePaletteItem(11),
                makePaletteItem(12), makePaletteItem(13), makePaletteItem(14), makePaletteItem(15)} {
    colouredTile.setOuterSize((kTileSize + 2) * kTwipsPerPixel, (kTileSize + 2) * kTwipsPerPixel);
    // The map picture is drawn from the cells, the tileset, the mode and the palette view as they are.
    mapWriter.setArtSource(
        [this] { return doc.art(picPart.image(), picPart.backColor, mnuMostraColori.checked, Picture2.backColor); });
    m_controls = {&Frame2,
                  &Picture3,
                  &picPart,
                  &shpSelectedTile,
                  &Shape3,
                  &HScroll1,
                  &VScroll,
                  &Frame1,
                  &picConteiner,
                  &Picture2,
                  &Shape1,
                  &shpMapSelection,
                  &shpFloatingPaste,
                  &Shape2,
                  &HScroll2,
                  &VScroll1,
                  &Frame3,
                  &Picture1,
                  &Line1,
                  &Line2,
                  &Line6,
                  &Line5,
                  &Line3,
                  &Line4,
                  &Label4,
                  &Check1,
                  &Check2,
                  &Label1,
                  &Command3,
                  &Command1,
                  &Command7,
                  &Label7,
                  &Command10,
                  &Command12,
                  &Label6,
                  &Command11,
                  &Command13,
                  &Command8,
                  &Shape4,
                  &Command9,
                  &Combo1,
                  &Label5,
                  &Frame4,
                  &Label2,
                  &Command4,
                  &Command2,
                  &Label3,
                  &Command6,
                  &Command5,
                  &StatusBar1};
    m_menus = {&mnuFile,
               &mnuApriTileset,
               &Sep,
               &mnuApriTilemap,
               &mnuSaveTilemap,
               &mnuSaveTilemapAs,
               &sepp,
               &mnuSaveImage,
               &mnuRecenti,
               &seep,
               &mnuEsci,
               &mnuModifica,
               &mnuAnnulla,
               &mnuRipeti,
               &sepModifica,
               &mnuTaglia,
               &mnuCopia,
               &mnuIncolla,
               &mnuElimina,
               &mnuPennello,
               &mnuDeseleziona,
               &mnuVisualizza,
               &mnuCaricaPalette,
               &mnuPaletteTileset,
               &mnuMostraColori,
               &sepVista,
               &mnuIngrandisci,
               &mnuRiduci,
               &mnuDimensioniReali,
               &sepSegni,
               &mnuGriglia,
               &mnuNumeriTile,
               &mnuFlipPalette,
               &mnuStrum,
               &mnMetodo,
               &mn4bpp,
               &mn8bpp,
               &mn8bppText,
               &mnuRaw,
               &altezza,
               &DecrementaA,
               &seep2,
               &incrementalarg,
               &DecrementaLa,
               &seep5,
               &mnuImpostaDimensioni,
               &mnuDimensioni,
               &mnuIntro,
               &mnuMappaRS,
               &seep4,
               &mnuRidisegna,
               &mnuCancellaImmy,
               &mnPaletteMain};
    for (int i = 0; i < 16; ++i) {
        mnPalette[static_cast<std::size_t>(i)].index = i;
        m_menus.push_back(&mnPalette[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 10; ++i) {
        mnuRecente[static_cast<std::size_t>(i)].index = i;
        m_menus.push_back(&mnuRecente[static_cast<std::size_t>(i)]);
    }
    m_menus.push_back(&sepRecenti);
    m_menus.push_back(&mnuRimuoviMancanti);
    for (MenuItem* m : {&Separatore,
                        &mnuImporta,
                        &mnuImportaTileset,
                        &mnuImportaTilesetIntroRuby,
                        &mnuImportaTilesetIntroSapphire,
                        &mnuImportaTilesetIntroFireRed,
                        &mnuImportaTilesetIntroLeafGreen,
                        &mnuImportaTilesetIntroEmerald,
                        &Seopa,
                        &mnuImportaTilesetWorldRS,
                        &mnuImportaTileMap,
                        &mnuImportaTileMapIntroRyby,
                        &mnuImportaTileMapIntroSapphire,
                        &mnuImportaTileMapIntroFireRed,
                        &mnuImportaTileMapIntroLeafGreen,
                        &mnuImportaTileMapIntroEmerald,
                        &Seopaa,
                        &mnuImportaTileMapWorldRS,
                        &Separatore3,
                        &mnuTuto,
                        &mnuInfo,
                        &mnuInformazioni}) {
        m_menus.push_back(m);
    }
}

Control* Form1::control(std::string_view name) {
    for (Control* c : m_controls) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

MenuItem* Form1::menu(std::string_view name) {
    for (MenuItem* m : m_menus) {
        if (m->name == name) {
            return m;
        }
    }
    return nullptr;
}

FileDialog* Form1::dialog(std::string_view name) {
    for (FileDialog* d : {&CommonDialog1, &CommonDialog2, &CommonDialog3, &CommonDialog4, &CommonDialog5}) {
        if (d->name == name) {
            return d;
        }
    }
    return nullptr;
}

} // namespace quendrel
