/*
 * Derives the map's size in cells from the view's size in pixels, sets the scroll bars to match
 * and builds the status texts for the map and the cell under the pointer. CalcolaTotaleMappa
 * resizes the cells first, and its later steps read the new size back from them. The text
 * functions only read the form and return messages, leaving display to their caller.
 */
#include "editor/mapgeometry.h"

#include "editor/celltext.h"
#include "toolkit/units.h"

#include <algorithm>

namespace quendrel {

namespace {
// The map scroll bars appear from 55 columns and from 23 rows on.
constexpr int kLastColumnWithoutScrollBar = 53;
constexpr int kLastRowWithoutScrollBar = 21;
} // namespace

// False means the view holds no whole cell; the scroll bars then stay as they were.
bool CalcolaTotaleMappa(Form1& form) {
    const int w = form.mapView.scaleWidth();
    const int h = form.mapView.scaleHeight();
    // A drawing area without a whole cell leaves no cell either, so nothing the
    // picture lost comes back when the map grows again.
    form.mapWriter.resize(roundHalfEven(w / 8.0 - 1), roundHalfEven(h / 8.0 - 1));
    if (!form.doc.cells.allocated()) {
        return false;
    }
    // Compares last indexes, not counts: 55 columns end at index 54, the first above 53.
    form.mapHorizontalScrollBar.visible = form.MapMaxCol() > kLastColumnWithoutScrollBar;
    form.mapVerticalScrollBar.visible = form.MapMaxRow() > kLastRowWithoutScrollBar;
    // Until a command sets its own, a bar's range ends where the map's last
    // tile comes into the container, one tile a step.
    form.mapHorizontalScrollBar.setMax(scrollStepsToReveal(kTileSize * form.doc.columns(), form.mapViewport.width));
    form.mapVerticalScrollBar.setMax(scrollStepsToReveal(kTileSize * form.doc.rows(), form.mapViewport.height));
    return true;
}

// Rounds up so that a partly hidden tile still gets a step: with 8-pixel tiles, 512 pixels in a
// 500-pixel container need (12 + 7) / 8 = 2 steps. A map that fits gives 0.
int scrollStepsToReveal(int extent, int shown) { return std::max(0, (extent - shown + kTileSize - 1) / kTileSize); }

void showTallMapScrollBar(Form1& form) {
    constexpr int kTallestUnscrolledMap = 512;
    const int h = form.mapView.scaleHeight();
    if (h > kTallestUnscrolledMap) {
        form.mapVerticalScrollBar.visible = true;
        // The range becomes the map's full height in tiles, 65 for 520 pixels, replacing the one
        // CalcolaTotaleMappa sets; a later call there sets its own again.
        form.mapVerticalScrollBar.setMax(roundHalfEven(h / 8.0));
    }
}

// Gives the length in twips of `numero` tiles, multiplying in double so that a large number does
// not overflow before the rounding.
std::int32_t ConvertiInNumeroTile(std::int32_t numero) {
    const double twips = static_cast<double>(numero) * (kTwipsPerPixel * kTileSize);
    return roundHalfEven(twips);
}

Message tilesetCoordinatesText(const Form1& form) {
    const long long h = form.tilesetSelectionOutline.height;
    return Message(MessageKind::TilesetCoordinates, {form.CellX * h, form.CellY * h});
}

Message mapSizeText(const Form1& form) {
    Message size(MessageKind::MapSizeStatus, {form.mapView.outerHeightTwips(), form.mapView.outerWidthTwips()});
    if (form.doc.file.compression == MapCompression::None) {
        return size;
    }
    // The plain size message travels whole as the first argument, with the compression's name
    // after it.
    return Message(MessageKind::CompressedMapStatus,
                   {std::move(size), std::string(compressionName(form.doc.file.compression))});
}

Message pointerCellText(const Form1& form, int col, int row) {
    if (!form.doc.cells.contains(col, row)) {
        return {};
    }
    const MapCell cell = form.doc.cells.at(col, row);
    // Cells never written and cells cleared read the same here.
    if (cell.tileState() != TileState::Set) {
        return Message(MessageKind::CellEmpty, {col, row});
    }
    std::vector<MessageArgument> parts{col, row, tileNumberText(cell.tile())};
    // A palette the cell still carries is left out in modes whose file does not keep it; the flips
    // below follow the same rule.
    const bool palette = modeHoldsPalettes(form.doc.mode) && cell.hasPalette();
    if (palette) {
        parts.emplace_back(hexText(static_cast<std::uint8_t>(cell.palette())));
    }
    const bool flip = modeHoldsFlips(form.doc.mode) && cell.hasFlip();
    if (flip) {
        constexpr MessageKind kFlips[] = {MessageKind::FlipNone, MessageKind::FlipHorizontal, MessageKind::FlipVertical,
                                          MessageKind::FlipBoth};
        // Horizontal counts 1 and vertical 2, so a cell flipped both ways takes entry 3, FlipBoth.
        parts.emplace_back(Message(kFlips[(cell.flipH() ? 1 : 0) + (cell.flipV() ? 2 : 0)]));
    }
    // Chosen by the same two flags that added the arguments, so kind and argument count agree:
    // three for the tile alone, four with a palette or a flip, five with both.
    const MessageKind kind = palette ? (flip ? MessageKind::CellTilePaletteFlip : MessageKind::CellTilePalette)
                                     : (flip ? MessageKind::CellTileFlip : MessageKind::CellTile);
    return Message(kind, std::move(parts));
}

} // namespace quendrel
