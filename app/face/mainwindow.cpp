#include "app/face/mainwindow.h"

#include "app/face/clientscrollarea.h"
#include "app/face/elidedlabel.h"
#include "app/face/localpaths.h"
#include "app/face/pictureviewwidget.h"
#include "app/face/settingsstore.h"
#include "app/face/viewworkspace.h"
#include "app/face/windowgrowth.h"
#include "app/face/windowsettings.h"
#include "app/layout.h"
#include "app/shell.h"
#include "editor/celltext.h"
#include "editor/mapclipboard.h"
#include "language/translation.h"
#include "mapfile/document.h"
#include "toolkit/units.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace quendrel::face {

using language::lookUpTranslation;
using language::shownText;
using language::translated;
using language::worded;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Captions are shown as they stand: an '&' is a character, never an access letter.
QString literal(const Control& control) {
    return shownText(control.caption, control.captionParts).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A menu caption with its access letter marked, and any '&' of its own shown.
// A translated caption brings its own.
QString menuText(const MenuItem& item) {
    const Message* parts = partsOf(item.caption, item.captionParts);
    if (std::optional<QString> text =
            parts != nullptr ? lookUpTranslation(*parts) : lookUpTranslation(item.caption, TextUse::Menu)) {
        return *text;
    }
    QString text =
        (parts != nullptr ? worded(*parts) : qs(item.caption)).replace(QLatin1Char('&'), QStringLiteral("&&"));
    if (item.mnemonic != 0) {
        const qsizetype at = text.indexOf(QLatin1Char(item.mnemonic));
        if (at >= 0) {
            text.insert(at, QLatin1Char('&'));
        }
    }
    return text;
}

// One string may hold several shortcuts parted by semicolons: "Ctrl+S; F2" gives two sequences,
// with the space trimmed. An empty string gives an empty list, so the item has no shortcut.
QList<QKeySequence> shortcutsOf(const MenuItem& item) {
    QList<QKeySequence> keys;
    for (const QString& part : qs(item.shortcut).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        keys << QKeySequence(part.trimmed(), QKeySequence::PortableText);
    }
    return keys;
}

QFont controlFont(bool bold) {
    QFont f = QApplication::font();
    f.setBold(bold);
    return f;
}

// The result is in pixels and relative to the parent widget, as setGeometry takes it.
QRect placeOf(const ControlRow& entry) {
    return QRect(twipsToPixels(entry.left), twipsToPixels(entry.top), twipsToPixels(entry.width),
                 twipsToPixels(entry.height));
}

} // namespace

MainWindow::MainWindow(Form1& form, QWidget* parent) : QMainWindow(parent), m_form(form) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(shownText(form.caption, form.captionParts));
    setAcceptDrops(true);
    m_client = new QWidget(this);
    // The layout's size is the least the window takes, and what it opens at,
    // on a screen with room for it; on a smaller one the layout scrolls.
    m_client->setMinimumSize(kClientWidth, kClientHeight);
    m_client->resize(kClientWidth, kClientHeight);
    m_client->installEventFilter(this);
    m_clientArea = new ClientScrollArea(m_client, this);
    setCentralWidget(m_clientArea);
    buildControls();
    buildMenus();
    buildToolBar();
    m_views = std::make_unique<ViewWorkspace>(
        m_form, m_scrollFit, [this](const Control& control) { return widget(control.name); },
        [this](std::function<void()> f) { dispatch(f); });
    // The client area below the menu bar and the tool bar opens at a fixed place; setGeometry
    // places the window without its frame, where move() would place the frame.
    const int aboveClient = menuBar()->sizeHint().height() + m_toolBar->sizeHint().height();
    setGeometry(QRect(QPoint(kWindowLeft, kWindowTop - aboveClient), sizeHint()));
    const bool maximised = restoreWindowPlace(*this);
    keepWindowOnScreen(*this, *m_clientArea);
    if (maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // The status bar tells the zoom of the view under the pointer.
    const auto showZoom = [this] {
        if (m_zoomText != nullptr) {
            const ViewZoom& zoom = m_views->zoom();
            m_zoomText->setWholeText(worded(Message(MessageKind::ZoomShown, {zoom.zoom(zoom.current())})));
        }
    };
    m_views->zoom().onShownZoomChanged = showZoom;
    showZoom();
    // Settings that are no file are set aside, and said once where the cell under the pointer will show.
    if (!SettingsStore::fileUsable()) {
        setText(m_form.mapPointerText, m_form.mapPointerParts,
                Message(MessageKind::SettingsSetAside, {Message::verbatim(SettingsStore::filePath().toStdString())}));
    }
    // Cells copied in another window, or before the editor last quit, are the clipboard here too.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { dispatch([this] { systemClipboardChanged(m_form); }); });
    systemClipboardChanged(m_form);
    refresh();
}

// Defaulted here, where ViewWorkspace is a complete type, which destroying m_views needs.
MainWindow::~MainWindow() = default;

ViewZoom& MainWindow::viewZoom() const { return m_views->zoom(); }

const Overlays& MainWindow::overlays() const { return m_views->overlays(); }

// Null means that no widget has that name. This includes lines and the shapes drawn by a picture
// view, which buildControls skips.
QWidget* MainWindow::widget(const std::string& name) const {
    const auto it = m_widgets.find(name);
    return it == m_widgets.end() ? nullptr : it->second;
}

// The map is keyed by item, so a name needs a search. Name and index must both match, as the name
// alone need not tell two items apart.
QAction* MainWindow::action(const std::string& menuName, int index) const {
    for (const auto& [item, act] : m_actions) {
        if (item->name == menuName && item->index == index) {
            return act;
        }
    }
    return nullptr;
}

// Input reaches the model through here. The handler has finished when the bars are refitted and
// the widgets synced, so both steps see its final state. Code that changes the model by another
// way must call refresh itself, or the window keeps showing the old state.
void MainWindow::dispatch(const std::function<void()>& handler) {
    handler();
    // A command may have resized a view or set a bar's range: the bars must
    // still reach whatever the containers hide at their size and zoom.
    m_scrollFit.refit(m_form);
    refresh();
}

void MainWindow::refresh() {
    if (m_refreshing) {
        return;
    }
    m_refreshing = true;
    setWindowTitle(shownText(m_form.caption, m_form.captionParts));
    for (const auto& sync : m_syncers) {
        sync();
    }
    if (m_views) {
        m_views->refreshMarks();
    }
    fitViewClips();
    m_refreshing = false;
}

namespace {
// The dropped file's path as the system's bytes, so that a name that is not UTF-8 opens.
std::string droppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty() || !data->urls().constFirst().isLocalFile()) {
        return {};
    }
    return localPathOf(data->urls().constFirst());
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::string path = droppedFile(event->mimeData());
    if (path.empty()) {
        return;
    }
    event->acceptProposedAction();
    dispatch([this, path] { openChosenFile(m_form, path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close button asks as "Esci" does before work is lost.
    bool mayClose = false;
    // Capturing mayClose by reference works because dispatch runs the handler before it returns.
    // The window is also refreshed when closing is refused.
    dispatch([this, &mayClose] { mayClose = Form_QueryUnload(m_form); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    // The place is stored only once closing is certain, while the window still has its geometry.
    rememberWindowPlace(*this);
    QCoreApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        // The frame's size is known now: the whole window, frame and all, goes on screen.
        m_shown = true;
        keepWindowOnScreen(*this, *m_clientArea);
    }
}

// This only listens: the event is passed on, so the client area still handles its own resize.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        followClientSize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::followClientSize() {
    const Growth growth = growthFor(m_client->size());
    for (const Placed& p : m_placed) {
        const QRect place = grownPlace(p.growth, p.place, growth);
        if (auto* view = dynamic_cast<PictureViewWidget*>(p.widget)) {
            view->setShift(place.topLeft() - p.place.topLeft()); // the model places it; the face shifts it
        } else {
            p.widget->setGeometry(place);
        }
    }
    fitViewClips();
    if (m_views) {
        m_views->zoom().containersResized();
    }
}

void MainWindow::fitViewClips() {
    for (ViewClip* clip : m_viewClips) {
        clip->fit();
    }
}

void MainWindow::buildControls() {
    auto runner = [this](std::function<void()> f) { dispatch(f); };
    for (const ControlRow& entry : controlTable()) {
        Control* model = controlOf(m_form, entry);
        if (model == nullptr) {
            continue; // a row the start-up check reports
        }
        QWidget* parent = entry.container.empty() ? m_client : widget(std::string(entry.container));
        const std::string name(entry.name);
        QWidget* w = nullptr;
        switch (entry.kind) {
        case ControlKind::Frame: {
            auto* box = new QGroupBox(parent);
            box->setFont(controlFont(true));
            box->setGeometry(placeOf(entry));
            m_syncers.push_back([box, model] { box->setTitle(literal(*model)); });
            w = box;
            break;
        }
        case ControlKind::Container: {
            w = new QWidget(parent);
            w->setGeometry(placeOf(entry));
            m_viewClips.push_back(new ViewClip(w));
            break;
        }
        case ControlKind::PictureView: {
            // A view in a container stands on the container's clip.
            QWidget* standsOn = parent;
            for (ViewClip* clip : m_viewClips) {
                standsOn = clip->parentWidget() == parent ? clip : standsOn;
            }
            auto* view = new PictureViewWidget(*static_cast<PictureView*>(model), runner, standsOn);
            m_syncers.push_back([view] { view->sync(); });
            w = view;
            break;
        }
        case ControlKind::Shape: {
            // Shapes over a picture view are drawn by that view.
            if (dynamic_cast<PictureViewWidget*>(parent) != nullptr) {
                continue;
            }
            auto* shape = new ShapeWidget(*static_cast<Shape*>(model), parent);
            m_syncers.push_back([shape] { shape->sync(); });
            w = shape;
            break;
        }
        case ControlKind::Line:
            continue; // drawn by the preview view
        case ControlKind::ScrollBar: {
            auto* barModel = static_cast<ScrollBar*>(model);
            auto* bar = new QScrollBar(barModel->horizontal ? Qt::Horizontal : Qt::Vertical, parent);
            // A bar fills its own ground: its thumb moves at every zoom notch and scroll, and
            // then only the bar is painted again, not the frame and window behind it.
            bar->setAutoFillBackground(true);
            bar->setGeometry(placeOf(entry));
            bar->setSingleStep(1);
            bar->setPageStep(1);
            connect(bar, &QScrollBar::valueChanged, this, [this, bar, barModel](int v) {
                if (m_refreshing) {
                    return;
                }
                if (bar->isSliderDown()) {
                    dispatch([barModel, v] { barModel->dragThumb(v); });
                } else {
                    dispatch([barModel, v] { barModel->setValue(v); });
                }
            });
            connect(bar, &QScrollBar::sliderReleased, this,
                    [this, barModel] { dispatch([barModel] { barModel->releaseThumb(); }); });
            m_syncers.push_back([bar, barModel] {
                const QSignalBlocker block(bar);
                bar->setRange(barModel->min(), barModel->max());
                bar->setValue(barModel->value());
            });
            w = bar;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setFont(controlFont(entry.bold));
            label->move(twipsToPixels(entry.left), twipsToPixels(entry.top));
            m_syncers.push_back([label, model] {
                if (const QString text = shownText(model->caption, model->captionParts); label->text() != text) {
                    label->setText(text);
                    label->adjustSize(); // sizes to its text
                }
            });
            w = label;
            break;
        }
        case ControlKind::CheckBox: {
            auto* boxModel = static_cast<CheckBox*>(model);
            auto* box = new QCheckBox(parent);
            box->setFont(controlFont(false));
            box->setGeometry(placeOf(entry));
            connect(box, &QCheckBox::clicked, this, [this, boxModel] { dispatch([boxModel] { boxModel->toggle(); }); });
            m_syncers.push_back([box, boxModel] {
                box->setText(literal(*boxModel));
                box->setChecked(boxModel->value() != 0);
            });
            w = box;
            break;
        }
        case ControlKind::Button: {
            auto* buttonModel = static_cast<Button*>(model);
            auto* button = new QPushButton(parent);
            button->setFont(controlFont(false));
            button->setGeometry(placeOf(entry));
            button->setFocusPolicy(Qt::TabFocus);
            connect(button, &QPushButton::clicked, this,
                    [this, buttonModel] { dispatch([buttonModel] { buttonModel->click(); }); });
            m_syncers.push_back([button, model] { button->setText(literal(*model)); });
            w = button;
            break;
        }
        case ControlKind::ComboBox: {
            auto* comboModel = static_cast<ComboBox*>(model);
            auto* combo = new QComboBox(parent);
            combo->setFont(controlFont(false));
            combo->setEditable(true);
            combo->setGeometry(placeOf(entry));
            connect(combo, &QComboBox::activated, this, [this, comboModel](int index) {
                dispatch([comboModel, index] {
                    if (comboModel->listIndex() == index) {
                        // Picking the entry already chosen is still a click.
                        if (comboModel->onClick) {
                            comboModel->onClick();
                        }
                    } else {
                        comboModel->setListIndex(index);
                    }
                });
            });
            m_syncers.push_back([combo, comboModel] {
                const QSignalBlocker block(combo);
                if (combo->count() != static_cast<int>(comboModel->items.size())) {
                    combo->clear();
                    for (std::size_t i = 0; i < comboModel->items.size(); ++i) {
                        combo->addItem(shownText(comboModel->items[i], i < comboModel->itemParts.size()
                                                                           ? comboModel->itemParts[i]
                                                                           : Message()));
                    }
                }
                combo->setCurrentIndex(comboModel->listIndex());
                combo->setEditText(shownText(comboModel->text, comboModel->textParts));
            });
            w = combo;
            break;
        }
        case ControlKind::SpinBox: {
            auto* fieldModel = static_cast<SpinBox*>(model);
            auto* field = new QSpinBox(parent);
            field->setFont(controlFont(false));
            field->setGeometry(placeOf(entry));
            // A value typed in counts once it is whole: at Enter or when the field is left.
            field->setKeyboardTracking(false);
            connect(field, &QSpinBox::valueChanged, this, [this, fieldModel](int v) {
                if (m_refreshing) {
                    return;
                }
                dispatch([fieldModel, v] { fieldModel->setValue(v); });
            });
            m_syncers.push_back([field, fieldModel] {
                // Set only when they differ: setting the range redraws the field.
                const QSignalBlocker block(field);
                if (field->minimum() != fieldModel->minimum || field->maximum() != fieldModel->maximum) {
                    field->setRange(fieldModel->minimum, fieldModel->maximum);
                }
                if (field->value() != fieldModel->value()) {
                    field->setValue(fieldModel->value());
                }
            });
            w = field;
            break;
        }
        case ControlKind::StatusBar: {
            auto* bar = new QWidget(parent);
            bar->setGeometry(placeOf(entry));
            auto* row = new QHBoxLayout(bar);
            row->setContentsMargins(2, 2, 2, 2);
            row->setSpacing(2);
            auto* statusModel = static_cast<StatusBar*>(model);
            const auto place = [bar, row](int stretch) {
                auto* label = new ElidedLabel(bar);
                label->setFont(controlFont(false));
                label->setFrameShape(QFrame::Panel);
                label->setFrameShadow(QFrame::Sunken);
                // Each wants its whole text and may yield it down to its minimum.
                label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
                row->addWidget(label, stretch);
                return label;
            };
            // The places grow with the window. The tileset's name (up to 40
            // characters), the cell under the pointer and the zoom keep room for
            // their whole texts; the coordinates and the map's size yield theirs
            // first, cut with "…" and whole in a tool tip.
            const auto roomFor = [](const QString& text) {
                return QFontMetrics(controlFont(false)).horizontalAdvance(text) + 8;
            };
            for (int i = 0; i < 3; ++i) {
                ElidedLabel* panel = place(i == 2 ? 1 : 0);
                if (i == 2) {
                    panel->setMinimumWidth(QFontMetrics(controlFont(false)).averageCharWidth() * 40 + 8);
                }
                m_syncers.push_back([panel, statusModel, i] {
                    const auto at = static_cast<std::size_t>(i);
                    panel->setWholeText(shownText(statusModel->panels[at], statusModel->panelParts[at]));
                });
            }
            // A fourth place: the map cell under the pointer, in tiles.
            ElidedLabel* pointer = place(1);
            pointer->setObjectName(QStringLiteral("mapPointerText"));
            pointer->setMinimumWidth(
                roomFor(worded(Message(MessageKind::CellTilePaletteFlip, {255, 255, tileNumberText(0x3FF), hexText(15),
                                                                          Message(MessageKind::FlipBoth)}))));
            m_syncers.push_back(
                [this, pointer] { pointer->setWholeText(shownText(m_form.mapPointerText, m_form.mapPointerParts)); });
            // A fifth: the zoom of the view under the pointer.
            m_zoomText = place(0);
            m_zoomText->setObjectName(QStringLiteral("viewZoomText"));
            m_zoomText->setMinimumWidth(roomFor(worded(Message(MessageKind::ZoomShown, {8}))));
            w = bar;
            break;
        }
        }
        w->setObjectName(QString::fromStdString(name));
        if (captionNamesControl(entry.caption)) {
            // Named by its caption as it reads now: a screen reader finds the control
            // by what it shows, and hears the caption change.
            m_syncers.push_back([w, model] {
                if (const QString text = shownText(model->caption, model->captionParts); w->accessibleName() != text) {
                    w->setAccessibleName(text);
                }
            });
        } else {
            w->setAccessibleName(translated(std::string(entry.accessibleName)));
        }
        w->setAccessibleDescription(translated(std::string(entry.description)));
        if (entry.kind != ControlKind::Label && entry.kind != ControlKind::Shape) {
            m_placed.push_back({w, entry.growth, placeOf(entry)});
        }
        m_widgets[name] = w;
        m_syncers.push_back([w, model] {
            w->setEnabled(model->enabled);
            w->setVisible(model->visible);
        });
        w->raise();
    }
}

void MainWindow::addMenuItems(QMenu* menu, MenuItem& parent) {
    for (MenuItem* item : parent.children) {
        if (item->separator) {
            QAction* sep = menu->addSeparator();
            m_actions[item] = sep;
            continue;
        }
        if (!item->children.empty()) {
            QMenu* sub = menu->addMenu(menuText(*item));
            m_actions[item] = sub->menuAction();
            addMenuItems(sub, *item);
            m_syncers.push_back([sub, item] {
                sub->menuAction()->setEnabled(item->enabled);
                sub->menuAction()->setVisible(item->visible);
            });
            continue;
        }
        QAction* act = menu->addAction(menuText(*item));
        act->setShortcuts(shortcutsOf(*item));
        // The window's shortcuts work wherever the focus is, the map view included.
        act->setShortcutContext(Qt::WindowShortcut);
        connect(act, &QAction::triggered, this, [this, item] { dispatch([item] { item->click(); }); });
        m_actions[item] = act;
        m_syncers.push_back([act, item] {
            act->setText(menuText(*item));
            act->setEnabled(item->enabled);
            // Only a ticked item shows an indicator, as a plain menu item has none.
            act->setCheckable(item->checkable || item->checked);
            act->setChecked(item->checked);
            act->setVisible(item->visible);
        });
    }
}

void MainWindow::buildMenus() {
    for (MenuItem* top : m_form.menuBar) {
        QMenu* menu = menuBar()->addMenu(menuText(*top));
        m_actions[top] = menu->menuAction();
        // A top-level menu's open hook runs each time it opens, before its items show.
        connect(menu, &QMenu::aboutToShow, this, [this, top] { dispatch([top] { top->open(); }); });
        addMenuItems(menu, *top);
        m_syncers.push_back([menu, top] { menu->menuAction()->setEnabled(top->enabled); });
    }
}

// The tool bar holds the items of the menu table that have an icon, in the
// table's order: the map's tools, then the whole-map fill. Each button is its
// item's action, so menu, key and button choose the same tool; a button is
// named by its tool and described by what the tool does.
void MainWindow::buildToolBar() {
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("mapToolBar"));
    m_toolBar->setWindowTitle(translated("Strumenti della mappa"));
    m_toolBar->setAccessibleName(m_toolBar->windowTitle());
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    bool checkableBefore = true;
    for (const MenuRow& row : menuTable()) {
        MenuItem* item = row.icon.empty() ? nullptr : m_form.menu(row.name);
        if (item == nullptr) {
            continue;
        }
        if (checkableBefore && !row.checkable && !m_toolBar->actions().isEmpty()) {
            m_toolBar->addSeparator();
        }
        checkableBefore = row.checkable;
        QAction* act = m_actions.at(item);
        QIcon icon;
        for (const int side : {24, 48}) {
            icon.addFile(QStringLiteral(":/icon/tools/%1-%2.png").arg(qs(std::string(row.icon))).arg(side),
                         QSize(side, side));
        }
        act->setIcon(icon);
        const QString hint = translated(std::string(row.hint));
        const QString key = act->shortcut().toString(QKeySequence::NativeText);
        act->setToolTip(key.isEmpty() ? QStringLiteral("%1: %2").arg(act->iconText(), hint)
                                      : QStringLiteral("%1 (%2): %3").arg(act->iconText(), key, hint));
        m_toolBar->addAction(act);
        if (QWidget* button = m_toolBar->widgetForAction(act)) {
            button->setObjectName(qs(std::string(row.name)));
            button->setAccessibleName(act->iconText());
            button->setAccessibleDescription(hint);
        }
    }
}

} // namespace quendrel::face
