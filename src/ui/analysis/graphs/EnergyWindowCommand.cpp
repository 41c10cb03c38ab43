/*
 * Runs the energies window command, which first checks that there is a trajectory and a defined
 * potential energy. It then computes the chart scale, draws the bar chart in the énergie window,
 * and fills the tool tips and the label strip with the last point's energies. runSteps is given
 * two steps, and the first throws AppError when the largest energy is zero or not finite. A redraw
 * after a resize repeats the same checks but returns silently instead.
 */
#include "ui/analysis/graphs/EnergyWindowCommand.h"

#include "analysis/EnergyChart.h"
#include "render/analysis/EnergyChartDrawing.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/graphs/EnergyWindow.h"
#include "ui/shell/MainWindow.h"

#include <QLabel>
#include <cmath>

namespace vortilo {

namespace {

const QString kTitle = QStringLiteral("Outil énergies");

// A chart needs a largest energy it can divide by.
void checkScale(const EnergyChartScale& scale)
{
    // Zero is tested before finiteness, so a zero maximum reports a division by zero, and NaN or
    // an infinity reports an overflow.
    if (scale.energyMax == 0) throw AppError(errors::DivisionByZero);
    if (!std::isfinite(scale.energyMax)) throw AppError(errors::Overflow);
}

}  // namespace

EnergyWindowCommand::EnergyWindowCommand(MainWindow& window)
    : w_(window), window_(std::make_unique<EnergyWindow>(window))
{
    window.bind(MenuId::mnufenetreenergie, this, &EnergyWindowCommand::showEnergies);
    window_->setRedraw([this](Surface& surface) { redrawChart(surface); });
    connect(&w_, &MainWindow::minimised, window_.get(), &GraphWindow::closeQuietly);
    connect(&w_, &MainWindow::quitting, window_.get(), &GraphWindow::closeQuietly);
}

EnergyWindowCommand::~EnergyWindowCommand() = default;

bool EnergyWindowCommand::checksPass()
{
    const Session& s = w_.session();
    const char* refusal = nullptr;
    // The trajectory check comes first, so with no points the potential-energy message never
    // appears.
    if (s.trajectory.pointCount == 0)
        refusal = "Représentation impossible en l'absence de trajectoire";
    else if (!potentialEnergyDefined(s))
        refusal = "Représentation impossible : énergie potentielle non définie";
    if (!refusal) return true;
    w_.dialogs().message(QString::fromUtf8(refusal), kTitle, MessageIcon::Information);
    return false;
}

void EnergyWindowCommand::showEnergies()
{
    if (!checksPass()) return;
    Session& s = w_.session();
    // -1 means no pending colour. A pending one becomes the field colour once and is then cleared,
    // so a second call leaves the field colour unchanged.
    int& pending = s.annotations.pendingColour;
    if (pending != -1) {
        s.colours.field = pending;
        pending = -1;
    }
    LabelStrip& strip = w_.strip();
    strip.setCaption(StripSlot::V, QStringLiteral("Ec(J)"));
    strip.setCaption(StripSlot::Alpha, QStringLiteral("Ep(J)"));
    strip.setCaption(StripSlot::Vx, QStringLiteral("E(J)"));
    strip.setShown({StripSlot::V, StripSlot::Alpha, StripSlot::Vx}, true);
    strip.setShown(StripSlot::Vy, false);

    // The first step fills scale and the second reads it; both lambdas capture it by reference, so
    // it must outlive runSteps.
    EnergyChartScale scale;
    const QString& pattern = s.formats.valueFormat;
    const bool comma = s.decimalComma;
    runSteps(w_.dialogs(),
             {[&] {
                  scale = energyChartScale(s);
                  checkScale(scale);
              },
              [&] {
                  window_->showWindow();
                  drawEnergyChart(s, window_->surface(), scale);
                  window_->stepLabel()->setToolTip(
                      QStringLiteral("Intervalle de représentation pour N : %1").arg(scale.step));
                  window_->energyLabel()->setToolTip(
                      QStringLiteral("Valeur maximale de l'énergie : ") +
                      formatNumber(scale.energyMax, pattern, comma) + QStringLiteral(" J"));
                  const PointEnergies& e = scale.last;
                  strip.setValue(StripSlot::V, formatNumber(e.kinetic, pattern, comma));
                  strip.setValue(StripSlot::Alpha, formatNumber(e.potential, pattern, comma));
                  strip.setValue(StripSlot::Vx, formatNumber(e.mechanical, pattern, comma));
                  // The last point's speed is also written back as the session's initial velocity.
                  s.initialVelocity.speed = e.speed;
              }});
}

void EnergyWindowCommand::redrawChart(Surface& surface)
{
    const Session& s = w_.session();
    // A failed check returns without a message or exception, leaving the surface as EnergyWindow
    // cleared it.
    if (s.trajectory.pointCount == 0 || !potentialEnergyDefined(s)) return;
    const EnergyChartScale scale = energyChartScale(s);
    if (scale.energyMax == 0 || !std::isfinite(scale.energyMax)) return;
    drawEnergyChart(s, surface, scale);
}

}  // namespace vortilo
