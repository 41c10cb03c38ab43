#pragma once

#include "render/scene/MarkerPainter.h"
#include "simulation/RunEngine.h"
#include <QObject>
#include <QTimer>

namespace vortilo {

class CanvasInteraction;
class MagneticFrame;
class MainWindow;

// Drives the trajectory run ("Tracé") from its own timer, with no loop: menus,
// the run buttons and Esc are handled between two ticks. Without temporisation
// each tick runs as many steps as fit in about 10 ms, then draws the new
// markers and refreshes the value labels once; with temporisation each tick
// computes and draws one point.
class RunDriver : public QObject {
    Q_OBJECT

public:
    // The run puts the pointer modes and the B frame away.
    RunDriver(MainWindow& window, CanvasInteraction& canvas, MagneticFrame& magneticFrame);
    ~RunDriver() override;

    // The Tracé command (mnutracé, icon 16).
    void trace();

    // Run control: each only changes the engine's flags (and the timer).
    void pause();   // "Stopper"
    void resume();  // "Relancer": labels again, then resume when paused
    void applyImpulse(double factor);
    void finish();  // "Fin" and Esc
    // The temporisation's interval changed: a paced run takes it at once.
    void followInterval();
    // A scene reset during a run: the run stops without keeping its points.
    void abandonForReset();

    bool isRunning() const { return engine_.isRunning(); }
    const RunEngine& engine() const { return engine_; }
    const QTimer& timer() const { return timer_; }

signals:
    // The run is over (end, abandoned error or scene reset).
    void runEnded();

private:
    void startRun();
    void onTick();
    void advanceTick();
    void endSteps();
    void abandonCleanUp();
    // Ends a run that is still going at once, keeping its points.
    void endEngine();
    void showRunLabels();
    void refreshValueLabels();
    void startTimer();
    void stopTimer();
    int wantedInterval() const;

    MainWindow& w_;
    CanvasInteraction& canvas_;
    MagneticFrame& magneticFrame_;
    RunEngine engine_;
    MarkerPainter painter_;
    QTimer timer_;
    bool ticking_ = false;
    int lastDrawn_ = 0;
    double drawNsPerPoint_ = 0;  // measured on the last tick that drew enough points
};

}  // namespace vortilo
