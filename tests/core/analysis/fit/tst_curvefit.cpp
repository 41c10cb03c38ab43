/*
 * Checks fitCurve against results computed independently of it. Linear laws are compared with
 * normal equations solved in long double. Nonlinear laws must recover the truths in kTruth from
 * exact samples of truthOf, so the two must agree in law and in parameter order. The uncertainties
 * are checked against the scatter of noisy repeats. The remaining slots cover formula fits with
 * named parameters, French failure and syntax messages, rounding of value ± uncertainty, and the
 * summary and machine lines built from a fit.
 */
#include "analysis/fit/CurveFit.h"
#include "analysis/fit/FitText.h"
#include "analysis/fit/FormulaExpression.h"
#include "support/Near.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace vortilo;

namespace {

// Evenly spaced samples at t0, t0 + dt, and so on, with f called once per sample in order. A
// lambda that draws noise therefore uses its random stream in a fixed order; for example n = 3, dt
// = 0.04, t0 = 0 gives t = 0, 0.04, 0.08.
std::vector<Sample> sampled(int n, double dt, double t0, const std::function<double(double)>& f)
{
    std::vector<Sample> s;
    for (int i = 0; i < n; ++i) s.push_back({t0 + i * dt, f(t0 + i * dt)});
    return s;
}

// The reference for the linear laws, computed apart from the program's
// solver: normal equations solved by Gauss-Jordan in long double, the
// covariance s²·(XᵀX)⁻¹ with s² = residual sum of squares / (n - p).
struct Reference {
    std::vector<double> values, uncertainties;
};

// The array sizes limit p to 3 at most, and the residual variance needs more samples than
// parameters.
Reference normalEquations(const std::vector<Sample>& s, int p, bool constant)
{
    // Columns t^(p-1) ... t^0 (t^p ... t^1 without a constant), as the laws
    // list their parameters.
    auto column = [p, constant](double t, int k) {
        // With a constant and p = 3, k = 0, 1, 2 give t², t, 1. Without one and p = 1, k = 0 gives
        // t.
        return std::pow(t, p - k - (constant ? 1 : 0));
    };
    // Columns 0 to p-1 accumulate XᵀX and column p accumulates Xᵀy.
    long double a[3][6] = {};
    for (const Sample& x : s)
        for (int i = 0; i < p; ++i) {
            for (int k = 0; k < p; ++k) a[i][k] += column(x.t, i) * column(x.t, k);
            a[i][p] += column(x.t, i) * x.v;
        }
    // [XᵀX | Xᵀy | I] reduced to [I | c | (XᵀX)⁻¹].
    long double m[3][7] = {};
    for (int i = 0; i < p; ++i) {
        for (int k = 0; k <= p; ++k) m[i][k] = a[i][k];
        m[i][p + 1 + i] = 1;
    }
    // The p columns of XᵀX, one column of Xᵀy and p columns of identity.
    const int width = 2 * p + 1;
    // Eliminates each column from every other row without swapping rows or scaling the pivot row.
    // The diagonal therefore stays unnormalised, and every read below divides by m[i][i].
    for (int c = 0; c < p; ++c) {
        for (int i = 0; i < p; ++i) {
            if (i == c) continue;
            const long double f = m[i][c] / m[c][c];
            for (int k = 0; k < width; ++k) m[i][k] -= f * m[c][k];
        }
    }
    Reference r;
    // Row i reads m[i][i]·c_i = m[i][p], so each coefficient is that ratio.
    for (int i = 0; i < p; ++i) r.values.push_back(double(m[i][p] / m[i][i]));
    long double ss = 0;
    for (const Sample& x : s) {
        long double model = 0;
        for (int k = 0; k < p; ++k) model += r.values[std::size_t(k)] * column(x.t, k);
        ss += (x.v - model) * (x.v - model);
    }
    // Divides by n - p; for example 40 samples and 3 parameters give ss / 37.
    const long double s2 = ss / (s.size() - p);
    for (int i = 0; i < p; ++i)
        r.uncertainties.push_back(double(std::sqrt(s2 * m[i][p + 1 + i] / m[i][i])));
    return r;
}

// Closed forms whose constants are listed in kTruth in the same order. Laws not listed give 0.
double truthOf(CurveModel m, double t)
{
    switch (m) {
    case CurveModel::Exponentielle: return 2.0 * std::exp(-t / 0.8) + 0.5;
    case CurveModel::Sinusoide: return 0.3 * std::sin(5.0 * t + 0.7) - 0.1;
    case CurveModel::Amortie: return 0.3 * std::exp(-t / 1.5) * std::sin(6.0 * t + 1.0) + 0.05;
    default: return 0;
    }
}

// Compared index by index with the fitted parameters, so each list must follow the order fitCurve
// gives the parameters.
const std::map<CurveModel, std::vector<double>> kTruth = {
    {CurveModel::Exponentielle, {2.0, 0.8, 0.5}},
    {CurveModel::Sinusoide, {0.3, 5.0, 0.7, -0.1}},
    {CurveModel::Amortie, {0.3, 1.5, 6.0, 1.0, 0.05}},
};

}  // namespace

class TestCurveFit : public QObject {
    Q_OBJECT

private slots:
    void linearLawsMatchTheNormalEquations_data();
    void linearLawsMatchTheNormalEquations();
    void nonlinearLawsRecoverExactData_data();
    void nonlinearLawsRecoverExactData();
    void uncertaintiesMatchTheScatterOfRepeats_data();
    void uncertaintiesMatchTheScatterOfRepeats();
    void formulaFitsNamedParameters();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void formulaSyntaxErrorsInFrench_data();
    void formulaSyntaxErrorsInFrench();
    void valueWithUncertaintyRounds_data();
    void valueWithUncertaintyRounds();
    void summaryLinesCarryUnits();
};

void TestCurveFit::linearLawsMatchTheNormalEquations_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("parameters");
    QTest::addColumn<double>("t0");
    QTest::newRow("linéaire") << int(CurveModel::Lineaire) << 1 << 0.04;
    QTest::newRow("affine") << int(CurveModel::Affine) << 2 << 0.0;
    QTest::newRow("parabole") << int(CurveModel::Parabole) << 3 << 0.04;
    // Far from t = 0 the columns t², t, 1 are nearly parallel.
    QTest::newRow("parabole tardive") << int(CurveModel::Parabole) << 3 << 100.0;
}

void TestCurveFit::linearLawsMatchTheNormalEquations()
{
    QFETCH(int, model);
    QFETCH(int, parameters);
    QFETCH(double, t0);
    // A fixed seed keeps the noisy data, and thus the comparison, the same on every run.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.01);
    // The truth is written in u = t - t0, so every row fits the same shape while only the abscissa
    // shifts. For t0 = 100 the samples run from t = 100 to 101.56.
    const auto s = sampled(40, 0.04, t0, [&](double t) {
        const double u = t - t0;
        return 1.2 - 0.5 * u - 4.905 * u * u + noise(random);
    });
    const FitOutcome out = fitCurve(CurveModel(model), s);
    QVERIFY2(out.fit, qPrintable(out.error));
    // Only the linear law has no constant column.
    const Reference ref = normalEquations(s, parameters, CurveModel(model) != CurveModel::Lineaire);
    QCOMPARE(int(out.fit->parameters.size()), parameters);
    for (int k = 0; k < parameters; ++k) {
        const FitParameter& p = out.fit->parameters[std::size_t(k)];
        // Values must agree to 1e-7 relative and uncertainties to 1e-6.
        VERIFY_NEAR_RELATIVE(p.value, ref.values[std::size_t(k)], 1e-7);
        VERIFY_NEAR_RELATIVE(p.uncertainty, ref.uncertainties[std::size_t(k)], 1e-6);
    }
    QCOMPARE(out.fit->points, 40);
}

void TestCurveFit::nonlinearLawsRecoverExactData_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("dt");
    QTest::newRow("exponentielle") << int(CurveModel::Exponentielle) << 0.02;
    QTest::newRow("sinusoïde") << int(CurveModel::Sinusoide) << 0.02;
    QTest::newRow("amortie") << int(CurveModel::Amortie) << 0.02;
    // A coarse sampling: five points a period.
    QTest::newRow("amortie, 5 points par période") << int(CurveModel::Amortie) << 0.2;
}

void TestCurveFit::nonlinearLawsRecoverExactData()
{
    QFETCH(int, model);
    QFETCH(double, dt);
    const auto m = CurveModel(model);
    // int(4.0 / dt) samples span about 4 s. With ω = 6 the period is about 1.05 s, so dt = 0.2
    // gives about five points a period.
    const auto s = sampled(int(4.0 / dt), dt, 0.0, [m](double t) { return truthOf(m, t); });
    const FitOutcome out = fitCurve(m, s);
    QVERIFY2(out.fit, qPrintable(out.error));
    const auto& truth = kTruth.at(m);
    for (std::size_t k = 0; k < truth.size(); ++k)
        VERIFY_NEAR2(out.fit->parameters[k].value, truth[k], 1e-6, out.fit->parameters[k].name);
    // Exact data, so R² must be 1 and the rms residual nearly 0.
    VERIFY_NEAR(out.fit->r2, 1.0, 1e-12);
    QVERIFY(out.fit->rms < 1e-8);
}

void TestCurveFit::uncertaintiesMatchTheScatterOfRepeats_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("exponentielle") << int(CurveModel::Exponentielle);
    QTest::newRow("amortie") << int(CurveModel::Amortie);
}

// 200 noisy repeats: each parameter within two of its uncertainties of the
// truth in at least 90 % of them, and the mean uncertainty within 10 % of
// the standard deviation of the estimates.
void TestCurveFit::uncertaintiesMatchTheScatterOfRepeats()
{
    QFETCH(int, model);
    const auto m = CurveModel(model);
    const auto& truth = kTruth.at(m);
    const std::size_t p = truth.size();
    // Kept noiseless and copied for each repeat, so every fit sees fresh noise on the same truth.
    const auto exact = sampled(100, 0.04, 0.0, [m](double t) { return truthOf(m, t); });
    std::mt19937 random(2024);
    std::normal_distribution<double> noise(0, 0.01);
    constexpr int repeats = 200;
    std::vector<int> within(p);
    std::vector<double> sum(p), sum2(p), sumU(p);
    for (int r = 0; r < repeats; ++r) {
        auto s = exact;
        for (Sample& x : s) x.v += noise(random);
        const FitOutcome out = fitCurve(m, s);
        QVERIFY2(out.fit, qPrintable(out.error));
        for (std::size_t k = 0; k < p; ++k) {
            const FitParameter& f = out.fit->parameters[k];
            // Counts the repeats whose estimate lies within 2σ of the truth, using that fit's own
            // σ.
            if (std::abs(f.value - truth[k]) <= 2 * f.uncertainty) ++within[k];
            sum[k] += f.value;
            sum2[k] += f.value * f.value;
            sumU[k] += f.uncertainty;
        }
    }
    for (std::size_t k = 0; k < p; ++k) {
        const double mean = sum[k] / repeats;
        // Sample standard deviation from running sums: sqrt((Σx² - n·mean²) / (n - 1)).
        const double spread = std::sqrt((sum2[k] - repeats * mean * mean) / (repeats - 1));
        const double meanU = sumU[k] / repeats;
        // 0.9 × 200 means at least 180 repeats must pass.
        QVERIFY2(within[k] >= 0.9 * repeats,
                 qPrintable(QStringLiteral("parameter %1: %2 of %3 within 2σ")
                                .arg(k)
                                .arg(within[k])
                                .arg(repeats)));
        QVERIFY2(std::abs(meanU - spread) <= 0.1 * spread,
                 qPrintable(QStringLiteral("parameter %1: uncertainty %2, spread %3")
                                .arg(k)
                                .arg(meanU)
                                .arg(spread)));
    }
}

void TestCurveFit::formulaFitsNamedParameters()
{
    const auto s =
        sampled(30, 0.04, 0.0, [](double t) { return 1.5 + 0.8 * t - 9.79 / 2 * t * t; });
    const FitOutcome out = fitCurve(CurveModel::Formule, s, QStringLiteral("y0 + v0*t - g/2*t^2"));
    QVERIFY2(out.fit, qPrintable(out.error));
    const auto& p = out.fit->parameters;
    // The test expects the parameters in their order of first appearance in the formula.
    QCOMPARE(p.size(), std::size_t(3));
    QCOMPARE(p[0].name, QStringLiteral("y0"));
    QCOMPARE(p[1].name, QStringLiteral("v0"));
    QCOMPARE(p[2].name, QStringLiteral("g"));
    VERIFY_NEAR(p[0].value, 1.5, 1e-8);
    VERIFY_NEAR(p[1].value, 0.8, 1e-8);
    VERIFY_NEAR(p[2].value, 9.79, 1e-8);
    // 1.5 + 0.8·0.5 - 9.79/2·0.25 = 1.5 + 0.4 - 1.22375.
    VERIFY_NEAR(out.fit->valueAt(0.5), 1.5 + 0.4 - 9.79 / 8, 1e-8);
    QCOMPARE(out.fit->expression(), QStringLiteral("y0 + v0*t - g/2*t^2"));

    // The nonlinear laws typed as formulas, from starting values of 1.
    const auto decay = sampled(50, 0.05, 0.0, [](double t) { return 3 * std::exp(-t / 0.7); });
    // The truth is a = 3, tau = 0.7, and parameters[1] is tau.
    const FitOutcome typed = fitCurve(CurveModel::Formule, decay, QStringLiteral("a*exp(-t/tau)"));
    QVERIFY2(typed.fit, qPrintable(typed.error));
    VERIFY_NEAR(typed.fit->parameters[1].value, 0.7, 1e-7);
}

void TestCurveFit::failuresSayWhy_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QString>("reason");
    const int exp = int(CurveModel::Exponentielle), sine = int(CurveModel::Sinusoide);
    const int parabola = int(CurveModel::Parabole), formula = int(CurveModel::Formule);
    QTest::newRow("plat") << parabola << QString() << 20 << true << "toutes égales";
    QTest::newRow("plat, exponentielle") << exp << QString() << 20 << true << "toutes égales";
    // Three points against the parabola's three parameters.
    QTest::newRow("trop peu") << parabola << QString() << 3 << false << "au moins 4";
    // No points at all gives the same message as too few.
    QTest::newRow("aucun") << parabola << QString() << 0 << false << "au moins 4";
    QTest::newRow("pas d'oscillation") << sine << QString() << 20 << false << "oscillation";
    // Fails because t = 0 is among the samples.
    QTest::newRow("division par zéro") << formula << "a/t" << 20 << false << "division par zéro";
    // a and b appear only as their product, so they cannot be told apart.
    QTest::newRow("paramètres liés") << formula << "a*b*t + c" << 20 << false << "déterminé";
    QTest::newRow("aucun paramètre") << formula << "2*t" << 20 << false << "aucun paramètre";
    // The message prefix that FormulaExpression::parse puts on syntax errors, as checked in
    // formulaSyntaxErrorsInFrench.
    QTest::newRow("syntaxe") << formula << "a*(t+" << 20 << false << "Formule :";
}

void TestCurveFit::failuresSayWhy()
{
    QFETCH(int, model);
    QFETCH(QString, formula);
    QFETCH(int, points);
    QFETCH(bool, flat);
    QFETCH(QString, reason);
    // A slow rise: no oscillation, and t = 0 is a sample.
    const auto s = sampled(points, 0.1, 0.0, [flat](double t) { return flat ? 2.0 : 1 + t * t; });
    const FitOutcome out = fitCurve(CurveModel(model), s, formula);
    QVERIFY(!out.fit);
    QVERIFY2(out.error.contains(reason), qPrintable(out.error));
}

void TestCurveFit::formulaSyntaxErrorsInFrench_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("message");
    QTest::newRow("parenthèse ouverte") << "a*(t+1"
                                        << "parenthèse n'est pas fermée";
    QTest::newRow("parenthèse en trop") << "a*t)"
                                        << "parenthèse inattendue";
    QTest::newRow("fin") << "a*t+"
                         << "s'arrête avant la fin";
    QTest::newRow("virgule décimale") << "0,5*a*t"
                                      << "point";
    QTest::newRow("opérateur manquant") << "a t"
                                        << "opérateur manque";
    QTest::newRow("caractère") << "a*t$"
                               << "ni un nombre";
    QTest::newRow("vide") << "  "
                          << "vide";
}

void TestCurveFit::formulaSyntaxErrorsInFrench()
{
    QFETCH(QString, formula);
    QFETCH(QString, message);
    QString error;
    // A failed parse returns an empty result and fills error.
    QVERIFY(!FormulaExpression::parse(formula, error));
    QVERIFY2(error.startsWith(QStringLiteral("Formule : ")), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestCurveFit::valueWithUncertaintyRounds_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("uncertainty");
    QTest::addColumn<QString>("text");
    // Expected: the uncertainty 0.0412 kept to one digit, 0.04, and the value rounded to the same
    // decimal place, 9.79.
    QTest::newRow("g") << 9.7868 << 0.0412 << "9,79 ± 0,04";
    // Expected: an uncertainty whose leading digit is 1 keeps two digits, 0.015, so the value
    // keeps three decimals.
    QTest::newRow("deux chiffres quand 1") << 9.7868 << 0.0151 << "9,787 ± 0,015";
    // Expected: rounding to tens, 23 → 20 and 1234.5 → 1230.
    QTest::newRow("au-dessus de 10") << 1234.5 << 23.0 << "1230 ± 20";
    // Expected: small values shown as a mantissa pair with a common power of ten.
    QTest::newRow("petit") << 2.3456e-6 << 3.1e-8 << "(2,35 ± 0,03)E-6";
    QTest::newRow("négatif") << -0.4987 << 0.0023 << "-0,499 ± 0,002";
    // Expected: a zero uncertainty leaves the value as written.
    QTest::newRow("exact") << 2.5 << 0.0 << "2,5 ± 0";
}

void TestCurveFit::valueWithUncertaintyRounds()
{
    QFETCH(double, value);
    QFETCH(double, uncertainty);
    QFETCH(QString, text);
    // The third argument selects the decimal comma; false must give the same text with points.
    QCOMPARE(valueWithUncertainty(value, uncertainty, true), text);
    QCOMPARE(valueWithUncertainty(value, uncertainty, false),
             QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
}

void TestCurveFit::summaryLinesCarryUnits()
{
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 0.002);
    // The truth is a = -4.9, b = c = 0, sampled from t = 0.04 with 2 mm noise.
    const auto s = sampled(25, 0.04, 0.04, [&](double t) { return -4.9 * t * t + noise(random); });
    const FitOutcome out = fitCurve(CurveModel::Parabole, s);
    QVERIFY(out.fit);
    const QStringList lines =
        fitSummaryLines(*out.fit, QStringLiteral("y"), QStringLiteral("m"), true);
    // QStringList::value returns an empty string past the end, so a short list fails the checks
    // rather than crashing.
    QCOMPARE(lines.value(0), QStringLiteral("y = a·t² + b·t + c"));
    // y is in metres, so the t² coefficient carries m/s² and the t coefficient m/s.
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("a = -4,9")) &&
                 lines.value(1).endsWith(QStringLiteral(" m/s²")),
             qPrintable(lines.value(1)));
    QVERIFY(lines.value(2).endsWith(QStringLiteral(" m/s")));
    QVERIFY2(lines.value(4).startsWith(QStringLiteral("R² = 0,9999")), qPrintable(lines.value(4)));
    // Machine lines use a decimal point regardless of the setting above.
    const QStringList machine = fitMachineLines(*out.fit);
    QVERIFY2(machine.value(0).startsWith(QStringLiteral("a = -4.")), qPrintable(machine.value(0)));
    QCOMPARE(machine.value(5), QStringLiteral("points = 25"));
}

QTEST_GUILESS_MAIN(TestCurveFit)
#include "tst_curvefit.moc"
