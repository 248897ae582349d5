#pragma once

#include "editor/mapcell.h"
#include "editor/mapwriter.h"
#include "toolkit/picture.h"
#include "toolkit/picturefile.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace quendrel {

// The tileset as one side of a step that changes it ("Ottimizza TileSet"): its
// picture, colour indexes, tile count and first tile's number.
struct TilesetSnapshot {
    Picture picture;
    ColourIndexes colours;
    int tileCount = 0;
    int firstTile = 0;

    std::size_t bytes() const {
        return picture.pixels().capacity() * sizeof(Rgb) + colours.indexes.capacity() +
               colours.table.capacity() * sizeof(Rgb);
    }
};

// One change of the map that can be undone and redone: what the command is
// called in the "Modifica" menu ("pittura", "riempimento" ...), and the cells of
// the side not shown (before while the step is done, after once it is undone),
// with the map's size on that side when the command changed it. The picture is
// never kept: it is drawn again from the cells. A click keeps a few dozen bytes,
// a whole-map step four bytes a cell.
struct EditStep {
    const char* name = "";
    CellPatch cells;
    MapMode modeBefore = MapMode::FourBpp;
    MapMode modeAfter = MapMode::FourBpp;
    CellOrder orderBefore = CellOrder::Rows;
    CellOrder orderAfter = CellOrder::Rows;
    std::uint64_t state = 0; // the state of the map this step leads to
    // For a step that changed the tileset, the tileset of the side not shown (held
    // apart, so that the many steps that keep cells alone stay small).
    std::unique_ptr<TilesetSnapshot> tileset;

    // What the step keeps in memory.
    std::size_t bytes() const;
};

// Where the last step closed changed the map: its cells and its picture, each as
// one rectangle, and whether its size changed.
struct ChangedArea {
    Rect cells;
    Rect pixels;
    bool resized = false;
};

// The steps that can be undone, newest last, and those undone that can be
// redone. Each state of the map has a number, so that a document can tell
// whether the map is the one it saved. The steps kept are bounded by the memory
// they take: past the budget the oldest are dropped, never the newest.
class EditHistory {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

    void setBudget(std::size_t bytes);
    std::size_t budget() const { return m_budget; }

    // A new step: the ones undone before it can no longer be redone.
    void push(EditStep step);
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    const char* undoName() const { return canUndo() ? m_undo.back().name : ""; }
    const char* redoName() const { return canRedo() ? m_redo.back().name : ""; }
    std::size_t undoCount() const { return m_undo.size(); }
    const EditStep* newest() const { return canUndo() ? &m_undo.back() : nullptr; }

    // The step to undo or redo next, to be applied by the caller and handed back
    // with undone() or redone().
    EditStep takeUndo();
    void undone(EditStep step);
    EditStep takeRedo();
    void redone(EditStep step);

    // The number of the state the map is in.
    std::uint64_t state() const { return m_undo.empty() ? m_baseState : m_undo.back().state; }
    std::size_t bytes() const { return m_bytes; }

    ChangedArea lastChanged;

    // A command in progress: its name and the mode and order before it; nested commands
    // belong to the outer one.
    struct OpenStep {
        const char* name = nullptr;
        MapMode modeBefore = MapMode::FourBpp;
        CellOrder orderBefore = CellOrder::Rows;
        bool keepsCanvas = false; // the map is an untouched canvas and the step only repaints it
        bool gesture = false;     // a press on the map, open until its release or the next command
        std::unique_ptr<TilesetSnapshot> tilesetBefore; // kept once the command changes the tileset
    };
    OpenStep open;

private:
    void dropOldest();
    // Drops the oldest steps, and then the furthest redo steps, until the history
    // is within its budget again; the newest step each way is always kept.
    void trim();

    std::deque<EditStep> m_undo;
    std::vector<EditStep> m_redo;
    std::uint64_t m_nextState = 1;
    std::uint64_t m_baseState = 0; // the state before the oldest step kept
    std::size_t m_bytes = 0;
    std::size_t m_budget = kDefaultBudget;
};

// The map's file: where it was last saved or opened from ("" for none yet),
// and the history's state it holds.
struct Document {
    std::string path;
    std::uint64_t savedState = 0;
};

} // namespace quendrel
