#include "analysis/fit/FitSolvers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vortilo {

namespace {

// Least squares of v on three columns (the last one may be all ones), by the
// normal equations: the starting values need no more precision than that.
// Returns the coefficients and the residual sum of squares.
struct Three {
    double c[3] = {};
    double ss = INFINITY;
};

template <typename Columns>
Three threeColumns(const std::vector<Sample>& s, int columns, Columns columnsAt)
{
    double a[3][3] = {}, b[3] = {}, yy = 0;
    for (const Sample& p : s) {
        double x[3] = {0, 0, 1};
        columnsAt(p.t, x);
        for (int i = 0; i < columns; ++i) {
            b[i] += x[i] * p.v;
            for (int k = 0; k < columns; ++k) a[i][k] += x[i] * x[k];
        }
        yy += p.v * p.v;
    }
    // Gauss-Jordan with partial pivoting on a 2x2 or 3x3 system.
    double m[3][4];
    for (int i = 0; i < columns; ++i) {
        for (int k = 0; k < columns; ++k) m[i][k] = a[i][k];
        m[i][columns] = b[i];
    }
    for (int col = 0; col < columns; ++col) {
        int pivot = col;
        for (int i = col + 1; i < columns; ++i)
            if (std::abs(m[i][col]) > std::abs(m[pivot][col])) pivot = i;
        if (m[pivot][col] == 0) return {};
        std::swap(m[pivot], m[col]);
        for (int i = 0; i < columns; ++i) {
            if (i == col) continue;
            const double f = m[i][col] / m[col][col];
            for (int k = col; k <= columns; ++k) m[i][k] -= f * m[col][k];
        }
    }
    Three out;
    double fitted = 0;
    for (int i = 0; i < columns; ++i) {
        out.c[i] = m[i][columns] / m[i][i];
        fitted += out.c[i] * b[i];
    }
    out.ss = yy - fitted;
    return out;
}

double meanValue(const std::vector<Sample>& s)
{
    return std::accumulate(s.begin(), s.end(), 0.0,
                           [](double sum, const Sample& p) { return sum + p.v; }) /
           double(s.size());
}

// Times where v crosses `centre`, each counted once the signal has gone past
// a band around the centre, so that the scatter of a slow crossing does not
// count as several; the time is interpolated at the last sign change.
std::vector<double> zeroCrossings(const std::vector<Sample>& s, double centre)
{
    double largest = 0;
    for (const Sample& p : s) largest = std::max(largest, std::abs(p.v - centre));
    const double band = 0.15 * largest;
    std::vector<double> out;
    int side = 0;  // -1 below the band, +1 above, 0 not yet known
    double lastChange = NAN;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double d = s[i].v - centre;
        if (i > 0) {
            const double before = s[i - 1].v - centre;
            if ((before <= 0) != (d <= 0))
                lastChange = s[i - 1].t + (s[i].t - s[i - 1].t) * before / (before - d);
        }
        const int now = d > band ? 1 : d < -band ? -1 : 0;
        if (now == 0) continue;
        if (side != 0 && now != side && std::isfinite(lastChange)) out.push_back(lastChange);
        side = now;
    }
    return out;
}

std::vector<double> exponentialStart(const std::vector<Sample>& s)
{
    // For a fixed τ the law is linear in a and c: the τ with the smallest
    // residuals on a grid, both decays and growths, from a hundredth of the
    // span to ten spans.
    const double t0 = s.front().t, span = s.back().t - t0;
    Three best;
    double bestTau = span;
    for (int sign : {1, -1})
        for (double e = -2; e <= 1.0001; e += 0.05) {
            const double tau = sign * span * std::pow(10.0, e);
            const Three fit = threeColumns(s, 2, [&](double t, double* x) {
                x[0] = std::exp(-(t - t0) / tau);
                x[1] = 1;
            });
            if (fit.ss < best.ss) {
                best = fit;
                bestTau = tau;
            }
        }
    return {best.c[0] * std::exp(t0 / bestTau), bestTau, best.c[1]};
}

// A sin(ωt + φ) from the coefficients of sin ωt and cos ωt.
void amplitudeAndPhase(double sinPart, double cosPart, double& amplitude, double& phase)
{
    amplitude = std::hypot(sinPart, cosPart);
    phase = std::atan2(cosPart, sinPart);
}

std::vector<double> sineStart(const std::vector<Sample>& s, bool damped, QString& why)
{
    const double centre = meanValue(s);
    const std::vector<double> zeros = zeroCrossings(s, centre);
    if (zeros.size() < 2) {
        why = QStringLiteral(
            "Les mesures ne montrent pas d'oscillation : il faut au moins une "
            "demi-période dans l'intervalle.");
        return {};
    }
    const double omega = M_PI * double(zeros.size() - 1) / (zeros.back() - zeros.front());
    const double t0 = s.front().t, span = s.back().t - t0;
    double tau = 100 * span;
    if (damped) {
        // The envelope: the largest deviation in each half period, whose
        // logarithm falls along a line of slope -1/τ.
        std::vector<std::pair<double, double>> peaks;
        std::size_t i = 0;
        for (std::size_t z = 0; z + 1 < zeros.size(); ++z) {
            double peak = 0, at = 0;
            for (; i < s.size() && s[i].t < zeros[z + 1]; ++i)
                if (s[i].t > zeros[z] && std::abs(s[i].v - centre) > peak) {
                    peak = std::abs(s[i].v - centre);
                    at = s[i].t;
                }
            if (peak > 0) peaks.emplace_back(at, std::log(peak));
        }
        if (peaks.size() >= 2) {
            std::vector<Sample> logs;
            for (const auto& [t, l] : peaks) logs.push_back({t, l});
            const Three line = threeColumns(logs, 2, [](double t, double* x) {
                x[0] = t;
                x[1] = 1;
            });
            if (line.c[0] < 0) tau = -1 / line.c[0];
        }
    }
    const Three fit = threeColumns(s, 3, [&](double t, double* x) {
        const double e = damped ? std::exp(-(t - t0) / tau) : 1.0;
        x[0] = e * std::sin(omega * t);
        x[1] = e * std::cos(omega * t);
        x[2] = 1;
    });
    double amplitude = 0, phase = 0;
    amplitudeAndPhase(fit.c[0], fit.c[1], amplitude, phase);
    if (!damped) return {amplitude, omega, phase, fit.c[2]};
    return {amplitude * std::exp(t0 / tau), tau, omega, phase, fit.c[2]};
}

}  // namespace

std::vector<double> startingValues(CurveModel model, const std::vector<Sample>& s, QString& why)
{
    switch (model) {
    case CurveModel::Exponentielle: return exponentialStart(s);
    case CurveModel::Sinusoide: return sineStart(s, false, why);
    case CurveModel::Amortie: return sineStart(s, true, why);
    default: break;
    }
    return std::vector<double>(std::size_t(curveModelParameters(model).size()), 1.0);
}

}  // namespace vortilo
