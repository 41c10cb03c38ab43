#pragma once

#include <QString>
#include <vector>

namespace vortilo {

// The windows that export, each with its own rules for the rows.
enum class ExportSource {
    MainWindow,   // a zero row before the rows; y axis up
    VideoWindow,  // rows from image 0; y axis as the acquisition chose
    ImageWindow,
};

// The four file kinds, numbered as exportKind and the save dialog's filter.
enum class ExportFormat { Excel = 1, RegressiDos = 2, RegressiWindows = 3, Synchronie = 4 };

// Whether an exportKind names one of the four file kinds.
bool isExportFormat(int exportKind);
// "xls", "rrr", "rw3", "txt".
QString exportExtension(ExportFormat format);

// What an export writes: one row per time, the position of one point (t, x,
// y), of two points (t, x1, y1, x2, y2), or for the main window's clipboard
// the point with its velocity and acceleration (t, x, y, vx, vy, ax, ay).
// Positions are already in the exported frame (origin and orientation
// applied by the source).
struct ExportTable {
    enum class Columns { OnePoint = 3, TwoPoints = 5, Motion = 7 };

    ExportSource source = ExportSource::MainWindow;
    Columns columns = Columns::OnePoint;
    bool yAxisDown = false;     // acquisition windows: the orientation chosen
    std::vector<double> cells;  // row after row

    int columnCount() const { return int(columns); }
    qsizetype rowCount() const { return qsizetype(cells.size()) / columnCount(); }
    const double* row(qsizetype i) const { return cells.data() + i * columnCount(); }
    bool twoPoints() const { return columns == Columns::TwoPoints; }
    // The main window writes a row of zeros (t = 0 at the origin, where every
    // run starts) before its rows; the acquisition windows start at image 0.
    bool zeroRow() const { return source == ExportSource::MainWindow; }
    // Rows a file holds, the zero row included.
    qsizetype fileRowCount() const { return rowCount() + (zeroRow() ? 1 : 0); }
};

}  // namespace vortilo
