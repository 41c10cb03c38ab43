/*
 * Switches GSL's aborting error handler off once, on the first call.
 */
#include "analysis/fit/GslSetup.h"

#include <gsl/gsl_errno.h>

namespace vortilo {

void ensureGslQuiet()
{
    static const bool done = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)done;
}

}  // namespace vortilo
