#pragma once

#include "ui/platform/ShiftDrag.h"
#include <QTableView>

namespace vortilo {

// The values table laid over the canvas: a view of a ValuesTableModel, with
// the manners of the window's grid. A right press hides it and emits
// rightClicked(); a move with Shift alone drags it; the keys of the print
// wait ("I" and Esc) come out through printWaitKey().
class ValuesTable : public QTableView {
    Q_OBJECT

public:
    explicit ValuesTable(QWidget* parent = nullptr);

    // Rows share the height of the view, `visibleRows` at a time; scroll bars
    // as given. Call after the model is set and the view resized.
    void layoutRows(int visibleRows, bool verticalBar, bool horizontalBar);

signals:
    void rightClicked();
    // Qt::Key_I or Qt::Key_Escape.
    void printWaitKey(int key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ShiftDrag shiftDrag_;
};

}  // namespace vortilo
