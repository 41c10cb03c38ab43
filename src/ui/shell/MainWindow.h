#pragma once

#include "shell/Session.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MenuId.h"
#include "ui/shell/ScaleBox.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Toolbar.h"
#include "ui/shell/ValuesPanel.h"
#include <QMainWindow>
#include <QPointF>
#include <QRectF>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vortilo {

class CanvasWidget;
class Dialogs;
class Grid;
class Surface;
class ShellCommands;

// The run buttons under the drawing area.
enum class RunButton { cmdstopper, cmdrelancer, cmdfin };

// The main window "Vortilo ": owns the session, the dialogs service, the
// canvas and the fixed controls. Command groups of every subsystem plug in
// through the functions below; the window itself only lays things out and
// keeps the command state.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // dialogs: the dialog service (tests pass a ScriptedDialogs); nullptr
    // gives the real Qt dialogs. The start-up sequence runs here: defaults,
    // settings file, resetScene and the canvas coordinates. Show the window
    // (showMaximized) to get the first resize and redraw.
    explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- Shared state and services ----
    Session& session() { return session_; }
    Dialogs& dialogs() { return *dialogs_; }
    // Replaces the dialog service (tests).
    void setDialogs(std::unique_ptr<Dialogs> dialogs);
    // The persistent canvas image, in canvas user units.
    Surface& surface();
    CanvasWidget* canvas() const { return canvas_; }
    Grid* grid() const { return grid_; }

    // ---- Menus and toolbar ----
    // Every menu item by its id, the parents too (MenuId::mnufenetres ...).
    // When an item is triggered the window first sets its CommandCode (the
    // code of the menu table; items whose handler sets the code itself, like
    // mnucadre or mnuredessine, have none), then the handlers bound to it run.
    QAction& action(MenuId id) const;
    // The menu of an item that has sub-items (fails loudly for any other).
    QMenu& menu(MenuId id) const;
    // Binds a handler to an item: run when the item is triggered, or when its
    // menu opens for an item with sub-items. The handler lives as long as
    // `receiver`.
    template <class Receiver>
    void bind(MenuId id, Receiver* receiver, void (Receiver::*handler)())
    {
        bindHandler(id, receiver, [receiver, handler] { (receiver->*handler)(); });
    }
    template <class Handler>
    void bind(MenuId id, QObject* receiver, Handler&& handler)
    {
        bindHandler(id, receiver, std::function<void()>(std::forward<Handler>(handler)));
    }
    // Toolbar image icone(index); a click triggers the menu item of the
    // same row of the toolbar table.
    QToolButton& icon(IconId id) const;
    // Règle, Outil vitesse, Outil accélération: raised while their tool is on.
    void setIconRaised(IconId id, bool raised);

    // ---- Command state ----
    void setCommandCode(int code);
    int commandCode() const { return session_.commandCode; }
    // The code before the last setCommandCode (Echelle looks for 10).
    int previousCommandCode() const { return previousCommandCode_; }

    // ---- Shared routines ----
    // Rebuilds the whole picture from the stored state.
    void redrawScene();
    // Returns scene, run state, modes and scales to the start-up state, then
    // emits sceneReset() so that each command group resets its own state.
    void resetScene();
    // The Resize handling: canvas coordinates from the held corners, the
    // fixed drawing area, control placement, redrawScene, status bar shown.
    void applyResize();
    // The full redraw of the scene, once the scene engineer provides it; the
    // shell's short redraw (frame, labels, trajectory dots) is used until then.
    void setSceneRedraw(std::function<void(Surface&)> redraw);

    // ---- Status bar ----
    void setStatusPrompt(const QString& text);  // panel 1
    void restoreDefaultPrompt();
    QString statusPrompt() const;
    // Panel 2; empty -> "Sans nom". A redraw at the normal scale writes it
    // again from sceneNamed and mainDialog.fileName.
    void setSceneName(const QString& name);
    QString sceneNameText() const;
    void setStatusDate(const QString& text);  // panel 3
    static QString defaultPrompt();

    // ---- Controls ----
    LabelStrip& strip() const { return *labelStrip_; }       // cadre3
    ScaleBox& scale() const { return *scaleBox_; }           // cadreechelle
    ValuesPanel& values() const { return *valuesPanel_; }    // Cadre2 "Valeurs"
    StatusPanels& status() const { return *statusPanels_; }  // the status bar
    QLabel& helpLabel() const { return *helpLabel_; }        // lblaid
    QLineEdit* scaleBox() const;                             // txtechelle
    QWidget* scaleFrame() const;                             // cadreechelle
    QWidget* valuesPanel() const;                            // Cadre2
    QWidget* labelStrip() const;                             // cadre3
    QWidget* toolbarFrame() const;                           // Cadre1
    // Width of the grid at start-up; resetScene gives it back to the grid.
    int gridDesignWidth() const { return gridDesignWidth_; }
    QPushButton& runButton(RunButton id) const;

    // Refreshes lbldt, lblm, lblq, lblg from the parameters and formats.
    void refreshParameterLabels();
    // Refreshes the scale box from the position scale (valueFormat).
    void refreshScaleBox();
    // Places the run buttons, the Valeurs panel and the status panels for the
    // current drawing area (first steps of the redraw).
    void layoutForRedraw();

    // ---- Geometry: canvas units <-> pixels of the client area ----
    // For placing controls: always the normal scale (0, 0)-(12000, 8010),
    // so a zoom does not move them. Drawing uses canvas()->toPixel().
    QPointF toPixels(QPointF canvasPoint) const;
    QRectF toPixels(const QRectF& canvasRect) const;
    QPointF toCanvas(QPointF pixelPoint) const;

    // ---- Versions ----
    bool isSimplified() const { return session_.simplified; }
    // The simplified or complete menu version (hides items, switches the
    // formats, ticks); ends with redrawScene.
    void setSimplified(bool simplified);

    // ---- Keyboard ----
    // Key handlers run in the order added, after F1; a handler returns true
    // when it used the key (text-move selection, print wait...). An Esc no
    // handler used emits escapePressed().
    void addKeyHandler(std::function<bool(QKeyEvent*)> handler);

    // ---- Command groups ----
    // Keeps a command group alive as long as the window.
    void addCommandGroup(std::unique_ptr<QObject> group);
    // Builds a group T(MainWindow&, args...) and keeps it.
    template <class T, class... Args>
    T& addCommands(Args&&... args)
    {
        auto group = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& ref = *group;
        addCommandGroup(std::move(group));
        return ref;
    }

    // "&Nouveau": the reset, a clean canvas, the Resize handling, then the
    // hook (the preset frame of the parameters). Other commands that start
    // a new scene call it too.
    void newScene();
    void setNewSceneHook(std::function<void()> hook) { newSceneHook_ = std::move(hook); }
    // Runs Quit: settings file written, secondary windows closed, program ended.
    void quit();

signals:
    // Esc while no key handler used it (the run driver ends a run with it).
    void escapePressed();
    // F1 or "&Aide contextuelle": the help window opens on commandCode().
    void helpRequested();
    // After resetScene: command groups reset their own state (pointer modes,
    // graph windows, tool lists...).
    void sceneReset();
    // The menu version changed (the parameter dialog hides or shows its
    // "q" and "g" tabs).
    void versionChanged(bool simplified);
    // The window was minimised: graph windows and OPTIONT close.
    void minimised();
    // Quit is under way: secondary windows close.
    void quitting();
    // The window got the focus back (graph windows clear their repaint flag).
    void gotFocus();
    // Emitted at the start and at the end of redrawScene.
    void redrawStarted();
    void redrawn();
    // End of the Resize handling: frames of other groups that sit beside the
    // scale box (cadreB) or over the canvas take their places from it.
    void controlsPlaced();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startUp();
    void buildControls();
    void placeControls();
    void applyResetToControls();
    void bindHandler(MenuId id, QObject* receiver, std::function<void()> handler);

    Session session_;
    std::unique_ptr<Dialogs> dialogs_;
    int previousCommandCode_ = 10;
    int gridDesignWidth_ = 0;
    bool quitting_ = false;

    CanvasWidget* canvas_ = nullptr;
    Grid* grid_ = nullptr;
    QWidget* client_ = nullptr;
    LabelStrip* labelStrip_ = nullptr;
    ScaleBox* scaleBox_ = nullptr;
    ValuesPanel* valuesPanel_ = nullptr;
    StatusPanels* statusPanels_ = nullptr;
    Toolbar* toolbar_ = nullptr;
    QLabel* helpLabel_ = nullptr;  // lblaid
    std::array<QPushButton*, 3> runButtons_{};

    // Indexed by MenuId; menus_ holds nullptr for an item without sub-items.
    std::array<QAction*, kMenuIdCount> actions_{};
    std::array<QMenu*, kMenuIdCount> menus_{};
    ShellCommands* shellCommands_ = nullptr;
    std::vector<std::unique_ptr<QObject>> groups_;
    std::vector<std::function<bool(QKeyEvent*)>> keyHandlers_;
    std::function<void(Surface&)> sceneRedraw_;
    std::function<void()> newSceneHook_;
};

}  // namespace vortilo
