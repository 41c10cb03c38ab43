#pragma once

#include <QString>

namespace vortilo {

struct CliOptions;

// Why the command's output may not be written, in French; empty when it may.
// A command never writes over the file it reads, however the two are named.
QString outputProblem(const CliOptions& options);

}  // namespace vortilo
