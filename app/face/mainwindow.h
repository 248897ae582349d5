#pragma once

#include "app/face/overlays.h"
#include "app/layout.h"
#include "app/scrollfit.h"
#include "editor/form1.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QAction;
class QToolBar;

namespace quendrel::face {

class ClientScrollArea;
class ElidedLabel;
class ViewClip;

class ViewWorkspace;
class ViewZoom;

// The main window, built from the layout table and the menu table. It holds no
// rule of its own: every event goes to the model's handler, and afterwards
// every widget is refreshed from the models. It opens at the layout's size and
// place (or where it was last closed, kept on screen), and grows: the extra room
// goes to the two views, whose zoom and marks are the face's own.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a handler, then brings every widget in line with the models.
    void dispatch(const std::function<void()>& handler);
    void refresh();

    QWidget* widget(const std::string& name) const;
    QAction* action(const std::string& menuName, int index = -1) const;
    ViewZoom& viewZoom() const;
    const Overlays& overlays() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A tileset picture or a raw map dropped on the window opens as if chosen in its dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        Anchors growth;
        QRect place; // at the default size
    };

    void buildControls();
    void buildMenus();
    void addMenuItems(QMenu* menu, MenuItem& parent);
    void buildToolBar();
    void followClientSize();
    void fitViewClips();

    Form1& m_form;
    QWidget* m_client = nullptr; // the controls stand on it
    ClientScrollArea* m_clientArea = nullptr;
    std::map<std::string, QWidget*> m_widgets;
    std::vector<Placed> m_placed;
    std::vector<ViewClip*> m_viewClips;
    std::map<const MenuItem*, QAction*> m_actions;
    std::vector<std::function<void()>> m_syncers;
    ScrollFit m_scrollFit;
    std::unique_ptr<ViewWorkspace> m_views;
    ElidedLabel* m_zoomText = nullptr;
    QToolBar* m_toolBar = nullptr;
    bool m_refreshing = false;
    bool m_shown = false;
};

} // namespace quendrel::face
