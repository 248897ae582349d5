// The layout tables against the window they lay out: every row of the real
// tables resolves, and a table with a wrong row is reported by name, not run.
#include "app/layout.h"
#include "app/shell.h"
#include "tests/support/fakeplatform.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace quendrel {
namespace {

// Each row leads to its object in two ways, by name through the form and by the member the row
// points to, and both must reach the same one. A row copied from another and only half edited
// fails here.
TEST(LayoutTables, EveryRowResolvesInTheWindow) {
    testing::FakePlatform platform;
    Form1 form(platform);
    for (const ControlRow& row : controlTable()) {
        EXPECT_NE(form.control(row.name), nullptr) << row.name;
        EXPECT_EQ(controlOf(form, row), form.control(row.name)) << row.name << " as " << row.role;
        // An empty container names none, so there is nothing to look up.
        if (!row.container.empty()) {
            EXPECT_NE(form.control(row.container), nullptr) << row.name << " in " << row.container;
        }
        // A caption that is text names its control; the row keeps a name only for the others.
        if (captionNamesControl(row.caption)) {
            EXPECT_EQ(row.accessibleName, "") << row.name;
        }
    }
    for (const MenuRow& row : menuTable()) {
        EXPECT_NE(form.menu(row.name), nullptr) << row.name;
        // This stops the test instead of carrying on, because front() on an empty range in the
        // next line is undefined.
        ASSERT_FALSE(itemsOf(form, row).empty()) << row.name << " as " << row.role;
        // A row may stand for several items; its name leads to the first of them.
        EXPECT_EQ(&itemsOf(form, row).front(), form.menu(row.name)) << row.name;
        if (!row.parent.empty()) {
            EXPECT_NE(form.menu(row.parent), nullptr) << row.name << " under " << row.parent;
        }
    }
    for (const DialogRow& row : dialogTable()) {
        EXPECT_NE(form.dialog(row.name), nullptr) << row.name;
        EXPECT_EQ(dialogOf(form, row), form.dialog(row.name)) << row.name << " as " << row.role;
    }
    // A row of a menu array stands for all of its items.
    const auto palettes = std::find_if(menuTable().begin(), menuTable().end(),
                                       [](const MenuRow& row) { return row.name == "mnPalette"; });
    // Iterators from separate calls of menuTable() are compared here, which holds only while every
    // call hands out the same storage. The row is dereferenced next, so a missing one must end the
    // test.
    ASSERT_NE(palettes, menuTable().end());
    // Comparing addresses, not contents, shows that the row reaches the form's own array and not a
    // copy of it.
    EXPECT_EQ(itemsOf(form, *palettes).data(), form.paletteForAllCellsItems.data());
    EXPECT_EQ(itemsOf(form, *palettes).size(), form.paletteForAllCellsItems.size());
    EXPECT_EQ(layoutProblems(form), std::vector<Message>{});
    // The window model keeps its own list of layout faults, which has to be empty with the real
    // tables too.
    EXPECT_EQ(MainWindowModel(platform).layoutFaults, std::vector<Message>{});
}

// The window's tables as copies that a case can spoil.
struct Tables {
    std::vector<ControlRow> controls{controlTable().begin(), controlTable().end()};
    std::vector<MenuRow> menus{menuTable().begin(), menuTable().end()};
    std::vector<DialogRow> dialogs{dialogTable().begin(), dialogTable().end()};

    // Built afresh on each call. Call it after the spoiling, since a push_back may move a vector's
    // rows.
    LayoutTables view() const { return {controls, menus, dialogs}; }
    // A case that spoils a row the tables no longer hold fails with the row's name.
    template <class Row> static Row& row(std::vector<Row>& table, std::string_view name) {
        const auto it = std::find_if(table.begin(), table.end(), [name](const Row& s) { return s.name == name; });
        if (it == table.end()) {
            // GoogleTest reports the exception as a failure of the running test and prints its
            // text, so the missing name is seen at once.
            throw std::out_of_range("no row " + std::string(name));
        }
        // The reference points into the vector and lasts only until the vector grows.
        return *it;
    }
    ControlRow& control(std::string_view name) { return row(controls, name); }
    MenuRow& menu(std::string_view name) { return row(menus, name); }
};

// One way to break the tables. The spoil function changes a fresh copy, and messages holds every
// problem expected from it, in the order reported; the fault text only labels a failure.
struct SpoiltTable {
    const char* fault;
    std::function<void(Tables&)> spoil;
    std::vector<std::string> messages;
};

const std::string kIntro = "Errore nella disposizione della finestra: ";

TEST(LayoutTables, AWrongRowIsNamedAndTheRestStillLaysOut) {
    const SpoiltTable cases[] = {
        {"misspelt control",
         [](Tables& t) { t.control("Command3").name = "Comand3"; },
         {kIntro + "il controllo \"Comand3\" non esiste."}},
        {"row that leads to another control",
         [](Tables& t) {
             // A copy, so the row of Command1 stays as it was. Role and control are taken together
             // and the name is kept: the row then says Command3 but leads to the member of
             // Command1, and the message names both.
             const ControlRow grow = t.control("Command1");
             ControlRow& reset = t.control("Command3");
             reset.role = grow.role;
             reset.control = grow.control;
         },
         {kIntro + "la riga \"Command3\" porta al membro growBlockButton, che si chiama \"Command1\"."}},
        {"control of another kind",
         [](Tables& t) { t.control("Label4").kind = ControlKind::Button; },
         {kIntro + "il controllo \"Label4\" non è un pulsante."}},
        {"unknown container",
         [](Tables& t) { t.control("picPart").container = "Picture33"; },
         {kIntro + "il contenitore \"Picture33\" del controllo \"picPart\" non esiste."}},
        {"container after its control",
         [](Tables& t) {
             ControlRow* selection = &t.control("shpSelectedTile");
             // The swap breaks the order only if the container stands directly before its control.
             // This assertion leaves just the lambda; the case then goes on with unspoilt tables
             // and fails on its messages as well.
             ASSERT_EQ(selection[-1].name, "picPart");
             std::swap(selection[-1], selection[0]);
         },
         {kIntro + "il contenitore \"picPart\" deve venire prima del controllo \"shpSelectedTile\" nella tabella."}},
        {"control twice",
         [](Tables& t) { t.controls.push_back(t.control("Frame2")); },
         {kIntro + "il controllo \"Frame2\" compare più di una volta."}},
        {"misspelt menu item",
         [](Tables& t) { t.menu("mnuApriTileset").name = "mnuApriTilest"; },
         {kIntro + "la voce di menu \"mnuApriTilest\" non esiste."}},
        {"row that leads to another menu item",
         [](Tables& t) {
             // The same mismatch for menus: name and parent stay those of mnuEsci, while role and
             // items lead to the other entry.
             const MenuRow open = t.menu("mnuApriTileset");
             MenuRow& exit = t.menu("mnuEsci");
             exit.role = open.role;
             exit.items = open.items;
         },
         {kIntro + "la riga \"mnuEsci\" porta al membro openTilesetMenu, che si chiama \"mnuApriTileset\"."}},
        {"unknown parent menu",
         [](Tables& t) { t.menu("mnuEsci").parent = "mnuFlie"; },
         {kIntro + "il menu \"mnuFlie\" della voce \"mnuEsci\" non esiste."}},
        {"menu item inside itself",
         [](Tables& t) { t.menu("mnuImporta").parent = "mnuImporta"; },
         {kIntro + "il menu \"mnuImporta\" deve venire prima della voce \"mnuImporta\" nella tabella."}},
        {"misspelt dialog",
         [](Tables& t) { t.dialogs[3].name = "CommonDialog9"; },
         {kIntro + "la finestra di dialogo \"CommonDialog9\" non esiste."}},
        {"two faults, in table order",
         [](Tables& t) {
             // The dialog is spoilt first but reported last, because problems follow the tables,
             // controls before dialogs, and not the order of the changes.
             t.dialogs[0].name = "CommonDialg1";
             t.control("StatusBar1").name = "StatusBar";
         },
         {kIntro + "il controllo \"StatusBar\" non esiste.",
          kIntro + "la finestra di dialogo \"CommonDialg1\" non esiste."}},
    };
    for (const SpoiltTable& c : cases) {
        SCOPED_TRACE(c.fault);
        // New tables and a new form for each case, so that no damage or layout carries over to the
        // next.
        Tables tables;
        c.spoil(tables);
        testing::FakePlatform platform;
        Form1 form(platform);
        std::vector<std::string> problems;
        for (const Message& problem : layoutProblems(form, tables.view())) {
            problems.push_back(italianText(problem));
        }
        EXPECT_EQ(problems, c.messages);
        // Laying out regardless leaves the wrong row out and lays out every other one.
        applyLayout(form, tables.view());
        // One control, one menu item and one dialog stand for all the rows left intact. A new case
        // that misnames one of these three rows would fail here.
        EXPECT_EQ(form.mapFrame.caption, "Raw");
        EXPECT_EQ(form.aboutMenu.caption, "Info sul programma");
        EXPECT_EQ(form.saveImageDialog.dialogTitle, "Salva");
    }
}

} // namespace
} // namespace quendrel
