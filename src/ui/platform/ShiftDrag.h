#pragma once

#include <QPointF>
#include <optional>

class QMouseEvent;
class QWidget;

namespace vortilo {

// A table laid over the canvas follows the pointer while Shift alone is held:
// the pointer keeps its place on the table, and the table stays inside its
// parent so that it can always be reached again.
class ShiftDrag {
public:
    // Moves the widget for this pointer move; false when Shift alone is not
    // held (the move is then the widget's own).
    bool follow(QWidget& widget, const QMouseEvent& event);

private:
    std::optional<QPointF> anchor_;  // global position of the last move
};

}  // namespace vortilo
