#pragma once

namespace vortilo {

struct SimulationParameters {
    double dt = 0.01;         // s
    double mass = 1;          // kg
    double charge = 1.6e-19;  // C, signed
    double gravity = 9.81;    // N/kg
    double maxPoints = 8000;  // N: a run lasts at most N*dt
};

}  // namespace vortilo
