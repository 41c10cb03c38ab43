/*
 * Builds and shows the force table in the window's grid, and hides it again. showForceTable puts
 * the view back to normal size and fills a header row. It then adds one row per entry from
 * forceTableRows, with two extra columns for the turned axes when the axis angle is not zero.
 * Finally it sizes the grid through forceTableSize and pins it under the top-right corner of the
 * drawing area. The table's status prompt is the state both functions share: hideForceTable
 * restores the default prompt only while that prompt is still the table's.
 */
#include "ui/forces/ForceTable.h"

#include "forces/ForceListEditing.h"
#include "forces/ForceTableRows.h"
#include "shell/CommandCode.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/platform/Grid.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include <QScrollBar>
#include <algorithm>

namespace vortilo {

namespace {

// Converts window pixels to twips for forceTableSize; its result comes back to pixels through
// shell::twipsToPixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kTableHeightTwips = 1005;
// Rows that fit in the fixed height, header included; one more row brings the vertical scroll bar.
constexpr int kVisibleRows = 3;

QString tablePrompt() { return QStringLiteral("Click droit sur le tableau pour l'effacer"); }

}  // namespace

QString forceTableHeader(int col)
{
    static const char* const headers[] = {"", "F(N)", "a(°)", "Fx(N)", "Fy(N)", "F'x(N)", "F'y(N)"};
    // Column 0 heads the names and is blank; any index outside 0..6 gives an empty text.
    return col >= 0 && col < 7 ? QString::fromUtf8(headers[col]) : QString();
}

QSize forceTableSize(int rows, int cols, int baseWidthTwips, QSize windowTwips)
{
    // Example: base 3000 twips, 7 columns, 5 rows, window 16000 x 12000 twips. The width goes
    // 3000*7/5 = 4200, then 4305 for the scroll bar, then 4305*5.5/7 = 3382.5, rounded to 3383.
    // The height stays 1005; in a window under 10000 x 8500 it would be 1507.5, rounded to 1508.
    const bool turned = cols == 7;
    double width = baseWidthTwips;
    double height = kTableHeightTwips;
    if (turned) width = width * 7 / 5;
    // Room for the vertical scroll bar.
    if (rows > kVisibleRows) width = turned ? width * 41 / 40 : width * 21 / 20;
    if (windowTwips.width() > 15000 && windowTwips.height() > 11000) width = width * 5.5 / 7;
    if (windowTwips.width() < 10000 && windowTwips.height() < 8500) {
        width = width * 5 / 4;
        height = height * 3 / 2;
    }
    return QSize(int(width + 0.5), int(height + 0.5));
}

void hideForceTable(MainWindow& window)
{
    Grid* grid = window.grid();
    if (!grid) return;
    grid->hide();
    // The prompt of a table that is gone would be left standing.
    if (window.statusPrompt() == tablePrompt()) window.restoreDefaultPrompt();
}

void showForceTable(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frameCommands)
{
    Session& s = window.session();
    // The command code is NormalSize while the frame commands bring the view back, then ShowForces
    // for the table itself.
    if (s.frame.zoomFactor > 1) {
        window.setCommandCode(commands::NormalSize);
        frameCommands.normalSizeCommand();
    }
    window.setCommandCode(commands::ShowForces);
    canvas.modes().clearAll();

    Grid* grid = window.grid();
    if (!grid) return;
    const std::vector<ForceTableRow> rows = forceTableRows(s);
    // With no rows the grid is left as it was and no prompt is set, though the view size and the
    // pointer modes have already been reset.
    if (rows.empty()) return;

    const bool turned = s.frame.axisAngle != 0;
    const int cols = turned ? 7 : 5;
    const int rowCount = int(rows.size()) + 1;
    grid->setRows(0);  // no text of an earlier table is left behind
    grid->setCols(cols);
    grid->setRows(rowCount);
    grid->setFixedCols(1);
    for (int c = 0; c < cols; ++c) grid->setCell(0, c, forceTableHeader(c));
    int r = 1;
    for (const ForceTableRow& row : rows) {
        const VectorComponents v = row.components;
        grid->setCell(r, 0, row.name);
        grid->setCell(r, 1, vectorlabels::valueText(window, row.magnitude));
        grid->setCell(r, 2, vectorlabels::angleText(window, row.angle));
        grid->setCell(r, 3, vectorlabels::valueText(window, v.x));
        grid->setCell(r, 4, vectorlabels::valueText(window, v.y));
        if (turned) {
            // The primed columns give each row's components in the turned axes.
            const VectorComponents p = rotatedComponents(v, s.frame.axisAngle);
            grid->setCell(r, 5, vectorlabels::valueText(window, p.x));
            grid->setCell(r, 6, vectorlabels::valueText(window, p.y));
        }
        ++r;
    }

    // Geometry.
    const QSize windowTwips(window.width() * kTwipsPerPixel, window.height() * kTwipsPerPixel);
    const QSize twips =
        forceTableSize(rowCount, cols, window.gridDesignWidth() * kTwipsPerPixel, windowTwips);
    const int width = shell::twipsToPixels(twips.width());
    const int height = shell::twipsToPixels(twips.height());
    const bool scrolls = rowCount > kVisibleRows;
    grid->setScrollBars(scrolls ? 2 : 0);
    grid->resize(width, height);
    const int frame = 2 * grid->frameWidth();
    // The height is split among at most three rows so that those fill the grid. For example, 67
    // pixels with a 2-pixel frame on each side leaves 63, giving rows of 21. The max keeps a row
    // at least one pixel high.
    const int rowHeight = std::max(1, (height - frame) / std::min(rowCount, kVisibleRows));
    for (int i = 0; i < rowCount; ++i) grid->setRowHeight(i, rowHeight);
    const int scrollRoom = scrolls ? grid->verticalScrollBar()->sizeHint().width() : 0;
    // Columns share the width left after the frame and, when the table scrolls, after the scroll
    // bar.
    const int colWidth = std::max(1, (width - frame - scrollRoom) / cols);
    for (int c = 0; c < cols; ++c) grid->setColumnWidth(c, colWidth);
    const WorldFrame& f = s.frame;
    const QPointF topRight = window.toPixels(QPointF(f.areaRight, f.areaTop));
    // The grid's right edge lines up with the right side of the drawing area and its top with the
    // area's top.
    grid->move(int(topRight.x()) - width, int(topRight.y()));
    grid->show();
    grid->raise();

    window.setStatusPrompt(tablePrompt());
    grid->setCurrentCell(1, 0);
}

}  // namespace vortilo
