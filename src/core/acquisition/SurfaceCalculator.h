#pragma once

#include "shell/Dialogs.h"
#include "shell/DisplayFormats.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortilo {

// "O&utils" > "&Calcul Surface" of the image window: the area of a plane
// figure from lengths typed by the user, each proposed as the last length
// measured with the window's ruler.
enum class SurfaceShape { Circle, Square, Rectangle, Triangle, Trapezium, Ellipse };

struct SurfaceFigure {
    SurfaceShape shape;
    QString title;        // of every input box and of the result
    QStringList prompts;  // one input box per length, in this order
    // The lengths in the order asked, metres -> m2.
    double (*area)(const std::vector<double>& lengths);
};

const std::vector<SurfaceFigure>& surfaceFigures();
const SurfaceFigure& surfaceFigure(SurfaceShape shape);

// What the calculators keep between two calculations.
struct SurfaceMemory {
    double lastDistance = 0;  // m, the ruler's last length: every input's default
    double lastSurface = 0;   // m2, the last area computed
};

// Asks each length in turn (default lastDistance as "#0.00"), computes the
// area into lastSurface and shows "Suface : S = <valueFormat> m2"
// (information icon). Cancel or an empty answer ends at once, silently.
// Each length goes through the separator check; a text that is not a number
// or a negative length shows "Réessayer" (title "Saisie incorrecte") and ends
// without a result, lastSurface unchanged. The area, or nullopt.
std::optional<double> calculateSurface(Dialogs& dialogs, SurfaceShape shape, SurfaceMemory& memory,
                                       const DisplayFormats& formats, bool decimalComma);

}  // namespace vortilo
