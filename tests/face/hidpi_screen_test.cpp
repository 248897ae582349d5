// On a 2560 x 1600 screen at a device pixel ratio of 2 (1280 x 800 to the
// window) the window opens wholly on screen, whatever place and size the last
// run kept, and a zoomed view still paints whole picture pixels.
#include "app/face/settingsstore.h"
#include "app/face/viewzoom.h"
#include "app/layout.h"
#include "tests/face/shownwindow.h"

#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

using namespace quendrel;
using namespace quendrel::testing;

class HiDpiScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    }
    void init() { face::SettingsStore::instance().clear(); }

    // Where the window was kept (or its layout's place, whose bottom lies below
    // 800), it opens inside the screen, frame and all.
    void theWindowOpensOnScreen_data() {
        QTest::addColumn<QRect>("kept"); // empty: the first run
        QTest::newRow("first run") << QRect();
        QTest::newRow("kept on a larger screen") << QRect(1500, 900, 2400, 1500);
        QTest::newRow("kept above and left of it") << QRect(-400, -300, 900, 700);
        QTest::newRow("kept on a screen no longer there") << QRect(3000, 200, 800, 600);
        // A damaged settings file: no sum that fits the window on the screen may overflow.
        QTest::newRow("kept at the far end of the numbers") << QRect(-2147483647 - 1, -2147483647 - 1, 100, 100);
        QTest::newRow("kept of the largest size") << QRect(0, 0, 2147483647, 2147483647);
    }

    void theWindowOpensOnScreen() {
        QFETCH(QRect, kept);
        ShownWindow shown;
        const QString offScreen = shown.shownOffScreenAfterKeeping(kept);
        QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
        QVERIFY(shown.window.centralWidget()->width() >= kClientWidth);
        QVERIFY(shown.window.centralWidget()->height() >= kClientHeight);
    }

    // At 2 x on this screen a picture pixel is 4 x 4 device pixels of its own
    // colour; the opened tileset's first tile fills the map.
    void aZoomedViewPaintsWholePixels() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        shown.window.viewZoom().setZoom(face::ViewZoom::Map, 2, QPointF(0, 0));
        const QImage shot = shown.window.widget("Picture2")->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), 2.0);
        for (const QPoint pixel : {QPoint(0, 0), QPoint(5, 6), QPoint(31, 7)}) {
            const QRgb colour = tilePixel(0, pixel.x() % 8, pixel.y() % 8) & 0xFFFFFFu;
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 4; ++dx) {
                    const QPoint device = (QPoint(1, 1) + pixel * 2) * 2 + QPoint(dx, dy);
                    QCOMPARE(shot.pixel(device) & 0xFFFFFFu, colour);
                }
            }
        }
    }
};

QTEST_MAIN(HiDpiScreenTest)
#include "hidpi_screen_test.moc"
