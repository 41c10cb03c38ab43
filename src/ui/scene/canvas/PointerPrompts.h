#pragma once

#include <QString>

namespace vortilo {

// The status-bar texts (panel 1) of the pointer modes.
enum class PointerPrompt : int {
    Idle,
    Segment,
    Rectangle,
    Circle,
    Freehand,
    Eraser,
    Text,
    MoveTextSelect,
    MoveTextFollow,
    Delete,
    Origin,
    NewOrigin,
    Zoom,
    Velocity,
    ForceAdd,
    ForceMove,
    PositionTool,
    DistanceTool,
    VelocityTool,
    AccelerationTool,
    EnergyPoint,
    ScaleEntry,
};

QString pointerPrompt(PointerPrompt which);

}  // namespace vortilo
