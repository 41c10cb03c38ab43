#include "ui/shell/ShellRedraw.h"

#include "render/Surface.h"
#include "render/scene/SceneDrawing.h"
#include "shell/NumberFormat.h"
#include "ui/shell/MainWindow.h"
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace vortilo {

namespace {

bool defaultCanvasScale(const WorldFrame& f)
{
    return f.canvasLeft == 0 && f.canvasTop == 0 && f.canvasRight == kCanvasRight &&
           f.canvasBottom == kCanvasBottom;
}

void setLabelsVisible(MainWindow& w, std::initializer_list<const char*> names, bool visible)
{
    for (const char* name : names)
        if (QLabel* l = w.label(QString::fromUtf8(name))) l->setVisible(visible);
}

void setCaption(MainWindow& w, const char* name, const QString& text)
{
    if (QLabel* l = w.label(QString::fromUtf8(name))) l->setText(text);
}

void refreshLabelStrip(MainWindow& w)
{
    Session& s = w.session();
    const WorldFrame& f = s.frame;
    const QString& pattern = s.formats.valueFormat;
    setLabelsVisible(w, {"lblv", "lblalpha", "lblvalv", "lblvalalpha"}, true);
    setCaption(w, "lblunite", QStringLiteral("m"));
    w.refreshScaleBox();
    if (s.trajectory.pointCount == 0) {
        setLabelsVisible(w, {"lblvx", "lblvy", "lblvalvx", "lblvalvy", "lblvx2", "lblvy2",
                             "lblvalvx2", "lblvalvy2"},
                         false);
        setCaption(w, "lblv", QStringLiteral("L(m)"));
        setCaption(w, "lblalpha", QStringLiteral("h(m)"));
        setCaption(w, "lblvalv", formatNumber(f.areaWidthMetres(), pattern, s.decimalComma));
        setCaption(w, "lblvalalpha", formatNumber(f.areaHeightMetres(), pattern, s.decimalComma));
        return;
    }
    setLabelsVisible(w, {"lblvx", "lblvy", "lblvalvx", "lblvalvy", "lblvy2", "lblvalvy2"}, true);
    setLabelsVisible(w, {"lblvx2", "lblvalvx2"}, false);
    setCaption(w, "lblv", QStringLiteral("x(m)"));
    setCaption(w, "lblalpha", QStringLiteral("y(m)"));
    setCaption(w, "lblvx", QStringLiteral("vx(m/s)"));
    setCaption(w, "lblvy", QStringLiteral("vy(m/s)"));
    setCaption(w, "lblvy2", QStringLiteral("t(s)"));
    w.scaleBox()->setEnabled(false);
}

}  // namespace

void redrawShellSteps(MainWindow& w, Surface& surface)
{
    Session& s = w.session();
    WorldFrame& f = s.frame;
    surface.clear();

    if (defaultCanvasScale(f)) {
        // Run limits back on the borders: right for x, top for y.
        s.run.xStop = f.areaRight * f.metresPerUnit - f.originX;
        s.run.yStop = f.originY - f.areaTop * f.metresPerUnit;
        w.layoutForRedraw();
        w.restoreDefaultPrompt();
        w.setSceneName(s.sceneNamed ? s.mainDialog.fileName : QString());
        w.setStatusDate(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    }
    drawAreaFrame(s, surface);
    refreshLabelStrip(w);
    w.refreshParameterLabels();
}

void drawTrajectoryDots(MainWindow& w, Surface& surface)
{
    Session& s = w.session();
    const TrajectoryStore& t = s.trajectory;
    const int n = std::min(t.pointCount, t.capacity());
    if (n <= 0 || s.frame.metresPerUnit <= 0) return;
    drawTrajectoryDots(std::as_const(s), surface);  // the render step

    // The live labels show the last point, as at the end of a run.
    const QString& pattern = s.formats.valueFormat;
    const bool comma = s.decimalComma;
    setCaption(w, "lblvalv", formatNumber(s.frame.shownX(t.x[n]), pattern, comma));
    setCaption(w, "lblvalalpha", formatNumber(s.frame.shownY(t.y[n]), pattern, comma));
    setCaption(w, "lblvalvx", formatNumber(t.vx[n], pattern, comma));
    setCaption(w, "lblvalvy", formatNumber(t.vy[n], pattern, comma));
    setCaption(w, "lblvalvy2", formatNumber(n * s.params.dt, pattern, comma));
}

}  // namespace vortilo
