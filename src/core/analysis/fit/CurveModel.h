#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortilo {

// The laws a time graph can be modelled by, and a typed formula.
enum class CurveModel { Lineaire, Affine, Parabole, Exponentielle, Sinusoide, Amortie, Formule };

inline constexpr CurveModel kCurveModels[] = {
    CurveModel::Lineaire,  CurveModel::Affine,  CurveModel::Parabole, CurveModel::Exponentielle,
    CurveModel::Sinusoide, CurveModel::Amortie, CurveModel::Formule};

// One measured value at its time.
struct Sample {
    double t = 0;  // s
    double v = 0;
};

// What the panel's list shows: "parabole  a·t² + b·t + c".
QString curveModelName(CurveModel model);
QString curveModelExpression(CurveModel model);
// The command line's word ("lineaire", "amortie", "formule"...).
QString curveModelKey(CurveModel model);
std::optional<CurveModel> curveModelFromKey(const QString& key);

// The parameters of a built-in law, in the order of its expression.
QStringList curveModelParameters(CurveModel model);
// Their units, from the unit of the modelled quantity ("m", "m/s"...): the
// powers of time the law gives each one.
QStringList curveParameterUnits(CurveModel model, const QString& quantityUnit);

// A built-in law's value at t, and its partial derivatives along its
// parameters (gradient holds as many values as the law has parameters).
double curveValue(CurveModel model, const double* parameters, double t);
void curveGradient(CurveModel model, const double* parameters, double t, double* gradient);

// The laws solved exactly (linear in their parameters).
bool isLinearModel(CurveModel model);

}  // namespace vortilo
