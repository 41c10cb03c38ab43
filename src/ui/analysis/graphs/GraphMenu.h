/*
 * Maps each graph quantity to its F&enêtres menu item.
 */
#pragma once

#include "analysis/MeasureState.h"
#include "ui/shell/MenuId.h"

namespace vortilo {

// The "F&enêtres" item of a quantity.
inline MenuId graphItem(GraphQuantity q)
{
    switch (q) {
    case GraphQuantity::X: return MenuId::mnux;
    case GraphQuantity::Y: return MenuId::mnuy;
    case GraphQuantity::Vx: return MenuId::mnuvx;
    case GraphQuantity::Vy: return MenuId::mnuvy;
    case GraphQuantity::None: break;
    }
    // None has no item and falls back to mnux.
    return MenuId::mnux;
}

}  // namespace vortilo
