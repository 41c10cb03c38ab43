#pragma once

#include "analysis/MeasureState.h"
#include <QString>

namespace vortilo {

// What choosing "x(t)", "y(t)", "vx(t)" or "vy(t)" did.
struct GraphChoice {
    enum class Outcome {
        Assigned,  // the quantity got window `window`
        NoWindow,  // both windows were taken: nothing assigned
        Removed    // it was shown: untick it, window `window` (0: none) is free
    };
    Outcome outcome = Outcome::NoWindow;
    int window = 0;
};

// The item acts as a toggle. A quantity not shown takes the window that
// still shows it from an earlier scene, else window 1 when free, else
// window 2 when free.
GraphChoice chooseGraph(GraphAssignment& graphs, GraphQuantity quantity);

// "Supprimer" and a minimised main window: both windows free, nothing ticked.
void clearGraphs(GraphAssignment& graphs);

// The user closed window 1 or 2: it is free and the quantity it showed is
// no longer ticked. Returns that quantity.
GraphQuantity graphWindowClosed(GraphAssignment& graphs, int window);

// A quantity that cannot be plotted: the windows that show it are freed and
// it is unticked. The other window keeps its graph.
void dropGraph(GraphAssignment& graphs, GraphQuantity quantity);

// The texts of a quantity: window caption "x(t)", axis name "x(m)", label
// "x(m) :" and the message "Tracé de x(t) impossible".
QString graphCaption(GraphQuantity quantity);
QString graphAxisName(GraphQuantity quantity);
QString graphLabel(GraphQuantity quantity);
QString graphImpossibleMessage(GraphQuantity quantity);

}  // namespace vortilo
