/*
 * Chooses which points the values table lists and sizes the table from the window, in canvas
 * units.
 */
#include "analysis/ValuesTableLayout.h"

#include <algorithm>

namespace vortilo {

int valuesTableStep(int markerStyle)
{
    return markerStyle == 4 || markerStyle == 5 || markerStyle == 7 ? 10 : 1;
}

int valuesTableRowCount(int pointCount, int markerStyle)
{
    // 95 points with style 4 give 9 + 1 = 10 rows.
    return std::max(0, pointCount) / valuesTableStep(markerStyle) + 1;
}

ValuesTableGeometry valuesTableGeometry(int rows, double windowWidth, double windowHeight,
                                        bool firstDisplay)
{
    ValuesTableGeometry g;
    g.width = kValuesTableDesignWidth * kValuesTableColumns / 5;
    g.verticalBar = rows > kValuesTableVisibleRows;
    if (g.verticalBar) g.width = g.width * 41 / 40;  // room for the scroll bar
    if (windowWidth > 15000 && windowHeight > 11000) g.width = g.width * 5.5 / 7;
    g.visibleRows = std::clamp(rows, 1, kValuesTableVisibleRows);

    // The height scales with the window: a 4350-unit window gives k = 2 and a height of 1425. A
    // non-positive height keeps 2850.
    const double k = windowHeight > 0 ? kValuesTableReferenceHeight / windowHeight : 1;
    g.height = kValuesTableDesignHeight / k;
    g.horizontalBar = firstDisplay && k > 1;
    if (g.horizontalBar) g.height *= 1 + 1.0 / g.visibleRows;
    return g;
}

}  // namespace vortilo
