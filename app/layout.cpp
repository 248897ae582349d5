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
    ControlRow{"Frame2", K::Frame, "", "TileSet", 120, 120, 7335, 3375, true},
    ControlRow{"Frame1", K::Frame, "", "Raw", 120, 3840, 7335, 3495, true},
    ControlRow{"Frame3", K::Frame, "", "Info Tileset", 7800, 120, 2295, 5415, true},
    ControlRow{"Frame4", K::Frame, "", "Info RAW", 7800, 5760, 2295, 1575, true},

    ControlRow{"Shape3", K::Shape, "Frame2", "", 240, 360, 240, 240, false, true, false},
    ControlRow{"Picture3", K::Container, "Frame2", "", 240, 360, 6735, 2655},
    ControlRow{"picPart", K::PictureView, "Picture3", "", 0, 0, 3855, 2415, false, false},
    ControlRow{"shpSelectedTile", K::Shape, "picPart", "", 0, 0, 120, 120},
    ControlRow{"HScroll1", K::ScrollBar, "", "", 240, 3120, 6855, 255, false, true, false},
    ControlRow{"VScroll", K::ScrollBar, "", "", 7080, 360, 255, 2775, false, true, false},

    ControlRow{"Shape2", K::Shape, "Frame1", "", 240, 360, 240, 240},
    ControlRow{"picConteiner", K::Container, "Frame1", "", 240, 360, 6735, 2775},
    ControlRow{"Picture2", K::PictureView, "picConteiner", "", 0, 0, 3850, 2430, false, false},
    ControlRow{"Shape1", K::Shape, "Picture2", "", 0, 0, 120, 120},
    ControlRow{"shpMapSelection", K::Shape, "Picture2", "", 0, 0, 120, 120, false, true, false},
    ControlRow{"shpFloatingPaste", K::Shape, "Picture2", "", 0, 0, 120, 120, false, true, false},
    ControlRow{"HScroll2", K::ScrollBar, "Frame1", "", 120, 3120, 6855, 255, false, true, false},
    ControlRow{"VScroll1", K::ScrollBar, "Frame1", "", 6960, 360, 255, 2775, false, true, false},

    ControlRow{"Picture1", K::PictureView, "", "", 8520, 600, 975, 975},
    ControlRow{"Line1", K::Line, "Picture1", "", 240, 0, 0, 0},
    ControlRow{"Line2", K::Line, "Picture1", "", 480, 0, 0, 0},
    ControlRow{"Line6", K::Line, "Picture1", "", 720, 0, 0, 0},
    ControlRow{"Line5", K::Line, "Picture1", "", 0, 240, 0, 0},
    ControlRow{"Line3", K::Line, "Picture1", "", 0, 480, 0, 0},
    ControlRow{"Line4", K::Line, "Picture1", "", 0, 720, 0, 0},
    ControlRow{"Label4", K::Label, "Frame3", "N°", 840, 1485, 0, 0, true},
    ControlRow{"Check1", K::CheckBox, "Frame3", "Flip Orizzontale", 480, 1680, 1455, 375, false, false},
    ControlRow{"Check2", K::CheckBox, "Frame3", "Flip Verticale", 480, 2040, 1455, 375, false, false},
    ControlRow{"Label1", K::Label, "Frame3", "Grandezza:", 720, 2520, 0, 0, true},
    ControlRow{"Command3", K::Button, "", "Default", 8040, 3000, 975, 375, false, false},
    ControlRow{"Command1", K::Button, "", "+", 9120, 3000, 375, 375, false, false},
    ControlRow{"Command7", K::Button, "", "++", 9600, 3000, 375, 375, false, false},
    ControlRow{"Label7", K::Label, "Frame3", "Altezza:", 360, 3480, 0, 0},
    ControlRow{"Command10", K::Button, "", "+", 9120, 3480, 375, 375, false, false},
    ControlRow{"Command12", K::Button, "", "++", 9600, 3480, 375, 375, false, false},
    ControlRow{"Label6", K::Label, "Frame3", "Larghezza:", 360, 3960, 0, 0},
    ControlRow{"Command11", K::Button, "", "+", 9120, 3960, 375, 375, false, false},
    ControlRow{"Command13", K::Button, "", "++", 9600, 3960, 375, 375, false, false},
    ControlRow{"Command8", K::Button, "", "<", 8040, 4440, 255, 255, false, false},
    ControlRow{"Shape4", K::Shape, "Frame3", "", 600, 4320, 240, 225},
    ControlRow{"Command9", K::Button, "", ">", 8760, 4440, 255, 255, false, false},
    ControlRow{"Combo1", K::ComboBox, "Frame3", "<Palette>", 240, 4680, 1815, 315, false, false},
    ControlRow{"Label5", K::Label, "Frame3", "Palette:", 360, 5040, 0, 0, true},

    ControlRow{"Label2", K::Label, "Frame4", "Altezza:", 120, 480, 0, 0},
    ControlRow{"Command4", K::Button, "", "-", 8880, 6165, 300, 300, false, false},
    ControlRow{"Command2", K::Button, "", "+", 9480, 6165, 300, 300, false, false},
    ControlRow{"Label3", K::Label, "Frame4", "Larghezza:", 120, 960, 0, 0},
    ControlRow{"Command6", K::Button, "", "-", 8880, 6675, 300, 300, false, false},
    ControlRow{"Command5", K::Button, "", "+", 9480, 6675, 300, 300, false, false},

    ControlRow{"StatusBar1", K::StatusBar, "", "", 0, 7485, 10380, 375},
};

constexpr std::array kMenus = {
    MenuRow{"mnuFile", "", "File", true, false, 'F'},
    MenuRow{"mnuApriTileset", "mnuFile", "Apri TileSet", true, false, 'T', "Ctrl+O"},
    MenuRow{"Sep", "mnuFile", ""},
    MenuRow{"mnuApriTilemap", "mnuFile", "Apri TileMap", false, false, 'M', "Ctrl+Shift+O"},
    MenuRow{"mnuSaveTilemap", "mnuFile", "Salva TileMap", false, false, 'S', "Ctrl+S"},
    MenuRow{"mnuSaveTilemapAs", "mnuFile", "Salva TileMap con nome...", false, false, 'n', "Ctrl+Shift+S"},
    MenuRow{"sepp", "mnuFile", ""},
    MenuRow{"mnuSaveImage", "mnuFile", "Salva Immagine", false, false, 'I', "Ctrl+E"},
    MenuRow{"mnuRecenti", "mnuFile", "File recenti", true, false, 'r'},
    // "mnuRecente" stands for the ten items of the menu array, one for each recent file.
    MenuRow{"mnuRecente", "mnuRecenti", "File recente"},
    MenuRow{"sepRecenti", "mnuRecenti", ""},
    MenuRow{"mnuRimuoviMancanti", "mnuRecenti", "Rimuovi i file mancanti"},
    MenuRow{"seep", "mnuFile", ""},
    MenuRow{"mnuEsci", "mnuFile", "Esci", true, false, 'E', "Ctrl+Q"},

    MenuRow{"mnuModifica", "", "Modifica", true, false, 'M'},
    MenuRow{"mnuAnnulla", "mnuModifica", "Annulla", false, false, 'A', "Ctrl+Z"},
    MenuRow{"mnuRipeti", "mnuModifica", "Ripeti", false, false, 'R', "Ctrl+Y; Ctrl+Shift+Z"},
    MenuRow{"sepModifica", "mnuModifica", ""},
    MenuRow{"mnuTaglia", "mnuModifica", "Taglia", false, false, 'T', "Ctrl+X"},
    MenuRow{"mnuCopia", "mnuModifica", "Copia", false, false, 'C', "Ctrl+C"},
    MenuRow{"mnuIncolla", "mnuModifica", "Incolla", false, false, 'I', "Ctrl+V"},
    MenuRow{"mnuElimina", "mnuModifica", "Elimina", false, false, 'E', "Del"},
    MenuRow{"mnuPennello", "mnuModifica", "Usa come pennello", false, false, 'p', "Ctrl+B"},
    MenuRow{"mnuDeseleziona", "mnuModifica", "Deseleziona", false, false, 'D', "Esc"},

    MenuRow{"mnuVisualizza", "", "Visualizza", true, false, 'V'},
    MenuRow{"mnuCaricaPalette", "mnuVisualizza", "Carica palette...", false, false, 'C'},
    MenuRow{"mnuPaletteTileset", "mnuVisualizza", "Palette del TileSet", false, false, 'T'},
    MenuRow{"mnuMostraColori", "mnuVisualizza", "Mostra colori delle palette", false, false, 'M'},
    MenuRow{"sepVista", "mnuVisualizza", ""},
    MenuRow{"mnuIngrandisci", "mnuVisualizza", "Ingrandisci", true, false, 'I', "Ctrl++; Ctrl+="},
    MenuRow{"mnuRiduci", "mnuVisualizza", "Riduci", true, false, 'R', "Ctrl+-"},
    MenuRow{"mnuDimensioniReali", "mnuVisualizza", "Dimensioni reali", true, false, 'D', "Ctrl+0"},
    MenuRow{"sepSegni", "mnuVisualizza", ""},
    MenuRow{"mnuGriglia", "mnuVisualizza", "Griglia dei tile", true, false, 'G', "Ctrl+G"},
    MenuRow{"mnuNumeriTile", "mnuVisualizza", "Numeri dei tile", true, false, 'N'},
    MenuRow{"mnuFlipPalette", "mnuVisualizza", "Flip e palette delle celle", true, false, 'F'},

    MenuRow{"mnuStrum", "", "Strumenti", true, false, 'S'},
    MenuRow{"mnMetodo", "mnuStrum", "Metodo", false},
    MenuRow{"mn4bpp", "mnMetodo", "4BPP", true, true},
    MenuRow{"mn8bpp", "mnMetodo", "8BPP"},
    MenuRow{"mn8bppText", "mnMetodo", "8BPP testo"},
    MenuRow{"mnuRaw", "mnuStrum", "Dimensioni RAW", false},
    MenuRow{"altezza", "mnuRaw", "Incrementa Altezza"},
    MenuRow{"DecrementaA", "mnuRaw", "Decrementa Altezza"},
    MenuRow{"seep2", "mnuRaw", ""},
    MenuRow{"incrementalarg", "mnuRaw", "Incrementa Larghezza"},
    MenuRow{"DecrementaLa", "mnuRaw", "Decrementa Larghezza"},
    MenuRow{"seep5", "mnuRaw", ""},
    MenuRow{"mnuImpostaDimensioni", "mnuRaw", "Imposta dimensioni...", true, false, 'I'},
    MenuRow{"mnuDimensioni", "mnuStrum", "Dimensioni Predefinite", false},
    MenuRow{"mnuIntro", "mnuDimensioni", "Intro R/S & FR/LF (4 BPP)"},
    MenuRow{"mnuMappaRS", "mnuDimensioni", "Mappa R/S (8BPP)"},
    MenuRow{"seep4", "mnuStrum", ""},
    MenuRow{"mnuRidisegna", "mnuStrum", "Ridisegna Immagine", false},
    MenuRow{"mnuCancellaImmy", "mnuStrum", "Cancella Immagine", false},
    MenuRow{"mnPaletteMain", "mnuStrum", "Cambio di Tutte le Palette", false},
    // "mnPalette" stands for the sixteen items of the menu array "Palette 1" ... "Palette 16".
    MenuRow{"mnPalette", "mnPaletteMain", "Palette"},
    MenuRow{"Separatore", "mnuStrum", ""},
    MenuRow{"mnuImporta", "mnuStrum", "Importa"},
    MenuRow{"mnuImportaTileset", "mnuImporta", "TileSet"},
    MenuRow{"mnuImportaTilesetIntroRuby", "mnuImportaTileset", "Intro Ruby"},
    MenuRow{"mnuImportaTilesetIntroSapphire", "mnuImportaTileset", "Intro Sapphire"},
    MenuRow{"mnuImportaTilesetIntroFireRed", "mnuImportaTileset", "Intro Fire Red"},
    MenuRow{"mnuImportaTilesetIntroLeafGreen", "mnuImportaTileset", "Intro Leaf Green"},
    MenuRow{"mnuImportaTilesetIntroEmerald", "mnuImportaTileset", "Intro Emerald"},
    MenuRow{"Seopa", "mnuImportaTileset", ""},
    MenuRow{"mnuImportaTilesetWorldRS", "mnuImportaTileset", "Mappa R/S"},
    MenuRow{"mnuImportaTileMap", "mnuImporta", "TileMap"},
    MenuRow{"mnuImportaTileMapIntroRyby", "mnuImportaTileMap", "Intro Ruby", false},
    MenuRow{"mnuImportaTileMapIntroSapphire", "mnuImportaTileMap", "Intro Sapphire", false},
    MenuRow{"mnuImportaTileMapIntroFireRed", "mnuImportaTileMap", "Intro Fire Red", false},
    MenuRow{"mnuImportaTileMapIntroLeafGreen", "mnuImportaTileMap", "Intro Leaf Green", false},
    MenuRow{"mnuImportaTileMapIntroEmerald", "mnuImportaTileMap", "Intro Emerald", false},
    MenuRow{"Seopaa", "mnuImportaTileMap", ""},
    MenuRow{"mnuImportaTileMapWorldRS", "mnuImportaTileMap", "Mappa R/S", false},
    MenuRow{"Separatore3", "mnuStrum", ""},
    MenuRow{"mnuTuto", "mnuStrum", "Tutorial - Creare Introduzioni In RF/LF", false, false, 0, "F1"},

    MenuRow{"mnuInfo", "", "Informazioni", true, false, 'I'},
    MenuRow{"mnuInformazioni", "mnuInfo", "Info sul programma"},
};

constexpr std::array kDialogs = {
    DialogRow{"CommonDialog1", "Apri",
              "All Supported Format (gif; bmp; jpg; jpeg; dib; png)|*.gif;*.bmp;*.png;*.dib;*.jpg;*.jpeg"},
    DialogRow{"CommonDialog2", "Salva", "*.gif|*.gif|*.bmp|*.bmp|*.jpg|*.jpg|*.dib|*.dib|*.png|*.png"},
    DialogRow{"CommonDialog3", "Apri RAW", "File RAW|*.raw;*.bin|Tutti i file|*"},
    DialogRow{"CommonDialog4", "Salva RAW", "*.raw|*.raw", "raw"},
    DialogRow{"CommonDialog5", "Carica palette", "Palette|*.pal;*.gpl;*.bin|Tutti i file|*"},
};

int px(int twips) { return twipsToPixels(twips); }

void attachShapesAndLines(Form1& form) {
    form.tilesetView.shapes = {&form.tilesetSelectionOutline};
    form.mapView.shapes = {&form.mapSelectionOutline, &form.floatingPasteOutline, &form.mapCursor};
    form.mapSelectionOutline.colour = rgb(0, 120, 255);
    form.mapSelectionOutline.marching = true;
    form.floatingPasteOutline.colour = rgb(0, 170, 0);
    // The preview's dotted grid: three vertical and three horizontal lines across the drawing area.
    const int w = form.tilePreview.scaleWidth();
    const int h = form.tilePreview.scaleHeight();
    for (Line* l :
         {&form.previewLineAtQuarterWidth, &form.previewLineAtHalfWidth, &form.previewLineAtThreeQuartersWidth}) {
        l->x1 = l->x2 = l->left;
        l->y1 = 0;
        l->y2 = h;
    }
    for (Line* l :
         {&form.previewLineAtQuarterHeight, &form.previewLineAtHalfHeight, &form.previewLineAtThreeQuartersHeight}) {
        l->y1 = l->y2 = l->top;
        l->x1 = 0;
        l->x2 = w;
    }
    form.tilePreview.lines = {&form.previewLineAtQuarterWidth,       &form.previewLineAtHalfWidth,
                              &form.previewLineAtThreeQuartersWidth, &form.previewLineAtQuarterHeight,
                              &form.previewLineAtHalfHeight,         &form.previewLineAtThreeQuartersHeight};
}

void buildMenus(Form1& form, std::span<const MenuRow> table) {
    form.menuBar.clear();
    for (MenuItem* m : form.menus()) {
        m->children.clear();
    }
    for (const MenuRow& entry : table) {
        std::vector<MenuItem*> items;
        if (entry.name == "mnPalette") {
            for (MenuItem& item : form.paletteForAllCellsItems) {
                item.setCaption(Message(MessageKind::PaletteMenuItem, {item.index + 1}));
                items.push_back(&item);
            }
        } else if (entry.name == "mnuRecente") {
            for (MenuItem& item : form.recentFileItems) {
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
    MessageKind text;
};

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
    }
    return {false, MessageKind::OfAKnownKind};
}

// The faults found so far, each a whole sentence of the start-up message, and
// the names met on the rows of the table being checked.
class LayoutCheck {
public:
    void fault(MessageKind what, std::string_view name, MessageArgument other = std::string()) {
        m_problems.push_back(Message(MessageKind::LayoutFault, {Message(what, {std::string(name), std::move(other)})}));
    }
    // Notes a row's own name; `noun` says what the table holds ("il controllo").
    void row(MessageKind noun, std::string_view name) {
        if (!m_seen.insert(name).second) {
            m_problems.push_back(Message(MessageKind::LayoutFault,
                                         {Message(MessageKind::NameTwice, {Message(noun), std::string(name)})}));
        }
    }
    bool seen(std::string_view name) const { return m_seen.count(name) == 1; }
    void nextTable() { m_seen.clear(); }
    std::vector<Message> problems() && { return std::move(m_problems); }

private:
    std::vector<Message> m_problems;
    std::set<std::string_view> m_seen;
};

} // namespace

std::span<const ControlRow> controlTable() { return kControls; }
std::span<const MenuRow> menuTable() { return kMenus; }
std::span<const DialogRow> dialogTable() { return kDialogs; }

const ControlRow* findControlRow(std::string_view name) {
    for (const ControlRow& entry : kControls) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<Message> layoutProblems(const Form1& form, const LayoutTables& tables) {
    LayoutCheck check;
    for (const ControlRow& entry : tables.controls) {
        const Control* c = form.control(entry.name);
        if (c == nullptr) {
            check.fault(MessageKind::ControlMissing, entry.name);
        } else if (const KindMatch kind = matchKind(*c, entry.kind); !kind.matches) {
            check.fault(MessageKind::ControlNotOfKind, entry.name, Message(kind.text));
        }
        if (!entry.container.empty() && !check.seen(entry.container)) {
            check.fault(form.control(entry.container) == nullptr ? MessageKind::ContainerMissing
                                                                 : MessageKind::ContainerAfterControl,
                        entry.container, std::string(entry.name));
        }
        check.row(MessageKind::TheControl, entry.name);
    }
    check.nextTable();
    for (const MenuRow& entry : tables.menus) {
        if (form.menu(entry.name) == nullptr) {
            check.fault(MessageKind::MenuItemMissing, entry.name);
        }
        if (!entry.parent.empty() && !check.seen(entry.parent)) {
            check.fault(form.menu(entry.parent) == nullptr ? MessageKind::MenuMissing : MessageKind::MenuAfterItem,
                        entry.parent, std::string(entry.name));
        }
        check.row(MessageKind::TheMenuItem, entry.name);
    }
    check.nextTable();
    for (const DialogRow& entry : tables.dialogs) {
        if (form.dialog(entry.name) == nullptr) {
            check.fault(MessageKind::DialogMissing, entry.name);
        }
        check.row(MessageKind::TheDialog, entry.name);
    }
    return std::move(check).problems();
}

void applyLayout(Form1& form, const LayoutTables& tables) {
    setText(form.caption, form.captionParts, Message(MessageKind::WindowTitle, {Message(MessageKind::Untitled)}));
    for (const ControlRow& entry : tables.controls) {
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

    form.tilesetView.autoSize = true;
    form.tilesetView.backColor = kInfoColour;
    form.tilesetView.cursor = MouseCursor::Arrow;
    form.mapView.autoSize = true;
    form.mapView.backColor = kInfoColour;
    form.mapView.cursor = MouseCursor::Cross;
    form.tilePreview.backColor = kWindowColour;
    for (PictureView* v : {&form.tilesetView, &form.mapView, &form.tilePreview}) {
        v->cls();
    }
    for (Shape* s : {&form.tilesetSelectionOutline, &form.mapCursor, &form.outlineFormSample}) {
        s->form = static_cast<int>(ShapeForm::Rectangle);
    }
    // The two marks beneath the views are rounded squares.
    form.mapEmptyMark.form = static_cast<int>(ShapeForm::RoundedSquare);
    form.tilesetEmptyMark.form = static_cast<int>(ShapeForm::RoundedSquare);

    form.paletteComboBox.items.clear();
    form.paletteComboBox.itemParts.clear();
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        const int n = i + 1;
        Message item(MessageKind::PaletteComboItem,
                     {std::string(1, digits[i]), (n < 10 ? "0" : "") + std::to_string(n)});
        form.paletteComboBox.items.push_back(italianText(item));
        form.paletteComboBox.itemParts.push_back(std::move(item));
    }
    form.paletteComboBox.text = "<Palette>";

    for (const DialogRow& entry : tables.dialogs) {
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
