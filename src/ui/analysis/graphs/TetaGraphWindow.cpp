/*
 * Plots the pendulum's angle against time in slot 2, scaled so that the initial angle lies 10
 * units above the time axis. refresh() shows and clears the window through startGraph() before it
 * tests the initial angle, so the warning appears over a blank window. An initial angle of 0
 * unticks téta(t) and emits graphDropped().
 */
#include "ui/analysis/graphs/TetaGraphWindow.h"

#include "shell/NumberFormat.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <limits>

namespace vortilo {

TetaGraphWindow::TetaGraphWindow(MainWindow& window)
    : TimeGraphWindow(window, QStringLiteral("téta"), QStringLiteral("téta (°) :"), 2)
{
    setWindowTitle(QStringLiteral("téta = f(t)"));
}

bool TetaGraphWindow::isOpen() const
{
    // A window shown without the tick still counts as open, so a redraw repaints it.
    return w_.session().measure.graphs.tetaShown || isVisible();
}

void TetaGraphWindow::refresh()
{
    Session& s = w_.session();
    const double theta0 = s.pendulum.initialAngle;
    // Without points the window stays blank and no warning is given.
    if (!startGraph()) return;
    if (theta0 == 0) {
        w_.dialogs().message(QStringLiteral("Tracé de téta(t) impossible"),
                             QStringLiteral("Fenêtre"), MessageIcon::Warning);
        s.measure.graphs.tetaShown = false;
        w_.action(MenuId::mnuteta).setChecked(false);
        emit graphDropped();
        return;
    }
    // Degrees per unit: a tenth of the initial angle.
    finishGraph(QStringLiteral("téta(°)"), QStringLiteral("téta(°) :"),
                formatNumber(theta0 * 180 / 31.4159, s.formats.angleFormat, s.decimalComma));
}

QPointF TetaGraphWindow::graphPoint(int i, double t) const
{
    const Session& s = w_.session();
    const std::vector<double>& angles = s.pendulum.angleStore;
    const double theta0 = s.pendulum.initialAngle;
    // Angles are kept for the first 8000 points only.
    if (i < 0 || std::size_t(i) >= angles.size() || theta0 == 0)
        return {std::numeric_limits<double>::quiet_NaN(), 0};
    // An angle equal to theta0 plots at y = 10 and -theta0 at -10, inside the scale's ±12.
    return {timeX(t), angles[std::size_t(i)] * 10 / theta0};
}

}  // namespace vortilo
