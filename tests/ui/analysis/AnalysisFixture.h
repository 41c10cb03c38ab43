#pragma once

#include "ui/scene/canvas/CanvasFixture.h"

#include "render/QtColour.h"
#include "ui/shell/Toolbar.h"

#include "shell/NumberFormat.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <cmath>

namespace vortilo::test {

// The whole window with the canvas of CanvasFixture, the point locale, and a
// trajectory written straight into the store as a file would leave it.
struct AnalysisFixture : CanvasFixture {
    static constexpr double kS = 1.0 / 390;  // metres per canvas unit
    // The origin, canvas units.
    static constexpr double kOriginX = 2000, kOriginY = 6000;

    AnalysisFixture() : CanvasFixture(true)
    {
        session().decimalComma = false;
        WorldFrame& f = session().frame;
        f.originX = kOriginX * kS;
        f.originY = kOriginY * kS;
    }

    void trigger(MenuId id) { window->action(id).trigger(); }
    bool ticked(MenuId id) const { return window->action(id).isChecked(); }
    bool raised(IconId icon) const { return window->icon(icon).autoRaise() == false; }

    // n points of a throw from O at (vx0, vy0) m/s under g (m/s^2, down),
    // stored every dt seconds; positions in canvas metres, y down.
    void storeThrow(int n, double vx0, double vy0, double g, double dt = 0.01)
    {
        TrajectoryStore& t = session().trajectory;
        t.resize(n);
        t.pointCount = n;
        const WorldFrame& f = session().frame;
        for (int i = 1; i <= n; ++i) {
            const double time = i * dt;
            const auto k = std::size_t(i);
            t.x[k] = f.originX + vx0 * time;
            t.y[k] = f.originY - (vy0 * time - g * time * time / 2);
            t.vx[k] = vx0;
            t.vy[k] = vy0 - g * time;
            t.ax[k] = 0;
            t.ay[k] = -g;
        }
        session().forces.gravityY = -g;
        session().params.dt = dt;
    }
    // Canvas point of stored point i.
    QPointF pointAt(int i) const
    {
        const TrajectoryStore& t = window->session().trajectory;
        return QPointF(t.x[std::size_t(i)] / kS, t.y[std::size_t(i)] / kS);
    }
    QString lastMessage() const
    {
        const auto m = dialogs->messages();
        return m.empty() ? QString() : m.back().text;
    }
    int messageCount() const { return int(dialogs->messages().size()); }
    // Whether the pixel at `at`, or one next to it, has the colour: one-pixel
    // strokes may round either way.
    bool inks(QPointF at, ColourNumber c) const
    {
        const QImage& image = widget()->surface().image();
        const QPoint p = pixel(at);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.valid(q) && image.pixel(q) == toQRgb(c)) return true;
            }
        return false;
    }
};

}  // namespace vortilo::test
