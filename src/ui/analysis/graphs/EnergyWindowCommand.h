#pragma once

#include <QObject>
#include <memory>

namespace vortilo {

class EnergyWindow;
class MainWindow;
class Surface;

// Energies > "&Fenêtre": the kinetic, potential and mechanical energies of
// the trajectory as a bar chart against the point number, in the énergie
// window.
class EnergyWindowCommand : public QObject {
    Q_OBJECT

public:
    explicit EnergyWindowCommand(MainWindow& window);
    ~EnergyWindowCommand() override;

    EnergyWindow& energyWindow() const { return *window_; }
    void showEnergies();

private:
    // The two checks of every energy command, with their messages.
    bool checksPass();
    // The chart again after a resize, when the session still has one.
    void redrawChart(Surface& surface);

    MainWindow& w_;
    std::unique_ptr<EnergyWindow> window_;
};

}  // namespace vortilo
