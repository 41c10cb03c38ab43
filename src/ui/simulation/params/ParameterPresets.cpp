/*
 * Holds the five fixed parameter presets and applies one to the session. The table is built once,
 * on the first call to parameterPresets. Applying a preset copies only the fields it sets into the
 * session and keeps everything else. An index outside the table changes nothing.
 */
#include "ui/simulation/params/ParameterPresets.h"

#include "shell/Session.h"

namespace vortilo {

const std::array<ParameterPreset, kPresetCount>& parameterPresets()
{
    // Scales are given for 390 canvas units (1 cm on screen).
    static const std::array<ParameterPreset, kPresetCount> presets{{
        {QStringLiteral("Inchangés"), {}, {}, {}, {}, {}, {}, {}},
        {QStringLiteral("Projectile"), 0.01, 1.0, {}, 8000.0, 1.0 / 390.0, 5.0 / 390.0, {}},
        {QStringLiteral("Electron"),
         1e-11,
         9.1e-31,
         -1.6e-19,
         8000.0,
         2.5641025641025643e-05,
         25641.02564102564,
         {}},
        {QStringLiteral("Satellite"),
         5.0,
         720.0,
         {},
         30000.0,
         25641.02564102564,
         2.5641025641025643,
         4},
        {QStringLiteral("Par défaut"), 0.01, 1.0, {}, 8000.0, 1.0 / 390.0, 5.0 / 390.0, {}},
    }};
    return presets;
}

void applyParameterPreset(Session& session, int index)
{
    if (index < 0 || index >= kPresetCount) return;
    const ParameterPreset& p = parameterPresets()[std::size_t(index)];
    // Works for both the double and the int fields, and writes only when the preset sets a value.
    auto set = [](auto& target, const auto& value) {
        if (value) target = *value;
    };
    set(session.params.dt, p.dt);
    set(session.params.mass, p.mass);
    set(session.params.charge, p.charge);
    set(session.params.maxPoints, p.maxPoints);
    set(session.frame.metresPerUnit, p.metresPerUnit);
    set(session.scales.velocity, p.velocityScale);
    set(session.runOptions.markerStyle, p.markerStyle);
}

}  // namespace vortilo
