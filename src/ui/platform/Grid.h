#pragma once

#include "ui/platform/ShiftDrag.h"
#include <QTableWidget>

namespace vortilo {

// The table laid over the canvas (values table, force table). Row 0 holds the
// headers and is drawn as an ordinary grey row, like the first column when
// setFixedCols(1) (the default). Cells are written one by one and never
// edited by the user. Geometry is in widget pixels: the calling window
// converts its own units.
//
// A right press hides the grid and emits rightClicked(); a move with Shift
// alone drags it; every key press is passed on through keyPressed().
class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Counts include the header row. Negative counts throw
    // AppError(errors::InvalidCall); the cells kept keep their texts.
    void setCols(int cols);
    void setRows(int rows);
    int cols() const { return columnCount(); }
    int rows() const { return rowCount(); }
    // Leading columns drawn grey like the header row (0 or 1 usually).
    void setFixedCols(int cols);

    // Throws AppError(errors::IndexOutOfRange) outside the grid.
    void setCell(int row, int col, const QString& text);
    QString cell(int row, int col) const;

    void setRowHeight(int row, int pixels);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollBars(int which);
    int scrollBarsSetting() const { return scrollBars_; }

signals:
    void rightClicked();
    void keyPressed(int key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void styleCell(QTableWidgetItem* item, int row, int col) const;
    void restyleAll();

    int fixedCols_ = 1;
    int scrollBars_ = 3;
    ShiftDrag shiftDrag_;
};

}  // namespace vortilo
