#pragma once

#include <vector>

namespace vortilo {

// A point kept by the distance tool (or the téta window's pointer), canvas units.
struct DistanceMark {
    float x = 0, y = 0;
};

// The results the measuring tools keep, drawn again by every redraw and
// emptied by "Effacer outils" and a new scene. Each list has a fixed capacity;
// an entry beyond it is refused (nothing recorded).
struct ToolLists {
    static constexpr int kPointCapacity = 51;  // trajectory-point lists
    static constexpr int kMarkCapacity = 11;   // distance marks
    std::vector<int> velocityPoints;           // trajectory point indexes
    std::vector<int> accelerationPoints;       // trajectory point indexes
    std::vector<int> energyPoints;             // trajectory point indexes
    std::vector<DistanceMark> distanceMarks;
};

// Quantity shown by a general time-graph window.
enum class GraphQuantity { None = 0, X = 1, Y = 2, Vx = 3, Vy = 4 };

// Which quantity each of the two general graph windows shows, and the téta(t) graph.
struct GraphAssignment {
    GraphQuantity window1 = GraphQuantity::None;
    GraphQuantity window2 = GraphQuantity::None;
    bool tetaShown = false;
};

// What the measuring and analysis commands keep between commands; reset with
// the scene.
struct MeasureState {
    float epOffset = 0;  // J, added to every potential energy
    ToolLists tools;
    GraphAssignment graphs;
};

}  // namespace vortilo
