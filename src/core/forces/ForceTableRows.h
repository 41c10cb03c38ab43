#pragma once

#include "forces/VectorGeometry.h"
#include <QString>
#include <vector>

namespace vortilo {

struct Session;

// One line of the force table: a name, the magnitude, the direction shown
// and the components (N, y up).
struct ForceTableRow {
    QString name;
    double magnitude = 0;
    double angle = 0;  // degrees
    VectorComponents components;
};

// The rows of the force table after its header: the forces of the list, the
// friction and spring forces that are defined (a component not 0), then the
// balance rows of the modes that are on ("S", "X", "X1" and "X2"), the sum
// and the unknowns recomputed from the list.
std::vector<ForceTableRow> forceTableRows(const Session& session);

}  // namespace vortilo
