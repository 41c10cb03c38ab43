#pragma once

class QTextStream;

namespace vortilo {

struct CliOptions;

// vortilo-cli probe VIDEO: what the decoder finds in VIDEO, one "label : value"
// line each, numbers with a decimal point, for scripts.
// vortilo-cli frame VIDEO N -o IMAGE.png: frame N (0 = the first picture) as
// the video window shows it. Returns the exit status.
int runVideoCommand(const CliOptions& options, QTextStream& out, QTextStream& err);

}  // namespace vortilo
