/*
 * A static table gives each law its command-line key, displayed name, written expression,
 * parameter names and one unit code per parameter. The name, expression, key, parameter and unit
 * lookups go through info(), and curveModelFromKey searches the same table by key. curveValue and
 * curveGradient evaluate the built-in laws with p and g in the table's parameter order. The typed
 * formula's row is empty: no parameters, no units, a value of 0 and no gradient here.
 */
#include "analysis/fit/CurveModel.h"

#include <cmath>

namespace vortilo {

namespace {

// In each row, parameters and timePowers have the same length; the codes 100, 101 and 102 stand
// for a time in s, an angular speed in rad/s and an angle in rad, as curveParameterUnits reads
// them.
struct ModelInfo {
    CurveModel model;
    const char* key;
    const char* name;
    const char* expression;
    QStringList parameters;
    // Power of time in each parameter's unit, after the quantity's: -1 is
    // "/s"; angles and angular speeds are written out below.
    std::vector<int> timePowers;
};

const std::vector<ModelInfo>& modelTable()
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::vector<ModelInfo> table = {
        {CurveModel::Lineaire, "lineaire", "linéaire", "a·t", {"a"}, {-1}},
        {CurveModel::Affine, "affine", "affine", "a·t + b", {"a", "b"}, {-1, 0}},
        {CurveModel::Parabole,
         "parabole",
         "parabole",
         "a·t² + b·t + c",
         {"a", "b", "c"},
         {-2, -1, 0}},
        {CurveModel::Exponentielle,
         "exponentielle",
         "exponentielle",
         "a·exp(−t/τ) + c",
         {"a", "τ", "c"},
         {0, 100, 0}},
        {CurveModel::Sinusoide,
         "sinusoide",
         "sinusoïde",
         "A·sin(ω·t + φ) + c",
         {"A", "ω", "φ", "c"},
         {0, 101, 102, 0}},
        {CurveModel::Amortie,
         "amortie",
         "sinusoïde amortie",
         "A·exp(−t/τ)·sin(ω·t + φ) + c",
         {"A", "τ", "ω", "φ", "c"},
         {0, 100, 101, 102, 0}},
        {CurveModel::Formule, "formule", "formule", "", {}, {}},
    };
    return table;
}

const ModelInfo& info(CurveModel model)
{
    for (const ModelInfo& m : modelTable())
        if (m.model == model) return m;
    // A model with no row falls back to the last one, the formula's.
    return modelTable().back();
}

}  // namespace

QString curveModelName(CurveModel model) { return QString::fromUtf8(info(model).name); }
QString curveModelExpression(CurveModel model) { return QString::fromUtf8(info(model).expression); }
// Keys are plain ASCII, hence Latin-1; names and expressions carry accents and Greek letters,
// hence UTF-8.
QString curveModelKey(CurveModel model) { return QString::fromLatin1(info(model).key); }

std::optional<CurveModel> curveModelFromKey(const QString& key)
{
    for (const ModelInfo& m : modelTable())
        if (key == QLatin1String(m.key)) return m.model;
    return std::nullopt;
}

QStringList curveModelParameters(CurveModel model) { return info(model).parameters; }

QStringList curveParameterUnits(CurveModel model, const QString& unit)
{
    QStringList units;
    // With unit "m", the parabola gives "m/s²", "m/s", "m" and the damped sinusoid gives "m", "s",
    // "rad/s", "rad", "m".
    for (int power : info(model).timePowers) {
        switch (power) {
        case 0: units << unit; break;
        case -1: units << unit + QStringLiteral("/s"); break;
        case -2: units << unit + QStringLiteral("/s²"); break;
        case 100: units << QStringLiteral("s"); break;
        case 101: units << QStringLiteral("rad/s"); break;
        // Code 102 lands here, as does any code not listed above.
        default: units << QStringLiteral("rad"); break;
        }
    }
    return units;
}

double curveValue(CurveModel model, const double* p, double t)
{
    switch (model) {
    case CurveModel::Lineaire: return p[0] * t;
    case CurveModel::Affine: return p[0] * t + p[1];
    case CurveModel::Parabole: return (p[0] * t + p[1]) * t + p[2];
    case CurveModel::Exponentielle: return p[0] * std::exp(-t / p[1]) + p[2];
    case CurveModel::Sinusoide: return p[0] * std::sin(p[1] * t + p[2]) + p[3];
    case CurveModel::Amortie: return p[0] * std::exp(-t / p[1]) * std::sin(p[2] * t + p[3]) + p[4];
    case CurveModel::Formule: break;
    }
    return 0;
}

void curveGradient(CurveModel model, const double* p, double t, double* g)
{
    switch (model) {
    case CurveModel::Lineaire: g[0] = t; return;
    case CurveModel::Affine:
        g[0] = t;
        g[1] = 1;
        return;
    case CurveModel::Parabole:
        g[0] = t * t;
        g[1] = t;
        g[2] = 1;
        return;
    case CurveModel::Exponentielle: {
        const double e = std::exp(-t / p[1]);
        g[0] = e;
        // The derivative of a·exp(−t/τ) along τ is a·exp(−t/τ)·t/τ²; with a = 1 and t = τ = 2 it
        // is e⁻¹·2/4 ≈ 0.184.
        g[1] = p[0] * e * t / (p[1] * p[1]);
        g[2] = 1;
        return;
    }
    case CurveModel::Sinusoide: {
        const double phase = p[1] * t + p[2];
        // A·cos(phase) is the derivative along φ; along ω it is also multiplied by t.
        const double c = p[0] * std::cos(phase);
        g[0] = std::sin(phase);
        g[1] = c * t;
        g[2] = c;
        g[3] = 1;
        return;
    }
    case CurveModel::Amortie: {
        const double e = std::exp(-t / p[1]);
        const double phase = p[2] * t + p[3];
        // c holds A·exp(−t/τ)·cos(phase), shared by the ω and φ derivatives as in the sinusoid.
        const double s = std::sin(phase), c = p[0] * e * std::cos(phase);
        g[0] = e * s;
        g[1] = p[0] * e * s * t / (p[1] * p[1]);
        g[2] = c * t;
        g[3] = c;
        g[4] = 1;
        return;
    }
    // g is left untouched for the formula.
    case CurveModel::Formule: return;
    }
}

bool isLinearModel(CurveModel model)
{
    // For these three, the gradient above does not depend on p: the law is linear in its
    // parameters.
    return model == CurveModel::Lineaire || model == CurveModel::Affine ||
           model == CurveModel::Parabole;
}

}  // namespace vortilo
