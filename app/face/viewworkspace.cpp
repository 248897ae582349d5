/*
 * Connects the tileset and map views with their zoom, their overlays and the menu items that
 * change these. The constructor builds the ViewZoom, installs one overlay painter on each view,
 * hooks the menu items and then restores the saved settings. The painters read m_overlays on each
 * paint, so a toggle has only to change a flag and ask for a repaint. Menu toggles and zoom
 * changes both end in save, which writes the whole state.
 */
#include "app/face/viewworkspace.h"

#include "app/face/pictureviewwidget.h"
#include "app/face/windowsettings.h"
#include "editor/celldrawing.h"
#include "editor/tilemap.h"
#include "toolkit/units.h"

#include <QPainter>
#include <initializer_list>
#include <vector>

namespace quendrel::face {

// The lookup must return a PictureViewWidget for tilesetView and mapView, because the casts do not
// check the type.
ViewWorkspace::ViewWorkspace(Form1& form, ScrollFit& fit, const WidgetLookup& widget, ViewZoom::Dispatch dispatch)
    : m_form(form), m_tileset(static_cast<PictureViewWidget*>(widget(form.tilesetView))),
      m_map(static_cast<PictureViewWidget*>(widget(form.mapView))) {
    const auto areaOf = [&widget](std::initializer_list<const Control*> controls) {
        std::vector<QWidget*> area;
        for (const Control* c : controls) {
            area.push_back(widget(*c));
        }
        return area;
    };
    m_zoom = std::make_unique<ViewZoom>(
        form, fit,
        std::array<ViewZoom::Panel, 2>{
            ViewZoom::Panel{m_tileset, widget(form.tilesetViewport), &form.tilesetHorizontalScrollBar,
                            &form.tilesetVerticalScrollBar,
                            areaOf({&form.tilesetFrame, &form.tilesetView, &form.tilesetHorizontalScrollBar,
                                    &form.tilesetVerticalScrollBar})},
            ViewZoom::Panel{
                m_map, widget(form.mapViewport), &form.mapHorizontalScrollBar, &form.mapVerticalScrollBar,
                areaOf({&form.mapFrame, &form.mapView, &form.mapHorizontalScrollBar, &form.mapVerticalScrollBar})}},
        std::move(dispatch));
    m_tileset->setOverlayPainter([this](QPainter& p, const QRect& source, int zoom) {
        const QRect cells = cellsOf(source);
        if (m_overlays.grid) {
            drawTileGrid(p, cells, zoom);
        }
        if (m_overlays.numbers) {
            drawTilesetNumbers(p, m_form.doc.TilesetTable, cells, zoom);
        }
    });
    // The marks get all the overlay flags and choose among them. The floating paste comes last, so
    // it lies above the grid and the marks.
    m_map->setOverlayPainter([this](QPainter& p, const QRect& source, int zoom) {
        const QRect cells = cellsOf(source);
        if (m_overlays.grid) {
            drawTileGrid(p, cells, zoom);
        }
        drawMapCellMarks(p, m_form.doc.cells, cells, zoom, m_overlays);
        drawFloatingPaste(p, zoom);
    });

    form.zoomInMenu.onClick = [this] { m_zoom->stepCurrent(1); };
    form.zoomOutMenu.onClick = [this] { m_zoom->stepCurrent(-1); };
    form.actualSizeMenu.onClick = [this] { m_zoom->zoomCurrent(kMinZoom); };
    form.tileGridMenu.onClick = [this] { toggle(m_form.tileGridMenu, m_overlays.grid); };
    form.tileNumbersMenu.onClick = [this] { toggle(m_form.tileNumbersMenu, m_overlays.numbers); };
    form.cellFlipsAndPalettesMenu.onClick = [this] { toggle(m_form.cellFlipsAndPalettesMenu, m_overlays.marks); };

    const ViewSettings kept = loadViewSettings();
    m_overlays = kept.overlays;
    form.tileGridMenu.checked = m_overlays.grid;
    form.tileNumbersMenu.checked = m_overlays.numbers;
    form.cellFlipsAndPalettesMenu.checked = m_overlays.marks;
    // The saved zooms are set before onZoomChanged is hooked up. Otherwise restoring the tileset's
    // zoom would save at once, with the map's zoom not yet restored.
    m_zoom->setZoom(ViewZoom::Tileset, kept.zoom[0]);
    m_zoom->setZoom(ViewZoom::Map, kept.zoom[1]);
    m_zoom->onZoomChanged = [this] { save(); };
}

ViewWorkspace::~ViewWorkspace() {
    // The model outlives the window: its items must no longer reach the face.
    for (MenuItem* item : {&m_form.zoomInMenu, &m_form.zoomOutMenu, &m_form.actualSizeMenu, &m_form.tileGridMenu,
                           &m_form.tileNumbersMenu, &m_form.cellFlipsAndPalettesMenu}) {
        item->onClick = nullptr;
    }
}

void ViewWorkspace::refreshMarks() {
    // The grid does not depend on what the cells hold, so it alone needs no repaint here.
    if (!m_overlays.numbers && !m_overlays.marks) {
        return;
    }
    if (const QRect cells = m_cellWatch.changedCells(m_form.doc.cells); !cells.isEmpty()) {
        const int step = kTileSize * m_zoom->zoom(ViewZoom::Map);
        // The added 1 skips the view's border. With a step of 16 pixels, two cells from column 3
        // give x 49 and width 32.
        m_map->update(QRect(1 + cells.x() * step, 1 + cells.y() * step, cells.width() * step, cells.height() * step));
    }
}

void ViewWorkspace::drawFloatingPaste(QPainter& p, int zoom) {
    const MapClipboard& clip = m_form.clipboard;
    if (!m_form.floatingPaste.active || clip.empty()) {
        return;
    }
    // The cells as a paste will put them down, drawn again only when they or what they are drawn from change.
    const CellArt art = m_form.mapWriter.art();
    PastePreview& preview = m_pastePreview;
    // The art is compared field by field, so a new tileset, palette, index set or mode makes the
    // kept picture stale even when the clipboard is the same.
    const bool sameArt = preview.art.tileset == art.tileset && preview.art.palette == art.palette &&
                         preview.art.indexes == art.indexes && preview.art.mode == art.mode;
    if (preview.picture.isNull() || !sameArt || preview.columns != clip.columns || preview.cells != clip.cells) {
        const TileMap cells = TileMap::fromCells(clip.columns, clip.rows, clip.cells);
        const Picture drawn = drawMap(cells, art);
        // This QImage only wraps the pixels of `drawn`, which is gone at the end of the block, so
        // the copy must be taken here.
        preview.picture = QImage(reinterpret_cast<const uchar*>(drawn.pixels().data()), drawn.width(), drawn.height(),
                                 drawn.width() * 4, QImage::Format_RGB32)
                              .copy();
        preview.cells = clip.cells;
        preview.columns = clip.columns;
        preview.art = art;
    }
    // Half seen through, and only over the map: what falls past its edge is not placed.
    const Rect at = m_form.floatingPaste.cells;
    const int step = kTileSize * zoom;
    p.save();
    // Intersecting keeps any clip the painter already has.
    p.setClipRect(QRect(0, 0, m_form.doc.columns() * step, m_form.doc.rows() * step), Qt::IntersectClip);
    p.setOpacity(0.6);
    // The preview is kept at zoom 1 and stretched here, so a zoom change does not draw it anew.
    p.drawImage(QRect(at.x * step, at.y * step, clip.columns * step, clip.rows * step), preview.picture);
    p.restore();
}

// The flag follows the item's check mark, which is why the constructor sets both from the same
// saved value.
void ViewWorkspace::toggle(MenuItem& item, bool& flag) {
    item.checked = !item.checked;
    flag = item.checked;
    m_tileset->repaintOverlays();
    m_map->repaintOverlays();
    save();
}

void ViewWorkspace::save() const {
    saveViewSettings({{m_zoom->zoom(ViewZoom::Tileset), m_zoom->zoom(ViewZoom::Map)}, m_overlays});
}

} // namespace quendrel::face
