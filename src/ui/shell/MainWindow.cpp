/*
 * Builds and runs the main window. Its menus come from the menu table. A client area holds the
 * canvas, with the label strip, scale box, values panel, toolbar, grid, help label and run buttons
 * over it, and a status bar sits below. The constructor builds the controls, creates the shell
 * commands, filters application events, then lets startUp set session defaults, read settings and
 * reset the scene. Each resize sets the canvas coordinates and the fixed drawing area, places the
 * controls and calls redrawScene. That runs the shell steps and then the installed scene redraw,
 * or trajectory dots when none is installed. Signals such as sceneReset, redrawn and minimised let
 * other parts follow these steps.
 */
#include "ui/shell/MainWindow.h"

#include "render/ImageSurface.h"
#include "shell/CommandCode.h"
#include "shell/NumberFormat.h"
#include "shell/ResetScene.h"
#include "shell/SettingsFile.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/platform/Grid.h"
#include "ui/platform/QtDialogs.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MenuTable.h"
#include "ui/shell/ScaleBox.h"
#include "ui/shell/ShellCommands.h"
#include "ui/shell/ShellRedraw.h"
#include "ui/shell/ShellStyle.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Toolbar.h"
#include "ui/shell/ValuesPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace vortilo {

namespace {

// The constructor reads one row here for each entry of runButtons_, in the order runButton()
// indexes them by.
const char* const kRunButtons[][2] = {
    {"cmdstopper", "Stopper"}, {"cmdrelancer", "Relancer"}, {"cmdfin", "Fin"}};

// Items resetScene enables, disables and unticks.
constexpr MenuId kDisabledByReset[] = {MenuId::mnufenetres, MenuId::mnuaxes, MenuId::mnuchangeaxes,
                                       MenuId::mnuvitesse, MenuId::mnuteta};
constexpr MenuId kEnabledByReset[] = {
    MenuId::mnux,           MenuId::mnuy,     MenuId::mnuvx,    MenuId::mnuvy,
    MenuId::mnufrottsolide, MenuId::mnuarret, MenuId::mnutrace, MenuId::mnue};
// Each list sets only one property. An item in both the enabled and unticked lists therefore ends
// up enabled and unticked.
constexpr MenuId kUntickedByReset[] = {
    MenuId::mnuacceleration, MenuId::mnuvite, MenuId::mnudistance, MenuId::mnux, MenuId::mnuy,
    MenuId::mnuvx,           MenuId::mnuvy,   MenuId::mnuteta};
// The graph items unticked when the window is minimised (their windows close).
constexpr MenuId kGraphItems[] = {MenuId::mnux, MenuId::mnuy, MenuId::mnuvx, MenuId::mnuvy,
                                  MenuId::mnuteta};
// Tool images lowered by a reset.
constexpr IconId kToolIcons[] = {IconId::Ruler, IconId::VelocityTool, IconId::AccelerationTool};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs))
{
    // A caller may pass its own Dialogs; a null one is replaced by the Qt implementation, so
    // dialogs_ is set from here on.
    if (!dialogs_) dialogs_ = std::make_unique<QtDialogs>(this);
    setObjectName(QStringLiteral("Vortilo"));
    setWindowTitle(QStringLiteral("Vortilo "));
    setWindowIcon(toolIcon(16, devicePixelRatioF()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::kWindowBack);
    palette.setColor(QPalette::WindowText, Qt::black);
    // Disabled menu titles and items must stay readable on the grey window.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Light, QColor(224, 224, 224));
    setPalette(palette);
    setFont(shell::windowFont());
    setFocusPolicy(Qt::StrongFocus);

    // The controls are built first because startUp reads grid_ and resetScene writes to the strip,
    // panels and actions.
    buildControls();
    shellCommands_ = new ShellCommands(*this);
    // An application-wide filter lets lock keys be seen whatever widget has focus. It is removed
    // in the destructor.
    qApp->installEventFilter(this);
    startUp();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // Command groups first, while the controls they hold are alive; then the
    // controls, while the state their signals reach is still whole.
    while (!groups_.empty()) groups_.pop_back();
    // Deleting the client area also deletes the canvas and grid as its Qt children, so their
    // pointers are only cleared.
    delete client_;
    canvas_ = nullptr;
    grid_ = nullptr;
}

void MainWindow::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    // A null argument keeps the current dialogs, so dialogs_ is never emptied after construction.
    if (dialogs) dialogs_ = std::move(dialogs);
}

Surface& MainWindow::surface() { return canvas_->surface(); }

// ---------------------------------------------------------------- building

void MainWindow::buildControls()
{
    // Menu bar from the table: parents first, so each child finds its menu.
    for (const MenuEntry& e : menuTable()) {
        // menus_ and actions_ are both indexed by the MenuId value.
        const auto id = static_cast<std::size_t>(e.id);
        // kMenuBar puts the entry on the bar. Any other parent must already have a submenu, or
        // menu() stops the program, hence parents come first in the table.
        QMenu* parentMenu = e.parent == kMenuBar ? nullptr : &menu(e.parent);
        const QString caption = utf8(e.caption);
        QAction* action = nullptr;
        // A caption of a single dash becomes a separator in its parent menu.
        if (caption == QLatin1String("-")) {
            action = parentMenu->addSeparator();
        } else if (hasSubmenu(e.id)) {
            // Entries with sub-items become menus, and their menuAction is stored in actions_, so
            // action() answers for every entry.
            QMenu* menu = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
            menu->setObjectName(utf8(e.name));
            menus_[id] = menu;
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : menuBar()->addAction(caption);
        }
        action->setObjectName(utf8(e.name));
        action->setCheckable(e.flags & MenuEntry::Checkable);
        action->setChecked((e.flags & MenuEntry::Checked) == MenuEntry::Checked);
        action->setEnabled(!(e.flags & MenuEntry::Disabled));
        actions_[id] = action;
        // Triggering a coded entry passes its code to setCommandCode, which also keeps the
        // previous code.
        if (e.commandCode != kNoCode) {
            const int code = e.commandCode;
            bind(e.id, this, [this, code] { setCommandCode(code); });
        }
    }

    // Client area: the canvas fills it, the controls lie over it.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    // Resize events of the client reach eventFilter, which sizes the canvas to match.
    client_->installEventFilter(this);
    canvas_ = new CanvasWidget(client_);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->surface().setBackColour(rgbColour(192, 192, 192));
    // While the window is minimised the resize is ignored here, and changeEvent calls applyResize
    // instead.
    connect(canvas_, &CanvasWidget::resized, this, [this] {
        if (!isMinimized()) applyResize();
    });

    labelStrip_ = new LabelStrip(client_);
    scaleBox_ = new ScaleBox(client_);
    valuesPanel_ = new ValuesPanel(client_);
    toolbar_ = new Toolbar(client_);
    // An image is its menu item under another face: it triggers that item.
    connect(toolbar_, &Toolbar::clicked, this, [this](IconId icon) {
        // The toolbar table maps each icon to a menu command, so a click runs exactly the handlers
        // of that menu item.
        action(toolbarTable()[static_cast<std::size_t>(icon)].command).trigger();
    });

    grid_ = new Grid(client_);
    grid_->setObjectName(QStringLiteral("MSFlexGrid"));
    grid_->setToolTip(QStringLiteral("Click droit pour effacer le tableau"));
    // Design size in twips. startUp records this width so that each reset can restore it.
    grid_->resize(shell::twipsToPixels(5160), shell::twipsToPixels(2850));
    grid_->hide();

    helpLabel_ = new QLabel(QStringLiteral("Click gauche pour sélectionner une option "), client_);
    helpLabel_->setObjectName(QStringLiteral("lblaid"));
    helpLabel_->adjustSize();
    helpLabel_->hide();

    for (std::size_t i = 0; i < runButtons_.size(); ++i) {
        auto* button = new QPushButton(utf8(kRunButtons[i][1]), client_);
        button->setObjectName(utf8(kRunButtons[i][0]));
        button->hide();
        runButtons_[i] = button;
    }

    statusPanels_ = new StatusPanels(statusBar());
    statusBar()->hide();  // shown by the first resize
}

void MainWindow::startUp()
{
    Session& s = session_;
    s.annotations.pendingText = QStringLiteral("Mouvement d'une particule dans E");
    s.runOptions.markerStyle = 0;
    s.formats = DisplayFormats{};
    s.params.dt = 0.01;
    s.params.mass = 1;
    s.params.charge = 1.6e-19;
    s.params.gravity = 9.81;
    s.forces.lawConstant = 20;
    s.forces.gravityX = s.forces.gravityY = 0;
    s.fields.inclination = 30;
    s.fields.shownFieldValue = 0;
    s.decimalComma = systemUsesDecimalComma();
    // Recorded before the first reset, which resizes the grid back to this width.
    gridDesignWidth_ = grid_->width();
    labelStrip_->setPalette(palette());
    setCommandCode(commands::New);

    // The settings give the four starting colours, and quit writes the same four back.
    s.settings = readSettings(*dialogs_);
    s.colours.trajectory = s.settings.trajectoryColour;
    s.colours.velocity = s.settings.velocityColour;
    s.colours.field = s.settings.fieldColour;
    s.colours.force = s.settings.forceColour;

    // The reset sets the frame whose canvas bounds become the user coordinates below.
    resetScene();
    refreshParameterLabels();
    const WorldFrame& f = s.frame;
    canvas_->setUserCoordinates(
        QRectF(QPointF(f.canvasLeft, f.canvasTop), QPointF(f.canvasRight, f.canvasBottom)));
    surface().clear();
}

// ---------------------------------------------------------------- menus

QAction& MainWindow::action(MenuId id) const { return *actions_[static_cast<std::size_t>(id)]; }

// Only entries with sub-items have a QMenu. Asking for any other entry ends the program through
// qFatal.
QMenu& MainWindow::menu(MenuId id) const
{
    QMenu* m = menus_[static_cast<std::size_t>(id)];
    if (!m) qFatal("menu(): %s has no sub-items", menuEntry(id).name);
    return *m;
}

void MainWindow::bindHandler(MenuId id, QObject* receiver, std::function<void()> handler)
{
    // A submenu entry runs its handler as the menu is about to open; any other entry runs it when
    // its action is triggered. The connection lasts only as long as the receiver.
    if (QMenu* m = menus_[static_cast<std::size_t>(id)])
        connect(m, &QMenu::aboutToShow, receiver, std::move(handler));
    else
        connect(&action(id), &QAction::triggered, receiver, std::move(handler));
}

QToolButton& MainWindow::icon(IconId id) const { return toolbar_->button(id); }

void MainWindow::setIconRaised(IconId id, bool raised) { toolbar_->setRaised(id, raised); }

void MainWindow::setCommandCode(int code)
{
    // Keeps one step of history: after New then Quit, the previous code is New.
    previousCommandCode_ = session_.commandCode;
    session_.commandCode = code;
}

// ---------------------------------------------------------------- routines

void MainWindow::redrawScene()
{
    // redrawStarted and redrawn bracket the pass. With a paced replay the scene redraw returns
    // before its last steps, so redrawn comes while the replay is still running.
    emit redrawStarted();
    Surface& s = surface();
    redrawShellSteps(*this, s);
    if (sceneRedraw_)
        sceneRedraw_(s);
    else
        drawTrajectoryDots(*this, s);
    emit redrawn();
}

void MainWindow::setSceneRedraw(std::function<void(Surface&)> redraw)
{
    sceneRedraw_ = std::move(redraw);
}

void MainWindow::resetScene()
{
    // The provisional area is taken from the canvas extent; the next resize
    // fixes it at 1000, 11700, 900, 7200.
    resetSceneState(session_, kCanvasRight, kCanvasBottom);
    // The controls follow the new session state first, then sceneReset lets listeners such as a
    // running replay drop what they read.
    applyResetToControls();
    emit sceneReset();
}

void MainWindow::applyResetToControls()
{
    grid_->hide();
    // Restores the width recorded at startUp and keeps the current height.
    grid_->resize(gridDesignWidth_, grid_->height());
    for (MenuId id : kDisabledByReset) action(id).setEnabled(false);
    for (MenuId id : kEnabledByReset) action(id).setEnabled(true);
    for (MenuId id : kUntickedByReset) action(id).setChecked(false);
    for (IconId icon : kToolIcons) setIconRaised(icon, false);
    for (QPushButton* b : runButtons_) b->hide();

    // Canvas font Arial 9, plain, in the first text colour.
    const FontChoice& font = session_.canvasFont;
    QFont canvasFont(font.name);
    canvasFont.setPointSizeF(font.size);
    canvasFont.setBold(font.bold);
    canvasFont.setItalic(font.italic);
    canvasFont.setUnderline(font.underline);
    canvasFont.setStrikeOut(font.strikethrough);
    surface().setFont(canvasFont);
    // Reads the first text item, so texts.items must hold at least one entry.
    surface().setForeColour(session_.annotations.texts.items[0].colour);

    // Label strip: only the area size, in metres.
    const Session& s = session_;
    const QString& pattern = s.formats.valueFormat;
    // Every value label first shows the format pattern itself. The first two places then become L
    // and h with the area size, and the other four are hidden.
    labelStrip_->setAllValues(pattern);
    labelStrip_->showCaptions({QStringLiteral("L(m)"), QStringLiteral("h(m)")});
    labelStrip_->setValue(StripSlot::V,
                          formatNumber(s.frame.areaWidthMetres(), pattern, s.decimalComma));
    labelStrip_->setValue(StripSlot::Alpha,
                          formatNumber(s.frame.areaHeightMetres(), pattern, s.decimalComma));
    scaleBox_->textBox()->setEnabled(false);
    refreshScaleBox();
    scaleBox_->setUnit(QStringLiteral("m"));

    restoreDefaultPrompt();
    valuesPanel_->setValue(ValueRow::Dt,
                           formatNumber(s.params.dt, s.formats.parameterFormat, s.decimalComma));
    valuesPanel_->setValue(ValueRow::Mass,
                           formatNumber(s.params.mass, s.formats.parameterFormat, s.decimalComma));
}

void MainWindow::applyResize()
{
    // When minimised, the graph items are unticked and minimised is emitted; nothing is placed or
    // drawn.
    if (isMinimized()) {
        for (MenuId id : kGraphItems) action(id).setChecked(false);
        emit minimised();
        return;
    }
    WorldFrame& f = session_.frame;
    canvas_->setUserCoordinates(
        QRectF(QPointF(f.canvasLeft, f.canvasTop), QPointF(f.canvasRight, f.canvasBottom)));
    // Both placeControls and redrawScene read these bounds, so they are set first.
    f.areaLeft = 1000;
    f.areaRight = 11700;
    f.areaTop = 900;
    f.areaBottom = 7200;
    // placeControls ends with layoutForRedraw, which gives the status panels and run buttons their
    // sizes.
    placeControls();
    redrawScene();
    // Shown for the first time here, after the panels have their widths.
    statusBar()->show();
    emit controlsPlaced();
}

void MainWindow::newScene()
{
    // The code is set, the state reset and the canvas cleared, then a full resize pass places the
    // controls and redraws. The hook, when set, runs last.
    setCommandCode(commands::New);
    resetScene();
    surface().clear();
    applyResize();
    if (newSceneHook_) newSceneHook_();
}

// ---------------------------------------------------------------- geometry

QPointF MainWindow::toPixels(QPointF p) const
{
    // Controls are placed on the normal canvas scale, whatever the zoom.
    const QSizeF size = client_->size();
    // Scales canvas units to client pixels along each axis. For example, with an 800-pixel-wide
    // client, a point at half of kCanvasRight lands at x 400.
    return {p.x() * size.width() / kCanvasRight, p.y() * size.height() / kCanvasBottom};
}

QRectF MainWindow::toPixels(const QRectF& r) const
{
    return QRectF(toPixels(r.topLeft()), toPixels(r.bottomRight()));
}

QPointF MainWindow::toCanvas(QPointF p) const
{
    const QSizeF size = client_->size();
    // An empty client gives the origin instead of dividing by zero.
    if (size.isEmpty()) return {};
    return {p.x() * kCanvasRight / size.width(), p.y() * kCanvasBottom / size.height()};
}

void MainWindow::placeControls()
{
    // The canvas fills the client and is lowered, so every control raised afterwards lies over it.
    canvas_->setGeometry(client_->rect());
    canvas_->lower();
    const WorldFrame& f = session_.frame;

    // Label strip above the drawing area, from its left edge.
    const QPointF stripAt = toPixels(QPointF(f.areaLeft, 150));
    labelStrip_->move(stripAt.toPoint());
    labelStrip_->raise();

    // Scale box: right edge on the right of the drawing area.
    scaleBox_->adjustSize();
    const QPointF right = toPixels(QPointF(11700, 30));
    // Right-aligned at x 11700, so the box's left edge depends on its width after adjustSize.
    scaleBox_->move(int(right.x()) - scaleBox_->width(), int(right.y()));
    // The bar is one centimetre of canvas converted to pixels, rounded and at least one pixel
    // long.
    scaleBox_->setBarLength(qMax(1, int(toPixels(QPointF(kUnitsPerCentimetre, 0)).x() + 0.5)));
    scaleBox_->raise();

    // Tool images down the left edge, under the strip's height.
    toolbar_->move(2, int(stripAt.y()));
    toolbar_->raise();

    // A hidden grid is not moved. A shown grid keeps its y, and its right edge follows x 11700.
    if (grid_->isVisible()) {
        const int gridRight = int(toPixels(QPointF(11700, 0)).x());
        grid_->move(gridRight - grid_->width(), grid_->y());
        grid_->raise();
    }
    layoutForRedraw();
}

void MainWindow::layoutForRedraw()
{
    const WorldFrame& f = session_.frame;
    // qMax keeps a zero-width client from dividing by zero. px rounds canvas units to the nearest
    // pixel.
    const double unitsPerPixelX = kCanvasRight / qMax(1, client_->width());
    const auto px = [&](double units) { return int(units / unitsPerPixelX + 0.5); };

    statusPanels_->setWidths(px(f.areaRight - 4800), px(3000), px(1000), px(500));

    // Valeurs panel: the large layout needs a big maximised window.
    // Window sizes in twips, 15 per pixel.
    const bool maximised = isMaximized() || isFullScreen();
    // The large layout needs the full version, a maximised or full-screen window, and more than
    // 10000 by 8500 twips. Very large also needs more than 15000 by 11000. For example, 800 by 600
    // pixels is 12000 by 9000 twips: large, but not very large.
    const bool large = !session_.simplified && maximised && width() * 15 > 10000 &&
                       height() * 15 > 8500;
    const bool veryLarge = large && width() * 15 > 15000 && height() * 15 > 11000;
    valuesPanel_->setLarge(large);
    valuesPanel_->setRowsOffset(veryLarge ? int(toPixels(QPointF(0, 800)).y()) : 0);
    const double panelHeight = large ? 2250 : 1700;
    // The large panel is 2250 high and ends at the area bottom. The normal panel is 1700 high and
    // starts 1500 above the bottom, so it reaches 200 below it.
    const double panelTop = f.areaBottom - (large ? 2250 : 1500);
    const QRectF panel = toPixels(QRectF(QPointF(0, panelTop), QPointF(0, panelTop + panelHeight)));
    valuesPanel_->setGeometry(2, int(panel.top()), qMax(toolbar_->width(), px(f.areaLeft) - 6),
                              qMax(int(panel.height()), valuesPanel_->minimumSizeHint().height()));
    valuesPanel_->raise();

    // Run buttons along the bottom of the drawing area, a third of it each.
    const double aidHeight = toCanvas(QPointF(0, helpLabel_->height())).y();
    // The top lies 400 below the area bottom, raised by the help label's height in canvas units,
    // then rounded.
    const double buttonTop = std::round(f.areaBottom + 400 - aidHeight);
    // Three equal widths from 0 to areaRight; areaRight 11700 gives 3900 each.
    const double width = f.areaRight / 3;
    for (int i = 0; i < int(runButtons_.size()); ++i) {
        const QRectF r =
            toPixels(QRectF(QPointF(i * width, buttonTop), QPointF((i + 1) * width, buttonTop)));
        runButtons_[std::size_t(i)]->setGeometry(int(r.left()), int(r.top()), int(r.width()),
                                                 runButtons_[std::size_t(i)]->sizeHint().height());
        runButtons_[std::size_t(i)]->raise();
    }
}

// ---------------------------------------------------------------- status bar

QString MainWindow::defaultPrompt()
{
    return QStringLiteral("Click gauche pour sélectionner une option");
}

void MainWindow::setStatusPrompt(const QString& text) { statusPanels_->setPrompt(text); }
void MainWindow::restoreDefaultPrompt() { statusPanels_->setPrompt(defaultPrompt()); }
QString MainWindow::statusPrompt() const { return statusPanels_->prompt(); }

void MainWindow::setSceneName(const QString& name)
{
    statusPanels_->setSceneName(name.isEmpty() ? QStringLiteral("Sans nom") : name);
}

QString MainWindow::sceneNameText() const { return statusPanels_->sceneName(); }
void MainWindow::setStatusDate(const QString& text) { statusPanels_->setDate(text); }

// ---------------------------------------------------------------- controls

QLineEdit* MainWindow::scaleBox() const { return scaleBox_->textBox(); }
QWidget* MainWindow::scaleFrame() const { return scaleBox_; }
QWidget* MainWindow::valuesPanel() const { return valuesPanel_; }
QWidget* MainWindow::labelStrip() const { return labelStrip_; }
QWidget* MainWindow::toolbarFrame() const { return toolbar_; }

QPushButton& MainWindow::runButton(RunButton id) const
{
    return *runButtons_[static_cast<std::size_t>(id)];
}

void MainWindow::refreshParameterLabels()
{
    const Session& s = session_;
    const QString& pattern = s.formats.parameterFormat;
    valuesPanel_->setValue(ValueRow::Dt, formatNumber(s.params.dt, pattern, s.decimalComma));
    valuesPanel_->setValue(ValueRow::Mass, formatNumber(s.params.mass, pattern, s.decimalComma));
    valuesPanel_->setValue(ValueRow::Charge,
                           formatNumber(s.params.charge, pattern, s.decimalComma));
    valuesPanel_->setValue(ValueRow::Gravity,
                           formatNumber(s.params.gravity, QStringLiteral("0.00"), s.decimalComma));
}

void MainWindow::refreshScaleBox()
{
    const Session& s = session_;
    scaleBox_->textBox()->setText(formatNumber(kUnitsPerCentimetre * s.frame.metresPerUnit,
                                               s.formats.valueFormat, s.decimalComma));
}

// ---------------------------------------------------------------- versions

void MainWindow::setSimplified(bool simplified)
{
    session_.simplified = simplified;
    session_.formats.setSimplified(simplified);
    // Entries marked FullVersionOnly are hidden in the simplified version and shown again in the
    // full one.
    for (const MenuEntry& e : menuTable())
        if (e.flags & MenuEntry::FullVersionOnly) action(e.id).setVisible(!simplified);
    action(MenuId::mnusimplifie).setChecked(simplified);
    action(MenuId::mnucomplete).setChecked(!simplified);
    emit versionChanged(simplified);
    redrawScene();
}

// ---------------------------------------------------------------- keyboard

void MainWindow::addKeyHandler(std::function<bool(QKeyEvent*)> handler)
{
    keyHandlers_.push_back(std::move(handler));
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 still reaches the handlers after helpRequested. Handlers run in order of registration,
    // and the first one returning true consumes the key, Escape included.
    if (event->key() == Qt::Key_F1) emit helpRequested();
    for (const auto& handler : keyHandlers_)
        if (handler(event)) return;
    // An Escape that no handler claimed becomes escapePressed and is not passed on to Qt.
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas follows the client area; its resized() runs the Resize handling.
    if (watched == client_ && event->type() == QEvent::Resize)
        canvas_->setGeometry(client_->rect());
    // The lock keys are followed wherever the focus is in the window.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Each press of Caps Lock or Num Lock toggles its panel, so the panel follows the presses
        // seen rather than reading the keyboard state.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock) statusPanels_->toggleFromKey(key);
    }
    // No event is consumed here.
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- events

void MainWindow::addCommandGroup(std::unique_ptr<QObject> group)
{
    // Groups are owned here and popped in reverse order in the destructor, before the client area
    // goes.
    groups_.push_back(std::move(group));
}

void MainWindow::quit()
{
    setCommandCode(commands::Quit);
    Settings& settings = session_.settings;
    settings.trajectoryColour = session_.colours.trajectory;
    settings.velocityColour = session_.colours.velocity;
    settings.fieldColour = session_.colours.field;
    settings.forceColour = session_.colours.force;
    writeSettings(*dialogs_, settings);
    emit quitting();
    // Set before close() so that closeEvent accepts without asking again.
    quitting_ = true;
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (quitting_) {
        event->accept();
        return;
    }
    // A close from outside quit asks first. Any answer but Yes keeps the window, while Yes runs
    // quit, whose own close() is accepted because quitting_ is then set.
    const MessageAnswer answer =
        dialogs_->message(QStringLiteral("Voulez-vous vraiment quitter Vortilo?"),
                          QStringLiteral("Fermeture de l'application"), MessageIcon::Information,
                          MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    quit();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimising reaches applyResize through this path, since the canvas's resized signal is
    // ignored while minimised.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) applyResize();
}

bool MainWindow::event(QEvent* event)
{
    // gotFocus goes out on each activation, and the event still gets Qt's normal handling.
    if (event->type() == QEvent::WindowActivate) emit gotFocus();
    return QMainWindow::event(event);
}

}  // namespace vortilo
