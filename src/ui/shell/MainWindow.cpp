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
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace vortilo {

struct MainWindow::MenuItems {
    QHash<QString, QAction*> actions;
    QHash<QString, QMenu*> menus;
};

namespace {

const char* const kRunButtons[][2] = {
    {"cmdstopper", "Stopper"}, {"cmdrelancer", "Relancer"}, {"cmdfin", "Fin"}};

// Items resetScene enables, disables and unticks.
const char* const kDisabledByReset[] = {"mnufenetres", "mnuaxes", "mnuchangeaxes", "mnuvitesse",
                                        "mnutéta"};
const char* const kEnabledByReset[] = {"mnux",     "mnuy",     "mnuvx", "mnuvy",
                                       "mnufrottsolide", "mnuarret", "mnutracé", "mnue"};
const char* const kUntickedByReset[] = {"mnuaccélération", "mnuvite", "mnudistance", "mnux",
                                        "mnuy",            "mnuvx",   "mnuvy",       "mnutéta"};
const int kToolIcons[] = {18, 20, 21};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(std::move(dialogs)), menus_(std::make_unique<MenuItems>())
{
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

    buildControls();
    shellCommands_ = new ShellCommands(*this);
    qApp->installEventFilter(this);
    startUp();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // Command groups first, while the controls they hold are alive; then the
    // controls, while the state their signals reach is still whole.
    while (!groups_.empty()) groups_.pop_back();
    delete client_;
    canvas_ = nullptr;
    grid_ = nullptr;
}

void MainWindow::setDialogs(std::unique_ptr<Dialogs> dialogs)
{
    if (dialogs) dialogs_ = std::move(dialogs);
}

Surface& MainWindow::surface() { return canvas_->surface(); }

// ---------------------------------------------------------------- building

void MainWindow::buildControls()
{
    // Menu bar from the table: parents first, so each child finds its menu.
    const auto& table = menuTable();
    QHash<QString, bool> hasChildren;
    for (const MenuEntry& e : table)
        if (*e.parent) hasChildren.insert(utf8(e.parent), true);
    for (const MenuEntry& e : table) {
        const QString name = utf8(e.name);
        const QString parentName = utf8(e.parent);
        QAction* action = nullptr;
        if (utf8(e.caption) == QLatin1String("-")) {
            action = menus_->menus.value(parentName)->addSeparator();
        } else if (hasChildren.value(name)) {
            QMenu* menu = parentName.isEmpty() ? menuBar()->addMenu(utf8(e.caption))
                                               : menus_->menus.value(parentName)->addMenu(utf8(e.caption));
            menu->setObjectName(name);
            menus_->menus.insert(name, menu);
            action = menu->menuAction();
            if (e.commandCode > 0) {
                const int code = e.commandCode;
                connect(menu, &QMenu::aboutToShow, this, [this, code] { setCommandCode(code); });
            }
        } else {
            action = parentName.isEmpty() ? menuBar()->addAction(utf8(e.caption))
                                          : menus_->menus.value(parentName)->addAction(utf8(e.caption));
            if (e.commandCode > 0) {
                const int code = e.commandCode;
                connect(action, &QAction::triggered, this, [this, code] { setCommandCode(code); });
            }
        }
        action->setObjectName(name);
        action->setCheckable(e.flags & MenuEntry::Checkable);
        action->setChecked((e.flags & MenuEntry::Checked) == MenuEntry::Checked);
        action->setEnabled(!(e.flags & MenuEntry::Disabled));
        menus_->actions.insert(name, action);
    }

    // Client area: the canvas fills it, the controls lie over it.
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    client_->installEventFilter(this);
    canvas_ = new CanvasWidget(client_);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->surface().setBackColour(rgbColour(192, 192, 192));
    connect(canvas_, &CanvasWidget::resized, this, [this] {
        if (!isMinimized()) applyResize();
    });

    labelStrip_ = new LabelStrip(client_);
    scaleBox_ = new ScaleBox(client_);
    valuesPanel_ = new ValuesPanel(client_);
    toolbar_ = new Toolbar(client_);
    connect(toolbar_, &Toolbar::clicked, this, [this](int i) {
        if (QAction* a = action(utf8(toolbarTable()[std::size_t(i)].command))) a->trigger();
    });

    grid_ = new Grid(client_);
    grid_->setObjectName(QStringLiteral("MSFlexGrid"));
    grid_->setToolTip(QStringLiteral("Click droit pour effacer le tableau"));
    grid_->resize(shell::twipsToPixels(5160), shell::twipsToPixels(2850));
    grid_->hide();

    helpLabel_ = new QLabel(QStringLiteral("Click gauche pour sélectionner une option "), client_);
    helpLabel_->setObjectName(QStringLiteral("lblaid"));
    helpLabel_->adjustSize();
    helpLabel_->hide();

    for (const auto& [name, caption] : kRunButtons) {
        auto* button = new QPushButton(utf8(caption), client_);
        button->setObjectName(utf8(name));
        button->hide();
        runButtons_.push_back(button);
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
    gridDesignWidth_ = grid_->width();
    labelStrip_->setPalette(palette());
    setCommandCode(commands::New);

    s.settings = readSettings(*dialogs_);
    s.colours.trajectory = s.settings.trajectoryColour;
    s.colours.velocity = s.settings.velocityColour;
    s.colours.field = s.settings.fieldColour;
    s.colours.force = s.settings.forceColour;

    resetScene();
    refreshParameterLabels();
    const WorldFrame& f = s.frame;
    canvas_->setUserCoordinates(QRectF(QPointF(f.canvasLeft, f.canvasTop),
                                       QPointF(f.canvasRight, f.canvasBottom)));
    surface().clear();
}

// ---------------------------------------------------------------- menus

QAction* MainWindow::action(const QString& controlName) const
{
    return menus_->actions.value(controlName);
}

QMenu* MainWindow::menu(const QString& controlName) const
{
    return menus_->menus.value(controlName);
}

QToolButton* MainWindow::icon(int index) const { return toolbar_->button(index); }

void MainWindow::setIconRaised(int index, bool raised) { toolbar_->setRaised(index, raised); }

void MainWindow::setCommandCode(int code)
{
    previousCommandCode_ = session_.commandCode;
    session_.commandCode = code;
}

// ---------------------------------------------------------------- routines

void MainWindow::redrawScene()
{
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
    applyResetToControls();
    emit sceneReset();
}

void MainWindow::applyResetToControls()
{
    grid_->hide();
    grid_->resize(gridDesignWidth_, grid_->height());
    for (const char* name : kDisabledByReset)
        if (QAction* a = action(utf8(name))) a->setEnabled(false);
    for (const char* name : kEnabledByReset)
        if (QAction* a = action(utf8(name))) a->setEnabled(true);
    for (const char* name : kUntickedByReset)
        if (QAction* a = action(utf8(name))) a->setChecked(false);
    for (int i : kToolIcons) setIconRaised(i, false);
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
    surface().setForeColour(session_.annotations.texts.items[0].colour);

    // Label strip: only the area size, in metres.
    const Session& s = session_;
    const QString& pattern = s.formats.valueFormat;
    for (const QString& name : LabelStrip::valueNames()) label(name)->setText(pattern);
    for (const QString& name : LabelStrip::captionNames() + LabelStrip::valueNames()) {
        const bool shown = name == QLatin1String("lblv") || name == QLatin1String("lblalpha") ||
                           name == QLatin1String("lblvalv") || name == QLatin1String("lblvalalpha");
        label(name)->setVisible(shown);
    }
    label(QStringLiteral("lblv"))->setText(QStringLiteral("L(m)"));
    label(QStringLiteral("lblalpha"))->setText(QStringLiteral("h(m)"));
    label(QStringLiteral("lblvalv"))
        ->setText(formatNumber(s.frame.areaWidthMetres(), pattern, s.decimalComma));
    label(QStringLiteral("lblvalalpha"))
        ->setText(formatNumber(s.frame.areaHeightMetres(), pattern, s.decimalComma));
    scaleBox_->textBox()->setEnabled(false);
    refreshScaleBox();
    scaleBox_->unitLabel()->setText(QStringLiteral("m"));

    restoreDefaultPrompt();
    valuesPanel_->label(QStringLiteral("lbldt"))
        ->setText(formatNumber(s.params.dt, s.formats.parameterFormat, s.decimalComma));
    valuesPanel_->label(QStringLiteral("lblm"))
        ->setText(formatNumber(s.params.mass, s.formats.parameterFormat, s.decimalComma));
}

void MainWindow::applyResize()
{
    if (isMinimized()) {
        for (const char* name : {"mnux", "mnuy", "mnuvx", "mnuvy", "mnutéta"})
            action(utf8(name))->setChecked(false);
        emit minimised();
        return;
    }
    WorldFrame& f = session_.frame;
    canvas_->setUserCoordinates(
        QRectF(QPointF(f.canvasLeft, f.canvasTop), QPointF(f.canvasRight, f.canvasBottom)));
    f.areaLeft = 1000;
    f.areaRight = 11700;
    f.areaTop = 900;
    f.areaBottom = 7200;
    placeControls();
    redrawScene();
    statusBar()->show();
    emit controlsPlaced();
}

void MainWindow::runNewSceneHook()
{
    if (newSceneHook_) newSceneHook_();
}

// ---------------------------------------------------------------- geometry

QPointF MainWindow::toPixels(QPointF p) const
{
    // Controls are placed on the normal canvas scale, whatever the zoom.
    const QSizeF size = client_->size();
    return {p.x() * size.width() / kCanvasRight, p.y() * size.height() / kCanvasBottom};
}

QRectF MainWindow::toPixels(const QRectF& r) const
{
    return QRectF(toPixels(r.topLeft()), toPixels(r.bottomRight()));
}

QPointF MainWindow::toCanvas(QPointF p) const
{
    const QSizeF size = client_->size();
    if (size.isEmpty()) return {};
    return {p.x() * kCanvasRight / size.width(), p.y() * kCanvasBottom / size.height()};
}

void MainWindow::placeControls()
{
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
    scaleBox_->move(int(right.x()) - scaleBox_->width(), int(right.y()));
    scaleBox_->setBarLength(qMax(1, int(toPixels(QPointF(kUnitsPerCentimetre, 0)).x() + 0.5)));
    scaleBox_->raise();

    // Tool images down the left edge, under the strip's height.
    toolbar_->move(2, int(stripAt.y()));
    toolbar_->raise();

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
    const double unitsPerPixelX = kCanvasRight / qMax(1, client_->width());
    const auto px = [&](double units) { return int(units / unitsPerPixelX + 0.5); };

    statusPanels_->setWidths(px(f.areaRight - 4800), px(3000), px(1000), px(500));

    // Valeurs panel: the large layout needs a big maximised window.
    // Window sizes in twips, 15 per pixel.
    const bool maximised = isMaximized() || isFullScreen();
    const bool large = !session_.simplified && maximised && width() * 15 > 10000 && height() * 15 > 8500;
    const bool veryLarge = large && width() * 15 > 15000 && height() * 15 > 11000;
    valuesPanel_->setLarge(large);
    valuesPanel_->setRowsOffset(veryLarge ? int(toPixels(QPointF(0, 800)).y()) : 0);
    const double panelHeight = large ? 2250 : 1700;
    const double panelTop = f.areaBottom - (large ? 2250 : 1500);
    const QRectF panel = toPixels(QRectF(QPointF(0, panelTop), QPointF(0, panelTop + panelHeight)));
    valuesPanel_->setGeometry(2, int(panel.top()), qMax(toolbar_->width(), px(f.areaLeft) - 6),
                              qMax(int(panel.height()), valuesPanel_->minimumSizeHint().height()));
    valuesPanel_->raise();

    // Run buttons along the bottom of the drawing area, a third of it each.
    const double aidHeight = toCanvas(QPointF(0, helpLabel_->height())).y();
    const double buttonTop = std::round(f.areaBottom + 400 - aidHeight);
    const double width = f.areaRight / 3;
    for (int i = 0; i < int(runButtons_.size()); ++i) {
        const QRectF r = toPixels(QRectF(QPointF(i * width, buttonTop),
                                         QPointF((i + 1) * width, buttonTop)));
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

QLabel* MainWindow::label(const QString& name) const
{
    if (QLabel* l = labelStrip_->label(name)) return l;
    if (QLabel* l = valuesPanel_->label(name)) return l;
    if (name == QLatin1String("lblunite")) return scaleBox_->unitLabel();
    if (name == QLatin1String("Etiquette1")) return scaleBox_->centimetreLabel();
    if (name == QLatin1String("Etiquette2")) return scaleBox_->forLabel();
    if (name == QLatin1String("lblaid")) return helpLabel_;
    return nullptr;
}

QLineEdit* MainWindow::scaleBox() const { return scaleBox_->textBox(); }
QWidget* MainWindow::scaleFrame() const { return scaleBox_; }
QWidget* MainWindow::valuesPanel() const { return valuesPanel_; }
QWidget* MainWindow::labelStrip() const { return labelStrip_; }
QWidget* MainWindow::toolbarFrame() const { return toolbar_; }

QPushButton* MainWindow::runButton(const QString& name) const
{
    for (QPushButton* b : runButtons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

void MainWindow::refreshParameterLabels()
{
    const Session& s = session_;
    const QString& pattern = s.formats.parameterFormat;
    label(QStringLiteral("lbldt"))->setText(formatNumber(s.params.dt, pattern, s.decimalComma));
    label(QStringLiteral("lblm"))->setText(formatNumber(s.params.mass, pattern, s.decimalComma));
    label(QStringLiteral("lblq"))->setText(formatNumber(s.params.charge, pattern, s.decimalComma));
    label(QStringLiteral("lblg"))
        ->setText(formatNumber(s.params.gravity, QStringLiteral("0.00"), s.decimalComma));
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
    for (const MenuEntry& e : menuTable())
        if (e.flags & MenuEntry::FullVersionOnly) action(utf8(e.name))->setVisible(!simplified);
    action(QStringLiteral("mnusimplifié"))->setChecked(simplified);
    action(QStringLiteral("mnucomplete"))->setChecked(!simplified);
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
    if (event->key() == Qt::Key_F1) emit helpRequested();
    for (const auto& handler : keyHandlers_)
        if (handler(event)) return;
    if (event->key() == Qt::Key_Escape) {
        emit escapePressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas follows the client area; its resized() runs the Resize handling.
    if (watched == client_ && event->type() == QEvent::Resize) canvas_->setGeometry(client_->rect());
    // The lock keys are followed wherever the focus is in the window.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock) statusPanels_->toggleFromKey(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- events

void MainWindow::addCommandGroup(std::unique_ptr<QObject> group)
{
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
    if (event->type() == QEvent::WindowStateChange && isMinimized()) applyResize();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) emit gotFocus();
    return QMainWindow::event(event);
}

}  // namespace vortilo
