/*
 * Numbers the tiles of the tileset view and looks them up by number.
 */
#include "tileset/tilesetlookup.h"

#include "editor/celltext.h"

namespace quendrel {

void RasterizeImageToText(Form1& form) {
    // The table is rebuilt first, since both counts are read from it.
    form.TilesetTable.rebuild(form.picPart.scaleWidth(), form.picPart.scaleHeight());
    form.TilesetCols = form.TilesetTable.cols();
    form.TilesetRows = form.TilesetTable.rows();
}

std::optional<std::string> CercaTiles(const Form1& form, std::uint8_t dati) {
    if (!form.TilesetTable.exists()) {
        return std::nullopt;
    }
    const auto pos = form.TilesetTable.find(dati);
    if (!pos) {
        return std::string();
    }
    // A tile in column 3, row 2 gives "3;2".
    return decimalText(pos->col) + ";" + decimalText(pos->row);
}

std::optional<std::string> CercaHexTiles(const Form1& form, std::uint8_t dati) {
    if (!form.TilesetTable.exists()) {
        return std::nullopt;
    }
    // The text is made from `dati` itself; the table only tells whether it occurs.
    return form.TilesetTable.find(dati) ? hexText(dati) : std::string();
}

} // namespace quendrel
