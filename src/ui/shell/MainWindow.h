#pragma once

#include "shell/Session.h"
#include <QMainWindow>
#include <QPointF>
#include <QRectF>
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
class LabelStrip;
class ScaleBox;
class ValuesPanel;
class StatusPanels;
class Toolbar;
class ShellCommands;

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
    // Every menu item by its control name ("mnutracé", "mnuparam", "mnucharge",
    // the parents too: "mnufenetres", "mnuchamp"...); nullptr for an unknown name.
    // When an item is triggered the window first sets its CommandCode (the
    // code of the menu table; items whose handler sets the code itself, like
    // mnucadre or mnuredessine, have none), then the slots connected by the
    // command groups run.
    QAction* action(const QString& controlName) const;
    // The sub-menu of a parent item (its action is action(name)).
    QMenu* menu(const QString& controlName) const;
    // Toolbar image icone(index), 0..21; a click triggers the menu item of the
    // same row.
    QToolButton* icon(int index) const;
    // Icons 18, 20 and 21: raised while their tool is on.
    void setIconRaised(int index, bool raised);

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
    void setStatusDate(const QString& text);    // panel 3
    StatusPanels* statusPanels() const { return statusPanels_; }
    static QString defaultPrompt();

    // ---- Controls ----
    // The labels of cadre3 (lblv, lblalpha, lblvx, lblvy, lblvx2, lblvy2 and
    // their lblval... values), of the scale box (lblunite, Etiquette1,
    // Etiquette2) and of the Valeurs panel (lbldt, lblm, lblq, lblg and the
    // Lblparam captions); nullptr for an unknown name.
    QLabel* label(const QString& name) const;
    QLineEdit* scaleBox() const;   // txtechelle
    QWidget* scaleFrame() const;   // cadreechelle
    QWidget* valuesPanel() const;  // Cadre2
    QWidget* labelStrip() const;   // cadre3
    QWidget* toolbarFrame() const; // Cadre1
    // Width of the grid at start-up; resetScene gives it back to the grid.
    int gridDesignWidth() const { return gridDesignWidth_; }
    // cmdstopper, cmdrelancer, cmdfin; nullptr for an unknown name.
    QPushButton* runButton(const QString& name) const;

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

    // Hook run by New after the reset (the preset frame of the parameters).
    void setNewSceneHook(std::function<void()> hook) { newSceneHook_ = std::move(hook); }
    void runNewSceneHook();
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
    // Emitted at the end of redrawScene.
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
    std::vector<QPushButton*> runButtons_;

    struct MenuItems;
    std::unique_ptr<MenuItems> menus_;
    ShellCommands* shellCommands_ = nullptr;
    std::vector<std::unique_ptr<QObject>> groups_;
    std::vector<std::function<bool(QKeyEvent*)>> keyHandlers_;
    std::function<void(Surface&)> sceneRedraw_;
    std::function<void()> newSceneHook_;
};

}  // namespace vortilo
