#pragma once

namespace vortilo {

class SceneFieldReader;
class SceneRecordWriter;
struct TrajectoryStore;

// The trajectory part of a ".tra": the point count, then three records per
// point: x, y; vx, vy; ax, ay.
void writeTrajectoryRecords(SceneRecordWriter& out, const TrajectoryStore& trajectory);

// Reads the points into the arrays, grown to the file's point count when they
// are shorter. A count that is negative, beyond the largest run, or larger
// than what the rest of the file can hold is refused before anything is
// allocated.
void readTrajectoryRecords(SceneFieldReader& in, TrajectoryStore& trajectory);

}  // namespace vortilo
