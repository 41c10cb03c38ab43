#pragma once

#include "analysis/fit/CurveFit.h"
#include <array>
#include <optional>

namespace vortilo {

// The laws fitted on the time graphs ("Modéliser"), one per quantity at
// most: x, y, vx, vy, then téta (degrees). They follow the data they were
// fitted to and are forgotten with the scene.
enum class ModelledQuantity { X, Y, Vx, Vy, Teta };
inline constexpr int kModelledQuantities = 5;

struct GraphModels {
    std::array<std::optional<CurveFit>, kModelledQuantities> fits;

    std::optional<CurveFit>& of(ModelledQuantity q) { return fits[std::size_t(q)]; }
    const std::optional<CurveFit>& of(ModelledQuantity q) const { return fits[std::size_t(q)]; }
    bool any() const
    {
        for (const auto& f : fits)
            if (f) return true;
        return false;
    }
};

// "x", "y", "vx", "vy", "téta".
QString modelledSymbol(ModelledQuantity q);
// "m", "m/s", "°".
QString modelledUnit(ModelledQuantity q);
// The values table's and the clipboard's column: "ymodélisé(m)".
QString modelledColumnHeader(ModelledQuantity q);

}  // namespace vortilo
