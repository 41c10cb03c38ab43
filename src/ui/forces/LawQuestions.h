#pragma once

#include "forces/VectorGeometry.h"
#include "render/scene/VectorDrawing.h"
#include "shell/Colour.h"
#include <QString>

namespace vortilo {

class MainWindow;
struct Session;

// What the spring and central-force commands share: their number questions
// and the force they draw at the origin.
namespace lawquestions {

struct Answer {
    enum Status { Value, Empty, WrongSeparator, NotANumber } status = Empty;
    double value = 0;
};

// An input box for one number. A wrong separator has already shown its
// message; a text that is not a number has already been reported (error 13).
Answer askNumber(MainWindow& window, const QString& prompt, const QString& title,
                 const QString& defaultText);

// "lblunite" "N" and the scale box at 390 x force scale; whether the box may
// be typed in is left as it is.
void showForceScale(MainWindow& window);

// A force acting on the mobile at the start: from the origin, named.
VectorDrawing forceAtOrigin(const Session& session, VectorComponents f, const QString& name,
                            ColourNumber colour);

}  // namespace lawquestions
}  // namespace vortilo
