#pragma once

#include <QString>

namespace vortilo {

class MainWindow;

// Vectors shown in the value strip cadre3 and the scale box.
namespace vectorlabels {

// v, alpha, vx, vy of a vector with the value and angle formats.
void showComponents(MainWindow& window, double x, double y, double angle);
// A force (or a balance vector): captions "F(N)", "alpha(°)", "Fx(N)",
// "Fy(N)" with F, the angle shown and the components, plus "F'x(N)", "F'y(N)"
// along the turned axes when they are turned; the unit "N".
void showForce(MainWindow& window, double x, double y, double angle);

// Number shown with the window's formats and separator.
QString valueText(MainWindow& window, double v);
QString angleText(MainWindow& window, double degrees);

// Scale box: 390 x scale (valueFormat), the unit, and whether it may be typed in.
void showScale(MainWindow& window, double scale, const QString& unit, bool enabled);
void setScaleEnabled(MainWindow& window, bool enabled);

}  // namespace vectorlabels
}  // namespace vortilo
