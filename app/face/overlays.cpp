/*
 * Paints the tile grid, the hexadecimal numbers and the flip and palette labels over a view's
 * cells, and finds which map cells have changed. The drawing functions share one geometry: cell
 * (c, r) starts at c and r times kTileSize times the zoom from the painter's origin, so their
 * marks line up. Numbers pass through hexText to drawPixelText, which copies a finished label from
 * a table kept between calls and renders it on first use. CellWatch stands apart from the painting
 * and compares the map with its own copy from the last look.
 */
#include "app/face/overlays.h"

#include "toolkit/units.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cstring>

namespace quendrel::face {

namespace {

// A 3 x 5 pixel font: each glyph is five rows of three bits, the left pixel the highest bit.
struct Glyph {
    char c;
    std::array<unsigned char, 5> rows;
};
// Holds the sixteen hexadecimal digits plus the two flip letters. A label that needs another
// letter needs a glyph here first, or renderLabel leaves a gap in its place.
constexpr std::array kGlyphs = {
    Glyph{'0', {7, 5, 5, 5, 7}}, Glyph{'1', {2, 6, 2, 2, 7}}, Glyph{'2', {7, 1, 7, 4, 7}}, Glyph{'3', {7, 1, 7, 1, 7}},
    Glyph{'4', {5, 5, 7, 1, 1}}, Glyph{'5', {7, 4, 7, 1, 7}}, Glyph{'6', {7, 4, 7, 5, 7}}, Glyph{'7', {7, 1, 1, 1, 1}},
    Glyph{'8', {7, 5, 7, 5, 7}}, Glyph{'9', {7, 5, 7, 1, 7}}, Glyph{'A', {2, 5, 7, 5, 5}}, Glyph{'B', {6, 5, 6, 5, 6}},
    Glyph{'C', {3, 4, 4, 4, 3}}, Glyph{'D', {6, 5, 5, 5, 6}}, Glyph{'E', {7, 4, 6, 4, 7}}, Glyph{'F', {7, 4, 6, 4, 4}},
    Glyph{'H', {5, 5, 7, 5, 5}}, Glyph{'V', {5, 5, 5, 5, 2}},
};
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

const Glyph* glyphOf(char c) {
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) {
            return &g;
        }
    }
    return nullptr;
}

const QColor kGridColour(128, 128, 128, 170);
const QColor kTextColour(255, 255, 255);
const QColor kNumberBox(0, 0, 0, 170);
const QColor kMarkBox(0, 40, 140, 200);
const QColor kFlipCorner(255, 210, 0);

// The font grows with the zoom, a font pixel for each four screen pixels of a picture pixel.
int textScale(int zoom) { return std::max(1, zoom / 4); }

// Up to three hexadecimal digits, without leading zeros; `out` holds four characters.
void hexText(int value, char* out) {
    const char* digits = "0123456789ABCDEF";
    char buffer[4];
    int n = 0;
    // The test comes after the first digit, so 0 still gives "0". Digits arrive lowest first: 419
    // fills the buffer with 3, A, 1, and the loop below reverses them to "1A3".
    do {
        buffer[n++] = digits[value & 15];
        value >>= 4;
    } while (value != 0 && n < 3);
    for (int i = 0; i < n; ++i) {
        out[i] = buffer[n - 1 - i];
    }
    out[n] = '\0';
}

} // namespace

QRect cellsOf(const QRect& source) {
    if (source.isEmpty()) {
        return {};
    }
    // QRect's right and bottom are the last pixels inside, so no extra cell is counted. If
    // kTileSize were 8, pixels 6 to 10 would give cells 0 to 1. Coordinates must not be negative,
    // because the division rounds towards zero.
    return QRect(QPoint(source.left() / kTileSize, source.top() / kTileSize),
                 QPoint(source.right() / kTileSize, source.bottom() / kTileSize));
}

QSize pixelTextSize(const char* text, int scale) {
    const int n = static_cast<int>(std::strlen(text));
    // Each glyph takes its width plus one gap, and one more column makes the left margin: "1F" at
    // scale 1 is 9 x 7. Empty text gives an empty size, which drawPixelText tests before it
    // renders anything.
    return n == 0 ? QSize() : QSize(((kGlyphWidth + 1) * n + 1) * scale, (kGlyphHeight + 2) * scale);
}

namespace {

// A label drawn into an image of its own: its box, and the text's pixels above it.
QImage renderLabel(const char* text, int scale, const QColor& box) {
    QImage label(pixelTextSize(text, scale), QImage::Format_ARGB32_Premultiplied);
    label.fill(box);
    QPainter painter(&label);
    int x = scale;
    for (const char* c = text; *c != '\0'; ++c, x += (kGlyphWidth + 1) * scale) {
        const Glyph* g = glyphOf(*c);
        if (g == nullptr) {
            // The loop still advances x, so the letters after an unknown one keep their places.
            continue;
        }
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                if ((g->rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - col)) & 1) {
                    painter.fillRect(QRect(x + col * scale, (row + 1) * scale, scale, scale), kTextColour);
                }
            }
        }
    }
    return label;
}

} // namespace

QSize drawPixelText(QPainter& painter, QPoint at, const char* text, int scale, const QColor& box) {
    const QSize size = pixelTextSize(text, scale);
    if (size.isEmpty()) {
        return size;
    }
    // A repaint at a high zoom shows hundreds of labels, most of them alike:
    // each is drawn once and then copied. There are at most a few thousand.
    static QHash<QString, QImage> labels;
    // The key carries everything that alters the label's pixels, the box's alpha included. The
    // text colour is a constant; if it became a parameter, it would have to join the key.
    const QString key = QStringLiteral("%1 %2 %3").arg(QLatin1String(text)).arg(scale).arg(box.rgba());
    auto it = labels.constFind(key);
    if (it == labels.constEnd()) {
        it = labels.insert(key, renderLabel(text, scale, box));
    }
    painter.drawImage(at, *it);
    return size;
}

void drawTileGrid(QPainter& painter, const QRect& cells, int zoom) {
    if (cells.isEmpty()) {
        return;
    }
    const int step = kTileSize * zoom;
    const int top = cells.top() * step;
    const int left = cells.left() * step;
    const int height = cells.height() * step;
    const int width = cells.width() * step;
    // One line along each cell's left and top edges, and one closing the last
    // cells, on the pixels' centres. A cosmetic pen blends a line pixel by pixel,
    // where a fill of a rectangle one pixel wide costs a span for every row.
    QVarLengthArray<QLineF, 256> lines;
    // Cells 2 to 4 give lines at 2, 3, 4 and 5 steps. The closing line lies on the first pixel of
    // the next cell, where that cell's own left line would be.
    for (int c = cells.left(); c <= cells.right() + 1; ++c) {
        lines.append(QLineF(c * step + 0.5, top + 0.5, c * step + 0.5, top + height - 0.5));
    }
    for (int r = cells.top(); r <= cells.bottom() + 1; ++r) {
        lines.append(QLineF(left + 0.5, r * step + 0.5, left + width - 0.5, r * step + 0.5));
    }
    QPen pen(kGridColour);
    pen.setCosmetic(true);
    pen.setWidth(1);
    // The pen and the render hint stay changed on return, so the caller must save and restore the
    // painter, as the view's paintEvent does around its overlay painter.
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void drawTilesetNumbers(QPainter& painter, const TilesetIndex& index, const QRect& cells, int zoom) {
    if (zoom < kTextZoom || !index.exists()) {
        return;
    }
    const int step = kTileSize * zoom;
    const int scale = textScale(zoom);
    char text[4];
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        for (int c = cells.left(); c <= cells.right(); ++c) {
            if (!index.contains(c, r)) {
                continue;
            }
            if (const std::optional<int> number = index.numberAt(c, r)) {
                hexText(*number, text);
                // One pixel in from the corner keeps the grid line on the cell's left and top
                // edges uncovered.
                drawPixelText(painter, QPoint(c * step + 1, r * step + 1), text, scale, kNumberBox);
            }
        }
    }
}

void drawMapCellMarks(QPainter& painter, const TileMap& map, const QRect& cells, int zoom, const Overlays& overlays) {
    const int step = kTileSize * zoom;
    const int scale = textScale(zoom);
    // The cells may reach past the map, so both ends are clamped before map.at is called.
    const int lastCol = std::min(cells.right(), map.maxCol());
    const int lastRow = std::min(cells.bottom(), map.maxRow());
    char text[4];
    for (int r = std::max(0, cells.top()); r <= lastRow; ++r) {
        for (int c = std::max(0, cells.left()); c <= lastCol; ++c) {
            const MapCell cell = map.at(c, r);
            const QPoint corner(c * step, r * step);
            if (overlays.numbers && zoom >= kTextZoom && cell.tileState() == TileState::Set) {
                hexText(cell.tile(), text);
                drawPixelText(painter, corner + QPoint(1, 1), text, scale, kNumberBox);
            }
            if (!overlays.marks) {
                continue;
            }
            // A cell can carry flip information with both directions off; it counts as not
            // flipped.
            const bool flipped = cell.hasFlip() && (cell.flipH() || cell.flipV());
            if (zoom < kTextZoom) {
                // No room for letters: a flipped cell gets a corner mark.
                if (flipped) {
                    painter.fillRect(QRect(corner + QPoint(step - 3, 0), QSize(3, 3)), kFlipCorner);
                }
                continue;
            }
            // The lower labels stop one pixel short of the cell's bottom edge. With a kTileSize of
            // 8 at zoom 2, a cell is 16 pixels high and a label 7: the number takes rows 1 to 7
            // and these labels rows 8 to 14.
            const int bottom = corner.y() + step - 1 - pixelTextSize("0", scale).height();
            if (flipped) {
                const char* flips = cell.flipH() && cell.flipV() ? "HV" : (cell.flipH() ? "H" : "V");
                drawPixelText(painter, QPoint(corner.x() + 1, bottom), flips, scale, kMarkBox);
            }
            if (cell.hasPalette()) {
                hexText(cell.palette(), text);
                const int width = pixelTextSize(text, scale).width();
                drawPixelText(painter, QPoint(corner.x() + step - 1 - width, bottom), text, scale, kMarkBox);
            }
        }
    }
}

} // namespace quendrel::face

namespace quendrel::face {

QRect CellWatch::changedCells(const TileMap& map) {
    const std::span<const MapCell> cells = map.cells();
    QRect changed;
    // The column count is compared as well as the length, because a 4 x 6 and a 6 x 4 map both
    // hold 24 cells. A new watch holds no cells, so its first look at a filled map reports the
    // whole map.
    if (map.columns() != m_columns || cells.size() != m_cells.size()) {
        changed = QRect(0, 0, map.columns(), map.rows());
    } else if (!std::equal(cells.begin(), cells.end(), m_cells.begin())) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] != m_cells[i]) {
                const int col = static_cast<int>(i % static_cast<std::size_t>(m_columns));
                const int row = static_cast<int>(i / static_cast<std::size_t>(m_columns));
                // Cells are stored row by row: with 10 columns, index 23 is column 3, row 2. The
                // union can also take in unchanged cells lying between changed ones.
                changed |= QRect(col, row, 1, 1);
            }
        }
    } else {
        return {};
    }
    // Taking the new copy uses the change up: a second call on the same map returns an empty
    // rectangle. Two readers therefore need a watch each.
    m_cells.assign(cells.begin(), cells.end());
    m_columns = map.columns();
    return changed;
}

} // namespace quendrel::face
