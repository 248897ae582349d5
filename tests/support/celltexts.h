#pragma once

// Writes a map cell from the texts the grids show, through the map's one write
// path and its text codec, so a test can set up any state the editor can reach.
#include "editor/celltext.h"
#include "editor/form1.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace quendrel::testing {

// False when the cell lies outside the map (the write is dropped, as the editor drops it).
template <class With> bool setCellText(Form1& form, int c, int r, std::string_view text, With with) {
    const std::optional<MapCell> cell = with(form.doc.cells.cellOrUnset(c, r), text);
    EXPECT_TRUE(cell.has_value()) << "no cell holds the text \"" << text << "\"";
    return cell && form.mapWriter.setCell(c, r, *cell);
}

inline bool setTileText(Form1& form, int c, int r, std::string_view text) {
    return setCellText(form, c, r, text, withTileText);
}
inline bool setPaletteText(Form1& form, int c, int r, std::string_view text) {
    return setCellText(form, c, r, text, withPaletteText);
}
inline bool setFlipText(Form1& form, int c, int r, std::string_view text) {
    return setCellText(form, c, r, text, withFlipText);
}
inline void setCellTexts(Form1& form, int c, int r, std::string_view tile, std::string_view palette,
                         std::string_view flip) {
    setTileText(form, c, r, tile);
    setPaletteText(form, c, r, palette);
    setFlipText(form, c, r, flip);
}

} // namespace quendrel::testing
