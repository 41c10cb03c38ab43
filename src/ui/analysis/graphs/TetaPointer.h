#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

namespace vortilo {

class MainWindow;
class TetaGraphWindow;

// The pointer of the téta window: press on a point, drag to another one and
// read the time at the pointer, the angle there and the duration between
// the two points; a click without a drag keeps a distance mark.
class TetaPointer : public QObject {
    Q_OBJECT

public:
    TetaPointer(MainWindow& window, TetaGraphWindow& graph);

    // Positions in the window's user units.
    void press(QPointF at, Qt::MouseButton button);
    void move(QPointF at, Qt::MouseButtons buttons);
    void release(QPointF at, Qt::MouseButton button);

private:
    void showValues(QPointF at);
    void keepMark(QPointF at);

    MainWindow& w_;
    TetaGraphWindow& graph_;
    std::optional<QPointF> anchor_;
    std::optional<QPointF> segmentEnd_;  // end of the dotted segment drawn last
};

}  // namespace vortilo
