/*
 * Translates between cell texts and 16-bit codes, so that the grid itself stores only codes.
 * Writing and filling encode through codeOf and reading decodes through textOf. Odd texts are kept
 * in m_extra, with m_extraCodes as the way back from text to code; the two grow together and
 * outlive a reallocation, which copies codes alone.
 */
#include "editor/textgrid.h"

#include "editor/celltext.h"

#include <algorithm>
#include <limits>

namespace quendrel {

namespace {
// Fixed codes: 0 empty text, 1 "000" (a cleared cell), 2 + v for hexText(v).
constexpr std::uint16_t kEmpty = 0;
constexpr std::uint16_t kCleared = 1;
constexpr std::uint16_t kFirstHex = 2;
constexpr std::uint16_t kFirstExtra = kFirstHex + 256;
} // namespace

bool TextGrid::reallocate(int maxCol, int maxRow, bool preserve) {
    if (maxCol < 0 || maxRow < 0) {
        return false;
    }
    std::vector<Code> cells(static_cast<std::size_t>(maxCol + 1) * static_cast<std::size_t>(maxRow + 1), kEmpty);
    if (preserve && m_allocated) {
        const int cols = std::min(maxCol, m_maxCol) + 1;
        const int rows = std::min(maxRow, m_maxRow) + 1;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // The target uses the new row width while index() still uses the old m_maxCol, so
                // the members may change only after this copy.
                cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(maxCol + 1) +
                      static_cast<std::size_t>(c)] = m_cells[index(c, r)];
            }
        }
    }
    m_cells = std::move(cells);
    m_maxCol = maxCol;
    m_maxRow = maxRow;
    m_allocated = true;
    return true;
}

// For an interned text the view points into m_extra, so use or copy it before the next set or
// fill, which may add a string and move the others.
std::string_view TextGrid::at(int col, int row) const { return textOf(m_cells[index(col, row)]); }

bool TextGrid::set(int col, int row, std::string_view text) {
    if (!contains(col, row)) {
        return false;
    }
    m_cells[index(col, row)] = codeOf(text);
    return true;
}

void TextGrid::fill(std::string_view text) {
    const Code code = codeOf(text);
    std::fill(m_cells.begin(), m_cells.end(), code);
}

TextGrid::Code TextGrid::codeOf(std::string_view text) {
    if (text.empty()) {
        return kEmpty;
    }
    // Tested before the hex parse so that a cleared cell keeps its three zeros and never shares a
    // code with "0".
    if (text == "000") {
        return kCleared;
    }
    if (const auto v = parseHexText(text)) {
        return static_cast<Code>(kFirstHex + *v);
    }
    // Copied before m_extra can grow, since the text may be a view of one of its strings.
    const std::string key(text);
    if (const auto it = m_extraCodes.find(key); it != m_extraCodes.end()) {
        return it->second;
    }
    if (m_extra.size() >= std::numeric_limits<Code>::max() - kFirstExtra) {
        // Tens of thousands of distinct odd texts cannot come from the editor's own
        // commands; keep the grid bounded rather than grow without end.
        return kEmpty;
    }
    // The position in m_extra plus 258 is the code, and textOf subtracts it again: the first odd
    // text gets 258, just after 257 for "FF".
    const auto code = static_cast<Code>(kFirstExtra + m_extra.size());
    m_extra.push_back(key);
    m_extraCodes.emplace(key, code);
    return code;
}

std::string_view TextGrid::textOf(Code code) const {
    if (code == kEmpty) {
        return {};
    }
    if (code == kCleared) {
        return "000";
    }
    if (code < kFirstExtra) {
        return hexText(static_cast<std::uint8_t>(code - kFirstHex));
    }
    return m_extra[code - kFirstExtra];
}

} // namespace quendrel
