/*
 * Holds the force-command decisions that need no window. It builds the French warnings asked after
 * a weight "P" is drawn, picks the law kept when a force is added, checks typed components in
 * world or turned axes, converts turned components back to world axes, and chooses the force scale
 * after a change. Both weight questions end with the same two lines offering Cancel to redefine P
 * or OK to keep it, and both print numbers with two decimals.
 */
#include "forces/ForceVectorRules.h"

#include "shell/NumberFormat.h"
#include <cmath>

namespace vortilo {

namespace {

QString twoDecimals(double v, bool decimalComma)
{
    // The decimalComma flag is passed on to formatNumber together with the two-decimal pattern.
    return formatNumber(v, QStringLiteral("#0.00"), decimalComma);
}

QString withClosingLines(const QString& firstLines)
{
    return firstLines + QStringLiteral(
                            "\nPour redéfinir P, cliquer sur Annuler.\n"
                            "Pour conserver tout de même la valeur de P, clicker sur OK");
}

}  // namespace

// Uppercasing first makes "p" match as well as "P".
bool isWeightName(const QString& name) { return name.toUpper() == QStringLiteral("P"); }

std::optional<QString> weightMagnitudeQuestion(VectorComponents weight, double mass, double gravity,
                                               bool decimalComma)
{
    const double f = std::hypot(weight.x, weight.y);
    const double mg = mass * gravity;
    // The difference is measured relative to the drawn weight f, not to m g. For example, f = 10
    // and mg = 9.81 give 0.019, so nothing is asked; mg = 9.7 gives 0.03, so the question is
    // asked. Written with negations, the test also returns nullopt for NaN.
    if (!(f > 0) || !(std::abs(f - mg) / f > 0.02)) return std::nullopt;
    return withClosingLines(
        QStringLiteral("Attention ! Si P représente le poids de l'objet, il doit être tel que "
                       "P = mg. \nOr, P = ") +
        twoDecimals(f, decimalComma) + QStringLiteral(" N et le produit mg vaut ") +
        twoDecimals(mg, decimalComma) + QStringLiteral(" N."));
}

std::optional<QString> weightDirectionQuestion(VectorComponents weight, bool decimalComma)
{
    // Only the horizontal component is tested, against an absolute 0.2 N. A NaN component asks
    // nothing.
    if (!(std::abs(weight.x) > 0.2)) return std::nullopt;
    return withClosingLines(
        QStringLiteral("Attention ! Si P représente le poids de l'objet, il doit être vertical. "
                       "\nOr, Px = ") +
        twoDecimals(weight.x, decimalComma) + QStringLiteral(" N."));
}

ForceLaw lawAfterAddingForce(ForceLaw law)
{
    const int v = static_cast<int>(law);
    // Law values 0 to 4 and UniformGravity are returned unchanged. Every other law becomes
    // ConstantForces.
    if ((v >= 0 && v <= 4) || law == ForceLaw::UniformGravity) return law;
    return ForceLaw::ConstantForces;
}

bool acceptableWorldComponents(VectorComponents v)
{
    // A non-finite component is refused before the magnitude bounds are looked at.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    if (std::abs(v.x) > 1e40 || std::abs(v.y) > 1e40) return false;
    // Only both components below 1e-40 together are refused, so (1e-50, 3) passes here.
    return !(std::abs(v.x) < 1e-40 && std::abs(v.y) < 1e-40);
}

bool acceptableTurnedComponents(VectorComponents primed)
{
    for (double c : {primed.x, primed.y}) {
        if (!std::isfinite(c)) return false;
        const double a = std::abs(c);
        // In turned axes each component on its own must be exactly 0 or within [1e-40, 1e40], so
        // (1e-50, 3) is refused here even though the world check accepts it.
        if ((a > 0 && a < 1e-40) || a > 1e40) return false;
    }
    // Two exact zeros make a zero force, which is refused.
    return primed.x != 0 || primed.y != 0;
}

VectorComponents fromTurnedComponents(VectorComponents primed, double axisAngle)
{
    // The conversion goes through polar form: the length, and the turned-axis angle plus
    // axisAngle. componentsFromPolar's exact zeros therefore apply only when that sum lands on an
    // axis. For example, (0, 2) with axisAngle 0 gives an angle of 90 and exactly (0, 2).
    return componentsFromPolar(std::hypot(primed.x, primed.y),
                               angleOf(primed.x, primed.y) + axisAngle);
}

double forceScaleAfterModification(VectorComponents v, double scale, bool onlyForce)
{
    // With other forces on screen the scale is kept, so the drawn lengths stay comparable with one
    // another.
    return onlyForce ? rescaledVectorScale(v, scale) : scale;
}

}  // namespace vortilo
