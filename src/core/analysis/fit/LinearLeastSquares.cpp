#include "analysis/fit/FitSolvers.h"
#include "analysis/fit/GslSetup.h"

#include <cmath>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>

namespace vortilo {

namespace {

// p x p matrices, row by row.
using Matrix = std::vector<double>;

}  // namespace

// The normal equations in the scaled time u = (t - m)/h, which runs over
// [-1, 1]: there the columns u², u, 1 are far from parallel and a Cholesky
// factorisation of the small matrix keeps every digit that matters, in one
// pass over the samples (a fit of 20,000 points is a matter of
// microseconds). The values and covariance are then taken back to t.
// Linéaire has no constant: its single column t is not shifted.
SolverResult solveLinear(CurveModel model, const std::vector<Sample>& samples)
{
    ensureGslQuiet();
    SolverResult r;
    const std::size_t p = std::size_t(curveModelParameters(model).size());
    const bool shifted = model != CurveModel::Lineaire;
    double low = samples.front().t, high = low;
    for (const Sample& s : samples) {
        low = std::min(low, s.t);
        high = std::max(high, s.t);
    }
    const double m = shifted ? (low + high) / 2 : 0;
    const double h = shifted ? std::max((high - low) / 2, 1e-300) : 1;

    // Columns in the order of the law's parameters: u^(p-1) ... u^0
    // (linéaire: u itself).
    auto columns = [&](double t, double* x) {
        const double u = (t - m) / h;
        if (!shifted) {
            x[0] = u;
            return;
        }
        double power = 1;
        for (std::size_t k = p; k-- > 0;) {
            x[k] = power;
            power *= u;
        }
    };
    Matrix a(p * p, 0.0);
    std::vector<double> b(p, 0.0), x(p);
    for (const Sample& s : samples) {
        columns(s.t, x.data());
        for (std::size_t i = 0; i < p; ++i) {
            b[i] += x[i] * s.v;
            for (std::size_t k = 0; k <= i; ++k) a[i * p + k] += x[i] * x[k];
        }
    }
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t k = i + 1; k < p; ++k) a[i * p + k] = a[k * p + i];

    gsl_matrix_view av = gsl_matrix_view_array(a.data(), p, p);
    if (gsl_linalg_cholesky_decomp1(&av.matrix) != GSL_SUCCESS) {
        r.error = QStringLiteral(
            "Les mesures ne déterminent pas ce modèle (instants trop "
            "peu nombreux).");
        return r;
    }
    std::vector<double> c(p);
    gsl_vector_view bv = gsl_vector_view_array(b.data(), p);
    gsl_vector_view cv = gsl_vector_view_array(c.data(), p);
    gsl_linalg_cholesky_solve(&av.matrix, &bv.vector, &cv.vector);
    gsl_linalg_cholesky_invert(&av.matrix);  // (XᵀX)⁻¹ in place

    double ss = 0;
    for (const Sample& s : samples) {
        columns(s.t, x.data());
        double fitted = 0;
        for (std::size_t k = 0; k < p; ++k) fitted += c[k] * x[k];
        ss += (s.v - fitted) * (s.v - fitted);
    }
    const double s2 = samples.size() > p ? ss / double(samples.size() - p) : 0;

    // From u back to t: value_t = T value_u.
    Matrix t(p * p, 0.0);
    if (!shifted) {
        t[0] = 1;
    } else if (p == 2) {  // a·u + b = (a/h)·t + (b - a·m/h)
        t = {1 / h, 0, -m / h, 1};
    } else {                               // a·u² + b·u + c
        t = {1 / (h * h),      0,      0,  //
             -2 * m / (h * h), 1 / h,  0,  //
             m * m / (h * h),  -m / h, 1};
    }
    for (std::size_t i = 0; i < p; ++i) {
        double v = 0;
        for (std::size_t k = 0; k < p; ++k) v += t[i * p + k] * c[k];
        r.values.push_back(v);
    }
    // T (s² (XᵀX)⁻¹) Tᵀ.
    r.covariance.assign(p * p, 0.0);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) {
            double sum = 0;
            for (std::size_t k = 0; k < p; ++k)
                for (std::size_t l = 0; l < p; ++l)
                    sum += t[i * p + k] * gsl_matrix_get(&av.matrix, k, l) * t[j * p + l];
            r.covariance[i * p + j] = s2 * sum;
        }
    return r;
}

}  // namespace vortilo
