/*
 * Builds the énergie graph window in slot 3 with the bar chart's user scale and two caption
 * labels; on a resize it clears the surface and runs the redraw callback.
 */
#include "ui/analysis/graphs/EnergyWindow.h"

#include "render/Surface.h"

#include <QLabel>

namespace vortilo {

namespace {
const QRectF kEnergyScale(QPointF(-1, 13), QPointF(11, -1));
}

EnergyWindow::EnergyWindow(MainWindow& window)
    : GraphWindow(window, QStringLiteral("énergie"), kEnergyScale, rgbColour(192, 192, 192), 3)
{
    setWindowTitle(QStringLiteral("Energies"));
    stepLabel_ = addLabel(QStringLiteral("lblaidex"), QStringLiteral("N"), 0, 0);
    energyLabel_ = addLabel(QStringLiteral("lblaidey"), QStringLiteral("Emax"), 0, 1);
    surface().setFont(QFont(QStringLiteral("Arial"), 8));
}

void EnergyWindow::redrawContents()
{
    surface().clear();
    // Without a callback set, a resize leaves the surface blank.
    if (redraw_) redraw_(surface());
}

}  // namespace vortilo
