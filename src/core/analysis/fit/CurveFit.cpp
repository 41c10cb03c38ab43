/*
 * Fits a law of time to samples (t, v) by least squares. fitCurve checks the samples against the
 * number of parameters, then solves a linear model directly or a nonlinear one from starting
 * values. It turns the covariance diagonal into uncertainties, normalises the sine laws and fills
 * in the statistics. Every failure leaves out.fit unset and a French message in out.error.
 * CurveFit::valueAt then evaluates the law with the fitted values.
 */
#include "analysis/fit/CurveFit.h"

#include "analysis/fit/FitSolvers.h"
#include "analysis/fit/FormulaExpression.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vortilo {

namespace {

int distinctTimes(const std::vector<Sample>& s)
{
    std::set<double> times;
    for (const Sample& p : s) {
        times.insert(p.t);
        // Counting stops after 9 distinct times; the callers compare the count with at most 3.
        if (times.size() > 8) break;
    }
    return int(times.size());
}

// Why the samples cannot be fitted by a law of p parameters; empty when they can.
QString samplesProblem(const std::vector<Sample>& s, int p)
{
    for (const Sample& x : s)
        if (!std::isfinite(x.t) || !std::isfinite(x.v))
            return QStringLiteral("Une mesure n'a pas de valeur finie en t = %1 s.").arg(x.t);
    // A law of p parameters needs p+1 samples and min(p, 3) distinct times, but never fewer than
    // 2. For example, p = 4 needs 5 samples at 3 times.
    const int needed = p + 1;
    if (int(s.size()) < needed)
        return QStringLiteral(
                   "Trop peu de points : ce modèle en demande au moins %1, "
                   "l'intervalle en a %2.")
            .arg(needed)
            .arg(s.size());
    if (distinctTimes(s) < std::min(p, 3) || distinctTimes(s) < 2)
        return QStringLiteral("Les mesures sont toutes au même instant.");
    const auto [low, high] = std::minmax_element(
        s.begin(), s.end(), [](const Sample& a, const Sample& b) { return a.v < b.v; });
    // Equal values would make the total sum of squares 0, and r2 would divide by it.
    if (low->v == high->v)
        return QStringLiteral(
            "Les valeurs sont toutes égales : la courbe est plate, il n'y a "
            "rien à modéliser.");
    return {};
}

void finishStatistics(CurveFit& fit, const std::vector<Sample>& s)
{
    double mean = 0;
    for (const Sample& p : s) mean += p.v;
    // When called from fitCurve, samplesProblem has already refused an empty or flat set, so both
    // divisions have nonzero divisors.
    mean /= double(s.size());
    double residual = 0, total = 0;
    for (const Sample& p : s) {
        const double r = p.v - fit.valueAt(p.t);
        residual += r * r;
        total += (p.v - mean) * (p.v - mean);
    }
    fit.points = int(s.size());
    fit.rms = std::sqrt(residual / double(s.size()));
    fit.r2 = 1 - residual / total;
    const auto [first, last] = std::minmax_element(
        s.begin(), s.end(), [](const Sample& a, const Sample& b) { return a.t < b.t; });
    // These are the earliest and latest times, whatever their order in the vector.
    fit.tFirst = first->t;
    fit.tLast = last->t;
}

}  // namespace

double CurveFit::valueAt(double t) const
{
    std::vector<double> p;
    p.reserve(parameters.size());
    for (const FitParameter& x : parameters) p.push_back(x.value);
    // A Formule fit without a parsed formula has no value, so it returns NaN.
    if (model == CurveModel::Formule) return formula ? formula->value(p.data(), t) : std::nan("");
    return curveValue(model, p.data(), t);
}

QString CurveFit::expression() const
{
    return model == CurveModel::Formule && formula ? formula->text() : curveModelExpression(model);
}

std::vector<Sample> samplesBetween(const std::vector<Sample>& samples, double tFrom, double tTo)
{
    std::vector<Sample> out;
    for (const Sample& s : samples)
        if (s.t >= tFrom && s.t <= tTo) out.push_back(s);
    return out;
}

FitOutcome fitCurve(CurveModel model, const std::vector<Sample>& samples, const QString& text)
{
    FitOutcome out;
    CurveFit fit;
    fit.model = model;
    QStringList names = curveModelParameters(model);
    std::shared_ptr<FormulaExpression> formula;
    if (model == CurveModel::Formule) {
        // On refused text, parse returns null and sets out.error.
        formula = FormulaExpression::parse(text, out.error);
        if (!formula) return out;
        names = formula->parameters();
        if (names.isEmpty()) {
            out.error = QStringLiteral(
                "Formule : elle n'a aucun paramètre à ajuster (un nom "
                "autre que t, comme a ou g).");
            return out;
        }
        fit.formula = formula;
    }
    // The parameter count comes from the formula's own names when there is one.
    out.error = samplesProblem(samples, int(names.size()));
    if (!out.error.isEmpty()) return out;

    SolverResult solved;
    if (isLinearModel(model)) {
        solved = solveLinear(model, samples);
    } else {
        NonlinearModel law;
        std::vector<double> start;
        if (formula) {
            law.value = [formula](const double* p, double t) { return formula->value(p, t); };
            // A formula starts with every parameter at 1. A sample where that start gives no
            // finite value is refused before solving.
            start.assign(std::size_t(names.size()), 1.0);
            for (const Sample& s : samples)
                if (!std::isfinite(formula->value(start.data(), s.t))) {
                    out.error = QStringLiteral(
                                    "Formule : elle n'a pas de valeur en t = %1 s "
                                    "(division par zéro ?).")
                                    .arg(s.t);
                    return out;
                }
        } else {
            law.value = [model](const double* p, double t) { return curveValue(model, p, t); };
            law.gradient = [model](const double* p, double t, double* g) {
                curveGradient(model, p, t, g);
            };
            // When no start can be found, startingValues returns an empty vector and sets
            // out.error.
            start = startingValues(model, samples, out.error);
            if (start.empty()) return out;
        }
        solved = solveNonlinear(law, samples, start);
    }
    if (!solved.error.isEmpty()) {
        out.error = solved.error;
        return out;
    }
    // A non-negative index names the parameter these samples leave free.
    if (solved.undetermined >= 0) {
        out.error = QStringLiteral("Le paramètre %1 ne peut pas être déterminé par ces mesures.")
                        .arg(names[solved.undetermined]);
        return out;
    }
    const std::size_t p = solved.values.size();
    for (std::size_t k = 0; k < p; ++k) {
        // Each uncertainty is the square root of a covariance diagonal entry, with a negative
        // entry clamped to 0.
        const double u = std::sqrt(std::max(0.0, solved.covariance[k * p + k]));
        if (!std::isfinite(solved.values[k]) || !std::isfinite(u)) {
            out.error = QStringLiteral(
                            "L'ajustement ne converge pas : le paramètre %1 part à "
                            "l'infini.")
                            .arg(names[qsizetype(k)]);
            return out;
        }
        fit.parameters.push_back({names[qsizetype(k)], solved.values[k], u});
    }
    // The sine laws keep a positive amplitude and a phase in ]-π, π].
    if (model == CurveModel::Sinusoide || model == CurveModel::Amortie) {
        const std::size_t a = 0, phase = model == CurveModel::Sinusoide ? 2 : 3;
        const std::size_t omega = phase - 1;
        // A negative ω is made positive by negating ω, the phase and the amplitude together.
        if (fit.parameters[omega].value < 0) {
            fit.parameters[omega].value = -fit.parameters[omega].value;
            fit.parameters[phase].value = -fit.parameters[phase].value;
            fit.parameters[a].value = -fit.parameters[a].value;
        }
        if (fit.parameters[a].value < 0) {
            fit.parameters[a].value = -fit.parameters[a].value;
            // A negative amplitude is made positive by shifting the phase half a turn.
            fit.parameters[phase].value += M_PI;
        }
        // The phase is then brought within one turn around 0: 4 rad becomes 4 - 2π ≈ -2.28.
        fit.parameters[phase].value = std::remainder(fit.parameters[phase].value, 2 * M_PI);
    }
    finishStatistics(fit, samples);
    // A non-finite rms means the fitted law has no value at some sample.
    if (!std::isfinite(fit.rms)) {
        out.error = QStringLiteral("Le modèle n'a pas de valeur sur tout l'intervalle.");
        return out;
    }
    out.fit = std::move(fit);
    return out;
}

}  // namespace vortilo
