#pragma once

#include "analysis/fit/CurveFit.h"
#include <QString>
#include <QStringList>

namespace vortilo {

// "9,79 ± 0,04": the uncertainty to one significant digit (two when it
// starts with 1), the value to the same place; a common power of ten
// "(1,23 ± 0,05)E-4" for values far from 1. An uncertainty of 0 (an exact
// fit) leaves the value with six significant digits.
QString valueWithUncertainty(double value, double uncertainty, bool decimalComma);

// "g = 9,79 ± 0,04 m/s²" (no unit when `unit` is empty).
QString parameterLine(const FitParameter& parameter, const QString& unit, bool decimalComma);

// The panel's text: the law, one line per parameter, R², the RMS of the
// residuals and the points fitted. quantityUnit: "m", "m/s", "°", "J".
QStringList fitSummaryLines(const CurveFit& fit, const QString& quantityName,
                            const QString& quantityUnit, bool decimalComma);

// The command line's: "NAME = VALUE ± UNCERTAINTY" with a point and every
// digit, then "R2 = ", "rms = ", "points = ".
QStringList fitMachineLines(const CurveFit& fit);

// Every digit of a double, with a point.
QString fullPrecision(double value);

}  // namespace vortilo
