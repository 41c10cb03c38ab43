/*
 * Turns the measured points into the export table for images 0 to lastImage. Each image adds one
 * flat row to cells: t, then x and shown y of point 1, then point 2 as well when two points are
 * ticked. Positions are measured from the reference in rows, and y takes the sign of the chosen
 * orientation.
 */
#include "acquisition/AcquisitionExport.h"

#include "acquisition/AcquisitionReadout.h"

#include <algorithm>

namespace vortilo {

ExportTable acquisitionTable(const MeasuredPoints& points, const AcquisitionState& a,
                             const AcquisitionRows& rows)
{
    ExportTable table;
    table.source = rows.source;
    table.yAxisDown = a.yAxisDown;
    table.columns = a.twoPoints ? ExportTable::Columns::TwoPoints : ExportTable::Columns::OnePoint;
    // A lastImage of -1 (nothing pointed) gives zero rows; the max keeps a more negative value
    // from turning into a huge reserve.
    const int count = std::max(rows.lastImage + 1, 0);
    table.cells.reserve(std::size_t(count) * std::size_t(table.columnCount()));
    auto shownY = [&](double y) { return shownAcquisitionY(y, rows.referenceY, a.yAxisDown); };
    for (int i = 0; i < count; ++i) {
        const PointedImage p = points.at(i);
        // t is dt times the index: with dt = 0.04 s, image 3 is at 0.12 s.
        table.cells.insert(table.cells.end(), {rows.dt * i, p.x1 - rows.referenceX, shownY(p.y1)});
        if (a.twoPoints)
            table.cells.insert(table.cells.end(), {p.x2 - rows.referenceX, shownY(p.y2)});
    }
    return table;
}

}  // namespace vortilo
