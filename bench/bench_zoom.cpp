// A repaint of the map view at 8 x: the 256 x 256-cell map, scrolled to its
// middle, shown in the map's container of a window maximised on a 2560 x 1600
// screen. It must cost no more than twice a plain scaled blit of the same
// picture pixels, the least any zoomed view can do; with every mark on it is
// measured too.
#include "app/face/overlays.h"
#include "app/face/pictureviewwidget.h"
#include "app/face/windowgrowth.h"
#include "app/layout.h"
#include "bench/benchsupport.h"
#include "bench/widgets.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace quendrel;

constexpr int kZoom = 8;

// The map container's size in a window maximised on a 2560 x 1600 screen.
QSize largestContainer() {
    const ControlRow& container = *findControlRow("picConteiner");
    const QRect laidOut(0, 0, twipsToPixels(container.width), twipsToPixels(container.height));
    constexpr int kMenuAndFrame = 50;
    return face::grownPlace(container.growth, laidOut, face::growthFor(QSize(2560, 1600 - kMenuAndFrame))).size();
}

// The map painted tile by tile, in a container, its view at 8 x and scrolled to
// the middle of the map.
struct ZoomedMap {
    bool ready = (bench::needWidgets(), true);
    bench::LoadedWindow loaded{256, 256};
    QWidget container;
    std::unique_ptr<face::PictureViewWidget> view;
    face::Overlays overlays;
    QImage target;

    ZoomedMap() {
        Form1& form = loaded.form;
        bench::paintVariedTiles(form);
        container.resize(largestContainer());
        view = std::make_unique<face::PictureViewWidget>(
            form.mapView, [](const std::function<void()>& f) { f(); }, &container);
        view->setOverlayPainter([this](QPainter& p, const QRect& source, int zoom) {
            const QRect cells = face::cellsOf(source);
            if (overlays.grid) {
                face::drawTileGrid(p, cells, zoom);
            }
            face::drawMapCellMarks(p, loaded.form.doc.cells, cells, zoom, overlays);
        });
        form.mapView.left = -8 * 100;
        form.mapView.top = -8 * 120;
        view->setZoom(kZoom);
        view->sync();
        target = QImage(container.size(), QImage::Format_ARGB32_Premultiplied);
    }

    // What the container shows of the view, in the view's coordinates.
    QRect visible() const { return QRect(-view->pos(), container.size()); }

    // Whether the target shows, at `at`, the picture pixel the view puts there.
    bool showsPictureAt(QPoint at) const {
        const QPoint inView = at + visible().topLeft() - QPoint(1, 1);
        const Rgb expected = loaded.form.mapView.image().pixel(inView.x() / kZoom, inView.y() / kZoom);
        return (target.pixel(at) & 0xFFFFFFu) == (expected & 0xFFFFFFu);
    }
};

void repaint(benchmark::State& state, ZoomedMap& m) {
    const QRegion shown(m.visible());
    for (auto _ : state) {
        m.view->render(&m.target, QPoint(), shown, QWidget::RenderFlags());
        benchmark::DoNotOptimize(m.target.constBits());
    }
    state.counters["screen_pixels"] = static_cast<double>(m.target.width()) * m.target.height();
}

void BM_RepaintMapAt8x(benchmark::State& state) {
    ZoomedMap m;
    repaint(state, m);
    for (const QPoint at : {QPoint(0, 0), QPoint(700, 300), QPoint(m.target.width() - 1, m.target.height() - 1)}) {
        if (!m.showsPictureAt(at)) {
            state.SkipWithError("the repaint does not show the map's pixels");
        }
    }
}
BENCHMARK(BM_RepaintMapAt8x)->Unit(benchmark::kMillisecond);

void BM_RepaintMapAt8xWithEveryMark(benchmark::State& state) {
    ZoomedMap m;
    m.overlays = {true, true, true};
    repaint(state, m);
}
BENCHMARK(BM_RepaintMapAt8xWithEveryMark)->Unit(benchmark::kMillisecond);

// Baseline: the same picture pixels drawn scaled into the same area, and nothing else.
void BM_Baseline_ScaledBlitOfTheSamePixels(benchmark::State& state) {
    ZoomedMap m;
    const QImage picture = bench::imageOf(m.loaded.form.mapView.image());
    const bench::ScaledBlit blit(m.visible(), kZoom);
    for (auto _ : state) {
        blit.draw(m.target, picture);
        benchmark::DoNotOptimize(m.target.constBits());
    }
    state.counters["screen_pixels"] = static_cast<double>(m.target.width()) * m.target.height();
}
BENCHMARK(BM_Baseline_ScaledBlitOfTheSamePixels)->Unit(benchmark::kMillisecond);

} // namespace
