/*
 * A table view set up for the values table: no headers, fixed section sizes, no editing or
 * selection, and hidden until shown. layoutRows() splits the view's size evenly among the visible
 * rows and the model's columns. The event overrides take the right press, Shift drags and the
 * print-wait keys before the view handles them.
 */
#include "ui/analysis/table/ValuesTable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace vortilo {

ValuesTable::ValuesTable(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("valuesTable"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed sizes: the view never measures a million rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(QStringLiteral("Click droit pour effacer le tableau"));
    // Moves without a button arrive only with tracking on.
    setMouseTracking(true);
    // Needed on the viewport too, since it is the widget that receives the mouse events.
    viewport()->setMouseTracking(true);
    // Stays hidden until the command places and shows it.
    hide();
}

void ValuesTable::layoutRows(int visibleRows, bool verticalBar, bool horizontalBar)
{
    setVerticalScrollBarPolicy(verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int frame = 2 * frameWidth();
    const int barHeight = horizontalBar ? horizontalScrollBar()->sizeHint().height() : 0;
    const int barWidth = verticalBar ? verticalScrollBar()->sizeHint().width() : 0;
    // Height 404, a 2 × 2 frame, no bar and 20 visible rows give 20 pixels per row; the height
    // never drops below 1.
    const int rowHeight = std::max(1, (height() - frame - barHeight) / std::max(1, visibleRows));
    // Lowering the minimum lets small default sizes through, which the header would otherwise
    // raise to its minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    const int cols = model() ? model()->columnCount() : 1;
    const int colWidth = std::max(1, (width() - frame - barWidth) / std::max(1, cols));
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(colWidth);
}

void ValuesTable::mousePressEvent(QMouseEvent* event)
{
    // The base view never sees the right press.
    if (event->button() == Qt::RightButton) {
        hide();
        emit rightClicked();
        return;
    }
    QTableView::mousePressEvent(event);
}

void ValuesTable::mouseMoveEvent(QMouseEvent* event)
{
    // follow() reports whether it took the move; only when it did not does the view handle it.
    if (!shiftDrag_.follow(*this, *event)) QTableView::mouseMoveEvent(event);
}

void ValuesTable::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_I || event->key() == Qt::Key_Escape) {
        emit printWaitKey(event->key());
        // Consumed here, so the view does not act on these keys.
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace vortilo
