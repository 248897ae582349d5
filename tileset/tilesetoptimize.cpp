/*
 * Shrinks the tileset to the tiles the map uses, merging equal ones, and renumbers the cells to
 * match. leanTileset works out the new sheet and cells without touching the form: it marks the
 * used tiles, gives each a kept tile and perhaps a mirror, copies the kept tiles, then rewrites
 * the cells. The menu handler calls it and puts the result in place only if some tile is used and
 * something changed, after saving the old tileset for undo.
 */
#include "tileset/tilesetoptimize.h"

#include "editor/undo.h"
#include "toolkit/units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace quendrel {

namespace {

constexpr int kTilePixels = kTileSize * kTileSize;
// What an index reads past the picture's edge: no index has this value.
constexpr std::uint32_t kPastTheEdge = 0x100;

using TileKey = std::array<std::uint32_t, kTilePixels>;

// Mixes the values in order, so the same pixels in another arrangement normally hash differently.
// A collision merges nothing, since the map also compares whole keys.
struct TileKeyHash {
    std::size_t operator()(const TileKey& key) const {
        std::size_t h = 1469598103934665603ull;
        for (const std::uint32_t v : key) {
            h = (h ^ v) * 1099511628211ull;
        }
        return h;
    }
};

// How the cells see tile (col, row): pixel by pixel, row by row.
TileKey keyOf(const TileSheet& sheet, int col, int row, bool byIndex, bool paletteRowOnly, Rgb outside) {
    TileKey key{};
    const int width = byIndex ? sheet.colours.width : sheet.picture.width();
    const int height = byIndex ? sheet.colours.height : sheet.picture.height();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int px = kTileSize * col + x;
            const int py = kTileSize * row + y;
            const bool inside = px < width && py < height;
            std::uint32_t v = 0;
            if (byIndex) {
                v = inside ? sheet.colours.indexes[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                                   static_cast<std::size_t>(px)]
                           : kPastTheEdge;
                // In 4BPP the cell's palette picks the row of 16 colours, so only the low four
                // bits count: 0x23 and 0x53 both become 3. The edge mark is left out because
                // masking 0x100 would give 0, a real index.
                if (paletteRowOnly && v != kPastTheEdge) {
                    v &= 15u;
                }
            } else {
                v = inside ? sheet.picture.pixel(px, py) : outside;
            }
            key[static_cast<std::size_t>(y * kTileSize + x)] = v;
        }
    }
    return key;
}

// Mirroring is its own inverse, which the search for duplicates relies on. With h set, column 0
// takes its value from column 7; v does the same for rows.
TileKey mirrored(const TileKey& key, bool h, bool v) {
    TileKey out{};
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            out[static_cast<std::size_t>(y * kTileSize + x)] =
                key[static_cast<std::size_t>((v ? kTileSize - 1 - y : y) * kTileSize + (h ? kTileSize - 1 - x : x))];
        }
    }
    return out;
}

// Where an old tile went: the kept tile it became, and the mirror that makes it.
struct Renumbering {
    int kept = -1; // -1: no cell names it
    bool flipH = false;
    bool flipV = false;
};

// Copies tile (fromCol, fromRow) of `from` to tile (toCol, toRow) of `to`.
void copyTile(const TileSheet& from, int fromCol, int fromRow, TileSheet& to, int toCol, int toRow, Rgb outside) {
    // If `from` has colour indexes, those of `to` must already be sized to its picture, as they
    // are written in place here.
    const bool indexed = !from.colours.empty();
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const int fx = kTileSize * fromCol + x;
            const int fy = kTileSize * fromRow + y;
            const int tx = kTileSize * toCol + x;
            const int ty = kTileSize * toRow + y;
            to.picture.setPixel(tx, ty, from.picture.contains(fx, fy) ? from.picture.pixel(fx, fy) : outside);
            if (indexed) {
                const bool inside = fx < from.colours.width && fy < from.colours.height;
                to.colours.indexes[static_cast<std::size_t>(ty) * static_cast<std::size_t>(to.colours.width) +
                                   static_cast<std::size_t>(tx)] =
                    inside ? from.colours
                                 .indexes[static_cast<std::size_t>(fy) * static_cast<std::size_t>(from.colours.width) +
                                          static_cast<std::size_t>(fx)]
                           : 0;
            }
        }
    }
}

} // namespace

// The index must have at least one column, as tile positions are found by dividing by it. The tile
// count comes from the index, not from the sheet. For example, if cells use tiles 1, 3 and 4 of
// five and 4 looks like 3, then 1 becomes 0, 3 and 4 become 1, two tiles are unused and one is a
// duplicate.
LeanTileset leanTileset(const TileSheet& sheet, const TilesetIndex& index, std::span<const MapCell> cells, MapMode mode,
                        Rgb outside) {
    LeanTileset lean;
    const int cols = index.cols();
    const int first = index.firstTile();
    // Only tiles with a number can be named by a cell.
    const int numbered = std::max(0, std::min(index.tileCount(), kMaxTileNumber + 1 - first));
    lean.tilesBefore = numbered;
    // Gives the tile's position in the sheet, or -1 for a cell that names none. The result indexes
    // `used` and `renumbering` directly, so findNumber has to turn down numbers outside the
    // numbered tiles.
    const auto tileOf = [&](MapCell cell) -> int {
        if (cell.tileState() != TileState::Set || !index.findNumber(cell.tile())) {
            return -1;
        }
        return cell.tile() - first;
    };
    std::vector<bool> used(static_cast<std::size_t>(numbered), false);
    for (const MapCell cell : cells) {
        if (const int i = tileOf(cell); i >= 0) {
            used[static_cast<std::size_t>(i)] = true;
        }
    }

    const bool byIndex = !sheet.colours.empty();
    const bool paletteRowOnly = byIndex && mode == MapMode::FourBpp;
    const bool mirrors = modeHoldsFlips(mode);
    std::unordered_map<TileKey, int, TileKeyHash> keptTiles;
    std::vector<Renumbering> renumbering(static_cast<std::size_t>(numbered));
    std::vector<int> keptOrder; // old tile of each kept tile
    // Going in ascending order makes the first of several equal tiles the kept one, and the kept
    // tiles stay in their old order with the gaps closed.
    for (int i = 0; i < numbered; ++i) {
        if (!used[static_cast<std::size_t>(i)]) {
            ++lean.unused;
            continue;
        }
        const TileKey key = keyOf(sheet, i % cols, i / cols, byIndex, paletteRowOnly, outside);
        Renumbering& r = renumbering[static_cast<std::size_t>(i)];
        // The unmirrored match comes first, so a plain duplicate does not add flips to its cells.
        // Modes whose cells hold no flips stop after it.
        for (const auto& [h, v] :
             std::initializer_list<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}, {true, true}}) {
            if ((h || v) && !mirrors) {
                break;
            }
            // If this tile mirrored equals a kept tile, then the kept tile mirrored the same way
            // gives this one, so h and v can be stored as they are.
            const auto found = keptTiles.find(h || v ? mirrored(key, h, v) : key);
            if (found != keptTiles.end()) {
                r = {found->second, h, v};
                break;
            }
        }
        if (r.kept >= 0) {
            ++lean.duplicates;
            continue;
        }
        // Only the unmirrored key is stored; later tiles try their own mirrors against it.
        r.kept = static_cast<int>(keptOrder.size());
        keptTiles.emplace(key, r.kept);
        keptOrder.push_back(i);
    }

    const int kept = static_cast<int>(keptOrder.size());
    // Rounds up to whole rows: 17 kept tiles in 16 columns need 2. At least one row is made even
    // when nothing is kept.
    const int rows = std::max(1, (kept + cols - 1) / cols);
    lean.sheet.picture = Picture(cols * kTileSize, rows * kTileSize, outside);
    if (byIndex) {
        lean.sheet.colours.width = cols * kTileSize;
        lean.sheet.colours.height = rows * kTileSize;
        lean.sheet.colours.indexes.assign(static_cast<std::size_t>(lean.sheet.colours.width) *
                                              static_cast<std::size_t>(lean.sheet.colours.height),
                                          0);
        lean.sheet.colours.table = sheet.colours.table;
    }
    for (int k = 0; k < kept; ++k) {
        const int old = keptOrder[static_cast<std::size_t>(k)];
        copyTile(sheet, old % cols, old / cols, lean.sheet, k % cols, k / cols, outside);
    }
    lean.sheet.tileCount = kept;

    lean.cells.reserve(cells.size());
    // One cell is pushed for each cell read, in the same order, because the caller finds a cell's
    // place from its position in the list. Cells that name no numbered tile pass through
    // unchanged.
    for (const MapCell cell : cells) {
        const int i = tileOf(cell);
        if (i < 0) {
            lean.cells.push_back(cell);
            continue;
        }
        const Renumbering& r = renumbering[static_cast<std::size_t>(i)];
        MapCell renumbered = cell.withTile(first + r.kept);
        if (r.flipH || r.flipV) {
            // The two flips combine by exclusive or: a cell already flipped horizontally whose
            // tile became a horizontal mirror ends up unflipped.
            renumbered = renumbered.withFlip(cell.flipH() != r.flipH, cell.flipV() != r.flipV);
            // A 4BPP file holds a cell's flips only with its palette; palette 0 is what it showed.
            if (modeHoldsPalettes(mode) && !cell.hasPalette()) {
                renumbered = renumbered.withPalette(0);
            }
        }
        lean.cells.push_back(renumbered);
    }
    return lean;
}

void mnuOttimizzaTileset_Click(Form1& form) {
    if (!form.doc.TilesetTable.exists()) {
        return;
    }
    const TileSheet sheet{form.tilesetView.image(), form.doc.tilesetColours, form.doc.tilesetTileCount};
    const auto cells = form.doc.cells.cells();
    LeanTileset lean = leanTileset(sheet, form.doc.TilesetTable, cells, form.doc.mode, form.tilesetView.backColor);
    // Without this stop, a map that names no tile would have its whole tileset replaced by one
    // blank row.
    if (lean.kept() == 0) {
        form.platform.messageBox(Message(MessageKind::OptimizeTilesetNothingUsed), MessageButtons::Ok,
                                 MessageIcon::Information, Message(MessageKind::OptimizeTilesetTitle));
        return;
    }
    const Message counts(MessageKind::OptimizeTilesetStatus,
                         {lean.kept(), lean.tilesBefore, lean.unused, lean.duplicates});
    if (!lean.changed()) {
        form.statusBar.setPanel(0, counts);
        return;
    }
    // This must come before the snapshot is shown, since that replaces the picture and colours an
    // undo has to bring back.
    keepTilesetForUndo(form);
    // The first tile's number is passed on unchanged because the new cell numbers were counted
    // from it.
    showTilesetSnapshot(
        form, {std::move(lean.sheet.picture), std::move(lean.sheet.colours), lean.sheet.tileCount, form.doc.firstTile});
    const int columns = form.doc.cells.columns();
    form.mapWriter.writeCellsThenDraw([&](const auto& write) {
        // The list runs row by row: with 10 columns, entry 23 goes to column 3 of row 2.
        for (std::size_t i = 0; i < lean.cells.size(); ++i) {
            write(static_cast<int>(i % static_cast<std::size_t>(columns)),
                  static_cast<int>(i / static_cast<std::size_t>(columns)), lean.cells[i]);
        }
    });
    form.statusBar.setPanel(0, counts);
}

} // namespace quendrel
