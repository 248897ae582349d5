/*
 * Holds the window's layout as three constant tables, for controls, menu items and dialogs, with
 * the code that checks them and applies them to a Form1. A row pairs a name with a function that
 * reaches one Form1 member, and controlOf, itemsOf and dialogOf accept that member only when its
 * own name equals the row's. layoutProblems goes through the tables without changing the form and
 * returns the faults as messages. applyLayout copies the rows onto the members, skips those that
 * reach no matching member, sets starting values, then joins shapes and lines to their views and
 * rebuilds the menu tree.
 */
#include "app/layout.h"

#include "editor/mapgeometry.h"
#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>

namespace quendrel {

namespace {

using K = ControlKind;
using F = Follow;

// The extra width goes to the two views, the extra height is shared by the
// tileset area and the map area below it; the information column moves with
// the right edge and the status bar with the bottom edge.
constexpr Anchors kStays{};
// The four values say what the left, top, right and bottom edges follow. Here the first two stay
// and the others move, so the control stretches: growth of 100 across and 30 for the tileset area
// makes it 100 wider and 30 taller. The frame and the viewport inside it share this, since the
// frame's own corner does not move.
constexpr Anchors kTilesetArea{F::Stay, F::Stay, F::Width, F::TilesetHeight};
// Top and bottom move by the same amount, so the scroll bar slides down with the area's lower edge
// and keeps its height while it gets wider.
constexpr Anchors kUnderTilesetArea{F::Stay, F::TilesetHeight, F::Width, F::TilesetHeight};
// Left and right move together, so the bar keeps its width, and only its bottom edge makes it
// longer.
constexpr Anchors kRightOfTilesetArea{F::Width, F::Stay, F::Width, F::TilesetHeight};
// The top moves by the tileset's share and the bottom by the whole extra height, so the frame
// grows by the map's share alone. With shares of 30 and 31, the top moves 30, the bottom 61, and
// the frame is 31 taller.
constexpr Anchors kMapFrame{F::Stay, F::TilesetHeight, F::Width, F::Height};
// Places in the frame are relative to it, and the frame has already moved down by the tileset's
// share. Following that share here as well would count it twice.
constexpr Anchors kMapArea{F::Stay, F::Stay, F::Width, F::MapHeight}; // inside the map's frame
// The same slide as under the tileset, but by the map's share, because this bar's place is
// relative to the map's frame.
constexpr Anchors kUnderMapArea{F::Stay, F::MapHeight, F::Width, F::MapHeight};
constexpr Anchors kRightOfMapArea{F::Width, F::Stay, F::Width, F::MapHeight};
// Both side edges follow the width, so the control moves right without changing size. Buttons
// drawn over the information frames belong to the window and need this themselves, while the
// labels and boxes inside those frames stay put and are carried along by the frame.
constexpr Anchors kRightColumn{F::Width, F::Stay, F::Width, F::Stay};
// Both the top and the bottom follow the whole extra height, so the bar keeps its height at the
// lower edge and only gets wider.
constexpr Anchors kBottomEdge{F::Stay, F::Height, F::Width, F::Height};

// A single item is seen as an array of one, so that a row can reach either form through the same
// kind of function. buildMenus relies on the size to tell them apart: more than one item means a
// menu array.
std::span<MenuItem> asItems(MenuItem& item) { return {&item, 1}; }
template <std::size_t N> std::span<MenuItem> asItems(std::array<MenuItem, N>& items) { return items; }

// Each member gives its own plain function from Form1 to Control, whose address a constant table
// can hold. A member that is not a Control does not compile here.
template <auto Member> Control& controlMember(Form1& f) { return f.*Member; }
// Returns a span over the form's own items, not copies, so what is written through it changes the
// form.
template <auto Member> std::span<MenuItem> menuMember(Form1& f) { return asItems(f.*Member); }
template <auto Member> FileDialog& dialogMember(Form1& f) { return f.*Member; }

// A row's role: the name of the Form1 member that holds the control, menu item
// or dialog, and the member itself.
#define ROLE(member) std::string_view(#member), &controlMember<&Form1::member>
// The role text and the function come from the same macro argument, so renaming the member changes
// both together and the text shown in a fault cannot drift from the member reached.
#define MENU_ROLE(member) std::string_view(#member), &menuMember<&Form1::member>
#define DIALOG_ROLE(member) std::string_view(#member), &dialogMember<&Form1::member>

// A row: key, role, kind, container, caption, place in twips (left, top, width,
// height), growth, accessible name (only where no text caption names the
// control) and description, then bold, enabled and visible. Frames come first
// so that the controls which lie in a frame's area but belong to the window are
// created, and drawn, above it.
constexpr std::array kControls = {
    ControlRow{"Frame2", ROLE(tilesetFrame), K::Frame, "", "TileSet", 120, 120, 7335, 3375, kTilesetArea, "",
               "L'area del TileSet: il TileSet aperto, da cui si scelgono i tile da disegnare", true},
    ControlRow{"Frame1", ROLE(mapFrame), K::Frame, "", "Raw", 120, 3840, 7335, 3495, kMapFrame, "",
               "L'area della mappa: la mappa che si sta disegnando, con la colonna e la riga indicate", true},
    ControlRow{"Frame3", ROLE(tileInfoFrame), K::Frame, "", "Info Tileset", 7800, 120, 2295, 5745, kRightColumn, "",
               "Le informazioni sul tile: il tile scelto, i suoi flip, la grandezza del blocco e la palette", true},
    ControlRow{"Frame4", ROLE(mapSizeFrame), K::Frame, "", "Info RAW", 7800, 6000, 2295, 1455, kRightColumn, "",
               "Le dimensioni della mappa: i pulsanti che aggiungono o tolgono una riga o una colonna", true},

    ControlRow{"Shape3", ROLE(tilesetEmptyMark), K::Shape, "Frame2", "", 240, 360, 240, 240, kStays,
               "Segno del TileSet", "Scompare quando si apre un TileSet", false, true, false},
    ControlRow{"Picture3", ROLE(tilesetViewport), K::Container, "Frame2", "", 240, 360, 6735, 2655, kTilesetArea,
               "Contenitore del TileSet", "Mostra la parte del TileSet che entra nella finestra"},
    ControlRow{"picPart", ROLE(tilesetView), K::PictureView, "Picture3", "", 0, 0, 3855, 2415, kStays,
               "Vista del TileSet", "Un clic o un trascinamento sceglie i tile da disegnare", false, false},
    ControlRow{"shpSelectedTile", ROLE(tilesetSelectionOutline), K::Shape, "picPart", "", 0, 0, 120, 120},
    ControlRow{"HScroll1", ROLE(tilesetHorizontalScrollBar), K::ScrollBar, "", "", 240, 3120, 6855, 255,
               kUnderTilesetArea, "Scorrimento orizzontale del TileSet",
               "Sposta la vista del TileSet di un tile a passo", false, true, false},
    ControlRow{"VScroll", ROLE(tilesetVerticalScrollBar), K::ScrollBar, "", "", 7080, 360, 255, 2775,
               kRightOfTilesetArea, "Scorrimento verticale del TileSet",
               "Sposta la vista del TileSet di un tile a passo", false, true, false},

    ControlRow{"Shape2", ROLE(mapEmptyMark), K::Shape, "Frame1", "", 240, 360, 240, 240, kStays, "Segno della mappa",
               "Scompare quando si apre un TileSet"},
    ControlRow{"picConteiner", ROLE(mapViewport), K::Container, "Frame1", "", 240, 360, 6735, 2775, kMapArea,
               "Contenitore della mappa", "Mostra la parte della mappa che entra nella finestra"},
    ControlRow{"Picture2", ROLE(mapView), K::PictureView, "picConteiner", "", 0, 0, 3850, 2430, kStays,
               "Vista della mappa",
               "Il tasto sinistro usa lo strumento scelto, il Pennello disegna il blocco scelto; il destro "
               "raccoglie un tile, e tenendo premuto Ctrl riempie la mappa, Maiuscole un'area di celle uguali, Alt "
               "sostituisce ogni cella uguale",
               false, false},
    ControlRow{"Shape1", ROLE(mapCursor), K::Shape, "Picture2", "", 0, 0, 120, 120},
    ControlRow{"shpMapSelection", ROLE(mapSelectionOutline), K::Shape, "Picture2", "", 0, 0, 120, 120, kStays, "", "",
               false, true, false},
    ControlRow{"shpFloatingPaste", ROLE(floatingPasteOutline), K::Shape, "Picture2", "", 0, 0, 120, 120, kStays, "", "",
               false, true, false},
    ControlRow{"HScroll2", ROLE(mapHorizontalScrollBar), K::ScrollBar, "Frame1", "", 120, 3120, 6855, 255,
               kUnderMapArea, "Scorrimento orizzontale della mappa", "Sposta la vista della mappa di un tile a passo",
               false, true, false},
    ControlRow{"VScroll1", ROLE(mapVerticalScrollBar), K::ScrollBar, "Frame1", "", 6960, 360, 255, 2775,
               kRightOfMapArea, "Scorrimento verticale della mappa", "Sposta la vista della mappa di un tile a passo",
               false, true, false},

    ControlRow{"Picture1", ROLE(tilePreview), K::PictureView, "", "", 8520, 600, 975, 975, kRightColumn,
               "Anteprima del tile", "Il tile scelto ingrandito, specchiato come dicono i flip"},
    ControlRow{"Line1", ROLE(previewLineAtQuarterWidth), K::Line, "Picture1", "", 240, 0, 0, 0},
    ControlRow{"Line2", ROLE(previewLineAtHalfWidth), K::Line, "Picture1", "", 480, 0, 0, 0},
    ControlRow{"Line6", ROLE(previewLineAtThreeQuartersWidth), K::Line, "Picture1", "", 720, 0, 0, 0},
    ControlRow{"Line5", ROLE(previewLineAtQuarterHeight), K::Line, "Picture1", "", 0, 240, 0, 0},
    ControlRow{"Line3", ROLE(previewLineAtHalfHeight), K::Line, "Picture1", "", 0, 480, 0, 0},
    ControlRow{"Line4", ROLE(previewLineAtThreeQuartersHeight), K::Line, "Picture1", "", 0, 720, 0, 0},
    ControlRow{"Label4", ROLE(tileNumberLabel), K::Label, "Frame3", "N°", 840, 1485, 0, 0, kStays, "",
               "Il numero del tile scelto", true},
    ControlRow{"Check1", ROLE(horizontalFlipCheckBox), K::CheckBox, "Frame3", "Flip Orizzontale", 480, 1680, 1455, 375,
               kStays, "", "Il prossimo disegno specchia il tile da sinistra a destra", false, false},
    ControlRow{"Check2", ROLE(verticalFlipCheckBox), K::CheckBox, "Frame3", "Flip Verticale", 480, 2040, 1455, 375,
               kStays, "", "Il prossimo disegno specchia il tile dall'alto in basso", false, false},
    ControlRow{"Label1", ROLE(blockSizeHeading), K::Label, "Frame3", "Grandezza:", 720, 2520, 0, 0, kStays, "",
               "I pulsanti che cambiano la grandezza del blocco da disegnare", true},
    ControlRow{"Command3", ROLE(resetBlockButton), K::Button, "", "Default", 8040, 3000, 975, 375, kRightColumn, "",
               "Riporta il blocco da disegnare a un solo tile", false, false},
    ControlRow{"Command1", ROLE(growBlockButton), K::Button, "", "+", 9120, 3000, 375, 375, kRightColumn,
               "Ingrandisci il blocco di un tile", "Il blocco diventa un tile più largo e un tile più alto", false,
               false},
    ControlRow{"Command7", ROLE(growBlockByTwoButton), K::Button, "", "++", 9600, 3000, 375, 375, kRightColumn,
               "Ingrandisci il blocco di due tile", "Il blocco diventa due tile più largo e due tile più alto", false,
               false},
    ControlRow{"Label7", ROLE(blockHeightLabel), K::Label, "Frame3", "Altezza:", 360, 3480, 0, 0, kStays, "",
               "I pulsanti che cambiano l'altezza del blocco"},
    ControlRow{"Command10", ROLE(tallerBlockButton), K::Button, "", "+", 9120, 3480, 375, 375, kRightColumn,
               "Alza il blocco di un tile", "Il blocco diventa un tile più alto", false, false},
    ControlRow{"Command12", ROLE(tallerBlockByTwoButton), K::Button, "", "++", 9600, 3480, 375, 375, kRightColumn,
               "Alza il blocco di due tile", "Il blocco diventa due tile più alto", false, false},
    ControlRow{"Label6", ROLE(blockWidthLabel), K::Label, "Frame3", "Larghezza:", 360, 3960, 0, 0, kStays, "",
               "I pulsanti che cambiano la larghezza del blocco"},
    ControlRow{"Command11", ROLE(widerBlockButton), K::Button, "", "+", 9120, 3960, 375, 375, kRightColumn,
               "Allarga il blocco di un tile", "Il blocco diventa un tile più largo", false, false},
    ControlRow{"Command13", ROLE(widerBlockByTwoButton), K::Button, "", "++", 9600, 3960, 375, 375, kRightColumn,
               "Allarga il blocco di due tile", "Il blocco diventa due tile più largo", false, false},
    ControlRow{"Command8", ROLE(previousOutlineFormButton), K::Button, "", "<", 8040, 4440, 255, 255, kRightColumn,
               "Forma precedente del contorno", "Il contorno del blocco e del cursore prende la forma precedente",
               false, false},
    ControlRow{"Shape4", ROLE(outlineFormSample), K::Shape, "Frame3", "", 600, 4320, 240, 225, kStays,
               "Forma del contorno", "Un esempio della forma del contorno del blocco"},
    ControlRow{"Command9", ROLE(nextOutlineFormButton), K::Button, "", ">", 8760, 4440, 255, 255, kRightColumn,
               "Forma successiva del contorno", "Il contorno del blocco e del cursore prende la forma successiva",
               false, false},
    ControlRow{"Combo1", ROLE(paletteComboBox), K::ComboBox, "Frame3", "<Palette>", 240, 4680, 1815, 315, kStays, "",
               "La palette che il prossimo disegno dà alle celle", false, false},
    ControlRow{"Label5", ROLE(paletteLabel), K::Label, "Frame3", "Palette:", 360, 5040, 0, 0, kStays, "",
               "La palette scelta, in esadecimale", true},
    ControlRow{"lblPrimoTile", ROLE(firstTileLabel), K::Label, "Frame3", "Primo tile:", 240, 5400, 0, 0, kStays, "",
               "Il numero del primo tile del TileSet"},
    ControlRow{
        "txtPrimoTile", ROLE(firstTileField), K::SpinBox, "Frame3", "", 1200, 5340, 960, 300, kStays, "Primo tile",
        "Il numero che ha il primo tile del TileSet, come un gioco che carica i suoi tile dopo altri", false, false},

    ControlRow{"Label2", ROLE(mapHeightLabel), K::Label, "Frame4", "Altezza:", 120, 480, 0, 0, kStays, "",
               "I pulsanti che cambiano l'altezza della mappa"},
    ControlRow{"Command4", ROLE(removeMapRowButton), K::Button, "", "-", 8880, 6405, 300, 300, kRightColumn,
               "Togli una riga alla mappa", "La mappa diventa una riga più bassa", false, false},
    ControlRow{"Command2", ROLE(addMapRowButton), K::Button, "", "+", 9480, 6405, 300, 300, kRightColumn,
               "Aggiungi una riga alla mappa", "La mappa diventa una riga più alta", false, false},
    ControlRow{"Label3", ROLE(mapWidthLabel), K::Label, "Frame4", "Larghezza:", 120, 960, 0, 0, kStays, "",
               "I pulsanti che cambiano la larghezza della mappa"},
    ControlRow{"Command6", ROLE(removeMapColumnButton), K::Button, "", "-", 8880, 6915, 300, 300, kRightColumn,
               "Togli una colonna alla mappa", "La mappa diventa una colonna più stretta", false, false},
    ControlRow{"Command5", ROLE(addMapColumnButton), K::Button, "", "+", 9480, 6915, 300, 300, kRightColumn,
               "Aggiungi una colonna alla mappa", "La mappa diventa una colonna più larga", false, false},

    ControlRow{"StatusBar1", ROLE(statusBar), K::StatusBar, "", "", 0, 7485, 10380, 375, kBottomEdge, "Barra di stato",
               "Le coordinate nel TileSet, le dimensioni della mappa e il nome del TileSet"},
};

// Row order is menu order, since buildMenus appends each item to its parent as it meets it, and
// layoutProblems wants a parent's row before its children's. An empty caption makes a separator.
// The two flags after the caption are enabled and checked, so 4BPP and "Per righe" start checked.
// A shortcut text may list several, parted by a semicolon, and a mnemonic of 0 means none, as on
// the tutorial row, which needs the place filled to reach its shortcut.
constexpr std::array kMenus = {
    MenuRow{"mnuFile", MENU_ROLE(fileMenu), "", "File", true, false, 'F'},
    MenuRow{"mnuApriTileset", MENU_ROLE(openTilesetMenu), "mnuFile", "Apri TileSet", true, false, 'T', "Ctrl+O"},
    MenuRow{"mnuAggiungiTileset", MENU_ROLE(appendTilesetMenu), "mnuFile", "Aggiungi al TileSet...", false, false, 'g'},
    MenuRow{"mnuImportaImmagine", MENU_ROLE(importPictureMenu), "mnuFile", "Importa immagine...", true, false, 'p'},
    MenuRow{"Sep", MENU_ROLE(fileSeparatorAfterTileset), "mnuFile", ""},
    MenuRow{"mnuApriTilemap", MENU_ROLE(openTileMapMenu), "mnuFile", "Apri TileMap", false, false, 'M', "Ctrl+Shift+O"},
    MenuRow{"mnuSaveTilemap", MENU_ROLE(saveTileMapMenu), "mnuFile", "Salva TileMap", false, false, 'S', "Ctrl+S"},
    MenuRow{"mnuSaveTilemapAs", MENU_ROLE(saveTileMapAsMenu), "mnuFile", "Salva TileMap con nome...", false, false, 'n',
            "Ctrl+Shift+S"},
    MenuRow{"mnuSalvaTilesetConNome", MENU_ROLE(saveTilesetAsMenu), "mnuFile", "Salva TileSet con nome...", false},
    MenuRow{"sepp", MENU_ROLE(fileSeparatorBeforeImage), "mnuFile", ""},
    MenuRow{"mnuSaveImage", MENU_ROLE(saveImageMenu), "mnuFile", "Salva Immagine", false, false, 'I', "Ctrl+E"},
    MenuRow{"mnuRecenti", MENU_ROLE(recentFilesMenu), "mnuFile", "File recenti", true, false, 'r'},
    // "mnuRecente" stands for the ten items of the menu array, one for each recent file.
    MenuRow{"mnuRecente", MENU_ROLE(recentFileItems), "mnuRecenti", "File recente"},
    MenuRow{"sepRecenti", MENU_ROLE(recentFilesSeparator), "mnuRecenti", ""},
    MenuRow{"mnuRimuoviMancanti", MENU_ROLE(removeMissingFilesMenu), "mnuRecenti", "Rimuovi i file mancanti"},
    MenuRow{"seep", MENU_ROLE(fileSeparatorBeforeExit), "mnuFile", ""},
    MenuRow{"mnuEsci", MENU_ROLE(exitMenu), "mnuFile", "Esci", true, false, 'E', "Ctrl+Q"},

    MenuRow{"mnuModifica", MENU_ROLE(editMenu), "", "Modifica", true, false, 'M'},
    MenuRow{"mnuAnnulla", MENU_ROLE(undoMenu), "mnuModifica", "Annulla", false, false, 'A', "Ctrl+Z"},
    MenuRow{"mnuRipeti", MENU_ROLE(redoMenu), "mnuModifica", "Ripeti", false, false, 'R', "Ctrl+Y; Ctrl+Shift+Z"},
    MenuRow{"sepModifica", MENU_ROLE(editSeparatorBeforeClipboard), "mnuModifica", ""},
    MenuRow{"mnuTaglia", MENU_ROLE(cutMenu), "mnuModifica", "Taglia", false, false, 'T', "Ctrl+X"},
    MenuRow{"mnuCopia", MENU_ROLE(copyMenu), "mnuModifica", "Copia", false, false, 'C', "Ctrl+C"},
    MenuRow{"mnuIncolla", MENU_ROLE(pasteMenu), "mnuModifica", "Incolla", false, false, 'I', "Ctrl+V"},
    MenuRow{"mnuElimina", MENU_ROLE(deleteMenu), "mnuModifica", "Elimina", false, false, 'E', "Del"},
    MenuRow{"mnuPennello", MENU_ROLE(useAsBrushMenu), "mnuModifica", "Usa come pennello", false, false, 'p', "Ctrl+B"},
    MenuRow{"mnuDeseleziona", MENU_ROLE(deselectMenu), "mnuModifica", "Deseleziona", false, false, 'D', "Esc"},

    MenuRow{"mnuVisualizza", MENU_ROLE(viewMenu), "", "Visualizza", true, false, 'V'},
    MenuRow{"mnuCaricaPalette", MENU_ROLE(loadPaletteMenu), "mnuVisualizza", "Carica palette...", false, false, 'C'},
    MenuRow{"mnuPaletteTileset", MENU_ROLE(tilesetPaletteMenu), "mnuVisualizza", "Palette del TileSet", false, false,
            'T'},
    MenuRow{"mnuMostraColori", MENU_ROLE(showPaletteColoursMenu), "mnuVisualizza", "Mostra colori delle palette", false,
            false, 'M'},
    MenuRow{"sepVista", MENU_ROLE(viewSeparatorBeforeZoom), "mnuVisualizza", ""},
    MenuRow{"mnuIngrandisci", MENU_ROLE(zoomInMenu), "mnuVisualizza", "Ingrandisci", true, false, 'I',
            "Ctrl++; Ctrl+="},
    MenuRow{"mnuRiduci", MENU_ROLE(zoomOutMenu), "mnuVisualizza", "Riduci", true, false, 'R', "Ctrl+-"},
    MenuRow{"mnuDimensioniReali", MENU_ROLE(actualSizeMenu), "mnuVisualizza", "Dimensioni reali", true, false, 'D',
            "Ctrl+0"},
    MenuRow{"sepSegni", MENU_ROLE(viewSeparatorBeforeMarks), "mnuVisualizza", ""},
    MenuRow{"mnuGriglia", MENU_ROLE(tileGridMenu), "mnuVisualizza", "Griglia dei tile", true, false, 'G', "Ctrl+G"},
    MenuRow{"mnuNumeriTile", MENU_ROLE(tileNumbersMenu), "mnuVisualizza", "Numeri dei tile", true, false, 'N'},
    MenuRow{"mnuFlipPalette", MENU_ROLE(cellFlipsAndPalettesMenu), "mnuVisualizza", "Flip e palette delle celle", true,
            false, 'F'},

    MenuRow{"mnuStrum", MENU_ROLE(toolsMenu), "", "Strumenti", true, false, 'S'},
    MenuRow{"mnuStrumentoPennello", MENU_ROLE(paintToolMenu), "mnuStrum", "Pennello", true, true, 'P', "P", "paint",
            "Disegna il tile o il blocco scelto; il clic destro raccoglie quello di una cella", true},
    MenuRow{"mnuStrumentoRiempiArea", MENU_ROLE(fillAreaToolMenu), "mnuStrum", "Riempi area", true, false, 'R', "R",
            "fill-area", "Riempie le celle uguali unite a quella cliccata (anche Maiusc + clic destro)", true},
    MenuRow{"mnuStrumentoSostituisci", MENU_ROLE(replaceToolMenu), "mnuStrum", "Sostituisci", true, false, 'S', "S",
            "replace", "Sostituisce in tutta la mappa ogni cella uguale a quella cliccata (anche Alt + clic destro)",
            true},
    MenuRow{"mnuStrumentoSelezione", MENU_ROLE(selectToolMenu), "mnuStrum", "Selezione", true, false, 'z', "M",
            "select", "Seleziona le celle di un rettangolo trascinando (anche Maiusc + trascinamento)", true},
    MenuRow{"mnuStrumentoContagocce", MENU_ROLE(pickUpToolMenu), "mnuStrum", "Contagocce", true, false, 'C', "C",
            "pick-up", "Raccoglie il tile, la palette e i flip di una cella (anche clic destro)", true},
    MenuRow{"sepStrumenti", MENU_ROLE(toolsSeparatorAfterMapTools), "mnuStrum", ""},
    MenuRow{"mnuRiempiMappa", MENU_ROLE(wholeMapFillMenu), "mnuStrum", "Riempi tutta la mappa", false, false, 't', "",
            "fill-map", "Disegna il tile o il blocco scelto su ogni cella della mappa (anche Ctrl + clic destro)"},
    MenuRow{"sepMetodo", MENU_ROLE(toolsSeparatorBeforeMode), "mnuStrum", ""},
    MenuRow{"mnMetodo", MENU_ROLE(mapModeMenu), "mnuStrum", "Metodo", false},
    MenuRow{"mn4bpp", MENU_ROLE(fourBppMenu), "mnMetodo", "4BPP", true, true},
    MenuRow{"mn8bpp", MENU_ROLE(eightBppMenu), "mnMetodo", "8BPP"},
    MenuRow{"mn8bppText", MENU_ROLE(eightBppTextMenu), "mnMetodo", "8BPP testo"},
    MenuRow{"mnuOrdineCelle", MENU_ROLE(cellOrderMenu), "mnuStrum", "Ordine delle celle", false},
    MenuRow{"mnuPerRighe", MENU_ROLE(rowOrderMenu), "mnuOrdineCelle", "Per righe", true, true},
    MenuRow{"mnuScreenblock", MENU_ROLE(screenblockOrderMenu), "mnuOrdineCelle", "A screenblock"},
    MenuRow{"mnuRaw", MENU_ROLE(mapSizeMenu), "mnuStrum", "Dimensioni RAW", false},
    MenuRow{"altezza", MENU_ROLE(addMapRowMenu), "mnuRaw", "Incrementa Altezza"},
    MenuRow{"DecrementaA", MENU_ROLE(removeMapRowMenu), "mnuRaw", "Decrementa Altezza"},
    MenuRow{"seep2", MENU_ROLE(mapSizeSeparatorBeforeWidth), "mnuRaw", ""},
    MenuRow{"incrementalarg", MENU_ROLE(addMapColumnMenu), "mnuRaw", "Incrementa Larghezza"},
    MenuRow{"DecrementaLa", MENU_ROLE(removeMapColumnMenu), "mnuRaw", "Decrementa Larghezza"},
    MenuRow{"seep5", MENU_ROLE(mapSizeSeparatorBeforeSetSize), "mnuRaw", ""},
    MenuRow{"mnuImpostaDimensioni", MENU_ROLE(setMapSizeMenu), "mnuRaw", "Imposta dimensioni...", true, false, 'I'},
    MenuRow{"mnuDimensioni", MENU_ROLE(presetSizesMenu), "mnuStrum", "Dimensioni Predefinite", false},
    MenuRow{"mnuIntro", MENU_ROLE(introSizeMenu), "mnuDimensioni", "Intro R/S & FR/LF (4 BPP)"},
    MenuRow{"mnuMappaRS", MENU_ROLE(worldMapSizeMenu), "mnuDimensioni", "Mappa R/S (8BPP)"},
    MenuRow{"seep4", MENU_ROLE(toolsSeparatorBeforeRedraw), "mnuStrum", ""},
    MenuRow{"mnuRidisegna", MENU_ROLE(redrawMapMenu), "mnuStrum", "Ridisegna Immagine", false},
    MenuRow{"mnuCancellaImmy", MENU_ROLE(clearMapMenu), "mnuStrum", "Cancella Immagine", false},
    MenuRow{"mnuOttimizzaTileset", MENU_ROLE(optimizeTilesetMenu), "mnuStrum", "Ottimizza TileSet", false},
    MenuRow{"mnPaletteMain", MENU_ROLE(paletteForAllCellsMenu), "mnuStrum", "Cambio di Tutte le Palette", false},
    // "mnPalette" stands for the sixteen items of the menu array "Palette 1" ... "Palette 16".
    MenuRow{"mnPalette", MENU_ROLE(paletteForAllCellsItems), "mnPaletteMain", "Palette"},
    MenuRow{"Separatore", MENU_ROLE(toolsSeparatorBeforeImport), "mnuStrum", ""},
    MenuRow{"mnuImporta", MENU_ROLE(importMenu), "mnuStrum", "Importa"},
    MenuRow{"mnuImportaTileset", MENU_ROLE(importTilesetMenu), "mnuImporta", "TileSet"},
    MenuRow{"mnuImportaTilesetIntroRuby", MENU_ROLE(importRubyIntroTilesetMenu), "mnuImportaTileset", "Intro Ruby"},
    MenuRow{"mnuImportaTilesetIntroSapphire", MENU_ROLE(importSapphireIntroTilesetMenu), "mnuImportaTileset",
            "Intro Sapphire"},
    MenuRow{"mnuImportaTilesetIntroFireRed", MENU_ROLE(importFireRedIntroTilesetMenu), "mnuImportaTileset",
            "Intro Fire Red"},
    MenuRow{"mnuImportaTilesetIntroLeafGreen", MENU_ROLE(importLeafGreenIntroTilesetMenu), "mnuImportaTileset",
            "Intro Leaf Green"},
    MenuRow{"mnuImportaTilesetIntroEmerald", MENU_ROLE(importEmeraldIntroTilesetMenu), "mnuImportaTileset",
            "Intro Emerald"},
    MenuRow{"Seopa", MENU_ROLE(importTilesetSeparatorBeforeWorld), "mnuImportaTileset", ""},
    MenuRow{"mnuImportaTilesetWorldRS", MENU_ROLE(importWorldMapTilesetMenu), "mnuImportaTileset", "Mappa R/S"},
    MenuRow{"mnuImportaTileMap", MENU_ROLE(importTileMapMenu), "mnuImporta", "TileMap"},
    MenuRow{"mnuImportaTileMapIntroRyby", MENU_ROLE(importRubyIntroTileMapMenu), "mnuImportaTileMap", "Intro Ruby",
            false},
    MenuRow{"mnuImportaTileMapIntroSapphire", MENU_ROLE(importSapphireIntroTileMapMenu), "mnuImportaTileMap",
            "Intro Sapphire", false},
    MenuRow{"mnuImportaTileMapIntroFireRed", MENU_ROLE(importFireRedIntroTileMapMenu), "mnuImportaTileMap",
            "Intro Fire Red", false},
    MenuRow{"mnuImportaTileMapIntroLeafGreen", MENU_ROLE(importLeafGreenIntroTileMapMenu), "mnuImportaTileMap",
            "Intro Leaf Green", false},
    MenuRow{"mnuImportaTileMapIntroEmerald", MENU_ROLE(importEmeraldIntroTileMapMenu), "mnuImportaTileMap",
            "Intro Emerald", false},
    MenuRow{"Seopaa", MENU_ROLE(importTileMapSeparatorBeforeWorld), "mnuImportaTileMap", ""},
    MenuRow{"mnuImportaTileMapWorldRS", MENU_ROLE(importWorldMapTileMapMenu), "mnuImportaTileMap", "Mappa R/S", false},
    MenuRow{"Separatore3", MENU_ROLE(toolsSeparatorBeforeTutorial), "mnuStrum", ""},
    MenuRow{"mnuTuto", MENU_ROLE(tutorialMenu), "mnuStrum", "Tutorial - Creare Introduzioni In RF/LF", false, false, 0,
            "F1"},

    MenuRow{"mnuInfo", MENU_ROLE(helpMenu), "", "Informazioni", true, false, 'I'},
    MenuRow{"mnuInformazioni", MENU_ROLE(aboutMenu), "mnuInfo", "Info sul programma"},
};

// A filter is a list of label and pattern pairs parted by bars, with semicolons between the
// patterns of one pair: "Raw|*.raw|LZ77|*.lz" offers two choices. The last text is the default
// extension, given only for saving a tile map and saving a tileset.
constexpr std::array kDialogs = {
    DialogRow{"CommonDialog1", DIALOG_ROLE(openTilesetDialog), "Apri",
              "All Supported Format (gif; bmp; jpg; jpeg; dib; png; 4bpp; 8bpp)|*.gif;*.bmp;*.png;*.dib;*.jpg;*.jpeg;"
              "*.4bpp;*.8bpp"},
    DialogRow{"CommonDialog2", DIALOG_ROLE(saveImageDialog), "Salva",
              "*.gif|*.gif|*.bmp|*.bmp|*.jpg|*.jpg|*.dib|*.dib|*.png|*.png"},
    DialogRow{"CommonDialog3", DIALOG_ROLE(openTileMapDialog), "Apri RAW",
              "File RAW|*.raw;*.bin;*.lz;*.rl|TileMap compresso LZ77|*.lz;*.bin;*.raw|TileMap compresso "
              "RL|*.rl;*.bin;*.raw|Tutti i file|*"},
    DialogRow{"CommonDialog4", DIALOG_ROLE(saveTileMapDialog), "Salva RAW", "Raw|*.raw|LZ77|*.lz|RL|*.rl", "raw"},
    DialogRow{"CommonDialog5", DIALOG_ROLE(loadPaletteDialog), "Carica palette",
              "Palette|*.pal;*.gpl;*.gbapal;*.bin|Tutti i file|*"},
    DialogRow{"CommonDialog6", DIALOG_ROLE(importPictureDialog), "Importa immagine",
              "Immagini (png; bmp; gif)|*.png;*.bmp;*.gif|Tutti i file|*"},
    DialogRow{"CommonDialog7", DIALOG_ROLE(saveTilesetDialog), "Salva TileSet",
              "Immagine PNG|*.png|Grafica 4bpp|*.4bpp|Grafica 8bpp|*.8bpp", "png"},
};

#undef ROLE
#undef MENU_ROLE
#undef DIALOG_ROLE

int px(int twips) { return twipsToPixels(twips); }

// Runs after the rows have been applied, because the preview's lines are worked out from the
// places and the size that the rows give.
void attachShapesAndLines(Form1& form) {
    // The views hold the addresses of shapes that are members of the same form, so these links are
    // good only for this form object.
    form.tilesetView.shapes = {&form.tilesetSelectionOutline};
    form.mapView.shapes = {&form.mapSelectionOutline, &form.floatingPasteOutline, &form.mapCursor};
    // Colour sets the two map outlines apart, and only the selection is marching; the paste
    // outline keeps its own setting.
    form.mapSelectionOutline.colour = rgb(0, 120, 255);
    form.mapSelectionOutline.marching = true;
    form.floatingPasteOutline.colour = rgb(0, 170, 0);
    // The preview's dotted grid: three vertical and three horizontal lines across the drawing area.
    const int w = form.tilePreview.scaleWidth();
    const int h = form.tilePreview.scaleHeight();
    for (Line* l :
         {&form.previewLineAtQuarterWidth, &form.previewLineAtHalfWidth, &form.previewLineAtThreeQuartersWidth}) {
        // A line's row gives only its distance from the left and has no size, so the end points
        // are made here. Equal x values make it upright, and it runs from 0 to the full inner
        // height.
        l->x1 = l->x2 = l->left;
        l->y1 = 0;
        l->y2 = h;
    }
    for (Line* l :
         {&form.previewLineAtQuarterHeight, &form.previewLineAtHalfHeight, &form.previewLineAtThreeQuartersHeight}) {
        // The same for the level lines: their rows give only the top, and they run across the
        // whole inner width.
        l->y1 = l->y2 = l->top;
        l->x1 = 0;
        l->x2 = w;
    }
    // The lines, like the shapes, are linked by address. Assigning the whole list replaces an
    // earlier one, so a second run does not double the grid.
    form.tilePreview.lines = {&form.previewLineAtQuarterWidth,       &form.previewLineAtHalfWidth,
                              &form.previewLineAtThreeQuartersWidth, &form.previewLineAtQuarterHeight,
                              &form.previewLineAtHalfHeight,         &form.previewLineAtThreeQuartersHeight};
}

// Builds the menu tree anew from the table. An item's place comes from its row's parent and from
// the row's position in the table, and the items themselves stay members of the form.
void buildMenus(Form1& form, std::span<const MenuRow> table) {
    // The bar and each item's children are emptied first, since the loop below only appends:
    // without this, applying the layout twice would show each entry twice.
    form.menuBar.clear();
    for (MenuItem* m : form.menus()) {
        m->children.clear();
    }
    for (const MenuRow& entry : table) {
        // A row whose member does not carry its name gives an empty span, so the loop over its
        // items does nothing and the row adds no entry.
        const std::span<MenuItem> items = itemsOf(form, entry);
        // A row of a menu array lays out each item: the palette items are numbered, and the
        // recent files' captions and visibility come from the list of recent files.
        const bool array = items.size() > 1;
        // The parent is looked up by name in the form. It is null both for a row of the menu bar
        // and for an unknown name, so the two are told apart further down by whether the row names
        // a parent.
        MenuItem* parent = entry.parent.empty() ? nullptr : form.menu(entry.parent);
        for (MenuItem& item : items) {
            if (!array) {
                item.caption = std::string(entry.caption);
                // This is the one place where an empty caption turns into a separator, so an
                // ordinary item with its caption left out would become a line.
                item.separator = entry.caption.empty();
                item.mnemonic = entry.mnemonic;
                item.shortcut = std::string(entry.shortcut);
            } else if (items.data() == form.paletteForAllCellsItems.data()) {
                // The palette array is recognised by the address of its first item. The index
                // counts from 0 and the caption from 1, so the item with index 0 gets number 1 and
                // index 15 gets 16. The recent file items match neither branch and keep their
                // captions.
                item.setCaption(Message(MessageKind::PaletteMenuItem, {item.index + 1}));
            }
            // From here on the settings apply to single items and to each item of an array, so one
            // row's flags hold for all sixteen palette items.
            item.enabled = entry.enabled;
            item.checked = entry.checked;
            item.checkable = entry.checkable;
            // This shows the recent file items too, so whatever hides the unused ones has to run
            // after the menus are built.
            item.visible = true;
            // A row without a parent goes on the menu bar. One that names a parent the form does
            // not have is set up but hung nowhere, so it does not land on the bar by mistake.
            if (entry.parent.empty()) {
                form.menuBar.push_back(&item);
            } else if (parent != nullptr) {
                parent->children.push_back(&item);
            }
        }
    }
}

// The test is on the object's real type, and a class derived from T matches too.
template <class T> bool is(const Control& c) { return dynamic_cast<const T*>(&c) != nullptr; }

// Whether `c` is of the kind a row gives it, and that kind as a sentence names
// it ("il controllo ... non è un pulsante").
struct KindMatch {
    bool matches;
    MessageKind text;
};

// Pairs each kind of row with the class it needs and the words for that kind. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a kind added later
// without a case.
KindMatch matchKind(const Control& c, ControlKind kind) {
    switch (kind) {
    case K::Frame:
        return {is<Frame>(c), MessageKind::AFrame};
    case K::Container:
        return {is<Container>(c), MessageKind::AContainer};
    case K::PictureView:
        return {is<PictureView>(c), MessageKind::APictureView};
    case K::Shape:
        return {is<Shape>(c), MessageKind::AShape};
    case K::ScrollBar:
        return {is<ScrollBar>(c), MessageKind::AScrollBar};
    case K::Line:
        return {is<Line>(c), MessageKind::ALine};
    case K::Label:
        return {is<Label>(c), MessageKind::ALabel};
    case K::CheckBox:
        return {is<CheckBox>(c), MessageKind::ACheckBox};
    case K::Button:
        return {is<Button>(c), MessageKind::AButton};
    case K::ComboBox:
        return {is<ComboBox>(c), MessageKind::AComboBox};
    case K::StatusBar:
        return {is<StatusBar>(c), MessageKind::AStatusBar};
    case K::SpinBox:
        return {is<SpinBox>(c), MessageKind::ASpinBox};
    }
    // Reached only by a value that is none of the enumerators. It counts as a mismatch, so the row
    // is reported.
    return {false, MessageKind::OfAKnownKind};
}

// The faults found so far, each a whole sentence of the start-up message, and
// the names met on the rows of the table being checked.
class LayoutCheck {
public:
    // Wraps the fault in the general LayoutFault message, so that each entry is a complete
    // sentence. The name is copied into a string of its own, which lets the message outlive the
    // table it came from. `other` stays empty for faults that concern one name alone.
    void fault(MessageKind what, std::string_view name, MessageArgument other = std::string()) {
        m_problems.push_back(Message(MessageKind::LayoutFault, {Message(what, {std::string(name), std::move(other)})}));
    }
    // Notes a row's own name; `noun` says what the table holds ("il controllo").
    void row(MessageKind noun, std::string_view name) {
        // insert reports false when the name was already there, so the second and each later row
        // with that name add a fault, while the first does not.
        if (!m_seen.insert(name).second) {
            m_problems.push_back(Message(MessageKind::LayoutFault,
                                         {Message(MessageKind::NameTwice, {Message(noun), std::string(name)})}));
        }
    }
    // Notes a row that does not reach the member made with its name: `reached` is
    // the name of the member it leads to instead, `exists` whether any member is
    // made with the row's name; `missing` says that none is.
    void member(MessageKind missing, std::string_view name, bool exists, std::string_view role,
                const std::string& reached) {
        // When no member has the row's name, which member the row leads to says nothing useful, so
        // only the absence is reported. The message below is for a name that does exist but that
        // this row's role does not reach.
        if (!exists) {
            fault(missing, name);
            return;
        }
        // The three arguments are the row's name, the role written in the row and the name of the
        // member found there, which is empty when the row has no function at all.
        m_problems.push_back(
            Message(MessageKind::LayoutFault,
                    {Message(MessageKind::RowLeadsToAnotherMember, {std::string(name), std::string(role), reached})}));
    }
    // Tells whether a row with this name came earlier in the current table, which is how a
    // container or parent listed too late is noticed.
    bool seen(std::string_view name) const { return m_seen.count(name) == 1; }
    // Forgets the names but keeps the faults, so a menu item may share a name with a control, and
    // all the tables add to one list.
    void nextTable() { m_seen.clear(); }
    // Gives the list away instead of copying it. It can be called only on an object being given
    // up, hence the std::move at the end of layoutProblems.
    std::vector<Message> problems() && { return std::move(m_problems); }

private:
    std::vector<Message> m_problems;
    // Views into the table's texts, not copies, so the checked table must stay alive as long as
    // the check.
    std::set<std::string_view> m_seen;
};

} // namespace

// The three spans look at constants that live as long as the program, so callers may keep them.
std::span<const ControlRow> controlTable() { return kControls; }
std::span<const MenuRow> menuTable() { return kMenus; }
std::span<const DialogRow> dialogTable() { return kDialogs; }

// Compares the exact name, upper and lower case included, and returns the first match, or null
// when no row has it. The pointer leads into the constant table and stays valid.
const ControlRow* findControlRow(std::string_view name) {
    for (const ControlRow& entry : kControls) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// True when the caption has at least one letter or digit that isalnum knows. "Default" and "N°"
// name their controls, while "+", "<" and an empty caption do not, and their rows give an
// accessible name instead.
bool captionNamesControl(std::string_view caption) {
    return std::any_of(caption.begin(), caption.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Returns the row's member only if that member was made with the row's name, and null otherwise.
// Without the comparison, a row with the wrong role would quietly move and rename the caption of
// some other control.
Control* controlOf(Form1& form, const ControlRow& row) {
    // A row may come without a function, and this is tested before the call.
    Control* c = row.control == nullptr ? nullptr : &row.control(form);
    return c != nullptr && c->name == row.name ? c : nullptr;
}

const Control* controlOf(const Form1& form, const ControlRow& row) {
    return controlOf(const_cast<Form1&>(form), row); // the member is only found, never changed
}

// All the items of an array answer to one row, so the first item's name is enough to accept the
// span. A failed match gives an empty span rather than an error, which callers can test or simply
// loop over.
std::span<MenuItem> itemsOf(Form1& form, const MenuRow& row) {
    const std::span<MenuItem> items = row.items == nullptr ? std::span<MenuItem>() : row.items(form);
    return !items.empty() && items.front().name == row.name ? items : std::span<MenuItem>();
}

// The same rule for dialogs: null when the row has no function or when the member it reaches has
// another name.
FileDialog* dialogOf(Form1& form, const DialogRow& row) {
    FileDialog* d = row.dialog == nullptr ? nullptr : &row.dialog(form);
    return d != nullptr && d->name == row.name ? d : nullptr;
}

// Goes on after a fault, so one run lists all it finds, in table order, and an empty list means
// that none was found. It checks the tables it is given, not the constants above, and uses the
// same lookups as applyLayout, so a row reported as not reaching its member is also one that
// applyLayout skips.
std::vector<Message> layoutProblems(const Form1& form, const LayoutTables& tables) {
    // The rows' members are only found here, never changed.
    Form1& members = const_cast<Form1&>(form);
    LayoutCheck check;
    for (const ControlRow& entry : tables.controls) {
        const Control* c = controlOf(form, entry);
        if (c == nullptr) {
            // Asking the form for the name separates a control that does not exist from one that
            // exists but is not where this row's role leads. The row's function is then called
            // directly, without the name test, to learn which member it reached.
            check.member(MessageKind::ControlMissing, entry.name, form.control(entry.name) != nullptr, entry.role,
                         entry.control == nullptr ? "" : entry.control(members).name);
        } else if (const KindMatch kind = matchKind(*c, entry.kind); !kind.matches) {
            // The kind is checked only when the right member was found, so a row with a wrong role
            // is not blamed for its kind as well.
            check.fault(MessageKind::ControlNotOfKind, entry.name, Message(kind.text));
        }
        // An empty container means the window itself and needs no row. Any other must have come
        // earlier: "picPart" lies in "Picture3", which lies in "Frame2", and their rows stand in
        // the opposite order.
        if (!entry.container.empty() && !check.seen(entry.container)) {
            // A container that the form knows but that has not been met yet counts as listed after
            // the control, even if it has no row at all. One the form does not know is missing.
            // The fault names the container first and the control second.
            check.fault(form.control(entry.container) == nullptr ? MessageKind::ContainerMissing
                                                                 : MessageKind::ContainerAfterControl,
                        entry.container, std::string(entry.name));
        }
        // The row's own name is noted only after its container was looked up, so a control that
        // names itself as its container is caught.
        check.row(MessageKind::TheControl, entry.name);
    }
    // Names start afresh for the menus, so that a control's row cannot pass for a parent menu.
    check.nextTable();
    for (const MenuRow& entry : tables.menus) {
        if (itemsOf(members, entry).empty()) {
            // itemsOf hides why it found nothing, so the row's function is called again here to
            // get the name of the item it really reaches, if there is one.
            const std::span<MenuItem> reached = entry.items == nullptr ? std::span<MenuItem>() : entry.items(members);
            check.member(MessageKind::MenuItemMissing, entry.name, form.menu(entry.name) != nullptr, entry.role,
                         reached.empty() ? "" : reached.front().name);
        }
        // The rule for containers again: top rows have no parent, and any other parent must have
        // been met earlier in this table.
        if (!entry.parent.empty() && !check.seen(entry.parent)) {
            check.fault(form.menu(entry.parent) == nullptr ? MessageKind::MenuMissing : MessageKind::MenuAfterItem,
                        entry.parent, std::string(entry.name));
        }
        // Noted after the parent check, for the same reason as with the controls. An array's row
        // counts as one name, however many items it stands for.
        check.row(MessageKind::TheMenuItem, entry.name);
    }
    check.nextTable();
    for (const DialogRow& entry : tables.dialogs) {
        // Dialogs lie in nothing, so only the member reached and repeated names are checked.
        if (dialogOf(members, entry) == nullptr) {
            check.member(MessageKind::DialogMissing, entry.name, form.dialog(entry.name) != nullptr, entry.role,
                         entry.dialog == nullptr ? "" : entry.dialog(members).name);
        }
        check.row(MessageKind::TheDialog, entry.name);
    }
    return std::move(check).problems();
}

// Brings the form to its starting state from the given tables. The rows come first, because the
// steps at the end read what they set. Lists that are filled by appending are emptied before, so
// the layout can be applied again to the same form.
void applyLayout(Form1& form, const LayoutTables& tables) {
    // Sets the title for a map without a name; the inner message is an argument of the outer one.
    setText(form.caption, form.captionParts, Message(MessageKind::WindowTitle, {Message(MessageKind::Untitled)}));
    for (const ControlRow& entry : tables.controls) {
        Control* c = controlOf(form, entry);
        // Such a row is passed over without a word, and the rest of the layout still applies.
        // layoutProblems is what reports it.
        if (c == nullptr) {
            continue;
        }
        // Only the caption, the two states and the place are copied. Growth, accessible name,
        // description and boldness are not applied to the control here and stay in the table.
        c->caption = std::string(entry.caption);
        c->enabled = entry.enabled;
        c->visible = entry.visible;
        // The table is in twips and the control's fields are in pixels, so each of the four values
        // is converted. They are relative to the row's container, not always to the window.
        c->left = px(entry.left);
        c->top = px(entry.top);
        c->width = px(entry.width);
        c->height = px(entry.height);
        // A picture view also gets its outer size, and this call takes the row's twips as they
        // are. Passing the pixel values stored just above would make the view far too small.
        if (auto* view = dynamic_cast<PictureView*>(c)) {
            view->setOuterSize(entry.width, entry.height);
        }
    }

    // These settings have no column in the table, so they are made here by member, after the rows
    // have been applied. The preview is left out of the automatic sizing and keeps the size of its
    // row.
    form.tilesetView.autoSize = true;
    form.tilesetView.backColor = kInfoColour;
    form.tilesetView.cursor = MouseCursor::Arrow;
    form.mapView.autoSize = true;
    form.mapView.backColor = kInfoColour;
    form.mapView.cursor = MouseCursor::Cross;
    form.tilePreview.backColor = kWindowColour;
    // cls comes after the sizes and the back colours, so it works on views that already have both.
    for (PictureView* v : {&form.tilesetView, &form.mapView, &form.tilePreview}) {
        v->cls();
    }
    // The map selection and the paste outline are not in this list, so this function leaves their
    // form as it is.
    for (Shape* s : {&form.tilesetSelectionOutline, &form.mapCursor, &form.outlineFormSample}) {
        s->form = static_cast<int>(ShapeForm::Rectangle);
    }
    // The two marks beneath the views are rounded squares.
    form.mapEmptyMark.form = static_cast<int>(ShapeForm::RoundedSquare);
    form.tilesetEmptyMark.form = static_cast<int>(ShapeForm::RoundedSquare);

    // Two lists side by side: items holds the Italian text and itemParts the message it was made
    // from, with the same index for the same palette. They must be emptied and filled together.
    form.paletteComboBox.items.clear();
    form.paletteComboBox.itemParts.clear();
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        // The digit counts from 0 and the number from 1, padded to two places: the first entry has
        // "0" and "01", the tenth "9" and "10", the last "F" and "16".
        const int n = i + 1;
        Message item(MessageKind::PaletteComboItem,
                     {std::string(1, digits[i]), (n < 10 ? "0" : "") + std::to_string(n)});
        // The text is made before the message is moved into the other list, since a moved message
        // could no longer be relied on for its contents.
        form.paletteComboBox.items.push_back(italianText(item));
        form.paletteComboBox.itemParts.push_back(std::move(item));
    }
    // Shown until a palette is chosen. It is not one of the sixteen entries, so the text must not
    // be taken for a selection.
    form.paletteComboBox.text = "<Palette>";
    // Both ends of the range are set here because the table has no columns for them.
    form.firstTileField.minimum = 0;
    form.firstTileField.maximum = kMaxTileNumber;

    for (const DialogRow& entry : tables.dialogs) {
        FileDialog* d = dialogOf(form, entry);
        if (d == nullptr) {
            continue;
        }
        // The row's texts are views, and the dialog gets strings of its own. The default extension
        // is empty for rows that give none.
        d->dialogTitle = std::string(entry.title);
        d->filter = std::string(entry.filter);
        d->defaultExtension = std::string(entry.defaultExtension);
    }

    // Must follow the loop over the controls: before it, the preview's size and the lines' places
    // would not yet be those of the rows.
    attachShapesAndLines(form);
    // Uses the menu rows of the tables passed in, so a caller with tables of its own gets its own
    // menus too.
    buildMenus(form, tables.menus);
}

} // namespace quendrel
