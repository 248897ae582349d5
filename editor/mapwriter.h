#pragma once

#include "editor/tilemap.h"
#include "toolkit/controls.h"
#include "toolkit/picturefile.h"
#include "toolkit/units.h"

#include <optional>
#include <span>
#include <vector>

namespace quendrel {

// One cell as it was before a change and as the change left it.
struct CellEdit {
    int col = 0;
    int row = 0;
    MapCell before;
    MapCell after;
    friend bool operator==(const CellEdit&, const CellEdit&) = default;
};

// The whole map as it stood: the view's outer size, every cell and the picture.
struct MapSnapshot {
    int viewWidthTwips = 0;
    int viewHeightTwips = 0;
    TileMap map;
    Picture picture;
};

// Pixels of the map picture, packed as rectangles one after the other: each is
// x, y, width, height, then its width x height pixels row by row.
using PixelPatches = std::vector<Rgb>;
// The rectangles packed in `patches`, in order.
std::vector<Rect> patchRects(const PixelPatches& patches);

// What the map's commands changed since it was last taken: the cells written
// and the map picture's pixels drawn, each as one bounding rectangle, whether
// the map was resized (and from what). While recording, also every cell whose
// value changed, once each, in row-by-row order, and what the picture held
// before: the 8 x 8 squares drawn over, or the whole map once its size changes.
struct MapChange {
    Rect cells;
    Rect pixels;
    bool resized = false;
    int columnsBefore = 0;
    int rowsBefore = 0;
    std::vector<CellEdit> edits;
    PixelPatches pixelsBefore;
    std::optional<MapSnapshot> before;
    bool empty() const { return cells.empty() && pixels.empty() && !resized; }
    // Whether it changed anything a user can see or save.
    bool changedAnything() const { return !edits.empty() || !pixelsBefore.empty() || before.has_value(); }
};

// The map's one write path: every command that changes cells or the map picture
// does it here, so that what changed is known in one place (for the face's
// repaint and for a history of changes).
class MapWriter {
public:
    MapWriter(TileMap& map, PictureView& picture) : m_map(map), m_picture(picture) {}
    MapWriter(const MapWriter&) = delete;
    MapWriter& operator=(const MapWriter&) = delete;

    const TileMap& map() const { return m_map; }

    // Writes a cell; a cell outside the map is dropped and false returned, which
    // is how the map's handlers skip such writes.
    bool setCell(int col, int row, MapCell cell);
    // Writes the cells of a columns x rows block at the top-left, given row by row
    // (as a map file holds them); those outside the map are dropped.
    void setCells(int columns, int rows, std::span<const MapCell> cells);
    // Gives every cell the result of `change` applied to it.
    template <class Change> void changeEveryCell(Change change) {
        for (int r = 0; r <= m_map.maxRow(); ++r) {
            for (int c = 0; c <= m_map.maxCol(); ++c) {
                setCell(c, r, change(m_map.at(c, r)));
            }
        }
    }

    // Draws one 8 x 8 tile of `tileset`, whose top-left pixel is (srcX, srcY),
    // into map cell (col, row), mirrored as asked (see Blt).
    void drawTile(const PictureView& tileset, int srcX, int srcY, int col, int row, bool flipH, bool flipV);
    // One tile of a map row for drawTileRow.
    struct RowTile {
        int srcX = 0; // the tile's top-left pixel in the tileset
        int srcY = 0;
        int col = 0;
        bool flipH = false;
        bool flipV = false;
        const Rgb* colours = nullptr; // drawing from colour indexes: the colour of each
    };
    // Draws the tiles of map row `row`, given left to right, from `tileset`: the
    // same pixels as drawTile for each in turn (a mirrored tile's extra column and
    // row included), written a line of the picture at a time across the row.
    void drawTileRow(const PictureView& tileset, int row, std::span<const RowTile> tiles);
    // The same from a tileset's colour indexes, each tile in its own colours. False,
    // drawing nothing, when a tile reaches past the indexes.
    bool drawIndexedTileRow(const ColourIndexes& indexes, int row, std::span<const RowTile> tiles);
    // Empties the map picture to its background.
    void clearPicture();
    // Empties the 8 x 8 square of cell (col, row) to the picture's background.
    void clearTile(int col, int row);
    // Gives the map view a new outer size; its picture keeps what still fits.
    void setViewSize(int widthTwips, int heightTwips);
    // The same, except the 8 x 8 pixels of each cell of the top-left columns x rows
    // for which keep(col, row) holds: cells about to be drawn over, so that no
    // pixel is written twice.
    template <class Keep> void clearPictureExcept(int columns, int rows, Keep keep) {
        journalEverything();
        Picture& p = m_picture.drawingSurface();
        const Rgb back = m_picture.backColor;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (!keep(c, r)) {
                    p.fill({kTileSize * c, kTileSize * r, kTileSize, kTileSize}, back);
                }
            }
        }
        p.fill({kTileSize * columns, 0, p.width(), p.height()}, back);
        p.fill({0, kTileSize * rows, p.width(), p.height()}, back);
        notePicture();
    }

    // Gives the map columns 0 ... maxCol and rows 0 ... maxRow: cells that still
    // fit keep their value, new ones are unset. A negative last index leaves the
    // map without cells.
    void resize(int maxCol, int maxRow);

    // From now on every changed cell is recorded with its value before and
    // after, and every pixel drawn over with its value before.
    void startRecording();
    bool recording() const { return m_recording; }
    // What changed since the last take; recording stops. Pixels drawn over with
    // what they held already are left out of it.
    MapChange takeChange();

    // The whole map as it stands now.
    MapSnapshot snapshot() const;
    // Puts back a snapshot's cells and picture (the view must have its size).
    void restore(const MapSnapshot& snapshot);
    // Exchanges each packed rectangle with the pixels of the picture beneath it,
    // so that one call undoes what the other did.
    void swapPixels(PixelPatches& patches);

    // Keeps, while recording, what the 8 x 8 squares under `area` hold before
    // they are first drawn over. Every drawing call does it for its own square;
    // a command about to draw over a large area says so first, and its squares
    // are kept in a few long copies instead of one copy a square.
    void journalPixels(const Rect& area);

private:
    void noteCell(int col, int row);
    // Draws the tiles of a row a line at a time; putLine(tile, sourceRow, to, width)
    // writes the `width` pixels (8, or 9 mirrored, fewer at the picture's edge) the
    // tile's line from that row of the tileset gives.
    template <class PutLine> void drawRowLines(int row, std::span<const RowTile> tiles, PutLine putLine);
    void journalEverything();
    // The whole map picture changed.
    void notePicture();

    TileMap& m_map;
    PictureView& m_picture;
    MapChange m_change;
    bool m_recording = false;
    int m_journalColumns = 0;
    std::vector<bool> m_journaled; // per 8 x 8 square of the picture, row by row
};

} // namespace quendrel
