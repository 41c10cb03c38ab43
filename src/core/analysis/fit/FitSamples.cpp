/*
 * Turns a session's or a video file's points into time-stamped samples for fitting, and names the
 * graphed quantities and their units. graphSamples reads either the comparison's reference points
 * or the stored trajectory; modelledSamples adds the pendulum angle and hands every other quantity
 * to graphSamples through graphQuantityOf. measurementSamples rebuilds positions and velocities
 * from a video's pointed images through the hand-over.
 */
#include "analysis/fit/FitSamples.h"

#include "acquisition/HandOver.h"
#include "acquisition/VidFile.h"
#include "analysis/GraphAxes.h"
#include "analysis/ModelComparison.h"
#include "shell/Session.h"

#include <algorithm>
#include <cmath>

namespace vortilo {

std::vector<Sample> graphSamples(const Session& s, GraphQuantity q)
{
    std::vector<Sample> out;
    if (q == GraphQuantity::None) return out;
    if (comparisonShowsModel(s)) {
        for (const ReferencePoint& p : s.comparison.reference)
            out.push_back({p.t, referenceGraphValue(s, q, p)});
        return out;
    }
    // pointCount is clamped to the store's capacity, and to 0 if negative; points are read from
    // index 1, so the first sample is at t = dt.
    const int n = std::clamp(s.trajectory.pointCount, 0, s.trajectory.capacity());
    out.reserve(std::size_t(n));
    for (int i = 1; i <= n; ++i) out.push_back({s.params.dt * i, graphValue(s, q, i)});
    return out;
}

GraphQuantity graphQuantityOf(ModelledQuantity q)
{
    switch (q) {
    case ModelledQuantity::X: return GraphQuantity::X;
    case ModelledQuantity::Y: return GraphQuantity::Y;
    case ModelledQuantity::Vx: return GraphQuantity::Vx;
    case ModelledQuantity::Vy: return GraphQuantity::Vy;
    // The angle has no graph quantity; modelledSamples handles it before calling this.
    case ModelledQuantity::Teta: break;
    }
    return GraphQuantity::None;
}

std::vector<Sample> modelledSamples(const Session& s, ModelledQuantity q)
{
    if (q != ModelledQuantity::Teta) return graphSamples(s, graphQuantityOf(q));
    std::vector<Sample> out;
    const auto& angles = s.pendulum.angleStore;
    // The angle store must hold index n, hence its size minus 1; an empty store gives n = -1 and
    // no samples.
    const int n = std::min({s.trajectory.pointCount, int(angles.size()) - 1});
    for (int i = 1; i <= n; ++i)
        out.push_back({s.params.dt * i, angles[std::size_t(i)] * 180 / M_PI});
    return out;
}

std::vector<Sample> measurementSamples(const VidContents& c, GraphQuantity q)
{
    std::vector<RelativePosition> positions;
    std::vector<int> images;
    const int n = std::min(c.pointCount, int(c.images.size()));
    const PointedImage* first = nullptr;
    for (int k = 0; k < n; ++k) {
        const PointedImage& p = c.images[std::size_t(k)];
        // Images without point 1 are skipped, but their index k still sets the time of the later
        // ones, so two samples can be more than dt apart.
        if (!p.hasPoint1()) continue;
        if (!first) first = &p;
        positions.push_back({p.x1 - first->x1, p.y1 - first->y1});
        images.push_back(k);
    }
    TrajectoryStore store;
    handOverPositions(store, positions, c.dt);
    std::vector<Sample> out;
    for (std::size_t j = 0; j < positions.size(); ++j) {
        // The store is read from index 1, like the session's trajectory in graphSamples.
        const std::size_t i = j + 1;
        double v = 0;
        switch (q) {
        case GraphQuantity::X: v = store.x[i]; break;
        // Negated so that y points up.
        case GraphQuantity::Y: v = -store.y[i]; break;
        case GraphQuantity::Vx: v = store.vx[i]; break;
        case GraphQuantity::Vy: v = store.vy[i]; break;
        case GraphQuantity::None: break;
        }
        out.push_back({c.dt * images[j], v});
    }
    return out;
}

QString quantityUnit(GraphQuantity q)
{
    // Every quantity but the two velocities, None included, is in metres.
    return q == GraphQuantity::Vx || q == GraphQuantity::Vy ? QStringLiteral("m/s")
                                                            : QStringLiteral("m");
}

QString quantitySymbol(GraphQuantity q)
{
    switch (q) {
    case GraphQuantity::X: return QStringLiteral("x");
    case GraphQuantity::Y: return QStringLiteral("y");
    case GraphQuantity::Vx: return QStringLiteral("vx");
    case GraphQuantity::Vy: return QStringLiteral("vy");
    case GraphQuantity::None: break;
    }
    return {};
}

}  // namespace vortilo
