#include "mapfile/pictureimport.h"

#include "mapfile/compression.h"
#include "mapfile/rawcodec.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <unordered_map>

namespace quendrel {

namespace {

constexpr int kTileSide = 8;
constexpr int kTilePixels = 64;
constexpr int kRowColours = 16;
constexpr int kPaletteRows = 16;
constexpr std::size_t kEightBppColours = 256;
constexpr int kFourBppColoursBesideBackdrop = 15;

using Values = std::array<std::uint8_t, kTilePixels>;

std::uint64_t mixed(std::uint64_t hash, std::uint32_t value) {
    hash ^= value;
    hash *= 0x100000001B3ull;
    return hash ^ (hash >> 29);
}

std::uint64_t hashOfKeys(std::span<const std::uint32_t> keys) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const std::uint32_t k : keys) {
        hash = mixed(hash, k);
    }
    return hash;
}

// What the pixels of the picture are told apart by: their colour, or their index
// in the file's colour table when the import keeps the file's indexes.
class PixelKeys {
public:
    PixelKeys(const Picture& picture, const ColourIndexes& indexes, bool byIndex)
        : m_picture(picture), m_indexes(indexes), m_byIndex(byIndex) {}

    std::uint32_t at(int x, int y) const {
        return m_byIndex ? m_indexes.indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_indexes.width) +
                                             static_cast<std::size_t>(x)]
                         : m_picture.pixel(x, y) & 0xFFFFFFu;
    }
    // The 64 keys of the tile in column `col`, row `row`, row by row.
    void tile(int col, int row, std::array<std::uint32_t, kTilePixels>& out) const {
        for (int y = 0; y < kTileSide; ++y) {
            for (int x = 0; x < kTileSide; ++x) {
                out[static_cast<std::size_t>(y * kTileSide + x)] = at(col * kTileSide + x, row * kTileSide + y);
            }
        }
    }

private:
    const Picture& m_picture;
    const ColourIndexes& m_indexes;
    bool m_byIndex;
};

// Whether every tile of an indexed picture keeps to one row of 16 indexes (index
// 0 of a row, the backdrop, aside) and those rows fit the palettes allowed. The
// highest row used comes back in `highestRow`.
bool ownRowsArePalettes(const ColourIndexes& indexes, const ImportOptions& options, int& highestRow) {
    highestRow = 0;
    const int cols = indexes.width / kTileSide;
    const int rows = indexes.height / kTileSide;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            int tileRow = -1;
            for (int y = 0; y < kTileSide; ++y) {
                const std::uint8_t* line =
                    indexes.indexes.data() +
                    static_cast<std::size_t>(r * kTileSide + y) * static_cast<std::size_t>(indexes.width) +
                    static_cast<std::size_t>(c * kTileSide);
                for (int x = 0; x < kTileSide; ++x) {
                    if (line[x] % kRowColours == 0) {
                        continue;
                    }
                    const int row = line[x] / kRowColours;
                    if (tileRow >= 0 && tileRow != row) {
                        return false;
                    }
                    tileRow = row;
                }
            }
            highestRow = std::max(highestRow, tileRow);
        }
    }
    return highestRow < options.palettes && options.paletteBank + highestRow < kPaletteRows;
}

// The source's distinct tiles (pixel for pixel the same keys), each with the first
// cell that holds it; every cell names its distinct tile.
struct DistinctTiles {
    std::vector<int> firstCell;
    std::vector<int> ofCell;
};

DistinctTiles distinctTiles(const PixelKeys& keys, int columns, int rows) {
    DistinctTiles out;
    out.ofCell.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    std::unordered_multimap<std::uint64_t, int> byHash;
    std::array<std::uint32_t, kTilePixels> tile{};
    std::array<std::uint32_t, kTilePixels> other{};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            keys.tile(c, r, tile);
            const std::uint64_t hash = hashOfKeys(tile);
            int found = -1;
            const auto [from, to] = byHash.equal_range(hash);
            for (auto it = from; it != to && found < 0; ++it) {
                const int first = out.firstCell[static_cast<std::size_t>(it->second)];
                keys.tile(first % columns, first / columns, other);
                if (other == tile) {
                    found = it->second;
                }
            }
            if (found < 0) {
                found = static_cast<int>(out.firstCell.size());
                out.firstCell.push_back(r * columns + c);
                byHash.emplace(hash, found);
            }
            out.ofCell[static_cast<std::size_t>(r * columns + c)] = found;
        }
    }
    return out;
}

// Each distinct tile's values and palette.
struct Coloured {
    std::vector<Values> values;
    std::vector<int> palette; // absolute palette number (4BPP), 0 otherwise
};

Message tileMessage(MessageKind kind, int cell, int columns, std::initializer_list<MessageArgument> more) {
    std::vector<MessageArgument> arguments{cell % columns, cell / columns, (cell % columns) * kTileSide,
                                           (cell / columns) * kTileSide};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Message(kind, std::move(arguments));
}

// 4BPP with the picture's own rows: the values are the indexes' low four bits.
void colourByOwnRows(const PixelKeys& keys, const DistinctTiles& tiles, int columns, const ColourIndexes& indexes,
                     int highestRow, const ImportOptions& options, ImportedPicture& out, Coloured& coloured) {
    std::array<std::uint32_t, kTilePixels> tile{};
    for (const int cell : tiles.firstCell) {
        keys.tile(cell % columns, cell / columns, tile);
        Values v{};
        int row = 0;
        for (std::size_t i = 0; i < tile.size(); ++i) {
            v[i] = static_cast<std::uint8_t>(tile[i] % kRowColours);
            if (v[i] != 0) {
                row = static_cast<int>(tile[i] / kRowColours);
            }
        }
        coloured.values.push_back(v);
        coloured.palette.push_back(options.paletteBank + row);
    }
    out.paletteCount = highestRow + 1;
    out.palettes.assign(static_cast<std::size_t>(out.paletteCount * kRowColours), rgb(0, 0, 0));
    for (std::size_t i = 0; i < out.palettes.size() && i < indexes.table.size(); ++i) {
        out.palettes[i] = indexes.table[i] | 0xFF000000u;
    }
    out.keptOwnRows = true;
}

// 4BPP from colours: the tiles' colour sets grouped into palettes, most colours first.
bool colourByGrouping(const PixelKeys& keys, const DistinctTiles& tiles, int columns, Rgb backdrop,
                      const ImportOptions& options, ImportedPicture& out, Coloured& coloured) {
    const std::uint32_t back = backdrop & 0xFFFFFFu;
    std::vector<std::vector<std::uint32_t>> sets;
    std::vector<int> setFirstCell;
    std::vector<int> setOfTile;
    std::unordered_multimap<std::uint64_t, int> setIds;
    std::array<std::uint32_t, kTilePixels> tile{};
    std::vector<std::uint32_t> set;
    std::vector<std::uint32_t> sorted;
    // Each pixel of each tile as the place of its colour in the tile's sorted set
    // (kBackdropPlace for the backdrop), so that its values are read off the
    // palette once a colour.
    constexpr std::uint8_t kBackdropPlace = 0xFF;
    std::vector<Values> places(tiles.firstCell.size());
    for (std::size_t t = 0; t < tiles.firstCell.size(); ++t) {
        const int cell = tiles.firstCell[t];
        keys.tile(cell % columns, cell / columns, tile);
        // A tile has few colours: each new one is looked for among those met so
        // far, and a run of one colour only once.
        set.clear();
        Values& place = places[t];
        // Where each colour met is in `set`: a table of twice the tile's pixels,
        // so that it never fills.
        std::array<std::uint32_t, 2 * kTilePixels> slotColour;
        std::array<std::uint8_t, 2 * kTilePixels> slotPlace;
        slotPlace.fill(kBackdropPlace);
        std::uint32_t last = back;
        std::uint8_t lastPlace = kBackdropPlace;
        for (std::size_t i = 0; i < tile.size(); ++i) {
            const std::uint32_t k = tile[i];
            if (k != last) {
                last = k;
                if (k == back) {
                    lastPlace = kBackdropPlace;
                } else {
                    std::size_t slot = ((k * 0x9E3779B1u) >> 25) & (slotPlace.size() - 1);
                    while (slotPlace[slot] != kBackdropPlace && slotColour[slot] != k) {
                        slot = (slot + 1) & (slotPlace.size() - 1);
                    }
                    if (slotPlace[slot] == kBackdropPlace) {
                        slotColour[slot] = k;
                        slotPlace[slot] = static_cast<std::uint8_t>(set.size());
                        set.push_back(k);
                    }
                    lastPlace = slotPlace[slot];
                }
            }
            place[i] = lastPlace;
        }
        if (set.size() > kFourBppColoursBesideBackdrop) {
            out.error = tileMessage(MessageKind::ImportTileTooManyColours, cell, columns, {set.size()});
            return false;
        }
        sorted = set;
        std::sort(sorted.begin(), sorted.end());
        std::array<std::uint8_t, kFourBppColoursBesideBackdrop> rank{};
        for (std::size_t j = 0; j < set.size(); ++j) {
            rank[j] =
                static_cast<std::uint8_t>(std::lower_bound(sorted.begin(), sorted.end(), set[j]) - sorted.begin());
        }
        for (std::uint8_t& p : place) {
            p = p == kBackdropPlace ? p : rank[p];
        }
        set.swap(sorted);
        const std::uint64_t hash = hashOfKeys(set);
        int id = -1;
        const auto [from, to] = setIds.equal_range(hash);
        for (auto it = from; it != to && id < 0; ++it) {
            if (sets[static_cast<std::size_t>(it->second)] == set) {
                id = it->second;
            }
        }
        if (id < 0) {
            id = static_cast<int>(sets.size());
            setIds.emplace(hash, id);
            sets.push_back(set);
            setFirstCell.push_back(cell);
        }
        setOfTile.push_back(id);
    }

    std::vector<int> order(sets.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::stable_sort(order.begin(), order.end(), [&sets](int a, int b) {
        return sets[static_cast<std::size_t>(a)].size() > sets[static_cast<std::size_t>(b)].size();
    });
    const int allowed = std::min(options.palettes, kPaletteRows - options.paletteBank);
    std::vector<std::vector<std::uint32_t>> palettes;
    std::vector<int> paletteOfSet(sets.size(), 0);
    std::vector<std::uint32_t> joined;
    for (const int s : order) {
        const std::vector<std::uint32_t>& set = sets[static_cast<std::size_t>(s)];
        int best = -1;
        std::size_t bestAdded = 0;
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            joined.clear();
            std::set_union(palettes[p].begin(), palettes[p].end(), set.begin(), set.end(), std::back_inserter(joined));
            const std::size_t added = joined.size() - palettes[p].size();
            if (joined.size() <= kFourBppColoursBesideBackdrop && (best < 0 || added < bestAdded)) {
                best = static_cast<int>(p);
                bestAdded = added;
            }
        }
        if (best < 0) {
            if (static_cast<int>(palettes.size()) >= allowed) {
                out.error = tileMessage(MessageKind::ImportTileFitsNoPalette, setFirstCell[static_cast<std::size_t>(s)],
                                        columns, {set.size(), allowed});
                return false;
            }
            best = static_cast<int>(palettes.size());
            palettes.emplace_back();
        }
        std::vector<std::uint32_t>& palette = palettes[static_cast<std::size_t>(best)];
        joined.clear();
        std::set_union(palette.begin(), palette.end(), set.begin(), set.end(), std::back_inserter(joined));
        palette = joined;
        paletteOfSet[static_cast<std::size_t>(s)] = best;
    }

    out.paletteCount = static_cast<int>(palettes.size());
    out.palettes.assign(static_cast<std::size_t>(std::max(out.paletteCount, 1) * kRowColours), rgb(0, 0, 0));
    for (std::size_t p = 0; p < palettes.size() || p == 0; ++p) {
        out.palettes[p * kRowColours] = backdrop | 0xFF000000u;
        if (p < palettes.size()) {
            for (std::size_t i = 0; i < palettes[p].size(); ++i) {
                out.palettes[p * kRowColours + 1 + i] = palettes[p][i] | 0xFF000000u;
            }
        }
    }
    out.paletteCount = std::max(out.paletteCount, 1);
    for (std::size_t t = 0; t < tiles.firstCell.size(); ++t) {
        const int set = setOfTile[t];
        const int p = paletteOfSet[static_cast<std::size_t>(set)];
        const std::vector<std::uint32_t>& palette = palettes.empty() ? joined : palettes[static_cast<std::size_t>(p)];
        const std::vector<std::uint32_t>& colours = sets[static_cast<std::size_t>(set)];
        std::array<std::uint8_t, 256> valueOf{};
        for (std::size_t j = 0; j < colours.size(); ++j) {
            valueOf[j] = static_cast<std::uint8_t>(
                1 + (std::lower_bound(palette.begin(), palette.end(), colours[j]) - palette.begin()));
        }
        Values v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = valueOf[places[t][i]]; // the backdrop's place reads 0
        }
        coloured.values.push_back(v);
        coloured.palette.push_back(options.paletteBank + p);
    }
    return true;
}

// How many colours the picture has, told when they are too many: counted in a
// sorted list of the distinct tiles' pixels, no larger than the picture.
std::size_t distinctColours(const PixelKeys& keys, const DistinctTiles& tiles, int columns) {
    std::vector<std::uint32_t> all;
    all.reserve(tiles.firstCell.size() * kTilePixels);
    std::array<std::uint32_t, kTilePixels> tile{};
    for (const int cell : tiles.firstCell) {
        keys.tile(cell % columns, cell / columns, tile);
        all.insert(all.end(), tile.begin(), tile.end());
    }
    std::sort(all.begin(), all.end());
    return static_cast<std::size_t>(std::unique(all.begin(), all.end()) - all.begin());
}

// 8BPP: an indexed picture's own indexes, or one palette of the colours, the backdrop first.
bool colourAsOnePalette(const PixelKeys& keys, const DistinctTiles& tiles, int columns, const ColourIndexes& indexes,
                        bool byIndex, Rgb backdrop, ImportedPicture& out, Coloured& coloured) {
    std::unordered_map<std::uint32_t, std::uint8_t> place;
    std::vector<Rgb> colours;
    if (byIndex) {
        for (std::size_t i = 0; i < indexes.table.size() && i < kEightBppColours; ++i) {
            colours.push_back(indexes.table[i] | 0xFF000000u);
        }
    } else {
        colours.push_back(backdrop | 0xFF000000u);
        place.emplace(backdrop & 0xFFFFFFu, 0);
    }
    std::size_t count = colours.size();
    std::array<std::uint32_t, kTilePixels> tile{};
    for (const int cell : tiles.firstCell) {
        keys.tile(cell % columns, cell / columns, tile);
        Values v{};
        for (std::size_t i = 0; i < tile.size(); ++i) {
            if (byIndex) {
                v[i] = static_cast<std::uint8_t>(tile[i]);
                continue;
            }
            const auto [it, added] = place.emplace(tile[i], static_cast<std::uint8_t>(count % kEightBppColours));
            if (added && ++count > kEightBppColours) {
                out.error = Message(MessageKind::ImportTooManyColours, {distinctColours(keys, tiles, columns)});
                return false;
            }
            if (added) {
                colours.push_back(tile[i] | 0xFF000000u);
            }
            v[i] = it->second;
        }
        coloured.values.push_back(v);
        coloured.palette.push_back(0);
    }
    out.palettes = std::move(colours);
    out.paletteCount = 1;
    return true;
}

Values mirrored(const Values& v, bool h, bool vertical) {
    Values out{};
    for (int y = 0; y < kTileSide; ++y) {
        for (int x = 0; x < kTileSide; ++x) {
            out[static_cast<std::size_t>(y * kTileSide + x)] = v[static_cast<std::size_t>(
                (vertical ? kTileSide - 1 - y : y) * kTileSide + (h ? kTileSide - 1 - x : x))];
        }
    }
    return out;
}

std::uint64_t hashOf(const Values& v) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::size_t i = 0; i < v.size(); i += 4) {
        hash = mixed(hash, static_cast<std::uint32_t>(v[i]) | (static_cast<std::uint32_t>(v[i + 1]) << 8) |
                               (static_cast<std::uint32_t>(v[i + 2]) << 16) |
                               (static_cast<std::uint32_t>(v[i + 3]) << 24));
    }
    return hash;
}

// The tileset: one tile for each distinct set of values, a mirror of a kept tile
// being that tile with flips when the mode holds them.
struct Placed {
    int tile = 0;
    bool h = false;
    bool v = false;
};

std::vector<Placed> placeTiles(const Coloured& coloured, bool flips, bool keepBlank, ImportedPicture& out) {
    std::unordered_multimap<std::uint64_t, int> byHash;
    const auto find = [&](const Values& v) {
        const auto [from, to] = byHash.equal_range(hashOf(v));
        for (auto it = from; it != to; ++it) {
            if (out.tiles[static_cast<std::size_t>(it->second)].values == v) {
                return it->second;
            }
        }
        return -1;
    };
    const auto add = [&](const Values& v, int palette) {
        byHash.emplace(hashOf(v), static_cast<int>(out.tiles.size()));
        out.tiles.push_back(ImportedTile{v, palette});
        return static_cast<int>(out.tiles.size()) - 1;
    };
    if (keepBlank) {
        add(Values{}, coloured.palette.empty() ? 0 : coloured.palette.front());
    }
    std::vector<Placed> placed;
    placed.reserve(coloured.values.size());
    for (std::size_t t = 0; t < coloured.values.size(); ++t) {
        const Values& v = coloured.values[t];
        Placed p{find(v), false, false};
        for (int m = 1; flips && p.tile < 0 && m < 4; ++m) {
            const bool h = (m & 1) != 0;
            const bool vertical = (m & 2) != 0;
            // A tile whose mirror is kept is that kept tile, mirrored back.
            if (const int kept = find(mirrored(v, h, vertical)); kept >= 0) {
                p = {kept, h, vertical};
            }
        }
        if (p.tile < 0) {
            p.tile = add(v, coloured.palette[t]);
        }
        placed.push_back(p);
    }
    return placed;
}

} // namespace

ImportedPicture importPicture(const Picture& picture, const ColourIndexes& indexes, const ImportOptions& options) {
    ImportedPicture out;
    out.mode = options.mode;
    out.firstTile = options.firstTile;
    out.tilesetWidth = std::max(options.tilesetWidth, 1);
    out.paletteBank = options.mode == MapMode::FourBpp ? options.paletteBank : 0;
    const int width = picture.width();
    const int height = picture.height();
    if (picture.isNull() || width % kTileSide != 0 || height % kTileSide != 0) {
        out.error = Message(MessageKind::ImportSizeNotMultiple, {width, height});
        return out;
    }
    const int columns = width / kTileSide;
    const int rows = height / kTileSide;
    if (columns > kImportMaxCells || rows > kImportMaxCells) {
        out.error = Message(MessageKind::ImportMapTooLarge, {columns, rows, kImportMaxCells, kImportMaxCells});
        return out;
    }
    const bool indexed = !indexes.empty() && indexes.width == width && indexes.height == height;
    int highestRow = 0;
    const bool keepRows =
        indexed && options.mode == MapMode::FourBpp && ownRowsArePalettes(indexes, options, highestRow);
    const bool byIndex = keepRows || (indexed && options.mode != MapMode::FourBpp);
    const Rgb backdrop = indexed && !indexes.table.empty() ? indexes.table.front() : picture.pixel(0, 0);

    const PixelKeys keys(picture, indexes, byIndex);
    const DistinctTiles tiles = distinctTiles(keys, columns, rows);
    Coloured coloured;
    if (keepRows) {
        colourByOwnRows(keys, tiles, columns, indexes, highestRow, options, out, coloured);
    } else if (options.mode == MapMode::FourBpp) {
        if (!colourByGrouping(keys, tiles, columns, backdrop, options, out, coloured)) {
            return out;
        }
    } else if (!colourAsOnePalette(keys, tiles, columns, indexes, byIndex, backdrop, out, coloured)) {
        return out;
    }

    const bool flips = options.flips && modeHoldsFlips(options.mode);
    const std::vector<Placed> placed = placeTiles(coloured, flips, options.keepBlank, out);
    const int limit = options.mode == MapMode::EightBpp ? 256 : kMaxTileNumber + 1;
    const int count = static_cast<int>(out.tiles.size());
    if (count > limit) {
        out.error = Message(MessageKind::ImportTooManyTiles, {count, modeMessage(options.mode), limit});
        out.tiles.clear();
        return out;
    }
    if (options.firstTile + count > limit) {
        out.error =
            Message(MessageKind::ImportFirstTileTooHigh,
                    {options.firstTile, count, options.firstTile + count - 1, modeMessage(options.mode), limit - 1});
        out.tiles.clear();
        return out;
    }

    out.columns = columns;
    out.rows = rows;
    out.cells.reserve(tiles.ofCell.size());
    for (const int t : tiles.ofCell) {
        const Placed& p = placed[static_cast<std::size_t>(t)];
        // As a map file reads back: every cell with a palette (0 where the mode has
        // none) and its flips, so that the cell encodes its flips too.
        const int palette = modeHoldsPalettes(options.mode) ? coloured.palette[static_cast<std::size_t>(t)] : 0;
        out.cells.push_back(MapCell().withTile(options.firstTile + p.tile).withPalette(palette).withFlip(p.h, p.v));
    }
    return out;
}

std::vector<Rgb> importedColourTable(const ImportedPicture& imported) {
    if (imported.mode != MapMode::FourBpp) {
        return imported.palettes;
    }
    std::vector<Rgb> table(static_cast<std::size_t>(imported.paletteBank * kRowColours), rgb(0, 0, 0));
    if (!table.empty() && !imported.palettes.empty()) {
        table.front() = imported.palettes.front();
    }
    table.insert(table.end(), imported.palettes.begin(), imported.palettes.end());
    return table;
}

namespace {

std::uint8_t tilesetIndex(const ImportedPicture& imported, const ImportedTile& tile, std::size_t pixel) {
    const std::uint8_t v = tile.values[pixel];
    if (imported.mode != MapMode::FourBpp || v == 0) {
        return v;
    }
    return static_cast<std::uint8_t>(tile.shownPalette * kRowColours + v);
}

} // namespace

ColourIndexes importedTilesetIndexes(const ImportedPicture& imported) {
    ColourIndexes out;
    const int across = imported.tilesetWidth;
    const int down = std::max(1, (static_cast<int>(imported.tiles.size()) + across - 1) / across);
    out.width = across * kTileSide;
    out.height = down * kTileSide;
    out.indexes.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    out.table = importedColourTable(imported);
    for (std::size_t t = 0; t < imported.tiles.size(); ++t) {
        const int x0 = static_cast<int>(t % static_cast<std::size_t>(across)) * kTileSide;
        const int y0 = static_cast<int>(t / static_cast<std::size_t>(across)) * kTileSide;
        for (int y = 0; y < kTileSide; ++y) {
            for (int x = 0; x < kTileSide; ++x) {
                out.indexes[static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(out.width) +
                            static_cast<std::size_t>(x0 + x)] =
                    tilesetIndex(imported, imported.tiles[t], static_cast<std::size_t>(y * kTileSide + x));
            }
        }
    }
    return out;
}

Picture importedTilesetPicture(const ImportedPicture& imported) {
    const ColourIndexes indexes = importedTilesetIndexes(imported);
    Picture out(indexes.width, indexes.height);
    for (int y = 0; y < indexes.height; ++y) {
        Rgb* line = out.row(y);
        for (int x = 0; x < indexes.width; ++x) {
            const std::uint8_t i =
                indexes.indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(indexes.width) +
                                static_cast<std::size_t>(x)];
            line[x] = i < indexes.table.size() ? indexes.table[i] : rgb(0, 0, 0);
        }
    }
    return out;
}

std::vector<std::uint8_t> importedMapBytes(const ImportedPicture& imported, CellOrder order,
                                           MapCompression compression) {
    return compress(compression, encodeRawMap(imported.cells, imported.columns, imported.rows, imported.mode, order));
}

std::vector<std::uint8_t> importedTileGraphics(const ImportedPicture& imported, TileGraphics format) {
    std::vector<std::uint8_t> out;
    out.reserve(imported.tiles.size() * (format == TileGraphics::FourBpp ? 32 : 64));
    for (const ImportedTile& tile : imported.tiles) {
        for (std::size_t i = 0; i < tile.values.size(); i += format == TileGraphics::FourBpp ? 2 : 1) {
            if (format == TileGraphics::FourBpp) {
                out.push_back(static_cast<std::uint8_t>((tile.values[i] & 15) | ((tile.values[i + 1] & 15) << 4)));
            } else {
                out.push_back(tilesetIndex(imported, tile, i));
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> jascPaletteBytes(const std::vector<Rgb>& colours) {
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (const Rgb c : colours) {
        text += std::to_string((c >> 16) & 0xFF) + ' ' + std::to_string((c >> 8) & 0xFF) + ' ' +
                std::to_string(c & 0xFF) + "\r\n";
    }
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> bgr555PaletteBytes(const std::vector<Rgb>& colours) {
    std::vector<std::uint8_t> out;
    out.reserve(colours.size() * 2);
    for (const Rgb c : colours) {
        const unsigned word = (((c >> 16) & 0xFF) >> 3) | ((((c >> 8) & 0xFF) >> 3) << 5) | (((c & 0xFF) >> 3) << 10);
        out.push_back(static_cast<std::uint8_t>(word & 0xFF));
        out.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return out;
}

} // namespace quendrel
