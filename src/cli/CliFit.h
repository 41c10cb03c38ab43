#pragma once

#include <QStringList>

class QTextStream;

namespace vortilo {

// vortilo-cli fit FILE --quantity x|y|vx|vy
//                      --model lineaire|affine|parabole|exponentielle|sinusoide|amortie
//                      [--formula "EXPR"] [--from T1 --to T2]
// Fits a law to a quantity of a trajectory file (".tra": the points the time
// graph shows) or of a video measurement (".vid": point 1, from its first
// place, y up, image k at k·dt), as "Modéliser" does. Prints
// "NAME = VALUE ± UNCERTAINTY" per parameter, then "R2 = ", "rms = " and
// "points = ", with a point and every digit. A formula alone implies the
// model "formule". Status 1 and the reason when the fit fails.
// arguments: after the word "fit".
int runFitCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The lines of the usage text for fit and adjust.
QString modellingUsage();

}  // namespace vortilo
