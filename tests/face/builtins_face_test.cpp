// The six pictures compiled into the program: their formats, sizes, colour
// counts and tile counts, decoded the way the editor decodes them.
#include "app/face/qtplatform.h"
#include "app/shell.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

using namespace quendrel;

class BuiltInsFaceTest : public QObject {
    Q_OBJECT

private slots:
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
        QFile file(QStringLiteral(":/tilesets/%1.%2").arg(name, QString::fromLatin1(format)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QImageReader reader(&file);
        file.seek(0);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        if (colours > 0) {
            // The GIF's global colour table: flag in bit 7, size 2^(n + 1) in bits 0 to 2.
            const auto packed = static_cast<unsigned char>(bytes[10]);
            QVERIFY(packed & 0x80);
            QCOMPARE(1 << ((packed & 7) + 1), colours);
            QSet<QRgb> used;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    used.insert(image.pixel(x, y));
                }
            }
            QVERIFY(used.size() <= colours);
        } else {
            QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes[28])), 24); // bits per pixel
        }
        QVERIFY(!image.hasAlphaChannel());

        face::QtPlatform platform;
        const PictureLoad load = platform.loadBuiltInPicture(name.toStdString());
        QVERIFY(load.ok());
        QCOMPARE(load.picture.width(), size.width());
        QCOMPARE(load.picture.height(), size.height());
    }

    void importingTheWorldSetNumbersItsTiles() {
        face::QtPlatform platform;
        MainWindowModel model(platform);
        model.form.mnuImportaTilesetWorldRS.click();
        QCOMPARE(model.form.TilesetCols, 32);
        QCOMPARE(model.form.TilesetRows, 16);
        QCOMPARE(model.form.StatusBar1.panels[2], std::string("World R/S"));
        // Tile 0 of the world set fills the new map, pixel for pixel.
        const Picture& tiles = model.form.picPart.image();
        QCOMPARE(model.form.Picture2.image().pixel(8 * 4 + 3, 8 * 2 + 5), tiles.pixel(3, 5));
    }
};

QTEST_MAIN(BuiltInsFaceTest)
#include "builtins_face_test.moc"
