#pragma once

#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include <functional>
#include <initializer_list>
#include <new>

namespace vortilo {

// How a command reacts to the answer of reportError.
struct StepPolicy {
    // Runs before a failed step is retried or skipped (Tracé redraws the scene).
    std::function<void()> beforeResume;
    // The command's own clean-up when it is abandoned.
    std::function<void()> cleanUp;
    // Retry runs every step again from the first (the modification commands).
    bool retryWholeCommand = false;
    // Never show a message: go on with the next step (settings file, pendulum run).
    bool silent = false;
    // A short table of the command's own instead of reportError (the
    // launcher's): shows the message and returns true to go on with the next
    // step, false to leave after the clean-up.
    std::function<bool(int number)> ownReport;
};

// Runs a command's numbered steps. A step fails by throwing AppError (or
// std::bad_alloc, reported as error 7); the answer of reportError decides:
// retry the step, go on with the next one, or leave after the clean-up.
// Returns true when every step ran (or was skipped), false when abandoned.
inline bool runSteps(Dialogs& dialogs, std::initializer_list<std::function<void()>> steps,
                     const StepPolicy& policy = {})
{
    const auto* first = steps.begin();
    for (const auto* step = first; step != steps.end();) {
        int number = 0;
        try {
            (*step)();
            ++step;
            continue;
        } catch (const AppError& e) {
            number = e.number();
        } catch (const std::bad_alloc&) {
            number = errors::OutOfMemory;
        }
        if (policy.silent) {
            ++step;
            continue;
        }
        if (policy.ownReport) {
            if (policy.ownReport(number)) {
                ++step;
                continue;
            }
            if (policy.cleanUp) policy.cleanUp();
            return false;
        }
        switch (reportError(dialogs, number)) {
        case ErrorAnswer::Retry:
            if (policy.beforeResume) policy.beforeResume();
            if (policy.retryWholeCommand) step = first;
            break;
        case ErrorAnswer::Skip:
            if (policy.beforeResume) policy.beforeResume();
            ++step;
            break;
        case ErrorAnswer::Abandon:
        case ErrorAnswer::NotListed:
            if (policy.cleanUp) policy.cleanUp();
            return false;
        }
    }
    return true;
}

}  // namespace vortilo
