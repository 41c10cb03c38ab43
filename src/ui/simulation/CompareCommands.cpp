/*
 * Wires the "Comparer à la mesure" item to the session's comparison state and keeps it in step
 * with runs, redraws and resets. compare checks that the first measured point lies inside the
 * drawing area before starting the comparison. After a run and after every redraw, the strip shows
 * the model-to-measurement deviation. refreshEnabled allows the item only when no run is going and
 * canCompare accepts the session, and a scene reset puts a default ComparisonState back.
 */
#include "ui/simulation/CompareCommands.h"

#include "analysis/ModelComparison.h"
#include "shell/NumberFormat.h"
#include "ui/frame/FrameCommands.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/RunDriver.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vortilo {

namespace {

// Title of the information box shown when the first measured point lies outside the area.
const QString kTitle = QStringLiteral("Comparer à la mesure");

// The model's run ends at once outside the drawing area: a measured
// trajectory not yet placed by "Origine" lies about the canvas's corner.
bool insideArea(const WorldFrame& f, double x, double y)
{
    // The area bounds are in canvas units and the point is in metres, so each bound is scaled
    // first; with areaLeft 0, areaRight 500 and metresPerUnit 0.002, x must lie strictly between 0
    // and 1 m.
    const double s = f.metresPerUnit;
    return f.areaLeft * s < x && x < f.areaRight * s && f.areaTop * s < y && y < f.areaBottom * s;
}

}  // namespace

CompareCommands::CompareCommands(MainWindow& window, RunDriver& driver, FrameCommands& frame)
    : w_(window), driver_(driver)
{
    window.bind(MenuId::mnucompare, this, &CompareCommands::compare);
    connect(&window.menu(MenuId::mnutrajectoire), &QMenu::aboutToShow, this,
            &CompareCommands::refreshEnabled);
    // "Origine" after a hand-over moves the measured points onto the canvas
    // and clears their `measured` flag: they are still a measurement.
    connect(&frame, &FrameCommands::measuredTrajectoryTakenOver, this, [this] {
        // Records in the session that the taken-over points are a placed measurement, then
        // re-evaluates the menu item.
        w_.session().comparison.placedMeasurement = true;
        refreshEnabled();
    });
    connect(&window, &MainWindow::sceneReset, this, &CompareCommands::endComparison);
    connect(&driver, &RunDriver::runEnded, this, &CompareCommands::runEnded);
    connect(&window, &MainWindow::redrawn, this, [this] {
        showDeviation();
        refreshEnabled();
    });
}

void CompareCommands::refreshEnabled()
{
    w_.action(MenuId::mnucompare).setEnabled(!driver_.isRunning() && canCompare(w_.session()));
}

void CompareCommands::compare()
{
    Session& s = w_.session();
    if (driver_.isRunning() || !canCompare(s)) return;
    const TrajectoryStore& t = s.trajectory;
    // Index 1 is the first stored point; the check comes before beginComparison, so a refused
    // comparison leaves the session as it was.
    if (!insideArea(s.frame, t.x[1], t.y[1])) {
        w_.dialogs().message(
            QStringLiteral("Le premier point mesuré est hors de la zone de tracé : placer "
                           "d'abord l'origine (Initialiser, Origine) pour y amener la "
                           "trajectoire mesurée."),
            kTitle, MessageIcon::Information);
        return;
    }
    beginComparison(s);
    w_.redrawScene();
    w_.setStatusPrompt(
        QStringLiteral("Ajouter les forces et les champs du modèle, puis Tracé : "
                       "le modèle part du premier point mesuré."));
}

void CompareCommands::showDeviation()
{
    const Session& s = w_.session();
    // During a run the value labels are driven by the run itself.
    if (s.run.running) return;
    const auto d = sessionDeviation(s);
    if (!d) return;
    LabelStrip& strip = w_.strip();
    // Only beside the trajectory's values: a tool or the field B may hold the
    // strip after a redraw.
    if (strip.caption(StripSlot::V).text() != QLatin1String("x(m)")) return;
    strip.setCaption(StripSlot::Vx2, QStringLiteral("écart(m)"));
    // The value is left empty when the model reached none of the measured points.
    strip.setValue(StripSlot::Vx2, d->compared > 0
                                       ? formatNumber(d->rms, s.formats.valueFormat, s.decimalComma)
                                       : QString());
    strip.setShown(StripSlot::Vx2, true);
}

void CompareCommands::runEnded()
{
    // The item is re-evaluated first, since the run no longer blocks it, even when no deviation
    // follows.
    refreshEnabled();
    const Session& s = w_.session();
    const auto d = sessionDeviation(s);
    if (!d) return;
    showDeviation();
    const int measured = int(s.comparison.reference.size());
    w_.setStatusPrompt(
        d->compared > 0
            ? QStringLiteral("Ecart quadratique moyen modèle - mesure : %1 m sur %2 points "
                             "mesurés sur %3.")
                  .arg(formatNumber(d->rms, s.formats.valueFormat, s.decimalComma))
                  .arg(d->compared)
                  .arg(measured)
            : QStringLiteral("Le modèle n'atteint aucun point mesuré."));
}

void CompareCommands::endComparison()
{
    w_.session().comparison = ComparisonState{};
    refreshEnabled();
}

}  // namespace vortilo
