#include "ui/forces/VectorLabels.h"

#include "forces/ForceListEditing.h"
#include "frame/WorldFrame.h"
#include "shell/NumberFormat.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace vortilo::vectorlabels {

namespace {

QString valueName(const QString& caption)
{
    return QStringLiteral("lblval") + caption.mid(3);
}

}  // namespace

void showCaptions(MainWindow& window, std::initializer_list<const char*> captions)
{
    const QStringList names = LabelStrip::captionNames();
    auto text = captions.begin();
    for (const QString& name : names) {
        const bool shown = text != captions.end();
        QLabel* caption = window.label(name);
        QLabel* value = window.label(valueName(name));
        if (shown) caption->setText(QString::fromUtf8(*text++));
        caption->setVisible(shown);
        value->setVisible(shown);
    }
}

void setValue(MainWindow& window, const char* caption, const QString& text)
{
    if (QLabel* l = window.label(valueName(QString::fromUtf8(caption)))) l->setText(text);
}

QString value(MainWindow& window, const char* caption)
{
    QLabel* l = window.label(valueName(QString::fromUtf8(caption)));
    return l ? l->text() : QString();
}

void setVisible(MainWindow& window, const char* caption, bool visible)
{
    const QString name = QString::fromUtf8(caption);
    if (QLabel* l = window.label(name)) l->setVisible(visible);
    if (QLabel* l = window.label(valueName(name))) l->setVisible(visible);
}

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
    setValue(window, "lblvx", valueText(window, x));
    setValue(window, "lblvy", valueText(window, y));
    setValue(window, "lblv", valueText(window, std::sqrt(x * x + y * y)));
    setValue(window, "lblalpha", angleText(window, angle));
}

void showForce(MainWindow& window, double x, double y, double angle)
{
    const double theta = window.session().frame.axisAngle;
    if (theta != 0)
        showCaptions(window, {"F(N)", "alpha(°)", "Fx(N)", "Fy(N)", "F'x(N)", "F'y(N)"});
    else
        showCaptions(window, {"F(N)", "alpha(°)", "Fx(N)", "Fy(N)"});
    showComponents(window, x, y, angle);
    if (theta != 0) {
        const VectorComponents r = rotatedComponents({x, y}, theta);
        setValue(window, "lblvx2", valueText(window, r.x));
        setValue(window, "lblvy2", valueText(window, r.y));
    }
    window.label(QStringLiteral("lblunite"))->setText(QStringLiteral("N"));
}

void showScale(MainWindow& window, double scale, const QString& unit, bool enabled)
{
    window.scaleBox()->setText(valueText(window, kUnitsPerCentimetre * scale));
    window.label(QStringLiteral("lblunite"))->setText(unit);
    window.scaleBox()->setEnabled(enabled);
}

void setScaleEnabled(MainWindow& window, bool enabled)
{
    window.scaleBox()->setEnabled(enabled);
}

}  // namespace vortilo::vectorlabels
