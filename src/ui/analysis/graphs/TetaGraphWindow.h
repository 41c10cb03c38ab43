#pragma once

#include "ui/analysis/graphs/TimeGraphWindow.h"

namespace vortilo {

// The téta window ("téta = f(t)"): the pendulum's angle against time, 10
// units for the initial angle. Its pointer (TetaPointer) reads times,
// durations and angles on it.
class TetaGraphWindow : public TimeGraphWindow {
    Q_OBJECT

public:
    explicit TetaGraphWindow(MainWindow& window);

    // GraphWindowView: open while téta(t) is ticked or the window is shown.
    bool isOpen() const override;
    // The téta graph routine; an initial angle of 0 gives "Tracé de téta(t)
    // impossible" and the graph is unticked.
    void refresh() override;
    QPointF graphPoint(int i, double t) const override;

signals:
    void graphDropped();
};

}  // namespace vortilo
