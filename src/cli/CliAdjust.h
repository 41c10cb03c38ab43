#pragma once

#include <QStringList>

class QTextStream;

namespace vortilo {

// vortilo-cli adjust SCENE --measure FILE.vid --params g[,k,...]
// Opens SCENE (its forces, fields and parameters make the model), takes
// point 1 of the measurement as "Retour", "Origine" on the first measured
// point and "Comparer à la mesure" do, then "Ajuster le modèle" on up to
// three of g, k, K, m, vx0, vy0, q. Prints "NAME = VALUE ± UNCERTAINTY"
// per parameter and "ecart = VALUE" (m), with a point and every digit.
// Status 1 and the reason when the adjustment fails, 2 for bad arguments or
// a parameter the scene does not use.
// arguments: after the word "adjust".
int runAdjustCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace vortilo
