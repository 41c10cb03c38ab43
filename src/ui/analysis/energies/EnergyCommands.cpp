/*
 * Runs the energy menu commands: each drawing command first passes passesChecks, then computes the
 * energies of trajectory points through energies(), writes them to the label strip and draws bars,
 * labels or dashes on the window's surface. "Point par point" works in two steps: pointByPoint
 * only sets the measure and rectangle pointer modes, and the click later reaches pointClick
 * through `gesture_`. Every drawing path ends with endTool, which clears those modes. energies()
 * also writes each point's speed into the session, and modifyOffset sets the potential-energy
 * offset used by every computation.
 */
#include "ui/analysis/energies/EnergyCommands.h"

#include "analysis/EnergyCurves.h"
#include "render/Surface.h"
#include "render/analysis/EnergyBars.h"
#include "scene/AnnotationEditing.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/tools/ToolCommands.h"
#include "ui/forces/LawQuestions.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {

const QString kTitle = QStringLiteral("Outil énergies");

int storedCount(const Session& s)
{
    const TrajectoryStore& t = s.trajectory;
    // The count is clamped to what the store holds: a count of 500 with capacity 400 gives 400,
    // and a negative count gives 0.
    return std::max(0, std::min(t.pointCount, t.capacity()));
}

// Shift 1, Ctrl 2, Alt 4, as the mouse events have always counted them.
int shiftState(Qt::KeyboardModifiers m)
{
    // Shift with Ctrl gives 3; seriesStep turns this sum into a step between drawn points.
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) +
           (m & Qt::AltModifier ? 4 : 0);
}

QPointF canvasPoint(const Session& s, int i)
{
    // The drawing loops pass indices from 1 to the stored count. Positions are divided by metres
    // per unit to become canvas units.
    const auto k = std::size_t(i);
    const double metres = s.frame.metresPerUnit;
    return QPointF(s.trajectory.x[k] / metres, s.trajectory.y[k] / metres);
}

}  // namespace

EnergyCommands::EnergyCommands(MainWindow& window, CanvasInteraction& canvas, ToolCommands& tools,
                               FrameCommands& frame)
    : QObject(&window), window_(window), canvas_(canvas), tools_(tools), gesture_(*this)
{
    // Each menu entry runs the matching slot; the point gesture is registered for clicks made in
    // measure mode.
    window.bind(MenuId::mnuenergies, this, &EnergyCommands::menuOpened);
    window.bind(MenuId::mnuenergiepoint, this, &EnergyCommands::pointByPoint);
    window.bind(MenuId::mnuenergiecourbe1, this, &EnergyCommands::trajectoryCurves);
    window.bind(MenuId::mnuenergiecourbe2, this, &EnergyCommands::axisCurves);
    window.bind(MenuId::mnuenergieenveloppe, this, &EnergyCommands::envelopes);
    window.bind(MenuId::mnudecalageEp, this, &EnergyCommands::modifyOffset);
    canvas.addHandler(PointerFlag::Measure, &gesture_);
    // The offset was set for the trajectory as measured, not as moved.
    connect(&frame, &FrameCommands::measuredTrajectoryTakenOver, this,
            [this] { window_.session().measure.epOffset = 0; });
}

// ---------------------------------------------------------------- shared

bool EnergyCommands::passesChecks(Check check)
{
    const Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    // Checked in order: no trajectory, no potential energy, then too few points. The point tool
    // skips the last check, since it draws one point.
    const int n = storedCount(s);
    if (n == 0) {
        d.message(QStringLiteral("Représentation impossible en l'absence de trajectoire"), kTitle,
                  MessageIcon::Information);
        return false;
    }
    if (!potentialEnergyDefined(s)) {
        d.message(QStringLiteral("Représentation impossible : énergie potentielle non définie"),
                  kTitle, MessageIcon::Information);
        return false;
    }
    if (check != Check::PointTool && n < kMinCurvePoints) {
        // Curves along the trajectory are called poorly suited, the other kinds impossible; both
        // point to the independent window.
        const QString start = check == Check::TrajectoryCurves
                                  ? QStringLiteral("Mode de représentation peu pertinent.")
                                  : QStringLiteral("Mode de représentation impossible.");
        d.message(start + QStringLiteral(" Utiliser le menu Energies > Fenêtre pour afficher les "
                                         "énergies dans une fenêtre indépendante."),
                  kTitle, MessageIcon::Information);
        return false;
    }
    return true;
}

void EnergyCommands::impossibleMessage(bool rather)
{
    // `rather` adds "plutôt ": true for the curve commands, false for the point tool.
    window_.dialogs().message(
        QStringLiteral("Mode de représentation impossible. Utiliser %1le menu Energies > Fenêtre "
                       "pour afficher les énergies dans une fenêtre indépendante.")
            .arg(rather ? QStringLiteral("plutôt ") : QString()),
        kTitle, MessageIcon::Information);
}

void EnergyCommands::showCaptions()
{
    window_.strip().showCaptions(
        {QStringLiteral("Ec(J)"), QStringLiteral("Ep(J)"), QStringLiteral("E(J)")});
}

void EnergyCommands::showEnergies(const PointEnergies& e)
{
    LabelStrip& strip = window_.strip();
    // The strip's V, Alpha and Vx slots are reused for Ec, Ep and E, matching the captions set by
    // showCaptions.
    strip.setValue(StripSlot::V, vectorlabels::valueText(window_, e.kinetic));
    strip.setValue(StripSlot::Alpha, vectorlabels::valueText(window_, e.potential));
    strip.setValue(StripSlot::Vx, vectorlabels::valueText(window_, e.mechanical));
}

PointEnergies EnergyCommands::energies(int i)
{
    Session& s = window_.session();
    const PointEnergies e = energiesAt(s, i, s.measure.epOffset, OffsetRule::WhenNotAtRest);
    // The speed of the last point computed is offered by "Modifier" of the
    // velocity afterwards.
    s.initialVelocity.speed = e.speed;
    return e;
}

void EnergyCommands::endTool()
{
    PointerMode& m = canvas_.modes();
    // Clears the modes pointByPoint set. This runs on every drawing path, including the failures
    // after a check, so no click stays armed.
    m.measureMode = m.rectangleMode = false;
    window_.canvas()->setPointerShape(Qt::ArrowCursor);
}

// ---------------------------------------------------------------- the parent

void EnergyCommands::menuOpened()
{
    const Session& s = window_.session();
    // Opening the menu resets the strip to the coordinate captions with zero values and unticks
    // the other tools.
    window_.strip().showCaptions({QStringLiteral("x(m)"), QStringLiteral("y(m)")});
    window_.strip().setValue(StripSlot::V, vectorlabels::valueText(window_, 0));
    window_.strip().setValue(StripSlot::Alpha, vectorlabels::valueText(window_, 0));
    vectorlabels::showScale(window_, s.frame.metresPerUnit, QStringLiteral("m"),
                            window_.scaleBox()->isEnabled());
    tools_.untickTools();
}

// ---------------------------------------------------------------- Point par point

void EnergyCommands::pointByPoint()
{
    if (!passesChecks(Check::PointTool)) return;
    Session& s = window_.session();
    takePendingColour(s.annotations.pendingColour, s.colours.field);
    PointerMode& m = canvas_.modes();
    // A text annotation waiting to be placed survives the reset of the pointer modes.
    const bool textWaiting = m.textMode;
    m.clearAll();
    m.textMode = textWaiting;
    m.measureMode = m.rectangleMode = true;
    canvas_.gesture().clearAnchor();
    canvas_.setPrompt(PointerPrompt::EnergyPoint);
}

void EnergyCommands::PointGesture::press(CanvasInteraction&, GestureEvent& event)
{
    owner_.pointClick(event.nearestPoint, event.modifiers);
}

void EnergyCommands::pointClick(int i, Qt::KeyboardModifiers modifiers)
{
    Session& s = window_.session();
    showCaptions();
    const int n = storedCount(s);
    const double m = pointToolReference(s);
    // A zero reference gives no energy unit, so nothing is drawn and the tool ends.
    if (m == 0) {
        impossibleMessage(false);
        endTool();
        return;
    }
    const double u = energyUnit(s.frame.areaBottom - s.frame.areaTop, m);
    const EnergyColours colours = energyColours(s);
    Surface& surface = window_.surface();
    const int step = seriesStep(shiftState(modifiers));
    // Modifiers with a positive step on a long enough trajectory draw every step-th point from 1
    // (1, 1 + step, ...), without recording it as a tool point. A plain click records and draws
    // only the clicked point.
    if (step > 0 && n > kSeriesMinPoints) {
        // A series is drawn only: the list keeps single clicks.
        for (int j = 1; j <= n; j += step) {
            const PointEnergies e = energies(j);
            showEnergies(e);
            drawEnergyBars(surface, canvasPoint(s, j), e, u, colours);
        }
    } else {
        recordToolPoint(s.measure.tools.energyPoints, i);
        const PointEnergies e = energies(i);
        showEnergies(e);
        drawEnergyBars(surface, canvasPoint(s, i), e, u, colours);
        // Labels are added only for short trajectories.
        if (n < kLabelledPointsBelow)
            drawEnergyBarLabels(surface, canvasPoint(s, i), e, u, colours);
    }
    endTool();
}

// ---------------------------------------------------------------- the curves

void EnergyCommands::trajectoryCurves()
{
    if (passesChecks(Check::TrajectoryCurves)) drawCurves(Curves::Trajectory);
}

void EnergyCommands::axisCurves()
{
    if (passesChecks(Check::OtherCurves)) drawCurves(Curves::Axis);
}

void EnergyCommands::envelopes()
{
    if (passesChecks(Check::OtherCurves)) drawCurves(Curves::Envelopes);
}

void EnergyCommands::drawCurves(Curves kind)
{
    Session& s = window_.session();
    // Earlier energy drawings go first.
    window_.redrawScene();
    takePendingColour(s.annotations.pendingColour, s.colours.field);
    showCaptions();
    const double m = curveReference(s);
    if (m == 0) {
        impossibleMessage(true);
        endTool();
        return;
    }
    const int n = storedCount(s);
    const double u = energyUnit(s.frame.areaBottom - s.frame.areaTop, m);
    // The origin's height in canvas units: axis curves and envelopes are drawn along this line, at
    // each point's x.
    const double axisY = s.frame.originY / s.frame.metresPerUnit;
    const EnergyColours colours = energyColours(s);
    Surface& surface = window_.surface();
    // The step depends only on `n`, so it is the same on each pass.
    for (int i = 1; i <= n; i += curveSamplingStep(n)) {
        const PointEnergies e = energies(i);
        showEnergies(e);
        const QPointF at = canvasPoint(s, i);
        if (kind == Curves::Envelopes) {
            drawEnergyDashes(surface, at.x(), axisY, e, u, colours);
            continue;
        }
        // Trajectory curves stand the bars on the points themselves; axis curves stand them on the
        // origin line. Labels are drawn once, at the first point.
        const QPointF base = kind == Curves::Trajectory ? at : QPointF(at.x(), axisY);
        drawEnergyBars(surface, base, e, u, colours);
        if (i == 1) drawEnergyCurveLabels(surface, base, e, u, colours);
    }
    endTool();
}

// ---------------------------------------------------------------- the offset

void EnergyCommands::modifyOffset()
{
    Session& s = window_.session();
    for (;;) {
        const QString current =
            formatNumber(s.measure.epOffset, s.formats.angleFormat, s.decimalComma);
        const lawquestions::Answer a = lawquestions::askNumber(
            window_, QStringLiteral("Valeur de l'énergie potentielle à l'origine des dates : "),
            QStringLiteral("Energie potentielle initiale"), current);
        // A number typed with the wrong decimal separator asks again; a cancel or any other answer
        // leaves the offset as it was.
        if (a.status == lawquestions::Answer::WrongSeparator) continue;
        if (a.status != lawquestions::Answer::Value) return;
        // The offset is kept in single precision: a value beyond it is refused.
        if (!(std::abs(a.value) <= std::numeric_limits<float>::max())) {
            reportError(window_.dialogs(), errors::Overflow);
            return;
        }
        s.measure.epOffset = static_cast<float>(a.value);
        return;
    }
}

}  // namespace vortilo
