#pragma once

#include "analysis/fit/CurveModel.h"
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace vortilo {

class FormulaExpression;

struct FitParameter {
    QString name;
    double value = 0;
    double uncertainty = 0;  // standard uncertainty, same unit
};

// A law fitted by least squares to samples.
struct CurveFit {
    CurveModel model = CurveModel::Affine;
    std::vector<FitParameter> parameters;
    double r2 = 0;   // 1 - residual sum of squares / total sum of squares
    double rms = 0;  // root-mean-square residual, the quantity's unit
    int points = 0;
    double tFirst = 0, tLast = 0;  // the times fitted (s)
    std::shared_ptr<const FormulaExpression> formula;

    double valueAt(double t) const;
    QString expression() const;
};

struct FitOutcome {
    std::optional<CurveFit> fit;
    QString error;  // why there is no fit, in French
};

// Linear laws are solved exactly; the others by Levenberg-Marquardt from
// starting values estimated from the samples (the period from the zero
// crossings, τ from the envelope...). The uncertainties are the square roots
// of the covariance's diagonal scaled by the residuals' variance (n - p
// degrees of freedom). `formula` is read for CurveModel::Formule only.
FitOutcome fitCurve(CurveModel model, const std::vector<Sample>& samples,
                    const QString& formula = {});

// The samples with tFrom <= t <= tTo.
std::vector<Sample> samplesBetween(const std::vector<Sample>& samples, double tFrom, double tTo);

}  // namespace vortilo
