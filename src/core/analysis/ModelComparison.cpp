/*
 * Compares a model run with a measured trajectory. beginComparison copies the measured points out
 * of the store as a reference and derives the model's start from them. startModelRun then places
 * the run at that start. Once the run has replaced the measurement in the store, sessionDeviation
 * and comparisonRows sample the model at each reference time through modelPositionAt. Reference
 * point k sits at (k-1)·dt, while the model's stored point i sits at i·dt, with its start at time
 * 0.
 */
#include "analysis/ModelComparison.h"

#include "shell/Session.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace vortilo {

std::vector<ReferencePoint> referenceFromStore(const TrajectoryStore& t, double dt)
{
    // The store is 1-based and its count is clamped to 0..capacity. Three points at dt = 0.04 s
    // give times 0, 0.04 and 0.08 s.
    const int n = std::clamp(t.pointCount, 0, t.capacity());
    std::vector<ReferencePoint> out;
    out.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i) {
        const auto k = std::size_t(i);
        out.push_back({dt * (i - 1), t.x[k], t.y[k], t.vx[k], t.vy[k], t.ax[k], t.ay[k]});
    }
    return out;
}

namespace {

// Points fitted for the start velocity: enough to damp the pointing's
// scatter, few enough to stay local when the acceleration changes.
constexpr std::size_t kStartFitPoints = 7;

// The slope at u = 0 of the parabola fitted by least squares to (u, v);
// three points at least, not all at one u.
double slopeAtStart(const double* u, const double* v, std::size_t m)
{
    // s[e] sums u^e for e = 0..4, and t[e] sums u^e·v for e = 0..2: these are the entries of the
    // normal equations of v = a + b·u + c·u².
    double s[5] = {}, t[3] = {};
    for (std::size_t k = 0; k < m; ++k) {
        double p = 1;
        for (int e = 0; e < 5; ++e, p *= u[k]) {
            s[e] += p;
            if (e < 3) t[e] += p * v[k];
        }
    }
    // Normal equations [s0 s1 s2; s1 s2 s3; s2 s3 s4] (a, b, c) = (t0, t1, t2),
    // solved for b by Cramer's rule.
    auto det = [](double a, double b, double c, double d, double e, double f, double g, double h,
                  double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    // A zero determinant, for instance when every u is equal, gives a slope of 0.
    if (d == 0) return 0;
    // This is b, with the second column replaced by t. For v = 3u + u² at u = 0, 1, 2 the fit is
    // exact and returns 3.
    return det(s[0], t[0], s[2], s[1], t[1], s[3], s[2], t[2], s[4]) / d;
}

}  // namespace

ModelStart modelStartFrom(const std::vector<ReferencePoint>& r)
{
    ModelStart start;
    if (r.empty()) return start;
    start.x = r[0].x;
    start.y = r[0].y;
    if (r.size() < 2) return start;
    const double dt = r[1].t - r[0].t;
    if (!(dt > 0)) return start;
    // The forward difference, kept when there are only two points: x going from 0 to 0.1 m over dt
    // = 0.04 s gives 2.5 m/s.
    double dx = (r[1].x - r[0].x) / dt, dy = (r[1].y - r[0].y) / dt;
    if (r.size() >= 3) {
        // Times in steps of the first interval keep the sums of powers small.
        const std::size_t m = std::min(r.size(), kStartFitPoints);
        double u[kStartFitPoints], x[kStartFitPoints], y[kStartFitPoints];
        for (std::size_t k = 0; k < m; ++k) {
            u[k] = (r[k].t - r[0].t) / dt;
            // From the first point: the fit then works on small numbers.
            x[k] = r[k].x - r[0].x;
            y[k] = r[k].y - r[0].y;
        }
        // The slope is per step of u, so dividing by dt gives metres per second.
        dx = slopeAtStart(u, x, m) / dt;
        dy = slopeAtStart(u, y, m) / dt;
    }
    start.vx = dx;
    start.vy = -dy;  // the canvas's y points down
    return start;
}

std::optional<ModelPosition> modelPositionAt(const TrajectoryStore& m, double dt,
                                             const ModelStart& start, double t)
{
    const int n = std::clamp(m.pointCount, 0, m.capacity());
    if (!(dt > 0) || !(t >= 0)) return std::nullopt;
    const double steps = t / dt;
    // A measured time that falls on the last point, give or take rounding.
    if (steps > n + 1e-9) return std::nullopt;
    // j is the interval holding t, between state j and state j+1, where state 0 is the start
    // rather than a stored point. A time on the last point gives j = n-1 and s = 1.
    const int j = std::clamp(int(std::floor(steps)), 0, std::max(n - 1, 0));
    // Without stored points, only time 0 (the start itself) can be answered.
    if (n == 0) {
        if (steps > 1e-9) return std::nullopt;
        return ModelPosition{start.x, start.y};
    }
    struct State {
        double x, y, dx, dy;  // canvas metres and their rates, y down
    };
    auto state = [&](int i) {
        // Start and stored vy are y up and the canvas is y down, so both are negated alike.
        if (i == 0) return State{start.x, start.y, start.vx, -start.vy};
        const auto k = std::size_t(i);
        return State{m.x[k], m.y[k], m.vx[k], -m.vy[k]};
    };
    const State a = state(j), b = state(j + 1);
    const double s = std::clamp(steps - j, 0.0, 1.0);
    const double s2 = s * s, s3 = s2 * s;
    // These are the cubic Hermite weights on the unit interval. The velocities are scaled by dt
    // because s counts steps. At s = 0.5 the weights are h00 = h01 = 0.5, h10 = 0.125 and h11 =
    // -0.125.
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return ModelPosition{h00 * a.x + h10 * dt * a.dx + h01 * b.x + h11 * dt * b.dx,
                         h00 * a.y + h10 * dt * a.dy + h01 * b.y + h11 * dt * b.dy};
}

std::optional<double> deviationAt(const ReferencePoint& p, const TrajectoryStore& model, double dt,
                                  const ModelStart& start)
{
    const auto at = modelPositionAt(model, dt, start, p.t);
    if (!at) return std::nullopt;
    return std::hypot(at->x - p.x, at->y - p.y);
}

Deviation rmsDeviation(const std::vector<ReferencePoint>& reference, const TrajectoryStore& model,
                       double dt, const ModelStart& start)
{
    Deviation d;
    double sum = 0;
    for (const ReferencePoint& p : reference) {
        const auto e = deviationAt(p, model, dt, start);
        // Points past the model's end are neither summed nor counted.
        if (!e) continue;
        sum += *e * *e;
        ++d.compared;
    }
    // With nothing compared, rms stays 0. Deviations of 0.03 and 0.04 m give sqrt((0.0009 +
    // 0.0016)/2) ≈ 0.035 m.
    if (d.compared > 0) d.rms = std::sqrt(sum / d.compared);
    return d;
}

bool canCompare(const Session& s)
{
    const TrajectoryStore& t = s.trajectory;
    return (t.measured || s.comparison.placedMeasurement) && t.pointCount >= 1 &&
           t.pointCount <= t.capacity();
}

void beginComparison(Session& s)
{
    if (!canCompare(s)) return;
    ComparisonState& c = s.comparison;
    c.reference = referenceFromStore(s.trajectory, s.params.dt);
    const ModelStart start = modelStartFrom(c.reference);
    c.active = true;
    // The store still holds the measurement, since no model has been run yet.
    c.modelRun = false;
    c.startX = start.x;
    c.startY = start.y;
    c.modelVx = start.vx;
    c.modelVy = start.vy;
    InitialVelocity& v = s.initialVelocity;
    v.vx = start.vx;
    v.vy = start.vy;
    v.speed = std::hypot(start.vx, start.vy);
    // V0 is drawn, and drawn again by "Définir", from the model's start.
    const double scale = s.frame.metresPerUnit;
    // Without a positive scale, the base of V0 keeps its previous place.
    if (scale > 0) {
        v.baseX = start.x / scale;
        v.baseY = start.y / scale;
    }
    v.startX = s.frame.originX;
    v.startY = s.frame.originY;
}

void startModelRun(Session& s, bool pendulum)
{
    ComparisonState& c = s.comparison;
    // Any run replaces the store's contents, so the placed measurement is dropped whether or not a
    // comparison is active.
    c.placedMeasurement = false;
    c.modelRun = c.active && !pendulum;
    if (!c.modelRun) return;
    s.run.x = c.startX;
    s.run.y = c.startY;
    // The run's velocity has already been set when this is called; comparedModelStart reads it
    // back as the model's start.
    c.modelVx = s.run.vx;
    c.modelVy = s.run.vy;
}

bool comparisonShowsModel(const Session& s)
{
    return s.comparison.active && s.comparison.modelRun && !s.trajectory.measured &&
           s.trajectory.pointCount > 0;
}

ModelStart comparedModelStart(const ComparisonState& c)
{
    return {c.startX, c.startY, c.modelVx, c.modelVy};
}

std::optional<Deviation> sessionDeviation(const Session& s)
{
    if (!comparisonShowsModel(s)) return std::nullopt;
    return rmsDeviation(s.comparison.reference, s.trajectory, s.params.dt,
                        comparedModelStart(s.comparison));
}

std::vector<ComparisonRow> comparisonRows(const Session& s)
{
    std::vector<ComparisonRow> rows;
    if (!comparisonShowsModel(s)) return rows;
    const WorldFrame& f = s.frame;
    const ModelStart start = comparedModelStart(s.comparison);
    rows.reserve(s.comparison.reference.size());
    // NaN marks the model cells at reference times the model does not reach.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    for (const ReferencePoint& p : s.comparison.reference) {
        ComparisonRow r{p.t,  f.shownX(p.x), f.shownY(p.y), p.vx, p.vy,
                        p.ax, p.ay,          none,          none, none};
        if (const auto m = modelPositionAt(s.trajectory, s.params.dt, start, p.t)) {
            r.modelX = f.shownX(m->x);
            r.modelY = f.shownY(m->y);
            // The distance is taken in canvas metres; the direction of y does not change it.
            r.deviation = std::hypot(m->x - p.x, m->y - p.y);
        }
        rows.push_back(r);
    }
    return rows;
}

double referenceGraphValue(const Session& s, GraphQuantity q, const ReferencePoint& p)
{
    switch (q) {
    case GraphQuantity::X: return s.frame.shownX(p.x);
    case GraphQuantity::Y: return s.frame.shownY(p.y);
    case GraphQuantity::Vx: return p.vx;
    case GraphQuantity::Vy: return p.vy;
    case GraphQuantity::None: break;
    }
    return 0;
}

double referenceMagnitude(const Session& s, GraphQuantity q)
{
    if (!s.comparison.active) return 0;
    double largest = 0;
    for (const ReferencePoint& p : s.comparison.reference) {
        const double v = std::abs(referenceGraphValue(s, q, p));
        // A non-finite magnitude (infinity or NaN) is returned at once instead of a maximum.
        if (!std::isfinite(v)) return v;
        largest = std::max(largest, v);
    }
    return largest;
}

double referenceDuration(const Session& s)
{
    const auto& r = s.comparison.reference;
    return s.comparison.active && !r.empty() ? r.back().t : 0;
}

}  // namespace vortilo
