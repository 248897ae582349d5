#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quendrel {

// The highest tile number a cell can hold: the ten bits of a GBA screen entry.
inline constexpr int kMaxTileNumber = 1023;

// How a map file stores a cell: two bytes in 4BPP mode (tile and attribute), one
// in 8BPP mode (the tile alone).
// How a map file holds a cell: 4BPP, two bytes with palette and flips; 8BPP, the
// tile number's low byte alone; 8BPP text, two bytes with flips and no palette
// (256-colour tiles on a text background).
enum class MapMode : std::uint8_t { FourBpp, EightBpp, EightBppText };

// Whether cells in `mode` keep their flips, and their palette.
constexpr bool modeHoldsFlips(MapMode mode) { return mode != MapMode::EightBpp; }
constexpr bool modeHoldsPalettes(MapMode mode) { return mode == MapMode::FourBpp; }
// Whether a cell's file holds bits 12 ... 15: the palette in 4BPP; in "8BPP testo",
// bits the hardware leaves alone that the map keeps as they are and writes back.
constexpr bool modeHoldsHighBits(MapMode mode) { return mode != MapMode::EightBpp; }

// The order a map file holds its cells in: row by row from the top-left, or in
// 32 x 32 screenblocks as the GBA reads a text background wider or taller than
// 32 cells (the blocks left to right, then top to bottom; each row by row).
enum class CellOrder : std::uint8_t { Rows, Screenblocks };
inline constexpr int kScreenblockSide = 32;
constexpr bool modeHasScreenblocks(MapMode mode) { return mode != MapMode::EightBpp; }
// Whether a map of columns x rows can be held in `order`: screenblocks need
// both sides a multiple of 32.
constexpr bool orderFits(CellOrder order, int columns, int rows) {
    return order == CellOrder::Rows ||
           (columns > 0 && rows > 0 && columns % kScreenblockSide == 0 && rows % kScreenblockSide == 0);
}

// How a map file packs its bytes: not at all, or as the GBA BIOS's LZ77 or
// run-length streams (mapfile/compression.h).
enum class MapCompression : std::uint8_t { None, Lz77, RunLength };
// "LZ77", "RL"; "" for None.
constexpr std::string_view compressionName(MapCompression compression) {
    return compression == MapCompression::Lz77 ? "LZ77" : compression == MapCompression::RunLength ? "RL" : "";
}

// What a cell's tile says: never written since the map was sized, cleared by
// "Cancella Immagine" (or a load), or a tile number.
enum class TileState : std::uint8_t { Unset = 0, Cleared = 1, Set = 2 };

// One map cell packed in 32 bits: tile number and its state, palette and flips,
// each of the last two either set or never written. Four bytes a cell keep the
// 256 x 256 map at 256 KiB.
class MapCell {
public:
    constexpr MapCell() = default;

    static constexpr MapCell cleared() { return MapCell().withClearedTile(); }

    constexpr TileState tileState() const { return static_cast<TileState>((m_bits >> kStateShift) & 3u); }
    // The tile number; 0 unless the state is Set.
    constexpr int tile() const { return static_cast<int>(m_bits & kTileMask); }
    constexpr bool hasPalette() const { return (m_bits & kHasPalette) != 0; }
    constexpr int palette() const { return static_cast<int>((m_bits >> kPaletteShift) & 15u); }
    constexpr bool hasFlip() const { return (m_bits & kHasFlip) != 0; }
    constexpr bool flipH() const { return (m_bits & kFlipH) != 0; }
    constexpr bool flipV() const { return (m_bits & kFlipV) != 0; }

    // Numbers beyond the ten bits keep their low ten bits, as the screen entry does.
    constexpr MapCell withTile(int number) const {
        return replaced(kTileMask | (3u << kStateShift),
                        (static_cast<std::uint32_t>(number) & kTileMask) |
                            (static_cast<std::uint32_t>(TileState::Set) << kStateShift));
    }
    constexpr MapCell withClearedTile() const {
        return replaced(kTileMask | (3u << kStateShift), static_cast<std::uint32_t>(TileState::Cleared) << kStateShift);
    }
    constexpr MapCell withUnsetTile() const { return replaced(kTileMask | (3u << kStateShift), 0); }
    constexpr MapCell withPalette(int palette) const {
        return replaced(kHasPalette | (15u << kPaletteShift),
                        kHasPalette | ((static_cast<std::uint32_t>(palette) & 15u) << kPaletteShift));
    }
    constexpr MapCell withoutPalette() const { return replaced(kHasPalette | (15u << kPaletteShift), 0); }
    constexpr MapCell withFlip(bool h, bool v) const {
        return replaced(kHasFlip | kFlipH | kFlipV, kHasFlip | (h ? kFlipH : 0u) | (v ? kFlipV : 0u));
    }

    constexpr MapCell withoutFlip() const { return replaced(kHasFlip | kFlipH | kFlipV, 0); }

    constexpr std::uint32_t bits() const { return m_bits; }
    friend constexpr bool operator==(MapCell, MapCell) = default;

private:
    static constexpr std::uint32_t kTileMask = 0x3FFu;
    static constexpr int kStateShift = 10;
    static constexpr int kPaletteShift = 12;
    static constexpr std::uint32_t kHasPalette = 1u << 16;
    static constexpr std::uint32_t kFlipH = 1u << 17;
    static constexpr std::uint32_t kFlipV = 1u << 18;
    static constexpr std::uint32_t kHasFlip = 1u << 19;

    constexpr MapCell replaced(std::uint32_t mask, std::uint32_t value) const {
        MapCell c;
        c.m_bits = (m_bits & ~mask) | value;
        return c;
    }

    std::uint32_t m_bits = 0;
};

static_assert(sizeof(MapCell) == 4);

// The cell as a two-byte screen entry of a 4BPP map: the tile number (0 without
// a tile), then, for a cell given a palette, the flips (bits 10 and 11) and the
// palette (bits 12 ... 15); a cell given no palette was never painted and has
// neither.
constexpr std::uint16_t screenEntryOf(MapCell cell) {
    unsigned entry = cell.tileState() == TileState::Set ? static_cast<unsigned>(cell.tile()) : 0u;
    if (cell.hasPalette()) {
        entry |= (cell.flipH() ? 1u << 10 : 0u) | (cell.flipV() ? 1u << 11 : 0u) |
                 static_cast<unsigned>(cell.palette()) << 12;
    }
    return static_cast<std::uint16_t>(entry);
}

} // namespace quendrel
