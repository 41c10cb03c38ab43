/*
 * Writes and reads the trajectory part of a scene: a record holding the point count, then six
 * numbers per point. Points live at indices 1..n of the TrajectoryStore arrays, so index 0 is
 * neither written nor read here.
 */
#include "scene/SceneTrajectoryRecords.h"

#include "scene/SceneFieldReader.h"
#include "scene/SceneLimits.h"
#include "scene/SceneRecordWriter.h"
#include "shell/AppError.h"
#include "simulation/TrajectoryStore.h"

#include <algorithm>

namespace vortilo {

namespace {

// This is used only for the size check: each point has six fields of at least one byte each, so
// 1000 points need at least 6000 bytes.
constexpr int kFieldsPerPoint = 6;

}  // namespace

void writeTrajectoryRecords(SceneRecordWriter& out, const TrajectoryStore& t)
{
    // Clamping to 0..capacity() makes the count written always match the points that follow it.
    const int n = std::clamp(t.pointCount, 0, t.capacity());
    out.integer(n);
    out.endRecord();
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        out.number(t.x[k]);
        out.number(t.y[k]);
        out.endRecord();
        out.number(t.vx[k]);
        out.number(t.vy[k]);
        out.endRecord();
        out.number(t.ax[k]);
        out.number(t.ay[k]);
        out.endRecord();
    }
}

void readTrajectoryRecords(SceneFieldReader& in, TrajectoryStore& t)
{
    const int n = in.integer();
    if (n < 0 || n > kMaxTrajectoryPoints) throw AppError(errors::IndexOutOfRange);
    // Every field takes at least one byte: a file cut short is known before
    // its count is trusted with an allocation.
    if (in.remaining() < qsizetype(n) * kFieldsPerPoint) throw AppError(errors::InputPastEnd);
    // The arrays only grow. With a shorter file the arrays keep their larger size, and pointCount
    // alone marks the end.
    if (n > t.capacity()) t.resize(n);
    // The count stays 0 while filling, so a throw in the middle leaves an empty trajectory rather
    // than a mix of old and new points.
    t.pointCount = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.x[k] = in.number();
        t.y[k] = in.number();
        t.vx[k] = in.number();
        t.vy[k] = in.number();
        t.ax[k] = in.number();
        t.ay[k] = in.number();
    }
    t.pointCount = n;
}

}  // namespace vortilo
