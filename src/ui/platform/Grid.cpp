/*
 * Wraps QTableWidget as a read-only, non-selectable grid whose row 0 and first fixedCols_ columns
 * are painted grey. Items are created lazily by setCell and styled when created. restyleAll
 * restyles existing items and creates blank items for empty fixed cells whenever the grid grows or
 * the fixed count changes. Right presses hide the grid, Shift moves go to ShiftDrag, and keys are
 * forwarded as a signal.
 */
#include "ui/platform/Grid.h"

#include "shell/AppError.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace vortilo {

namespace {
// The grey of header and fixed cells.
const QColor fixedBackground(192, 192, 192);
}

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Click droit pour effacer le tableau"));
    // Moves without a button arrive only with tracking on.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Both bars as needed, matching the initial scrollBars_ value of 3.
    setScrollBars(3);
}

void Grid::setCols(int cols)
{
    if (cols < 0) throw AppError(errors::InvalidCall);
    const int before = columnCount();
    setColumnCount(cols);
    // Only growth needs restyling: new fixed cells must get grey items. Shrinking just drops
    // cells.
    if (cols > before) restyleAll();
}

void Grid::setRows(int rows)
{
    if (rows < 0) throw AppError(errors::InvalidCall);
    const int before = rowCount();
    setRowCount(rows);
    if (rows > before) restyleAll();
}

void Grid::setFixedCols(int cols)
{
    // Negative values become 0. Restyling the whole grid also clears the grey from columns that
    // are no longer fixed, because styleCell gives them an empty brush.
    fixedCols_ = std::max(cols, 0);
    restyleAll();
}

void Grid::styleCell(QTableWidgetItem* item, int row, int col) const
{
    const bool fixed = row == 0 || col < fixedCols_;
    item->setBackground(fixed ? QBrush(fixedBackground) : QBrush());
    // Enabled only, so items are neither selectable nor editable.
    item->setFlags(Qt::ItemIsEnabled);
}

void Grid::restyleAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                styleCell(it, r, c);
            else if (r == 0 || c < fixedCols_) {
                // An empty fixed cell still needs its grey.
                auto* blank = new QTableWidgetItem;
                styleCell(blank, r, c);
                setItem(r, c, blank);
            }
}

void Grid::setCell(int row, int col, const QString& text)
{
    // setCell rejects cells outside the grid; cell() has no such check and returns an empty string
    // wherever no item exists.
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        throw AppError(errors::IndexOutOfRange);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        styleCell(it, row, col);
        setItem(row, col, it);
    }
    it->setText(text);
}

QString Grid::cell(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void Grid::setRowHeight(int row, int pixels)
{
    if (row < 0 || row >= rowCount()) throw AppError(errors::IndexOutOfRange);
    // A negative height becomes 0.
    QTableWidget::setRowHeight(row, std::max(pixels, 0));
}

void Grid::setScrollBars(int which)
{
    // Bit 1 is horizontal and bit 2 is vertical: 2 gives only a vertical bar, and 7 is clamped to
    // 3.
    scrollBars_ = std::clamp(which, 0, 3);
    setHorizontalScrollBarPolicy(scrollBars_ & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The grid is hidden before the signal, so handlers already see it hidden.
        hide();
        emit rightClicked();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void Grid::mouseMoveEvent(QMouseEvent* event)
{
    // When ShiftDrag moved the grid, the table's own move handling is skipped.
    if (!shiftDrag_.follow(*this, *event)) QTableWidget::mouseMoveEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // The signal comes before the table's handling, so listeners also see the navigation keys the
    // table consumes.
    emit keyPressed(event->key());
    QTableWidget::keyPressEvent(event);
}

}  // namespace vortilo
