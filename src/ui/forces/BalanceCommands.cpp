/*
 * Implements the balance exercises of the forces menu: the sum of the force list, the single force
 * that cancels it, and two forces along typed directions that cancel it. Each command first sets
 * exactly one of the three show flags on the session's ForceBalance through startMode. It then
 * computes the sum, fills the vectors and labels, and draws them through balanceVectors.
 * computeSum clears the stored vectors and redraws the scene before computing, so drawBalance has
 * to come after it.
 */
#include "ui/forces/BalanceCommands.h"

#include "forces/BalanceSolver.h"
#include "forces/ForceListEditing.h"
#include "render/scene/SceneVectors.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "ui/forces/ForceTable.h"
#include "ui/forces/VectorLabels.h"
#include "ui/shell/MainWindow.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <cmath>
#include <optional>

namespace vortilo {

BalanceCommands::BalanceCommands(MainWindow& window) : QObject(&window), window_(window)
{
    window.bind(MenuId::mnusomme, this, &BalanceCommands::openSumMenu);
    window.bind(MenuId::mnunonnulle, this, &BalanceCommands::nonZeroSum);
    window.bind(MenuId::mnu1F, this, &BalanceCommands::oneUnknown);
    window.bind(MenuId::mnu2F, this, &BalanceCommands::twoUnknowns);
}

void BalanceCommands::openSumMenu()
{
    // Opening the submenu disables the scale box and hides the force table before any mode is
    // chosen.
    vectorlabels::setScaleEnabled(window_, false);
    hideForceTable(window_);
}

void BalanceCommands::startMode(bool sum, bool one, bool two)
{
    Session& s = window_.session();
    ForceBalance& b = s.balance;
    b.showSum = sum;
    b.showUnknown = one;
    b.showTwoUnknowns = two;
    // -1 means no pending colour; a pending one is taken by the balance and then cleared, so it is
    // used once.
    if (s.annotations.pendingColour != -1) {
        b.colour = s.annotations.pendingColour;
        s.annotations.pendingColour = -1;
    }
}

void BalanceCommands::computeSum()
{
    // The vectors of a previous exercise go with the redraw.
    ForceBalance& b = window_.session().balance;
    b.sumX = b.sumY = 0;
    b.unknown1X = b.unknown1Y = b.unknown2X = b.unknown2Y = 0;
    window_.redrawScene();
    // The sum is read from the force list after the redraw, from its current entries.
    const VectorComponents sum = forceSum(window_.session().forceList);
    b.sumX = sum.x;
    b.sumY = sum.y;
}

void BalanceCommands::drawBalance()
{
    Session& s = window_.session();
    Surface& surface = window_.surface();
    for (const VectorDrawing& v : balanceVectors(s.balance, s.forceList, s.scales, s.frame,
                                                 static_cast<ColourNumber>(s.balance.colour)))
        drawVector(surface, v);
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

void BalanceCommands::nonZeroSum()
{
    startMode(true, false, false);
    computeSum();
    const ForceBalance& b = window_.session().balance;
    vectorlabels::showForce(window_, b.sumX, b.sumY, angleOf(b.sumX, b.sumY));
    drawBalance();
}

void BalanceCommands::oneUnknown()
{
    Session& s = window_.session();
    startMode(false, true, false);
    if (s.forces.gravityY != 0) {
        // With a gravity field the exercise is a motion: the sum is shown
        // too, so that Tracé may run, and nothing is drawn.
        s.balance.showSum = true;
        s.balance.sumX = s.balance.sumY = 0;
        return;
    }
    computeSum();
    const ForceBalance& b = s.balance;
    // The unknown force is the opposite of the sum: for a sum (3, -4) it is (-3, 4), labelled with
    // the angle of that opposite vector.
    vectorlabels::showForce(window_, -b.sumX, -b.sumY, angleOf(-b.sumX, -b.sumY));
    drawBalance();
}

bool BalanceCommands::askDirection(const QString& prompt, const QString& defaultText, double& angle)
{
    for (;;) {
        const auto answer = window_.dialogs().input(prompt, QStringLiteral("Angle"), defaultText);
        // Cancel or a blank answer returns false without writing angle, which ends twoUnknowns.
        if (!answer || answer->trimmed().isEmpty()) return false;
        // Read with the point as separator; a comma counts as a point, so
        // "22,5" is not silently read as 22.
        QString text = answer->trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        // A text that is not a number gives the warning and the same question again, with the same
        // default.
        if (const auto v = parseNumber(text, false)) {
            angle = *v;
            return true;
        }
        window_.dialogs().message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"),
                                  MessageIcon::Warning);
    }
}

void BalanceCommands::twoUnknowns()
{
    Session& s = window_.session();
    startMode(false, false, true);
    if (s.forces.gravityY != 0) return;
    ForceBalance& b = s.balance;
    // c and bAngle hold the last answers between rounds; askDirection writes them only on a valid
    // number.
    double c = 0, bAngle = 0;
    std::optional<TwoUnknowns> x;
    while (!x) {
        // Both directions must be given; cancelling either ends the command before any direction
        // of this round is stored.
        if (!askDirection(QStringLiteral("Angle de la 1ère force/Ox :"), QStringLiteral("30"), c) ||
            !askDirection(QStringLiteral("Angle de la 2ème force/Ox :"), QStringLiteral("120"),
                          bAngle))
            return;
        b.direction1 = c;
        b.direction2 = bAngle;
        computeSum();
        // No value comes back when the directions lie along one line, for example 30 and 210.
        x = solveTwoUnknowns({b.sumX, b.sumY}, c, bAngle);
        if (x) break;
        // Two directions along one line balance no sum across it, and any
        // sum along it in endless ways: the division by zero is reported
        // ("Réessayer" asks the directions again) and no exercise is left set.
        b.showTwoUnknowns = false;
        if (reportError(window_.dialogs(), errors::DivisionByZero) != ErrorAnswer::Retry) return;
        // Set back on Retry, so the next round runs with the exercise mode on.
        b.showTwoUnknowns = true;
    }
    b.unknown1X = x->first.x;
    b.unknown1Y = x->first.y;
    b.unknown2X = x->second.x;
    b.unknown2Y = x->second.y;
    // Each unknown is labelled with its own typed direction; the second force's label is shown
    // last, after the drawing.
    vectorlabels::showForce(window_, x->first.x, x->first.y, c);
    drawBalance();
    vectorlabels::showForce(window_, x->second.x, x->second.y, bAngle);
}

}  // namespace vortilo
