#pragma once

#include "ui/shell/MenuId.h"
#include <vector>

namespace vortilo {

// One row of the menu bar: its id, the control name, its caption ("&" before
// the mnemonic, "-" for a separator), its parent (kMenuBar for a title of the
// menu bar), the CommandCode the window sets when the item is chosen (for a
// parent: when its menu opens; kNoCode when the handler sets the code itself
// or leaves it), its state at start-up, and the file that binds its handler
// (empty for a title that only opens its menu, or an item not built yet).
struct MenuEntry {
    enum Flag : unsigned {
        None = 0,
        Disabled = 1,
        Checkable = 2,
        Checked = 4 | Checkable,
        // Hidden in the simplified version.
        FullVersionOnly = 8,
    };
    MenuId id;
    const char* name;
    const char* caption;
    MenuId parent;
    int commandCode;
    unsigned flags;
    const char* handlerFile;  // under src/
};

// The parent of the titles of the menu bar.
inline constexpr MenuId kMenuBar = static_cast<MenuId>(-1);
inline constexpr int kNoCode = 0;

// The rows in menu order, row i holding MenuId i; a parent comes before its
// children.
const std::vector<MenuEntry>& menuTable();
const MenuEntry& menuEntry(MenuId id);
// Whether the item opens a menu of its own.
bool hasSubmenu(MenuId id);

}  // namespace vortilo
