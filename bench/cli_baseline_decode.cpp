// What a render from the command line cannot do without, with Qt alone: a program
// that starts, decodes the tileset picture, reads the raw map, draws every cell's
// tile (mirrored as its flips say) into one picture with plain QImage code of its
// own, and writes it as a PNG with QImageWriter, indexed when it holds 256
// colours or fewer (in the order they are first met, as the editor's export is).
// No palette view and no checks beyond what it needs to draw.
//
// Run as: cli_baseline_decode TILESET MAP 4bpp|8bpp COLUMNS ROWS OUT.png
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kTile = 8;
constexpr int kMaxTileNumber = 1023;
constexpr QRgb kBackground = 0xFFFFFFE1; // what a cell without a tile shows

// Where each tile number's first tile lies, scanning the tileset column by
// column: tile c + columns x r is at (c, r), and every tile from 1023 on is 1023.
std::vector<std::optional<QPoint>> tilePlaces(int columns, int rows) {
    std::vector<std::optional<QPoint>> first(kMaxTileNumber + 1);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const long long n = std::min<long long>(c + static_cast<long long>(columns) * r, kMaxTileNumber);
            if (!first[static_cast<std::size_t>(n)]) {
                first[static_cast<std::size_t>(n)] = QPoint(c, r);
            }
        }
    }
    return first;
}

// The PNG the editor writes for a picture of 256 colours or fewer is indexed.
QImage indexedIfFew(const QImage& picture) {
    std::unordered_map<QRgb, int> index;
    QList<QRgb> table;
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const auto [at, added] = index.try_emplace(in[x], static_cast<int>(table.size()));
            if (added) {
                if (table.size() == 256) {
                    return picture;
                }
                table.push_back(in[x]);
            }
            out[x] = static_cast<uchar>(at->second);
        }
    }
    indexed.setColorTable(table);
    return indexed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 7) {
        return 2;
    }
    const bool fourBpp = std::strcmp(argv[3], "4bpp") == 0;
    const int columns = std::atoi(argv[4]);
    const int rows = std::atoi(argv[5]);

    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    QImage tileset = reader.read();
    if (tileset.isNull()) {
        return 1;
    }
    tileset = tileset.convertToFormat(QImage::Format_RGB32);
    QFile mapFile(QString::fromLocal8Bit(argv[2]));
    if (!mapFile.open(QIODevice::ReadOnly)) {
        return 1;
    }
    const QByteArray map = mapFile.readAll();
    const std::size_t perCell = fourBpp ? 2 : 1;
    if (static_cast<std::size_t>(map.size()) < static_cast<std::size_t>(columns) * rows * perCell) {
        return 1;
    }

    const int tileColumns = (tileset.width() + kTile - 1) / kTile;
    const int tileRows = (tileset.height() + kTile - 1) / kTile;
    const std::vector<std::optional<QPoint>> places = tilePlaces(tileColumns, tileRows);
    QImage picture(columns * kTile, rows * kTile, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::size_t at = (static_cast<std::size_t>(r) * columns + c) * perCell;
            const auto low = static_cast<std::uint8_t>(map[static_cast<qsizetype>(at)]);
            const auto attribute = fourBpp ? static_cast<std::uint8_t>(map[static_cast<qsizetype>(at + 1)]) : 0;
            const int tile = low | (attribute & 3) << 8;
            const bool flipH = (attribute & 4) != 0;
            const bool flipV = (attribute & 8) != 0;
            const std::optional<QPoint> place = places[static_cast<std::size_t>(tile)];
            for (int y = 0; y < kTile; ++y) {
                auto* out = reinterpret_cast<QRgb*>(picture.scanLine(r * kTile + y)) + c * kTile;
                if (!place) {
                    std::fill_n(out, kTile, kBackground);
                    continue;
                }
                const int sy = place->y() * kTile + (flipV ? kTile - 1 - y : y);
                const auto* in = reinterpret_cast<const QRgb*>(tileset.constScanLine(sy)) + place->x() * kTile;
                for (int x = 0; x < kTile; ++x) {
                    out[x] = in[flipH ? kTile - 1 - x : x];
                }
            }
        }
    }
    tileset = QImage(); // drawn: only the picture is left to write

    QImageWriter writer(QString::fromLocal8Bit(argv[6]), "png");
    return writer.write(indexedIfFew(picture)) ? 0 : 1;
}
