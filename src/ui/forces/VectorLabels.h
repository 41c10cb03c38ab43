#pragma once

#include <QString>
#include <initializer_list>

namespace vortilo {

class MainWindow;

// The value strip cadre3 and the scale box as the vector commands use them.
namespace vectorlabels {

// Shows the first captions of the strip (lblv, lblalpha, lblvx, lblvy,
// lblvx2, lblvy2 in that order) with their values, hides the others.
void showCaptions(MainWindow& window, std::initializer_list<const char*> captions);
// The value label of a caption ("lblv" -> "lblvalv").
void setValue(MainWindow& window, const char* caption, const QString& text);
QString value(MainWindow& window, const char* caption);
void setVisible(MainWindow& window, const char* caption, bool visible);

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
