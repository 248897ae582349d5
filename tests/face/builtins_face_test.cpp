// The six pictures compiled into the program: their formats, sizes, colour
// counts and tile counts, decoded the way the editor decodes them.
#include "app/face/qtplatform.h"
#include "app/shell.h"
#include "mapfile/rawfile.h"
#include "tests/support/messagetexts.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quendrel;

namespace {

// The real platform, with message boxes recorded and answered Yes instead of shown.
class RecordingPlatform : public face::QtPlatform {
public:
    std::vector<std::string> messages;
    MessageAnswer messageBox(const Message& text, MessageButtons buttons, MessageIcon, const Message&) override {
        messages.push_back(italianText(text)); // in Italian, as the window words it
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// A file that cannot be opened gives the same empty array as an empty file, so a caller that
// compares two results must also check that one of them holds something.
QByteArray fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class BuiltInsFaceTest : public QObject {
    Q_OBJECT

private slots:
    // The settings the window reads (recent files, dialog folders) come from a test location.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The format column does two jobs: it is the extension in the resource path and the format the
    // reader must detect.
    void picturesHaveTheirFormats_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colours"); // palette entries; 0 for a 24-bit picture
        QTest::newRow("Ruby") << "Ruby" << QByteArray("gif") << QSize(128, 128) << 16;
        QTest::newRow("Sapphire") << "Sapphire" << QByteArray("gif") << QSize(128, 128) << 16;
        QTest::newRow("Emerald") << "Emerald" << QByteArray("gif") << QSize(128, 128) << 16;
        QTest::newRow("FireRed") << "FireRed" << QByteArray("gif") << QSize(72, 120) << 16;
        QTest::newRow("LeafGreen") << "LeafGreen" << QByteArray("gif") << QSize(328, 24) << 32;
        QTest::newRow("World") << "World" << QByteArray("bmp") << QSize(256, 128) << 0;
    }

    void picturesHaveTheirFormats() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(int, colours);
        // The Ruby row, for example, opens :/tilesets/Ruby.gif.
        QFile file(QStringLiteral(":/tilesets/%1.%2").arg(name, QString::fromLatin1(format)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QImageReader reader(&file);
        // readAll() left the position at the end of the file. The reader looks at the device when
        // it is first asked something, so rewinding here, after its construction, is early enough.
        file.seek(0);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        if (colours > 0) {
            // The GIF's global colour table: flag in bit 7, size 2^(n + 1) in bits 0 to 2.
            const auto packed = static_cast<unsigned char>(bytes[10]);
            // Without this flag the GIF has no global table and the size bits mean nothing, so it
            // is tested first.
            QVERIFY(packed & 0x80);
            // Low bits of 3 give 1 << 4 = 16 colours, low bits of 4 give 1 << 5 = 32.
            QCOMPARE(1 << ((packed & 7) + 1), colours);
            QSet<QRgb> used;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    used.insert(image.pixel(x, y));
                }
            }
            // Fewer is fine: an entry may go unused, and two entries of the same colour count once
            // in the set.
            QVERIFY(used.size() <= colours);
        } else {
            // In a BMP the bit count is a 16-bit little-endian field at offset 28, so its low byte
            // is enough for 24.
            QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes[28])), 24); // bits per pixel
        }
        QVERIFY(!image.hasAlphaChannel());

        // The program's own loader, which takes the bare name, must agree with the size Qt's
        // reader found.
        face::QtPlatform platform;
        const PictureLoad load = platform.loadBuiltInPicture(name.toStdString());
        QVERIFY(load.ok());
        QCOMPARE(load.picture.width(), size.width());
        QCOMPARE(load.picture.height(), size.height());
    }

    // Every tool bar icon is in the resources at both sizes, drawn on a transparent ground.
    void toolIconsAreBuiltIn_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("side");
        for (const char* tool : {"paint", "fill-area", "replace", "select", "pick-up", "fill-map"}) {
            for (const int side : {24, 48}) {
                const QString path = QStringLiteral(":/icon/tools/%1-%2.png").arg(QLatin1String(tool)).arg(side);
                QTest::newRow(qPrintable(path)) << path << side;
            }
        }
    }

    void toolIconsAreBuiltIn() {
        QFETCH(QString, path);
        QFETCH(int, side);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(image.hasAlphaChannel());
        QSet<int> alphas;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                alphas.insert(qAlpha(image.pixel(x, y)));
            }
        }
        QVERIFY(alphas.contains(0));
        QVERIFY(alphas.contains(255));
    }

    void importingTheWorldSetNumbersItsTiles() {
        face::QtPlatform platform;
        MainWindowModel model(platform);
        model.form.importWorldMapTilesetMenu.click();
        QCOMPARE(model.form.TilesetCols, 32);
        QCOMPARE(model.form.TilesetRows, 16);
        QCOMPARE(model.form.statusBar.panels[2], std::string("World R/S"));
        // Tile 0 of the world set fills the new map, pixel for pixel.
        const Picture& tiles = model.form.tilesetView.image();
        QCOMPARE(model.form.mapView.image().pixel(8 * 4 + 3, 8 * 2 + 5), tiles.pixel(3, 5));
    }

    // Each ready-made map loads with its own tileset, at its preset and mode,
    // without a single failure question, and every cell finds its tile.
    void readyMadeMapsLoadCleanly_data() {
        // The first column names a .raw file under resources/maps, the second the menu item that
        // imports its tileset.
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("tileset");
        QTest::newRow("Ruby") << "Ruby"
                              << "mnuImportaTilesetIntroRuby";
        QTest::newRow("Sapphire") << "Sapphire"
                                  << "mnuImportaTilesetIntroSapphire";
        QTest::newRow("FireRed") << "FireRed"
                                 << "mnuImportaTilesetIntroFireRed";
        QTest::newRow("LeafGreen") << "LeafGreen"
                                   << "mnuImportaTilesetIntroLeafGreen";
        QTest::newRow("Emerald") << "Emerald"
                                 << "mnuImportaTilesetIntroEmerald";
        QTest::newRow("WorldRS") << "WorldRS"
                                 << "mnuImportaTilesetWorldRS";
    }

    void readyMadeMapsLoadCleanly() {
        QFETCH(QString, map);
        QFETCH(QString, tileset);
        RecordingPlatform platform;
        MainWindowModel model(platform);
        Form1& form = model.form;
        form.menu(tileset.toStdString())->click();
        const bool world = map == QStringLiteral("WorldRS");
        if (world) {
            form.eightBppMenu.click();
            form.worldMapSizeMenu.click();
        } else {
            form.introSizeMenu.click();
        }
        const std::size_t before = platform.messages.size();
        const std::string path = std::string(QUENDREL_SOURCE_DIR) + "/resources/maps/" + map.toStdString() + ".raw";
        CaricaRawFile(form, path);
        QCOMPARE(platform.messages.size(), before);
        QCOMPARE(form.MapMaxCol() + 1, world ? 64 : 32);
        QCOMPARE(form.MapMaxRow() + 1, world ? 64 : 20);
        for (int c = 0; c <= form.MapMaxCol(); ++c) {
            for (int r = 0; r <= form.MapMaxRow(); ++r) {
                QVERIFY(!form.MapTiles.at(c, r).empty());
            }
        }
        // Saved again, the map is the shipped file byte for byte.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const std::string saved = scratch.filePath(QStringLiteral("again.raw")).toStdString();
        SalvaFileRaw(form, saved);
        QCOMPARE(platform.messages.size(), before + 1);
        QCOMPARE(platform.messages.back(), std::string(kTileMapSaved));
        QVERIFY(!fileBytes(path).isEmpty());
        QCOMPARE(fileBytes(saved), fileBytes(path));
    }
};

QTEST_MAIN(BuiltInsFaceTest)
#include "builtins_face_test.moc"
