#pragma once

#include "ui/scene/canvas/GestureHandler.h"
#include <QPointF>
#include <optional>

namespace vortilo {

class ToolCommands;

// The canvas gestures of the measuring tools; the commands that arm them are
// in ToolCommands.

// "Position": a dotted crosshair follows the pointer with the world
// coordinates under it; a left click leaves the tool.
class PositionGesture : public GestureHandler {
public:
    explicit PositionGesture(ToolCommands& owner) : owner_(owner) {}
    bool accepts(const PointerMode& m) const override;
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    void release(CanvasInteraction& canvas, GestureEvent& event) override;
    // The crosshair shown now, erased when the tool ends.
    void erase(CanvasInteraction& canvas);

private:
    ToolCommands& owner_;
    std::optional<QPointF> shownAt_;
};

// "Distance" and "Angle": drag from a first point; a click without a drag
// keeps a mark for the distance tool.
class TwoPointGesture : public GestureHandler {
public:
    explicit TwoPointGesture(ToolCommands& owner) : owner_(owner) {}
    bool accepts(const PointerMode& m) const override;
    void move(CanvasInteraction& canvas, GestureEvent& event) override;
    void release(CanvasInteraction& canvas, GestureEvent& event) override;

private:
    void showValue(CanvasInteraction& canvas, QPointF at);
    ToolCommands& owner_;
};

// "Vitesse" and "Accélération": a press draws the vector at the nearest point.
class VectorToolGesture : public GestureHandler {
public:
    explicit VectorToolGesture(ToolCommands& owner) : owner_(owner) {}
    bool accepts(const PointerMode& m) const override;
    void press(CanvasInteraction& canvas, GestureEvent& event) override;
    // The tool stays on for the next click: its prompt stays too.
    void release(CanvasInteraction& canvas, GestureEvent& event) override;

private:
    ToolCommands& owner_;
};

}  // namespace vortilo
