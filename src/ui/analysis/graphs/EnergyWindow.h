#pragma once

#include "ui/analysis/graphs/GraphWindow.h"
#include <functional>

namespace vortilo {

// The énergie window ("Energies"): the drawing surface of the energy bar
// chart, user scale (-1, 13)-(11, -1), with two help labels whose tool tips
// give the sampling step and the largest energy.
class EnergyWindow : public GraphWindow {
    Q_OBJECT

public:
    explicit EnergyWindow(MainWindow& window);

    QLabel* stepLabel() const { return stepLabel_; }      // lblaidex
    QLabel* energyLabel() const { return energyLabel_; }  // lblaidey "Emax"
    // What a resize draws again (the chart, from the session).
    void setRedraw(std::function<void(Surface&)> redraw) { redraw_ = std::move(redraw); }

protected:
    void redrawContents() override;

private:
    QLabel* stepLabel_ = nullptr;
    QLabel* energyLabel_ = nullptr;
    std::function<void(Surface&)> redraw_;
};

}  // namespace vortilo
