#include "app/layout.h"

#include "editor/mapgeometry.h"
#include "toolkit/units.h"

#include <array>
#include <set>
#include <string>

namespace quendrel {

namespace {

using K = ControlKind;

// Frames come first so that the controls which lie in a frame's area but belong
// to the window are created, and drawn, above it.
constexpr std::array kControls = {
    ControlSpec{"Frame2", K::Frame, "", "TileSet", 120, 120, 7335, 3375, true},
    ControlSpec{"Frame1", K::Frame, "", "Raw", 120, 3840, 7335, 3495, true},
    ControlSpec{"Frame3", K::Frame, "", "Info Tileset", 7800, 120, 2295, 5415, true},
    ControlSpec{"Frame4", K::Frame, "", "Info RAW", 7800, 5760, 2295, 1575, true},

    ControlSpec{"Shape3", K::Shape, "Frame2", "", 240, 360, 240, 240, false, true, false},
    ControlSpec{"Picture3", K::Container, "Frame2", "", 240, 360, 6735, 2655},
    ControlSpec{"picPart", K::PictureView, "Picture3", "", 0, 0, 3855, 2415, false, false},
    ControlSpec{"shpSelectedTile", K::Shape, "picPart", "", 0, 0, 120, 120},
    ControlSpec{"HScroll1", K::ScrollBar, "", "", 240, 3120, 6855, 255, false, true, false},
    ControlSpec{"VScroll", K::ScrollBar, "", "", 7080, 360, 255, 2775, false, true, false},

    ControlSpec{"Shape2", K::Shape, "Frame1", "", 240, 360, 240, 240},
    ControlSpec{"picConteiner", K::Container, "Frame1", "", 240, 360, 6735, 2775},
    ControlSpec{"Picture2", K::PictureView, "picConteiner", "", 0, 0, 3850, 2430, false, false},
    ControlSpec{"Shape1", K::Shape, "Picture2", "", 0, 0, 120, 120},
    ControlSpec{"shpMapSelection", K::Shape, "Picture2", "", 0, 0, 120, 120, false, true, false},
    ControlSpec{"shpFloatingPaste", K::Shape, "Picture2", "", 0, 0, 120, 120, false, true, false},
    ControlSpec{"HScroll2", K::ScrollBar, "Frame1", "", 120, 3120, 6855, 255, false, true, false},
    ControlSpec{"VScroll1", K::ScrollBar, "Frame1", "", 6960, 360, 255, 2775, false, true, false},

    ControlSpec{"Picture1", K::PictureView, "", "", 8520, 600, 975, 975},
    ControlSpec{"Line1", K::Line, "Picture1", "", 240, 0, 0, 0},
    ControlSpec{"Line2", K::Line, "Picture1", "", 480, 0, 0, 0},
    ControlSpec{"Line6", K::Line, "Picture1", "", 720, 0, 0, 0},
    ControlSpec{"Line5", K::Line, "Picture1", "", 0, 240, 0, 0},
    ControlSpec{"Line3", K::Line, "Picture1", "", 0, 480, 0, 0},
    ControlSpec{"Line4", K::Line, "Picture1", "", 0, 720, 0, 0},
    ControlSpec{"Label4", K::Label, "Frame3", "N°", 840, 1485, 0, 0, true},
    ControlSpec{"Check1", K::CheckBox, "Frame3", "Flip Orizzontale", 480, 1680, 1455, 375, false, false},
    ControlSpec{"Check2", K::CheckBox, "Frame3", "Flip Verticale", 480, 2040, 1455, 375, false, false},
    ControlSpec{"Label1", K::Label, "Frame3", "Grandezza:", 720, 2520, 0, 0, true},
    ControlSpec{"Command3", K::Button, "", "Default", 8040, 3000, 975, 375, false, false},
    ControlSpec{"Command1", K::Button, "", "+", 9120, 3000, 375, 375, false, false},
    ControlSpec{"Command7", K::Button, "", "++", 9600, 3000, 375, 375, false, false},
    ControlSpec{"Label7", K::Label, "Frame3", "Altezza:", 360, 3480, 0, 0},
    ControlSpec{"Command10", K::Button, "", "+", 9120, 3480, 375, 375, false, false},
    ControlSpec{"Command12", K::Button, "", "++", 9600, 3480, 375, 375, false, false},
    ControlSpec{"Label6", K::Label, "Frame3", "Larghezza:", 360, 3960, 0, 0},
    ControlSpec{"Command11", K::Button, "", "+", 9120, 3960, 375, 375, false, false},
    ControlSpec{"Command13", K::Button, "", "++", 9600, 3960, 375, 375, false, false},
    ControlSpec{"Command8", K::Button, "", "<", 8040, 4440, 255, 255, false, false},
    ControlSpec{"Shape4", K::Shape, "Frame3", "", 600, 4320, 240, 225},
    ControlSpec{"Command9", K::Button, "", ">", 8760, 4440, 255, 255, false, false},
    ControlSpec{"Combo1", K::ComboBox, "Frame3", "<Palette>", 240, 4680, 1815, 315, false, false},
    ControlSpec{"Label5", K::Label, "Frame3", "Palette:", 360, 5040, 0, 0, true},

    ControlSpec{"Label2", K::Label, "Frame4", "Altezza:", 120, 480, 0, 0},
    ControlSpec{"Command4", K::Button, "", "-", 8880, 6165, 300, 300, false, false},
    ControlSpec{"Command2", K::Button, "", "+", 9480, 6165, 300, 300, false, false},
    ControlSpec{"Label3", K::Label, "Frame4", "Larghezza:", 120, 960, 0, 0},
    ControlSpec{"Command6", K::Button, "", "-", 8880, 6675, 300, 300, false, false},
    ControlSpec{"Command5", K::Button, "", "+", 9480, 6675, 300, 300, false, false},

    ControlSpec{"StatusBar1", K::StatusBar, "", "", 0, 7485, 10380, 375},
};

constexpr std::array kMenus = {
    MenuSpec{"mnuFile", "", "File", true, false, 'F'},
    MenuSpec{"mnuApriTileset", "mnuFile", "Apri TileSet", true, false, 'T', "Ctrl+O"},
    MenuSpec{"Sep", "mnuFile", ""},
    MenuSpec{"mnuApriTilemap", "mnuFile", "Apri TileMap", false, false, 'M', "Ctrl+Shift+O"},
    MenuSpec{"mnuSaveTilemap", "mnuFile", "Salva TileMap", false, false, 'S', "Ctrl+S"},
    MenuSpec{"mnuSaveTilemapAs", "mnuFile", "Salva TileMap con nome...", false, false, 'n', "Ctrl+Shift+S"},
    MenuSpec{"sepp", "mnuFile", ""},
    MenuSpec{"mnuSaveImage", "mnuFile", "Salva Immagine", false, false, 'I', "Ctrl+E"},
    MenuSpec{"mnuRecenti", "mnuFile", "File recenti", true, false, 'r'},
    // "mnuRecente" stands for the ten items of the menu array, one for each recent file.
    MenuSpec{"mnuRecente", "mnuRecenti", "File recente"},
    MenuSpec{"sepRecenti", "mnuRecenti", ""},
    MenuSpec{"mnuRimuoviMancanti", "mnuRecenti", "Rimuovi i file mancanti"},
    MenuSpec{"seep", "mnuFile", ""},
    MenuSpec{"mnuEsci", "mnuFile", "Esci", true, false, 'E', "Ctrl+Q"},

    MenuSpec{"mnuModifica", "", "Modifica", true, false, 'M'},
    MenuSpec{"mnuAnnulla", "mnuModifica", "Annulla", false, false, 'A', "Ctrl+Z"},
    MenuSpec{"mnuRipeti", "mnuModifica", "Ripeti", false, false, 'R', "Ctrl+Y; Ctrl+Shift+Z"},
    MenuSpec{"sepModifica", "mnuModifica", ""},
    MenuSpec{"mnuTaglia", "mnuModifica", "Taglia", false, false, 'T', "Ctrl+X"},
    MenuSpec{"mnuCopia", "mnuModifica", "Copia", false, false, 'C', "Ctrl+C"},
    MenuSpec{"mnuIncolla", "mnuModifica", "Incolla", false, false, 'I', "Ctrl+V"},
    MenuSpec{"mnuElimina", "mnuModifica", "Elimina", false, false, 'E', "Del"},
    MenuSpec{"mnuPennello", "mnuModifica", "Usa come pennello", false, false, 'p', "Ctrl+B"},
    MenuSpec{"mnuDeseleziona", "mnuModifica", "Deseleziona", false, false, 'D', "Esc"},

    MenuSpec{"mnuVisualizza", "", "Visualizza", true, false, 'V'},
    MenuSpec{"mnuCaricaPalette", "mnuVisualizza", "Carica palette...", false, false, 'C'},
    MenuSpec{"mnuPaletteTileset", "mnuVisualizza", "Palette del TileSet", false, false, 'T'},
    MenuSpec{"mnuMostraColori", "mnuVisualizza", "Mostra colori delle palette", false, false, 'M'},
    MenuSpec{"sepVista", "mnuVisualizza", ""},
    MenuSpec{"mnuIngrandisci", "mnuVisualizza", "Ingrandisci", true, false, 'I', "Ctrl++; Ctrl+="},
    MenuSpec{"mnuRiduci", "mnuVisualizza", "Riduci", true, false, 'R', "Ctrl+-"},
    MenuSpec{"mnuDimensioniReali", "mnuVisualizza", "Dimensioni reali", true, false, 'D', "Ctrl+0"},
    MenuSpec{"sepSegni", "mnuVisualizza", ""},
    MenuSpec{"mnuGriglia", "mnuVisualizza", "Griglia dei tile", true, false, 'G', "Ctrl+G"},
    MenuSpec{"mnuNumeriTile", "mnuVisualizza", "Numeri dei tile", true, false, 'N'},
    MenuSpec{"mnuFlipPalette", "mnuVisualizza", "Flip e palette delle celle", true, false, 'F'},

    MenuSpec{"mnuStrum", "", "Strumenti", true, false, 'S'},
    MenuSpec{"mnMetodo", "mnuStrum", "Metodo", false},
    MenuSpec{"mn4bpp", "mnMetodo", "4BPP", true, true},
    MenuSpec{"mn8bpp", "mnMetodo", "8BPP"},
    MenuSpec{"mn8bppText", "mnMetodo", "8BPP testo"},
    MenuSpec{"mnuRaw", "mnuStrum", "Dimensioni RAW", false},
    MenuSpec{"altezza", "mnuRaw", "Incrementa Altezza"},
    MenuSpec{"DecrementaA", "mnuRaw", "Decrementa Altezza"},
    MenuSpec{"seep2", "mnuRaw", ""},
    MenuSpec{"incrementalarg", "mnuRaw", "Incrementa Larghezza"},
    MenuSpec{"DecrementaLa", "mnuRaw", "Decrementa Larghezza"},
    MenuSpec{"seep5", "mnuRaw", ""},
    MenuSpec{"mnuImpostaDimensioni", "mnuRaw", "Imposta dimensioni...", true, false, 'I'},
    MenuSpec{"mnuDimensioni", "mnuStrum", "Dimensioni Predefinite", false},
    MenuSpec{"mnuIntro", "mnuDimensioni", "Intro R/S & FR/LF (4 BPP)"},
    MenuSpec{"mnuMappaRS", "mnuDimensioni", "Mappa R/S (8BPP)"},
    MenuSpec{"seep4", "mnuStrum", ""},
    MenuSpec{"mnuRidisegna", "mnuStrum", "Ridisegna Immagine", false},
    MenuSpec{"mnuCancellaImmy", "mnuStrum", "Cancella Immagine", false},
    MenuSpec{"mnPaletteMain", "mnuStrum", "Cambio di Tutte le Palette", false},
    // "mnPalette" stands for the sixteen items of the menu array "Palette 1" ... "Palette 16".
    MenuSpec{"mnPalette", "mnPaletteMain", "Palette"},
    MenuSpec{"Separatore", "mnuStrum", ""},
    MenuSpec{"mnuImporta", "mnuStrum", "Importa"},
    MenuSpec{"mnuImportaTileset", "mnuImporta", "TileSet"},
    MenuSpec{"mnuImportaTilesetIntroRuby", "mnuImportaTileset", "Intro Ruby"},
    MenuSpec{"mnuImportaTilesetIntroSapphire", "mnuImportaTileset", "Intro Sapphire"},
    MenuSpec{"mnuImportaTilesetIntroFireRed", "mnuImportaTileset", "Intro Fire Red"},
    MenuSpec{"mnuImportaTilesetIntroLeafGreen", "mnuImportaTileset", "Intro Leaf Green"},
    MenuSpec{"mnuImportaTilesetIntroEmerald", "mnuImportaTileset", "Intro Emerald"},
    MenuSpec{"Seopa", "mnuImportaTileset", ""},
    MenuSpec{"mnuImportaTilesetWorldRS", "mnuImportaTileset", "Mappa R/S"},
    MenuSpec{"mnuImportaTileMap", "mnuImporta", "TileMap"},
    MenuSpec{"mnuImportaTileMapIntroRyby", "mnuImportaTileMap", "Intro Ruby", false},
    MenuSpec{"mnuImportaTileMapIntroSapphire", "mnuImportaTileMap", "Intro Sapphire", false},
    MenuSpec{"mnuImportaTileMapIntroFireRed", "mnuImportaTileMap", "Intro Fire Red", false},
    MenuSpec{"mnuImportaTileMapIntroLeafGreen", "mnuImportaTileMap", "Intro Leaf Green", false},
    MenuSpec{"mnuImportaTileMapIntroEmerald", "mnuImportaTileMap", "Intro Emerald", false},
    MenuSpec{"Seopaa", "mnuImportaTileMap", ""},
    MenuSpec{"mnuImportaTileMapWorldRS", "mnuImportaTileMap", "Mappa R/S", false},
    MenuSpec{"Separatore3", "mnuStrum", ""},
    MenuSpec{"mnuTuto", "mnuStrum", "Tutorial - Creare Introduzioni In RF/LF", false, false, 0, "F1"},

    MenuSpec{"mnuInfo", "", "Informazioni", true, false, 'I'},
    MenuSpec{"mnuInformazioni", "mnuInfo", "Info sul programma"},
};

constexpr std::array kDialogs = {
    DialogSpec{"CommonDialog1", "Apri",
               "All Supported Format (gif; bmp; jpg; jpeg; dib; png)|*.gif;*.bmp;*.png;*.dib;*.jpg;*.jpeg"},
    DialogSpec{"CommonDialog2", "Salva", "*.gif|*.gif|*.bmp|*.bmp|*.jpg|*.jpg|*.dib|*.dib|*.png|*.png"},
    DialogSpec{"CommonDialog3", "Apri RAW", "File RAW|*.raw;*.bin|Tutti i file|*"},
    DialogSpec{"CommonDialog4", "Salva RAW", "*.raw|*.raw", "raw"},
    DialogSpec{"CommonDialog5", "Carica palette", "Palette|*.pal;*.gpl;*.bin|Tutti i file|*"},
};

int px(int twips) { return twipsToPixels(twips); }

void attachShapesAndLines(Form1& form) {
    form.picPart.shapes = {&form.shpSelectedTile};
    form.Picture2.shapes = {&form.shpMapSelection, &form.shpFloatingPaste, &form.Shape1};
    form.shpMapSelection.colour = rgb(0, 120, 255);
    form.shpMapSelection.marching = true;
    form.shpFloatingPaste.colour = rgb(0, 170, 0);
    // The preview's dotted grid: three vertical and three horizontal lines across the drawing area.
    const int w = form.Picture1.scaleWidth();
    const int h = form.Picture1.scaleHeight();
    for (Line* l : {&form.Line1, &form.Line2, &form.Line6}) {
        l->x1 = l->x2 = l->left;
        l->y1 = 0;
        l->y2 = h;
    }
    for (Line* l : {&form.Line5, &form.Line3, &form.Line4}) {
        l->y1 = l->y2 = l->top;
        l->x1 = 0;
        l->x2 = w;
    }
    form.Picture1.lines = {&form.Line1, &form.Line2, &form.Line6, &form.Line5, &form.Line3, &form.Line4};
}

void buildMenus(Form1& form, std::span<const MenuSpec> table) {
    form.menuBar.clear();
    for (MenuItem* m : form.menus()) {
        m->children.clear();
    }
    for (const MenuSpec& entry : table) {
        std::vector<MenuItem*> items;
        if (entry.name == "mnPalette") {
            for (MenuItem& item : form.mnPalette) {
                item.caption = "Palette " + std::to_string(item.index + 1);
                items.push_back(&item);
            }
        } else if (entry.name == "mnuRecente") {
            for (MenuItem& item : form.mnuRecente) {
                items.push_back(&item); // captions and visibility come from the list of recent files
            }
        } else if (MenuItem* item = form.menu(entry.name)) {
            item->caption = std::string(entry.caption);
            item->separator = entry.caption.empty();
            item->mnemonic = entry.mnemonic;
            item->shortcut = std::string(entry.shortcut);
            items.push_back(item);
        }
        MenuItem* parent = entry.parent.empty() ? nullptr : form.menu(entry.parent);
        for (MenuItem* item : items) {
            item->enabled = entry.enabled;
            item->checked = entry.checked;
            item->visible = true;
            if (entry.parent.empty()) {
                form.menuBar.push_back(item);
            } else if (parent != nullptr) {
                parent->children.push_back(item);
            }
        }
    }
}

template <class T> bool is(const Control& c) { return dynamic_cast<const T*>(&c) != nullptr; }

// Whether `c` is of the kind a row gives it, and that kind as a sentence names
// it ("il controllo ... non è un pulsante").
struct KindMatch {
    bool matches;
    std::string_view text;
};

KindMatch matchKind(const Control& c, ControlKind kind) {
    switch (kind) {
    case K::Frame:
        return {is<Frame>(c), "una cornice"};
    case K::Container:
        return {is<Container>(c), "un contenitore"};
    case K::PictureView:
        return {is<PictureView>(c), "una vista di immagine"};
    case K::Shape:
        return {is<Shape>(c), "una forma"};
    case K::ScrollBar:
        return {is<ScrollBar>(c), "una barra di scorrimento"};
    case K::Line:
        return {is<Line>(c), "una linea"};
    case K::Label:
        return {is<Label>(c), "un'etichetta"};
    case K::CheckBox:
        return {is<CheckBox>(c), "una casella di controllo"};
    case K::Button:
        return {is<Button>(c), "un pulsante"};
    case K::ComboBox:
        return {is<ComboBox>(c), "una casella combinata"};
    case K::StatusBar:
        return {is<StatusBar>(c), "una barra di stato"};
    }
    return {false, "di un tipo conosciuto"};
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The faults found so far, each a whole sentence of the start-up message, and
// the names met on the rows of the table being checked.
class LayoutCheck {
public:
    void fault(const std::string& what) {
        m_problems.push_back("Errore nella disposizione della finestra: " + what + ".");
    }
    // Notes a row's own name; `noun` says what the table holds ("il controllo").
    void row(std::string_view noun, std::string_view name) {
        if (!m_seen.insert(name).second) {
            fault(std::string(noun) + " " + quoted(name) + " compare più di una volta");
        }
    }
    bool seen(std::string_view name) const { return m_seen.count(name) == 1; }
    void nextTable() { m_seen.clear(); }
    std::vector<std::string> problems() && { return std::move(m_problems); }

private:
    std::vector<std::string> m_problems;
    std::set<std::string_view> m_seen;
};

} // namespace

std::span<const ControlSpec> controlTable() { return kControls; }
std::span<const MenuSpec> menuTable() { return kMenus; }
std::span<const DialogSpec> dialogTable() { return kDialogs; }

const ControlSpec* findControlSpec(std::string_view name) {
    for (const ControlSpec& entry : kControls) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<std::string> layoutProblems(const Form1& form, const LayoutTables& tables) {
    LayoutCheck check;
    for (const ControlSpec& entry : tables.controls) {
        const Control* c = form.control(entry.name);
        if (c == nullptr) {
            check.fault("il controllo " + quoted(entry.name) + " non esiste");
        } else if (const KindMatch kind = matchKind(*c, entry.kind); !kind.matches) {
            check.fault("il controllo " + quoted(entry.name) + " non è " + std::string(kind.text));
        }
        if (!entry.container.empty() && !check.seen(entry.container)) {
            check.fault(form.control(entry.container) == nullptr
                            ? "il contenitore " + quoted(entry.container) + " del controllo " + quoted(entry.name) +
                                  " non esiste"
                            : "il contenitore " + quoted(entry.container) + " deve venire prima del controllo " +
                                  quoted(entry.name) + " nella tabella");
        }
        check.row("il controllo", entry.name);
    }
    check.nextTable();
    for (const MenuSpec& entry : tables.menus) {
        if (form.menu(entry.name) == nullptr) {
            check.fault("la voce di menu " + quoted(entry.name) + " non esiste");
        }
        if (!entry.parent.empty() && !check.seen(entry.parent)) {
            check.fault(form.menu(entry.parent) == nullptr
                            ? "il menu " + quoted(entry.parent) + " della voce " + quoted(entry.name) + " non esiste"
                            : "il menu " + quoted(entry.parent) + " deve venire prima della voce " +
                                  quoted(entry.name) + " nella tabella");
        }
        check.row("la voce di menu", entry.name);
    }
    check.nextTable();
    for (const DialogSpec& entry : tables.dialogs) {
        if (form.dialog(entry.name) == nullptr) {
            check.fault("la finestra di dialogo " + quoted(entry.name) + " non esiste");
        }
        check.row("la finestra di dialogo", entry.name);
    }
    return std::move(check).problems();
}

void applyLayout(Form1& form, const LayoutTables& tables) {
    form.caption = "Quendrel - Senza titolo";
    for (const ControlSpec& entry : tables.controls) {
        Control* c = form.control(entry.name);
        if (c == nullptr) {
            continue;
        }
        c->caption = std::string(entry.caption);
        c->enabled = entry.enabled;
        c->visible = entry.visible;
        c->left = px(entry.left);
        c->top = px(entry.top);
        c->width = px(entry.width);
        c->height = px(entry.height);
        if (auto* view = dynamic_cast<PictureView*>(c)) {
            view->setOuterSize(entry.width, entry.height);
        }
    }

    form.picPart.autoSize = true;
    form.picPart.backColor = kInfoColour;
    form.picPart.cursor = MouseCursor::Arrow;
    form.Picture2.autoSize = true;
    form.Picture2.backColor = kInfoColour;
    form.Picture2.cursor = MouseCursor::Cross;
    form.Picture1.backColor = kWindowColour;
    for (PictureView* v : {&form.picPart, &form.Picture2, &form.Picture1}) {
        v->cls();
    }
    for (Shape* s : {&form.shpSelectedTile, &form.Shape1, &form.Shape4}) {
        s->form = static_cast<int>(ShapeForm::Rectangle);
    }
    // The two marks beneath the views are rounded squares.
    form.Shape2.form = static_cast<int>(ShapeForm::RoundedSquare);
    form.Shape3.form = static_cast<int>(ShapeForm::RoundedSquare);

    form.Combo1.items.clear();
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        const int n = i + 1;
        form.Combo1.items.push_back(std::string("Pal ") + digits[i] + " [" + (n < 10 ? "0" : "") + std::to_string(n) +
                                    "]");
    }
    form.Combo1.text = "<Palette>";

    for (const DialogSpec& entry : tables.dialogs) {
        FileDialog* d = form.dialog(entry.name);
        if (d == nullptr) {
            continue;
        }
        d->dialogTitle = std::string(entry.title);
        d->filter = std::string(entry.filter);
        d->defaultExtension = std::string(entry.defaultExtension);
    }

    attachShapesAndLines(form);
    buildMenus(form, tables.menus);
}

} // namespace quendrel
