#pragma once

#include "editor/celldrawing.h"
#include "editor/tilemap.h"
#include "toolkit/controls.h"
#include "toolkit/units.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quendrel {

// The cells one side of a change held, to be put back by exchanging them with
// the map's: a whole rectangle of cells (four bytes a cell) where the change
// touched most of it, or the changed cells alone with their places (eight bytes
// a cell) where it touched few. After a resize, the whole map of that side and
// its view's size.
struct CellPatch {
    struct Placed {
        std::uint16_t col = 0;
        std::uint16_t row = 0;
        MapCell cell;
    };
    Rect area;                  // the rectangle `dense` covers, row by row
    std::vector<MapCell> dense; // its cells
    std::vector<Placed> sparse; // or the changed cells alone
    bool whole = false;         // the whole map, at the size below
    int columns = 0;
    int rows = 0;
    int viewWidthTwips = 0;
    int viewHeightTwips = 0;

    bool empty() const { return !whole && dense.empty() && sparse.empty(); }
    std::size_t bytes() const { return dense.capacity() * sizeof(MapCell) + sparse.capacity() * sizeof(Placed); }
};

// What the map's commands changed since it was last taken: the cells written
// and the map picture's pixels drawn, each as one bounding rectangle, and
// whether the map was resized (and from what). While recording, also the cells
// as they were before, for an undo.
struct MapChange {
    Rect cells;
    Rect pixels;
    bool resized = false;
    int columnsBefore = 0;
    int rowsBefore = 0;
    CellPatch before;
    bool empty() const { return cells.empty() && pixels.empty() && !resized; }
    // Whether it changed anything a user can see or save.
    bool changedAnything() const { return !before.empty(); }
};

// The map's one write path: every command that changes cells does it here, and
// the map picture is drawn from the cells it writes, never on its own, so that
// the picture always equals a fresh drawing of the cells and what changed is
// known in one place (for the face's repaint and for the history).
class MapWriter {
public:
    MapWriter(TileMap& map, PictureView& picture) : m_map(map), m_picture(picture) {}
    MapWriter(const MapWriter&) = delete;
    MapWriter& operator=(const MapWriter&) = delete;

    // What the cells are drawn from as the map stands now: its tileset, mode and
    // palette view. Asked each time cells are drawn.
    void setArtSource(std::function<CellArt()> art) { m_art = std::move(art); }
    CellArt art() const;

    const TileMap& map() const { return m_map; }

    // Writes a cell and draws it; a cell outside the map is dropped and false
    // returned, which is how the map's handlers skip such writes.
    bool setCell(int col, int row, MapCell cell);
    // Writes the cells of a columns x rows block at the top-left, given row by row
    // (as a map file holds them); those outside the map are dropped.
    void setCells(int columns, int rows, std::span<const MapCell> cells);
    // Gives every cell the result of `change` applied to it.
    template <class Change> void changeEveryCell(Change change) {
        for (int r = 0; r <= m_map.maxRow(); ++r) {
            for (int c = 0; c <= m_map.maxCol(); ++c) {
                writeCell(c, r, change(m_map.at(c, r)));
            }
        }
        redraw({0, 0, m_map.columns(), m_map.rows()});
    }

    // Runs `writes` with a function that writes one cell without drawing it
    // (false for a cell outside the map), then draws every cell written at once:
    // for the commands that write many cells, some of them more than once.
    template <class Writes> void writeCellsThenDraw(Writes writes) {
        Rect written;
        writes([this, &written](int col, int row, MapCell cell) {
            if (!writeCell(col, row, cell)) {
                return false;
            }
            written = written.united({col, row, 1, 1});
            return true;
        });
        if (!written.empty()) {
            redraw(written);
        }
    }
    // Draws the cells of `cells` again from the art as it is now (a new tileset,
    // mode or palette view); the cells do not change.
    void redraw(const Rect& cells);
    // Draws the whole picture again: every cell, and the background past them.
    void redrawAll();

    // Gives the map view a new outer size; its picture is drawn again from the cells.
    void setViewSize(int widthTwips, int heightTwips);
    // Gives the map columns 0 ... maxCol and rows 0 ... maxRow: cells that still
    // fit keep their value, new ones are unset. A negative last index leaves the
    // map without cells.
    void resize(int maxCol, int maxRow);

    // From now on what the cells were before each change is kept, for the
    // change taken next.
    void startRecording();
    bool recording() const { return m_recording; }
    // What changed since the last take; recording stops. Cells written with
    // what they held already are no change.
    MapChange takeChange();

    // Exchanges the patch's cells (and, for a whole map, its size) with the
    // map's and draws them, so that one call undoes what the other did.
    void swapCells(CellPatch& patch);

private:
    // Writes a cell without drawing it.
    bool writeCell(int col, int row, MapCell cell);
    void noteCell(int col, int row) { m_change.cells = m_change.cells.united({col, row, 1, 1}); }
    void notePixels(const Rect& drawn);
    // The size and cells before the first change since recording started.
    void keepSizeBefore();

    TileMap& m_map;
    PictureView& m_picture;
    std::function<CellArt()> m_art;
    MapChange m_change;
    bool m_recording = false;
    TileMap m_before;   // the cells as they were when recording started
    Rect m_resizedArea; // the cells a resize dropped or added, for the comparison with m_before
    int m_viewWidthBefore = 0;
    int m_viewHeightBefore = 0;
};

} // namespace quendrel
