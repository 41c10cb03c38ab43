/*
 * Creates the two quantity graph windows and the téta window with its pointer, registers them with
 * the scene redraw in plotting order, and binds the F&enêtres items. The session's graph
 * assignment holds the state. Each command changes it through the analysis functions, sets the
 * menu ticks from it, and redraws the scene. A user closing a quantity window clears its graph
 * from the assignment, while minimising or quitting clears every graph and hides the windows. A
 * scene reset only hides the téta window.
 */
#include "ui/analysis/graphs/GraphCommands.h"

#include "analysis/GraphAssignment.h"
#include "shell/CommandCode.h"
#include "ui/analysis/graphs/GraphMenu.h"
#include "ui/analysis/graphs/QuantityGraphWindow.h"
#include "ui/analysis/graphs/TetaGraphWindow.h"
#include "ui/analysis/graphs/TetaPointer.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"

#include <QAction>

namespace vortilo {

namespace {
constexpr MenuId kGraphItems[] = {MenuId::mnux, MenuId::mnuy, MenuId::mnuvx, MenuId::mnuvy,
                                  MenuId::mnuteta};
}

GraphCommands::GraphCommands(MainWindow& window, SceneRedraw& redraw) : w_(window), redraw_(redraw)
{
    for (int number : {1, 2}) {
        // Number 1 goes to windows_[0] and 2 to windows_[1]; graphWindow maps any number other
        // than 2 to the first.
        auto& slot = windows_[std::size_t(number - 1)];
        slot = std::make_unique<QuantityGraphWindow>(window, number);
        // The number is captured by value, so each window reports its own index to closedByUser.
        connect(slot.get(), &GraphWindow::closedByUser, this,
                [this, number] { closedByUser(number); });
        connect(slot.get(), &QuantityGraphWindow::graphDropped, this,
                &GraphCommands::hideFreeWindows);
    }
    teta_ = std::make_unique<TetaGraphWindow>(window);
    connect(teta_.get(), &GraphWindow::closedByUser, this, &GraphCommands::tetaClosedByUser);
    // closeQuietly only hides the window and emits no closedByUser, so tetaShown and the téta tick
    // are left as they were.
    connect(teta_.get(), &TetaGraphWindow::graphDropped, teta_.get(), &GraphWindow::closeQuietly);
    pointer_ = new TetaPointer(window, *teta_);
    // The redraw plots the first graph, then the second, then téta(t).
    redraw.addGraphWindow(windows_[0].get());
    redraw.addGraphWindow(windows_[1].get());
    redraw.addGraphWindow(teta_.get());

    window.bind(MenuId::mnux, this, [this] { chooseQuantity(GraphQuantity::X); });
    window.bind(MenuId::mnuy, this, [this] { chooseQuantity(GraphQuantity::Y); });
    window.bind(MenuId::mnuvx, this, [this] { chooseQuantity(GraphQuantity::Vx); });
    window.bind(MenuId::mnuvy, this, [this] { chooseQuantity(GraphQuantity::Vy); });
    window.bind(MenuId::mnuteta, this, &GraphCommands::chooseTeta);
    window.bind(MenuId::mnusupprfenetre, this, &GraphCommands::deleteGraphs);

    connect(&w_, &MainWindow::minimised, this, &GraphCommands::closeAll);
    connect(&w_, &MainWindow::quitting, this, &GraphCommands::closeAll);
    connect(&w_, &MainWindow::sceneReset, this, &GraphCommands::sceneReset);
}

// The windows are unregistered here, before the unique_ptr members destroy them, so the redraw is
// left holding no pointer to a deleted window.
GraphCommands::~GraphCommands()
{
    for (auto& window : windows_) redraw_.removeGraphWindow(window.get());
    redraw_.removeGraphWindow(teta_.get());
}

QuantityGraphWindow& GraphCommands::graphWindow(int number) const
{
    return *windows_[number == 2 ? 1 : 0];
}

void GraphCommands::chooseQuantity(GraphQuantity q)
{
    GraphAssignment& graphs = w_.session().measure.graphs;
    const GraphChoice choice = chooseGraph(graphs, q);
    // The item ticks itself when clicked: it shows the flag instead.
    w_.action(graphItem(q)).setChecked(graphs.isShown(q));
    switch (choice.outcome) {
    // NoWindow skips the scene redraw; only the menu tick has been updated.
    case GraphChoice::Outcome::NoWindow: return;
    case GraphChoice::Outcome::Assigned:
        graphWindow(choice.window).setWindowTitle(graphCaption(q));
        break;
    // A removed quantity can leave its window without one, and hideFreeWindows hides any such
    // window.
    case GraphChoice::Outcome::Removed: hideFreeWindows(); break;
    }
    w_.redrawScene();
}

void GraphCommands::chooseTeta()
{
    Session& s = w_.session();
    // The code stays GraphY unless the trajectory is not yet measured, in which case it is
    // switched to Position below.
    w_.setCommandCode(commands::GraphY);
    w_.action(MenuId::mnuteta).setChecked(true);
    s.measure.graphs.tetaShown = true;
    w_.redrawScene();
    // With a measured trajectory the strip is left as it was; otherwise it shows the t and téta
    // captions for the pointer.
    if (s.trajectory.measured) return;
    // 90: F1 then gives the help of the measuring tools, which the pointer is.
    w_.setCommandCode(commands::Position);
    LabelStrip& strip = w_.strip();
    strip.setCaption(StripSlot::V, QStringLiteral("t(s)"));
    strip.setCaption(StripSlot::Alpha, QStringLiteral("téta(°)"));
    strip.setShown({StripSlot::V, StripSlot::Alpha}, true);
    strip.setShown({StripSlot::Vx, StripSlot::Vy}, false);
}

void GraphCommands::deleteGraphs()
{
    clearGraphs(w_.session().measure.graphs);
    for (auto& window : windows_) window->closeQuietly();
    teta_->closeQuietly();
    for (MenuId id : kGraphItems) w_.action(id).setChecked(false);
    // This redraw is the only step that differs from closeAll.
    w_.redrawScene();
}

void GraphCommands::closedByUser(int number)
{
    GraphAssignment& graphs = w_.session().measure.graphs;
    const GraphQuantity q = graphWindowClosed(graphs, number);
    // None means the closed window held no quantity, so no menu item changes.
    if (q != GraphQuantity::None) w_.action(graphItem(q)).setChecked(graphs.isShown(q));
}

void GraphCommands::tetaClosedByUser()
{
    w_.session().measure.graphs.tetaShown = false;
    w_.action(MenuId::mnuteta).setChecked(false);
}

void GraphCommands::closeAll()
{
    clearGraphs(w_.session().measure.graphs);
    for (auto& window : windows_) window->closeQuietly();
    teta_->closeQuietly();
    for (MenuId id : kGraphItems) w_.action(id).setChecked(false);
}

void GraphCommands::hideFreeWindows()
{
    for (auto& window : windows_)
        if (window->quantity() == GraphQuantity::None) window->closeQuietly();
}

void GraphCommands::sceneReset()
{
    // The angles of the last pendulum mean nothing to the new scene, and
    // téta(t) is off until a pendulum is set up again. The two other windows
    // keep their quantities for the next trajectory.
    teta_->closeQuietly();
}

}  // namespace vortilo
