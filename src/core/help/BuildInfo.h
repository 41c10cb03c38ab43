#pragma once

#include <QString>

namespace vortilo {

// What the build knows about the program: written by CMake into a generated
// source, so that changing the version recompiles one file only.
namespace buildinfo {

// "0.1": the version of the CMake project.
QString version();
// The address of the "Message" button of the About window, set at configure
// time (VORTILO_CONTACT_EMAIL); empty when none was given.
QString contactEmail();
// docs/index.html of the source tree, for a program run from its build tree.
QString sourceDocumentationIndex();

}  // namespace buildinfo

}  // namespace vortilo
