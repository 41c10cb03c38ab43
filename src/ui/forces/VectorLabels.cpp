/*
 * Free helpers that write a vector into the window's label strip and scale box. Every number is
 * formatted with the session's value or angle format and its decimal separator. showForce and the
 * velocity commands combine them: captions first, then the values. The turned-axis slots are
 * filled only while the axes are rotated.
 */
#include "ui/forces/VectorLabels.h"

#include "forces/ForceListEditing.h"
#include "frame/WorldFrame.h"
#include "shell/NumberFormat.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"
#include <QLineEdit>
#include <cmath>

namespace vortilo::vectorlabels {

QString valueText(MainWindow& window, double v)
{
    const Session& s = window.session();
    return formatNumber(v, s.formats.valueFormat, s.decimalComma);
}

QString angleText(MainWindow& window, double degrees)
{
    const Session& s = window.session();
    return formatNumber(degrees, s.formats.angleFormat, s.decimalComma);
}

void showCaptions(MainWindow& window, const char* value, const char* x, const char* y,
                  const char* turnedX, const char* turnedY)
{
    // The two extra captions appear only for a non-zero axis angle, the same test
    // showTurnedComponents uses before writing Vx2 and Vy2.
    if (window.session().frame.axisAngle != 0)
        window.strip().showCaptions({value, "alpha(°)", x, y, turnedX, turnedY});
    else
        window.strip().showCaptions({value, "alpha(°)", x, y});
}

void showComponents(MainWindow& window, double x, double y, double angle)
{
    LabelStrip& strip = window.strip();
    strip.setValue(StripSlot::Vx, valueText(window, x));
    strip.setValue(StripSlot::Vy, valueText(window, y));
    // The magnitude is recomputed from the components, so x = 3 and y = 4 show 5; the angle is
    // shown as passed in, not derived.
    strip.setValue(StripSlot::V, valueText(window, std::sqrt(x * x + y * y)));
    strip.setValue(StripSlot::Alpha, angleText(window, angle));
    showTurnedComponents(window, x, y);
}

void showTurnedComponents(MainWindow& window, double x, double y)
{
    const double theta = window.session().frame.axisAngle;
    // An axis angle of exactly zero means unturned axes, and the two extra slots are left
    // untouched.
    if (theta == 0) return;
    const VectorComponents r = rotatedComponents({x, y}, theta);
    window.strip().setValue(StripSlot::Vx2, valueText(window, r.x));
    window.strip().setValue(StripSlot::Vy2, valueText(window, r.y));
}

void showForce(MainWindow& window, double x, double y, double angle)
{
    showCaptions(window, "F(N)", "Fx(N)", "Fy(N)", "F'x(N)", "F'y(N)");
    showComponents(window, x, y, angle);
    window.scale().setUnit(QStringLiteral("N"));
}

void showScale(MainWindow& window, double scale, const QString& unit, bool enabled)
{
    // The box shows kUnitsPerCentimetre times the stored scale; restoreScaleText writes the box
    // the same way.
    window.scaleBox()->setText(valueText(window, kUnitsPerCentimetre * scale));
    window.scale().setUnit(unit);
    window.scaleBox()->setEnabled(enabled);
}

void setScaleEnabled(MainWindow& window, bool enabled) { window.scaleBox()->setEnabled(enabled); }

}  // namespace vortilo::vectorlabels
