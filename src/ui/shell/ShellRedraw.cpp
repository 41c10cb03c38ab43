/*
 * Runs the window's part of a redraw and keeps the label strip in step with the session.
 * redrawShellSteps clears the surface. Only when the canvas has its default extent does it reset
 * the run limits, layout and status texts. It then draws the area frame and picks the strip's
 * captions. drawTrajectoryDots paints the stored points and fills the strip with the last point's
 * values. Every function reads and writes the session through the window.
 */
#include "ui/shell/ShellRedraw.h"

#include "render/Surface.h"
#include "render/scene/SceneDrawing.h"
#include "shell/NumberFormat.h"
#include "simulation/RunControl.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"
#include <QDate>
#include <QLineEdit>
#include <utility>

namespace vortilo {

namespace {

bool defaultCanvasScale(const WorldFrame& f)
{
    // This is true only when the four canvas edges are exactly 0, 0, kCanvasRight and
    // kCanvasBottom. Any other frame skips the reset steps in redrawShellSteps.
    return f.canvasLeft == 0 && f.canvasTop == 0 && f.canvasRight == kCanvasRight &&
           f.canvasBottom == kCanvasBottom;
}

void refreshLabelStrip(MainWindow& w)
{
    Session& s = w.session();
    const WorldFrame& f = s.frame;
    const QString& pattern = s.formats.valueFormat;
    LabelStrip& strip = w.strip();
    // The unit and scale box are set before the branches, so every return leaves the scale in
    // metres.
    w.scale().setUnit(QStringLiteral("m"));
    w.refreshScaleBox();
    // A run in progress keeps its labels, the pendulum's angle too.
    if (s.run.running) {
        showTrajectoryLabels(w, s.forces.law == ForceLaw::Pendulum);
        return;
    }
    // With no stored points, the V and Alpha slots show the area's width and height under "L(m)"
    // and "h(m)".
    if (s.trajectory.pointCount == 0) {
        strip.showCaptions({QStringLiteral("L(m)"), QStringLiteral("h(m)")});
        strip.setValue(StripSlot::V, formatNumber(f.areaWidthMetres(), pattern, s.decimalComma));
        strip.setValue(StripSlot::Alpha,
                       formatNumber(f.areaHeightMetres(), pattern, s.decimalComma));
        return;
    }
    // There are stored points but no run in progress, so the strip shows trajectory captions
    // without the angle.
    showTrajectoryLabels(w, false);
}

}  // namespace

void showTrajectoryLabels(MainWindow& w, bool withAngle)
{
    static const struct {
        StripSlot slot;
        const char* caption;
    } rows[] = {{StripSlot::V, "x(m)"},     {StripSlot::Alpha, "y(m)"},
                {StripSlot::Vx, "vx(m/s)"}, {StripSlot::Vy, "vy(m/s)"},
                {StripSlot::Vy2, "t(s)"},   {StripSlot::Vx2, "téta (°)"}};
    LabelStrip& strip = w.strip();
    for (const auto& row : rows) {
        strip.setCaption(row.slot, QString::fromUtf8(row.caption));
        // Slot Vx2, the angle, is shown only when withAngle is set. The other five slots are
        // always shown.
        strip.setShown(row.slot, withAngle || row.slot != StripSlot::Vx2);
    }
    w.refreshScaleBox();
    w.scaleBox()->setEnabled(false);
    w.scale().setUnit(QStringLiteral("m"));
}

void redrawShellSteps(MainWindow& w, Surface& surface)
{
    Session& s = w.session();
    WorldFrame& f = s.frame;
    surface.clear();

    if (defaultCanvasScale(f)) {
        // Run limits back on the borders: right for x, top for y.
        s.run.xStop = f.areaRight * f.metresPerUnit - f.originX;
        s.run.yStop = f.originY - f.areaTop * f.metresPerUnit;
        w.layoutForRedraw();
        w.restoreDefaultPrompt();
        w.setSceneName(s.sceneNamed ? s.mainDialog.fileName : QString());
        w.setStatusDate(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    }
    drawAreaFrame(s, surface);
    refreshLabelStrip(w);
    w.refreshParameterLabels();
}

void drawTrajectoryDots(MainWindow& w, Surface& surface)
{
    Session& s = w.session();
    const TrajectoryStore& t = s.trajectory;
    // n is the number of points so far, capped at the store's capacity. With no points or a scale
    // of zero or less, nothing is drawn and the strip keeps its values.
    const int n = std::min(pointsSoFar(s.run, t), t.capacity());
    if (n <= 0 || s.frame.metresPerUnit <= 0) return;
    // std::as_const makes the call resolve to the Session overload, not to this function, which
    // takes a MainWindow.
    drawTrajectoryDots(std::as_const(s), surface);  // the render step

    // The live labels show the last point, as at the end of a run.
    const QString& pattern = s.formats.valueFormat;
    const bool comma = s.decimalComma;
    LabelStrip& strip = w.strip();
    strip.setValue(StripSlot::V, formatNumber(s.frame.shownX(t.x[n]), pattern, comma));
    strip.setValue(StripSlot::Alpha, formatNumber(s.frame.shownY(t.y[n]), pattern, comma));
    strip.setValue(StripSlot::Vx, formatNumber(t.vx[n], pattern, comma));
    strip.setValue(StripSlot::Vy, formatNumber(t.vy[n], pattern, comma));
    // The time is n steps of dt. For example, 150 points with dt 0.01 give 1.5 s.
    strip.setValue(StripSlot::Vy2, formatNumber(n * s.params.dt, pattern, comma));
}

}  // namespace vortilo
