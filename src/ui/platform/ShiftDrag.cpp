/*
 * Moves a widget by the pointer's global displacement between successive Shift-only moves, keeping
 * the previous position as the anchor between calls.
 */
#include "ui/platform/ShiftDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace vortilo {

bool ShiftDrag::follow(QWidget& widget, const QMouseEvent& event)
{
    if (event.modifiers() != Qt::ShiftModifier) {
        anchor_.reset();
        return false;
    }
    const QPointF global = event.globalPosition();
    if (anchor_) {
        QPoint next = widget.pos() + (global - *anchor_).toPoint();
        if (const QWidget* p = widget.parentWidget()) {
            // When the widget is larger than its parent, max(0, …) pins it at 0.
            next.setX(std::clamp(next.x(), 0, std::max(0, p->width() - widget.width())));
            next.setY(std::clamp(next.y(), 0, std::max(0, p->height() - widget.height())));
        }
        widget.move(next);
    }
    anchor_ = global;
    return true;
}

}  // namespace vortilo
