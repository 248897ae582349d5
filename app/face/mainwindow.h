#pragma once

#include "editor/form1.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenu;
class QAction;

namespace quendrel::face {

// The main window, built from the layout table and the menu table. It holds no
// rule of its own: every event goes to the model's handler, and afterwards
// every widget is refreshed from the models.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);

    // Runs a handler, then brings every widget in line with the models.
    void dispatch(const std::function<void()>& handler);
    void refresh();

    QWidget* widget(const std::string& name) const;
    QAction* action(const std::string& menuName, int index = -1) const;
    QMenu* menuOf(const std::string& menuName) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A tileset picture or a raw map dropped on the window opens as if chosen in its dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void addMenuItems(QMenu* menu, MenuItem& parent);

    Form1& m_form;
    QWidget* m_client = nullptr;
    std::map<std::string, QWidget*> m_widgets;
    std::map<const MenuItem*, QAction*> m_actions;
    std::map<const MenuItem*, QMenu*> m_menus;
    std::vector<std::function<void()>> m_syncers;
    bool m_refreshing = false;
};

} // namespace quendrel::face
