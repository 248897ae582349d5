/*
 * Sets up the main form and finds its parts by name. The constructor builds the two menu arrays,
 * tells the map writer where to get its art, and then fills two lists with pointers to the form's
 * own controls and menu items. The lookups for controls and menus walk those lists, while the one
 * for dialogs walks a short list of its own. Since the lists point into the form itself, a member
 * left out of them cannot be found by name, and a copied or moved form would still refer to the
 * old object.
 */
#include "editor/form1.h"

#include "toolkit/units.h"

namespace quendrel {

namespace {
// All palette items share this one name, so a name cannot tell them apart. The argument is not
// stored; the constructor gives each item its position in index.
MenuItem makePaletteItem(int) { return MenuItem("mnPalette"); }
// Named alike for the same reason as the palette items, and numbered in the constructor too.
MenuItem makeRecentItem(int) { return MenuItem("mnuRecente"); }
} // namespace

// The arrays are filled element by element, ten recent files and sixteen palettes. The loops
// further down run to the same counts, so the array sizes, these initialisers and the loop bounds
// have to change together.
Form1::Form1(Platform& p)
    : platform(p), recentFileItems{makeRecentItem(0), makeRecentItem(1), makeRecentItem(2), makeRecentItem(3),
                                   makeRecentItem(4), makeRecentItem(5), makeRecentItem(6), makeRecentItem(7),
                                   makeRecentItem(8), makeRecentItem(9)},
      paletteForAllCellsItems{makePaletteItem(0),  makePaletteItem(1),  makePaletteItem(2),  makePaletteItem(3),
                              makePaletteItem(4),  makePaletteItem(5),  makePaletteItem(6),  makePaletteItem(7),
                              makePaletteItem(8),  makePaletteItem(9),  makePaletteItem(10), makePaletteItem(11),
                              makePaletteItem(12), makePaletteItem(13), makePaletteItem(14), makePaletteItem(15)} {
    // Sizes here are in twips, hence the factor. The outer size is two pixels more than a tile
    // along each axis, 10 x 10 for a tile of 8 x 8.
    colouredTile.setOuterSize((kTileSize + 2) * kTwipsPerPixel, (kTileSize + 2) * kTwipsPerPixel);
    // The map picture is drawn from the cells, the tileset, the mode and the palette view as they are.
    mapWriter.setArtSource([this] {
        // Runs anew on each call, so a tileset, background colour or palette view changed since
        // the last call is picked up without setting the source again. It reaches these through
        // the captured form, which therefore has to be alive whenever the writer asks for art.
        return doc.art(tilesetView.image(), tilesetView.backColor, showPaletteColoursMenu.checked, mapView.backColor);
    });
    // Pointers to members, which the form owns; nothing here is to be deleted through the list. A
    // new control needs an entry to be found by control(), and if two had the same name the
    // earlier entry would win.
    m_controls = {&tilesetFrame,
                  &tilesetViewport,
                  &tilesetView,
                  &tilesetSelectionOutline,
                  &tilesetEmptyMark,
                  &tilesetHorizontalScrollBar,
                  &tilesetVerticalScrollBar,
                  &mapFrame,
                  &mapViewport,
                  &mapView,
                  &mapCursor,
                  &mapSelectionOutline,
                  &floatingPasteOutline,
                  &mapEmptyMark,
                  &mapHorizontalScrollBar,
                  &mapVerticalScrollBar,
                  &tileInfoFrame,
                  &tilePreview,
                  &previewLineAtQuarterWidth,
                  &previewLineAtHalfWidth,
                  &previewLineAtThreeQuartersWidth,
                  &previewLineAtQuarterHeight,
                  &previewLineAtHalfHeight,
                  &previewLineAtThreeQuartersHeight,
                  &tileNumberLabel,
                  &horizontalFlipCheckBox,
                  &verticalFlipCheckBox,
                  &blockSizeHeading,
                  &resetBlockButton,
                  &growBlockButton,
                  &growBlockByTwoButton,
                  &blockHeightLabel,
                  &tallerBlockButton,
                  &tallerBlockByTwoButton,
                  &blockWidthLabel,
                  &widerBlockButton,
                  &widerBlockByTwoButton,
                  &previousOutlineFormButton,
                  &outlineFormSample,
                  &nextOutlineFormButton,
                  &paletteComboBox,
                  &paletteLabel,
                  &firstTileLabel,
                  &firstTileField,
                  &mapSizeFrame,
                  &mapHeightLabel,
                  &removeMapRowButton,
                  &addMapRowButton,
                  &mapWidthLabel,
                  &removeMapColumnButton,
                  &addMapColumnButton,
                  &statusBar};
    // This assignment replaces the whole list, so it has to come before the loops that append the
    // array items and the remaining entries. The same rule holds as for the controls: an item not
    // entered is unknown to menu().
    m_menus = {&fileMenu,
               &openTilesetMenu,
               &appendTilesetMenu,
               &importPictureMenu,
               &fileSeparatorAfterTileset,
               &openTileMapMenu,
               &saveTileMapMenu,
               &saveTileMapAsMenu,
               &saveTilesetAsMenu,
               &fileSeparatorBeforeImage,
               &saveImageMenu,
               &recentFilesMenu,
               &fileSeparatorBeforeExit,
               &exitMenu,
               &editMenu,
               &undoMenu,
               &redoMenu,
               &editSeparatorBeforeClipboard,
               &cutMenu,
               &copyMenu,
               &pasteMenu,
               &deleteMenu,
               &useAsBrushMenu,
               &deselectMenu,
               &viewMenu,
               &loadPaletteMenu,
               &tilesetPaletteMenu,
               &showPaletteColoursMenu,
               &viewSeparatorBeforeZoom,
               &zoomInMenu,
               &zoomOutMenu,
               &actualSizeMenu,
               &viewSeparatorBeforeMarks,
               &tileGridMenu,
               &tileNumbersMenu,
               &cellFlipsAndPalettesMenu,
               &toolsMenu,
               &paintToolMenu,
               &fillAreaToolMenu,
               &replaceToolMenu,
               &selectToolMenu,
               &pickUpToolMenu,
               &toolsSeparatorAfterMapTools,
               &wholeMapFillMenu,
               &toolsSeparatorBeforeMode,
               &mapModeMenu,
               &fourBppMenu,
               &eightBppMenu,
               &eightBppTextMenu,
               &cellOrderMenu,
               &rowOrderMenu,
               &screenblockOrderMenu,
               &mapSizeMenu,
               &addMapRowMenu,
               &removeMapRowMenu,
               &mapSizeSeparatorBeforeWidth,
               &addMapColumnMenu,
               &removeMapColumnMenu,
               &mapSizeSeparatorBeforeSetSize,
               &setMapSizeMenu,
               &presetSizesMenu,
               &introSizeMenu,
               &worldMapSizeMenu,
               &toolsSeparatorBeforeRedraw,
               &redrawMapMenu,
               &clearMapMenu,
               &optimizeTilesetMenu,
               &paletteForAllCellsMenu};
    // Gives each palette item its place in the array, 0 ... 15, the one thing set here that tells
    // these items apart. They follow the fixed entries directly, so item 3 lies three places after
    // item 0.
    for (int i = 0; i < 16; ++i) {
        paletteForAllCellsItems[static_cast<std::size_t>(i)].index = i;
        m_menus.push_back(&paletteForAllCellsItems[static_cast<std::size_t>(i)]);
    }
    // The recent files are numbered from 0 again, so an index identifies an item just within its
    // own array: 3 occurs both here and among the palettes. Code that handles both has to look at
    // the name as well.
    for (int i = 0; i < 10; ++i) {
        recentFileItems[static_cast<std::size_t>(i)].index = i;
        m_menus.push_back(&recentFileItems[static_cast<std::size_t>(i)]);
    }
    m_menus.push_back(&recentFilesSeparator);
    m_menus.push_back(&removeMissingFilesMenu);
    // The remaining items are appended in the order written. The braces form one list of a single
    // pointer type, so each entry has to be the address of a plain MenuItem.
    for (MenuItem* m : {&toolsSeparatorBeforeImport,
                        &importMenu,
                        &importTilesetMenu,
                        &importRubyIntroTilesetMenu,
                        &importSapphireIntroTilesetMenu,
                        &importFireRedIntroTilesetMenu,
                        &importLeafGreenIntroTilesetMenu,
                        &importEmeraldIntroTilesetMenu,
                        &importTilesetSeparatorBeforeWorld,
                        &importWorldMapTilesetMenu,
                        &importTileMapMenu,
                        &importRubyIntroTileMapMenu,
                        &importSapphireIntroTileMapMenu,
                        &importFireRedIntroTileMapMenu,
                        &importLeafGreenIntroTileMapMenu,
                        &importEmeraldIntroTileMapMenu,
                        &importTileMapSeparatorBeforeWorld,
                        &importWorldMapTileMapMenu,
                        &toolsSeparatorBeforeTutorial,
                        &tutorialMenu,
                        &helpMenu,
                        &aboutMenu}) {
        m_menus.push_back(m);
    }
}

// Searches from the front and returns the first match, or null when no control has the name, so a
// caller has to test the result. The pointer leads to the form's own member and is valid as long
// as the form is.
Control* Form1::control(std::string_view name) {
    for (Control* c : m_controls) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

// Works like control(), but names repeat here: asking for "mnPalette" gives the first item in the
// list with that name, and the others have to be reached through their array.
MenuItem* Form1::menu(std::string_view name) {
    for (MenuItem* m : m_menus) {
        if (m->name == name) {
            return m;
        }
    }
    return nullptr;
}

// The dialogs are listed on the spot and not kept in a member, so a new dialog has to be added to
// these braces. An unknown name gives null.
FileDialog* Form1::dialog(std::string_view name) {
    for (FileDialog* d : {&openTilesetDialog, &saveImageDialog, &openTileMapDialog, &saveTileMapDialog,
                          &loadPaletteDialog, &importPictureDialog, &saveTilesetDialog}) {
        if (d->name == name) {
            return d;
        }
    }
    return nullptr;
}

} // namespace quendrel
