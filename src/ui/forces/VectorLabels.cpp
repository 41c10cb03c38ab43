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

void showComponents(MainWindow& window, double x, double y, double angle)
{
    LabelStrip& strip = window.strip();
    strip.setValue(StripSlot::Vx, valueText(window, x));
    strip.setValue(StripSlot::Vy, valueText(window, y));
    strip.setValue(StripSlot::V, valueText(window, std::sqrt(x * x + y * y)));
    strip.setValue(StripSlot::Alpha, angleText(window, angle));
}

void showForce(MainWindow& window, double x, double y, double angle)
{
    const double theta = window.session().frame.axisAngle;
    if (theta != 0)
        window.strip().showCaptions({"F(N)", "alpha(°)", "Fx(N)", "Fy(N)", "F'x(N)", "F'y(N)"});
    else
        window.strip().showCaptions({"F(N)", "alpha(°)", "Fx(N)", "Fy(N)"});
    showComponents(window, x, y, angle);
    if (theta != 0) {
        const VectorComponents r = rotatedComponents({x, y}, theta);
        window.strip().setValue(StripSlot::Vx2, valueText(window, r.x));
        window.strip().setValue(StripSlot::Vy2, valueText(window, r.y));
    }
    window.scale().setUnit(QStringLiteral("N"));
}

void showScale(MainWindow& window, double scale, const QString& unit, bool enabled)
{
    window.scaleBox()->setText(valueText(window, kUnitsPerCentimetre * scale));
    window.scale().setUnit(unit);
    window.scaleBox()->setEnabled(enabled);
}

void setScaleEnabled(MainWindow& window, bool enabled) { window.scaleBox()->setEnabled(enabled); }

}  // namespace vortilo::vectorlabels
