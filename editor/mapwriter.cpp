/*
 * Writes cells into the tile map and tiles into the map picture, and gathers the areas touched in
 * m_change as bounding rectangles. Between startRecording and takeChange it also keeps old values:
 * cell edits from setCell and resize, 8 x 8 pixel squares through journalPixels, and a full
 * snapshot at the first size change, after which the pixel journal stops. Old pixels must be kept
 * before new ones are drawn, so the drawing calls journal first. Both row drawers share
 * drawRowLines, which clips, journals and marks the area and leaves the pixels of a line to a
 * callback. takeChange merges and prunes what was gathered and ends the recording; restore and
 * swapPixels put old states back without recording them.
 */
#include "editor/mapwriter.h"

#include "editor/blt.h"
#include "toolkit/units.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace quendrel {

namespace {

// Values ahead of a rectangle's pixels: x, y, width and height, stored as Rgb so that one vector
// holds both. An 8 x 8 square therefore takes 4 + 64 = 68 values.
constexpr std::size_t kPatchHeader = 4;

Rect bounds(const Picture& picture) { return {0, 0, picture.width(), picture.height()}; }

// The source pixel of pixel i (0 ... 8) of a tile's line: mirrored, 9 pixels
// from 8, the line back to front and then its first pixel again (see Blt).
constexpr int mirroredSource(int i, bool mirrored) { return !mirrored ? i : (i < kTileSize ? kTileSize - 1 - i : 0); }

void appendHeader(PixelPatches& out, const Rect& r) {
    out.insert(out.end(),
               {static_cast<Rgb>(r.x), static_cast<Rgb>(r.y), static_cast<Rgb>(r.width), static_cast<Rgb>(r.height)});
}

// The rectangle must lie inside the picture: rows are read without a check here, and journalPixels
// clips before it calls.
void appendPatch(PixelPatches& out, const Picture& picture, const Rect& r) {
    // Room for the whole patch at once, growing as a vector grows.
    const std::size_t needed = out.size() + kPatchHeader + static_cast<std::size_t>(r.width) * r.height;
    // Reserving just the needed size would move the whole vector for each patch added; at least
    // doubling the capacity keeps such moves rare.
    if (needed > out.capacity()) {
        out.reserve(std::max(needed, 2 * out.capacity()));
    }
    appendHeader(out, r);
    for (int y = r.y; y < r.bottom(); ++y) {
        const Rgb* row = picture.row(y) + r.x;
        out.insert(out.end(), row, row + r.width);
    }
}

// Calls visit(rect, pixels) for each packed rectangle.
template <class Patches, class Visit> void forEachPatch(Patches& patches, Visit visit) {
    for (std::size_t at = 0; at + kPatchHeader <= patches.size();) {
        // The rectangle is a copy, not a view of the header, so the step to the next patch stays
        // right even when visit overwrites this header, as the compaction in takeChange can.
        const Rect r{static_cast<int>(patches[at]), static_cast<int>(patches[at + 1]),
                     static_cast<int>(patches[at + 2]), static_cast<int>(patches[at + 3])};
        auto* pixels = patches.data() + at + kPatchHeader;
        visit(r, pixels);
        at += kPatchHeader + static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
    }
}

// A rectangle that does not fit wholly inside the picture counts as different, so takeChange keeps
// patches taken before the picture shrank.
bool patchMatches(const Picture& picture, const Rect& r, const Rgb* pixels) {
    if (r.intersected(bounds(picture)) != r) {
        return false;
    }
    for (int y = 0; y < r.height; ++y) {
        const Rgb* row = picture.row(r.y + y) + r.x;
        if (!std::equal(row, row + r.width, pixels + static_cast<std::ptrdiff_t>(y) * r.width)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<Rect> patchRects(const PixelPatches& patches) {
    std::vector<Rect> rects;
    forEachPatch(patches, [&rects](const Rect& r, const Rgb*) { rects.push_back(r); });
    return rects;
}

void MapWriter::noteCell(int col, int row) { m_change.cells = m_change.cells.united({col, row, 1, 1}); }

bool MapWriter::setCell(int col, int row, MapCell cell) {
    if (!m_map.contains(col, row)) {
        return false;
    }
    MapCell& slot = m_map.m_cells[m_map.index(col, row)];
    // Only a changed value becomes an edit, but the cell is noted below either way, so
    // m_change.cells can cover cells written with the value they had.
    if (m_recording && slot != cell) {
        m_change.edits.push_back({col, row, slot, cell});
    }
    slot = cell;
    noteCell(col, row);
    return true;
}

void MapWriter::setCells(int columns, int rows, std::span<const MapCell> cells) {
    // The block is indexed by its own width, not the map's: with 3 columns, cell (1, 2) is value 2
    // * 3 + 1 = 7. `cells` must hold columns x rows values.
    const auto at = [columns](int col, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(col);
    };
    // Recording needs each old value, so the block goes cell by cell through setCell, which also
    // drops the cells outside the map.
    if (m_recording) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                setCell(c, r, cells[at(c, r)]);
            }
        }
        return;
    }
    // Unrecorded, each row that fits is one copy.
    const int keptColumns = std::min(columns, m_map.columns());
    const int keptRows = std::min(rows, m_map.rows());
    if (keptColumns <= 0 || keptRows <= 0) {
        return;
    }
    for (int r = 0; r < keptRows; ++r) {
        std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(at(0, r)), keptColumns,
                    m_map.m_cells.begin() + static_cast<std::ptrdiff_t>(m_map.index(0, r)));
    }
    m_change.cells = m_change.cells.united({0, 0, keptColumns, keptRows});
}

void MapWriter::drawTile(const PictureView& tileset, int srcX, int srcY, int col, int row, bool flipH, bool flipV) {
    const DestRect d = mapCellRect(col, row, flipH, flipV);
    if (m_recording) {
        // A mirrored tile has a negative extent and starts at its far edge. A start of 8 with
        // width -9 gives min(8, 8 - 9 + 1) = 0 and nine pixels, 0 to 8; a positive width leaves
        // the start as it is.
        journalPixels({std::min(d.x, d.x + d.width + 1), std::min(d.y, d.y + d.height + 1), std::abs(d.width),
                       std::abs(d.height)});
    }
    const Rect drawn = Blt(m_picture, d.x, d.y, d.width, d.height, tileset, srcX, srcY, kTileSize, kTileSize);
    if (!m_change.pixels.contains(drawn)) {
        m_change.pixels = m_change.pixels.united(drawn);
    }
}

void MapWriter::drawTileRow(const PictureView& tileset, int row, std::span<const RowTile> tiles) {
    const Picture& src = tileset.image();
    // The fast path reads source lines directly, without Blt's handling of edges, so one tile
    // outside the tileset, or a tileset that is the map picture itself, sends the whole row
    // through drawTile.
    const bool inside = &src != &m_picture.image() && std::all_of(tiles.begin(), tiles.end(), [&](const RowTile& t) {
        return t.col >= 0 && t.srcX >= 0 && t.srcY >= 0 && t.srcX + kTileSize <= src.width() &&
               t.srcY + kTileSize <= src.height();
    });
    if (!inside) {
        for (const RowTile& t : tiles) {
            drawTile(tileset, t.srcX, t.srcY, t.col, row, t.flipH, t.flipV);
        }
        return;
    }
    drawRowLines(row, tiles, [&src](const RowTile& t, int srcRow, Rgb* to, int width) {
        const Rgb* in = src.row(srcRow) + t.srcX;
        // A mirrored tile cut to 8 pixels by the picture's right edge must not take this branch,
        // hence the flip test. A width of 9 comes only from a mirrored tile, so the next branch
        // needs none.
        if (width == kTileSize && !t.flipH) {
            std::memcpy(to, in, kTileSize * sizeof(Rgb)); // distinct pictures: no overlap
        } else if (width == kTileSize + 1) {
            // Through a local copy, so that the compiler knows the two do not overlap.
            std::array<Rgb, kTileSize> line;
            std::memcpy(line.data(), in, sizeof line);
            std::reverse(line.begin(), line.end());
            std::memcpy(to, line.data(), sizeof line);
            // Source pixels 0 to 7 land as 7, 6, ... 0, and the ninth pixel repeats pixel 0.
            to[kTileSize] = in[0];
        } else {
            for (int i = 0; i < width; ++i) {
                to[i] = in[mirroredSource(i, t.flipH)];
            }
        }
    });
}

// All tiles are checked before the first pixel is written, so after false the caller can draw the
// row another way without leftovers. The indexes themselves are not compared with the length of
// `colours`: each tile's colours must cover the indexes it uses. An empty row returns true.
bool MapWriter::drawIndexedTileRow(const ColourIndexes& indexes, int row, std::span<const RowTile> tiles) {
    const bool inside = std::all_of(tiles.begin(), tiles.end(), [&](const RowTile& t) {
        return t.colours != nullptr && t.col >= 0 && t.srcX >= 0 && t.srcY >= 0 &&
               t.srcX + kTileSize <= indexes.width && t.srcY + kTileSize <= indexes.height;
    });
    if (!inside) {
        return false;
    }
    const std::uint8_t* const first = indexes.indexes.data();
    const auto stride = static_cast<std::size_t>(indexes.width);
    drawRowLines(row, tiles, [&](const RowTile& t, int srcRow, Rgb* to, int width) {
        const std::uint8_t* from = first + static_cast<std::size_t>(srcRow) * stride + static_cast<std::size_t>(t.srcX);
        const Rgb* colours = t.colours;
        if (width == kTileSize && !t.flipH) {
            for (int i = 0; i < kTileSize; ++i) {
                to[i] = colours[from[i]];
            }
        } else if (width == kTileSize + 1) {
            for (int i = 0; i < kTileSize; ++i) {
                to[i] = colours[from[kTileSize - 1 - i]];
            }
            to[kTileSize] = colours[from[0]];
        } else {
            for (int i = 0; i < width; ++i) {
                to[i] = colours[from[mirroredSource(i, t.flipH)]];
            }
        }
    });
    return true;
}

// Clips at the right and bottom edges only; the callers have already ruled out negative columns
// and source squares outside the tileset. Within a line the tiles are written in the order given,
// so the tile to the right covers the ninth column of a mirrored one, as when drawing them in
// turn.
template <class PutLine> void MapWriter::drawRowLines(int row, std::span<const RowTile> tiles, PutLine putLine) {
    Picture& dest = m_picture.drawingSurface();
    if (tiles.empty() || row < 0) {
        return;
    }
    // A tile mirrored top to bottom covers a ninth line, its first one again (see Blt).
    const bool ninthLine = std::any_of(tiles.begin(), tiles.end(), [](const RowTile& t) { return t.flipV; });
    const int top = kTileSize * row;
    const int lines = std::min(kTileSize + (ninthLine ? 1 : 0), dest.height() - top);
    // Starting from an inverted span lets the tiles widen it: a single mirrored tile in column 3
    // gives 24 to 33. Tiles wholly past the right edge leave left and right both at the picture's
    // width, so the area is empty and nothing is drawn.
    int left = dest.width();
    int right = 0;
    for (const RowTile& t : tiles) {
        left = std::min(left, kTileSize * t.col);
        right = std::max(right, std::min(dest.width(), kTileSize * t.col + kTileSize + (t.flipH ? 1 : 0)));
    }
    const Rect drawn = Rect{left, top, right - left, lines}.intersected(bounds(dest));
    if (drawn.empty()) {
        return;
    }
    if (m_recording) {
        journalPixels(drawn);
    }
    for (int j = 0; j < lines; ++j) {
        Rgb* out = dest.row(top + j);
        for (const RowTile& t : tiles) {
            // The ninth line exists as soon as one tile is flipped top to bottom; the others must
            // leave it alone, since it belongs to the map row below.
            if (j == kTileSize && !t.flipV) {
                continue;
            }
            const int x = kTileSize * t.col;
            const int width = std::min(kTileSize + (t.flipH ? 1 : 0), dest.width() - x);
            if (width <= 0) {
                continue;
            }
            putLine(t, t.srcY + (t.flipV ? std::max(0, kTileSize - 1 - j) : j), out + x, width);
        }
    }
    m_picture.markDirty(drawn);
    m_change.pixels = m_change.pixels.united(drawn);
}

void MapWriter::notePicture() {
    m_picture.markAllDirty();
    m_change.pixels = m_change.pixels.united({0, 0, m_picture.image().width(), m_picture.image().height()});
}

void MapWriter::clearPicture() {
    // Has to come before cls, which wipes the pixels to be kept.
    journalEverything();
    m_picture.cls();
    notePicture();
}

// Clears the cell's own square only. The ninth column or line that a mirrored tile left in a
// neighbouring square stays.
void MapWriter::clearTile(int col, int row) {
    const Rect square =
        Rect{kTileSize * col, kTileSize * row, kTileSize, kTileSize}.intersected(bounds(m_picture.image()));
    if (square.empty()) {
        return;
    }
    journalPixels(square);
    Picture& picture = m_picture.drawingSurface();
    for (int y = square.y; y < square.bottom(); ++y) {
        std::fill_n(picture.row(y) + square.x, square.width, m_picture.backColor);
    }
    m_picture.markDirty(square);
    m_change.pixels = m_change.pixels.united(square);
}

void MapWriter::setViewSize(int widthTwips, int heightTwips) {
    // Only the first real size change takes a snapshot, and it must precede setOuterSize. It shows
    // the map at that moment, not at startRecording: what was drawn or written earlier in the
    // recording is in pixelsBefore and edits.
    if (m_recording && !m_change.before &&
        (widthTwips != m_picture.outerWidthTwips() || heightTwips != m_picture.outerHeightTwips())) {
        m_change.before = snapshot();
    }
    m_picture.setOuterSize(widthTwips, heightTwips);
}

void MapWriter::resize(int maxCol, int maxRow) {
    if (maxCol < 0 || maxRow < 0) {
        // One negative index empties the map in both directions, so the tests below can look at
        // maxCol alone.
        maxCol = maxRow = -1;
    }
    if (m_recording && !m_change.before && (maxCol != m_map.maxCol() || maxRow != m_map.maxRow())) {
        m_change.before = snapshot();
    }
    // Several resizes before one takeChange report the size before the first of them. The flag is
    // set even when the size stays the same.
    if (!m_change.resized) {
        m_change.resized = true;
        m_change.columnsBefore = m_map.columns();
        m_change.rowsBefore = m_map.rows();
    }
    if (m_recording) {
        // Cells that no longer fit are recorded as lost, so the change can be undone.
        for (int r = 0; r <= m_map.maxRow(); ++r) {
            for (int c = 0; c <= m_map.maxCol(); ++c) {
                // Must run before the cells are released or reallocated. Going from 4 to 3 columns
                // (maxCol 2) records the non-empty cells of column 3; with maxCol -1 it records
                // all non-empty cells. Empty ones lose nothing and are skipped.
                if ((c > maxCol || r > maxRow) && m_map.at(c, r) != MapCell()) {
                    m_change.edits.push_back({c, r, m_map.at(c, r), MapCell()});
                }
            }
        }
    }
    if (maxCol < 0) {
        m_map.release();
    } else {
        m_map.reallocate(maxCol, maxRow);
    }
}

// Clears only the recorded history; the rectangles and the resize flag gathered since the last
// takeChange stay.
void MapWriter::startRecording() {
    m_recording = true;
    m_change.edits.clear();
    m_change.pixelsBefore.clear();
    m_change.before.reset();
    const Picture& picture = m_picture.image();
    // Rounded up so that a partly filled square at the edge has its own flag: 100 pixels give 107
    // / 8 = 13 squares.
    m_journalColumns = (picture.width() + kTileSize - 1) / kTileSize;
    m_journaled.assign(static_cast<std::size_t>(m_journalColumns) *
                           static_cast<std::size_t>((picture.height() + kTileSize - 1) / kTileSize),
                       false);
}

void MapWriter::journalPixels(const Rect& area) {
    if (!m_recording || m_change.before) {
        return; // a snapshot already holds every pixel as it was
    }
    const Picture& picture = m_picture.image();
    const Rect clipped = area.intersected(bounds(picture));
    if (clipped.empty()) {
        return;
    }
    // Each run of squares not kept yet along a row of squares is one patch, so a
    // command that draws over a large area keeps it in a few long copies.
    const Rect whole = bounds(picture);
    // right() and bottom() lie one past the area, hence the - 1: x 5 with width 12 ends at pixel
    // 16 and touches squares 0 to 2.
    const int firstTx = clipped.x / kTileSize;
    const int lastTx = (clipped.right() - 1) / kTileSize;
    for (int ty = clipped.y / kTileSize; ty <= (clipped.bottom() - 1) / kTileSize; ++ty) {
        const auto square = [&](int tx) {
            const std::size_t i = static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_journalColumns) +
                                  static_cast<std::size_t>(tx);
            // A square beyond the grid laid out by startRecording yields end(), which the loops
            // below treat as already kept.
            return i < m_journaled.size() ? m_journaled.begin() + static_cast<std::ptrdiff_t>(i) : m_journaled.end();
        };
        int tx = firstTx;
        while (tx <= lastTx) {
            // A square is kept once per recording. A second copy would hold pixels the command
            // itself has drawn, not those from before it.
            if (square(tx) == m_journaled.end() || *square(tx)) {
                ++tx;
                continue;
            }
            const int runStart = tx;
            for (; tx <= lastTx && square(tx) != m_journaled.end() && !*square(tx); ++tx) {
                *square(tx) = true;
            }
            // Whole squares are stored, even where the area covers them in part, because the flag
            // stands for the whole square. The last one is cut at the picture's edge: 4 pixels
            // wide in a picture of 100.
            appendPatch(
                m_change.pixelsBefore, picture,
                Rect{kTileSize * runStart, kTileSize * ty, kTileSize * (tx - runStart), kTileSize}.intersected(whole));
        }
    }
}

void MapWriter::journalEverything() { journalPixels(bounds(m_picture.image())); }

MapSnapshot MapWriter::snapshot() const {
    return {m_picture.outerWidthTwips(), m_picture.outerHeightTwips(), m_map, m_picture.image()};
}

// The view's size is not set here, so the caller gives it through setViewSize first. With another
// picture size the cells still come back, but the picture keeps its present pixels.
void MapWriter::restore(const MapSnapshot& snapshot) {
    m_map = snapshot.map;
    if (snapshot.picture.width() == m_picture.image().width() &&
        snapshot.picture.height() == m_picture.image().height()) {
        m_picture.drawingSurface() = snapshot.picture;
    }
    m_picture.markAllDirty();
    m_change.pixels = m_change.pixels.united(bounds(m_picture.image()));
    if (m_map.allocated()) {
        m_change.cells = m_change.cells.united({0, 0, m_map.columns(), m_map.rows()});
    }
}

// Afterwards the patches hold what the picture showed, ready for the reverse step. This relies on
// rectangles that do not overlap, which journalPixels ensures by keeping a square once.
void MapWriter::swapPixels(PixelPatches& patches) {
    Picture& picture = m_picture.drawingSurface();
    forEachPatch(patches, [&](const Rect& r, Rgb* pixels) {
        if (r.intersected(bounds(picture)) != r) {
            // Leaves only this rectangle out; the following ones are still exchanged.
            return; // the picture has another size than when it was taken: leave it
        }
        for (int y = 0; y < r.height; ++y) {
            Rgb* row = picture.row(r.y + y) + r.x;
            std::swap_ranges(row, row + r.width, pixels + static_cast<std::ptrdiff_t>(y) * r.width);
        }
        m_picture.markDirty(r);
        m_change.pixels = m_change.pixels.united(r);
    });
}

MapChange MapWriter::takeChange() {
    MapChange change = std::move(m_change);
    // Moving leaves the flags, rectangles and the optional's engaged state behind, so the members
    // must be reset explicitly for the next change.
    m_change = {};
    m_recording = false;
    // Each cell once: its first value before and its last value after, row by row.
    std::stable_sort(change.edits.begin(), change.edits.end(), [](const CellEdit& a, const CellEdit& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    });
    std::vector<CellEdit> merged;
    merged.reserve(change.edits.size());
    for (const CellEdit& e : change.edits) {
        if (!merged.empty() && merged.back().col == e.col && merged.back().row == e.row) {
            merged.back().after = e.after;
        } else {
            merged.push_back(e);
        }
    }
    // A cell that went from A to B and back to A has merged into an edit without effect.
    std::erase_if(merged, [](const CellEdit& e) { return e.before == e.after; });
    change.edits = std::move(merged);
    // Squares drawn over with the pixels they had are no change.
    // The kept ones are moved down in place, over those dropped before them.
    std::size_t kept = 0;
    forEachPatch(change.pixelsBefore, [&](const Rect& r, Rgb* pixels) {
        if (!patchMatches(m_picture.image(), r, pixels)) {
            Rgb* from = pixels - kPatchHeader;
            const std::size_t length = kPatchHeader + static_cast<std::size_t>(r.width) * r.height;
            // The target is never ahead of the source, so patches not yet visited stay intact.
            // With three 8 x 8 squares and the middle one dropped, the third moves from 136 to 68.
            // A patch already in place is not copied onto itself.
            if (from != change.pixelsBefore.data() + kept) {
                std::copy_n(from, length, change.pixelsBefore.data() + kept);
            }
            kept += length;
        }
    });
    change.pixelsBefore.resize(kept);
    change.pixelsBefore.shrink_to_fit();
    change.edits.shrink_to_fit();
    // A size changed and then set back, with the same cells and pixels, is no change; dropping the
    // snapshot lets changedAnything() say so when no edits or patches remain.
    if (change.before && change.before->map == m_map && change.before->picture == m_picture.image() &&
        change.before->viewWidthTwips == m_picture.outerWidthTwips() &&
        change.before->viewHeightTwips == m_picture.outerHeightTwips()) {
        change.before.reset();
    }
    return change;
}

} // namespace quendrel
