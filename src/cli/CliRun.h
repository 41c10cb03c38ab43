#pragma once

#include <QStringList>

class QTextStream;

namespace vortilo {

// Exit statuses of vortilo-cli.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;  // reading, running or writing failed
inline constexpr int kExitBadArguments = 2;

// vortilo-cli run SCENE -o OUT.tra [--pendulum LENGTH,ANGLE_DEGREES]
//   Opens SCENE as Ouvrir does, runs the trajectory as Tracé does without
//   temporisation or drawing, and saves the scene with its trajectory in OUT.
// vortilo-cli export SCENE --format xls|rrr|rw3|txt|clip -o OUT [--run]
//                                                     [--pendulum LENGTH,ANGLE]
//   Writes the main window's export of SCENE (a ".tra" trajectory, or a
//   ".dat" scene, run first with --run), byte for byte as the window writes
//   it; "clip" writes the text the window puts on the clipboard.
// vortilo-cli probe VIDEO, vortilo-cli frame VIDEO N -o IMAGE.png: see CliVideo.h.
// vortilo-cli track VIDEO ... -o OUT.vid: see CliTrack.h.
// arguments excludes the program name. Messages go to err, in French.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vortilo
