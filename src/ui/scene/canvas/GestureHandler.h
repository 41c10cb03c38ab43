#pragma once

#include "ui/scene/canvas/PointerMode.h"
#include <QPointF>
#include <QString>

namespace vortilo {

class CanvasInteraction;

// One mouse event as the canvas handlers pass it on.
struct GestureEvent {
    // Canvas units. A press has already been clamped into the drawing area
    // (less 50 units); a handler may move it further. Moves and releases come
    // as the mouse gave them: each gesture clamps where it needs to.
    QPointF at;
    Qt::MouseButton button = Qt::NoButton;  // press and release
    Qt::MouseButtons buttons;               // moves: the buttons held
    Qt::KeyboardModifiers modifiers;
    // Point tools (press with Measure and Velocity, Field or Rectangle): the
    // trajectory point nearest to `at`, 1..pointCount.
    int nearestPoint = 0;
    // A handler sets this to end the whole event here (no later step runs).
    bool stop = false;
};

// The part of a command group that carries out its canvas gestures. A group
// registers it under its PointerFlag with CanvasInteraction::addHandler; the
// canvas calls it at that flag's turn in the fixed order of each event:
//
//  press  : NewOrigin (then nothing more), Origin, Text, Measure (point
//           tools only: with Velocity, Field or Rectangle, nearestPoint set)
//  move   : Measure (then nothing more), Segment*, Rectangle*, Circle,
//           Zoom*, Velocity*, Force*, Field*, Freehand*   (* only while the
//           left button gesture is active)
//  release: ForceDrag, Measure, Velocity (without Measure), Zoom, Field
//           (without Measure), Force (then only the gesture state is
//           cleared), Segment, Rectangle, Circle (these three without
//           Measure)
//
// The press has already set the anchor, the move and release leave the end
// of gesture (anchor cleared, default prompt) to the canvas. A handler that
// throws AppError goes through reportError: retry, skip or reset of the
// pointer state. Handlers are not owned; they live as long as the window.
class GestureHandler {
public:
    virtual ~GestureHandler() = default;

    // Several handlers may share a flag (the measuring tools): only those
    // accepting the current modes are called.
    virtual bool accepts(const PointerMode& modes) const
    {
        (void)modes;
        return true;
    }
    virtual void press(CanvasInteraction& canvas, GestureEvent& event)
    {
        (void)canvas;
        (void)event;
    }
    virtual void move(CanvasInteraction& canvas, GestureEvent& event)
    {
        (void)canvas;
        (void)event;
    }
    virtual void release(CanvasInteraction& canvas, GestureEvent& event)
    {
        (void)canvas;
        (void)event;
    }
    // Status prompt shown when the mode is armed with CanvasInteraction::arm.
    virtual QString prompt(const PointerMode& modes) const
    {
        (void)modes;
        return {};
    }
};

}  // namespace vortilo
