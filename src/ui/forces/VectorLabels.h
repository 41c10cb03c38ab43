#pragma once

#include <QString>

namespace vortilo {

class MainWindow;

// Vectors shown in the value strip cadre3 and the scale box.
namespace vectorlabels {

// The captions of a vector: its value, "alpha(°)", its x and y components,
// then its components along the turned axes x' and y', shown only while the
// axes are turned (Changement d'axes).
void showCaptions(MainWindow& window, const char* value, const char* x, const char* y,
                  const char* turnedX, const char* turnedY);
// v, alpha, vx, vy of a vector with the value and angle formats, and its
// components along the turned axes while they are turned.
void showComponents(MainWindow& window, double x, double y, double angle);
// The components along the turned axes alone (nothing while they are not).
void showTurnedComponents(MainWindow& window, double x, double y);
// A force (or a balance vector): captions "F(N)", "alpha(°)", "Fx(N)",
// "Fy(N)", "F'x(N)", "F'y(N)" with F, the angle shown and the components;
// the unit "N".
void showForce(MainWindow& window, double x, double y, double angle);

// Number shown with the window's formats and separator.
QString valueText(MainWindow& window, double v);
QString angleText(MainWindow& window, double degrees);

// Scale box: 390 x scale (valueFormat), the unit, and whether it may be typed in.
void showScale(MainWindow& window, double scale, const QString& unit, bool enabled);
void setScaleEnabled(MainWindow& window, bool enabled);

}  // namespace vectorlabels
}  // namespace vortilo
