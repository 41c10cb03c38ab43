#pragma once

#include "analysis/MeasureState.h"
#include <QObject>
#include <array>
#include <memory>

namespace vortilo {

class MainWindow;
class QuantityGraphWindow;
class SceneRedraw;
class TetaGraphWindow;
class TetaPointer;

// The "F&enêtres" menu: x(t), y(t), vx(t), vy(t) in the two general graph
// windows, téta(t) in its own window, and "&Supprimer". Owns the three
// windows and hands them to the redraw, which plots them.
class GraphCommands : public QObject {
    Q_OBJECT

public:
    GraphCommands(MainWindow& window, SceneRedraw& redraw);
    ~GraphCommands() override;

    QuantityGraphWindow& graphWindow(int number) const;  // fenetre1, fenetre2
    TetaGraphWindow& tetaWindow() const { return *teta_; }
    TetaPointer& tetaPointer() const { return *pointer_; }

    // "x(t)" ...: a toggle; the quantity takes a free window when it has one.
    void chooseQuantity(GraphQuantity quantity);
    // "téta(t)".
    void chooseTeta();
    // "&Supprimer": no graph left, the three windows closed.
    void deleteGraphs();

private:
    void closedByUser(int number);
    void tetaClosedByUser();
    // Minimised main window: every graph off and its window closed.
    void closeAll();
    // A window without a quantity is not left on the screen.
    void hideFreeWindows();
    void sceneReset();

    MainWindow& w_;
    SceneRedraw& redraw_;
    std::array<std::unique_ptr<QuantityGraphWindow>, 2> windows_;
    std::unique_ptr<TetaGraphWindow> teta_;
    TetaPointer* pointer_ = nullptr;
};

}  // namespace vortilo
