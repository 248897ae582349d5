#pragma once

#include "editor/form1.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendrel {

enum class ControlKind {
    Frame,
    Container,
    PictureView,
    Shape,
    ScrollBar,
    Line,
    Label,
    CheckBox,
    Button,
    ComboBox,
    StatusBar,
    SpinBox
};

// Colours the views and labels take from the system's roles.
inline constexpr Rgb kInfoColour = rgb(255, 255, 225);   // tooltip background
inline constexpr Rgb kWindowColour = rgb(255, 255, 255); // window background

// How far one edge of a control moves as the window grows beyond its default
// size: not at all, by the extra width, by the share of the extra height the
// tileset area or the map area takes, or by all of the extra height.
enum class Follow : unsigned char { Stay, Width, TilesetHeight, MapHeight, Height };

// How each edge of a control follows the window's growth. Places are relative to
// the control's container, so a control inside a frame moves with it and stays.
struct Anchors {
    Follow left = Follow::Stay;
    Follow top = Follow::Stay;
    Follow right = Follow::Stay;
    Follow bottom = Follow::Stay;
};

// Whether a caption is text that can name its control: it holds a letter or a digit.
bool captionNamesControl(std::string_view caption);

// One control of the main window: its key (the name it is made with, and
// which lookups and the window's widgets go by), the Form1 member that holds
// it, where it sits (twips, relative to its container; a frame's origin is its
// outer top-left corner), what it says, how it follows the window's growth,
// what assistive technology reads of it, and how it starts.
struct ControlRow {
    std::string_view name;
    std::string_view role;       // the member's name
    Control& (*control)(Form1&); // the member itself
    ControlKind kind;
    std::string_view container; // empty: the window itself
    std::string_view caption;
    int left, top, width, height; // twips; width/height 0 for labels that size to their text
    Anchors growth{};
    // What assistive technology reads of the control. A control whose caption is
    // text is named by that caption as it reads at the moment, so its row has no
    // name; a control with no caption, or with a symbol for one ("+", "<"), is
    // named here. The description says what the control is for.
    std::string_view accessibleName{};
    std::string_view description{};
    bool bold = false;
    bool enabled = true;
    bool visible = true;
};

// One menu item, or the items of a menu array (one row stands for all of them);
// `parent` empty for the menu bar's menus. Items follow their parent.
struct MenuRow {
    std::string_view name;
    std::string_view role;                // the member's name
    std::span<MenuItem> (*items)(Form1&); // the member itself: one item, or the whole array
    std::string_view parent;
    std::string_view caption; // empty for a separator
    bool enabled = true;
    bool checked = false;
    char mnemonic = 0;           // the caption's letter Alt reaches it by
    std::string_view shortcut{}; // "Ctrl+S"; several separated by "; "
    // An item with an icon is a button of the tool bar too: the icon's name in
    // the resources, and what the button's tool tip and description say of it.
    std::string_view icon{};
    std::string_view hint{};
    bool checkable = false; // one of a group of which one is ticked, the map's tools
};

struct DialogRow {
    std::string_view name;
    std::string_view role;         // the member's name
    FileDialog& (*dialog)(Form1&); // the member itself
    std::string_view title;
    std::string_view filter;
    std::string_view defaultExtension{}; // given to a name saved without one
};

std::span<const ControlRow> controlTable();
std::span<const MenuRow> menuTable();
std::span<const DialogRow> dialogTable();
// The row of the control made with key `name`; nullptr for none.
const ControlRow* findControlRow(std::string_view name);

// The control, menu items (one, or a whole menu array) or dialog a row lays
// out: the member the row names, when that member is made with the row's name;
// nullptr (no items) when it is not.
Control* controlOf(Form1& form, const ControlRow& row);
const Control* controlOf(const Form1& form, const ControlRow& row);
std::span<MenuItem> itemsOf(Form1& form, const MenuRow& row);
FileDialog* dialogOf(Form1& form, const DialogRow& row);

// The three tables that lay out the window.
struct LayoutTables {
    std::span<const ControlRow> controls = controlTable();
    std::span<const MenuRow> menus = menuTable();
    std::span<const DialogRow> dialogs = dialogTable();
};

// Why the tables cannot lay out `form`, one Italian sentence for each fault in
// table order; empty when they can. A row is at fault when the member it names
// is not made with the row's name (or is not of the row's kind), when its name is
// on an earlier row too, or when its container or parent menu is not on an
// earlier row of its table: the window is built row by row, each row inside
// one already built.
std::vector<Message> layoutProblems(const Form1& form, const LayoutTables& tables = {});

// The window's client area below the menu bar, and where it opens on screen, in pixels.
inline constexpr int kClientWidth = 692;
inline constexpr int kClientHeight = 524;
inline constexpr int kWindowLeft = 163;
inline constexpr int kWindowTop = 333;

// Gives every control, menu item and dialog of the window its caption, place
// and first state from the tables. Run it on tables that layoutProblems finds
// no fault in: a row whose name, container or parent is unknown is left out.
void applyLayout(Form1& form, const LayoutTables& tables = {});

} // namespace quendrel
