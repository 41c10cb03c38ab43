#pragma once

#include <QObject>

namespace vortilo {

class FrameCommands;
class MainWindow;
class RunDriver;

// "Comparer à la &mesure" (Trajectoire menu): the measured trajectory in the
// store becomes the reference, the model starts from its first point with
// the velocity measured there, and each "Tracé" then draws the model over
// the measured points. After a run the strip shows "écart(m)", the
// root-mean-square distance between the model and the measured points at
// the same times. A scene reset ends the comparison.
class CompareCommands : public QObject {
    Q_OBJECT

public:
    CompareCommands(MainWindow& window, RunDriver& driver, FrameCommands& frame);

    void compare();
    // The item is enabled while the store holds a measured trajectory.
    void refreshEnabled();
    // "écart(m)" in the strip when the store holds a model (not during a run).
    void showDeviation();

private:
    void runEnded();
    void endComparison();

    MainWindow& w_;
    RunDriver& driver_;
};

}  // namespace vortilo
