// The window on the screen its run names: one with room for the layout, where
// the layout shows whole with no scroll bar, or one too small for it (1920 x
// 1080 at a scale factor of 2, 960 x 540 to the window, or smaller still), where
// the window still opens wholly on screen and the layout scrolls. Either way no
// control runs into another where the table places them apart, the status bar
// covers none, and scrolling brings each into sight.
#include "app/face/settingsstore.h"
#include "app/layout.h"
#include "tests/face/shownwindow.h"
#include "toolkit/units.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <set>
#include <utility>

using namespace quendrel;
using namespace quendrel::testing;

namespace {

// The rows whose widgets the window places itself; a picture view in a
// container is placed by its model and scrolls inside the container.
bool placedByTheWindow(const ControlRow& row) {
    if (row.kind == ControlKind::PictureView) {
        const ControlRow* container = findControlRow(row.container);
        return container == nullptr || container->kind != ControlKind::Container;
    }
    return true;
}

// Where the table puts a control's widget in its container at the layout's
// size; a label takes the size of its text.
QRect tablePlace(const ControlRow& row, const QWidget& widget) {
    const QPoint topLeft(twipsToPixels(row.left), twipsToPixels(row.top));
    if (row.kind == ControlKind::Label) {
        return QRect(topLeft, widget.size());
    }
    return QRect(topLeft, QSize(twipsToPixels(row.width), twipsToPixels(row.height)));
}

QString nameOf(const ControlRow& row) {
    return QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// How the layout is expected to scroll on this run's screen.
struct Scrolling {
    bool across;
    bool down;
};

Scrolling expectedScrolling() {
    const QByteArray ways = qgetenv("QUENDREL_LAYOUT_SCROLLS");
    return {ways == "both", ways == "both" || ways == "down"};
}

} // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { face::SettingsStore::instance().clear(); }

    // Wherever the last run kept the window, it opens inside the screen, frame
    // and all, and the layout keeps at least its own size, scrolling as the
    // screen's room asks.
    void theWindowOpensOnScreenAndTheLayoutKeepsItsSize_data() {
        QTest::addColumn<QRect>("kept"); // empty: the first run
        QTest::newRow("first run") << QRect();
        QTest::newRow("kept larger than the screen") << QRect(200, 100, 2400, 1500);
        QTest::newRow("kept past the screen's corner") << QRect(3000, 2000, 700, 500);
    }

    void theWindowOpensOnScreenAndTheLayoutKeepsItsSize() {
        QFETCH(QRect, kept);
        ShownWindow shown;
        const QString offScreen = shown.shownOffScreenAfterKeeping(kept);
        QVERIFY2(offScreen.isEmpty(), qPrintable(offScreen));
        auto* area = qobject_cast<QScrollArea*>(shown.window.centralWidget());
        QVERIFY(area != nullptr);
        const QWidget* layout = area->widget();
        QVERIFY(layout->width() >= kClientWidth);
        QVERIFY(layout->height() >= kClientHeight);
        const Scrolling expected = expectedScrolling();
        QCOMPARE(area->horizontalScrollBar()->isVisible(), expected.across);
        QCOMPARE(area->verticalScrollBar()->isVisible(), expected.down);
        if (!expected.across && !expected.down) {
            QCOMPARE(layout->size(), area->size()); // shown whole, as the window has always shown it
        }
    }

    // No two controls of one container overlap unless they do at the table's
    // places, and the status bar covers no control.
    void noControlRunsIntoAnother() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        std::set<std::pair<std::string_view, std::string_view>> overlapInTheTable;
        std::vector<const ControlRow*> rows;
        for (const ControlRow& row : controlTable()) {
            if (shown.window.widget(std::string(row.name)) != nullptr && placedByTheWindow(row)) {
                rows.push_back(&row);
            }
        }
        for (const ControlRow* a : rows) {
            for (const ControlRow* b : rows) {
                if (a == b || a->container != b->container) {
                    continue;
                }
                QWidget* wa = shown.window.widget(std::string(a->name));
                QWidget* wb = shown.window.widget(std::string(b->name));
                if (tablePlace(*a, *wa).intersects(tablePlace(*b, *wb))) {
                    overlapInTheTable.insert({a->name, b->name});
                } else {
                    QVERIFY2(!wa->geometry().intersects(wb->geometry()),
                             qPrintable(
                                 QStringLiteral("%1 at %2 runs into %3 at %4")
                                     .arg(nameOf(*a), describe(wa->geometry()), nameOf(*b), describe(wb->geometry()))));
                }
            }
        }
        // The frames hold controls of the window's own, drawn above them.
        QVERIFY(overlapInTheTable.count({"Frame4", "Command5"}) == 1);

        QWidget* status = shown.window.widget("StatusBar1");
        QWidget* layout = status->parentWidget();
        const QRect statusPlace(status->mapTo(layout, QPoint(0, 0)), status->size());
        for (const ControlRow* row : rows) {
            QWidget* w = shown.window.widget(std::string(row->name));
            const QRect place(w->mapTo(layout, QPoint(0, 0)), w->size());
            QVERIFY2(w == status || !place.intersects(statusPlace),
                     qPrintable(QStringLiteral("the status bar at %1 covers %2 at %3")
                                    .arg(describe(statusPlace), nameOf(*row), describe(place))));
        }
    }

    // Scrolling the layout brings every control into sight, as much of it as
    // the window shows at once.
    void everyControlCanBeScrolledIntoSight() {
        QTemporaryDir dir;
        ShownWindow shown;
        QVERIFY(shown.showWithTileset(writeSheet(dir)));
        auto* area = qobject_cast<QScrollArea*>(shown.window.centralWidget());
        QVERIFY(area != nullptr);
        QWidget* viewport = area->viewport();
        for (const ControlRow& row : controlTable()) {
            QWidget* w = shown.window.widget(std::string(row.name));
            if (w == nullptr || !placedByTheWindow(row)) {
                continue;
            }
            const QRect inLayout(w->mapTo(area->widget(), QPoint(0, 0)), w->size());
            QVERIFY2(area->widget()->rect().contains(inLayout),
                     qPrintable(nameOf(row) + QStringLiteral(" lies outside the layout at ") + describe(inLayout)));
            // The bars bring its top-left corner to the view's, or as near as they
            // reach: a control larger than the view shows a view's worth of it.
            area->horizontalScrollBar()->setValue(inLayout.left());
            area->verticalScrollBar()->setValue(inLayout.top());
            const QRect seen = QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()) & viewport->rect();
            QVERIFY2(seen.size() == w->size().boundedTo(viewport->size()),
                     qPrintable(QStringLiteral("%1 shows only %2 in a view of %3")
                                    .arg(nameOf(row), describe(seen), describe(viewport->rect()))));
        }
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
