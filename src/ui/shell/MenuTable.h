#pragma once

#include <vector>

namespace vortilo {

// One row of the menu bar: the control name, its caption ("&" before the
// mnemonic, "-" for a separator), the control name of its parent ("" for the
// menu bar), the CommandCode the window sets when the item is chosen (for a
// parent: when its menu opens; 0 when the handler sets the code itself or
// leaves it), and its state at start-up.
struct MenuEntry {
    enum Flag : unsigned {
        None = 0,
        Disabled = 1,
        Checkable = 2,
        Checked = 4 | Checkable,
        // Hidden in the simplified version.
        FullVersionOnly = 8,
    };
    const char* name;
    const char* caption;
    const char* parent;
    int commandCode;
    unsigned flags;
};

// The rows in menu order; a parent comes before its children.
const std::vector<MenuEntry>& menuTable();

}  // namespace vortilo
