/*
 * Formats a fit's results as text, either for display with the chosen decimal separator and
 * rounded to the uncertainty, or for the command line with every digit and a point. significant
 * and valueWithUncertainty format single numbers; parameterLine, fitSummaryLines and
 * fitMachineLines assemble lines from a CurveFit.
 */
#include "analysis/fit/FitText.h"

#include <cmath>

namespace vortilo {

namespace {

QString withSeparator(QString text, bool decimalComma)
{
    if (decimalComma) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString significant(double value, int digits, bool decimalComma)
{
    QString t = QString::number(value, 'g', digits);
    // Exponents are shortened: "1.5e+06" becomes "1.5E6", "1e-05" becomes "1E-5", and the last
    // replacement turns a remaining "e-12" into "E-12".
    t.replace(QLatin1String("e+0"), QLatin1String("E"))
        .replace(QLatin1String("e-0"), QLatin1String("E-"));
    t.replace(QLatin1String("e+"), QLatin1String("E")).replace(QLatin1Char('e'), QLatin1Char('E'));
    return withSeparator(t, decimalComma);
}

}  // namespace

QString valueWithUncertainty(double value, double u, bool decimalComma)
{
    const QString pm = QStringLiteral(" ± ");
    if (!std::isfinite(value)) return significant(value, 6, decimalComma);
    // Below the rounding of the data's doubles, an uncertainty is that of an
    // exact fit.
    if (!(u > 1e-12 * std::abs(value)) || !std::isfinite(u))
        return significant(value, 6, decimalComma) + pm + QStringLiteral("0");
    const int ue = int(std::floor(std::log10(u)));
    // Two digits when the uncertainty starts with 1: u = 0.15 gives ue = -1 and 1.5 < 2, so last =
    // -2; u = 0.043 keeps one digit, last = -2, and 9.7856 ± 0.043 prints "9.79 ± 0.04".
    const int digits = u / std::pow(10.0, ue) < 2 ? 2 : 1;
    // The decimal place of the last digit kept: 10^last.
    const int last = ue - digits + 1;
    // A zero value takes the uncertainty's exponent, so the layout is chosen by the uncertainty
    // alone.
    const int ve = value != 0 ? int(std::floor(std::log10(std::abs(value)))) : ue;
    const int top = std::max(ve, ue);
    if (top < -3 || top > 5 || last < -8) {
        // A common power of ten, the mantissa of the larger one between 1 and 10.
        const double scale = std::pow(10.0, top);
        // For 1.234e-4 ± 5e-6: ue = -6, last = -6, top = -4, so the mantissas keep two decimals:
        // "(1.23 ± 0.05)E-4".
        const int decimals = std::max(0, top - last);
        return QStringLiteral("(") +
               withSeparator(QString::number(value / scale, 'f', decimals), decimalComma) + pm +
               withSeparator(QString::number(u / scale, 'f', decimals), decimalComma) +
               QStringLiteral(")E%1").arg(top);
    }
    const int decimals = std::max(0, -last);
    const double step = std::pow(10.0, last);
    // A last kept digit left of the point cannot be reached with 'f', so both numbers are rounded
    // to 10^last first: 123456 ± 2300 has last = 3 and prints "123000 ± 2000".
    const double v = last > 0 ? std::round(value / step) * step : value;
    const double w = last > 0 ? std::round(u / step) * step : u;
    return withSeparator(QString::number(v, 'f', decimals), decimalComma) + pm +
           withSeparator(QString::number(w, 'f', decimals), decimalComma);
}

QString parameterLine(const FitParameter& p, const QString& unit, bool decimalComma)
{
    QString line = p.name + QStringLiteral(" = ") +
                   valueWithUncertainty(p.value, p.uncertainty, decimalComma);
    if (!unit.isEmpty()) line += QLatin1Char(' ') + unit;
    return line;
}

QStringList fitSummaryLines(const CurveFit& fit, const QString& quantityName,
                            const QString& quantityUnit, bool decimalComma)
{
    QStringList lines;
    lines << QStringLiteral("%1 = %2").arg(quantityName, fit.expression());
    const QStringList units = fit.model == CurveModel::Formule
                                  ? QStringList()
                                  : curveParameterUnits(fit.model, quantityUnit);
    for (qsizetype k = 0; k < qsizetype(fit.parameters.size()); ++k)
        lines << parameterLine(fit.parameters[std::size_t(k)], units.value(k), decimalComma);
    lines << QStringLiteral("R² = ") + withSeparator(QString::number(fit.r2, 'f', 6), decimalComma);
    QString rms = QStringLiteral("écart quadratique moyen = ") +
                  significant(fit.rms, 3, decimalComma);
    if (!quantityUnit.isEmpty()) rms += QLatin1Char(' ') + quantityUnit;
    lines << rms;
    lines << QStringLiteral("%1 points de t = %2 s à t = %3 s")
                 .arg(fit.points)
                 .arg(significant(fit.tFirst, 4, decimalComma),
                      significant(fit.tLast, 4, decimalComma));
    return lines;
}

// Seventeen significant digits read back as the same double; QString::number always writes a
// point.
QString fullPrecision(double value) { return QString::number(value, 'g', 17); }

QStringList fitMachineLines(const CurveFit& fit)
{
    QStringList lines;
    for (const FitParameter& p : fit.parameters)
        lines << QStringLiteral("%1 = %2 ± %3")
                     .arg(p.name, fullPrecision(p.value), fullPrecision(p.uncertainty));
    lines << QStringLiteral("R2 = ") + fullPrecision(fit.r2);
    lines << QStringLiteral("rms = ") + fullPrecision(fit.rms);
    lines << QStringLiteral("points = %1").arg(fit.points);
    return lines;
}

}  // namespace vortilo
