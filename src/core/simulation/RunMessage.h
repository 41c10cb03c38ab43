#pragma once

#include "shell/Dialogs.h"
#include <QString>

namespace vortilo {

// A message the run asks its driver to show (the engine never shows anything).
struct RunMessage {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;

    bool operator==(const RunMessage&) const = default;
};

}  // namespace vortilo
