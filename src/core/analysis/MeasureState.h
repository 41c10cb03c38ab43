#pragma once

namespace vortilo {

// What the measuring and analysis commands keep between commands; reset with
// the scene. The tool lists and the graph-window assignments join it.
struct MeasureState {
    float epOffset = 0;  // J, added to every potential energy
};

}  // namespace vortilo
