#pragma once

#include "analysis/fit/CurveModel.h"
#include <QString>
#include <functional>
#include <vector>

namespace vortilo {

// What a least-squares solver found: the parameters and their covariance
// (p x p, row by row), already scaled by the residuals' variance.
struct SolverResult {
    std::vector<double> values;
    std::vector<double> covariance;
    QString error;  // French; empty on success
    // A parameter the samples do not determine (its column of the Jacobian
    // is zero or a combination of the others); -1 when there is none.
    int undetermined = -1;
};

// The laws linear in their parameters, solved exactly (SVD).
SolverResult solveLinear(CurveModel model, const std::vector<Sample>& samples);

// f(p, t): the law's value. gradient(p, t, g): its derivatives along the
// parameters, or empty for finite differences.
struct NonlinearModel {
    std::function<double(const double*, double)> value;
    std::function<void(const double*, double, double*)> gradient;
};

// Levenberg-Marquardt from `start`.
SolverResult solveNonlinear(const NonlinearModel& model, const std::vector<Sample>& samples,
                            const std::vector<double>& start);

// Levenberg-Marquardt on any vector of residuals: residuals(p, r) fills r
// (count values) and returns false where the model has no value; the
// Jacobian by finite differences. The covariance is scaled by the residuals'
// variance with count - p degrees of freedom.
using ResidualFunction = std::function<bool(const double*, double*)>;
SolverResult solveResiduals(const ResidualFunction& residuals, std::size_t count,
                            const std::vector<double>& start);

// Starting values for a built-in nonlinear law; empty with `why` set when
// the samples cannot give them (no oscillation...).
std::vector<double> startingValues(CurveModel model, const std::vector<Sample>& samples,
                                   QString& why);

}  // namespace vortilo
