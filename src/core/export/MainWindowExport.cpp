/*
 * Turns the main window's stored trajectory into export tables: one-point position rows for files,
 * and seven-column motion rows for the clipboard. Rows start at index 1 with time dt × index,
 * after the count of stored points is clamped to the store's capacity.
 */
#include "export/MainWindowExport.h"

#include <algorithm>

namespace vortilo {

namespace {

int storedPoints(const TrajectoryStore& t) { return std::clamp(t.pointCount, 0, t.capacity()); }

struct Reference {
    double x, y;
};

// Synchronie's positions are taken from the start point. A run never stores
// index 0 (the mobile starts at the origin); when index 0 holds a point (a
// hand-over from an acquisition), that point is the start.
Reference startPoint(const Session& s)
{
    const TrajectoryStore& t = s.trajectory;
    if (!t.x.empty() && (t.x[0] != 0 || t.y[0] != 0)) return {t.x[0], t.y[0]};
    return {s.frame.originX, s.frame.originY};
}

}  // namespace

ExportTable mainWindowFileTable(const Session& session, ExportFormat format)
{
    const TrajectoryStore& t = session.trajectory;
    // Synchronie measures positions from the start point; the other formats measure them from the
    // frame's origin.
    const Reference ref = format == ExportFormat::Synchronie
                              ? startPoint(session)
                              : Reference{session.frame.originX, session.frame.originY};
    ExportTable table;
    table.source = ExportSource::MainWindow;
    table.columns = ExportTable::Columns::OnePoint;
    const int last = storedPoints(t) - 1;
    table.cells.reserve(std::size_t(std::max(last, 0)) * 3);
    // With 4 stored points and dt 0.04, the rows are t = 0.04, 0.08 and 0.12; the writers add the
    // zero row.
    for (int i = 1; i <= last; ++i) {
        const auto k = std::size_t(i);
        table.cells.insert(table.cells.end(),
                           {session.params.dt * i, t.x[k] - ref.x, ref.y - t.y[k]});
    }
    return table;
}

ExportTable mainWindowClipboardTable(const Session& session)
{
    const TrajectoryStore& t = session.trajectory;
    const WorldFrame& f = session.frame;
    ExportTable table;
    table.source = ExportSource::MainWindow;
    table.columns = ExportTable::Columns::Motion;
    const int n = storedPoints(t);
    table.cells.reserve(std::size_t(n) * 7);
    for (int i = 1; i <= n; ++i) {
        const auto k = std::size_t(i);
        table.cells.insert(table.cells.end(),
                           {session.params.dt * i, f.shownX(t.x[k]), f.shownY(t.y[k]), t.vx[k],
                            t.vy[k], t.ax[k], t.ay[k]});
    }
    return table;
}

}  // namespace vortilo
