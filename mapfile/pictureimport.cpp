#include "mapfile/pictureimport.h"

#include "mapfile/compression.h"
#include "mapfile/rawcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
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

// A hash of a tile's keys (or of a set of colours): four lanes mixed side by side,
// so that no multiplication waits for the one before it.
template <typename Key> std::uint64_t hashOfKeys(std::span<const Key> keys) {
    std::array<std::uint64_t, 4> lanes{0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                                       0x27D4EB2F165667C5ull};
    std::size_t i = 0;
    for (; i + 4 <= keys.size(); i += 4) {
        for (std::size_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = (lanes[lane] ^ keys[i + lane]) * 0x100000001B3ull;
        }
    }
    for (; i < keys.size(); ++i) {
        lanes[0] = (lanes[0] ^ keys[i]) * 0x100000001B3ull;
    }
    std::uint64_t hash = keys.size();
    for (const std::uint64_t lane : lanes) {
        hash = (hash ^ (lane ^ (lane >> 29))) * 0xBF58476D1CE4E5B9ull;
    }
    return hash ^ (hash >> 31);
}

// Numbers kept by a 64-bit hash in one open table, for the look-ups that run once
// a tile: no allocation a number, and a miss ends at the first empty slot. The
// table doubles when half full, so that it grows with the numbers kept, not with
// the picture.
class NumbersByHash {
public:
    // The first number added with `hash` for which `same(number)` holds, or -1.
    template <typename Same> int find(std::uint64_t hash, Same same) const {
        for (std::size_t at = slotOf(hash);; at = (at + 1) & (m_slots.size() - 1)) {
            const Slot& slot = m_slots[at];
            if (slot.number < 0) {
                return -1;
            }
            if (slot.hash == hash && same(slot.number)) {
                return slot.number;
            }
        }
    }
    void add(std::uint64_t hash, int number) {
        if (2 * (m_count + 1) > m_slots.size()) {
            std::vector<Slot> old(2 * m_slots.size());
            old.swap(m_slots);
            for (const Slot& slot : old) {
                if (slot.number >= 0) {
                    put(slot);
                }
            }
        }
        put({hash, number});
        ++m_count;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        int number = -1;
    };
    std::size_t slotOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash) & (m_slots.size() - 1); }
    void put(const Slot& slot) {
        std::size_t at = slotOf(slot.hash);
        while (m_slots[at].number >= 0) {
            at = (at + 1) & (m_slots.size() - 1);
        }
        m_slots[at] = slot;
    }

    std::vector<Slot> m_slots = std::vector<Slot>(64);
    std::size_t m_count = 0;
};

// What the pixels of the picture are told apart by: their colour, or their index
// in the file's colour table when the import keeps the file's indexes.
class PixelKeys {
public:
    PixelKeys(const Picture& picture, const ColourIndexes& indexes, bool byIndex)
        : m_picture(picture), m_indexes(indexes), m_byIndex(byIndex) {}

    // The keys of the tile in column `col`, row `row` packed in words, row by row,
    // for telling tiles apart: two colours a word, or eight indexes (the first
    // eight words). The words used come back.
    using Words = std::array<std::uint64_t, kTilePixels / 2>;
    std::span<const std::uint64_t> words(int col, int row, Words& out) const {
        for (int y = 0; y < kTileSide; ++y) {
            const int line = row * kTileSide + y;
            if (m_byIndex) {
                std::memcpy(&out[static_cast<std::size_t>(y)],
                            m_indexes.indexes.data() +
                                static_cast<std::size_t>(line) * static_cast<std::size_t>(m_indexes.width) +
                                static_cast<std::size_t>(col * kTileSide),
                            sizeof(std::uint64_t));
                continue;
            }
            const Rgb* from = m_picture.row(line) + col * kTileSide;
            std::uint64_t* to = out.data() + y * kTileSide / 2;
            for (int x = 0; x < kTileSide / 2; ++x) {
                std::uint64_t pair = 0;
                std::memcpy(&pair, from + 2 * x, sizeof pair);
                to[x] = pair & 0x00FFFFFF00FFFFFFull;
            }
        }
        return {out.data(), m_byIndex ? std::size_t{kTileSide} : out.size()};
    }

    // The 64 keys of the tile in column `col`, row `row`, row by row.
    void tile(int col, int row, std::array<std::uint32_t, kTilePixels>& out) const {
        for (int y = 0; y < kTileSide; ++y) {
            std::uint32_t* to = out.data() + y * kTileSide;
            const int line = row * kTileSide + y;
            if (m_byIndex) {
                const std::uint8_t* from = m_indexes.indexes.data() +
                                           static_cast<std::size_t>(line) * static_cast<std::size_t>(m_indexes.width) +
                                           static_cast<std::size_t>(col * kTileSide);
                std::copy(from, from + kTileSide, to);
            } else {
                const Rgb* from = m_picture.row(line) + col * kTileSide;
                for (int x = 0; x < kTileSide; ++x) {
                    to[x] = from[x] & 0xFFFFFFu;
                }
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
    NumbersByHash byHash;
    PixelKeys::Words tile{};
    PixelKeys::Words other{};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::span<const std::uint64_t> words = keys.words(c, r, tile);
            const std::uint64_t hash = hashOfKeys(words);
            int found = byHash.find(hash, [&](int distinct) {
                const int first = out.firstCell[static_cast<std::size_t>(distinct)];
                const std::span<const std::uint64_t> seen = keys.words(first % columns, first / columns, other);
                return std::equal(seen.begin(), seen.end(), words.begin());
            });
            if (found < 0) {
                found = static_cast<int>(out.firstCell.size());
                out.firstCell.push_back(r * columns + c);
                byHash.add(hash, found);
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

// The colours of a tile, each numbered in the order it is first met, and each
// pixel's number (kBackdropPlace for the backdrop). A pixel's colour is looked up
// in a small open table of the tile's colours: one look-up a pixel, however many
// colours came before it. Each slot holds the tile it was filled for beside its
// colour, so that the table is never cleared: a slot of an earlier tile is empty.
class TileColours {
public:
    static constexpr std::size_t kMet = kFourBppColoursBesideBackdrop + 1;
    static constexpr std::uint8_t kBackdropPlace = kMet;

    // Reads `tile`; `place` gets each pixel's number. The count comes back, and the
    // colours, in the order met, up to the first kMet of them.
    std::size_t read(const std::array<std::uint32_t, kTilePixels>& tile, std::uint32_t backdrop, Values& place) {
        ++m_tile;
        m_met.fill(kNoColour);
        const std::size_t backdropSlot = slotOf(backdrop);
        m_slotKey[backdropSlot] = keyOf(backdrop);
        m_slotPlace[backdropSlot] = kBackdropPlace;
        std::size_t count = 0;
        for (std::size_t i = 0; i < tile.size(); ++i) {
            const std::uint32_t k = tile[i];
            const std::size_t slot = slotOf(k);
            if (m_slotKey[slot] != keyOf(k)) {
                m_slotKey[slot] = keyOf(k);
                m_slotPlace[slot] = static_cast<std::uint8_t>(count);
                if (count < kMet) {
                    m_met[count] = static_cast<std::int32_t>(k);
                }
                ++count;
            }
            place[i] = m_slotPlace[slot];
        }
        return count;
    }
    // Each number's rank in the order of the colours: how many of the others are
    // smaller, counted for all of them at once. `sorted` gets the colours in order.
    void rank(std::size_t count, std::array<std::uint8_t, kMet>& rankOf, std::vector<std::uint32_t>& sorted) const {
        sorted.resize(count);
        for (std::size_t j = 0; j < count; ++j) {
            unsigned smaller = 0;
            for (std::size_t m = 0; m < kMet; ++m) {
                smaller += static_cast<unsigned>(m_met[m] < m_met[j]);
            }
            rankOf[j] = static_cast<std::uint8_t>(smaller);
            sorted[smaller] = static_cast<std::uint32_t>(m_met[j]);
        }
    }

private:
    // Past the 24 bits of a colour, an unused place is never one.
    static constexpr std::int32_t kNoColour = 0x7FFFFFFF;
    // About twice the most colours a tile and its backdrop can fill, so that a
    // look-up ends soon; a slot is the top seven bits of a colour's hash.
    static constexpr std::size_t kSlots = 128;
    static_assert(kSlots > kTilePixels + 1 && kSlots == std::size_t{1} << 7);

    // A colour of this tile as its slot holds it.
    std::uint64_t keyOf(std::uint32_t colour) const { return (m_tile << 32) | colour; }
    // The slot holding `colour` for this tile, or the one it goes in: the first
    // from its hash on that is empty, or of an earlier tile.
    std::size_t slotOf(std::uint32_t colour) const {
        std::size_t slot = (colour * 0x9E3779B1u) >> 25;
        while (m_slotKey[slot] != keyOf(colour) && (m_slotKey[slot] >> 32) == m_tile) {
            slot = (slot + 1) & (kSlots - 1);
        }
        return slot;
    }

    std::uint64_t m_tile = 0; // the slots of tile 0 are those never used
    std::array<std::uint64_t, kSlots> m_slotKey{};
    std::array<std::uint8_t, kSlots> m_slotPlace{};
    std::array<std::int32_t, kMet> m_met{}; // kNoColour past the colours met
};

// 4BPP from colours: the tiles' colour sets grouped into palettes, most colours first.
bool colourByGrouping(const PixelKeys& keys, const DistinctTiles& tiles, int columns, Rgb backdrop,
                      const ImportOptions& options, ImportedPicture& out, Coloured& coloured) {
    const std::uint32_t back = backdrop & 0xFFFFFFu;
    std::vector<std::vector<std::uint32_t>> sets;
    std::vector<int> setFirstCell;
    std::vector<int> setOfTile;
    NumbersByHash setIds;
    std::array<std::uint32_t, kTilePixels> tile{};
    std::vector<std::uint32_t> sorted;
    // Each pixel of each tile as the number of its colour in the order met
    // (kBackdropPlace for the backdrop), and each number's place in the tile's
    // sorted set, so that its values are read off the palette once a colour.
    std::vector<Values> places(tiles.firstCell.size());
    std::vector<std::array<std::uint8_t, TileColours::kMet>> rankOfPlace(tiles.firstCell.size());
    TileColours colours;
    for (std::size_t t = 0; t < tiles.firstCell.size(); ++t) {
        const int cell = tiles.firstCell[t];
        keys.tile(cell % columns, cell / columns, tile);
        Values& place = places[t];
        const std::size_t count = colours.read(tile, back, place);
        if (count > kFourBppColoursBesideBackdrop) {
            // Told with every colour of the tile counted.
            out.error = tileMessage(MessageKind::ImportTileTooManyColours, cell, columns, {count});
            return false;
        }
        colours.rank(count, rankOfPlace[t], sorted);
        const std::vector<std::uint32_t>& set = sorted;
        const std::uint64_t hash = hashOfKeys(std::span<const std::uint32_t>(set));
        int id = setIds.find(hash, [&](int known) { return sets[static_cast<std::size_t>(known)] == set; });
        if (id < 0) {
            id = static_cast<int>(sets.size());
            setIds.add(hash, id);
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
    // Every colour of the sets once, numbered in the order of the colours, so that
    // a palette's colours in the order of their numbers are in colour order.
    std::vector<std::uint32_t> colourOfNumber;
    for (const std::vector<std::uint32_t>& s : sets) {
        colourOfNumber.insert(colourOfNumber.end(), s.begin(), s.end());
    }
    std::sort(colourOfNumber.begin(), colourOfNumber.end());
    colourOfNumber.erase(std::unique(colourOfNumber.begin(), colourOfNumber.end()), colourOfNumber.end());
    {
        // Each colour's number, looked up in a table of at least twice as many
        // places as colours (colours have 24 bits: an empty place holds more).
        constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
        const std::size_t size = std::bit_ceil(2 * colourOfNumber.size() + 2);
        std::vector<std::uint32_t> slotColour(size, kEmpty);
        std::vector<std::uint32_t> slotNumber(size, 0);
        const auto slotOf = [&](std::uint32_t colour) {
            std::size_t slot = (colour * 0x9E3779B1u) & (size - 1);
            while (slotColour[slot] != kEmpty && slotColour[slot] != colour) {
                slot = (slot + 1) & (size - 1);
            }
            return slot;
        };
        for (std::size_t n = 0; n < colourOfNumber.size(); ++n) {
            const std::size_t slot = slotOf(colourOfNumber[n]);
            slotColour[slot] = colourOfNumber[n];
            slotNumber[slot] = static_cast<std::uint32_t>(n);
        }
        for (std::vector<std::uint32_t>& s : sets) {
            for (std::uint32_t& c : s) {
                c = slotNumber[slotOf(c)];
            }
        }
    }
    // For each colour, the palettes that hold it (one bit a palette: at most 16),
    // so that what a set adds to every palette is counted in one pass of its colours.
    static_assert(kPaletteRows <= 16);
    std::vector<std::uint16_t> palettesOfColour(colourOfNumber.size(), 0);
    std::vector<std::vector<std::uint32_t>> palettes; // each palette's colour numbers
    std::vector<int> paletteOfSet(sets.size(), 0);
    for (const int s : order) {
        const std::vector<std::uint32_t>& set = sets[static_cast<std::size_t>(s)];
        std::array<std::uint8_t, kPaletteRows> shared{};
        for (const std::uint32_t n : set) {
            for (unsigned in = palettesOfColour[n]; in != 0; in &= in - 1) {
                ++shared[static_cast<std::size_t>(std::countr_zero(in))];
            }
        }
        int best = -1;
        std::size_t bestAdded = 0;
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            const std::size_t added = set.size() - shared[p];
            if (palettes[p].size() + added <= kFourBppColoursBesideBackdrop && (best < 0 || added < bestAdded)) {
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
        const auto bit = static_cast<std::uint16_t>(1u << best);
        for (const std::uint32_t n : set) {
            if ((palettesOfColour[n] & bit) == 0) {
                palettesOfColour[n] |= bit;
                palettes[static_cast<std::size_t>(best)].push_back(n);
            }
        }
        paletteOfSet[static_cast<std::size_t>(s)] = best;
    }
    for (std::vector<std::uint32_t>& palette : palettes) {
        std::sort(palette.begin(), palette.end());
    }

    out.paletteCount = static_cast<int>(palettes.size());
    out.palettes.assign(static_cast<std::size_t>(std::max(out.paletteCount, 1) * kRowColours), rgb(0, 0, 0));
    for (std::size_t p = 0; p < palettes.size() || p == 0; ++p) {
        out.palettes[p * kRowColours] = backdrop | 0xFF000000u;
        if (p < palettes.size()) {
            for (std::size_t i = 0; i < palettes[p].size(); ++i) {
                out.palettes[p * kRowColours + 1 + i] = colourOfNumber[palettes[p][i]] | 0xFF000000u;
            }
        }
    }
    out.paletteCount = std::max(out.paletteCount, 1);
    // Each set's values in its palette (1 on: 0 is the backdrop), once a set.
    std::vector<std::array<std::uint8_t, kFourBppColoursBesideBackdrop>> valuesOfSet(sets.size());
    {
        // Every colour's value in each palette that holds it: every colour is in one.
        std::vector<std::uint8_t> valueIn(palettes.size() * colourOfNumber.size(), 0);
        for (std::size_t p = 0; p < palettes.size(); ++p) {
            for (std::size_t i = 0; i < palettes[p].size(); ++i) {
                valueIn[p * colourOfNumber.size() + palettes[p][i]] = static_cast<std::uint8_t>(1 + i);
            }
        }
        for (std::size_t s = 0; s < sets.size(); ++s) {
            const std::size_t p = static_cast<std::size_t>(paletteOfSet[s]);
            for (std::size_t j = 0; j < sets[s].size(); ++j) {
                valuesOfSet[s][j] = valueIn[p * colourOfNumber.size() + sets[s][j]];
            }
        }
    }
    // Each tile's places become its values where they are.
    coloured.values = std::move(places);
    coloured.palette.reserve(tiles.firstCell.size());
    for (std::size_t t = 0; t < tiles.firstCell.size(); ++t) {
        const int set = setOfTile[t];
        const int p = paletteOfSet[static_cast<std::size_t>(set)];
        // The backdrop's place reads 0.
        std::array<std::uint8_t, TileColours::kMet + 1> valueOfPlace{};
        for (std::size_t j = 0; j < sets[static_cast<std::size_t>(set)].size(); ++j) {
            valueOfPlace[j] = valuesOfSet[static_cast<std::size_t>(set)][rankOfPlace[t][j]];
        }
        for (std::uint8_t& v : coloured.values[t]) {
            v = valueOfPlace[v];
        }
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

// A tile's values as its eight rows, each in one word (the left pixel in the low
// byte), so that a mirror is the rows reversed and each row's bytes reversed.
using Rows = std::array<std::uint64_t, kTileSide>;

Rows rowsOf(const Values& v) {
    Rows out{};
    std::memcpy(out.data(), v.data(), sizeof out);
    return out;
}

Rows mirrored(const Rows& rows, bool h, bool vertical) {
    Rows out{};
    for (std::size_t y = 0; y < out.size(); ++y) {
        const std::uint64_t row = rows[vertical ? out.size() - 1 - y : y];
        out[y] = h ? __builtin_bswap64(row) : row;
    }
    return out;
}

std::uint64_t hashOf(const Rows& rows) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    std::uint64_t other = 0xC2B2AE3D27D4EB4Full;
    for (std::size_t y = 0; y < rows.size(); y += 2) {
        hash = (hash ^ rows[y]) * 0xBF58476D1CE4E5B9ull;
        other = (other ^ rows[y + 1]) * 0x94D049BB133111EBull;
    }
    hash ^= (other ^ (other >> 31));
    hash *= 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 29);
}

// The tileset: one tile for each distinct set of values, a mirror of a kept tile
// being that tile with flips when the mode holds them.
struct Placed {
    int tile = 0;
    bool h = false;
    bool v = false;
};

std::vector<Placed> placeTiles(const Coloured& coloured, bool flips, bool keepBlank, ImportedPicture& out) {
    NumbersByHash byHash;
    out.tiles.reserve(coloured.values.size() + 1);
    // A kept tile's values are its rows' bytes: they are compared where they are.
    const auto find = [&](const Rows& rows, std::uint64_t hash) {
        return byHash.find(hash, [&](int tile) {
            return std::memcmp(out.tiles[static_cast<std::size_t>(tile)].values.data(), rows.data(), sizeof rows) == 0;
        });
    };
    const auto add = [&](const Values& v, std::uint64_t hash, int palette) {
        byHash.add(hash, static_cast<int>(out.tiles.size()));
        out.tiles.push_back(ImportedTile{v, palette});
        return static_cast<int>(out.tiles.size()) - 1;
    };
    if (keepBlank) {
        const Rows blank{};
        add(Values{}, hashOf(blank), coloured.palette.empty() ? 0 : coloured.palette.front());
    }
    std::vector<Placed> placed;
    placed.reserve(coloured.values.size());
    for (std::size_t t = 0; t < coloured.values.size(); ++t) {
        const Values& v = coloured.values[t];
        const Rows rows = rowsOf(v);
        const std::uint64_t hash = hashOf(rows);
        Placed p{find(rows, hash), false, false};
        for (int m = 1; flips && p.tile < 0 && m < 4; ++m) {
            const bool h = (m & 1) != 0;
            const bool vertical = (m & 2) != 0;
            // A tile whose mirror is kept is that kept tile, mirrored back.
            const Rows mirror = mirrored(rows, h, vertical);
            if (const int found = find(mirror, hashOf(mirror)); found >= 0) {
                p = {found, h, vertical};
            }
        }
        if (p.tile < 0) {
            p.tile = add(v, hash, coloured.palette[t]);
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

// What a tile's values add up to on the tileset picture: in 4BPP the first index
// of the palette it is shown in, else nothing. The backdrop stays 0.
std::uint8_t tilesetIndexBase(const ImportedPicture& imported, const ImportedTile& tile) {
    return static_cast<std::uint8_t>(imported.mode == MapMode::FourBpp ? tile.shownPalette * kRowColours : 0);
}

std::uint8_t tilesetIndex(std::uint8_t base, std::uint8_t value) {
    return value == 0 ? value : static_cast<std::uint8_t>(base + value);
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
        const ImportedTile& tile = imported.tiles[t];
        const std::uint8_t base = tilesetIndexBase(imported, tile);
        const int x0 = static_cast<int>(t % static_cast<std::size_t>(across)) * kTileSide;
        const int y0 = static_cast<int>(t / static_cast<std::size_t>(across)) * kTileSide;
        for (int y = 0; y < kTileSide; ++y) {
            std::uint8_t* line = out.indexes.data() +
                                 static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(out.width) +
                                 static_cast<std::size_t>(x0);
            const std::uint8_t* values = tile.values.data() + y * kTileSide;
            for (int x = 0; x < kTileSide; ++x) {
                line[x] = tilesetIndex(base, values[x]);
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
                out.push_back(tilesetIndex(tilesetIndexBase(imported, tile), tile.values[i]));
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
