/*
 * Builds the main window model on a fake platform and checks how it stands before the user does
 * anything: texts, enabled states, places, menus and dialogs. A few commands are then driven
 * through the scroll bars and menu items, and their effect is read back from the form or from what
 * the fake platform recorded. GoogleTest builds the fixture anew for each test, so a test may
 * change the form freely. The last test works on the about dialog alone, with no window behind it.
 */
#include "app/aboutbox.h"
#include "app/layout.h"
#include "app/shell.h"
#include "tests/support/celltexts.h"
#include "tests/support/fakeplatform.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace quendrel {
namespace {

// Members are built in the order they stand, and that order matters: the window takes the
// platform, and the form reference binds to the form inside the window. Moving a line up would use
// an object before it exists.
class Window : public ::testing::Test {
protected:
    testing::FakePlatform platform;
    MainWindowModel window{platform};
    Form1& form = window.form;
};

TEST_F(Window, LoadWritesTheFirstStatusTexts) {
    EXPECT_EQ(form.caption, "Quendrel - Senza titolo");
    EXPECT_EQ(form.statusBar.panels[0], "Coordinate TileSet: X: 0 Y: 0 ");
    // The numbers are the map view's outer height and width in twips, 2430 and 3850, which
    // ControlsStartWithTheirCaptionsAndStates expects of the view itself. If the starting size
    // changes, both tests have to follow.
    EXPECT_EQ(form.statusBar.panels[1], "Dimensioni TileMap: Altezza 2430 Larghezza: 3850  ");
    EXPECT_EQ(form.statusBar.panels[2], "");
}

TEST_F(Window, OnlyTheTilesetCommandsAreUsableAtStart) {
    const std::set<std::string> enabledControls = {
        "Frame1",     "Frame2",          "Frame3",   "Frame4",          "Picture3",         "picConteiner", "Picture1",
        "StatusBar1", "Label1",          "Label2",   "Label3",          "Label4",           "Label5",       "Label6",
        "Label7",     "shpSelectedTile", "Shape1",   "Shape2",          "Shape3",           "Shape4",       "HScroll1",
        "VScroll",    "HScroll2",        "VScroll1", "shpMapSelection", "shpFloatingPaste", "Line1",        "Line2",
        "Line3",      "Line4",           "Line5",    "Line6",           "lblPrimoTile"};
    for (Control* c : form.controls()) {
        // A set counts a name as 0 or 1, so the comparison works both ways: a listed control must
        // be enabled and an unlisted one disabled. A new control that starts enabled fails here
        // until its name is added.
        EXPECT_EQ(c->enabled, enabledControls.count(c->name) == 1) << c->name;
    }
    std::set<std::string> usableLeaves;
    for (MenuItem* m : form.menus()) {
        // An item with children merely opens a sub-menu and a separator is a line, so neither
        // counts as a command. The enabled flag is the item's own and says nothing of its parents,
        // which is why some names are taken out again below.
        if (m->children.empty() && !m->separator && m->enabled) {
            usableLeaves.insert(m->name);
        }
    }
    // Items inside a disabled sub-menu cannot be reached however they are marked.
    for (const char* closed :
         {"mnMetodo", "mnuOrdineCelle", "mnuRaw", "mnuDimensioni", "mnPaletteMain", "mnuRecenti"}) {
        // Checked first because the removal below is justified only while the sub-menu itself is
        // disabled; an enabled one would hide usable commands from the final comparison.
        EXPECT_FALSE(form.menu(closed)->enabled) << closed;
        for (MenuItem* child : form.menu(closed)->children) {
            // Erasing a name that is not in the set does nothing, so children that are themselves
            // disabled need no test.
            usableLeaves.erase(child->name);
        }
    }
    EXPECT_EQ(usableLeaves, (std::set<std::string>{"mnuApriTileset",
                                                   "mnuImportaImmagine",
                                                   "mnuEsci",
                                                   "mnuImportaTilesetIntroRuby",
                                                   "mnuImportaTilesetIntroSapphire",
                                                   "mnuImportaTilesetIntroFireRed",
                                                   "mnuImportaTilesetIntroLeafGreen",
                                                   "mnuImportaTilesetIntroEmerald",
                                                   "mnuImportaTilesetWorldRS",
                                                   "mnuInformazioni",
                                                   "mnuIngrandisci",
                                                   "mnuRiduci",
                                                   "mnuStrumentoPennello",
                                                   "mnuStrumentoRiempiArea",
                                                   "mnuStrumentoSostituisci",
                                                   "mnuStrumentoSelezione",
                                                   "mnuStrumentoContagocce",
                                                   "mnuDimensioniReali",
                                                   "mnuGriglia",
                                                   "mnuNumeriTile",
                                                   "mnuFlipPalette"}));
    EXPECT_TRUE(form.fourBppMenu.checked);
    EXPECT_FALSE(form.eightBppMenu.checked);
}

TEST_F(Window, ControlsStartWithTheirCaptionsAndStates) {
    EXPECT_EQ(form.tileNumberLabel.caption, "N°");
    EXPECT_EQ(form.mapFrame.caption, "Raw");
    EXPECT_EQ(form.tilesetFrame.caption, "TileSet");
    EXPECT_EQ(form.paletteLabel.caption, "Palette:");
    EXPECT_EQ(form.paletteComboBox.text, "<Palette>");
    EXPECT_EQ(form.paletteComboBox.listIndex(), -1);
    ASSERT_EQ(form.paletteComboBox.items.size(), 16u);
    // The digit after Pal counts from 0 in hexadecimal and the number in brackets from 1 in
    // decimal: item 10 reads A and 11, item 15 reads F and 16.
    EXPECT_EQ(form.paletteComboBox.items[0], "Pal 0 [01]");
    EXPECT_EQ(form.paletteComboBox.items[9], "Pal 9 [10]");
    EXPECT_EQ(form.paletteComboBox.items[10], "Pal A [11]");
    EXPECT_EQ(form.paletteComboBox.items[15], "Pal F [16]");
    EXPECT_EQ(form.horizontalFlipCheckBox.value(), 0);
    EXPECT_EQ(form.verticalFlipCheckBox.value(), 0);
    EXPECT_FALSE(form.tilesetEmptyMark.visible);
    EXPECT_TRUE(form.mapEmptyMark.visible);
    EXPECT_EQ(form.mapEmptyMark.form, static_cast<int>(ShapeForm::RoundedSquare));
    EXPECT_EQ(form.outlineFormSample.form, static_cast<int>(ShapeForm::Rectangle));
    for (const ScrollBar* bar : {&form.tilesetHorizontalScrollBar, &form.tilesetVerticalScrollBar,
                                 &form.mapHorizontalScrollBar, &form.mapVerticalScrollBar}) {
        EXPECT_FALSE(bar->visible) << bar->name;
        EXPECT_EQ(bar->value(), 0);
    }
    EXPECT_EQ(form.mapView.outerWidthTwips(), 3850);
    EXPECT_EQ(form.mapView.outerHeightTwips(), 2430);
    EXPECT_EQ(form.tilePreview.scaleWidth(), 63);
    EXPECT_EQ(form.tilePreview.scaleHeight(), 63);
    EXPECT_EQ(form.mapView.cursor, MouseCursor::Cross);
    EXPECT_EQ(form.tilesetView.cursor, MouseCursor::Arrow);
    EXPECT_EQ(form.tilesetSelectionOutline.width, 8);
    EXPECT_EQ(form.mapCursor.height, 8);
    EXPECT_EQ(form.CellX, 0);
    EXPECT_FALSE(form.CtrlHeld);
    EXPECT_FALSE(form.doc.TilesetTable.exists());
}

TEST_F(Window, PlacesFollowTheLayoutTable) {
    // The first row of the loop below names Case outright; the bare braces after it give the
    // compiler no type to deduce from, so that first name settles it for the whole list.
    struct Case {
        const char* name;
        int left, top, width, height;
    };
    // Pixels relative to each control's container.
    for (const Case c : {Case{"Frame2", 8, 8, 489, 225},
                         {"Picture3", 16, 24, 449, 177},
                         {"picPart", 0, 0, 257, 161},
                         {"Picture2", 0, 0, 257, 162},
                         {"HScroll2", 8, 208, 457, 17},
                         {"Picture1", 568, 40, 65, 65},
                         {"Command13", 640, 264, 25, 25},
                         {"Combo1", 16, 312, 121, 21},
                         {"StatusBar1", 0, 499, 692, 25}}) {
        const Control* ctl = form.control(c.name);
        ASSERT_NE(ctl, nullptr) << c.name;
        EXPECT_EQ(ctl->left, c.left) << c.name;
        EXPECT_EQ(ctl->top, c.top) << c.name;
        EXPECT_EQ(ctl->width, c.width) << c.name;
        EXPECT_EQ(ctl->height, c.height) << c.name;
    }
    // Every control of the window is in the table exactly once.
    std::set<std::string> names;
    for (const ControlRow& entry : controlTable()) {
        // insert reports false for a name already in the set, so a second row for the same control
        // fails here and is named in the message.
        EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name;
        EXPECT_NE(form.control(entry.name), nullptr) << entry.name;
    }
    // The names are unique and each one finds a control, so equal counts mean that no control
    // lacks a row. Without this line a control added to the form but not to the table would go
    // unnoticed.
    EXPECT_EQ(names.size(), form.controls().size());
}

TEST_F(Window, MenuTreeHasItsCaptionsInOrder) {
    ASSERT_EQ(form.menuBar.size(), 5u);
    EXPECT_EQ(form.menuBar[0]->caption, "File");
    EXPECT_EQ(form.menuBar[1]->caption, "Modifica");
    EXPECT_EQ(form.menuBar[2]->caption, "Visualizza");
    EXPECT_EQ(form.menuBar[3]->caption, "Strumenti");
    EXPECT_EQ(form.menuBar[4]->caption, "Informazioni");
    std::string mnemonics;
    for (const MenuItem* top : form.menuBar) {
        // Each mnemonic adds one character, so the string pins every letter to its menu by
        // position: the fourth, S, belongs to Strumenti. The five letters differ, which lets each
        // pick out one top menu.
        mnemonics += top->mnemonic;
    }
    EXPECT_EQ(mnemonics, "FMVSI");
    std::vector<std::string> file;
    for (const MenuItem* m : form.fileMenu.children) {
        // A separator is written as a dash, so one comparison of the list covers the captions,
        // their order and where the dividing lines fall. The edit and tools menus are read the
        // same way.
        file.push_back(m->separator ? "-" : m->caption);
    }
    EXPECT_EQ(file, (std::vector<std::string>{"Apri TileSet", "Aggiungi al TileSet...", "Importa immagine...", "-",
                                              "Apri TileMap", "Salva TileMap", "Salva TileMap con nome...",
                                              "Salva TileSet con nome...", "-", "Salva Immagine", "File recenti", "-",
                                              "Esci"}));
    std::vector<std::string> edit;
    for (const MenuItem* m : form.editMenu.children) {
        edit.push_back(m->separator ? "-" : m->caption);
    }
    EXPECT_EQ(edit, (std::vector<std::string>{"Annulla", "Ripeti", "-", "Taglia", "Copia", "Incolla", "Elimina",
                                              "Usa come pennello", "Deseleziona"}));
    EXPECT_FALSE(form.undoMenu.enabled);
    EXPECT_FALSE(form.redoMenu.enabled);
    std::vector<std::string> tools;
    for (const MenuItem* m : form.toolsMenu.children) {
        tools.push_back(m->separator ? "-" : m->caption);
    }
    EXPECT_EQ(tools, (std::vector<std::string>{"Pennello",
                                               "Riempi area",
                                               "Sostituisci",
                                               "Selezione",
                                               "Contagocce",
                                               "-",
                                               "Riempi tutta la mappa",
                                               "-",
                                               "Metodo",
                                               "Ordine delle celle",
                                               "Dimensioni RAW",
                                               "Dimensioni Predefinite",
                                               "-",
                                               "Ridisegna Immagine",
                                               "Cancella Immagine",
                                               "Ottimizza TileSet",
                                               "Cambio di Tutte le Palette",
                                               "-",
                                               "Importa",
                                               "-",
                                               "Tutorial - Creare Introduzioni In RF/LF"}));
    ASSERT_EQ(form.paletteForAllCellsMenu.children.size(), 16u);
    EXPECT_EQ(form.paletteForAllCellsMenu.children[0]->caption, "Palette 1");
    EXPECT_EQ(form.paletteForAllCellsMenu.children[15]->caption, "Palette 16");
    // The index counts from 0 while the caption counts from 1, so the last item is index 15 and
    // Palette 16.
    EXPECT_EQ(form.paletteForAllCellsMenu.children[15]->index, 15);
    ASSERT_EQ(form.importTilesetMenu.children.size(), 7u);
    EXPECT_TRUE(form.importTilesetMenu.children[5]->separator);
    EXPECT_EQ(form.importTilesetMenu.children[6]->caption, "Mappa R/S");
    EXPECT_EQ(form.importTileMapMenu.children[0]->caption, "Intro Ruby");
    EXPECT_EQ(form.presetSizesMenu.children[0]->caption, "Intro R/S & FR/LF (4 BPP)");
    EXPECT_EQ(form.presetSizesMenu.children[1]->caption, "Mappa R/S (8BPP)");
}

TEST_F(Window, DialogsHaveTheirTitlesAndFilters) {
    EXPECT_EQ(form.openTilesetDialog.dialogTitle, "Apri");
    // A filter is a flat list cut by vertical bars, a description followed by its patterns, with
    // semicolons between the patterns. Here there is one pair, so all supported formats show
    // together.
    EXPECT_EQ(form.openTilesetDialog.filter,
              "All Supported Format (gif; bmp; jpg; jpeg; dib; png; 4bpp; 8bpp)|*.gif;*.bmp;*.png;*.dib;*.jpg;*.jpeg;"
              "*.4bpp;*.8bpp");
    EXPECT_EQ(form.saveImageDialog.dialogTitle, "Salva");
    EXPECT_EQ(form.openTileMapDialog.dialogTitle, "Apri RAW");
    EXPECT_EQ(form.openTileMapDialog.filter, "File RAW|*.raw;*.bin;*.lz;*.rl|TileMap compresso LZ77|*.lz;*.bin;*.raw|"
                                             "TileMap compresso RL|*.rl;*.bin;*.raw|Tutti i file|*");
    EXPECT_EQ(form.saveTileMapDialog.dialogTitle, "Salva RAW");
    EXPECT_EQ(form.saveTileMapDialog.filter, "Raw|*.raw|LZ77|*.lz|RL|*.rl");
    EXPECT_EQ(form.saveTileMapDialog.defaultExtension, "raw");
}

TEST_F(Window, ScrollBarsMoveTheirViewsByOneTileAStep) {
    form.tilesetHorizontalScrollBar.setValue(10);
    form.tilesetVerticalScrollBar.setValue(3);
    form.mapHorizontalScrollBar.setValue(10);
    form.mapVerticalScrollBar.setValue(1);
    // A view slides against its bar by 8 pixels a step: 10 steps right put its left edge at -80,
    // and 3 steps down put its top at -24.
    EXPECT_EQ(form.tilesetView.left, -80);
    EXPECT_EQ(form.tilesetView.top, -24);
    EXPECT_EQ(form.mapView.left, -80);
    EXPECT_EQ(form.mapView.top, -8);
    form.mapHorizontalScrollBar.dragThumb(4); // nothing moves while the thumb is dragged
    EXPECT_EQ(form.mapView.left, -80);
    // The drag to 4 takes effect only at the release: 4 steps of 8 pixels give -32.
    form.mapHorizontalScrollBar.releaseThumb();
    EXPECT_EQ(form.mapView.left, -32);
    form.tilesetHorizontalScrollBar.setValue(0);
    EXPECT_EQ(form.tilesetView.left, 0);
}

TEST_F(Window, EsciEndsTheProgramWithoutAQuestion) {
    form.mapWriter.resize(1, 1);
    testing::setTileText(form, 0, 0, "5"); // unsaved work
    form.exitMenu.click();
    EXPECT_TRUE(platform.programEnded);
    // Leaving asks nothing even with the edit in place: a message box would have left an entry in
    // the fake platform's list.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Window, AboutBoxShowsTheVersionEveryTimeAndChangesNothing) {
    std::vector<std::string> versions;
    // Reads the label from each form as it is shown modally. The cast holds only because the about
    // command opens a Form2, which the names checked below confirm.
    platform.onModal = [&](Form& f) { versions.push_back(static_cast<Form2&>(f).Label1.caption); };
    const std::string before = form.statusBar.panels[0] + form.tileNumberLabel.caption;
    form.aboutMenu.click();
    form.aboutMenu.click();
    EXPECT_EQ(platform.modalForms, (std::vector<std::string>{"Form2", "Form2"}));
    EXPECT_EQ(versions, (std::vector<std::string>{"Versione: 1.0.0", "Versione: 1.0.0"}));
    EXPECT_EQ(form.statusBar.panels[0] + form.tileNumberLabel.caption, before);
}

TEST(AboutBox, OkClosesItAndTheTextsNameNoOne) {
    Form2 about;
    // No platform shows the dialog here, so its load handler is called by hand before its texts
    // and size are read.
    about.onLoad();
    EXPECT_EQ(about.caption, "Informazioni");
    EXPECT_EQ(about.Label1.caption, "Versione: 1.0.0");
    EXPECT_EQ(about.clientWidth, 265);
    EXPECT_EQ(about.clientHeight, 160);
    EXPECT_NE(about.Label2.caption.find("Quendrel"), std::string::npos);
    // Checked before the click, so that the check after it proves the button did the closing.
    EXPECT_FALSE(about.closed);
    about.Command1.click();
    EXPECT_TRUE(about.closed);
}

} // namespace
} // namespace quendrel
