#pragma once

namespace vortilo {

// GSL aborts the program on an error by default; the fits read its status
// codes instead. Call before any GSL routine.
void ensureGslQuiet();

}  // namespace vortilo
