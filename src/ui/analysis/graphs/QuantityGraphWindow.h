#pragma once

#include "ui/analysis/graphs/TimeGraphWindow.h"

namespace vortilo {

// fenetre1 or fenetre2: plots the quantity its number is assigned (x, y, vx
// or vy against time). The two windows differ only by their number, their
// first caption and their first quantity label.
class QuantityGraphWindow : public TimeGraphWindow {
    Q_OBJECT

public:
    QuantityGraphWindow(MainWindow& window, int number);

    int number() const { return number_; }
    GraphQuantity quantity() const;

    // GraphWindowView: open while a quantity is assigned.
    bool isOpen() const override;
    // The graph routine: axes for the quantity, or the message "Tracé de ...
    // impossible" when it stays 0, which frees the windows that show it.
    void refresh() override;
    QPointF graphPoint(int i, double t) const override;

signals:
    // The quantity could not be plotted and was taken off the windows.
    void graphDropped(GraphQuantity quantity);

private:
    int number_;
    std::optional<GraphAxis> value_;
};

}  // namespace vortilo
