#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vortilo {

struct Session;

// One choice of the frame "Paramètres dt,m,N,ech". An empty field leaves the
// value as it is; g is never part of a preset.
struct ParameterPreset {
    QString caption;
    std::optional<double> dt;             // s
    std::optional<double> mass;           // kg
    std::optional<double> charge;         // C
    std::optional<double> maxPoints;      // points
    std::optional<double> metresPerUnit;  // position scale, m per canvas unit
    std::optional<double> velocityScale;  // m/s per canvas unit
    std::optional<int> markerStyle;
};

inline constexpr int kPresetCount = 5;

// Optparam(0) "Inchangés" to Optparam(4) "Par défaut".
const std::array<ParameterPreset, kPresetCount>& parameterPresets();

// Applies preset `index`; an index outside 0..4 changes nothing.
void applyParameterPreset(Session& session, int index);

}  // namespace vortilo
