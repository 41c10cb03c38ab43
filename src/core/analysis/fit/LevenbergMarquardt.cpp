/*
 * Fits parameters with GSL's trust-region nonlinear least squares, in two modes that share one
 * solve routine. In the first, a NonlinearModel is fitted against samples, using its analytic
 * gradient as the Jacobian when it has one. In the second, a caller's ResidualFunction writes a
 * fixed count of residuals, and GSL differentiates it by finite differences. Problem carries
 * whichever inputs apply into the GSL callbacks through the params pointer. The result holds the
 * parameters, a covariance scaled by the residual variance and the first undetermined parameter,
 * or else a French error message.
 */
#include "analysis/fit/FitSolvers.h"
#include "analysis/fit/GslSetup.h"

#include <cmath>
#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <memory>

namespace vortilo {

namespace {

// A residual in place of a value the law does not have there (a division by
// zero, an overflow): large enough that the solver steps back, small enough
// that its square stays finite.
constexpr double kNoValue = 1e100;

// One mode is filled, either model with samples or vector. gradient and buffer are scratch space
// kept across callbacks, so repeated calls reuse their capacity.
struct Problem {
    const NonlinearModel* model = nullptr;
    const std::vector<Sample>* samples = nullptr;
    const ResidualFunction* vector = nullptr;
    std::vector<double> gradient;
    std::vector<double> buffer;
};

int residuals(const gsl_vector* x, void* data, gsl_vector* f)
{
    auto* pb = static_cast<Problem*>(data);
    const double* p = gsl_vector_const_ptr(x, 0);
    // In vector mode, a false return from the function makes every residual kNoValue, and so does
    // any non-finite entry.
    if (pb->vector) {
        // f may be a column of the Jacobian (finite differences): strided.
        std::vector<double>& r = pb->buffer;
        r.assign(f->size, 0.0);
        const bool ok = (*pb->vector)(p, r.data());
        for (std::size_t i = 0; i < f->size; ++i)
            gsl_vector_set(f, i, ok && std::isfinite(r[i]) ? r[i] : kNoValue);
        return GSL_SUCCESS;
    }
    // Model mode: residual i is the law at t_i minus the measured value, so the order of the
    // samples fixes the order of the residuals.
    const auto& s = *pb->samples;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double r = pb->model->value(p, s[i].t) - s[i].v;
        gsl_vector_set(f, i, std::isfinite(r) ? r : kNoValue);
    }
    return GSL_SUCCESS;
}

int jacobian(const gsl_vector* x, void* data, gsl_matrix* j)
{
    auto* pb = static_cast<Problem*>(data);
    const double* p = gsl_vector_const_ptr(x, 0);
    const auto& s = *pb->samples;
    double* g = pb->gradient.data();
    for (std::size_t i = 0; i < s.size(); ++i) {
        // gradient holds p entries and is sized in solve before the workspace calls this. A
        // non-finite derivative is written as 0 so the matrix stays finite.
        pb->model->gradient(p, s[i].t, g);
        for (std::size_t k = 0; k < pb->gradient.size(); ++k)
            gsl_matrix_set(j, i, k, std::isfinite(g[k]) ? g[k] : 0.0);
    }
    return GSL_SUCCESS;
}

struct WorkspaceFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};

SolverResult solve(Problem& problem, std::size_t n, const std::vector<double>& start)
{
    ensureGslQuiet();
    SolverResult r;
    const std::size_t p = start.size();
    problem.gradient.assign(p, 0.0);

    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    // A null df makes GSL estimate the Jacobian by finite differences. Vector mode always takes
    // this path, because model is null there.
    fdf.df = problem.model && problem.model->gradient ? jacobian : nullptr;
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &problem;
    // The default parameters select GSL's Levenberg-Marquardt trust-region step.
    gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> work(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, p));
    gsl_vector_const_view x0 = gsl_vector_const_view_array(start.data(), p);
    if (!work || gsl_multifit_nlinear_init(&x0.vector, &fdf, work.get()) != GSL_SUCCESS) {
        r.error = QStringLiteral("Le calcul de l'ajustement n'a pas pu commencer.");
        return r;
    }
    int info = 0;
    // The driver runs at most 400 iterations. The three 1e-10 tolerances apply to the step size,
    // the gradient and the change of cost, and info receives which test stopped it.
    const int status =
        gsl_multifit_nlinear_driver(400, 1e-10, 1e-10, 1e-10, nullptr, nullptr, &info, work.get());
    // No further progress is a minimum reached to the precision of doubles.
    if (status != GSL_SUCCESS && status != GSL_ENOPROG) {
        r.error = status == GSL_EMAXITER
                      ? QStringLiteral(
                            "L'ajustement ne converge pas : le modèle ne suit pas ces "
                            "mesures.")
                      : QStringLiteral("L'ajustement a échoué (%1).")
                            .arg(QString::fromUtf8(gsl_strerror(status)));
        return r;
    }
    const gsl_vector* x = gsl_multifit_nlinear_position(work.get());
    const gsl_vector* f = gsl_multifit_nlinear_residual(work.get());
    double chisq = 0;
    // chisq is the sum of squared residuals at the solution.
    gsl_blas_ddot(f, f, &chisq);
    for (std::size_t k = 0; k < p; ++k) r.values.push_back(gsl_vector_get(x, k));
    // A residual still equal to kNoValue means the law or the run gave no value at the solution.
    // With samples, the message names that sample's time; vector mode has no time to name.
    for (std::size_t i = 0; i < n; ++i)
        if (gsl_vector_get(f, i) == kNoValue) {
            r.error = problem.samples
                          ? QStringLiteral(
                                "Le modèle n'a pas de valeur en t = %1 s (division "
                                "par zéro ?).")
                                .arg((*problem.samples)[i].t)
                          : QStringLiteral("Le modèle n'a pas de valeur pour ces paramètres.");
            return r;
        }

    std::unique_ptr<gsl_matrix, decltype(&gsl_matrix_free)> cov(gsl_matrix_alloc(p, p),
                                                                gsl_matrix_free);
    // Gives (JᵀJ)⁻¹ from the final Jacobian, dropping columns whose pivot falls below 1e-12
    // relative.
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(work.get()), 1e-12, cov.get());
    // The covariance is scaled by the residual variance: n = 20, p = 3 and chisq = 0.17 give s2 =
    // 0.01. With n ≤ p there is no degree of freedom, s2 is 0 and every covariance entry is 0.
    const double s2 = n > p ? chisq / double(n - p) : 0;
    for (std::size_t i = 0; i < p; ++i) {
        const double d = gsl_matrix_get(cov.get(), i, i);
        // The pivoted QR zeroes the rows and columns it found dependent.
        if (!(d > 0) || !std::isfinite(d)) {
            // Only the lowest such index is kept, so the first undetermined parameter is the one
            // reported.
            if (r.undetermined < 0) r.undetermined = int(i);
        }
        for (std::size_t k = 0; k < p; ++k)
            r.covariance.push_back(s2 * gsl_matrix_get(cov.get(), i, k));
    }
    return r;
}

}  // namespace

// Model mode gives one residual per sample.
SolverResult solveNonlinear(const NonlinearModel& model, const std::vector<Sample>& samples,
                            const std::vector<double>& start)
{
    Problem problem;
    problem.model = &model;
    problem.samples = &samples;
    return solve(problem, samples.size(), start);
}

// Vector mode: count must equal the number of residuals the function writes, since buffer and the
// GSL vectors are sized from it.
SolverResult solveResiduals(const ResidualFunction& residuals, std::size_t count,
                            const std::vector<double>& start)
{
    Problem problem;
    problem.vector = &residuals;
    return solve(problem, count, start);
}

}  // namespace vortilo
