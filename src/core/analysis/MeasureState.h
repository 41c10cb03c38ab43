#pragma once

#include <array>
#include <cstddef>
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
inline constexpr int kGraphQuantities = 4;

// Which quantity each of the two general graph windows shows, and which graphs
// are ticked in the menu. A new scene unticks them all but the windows keep
// their quantities, drawn again from the next trajectory.
struct GraphAssignment {
    GraphQuantity window1 = GraphQuantity::None;
    GraphQuantity window2 = GraphQuantity::None;
    std::array<bool, kGraphQuantities> shownFlags{};  // x, y, vx, vy ticked
    bool tetaShown = false;

    bool isShown(GraphQuantity q) const
    {
        return q != GraphQuantity::None && shownFlags[std::size_t(q) - 1];
    }
    void setShown(GraphQuantity q, bool shown)
    {
        if (q != GraphQuantity::None) shownFlags[std::size_t(q) - 1] = shown;
    }
    // Window 1 or 2.
    GraphQuantity& window(int number) { return number == 2 ? window2 : window1; }
    GraphQuantity window(int number) const { return number == 2 ? window2 : window1; }
};

// What the measuring and analysis commands keep between commands; reset with
// the scene.
struct MeasureState {
    float epOffset = 0;  // J, added to every potential energy
    ToolLists tools;
    GraphAssignment graphs;
};

// A new scene: tool lists and offset emptied, graph ticks cleared; the graph
// windows keep their quantities.
inline void resetMeasure(MeasureState& m)
{
    const GraphAssignment kept = m.graphs;
    m = MeasureState{};
    m.graphs.window1 = kept.window1;
    m.graphs.window2 = kept.window2;
}

}  // namespace vortilo
