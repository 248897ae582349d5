#pragma once

#include "app/face/overlays.h"
#include "app/face/viewzoom.h"
#include "app/scrollfit.h"
#include "editor/form1.h"

#include <QImage>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace quendrel::face {

// The two views as the face shows them: their zoom, the marks drawn above them,
// and the items of "Visualizza" that change these, which only the face handles.
// What the user chose comes back in the next run.
class ViewWorkspace {
public:
    // The widget that shows a control of the window.
    using WidgetLookup = std::function<QWidget*(const Control& control)>;
    ViewWorkspace(Form1& form, ScrollFit& fit, const WidgetLookup& widget, ViewZoom::Dispatch dispatch);
    ~ViewWorkspace();
    ViewWorkspace(const ViewWorkspace&) = delete;
    ViewWorkspace& operator=(const ViewWorkspace&) = delete;

    ViewZoom& zoom() { return *m_zoom; }
    const Overlays& overlays() const { return m_overlays; }
    // After the widgets follow the model: marks of cells whose pixels stayed the
    // same but whose tile, palette or flips changed are drawn again.
    void refreshMarks();

private:
    void toggle(MenuItem& item, bool& flag);
    void save() const;

    Form1& m_form;
    PictureViewWidget* m_tileset;
    PictureViewWidget* m_map;
    std::unique_ptr<ViewZoom> m_zoom;
    Overlays m_overlays;
    CellWatch m_cellWatch;
    // The floating paste's cells as drawn, and what they were drawn from.
    struct PastePreview {
        QImage picture;
        std::vector<MapCell> cells;
        int columns = 0;
        CellArt art;
    };
    PastePreview m_pastePreview;
    void drawFloatingPaste(QPainter& p, int zoom);
};

} // namespace quendrel::face
