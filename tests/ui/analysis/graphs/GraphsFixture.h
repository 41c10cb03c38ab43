#pragma once

#include "ui/support/ScriptedWindow.h"

#include "render/QtColour.h"
#include "ui/analysis/graphs/EnergyWindow.h"
#include "ui/analysis/graphs/EnergyWindowCommand.h"
#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/analysis/graphs/GraphCommands.h"
#include "ui/analysis/graphs/QuantityGraphWindow.h"
#include "ui/analysis/graphs/TetaGraphWindow.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <cmath>

namespace vortilo::testing {

// The whole program in a shown window, with a stored projectile run of
// 300 points (dt = 0.01 s), drawn in yellow: x = 1.2·t up to 3.6 m, y = 4·t − 4.9·t², vx =
// 1.2 m/s, vy = 4 − 9.8·t.
struct GraphsFixture : ScriptedWindow {
    GraphsFixture()
    {
        window->session().decimalComma = true;
        // Whatever the settings file of an earlier test left.
        window->session().colours.trajectory = rgbColour(255, 255, 0);
        installAll();
        QVERIFY(showAt(1280, 770));
        storeProjectile(300);
    }

    Session& session() { return window->session(); }
    GraphCommands& graphs() { return groups->graphs; }
    QuantityGraphWindow& graphWindow(int number) { return graphs().graphWindow(number); }
    TetaGraphWindow& teta() { return graphs().tetaWindow(); }
    EnergyWindow& energy() { return groups->energyWindow.energyWindow(); }
    QAction& action(MenuId id) { return window->action(id); }
    void trigger(MenuId id) { window->action(id).trigger(); }

    void storeProjectile(int n)
    {
        Session& s = session();
        const double u = s.frame.metresPerUnit;
        s.frame.originX = 2000 * u;
        s.frame.originY = 6000 * u;
        s.params.dt = 0.01;
        s.params.maxPoints = std::max(8000, n);
        TrajectoryStore& t = s.trajectory;
        t.resize(n);
        for (int i = 1; i <= n; ++i) {
            const double time = i * s.params.dt;
            t.x[i] = s.frame.originX + 1.2 * time;
            t.y[i] = s.frame.originY - (4 * time - 4.9 * time * time);
            t.vx[i] = 1.2;
            t.vy[i] = 4 - 9.8 * time;
        }
        t.pointCount = n;
        window->action(MenuId::mnufenetres).setEnabled(true);
    }

    // Pixels of a colour in a graph window's picture.
    static int pixelsOf(GraphWindow& w, ColourNumber colour)
    {
        const QImage& image = w.canvas().surface().image();
        const QRgb rgb = toQRgb(colour);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == rgb;
        return n;
    }

    // A mouse event on a graph window's drawing area at a point of its units.
    static void mouse(GraphWindow& w, QEvent::Type type, QPointF user, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
    {
        GraphCanvas& c = w.canvas();
        const QPointF pixel = c.surface().toPixel(user) / c.imageRatio();
        QMouseEvent event(type, pixel, c.mapToGlobal(pixel), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&c, &event);
    }
};

}  // namespace vortilo::testing
