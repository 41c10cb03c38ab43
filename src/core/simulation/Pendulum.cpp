/*
 * Simple-pendulum arithmetic and set-up: the angular acceleration, the wire length a run uses, the
 * first proposed values, the range checks of the two set-up answers, the bob's canvas position and
 * the origin's place for a given window size.
 */
#include "simulation/Pendulum.h"

#include "frame/WorldFrame.h"
#include "simulation/PendulumState.h"
#include <cmath>

namespace vortilo {

double pendulumAcceleration(double theta, double omega, double g, double wireLength, double damping)
{
    return -(g / wireLength) * std::sin(theta) - damping * omega;
}

double effectiveWireLength(const PendulumState& pendulum)
{
    // A length of 0 means none was set; using 1 m keeps g/L finite.
    return pendulum.wireLength == 0 ? 1.0 : pendulum.wireLength;
}

void proposePendulumDefaults(PendulumState& pendulum)
{
    // A zero remembered value marks the first set-up, so the remembered and the current value are
    // both filled in.
    if (pendulum.lastInitialAngle == 0) {
        pendulum.lastInitialAngle = kFirstPendulumAngle;
        pendulum.initialAngle = kFirstPendulumAngle;
    }
    if (pendulum.lastWireLength == 0) {
        pendulum.lastWireLength = 1;
        pendulum.wireLength = 1;
    }
}

namespace {

RunMessage pendulumWarning(const QString& text)
{
    return {text, QStringLiteral("Pendule simple"), MessageIcon::Warning};
}

}  // namespace

std::optional<RunMessage> wireLengthProblem(double length)
{
    // NaN fails every comparison, hence its own test; lengths from 0.2 to 1.2 m inclusive are
    // accepted.
    if (length > 1.2 || std::isnan(length))
        return pendulumWarning(QStringLiteral("Longueur du fil trop grande"));
    if (length < 0.2) return pendulumWarning(QStringLiteral("Longueur du fil trop petite"));
    return std::nullopt;
}

std::optional<RunMessage> initialAngleProblem(double angle)
{
    if (std::abs(angle) > 0.7 || std::isnan(angle))
        return pendulumWarning(QStringLiteral("Angle initial trop grand"));
    if (std::abs(angle) < 0.04) return pendulumWarning(QStringLiteral("Angle initial trop petit"));
    return std::nullopt;
}

CanvasPoint bobPosition(const WorldFrame& frame, double wireLength, double theta)
{
    // Canvas y runs down: at theta 0 the bob is at O; at pi/2 with L = 1 it is 1 m right of O and
    // 1 m above it.
    return {frame.originX + wireLength * std::sin(theta),
            frame.originY - wireLength * (1 - std::cos(theta))};
}

CanvasPoint pendulumOrigin(double s, double width, double height, bool maximised)
{
    double fx = 5, fy = 11;
    // Sizes between these ranges keep the default fractions 5/16 and 11/16.
    if (maximised && width > 18000 && height > 13000) {
        fx = 2.9;
        fy = 6.5;
    } else if (maximised && width > 15000 && width < 18000 && height > 11000 && height < 13000) {
        fx = 3.9;
        fy = 8.5;
    } else if (maximised && width < 10000 && height < 8000) {
        fx = 6.2;
        fy = 13.9;
    }
    return {s * width * fx / 16, s * height * fy / 16};
}

}  // namespace vortilo
