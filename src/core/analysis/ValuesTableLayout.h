#pragma once

namespace vortilo {

// The values table: which points it lists and how large it is drawn.

// Marker styles 4, 5 and 7 mark every tenth point: the table lists those.
int valuesTableStep(int markerStyle);
// Rows of the table for N stored points, the header row included.
int valuesTableRowCount(int pointCount, int markerStyle);

inline constexpr int kValuesTableColumns = 7;
inline constexpr int kValuesTableVisibleRows = 11;
// The design size of the table, in the canvas's units.
inline constexpr double kValuesTableDesignWidth = 5160;
inline constexpr double kValuesTableDesignHeight = 2850;
inline constexpr double kValuesTableReferenceHeight = 8700;

struct ValuesTableGeometry {
    double width = 0;   // canvas units
    double height = 0;  // canvas units
    bool verticalBar = false;
    bool horizontalBar = false;
    int visibleRows = 0;  // rows sharing the height
};

// Size of a table of `rows` rows (header included) in a window of the given
// size, all in canvas units. firstDisplay: the first display since the scene
// was reset, which adds a horizontal scroll bar in a window smaller than the
// reference height.
ValuesTableGeometry valuesTableGeometry(int rows, double windowWidth, double windowHeight,
                                        bool firstDisplay);

}  // namespace vortilo
