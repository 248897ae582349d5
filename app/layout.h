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
    StatusBar
};

// Colours the views and labels take from the system's roles.
inline constexpr Rgb kInfoColour = rgb(255, 255, 225);   // tooltip background
inline constexpr Rgb kWindowColour = rgb(255, 255, 255); // window background

// One control of the main window: where it sits (twips, relative to its
// container; a frame's origin is its outer top-left corner), what it says and
// how it starts.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view container; // empty: the window itself
    std::string_view caption;
    int left, top, width, height; // twips; width/height 0 for labels that size to their text
    bool bold = false;
    bool enabled = true;
    bool visible = true;
};

// One menu item; `parent` empty for the menu bar's menus. Items follow their parent.
struct MenuRow {
    std::string_view name;
    std::string_view parent;
    std::string_view caption; // empty for a separator
    bool enabled = true;
    bool checked = false;
    char mnemonic = 0;           // the caption's letter Alt reaches it by
    std::string_view shortcut{}; // "Ctrl+S"; several separated by "; "
};

struct DialogRow {
    std::string_view name;
    std::string_view title;
    std::string_view filter;
    std::string_view defaultExtension{}; // given to a name saved without one
};

std::span<const ControlRow> controlTable();
std::span<const MenuRow> menuTable();
std::span<const DialogRow> dialogTable();
const ControlRow* findControlRow(std::string_view name);

// The three tables that lay out the window.
struct LayoutTables {
    std::span<const ControlRow> controls = controlTable();
    std::span<const MenuRow> menus = menuTable();
    std::span<const DialogRow> dialogs = dialogTable();
};

// Why the tables cannot lay out `form`, one Italian sentence for each fault in
// table order; empty when they can. A row is at fault when its name has no
// control (of the row's kind), menu item or dialog in `form`, when its name is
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
