// The six outline forms of the selection and the map cursor can be told apart,
// on the one-tile cursor as on a block and on the form sample.
#include "app/face/outline.h"

#include <QImage>
#include <QPainter>
#include <QTest>

class OutlineTest : public QObject {
    Q_OBJECT

private slots:
    void sixFormsLookDifferent_data() {
        QTest::addColumn<QSize>("box");
        QTest::newRow("one tile") << QSize(8, 8);
        QTest::newRow("block") << QSize(24, 16);
        QTest::newRow("sample") << QSize(16, 15);
    }

    void sixFormsLookDifferent() {
        QFETCH(QSize, box);
        QList<QImage> drawn;
        for (int form = 0; form < 6; ++form) {
            QImage image(box, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            QPen pen(Qt::red);
            pen.setCosmetic(true);
            p.setPen(pen);
            quendrel::face::drawOutline(p, QRect(QPoint(0, 0), box), form);
            p.end();
            for (const QImage& other : drawn) {
                QVERIFY2(other != image, qPrintable(QStringLiteral("form %1 repeats an earlier one").arg(form)));
            }
            bool anyRed = false;
            for (int y = 0; y < box.height(); ++y) {
                for (int x = 0; x < box.width(); ++x) {
                    anyRed = anyRed || image.pixel(x, y) == qRgb(255, 0, 0);
                }
            }
            QVERIFY2(anyRed, "the outline is drawn");
            drawn.append(image);
        }
    }
};

QTEST_MAIN(OutlineTest)
#include "outline_test.moc"
