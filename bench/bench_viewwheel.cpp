// The wheel over the map view of the real window, 1920 x 1150 on screen with a
// 256 x 256-cell map scrolled to its middle: a zoom notch (Ctrl and the wheel:
// the view's new zoom, the scroll bars and the model following it, and the
// repaint it causes) and a scroll of one tile (the wheel alone: the scroll bar's
// step and the repaint it causes), each against a plain scaled blit of the
// pixels then in sight into an image of the map's container, the least any
// zoomed view can do. A notch writes no settings file: the window's settings are
// kept in memory and written off the interface thread later.
#include "app/face/mainwindow.h"
#include "app/face/settingsstore.h"
#include "app/face/viewzoom.h"
#include "bench/benchsupport.h"
#include "bench/widgets.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QWheelEvent>
#include <array>
#include <benchmark/benchmark.h>
#include <sys/stat.h>

namespace {

using namespace quendrel;
using face::ViewZoom;

constexpr int kZoom = 3; // a notch goes to kZoom + 1 and the next back

// Counts the paint events a widget gets, and the area they cover.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The settings file as it stands: whether it is there, its size and the time of
// its last change, to the nanosecond.
std::array<long long, 3> settingsFileState() {
    struct stat about {};
    if (::stat(QFile::encodeName(face::SettingsStore::filePath()).constData(), &about) != 0) {
        return {0, 0, 0};
    }
    return {1, static_cast<long long>(about.st_size),
            static_cast<long long>(about.st_mtim.tv_sec) * 1'000'000'000LL + about.st_mtim.tv_nsec};
}

struct WindowWithMap {
    bool ready = (bench::needWidgets(), true);
    bench::LoadedWindow loaded{256, 256};
    face::MainWindow window{loaded.form};
    QWidget* view = window.widget("Picture2");
    QWidget* container = window.widget("picConteiner");
    PaintCounter counter;

    WindowWithMap() {
        bench::paintVariedTiles(loaded.form);
        window.show();
        window.resize(1920, 1150);
        QCoreApplication::processEvents();
        window.viewZoom().setZoom(ViewZoom::Map, kZoom, QPointF(0, 0));
        window.dispatch([this] {
            loaded.form.mapHorizontalScrollBar.setValue(loaded.form.mapHorizontalScrollBar.max() / 2);
            loaded.form.mapVerticalScrollBar.setValue(loaded.form.mapVerticalScrollBar.max() / 2);
        });
        repaintWhatChanged();
        view->installEventFilter(&counter);
    }

    // What the window does when it next paints: the parts made out of date are drawn.
    void repaintWhatChanged() {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &update);
    }

    // One notch of the wheel over the middle of the map's container, away from the user (1) or towards (-1).
    void turnWheel(int notches, Qt::KeyboardModifiers modifiers) {
        const QPoint at = view->mapFrom(container, QPoint(container->width() / 2, container->height() / 2));
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        repaintWhatChanged();
    }

    // What the container shows of the view, in the view's coordinates.
    QRect visible() const { return QRect(view->mapFrom(container, QPoint(0, 0)), container->size()); }
    int zoom() const { return window.viewZoom().zoom(ViewZoom::Map); }
};

// The part in sight before and after the first of two steps, and its zoom: the
// floor of each step is a blit of what it leaves in sight.
struct TwoSteps {
    std::array<QRect, 2> visible;
    std::array<int, 2> zoom;
};

void reportScreen(benchmark::State& state, const WindowWithMap& m) {
    state.counters["screen_pixels"] = static_cast<double>(m.container->width()) * m.container->height();
}

// Each step turns the wheel one notch, away and back by turns; it must leave
// the view at the other of the two states and repaint what it changed.
void measureSteps(benchmark::State& state, WindowWithMap& m, Qt::KeyboardModifiers modifiers,
                  const TwoSteps& expected) {
    int notches = 1;
    for (auto _ : state) {
        m.turnWheel(notches, modifiers);
        notches = -notches;
    }
    const int side = notches == 1 ? 0 : 1; // where the last step left the view
    if (m.visible() != expected.visible[static_cast<std::size_t>(side)] ||
        m.zoom() != expected.zoom[static_cast<std::size_t>(side)]) {
        state.SkipWithError("a notch did not leave the view where the first two did");
    }
    if (m.counter.paints < static_cast<int>(state.iterations())) {
        state.SkipWithError("a notch did not repaint the view");
    }
    reportScreen(state, m);
}

// The two states a step takes the view between: where it starts, and where one notch away leaves it.
TwoSteps learnSteps(WindowWithMap& m, Qt::KeyboardModifiers modifiers) {
    TwoSteps steps{{m.visible(), QRect()}, {m.zoom(), 0}};
    m.turnWheel(1, modifiers);
    steps.visible[1] = m.visible();
    steps.zoom[1] = m.zoom();
    m.turnWheel(-1, modifiers);
    return steps;
}

void BM_ZoomNotchOnTheMap(benchmark::State& state) {
    WindowWithMap m;
    // The notch must write nothing where the user waits: what is pending is
    // written first, and the file is watched for a while after, though less than
    // the second the settings wait before they are written.
    face::SettingsStore::instance().flush();
    const auto before = settingsFileState();
    m.counter.painted = QRegion();
    const TwoSteps steps = learnSteps(m, Qt::ControlModifier);
    if (steps.zoom[1] != kZoom + 1 || steps.zoom[0] != kZoom) {
        state.SkipWithError("Ctrl and the wheel did not zoom the map by one step");
        return;
    }
    if (!m.counter.painted.contains(QRect(steps.visible[1].topLeft(), m.container->size()))) {
        state.SkipWithError("a notch did not repaint all of the map in sight");
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (settingsFileState() != before) {
        state.SkipWithError("a zoom notch wrote the settings file");
        return;
    }
    if (face::SettingsStore::instance().value(QStringLiteral("vista/zoomMappa")).toInt() != kZoom) {
        state.SkipWithError("a zoom notch did not keep the map's zoom in the settings");
        return;
    }
    measureSteps(state, m, Qt::ControlModifier, steps);
}
BENCHMARK(BM_ZoomNotchOnTheMap)->Unit(benchmark::kMillisecond);

void BM_WheelScrollOfOneTileOnTheMap(benchmark::State& state) {
    WindowWithMap m;
    QApplication::setWheelScrollLines(1); // a notch scrolls one tile
    const TwoSteps steps = learnSteps(m, Qt::NoModifier);
    if (steps.visible[1] != steps.visible[0].translated(0, -kTileSize * kZoom)) {
        state.SkipWithError("the wheel turned away did not scroll the map up by one tile");
        return;
    }
    measureSteps(state, m, Qt::NoModifier, steps);
}
BENCHMARK(BM_WheelScrollOfOneTileOnTheMap)->Unit(benchmark::kMillisecond);

// Baseline: the pixels each step leaves in sight, drawn scaled into an image of
// the container, by turns as the steps leave them.
void blitBaseline(benchmark::State& state, Qt::KeyboardModifiers modifiers) {
    WindowWithMap m;
    if (modifiers == Qt::NoModifier) {
        QApplication::setWheelScrollLines(1);
    }
    const TwoSteps steps = learnSteps(m, modifiers);
    const QImage picture = bench::imageOf(m.loaded.form.mapView.image());
    const std::array<bench::ScaledBlit, 2> blits = {bench::ScaledBlit(steps.visible[1], steps.zoom[1]),
                                                    bench::ScaledBlit(steps.visible[0], steps.zoom[0])};
    // Of the format the window's own pixels have on screen, which the steps paint into.
    QImage target(m.container->size(), QImage::Format_RGB32);
    std::size_t next = 0;
    for (auto _ : state) {
        blits[next].draw(target, picture);
        benchmark::DoNotOptimize(target.constBits());
        next = 1 - next;
    }
    reportScreen(state, m);
}

void BM_Baseline_ScaledBlitAfterANotch(benchmark::State& state) { blitBaseline(state, Qt::ControlModifier); }
BENCHMARK(BM_Baseline_ScaledBlitAfterANotch)->Unit(benchmark::kMillisecond);

void BM_Baseline_ScaledBlitAfterAScroll(benchmark::State& state) { blitBaseline(state, Qt::NoModifier); }
BENCHMARK(BM_Baseline_ScaledBlitAfterAScroll)->Unit(benchmark::kMillisecond);

} // namespace
