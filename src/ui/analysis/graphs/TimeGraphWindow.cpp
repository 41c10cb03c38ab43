/*
 * Holds the work shared by the time graphs. A subclass's refresh() calls startGraph(), which shows
 * and clears the window and builds the time axis from the replayed points. That axis is stretched
 * to the measured duration when a compared measurement lasts longer. Then finishGraph() draws the
 * axes and fills the per-unit labels, and timeX() maps times with that axis. redrawContents() runs
 * refresh() and then plots the markers of the replayed points, and skips both while the window is
 * not open.
 */
#include "ui/analysis/graphs/TimeGraphWindow.h"

#include "analysis/ModelComparison.h"
#include "render/Surface.h"
#include "render/analysis/GraphAxesDrawing.h"
#include "render/scene/GraphMarker.h"
#include "render/scene/SceneDrawing.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/shell/MainWindow.h"

#include <QLabel>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {
// x runs from -1 to 12 and y from 12 down to -12: time goes right from just left of the origin,
// and values go both up and down.
const QRectF kGraphScale(QPointF(-1, 12), QPointF(12, -12));
// Shown in the per-unit labels while no scale exists.
const QString kNoValue = QStringLiteral("0,00E0");
// Dark enough for the white axes, light enough for the pointer's marks in
// the tool colour (dark blue at first), which vanish on black.
constexpr ColourNumber kGraphBack = rgbColour(96, 96, 96);
}  // namespace

TimeGraphWindow::TimeGraphWindow(MainWindow& window, const QString& name, const QString& valueLabel,
                                 int slot)
    : GraphWindow(window, name, kGraphScale, kGraphBack, slot)
{
    scales_ = addLabel(QStringLiteral("lblechelle"), QStringLiteral("Echelles :"), 0, 0);
    QFont underlined = scales_->font();
    underlined.setUnderline(true);
    scales_->setFont(underlined);
    timeName_ = addLabel(QStringLiteral("lblt"), QStringLiteral("t(s) :"), 1, 0);
    timeUnit_ = addLabel(QStringLiteral("Etiquette1"), kNoValue, 1, 1);
    valueName_ = addLabel(QStringLiteral("lblx"), valueLabel, 1, 2);
    valueUnit_ = addLabel(QStringLiteral("Etiquette2"), kNoValue, 1, 3);
    surface().setFont(QFont(QStringLiteral("Arial"), 8));
}

Surface& TimeGraphWindow::graphSurface() { return surface(); }

int TimeGraphWindow::plottedCount() const { return replayedPointCount(w_.session()); }

bool TimeGraphWindow::startGraph()
{
    showWindow();
    surface().clear();
    const Session& s = w_.session();
    // For example, 500 points at dt 0.01 span 5 s.
    time_ = vortilo::timeAxis(plottedCount(), s.params.dt);
    // The measured points of a comparison may last longer than the model.
    if (comparisonShowsModel(s)) {
        const double measured = referenceDuration(s);
        // One step as long as the measured run makes the axis cover all of it.
        if (measured > plottedCount() * s.params.dt) time_ = vortilo::timeAxis(1, measured);
    }
    if (!time_) {
        // A blank window shows no scale either.
        timeUnit_->setText(kNoValue);
        valueUnit_->setText(kNoValue);
    }
    return time_.has_value();
}

void TimeGraphWindow::finishGraph(const QString& name, const QString& label,
                                  const QString& valuePerUnit)
{
    const Session& s = w_.session();
    drawGraphAxes(surface(), name);
    valueName_->setText(label);
    // Only reached after startGraph() returned true, so time_ holds a value.
    timeUnit_->setText(formatNumber(time_->valuePerUnit(), s.formats.shortFormat, s.decimalComma));
    valueUnit_->setText(valuePerUnit);
}

double TimeGraphWindow::timeX(double t) const
{
    // Without an axis no time has a position.
    return time_ ? t * time_->unitsPerValue() : std::numeric_limits<double>::quiet_NaN();
}

void TimeGraphWindow::redrawContents()
{
    if (!isOpen()) return;
    refresh();
    // Checked again because refresh() may drop the graph and so close the window.
    if (isOpen()) plotGraphMarkers(w_.session(), *this, 1, plottedCount());
}

}  // namespace vortilo
