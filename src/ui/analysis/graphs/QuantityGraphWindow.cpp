/*
 * Plots the quantity assigned to window 1 or 2 against time. refresh() has the base show and clear
 * the window and build the time axis. It then sizes the value axis from the largest magnitude
 * among the plotted points, and among the measured points too when a model is compared, and draws
 * the axes and labels through finishGraph(). graphPoint() then maps each stored point with both
 * axes. A largest magnitude of 0 takes the quantity off the assignments, unticks its menu item and
 * emits graphDropped().
 */
#include "ui/analysis/graphs/QuantityGraphWindow.h"

#include "analysis/GraphAssignment.h"
#include "analysis/ModelComparison.h"
#include "render/analysis/ComparisonDrawing.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/graphs/GraphMenu.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <algorithm>
#include <limits>

namespace vortilo {

// Window 1 takes slot 0 and window 2 slot 1; any number other than 1 gets the y label.
QuantityGraphWindow::QuantityGraphWindow(MainWindow& window, int number)
    : TimeGraphWindow(window, QStringLiteral("fenetre%1").arg(number),
                      number == 1 ? QStringLiteral("x(m) :") : QStringLiteral("y(m) :"),
                      number - 1),
      number_(number)
{
    setWindowTitle(number == 1 ? QStringLiteral("x(t)") : QStringLiteral(" "));
}

GraphQuantity QuantityGraphWindow::quantity() const
{
    return w_.session().measure.graphs.window(number_);
}

bool QuantityGraphWindow::isOpen() const { return quantity() != GraphQuantity::None; }

void QuantityGraphWindow::refresh()
{
    const GraphQuantity q = quantity();
    // Cleared first, so graphPoint() gives NaN for every point if refresh stops early.
    value_.reset();
    if (q == GraphQuantity::None || !startGraph()) return;
    Session& s = w_.session();
    const bool compared = comparisonShowsModel(s);
    double largest = largestMagnitude(s, q, plottedCount());
    // The measured points of a comparison share the scale with the model.
    if (compared) largest = std::max(largest, referenceMagnitude(s, q));
    // A quantity that stays 0 at every point gives no scale to draw with.
    if (largest == 0) {
        w_.dialogs().message(graphImpossibleMessage(q), QStringLiteral("Fenêtre"),
                             MessageIcon::Warning);
        dropGraph(s.measure.graphs, q);
        w_.action(graphItem(q)).setChecked(false);
        emit graphDropped(q);
        return;
    }
    // A value that is not finite leaves the window blank.
    value_ = valueAxis(largest);
    if (!value_) return;
    setWindowTitle(graphCaption(q));
    finishGraph(graphAxisName(q), graphLabel(q),
                formatNumber(value_->valuePerUnit(), s.formats.shortFormat, s.decimalComma));
    // The comparison curve uses the same units per second and per value as the window's own axes.
    if (compared)
        drawReferenceGraph(s, surface(), q, timeAxis()->unitsPerValue(), value_->unitsPerValue());
}

QPointF QuantityGraphWindow::graphPoint(int i, double t) const
{
    if (!value_) return {std::numeric_limits<double>::quiet_NaN(), 0};
    return {timeX(t), graphValue(w_.session(), quantity(), i) * value_->unitsPerValue()};
}

}  // namespace vortilo
