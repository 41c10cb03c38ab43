/*
 * Gives each modelled quantity its symbol and unit, and builds a column header from both: X gives
 * "xmodélisé(m)", the angle "tétamodélisé(°)".
 */
#include "analysis/fit/GraphModels.h"

namespace vortilo {

QString modelledSymbol(ModelledQuantity q)
{
    switch (q) {
    case ModelledQuantity::X: return QStringLiteral("x");
    case ModelledQuantity::Y: return QStringLiteral("y");
    case ModelledQuantity::Vx: return QStringLiteral("vx");
    case ModelledQuantity::Vy: return QStringLiteral("vy");
    case ModelledQuantity::Teta: return QStringLiteral("téta");
    }
    // Reached only with a value outside the enumeration.
    return {};
}

QString modelledUnit(ModelledQuantity q)
{
    switch (q) {
    case ModelledQuantity::X:
    case ModelledQuantity::Y: return QStringLiteral("m");
    case ModelledQuantity::Vx:
    case ModelledQuantity::Vy: return QStringLiteral("m/s");
    // Degrees, as modelledSamples converts the angle.
    case ModelledQuantity::Teta: return QStringLiteral("°");
    }
    return {};
}

QString modelledColumnHeader(ModelledQuantity q)
{
    return QStringLiteral("%1modélisé(%2)").arg(modelledSymbol(q), modelledUnit(q));
}

}  // namespace vortilo
