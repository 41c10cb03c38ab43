#include "../forces/ForcesFixture.h"

#include "support/Near.h"
#include "ui/app/CommandGroups.h"
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

// The everyday use of the program, through the menus and the canvas:
// Nouveau > Projectile, Origine and a click, Vitesse > Définir and a drag,
// Champ > g, Tracé.
class TestProjectilePath : public QObject {
    Q_OBJECT

private slots:
    void tracedProjectileIsAParabola();
};

void TestProjectilePath::tracedProjectileIsAParabola()
{
    ForcesFixture f(ForcesFixture::Groups::All);
    Session& s = f.session();

    f.trigger(MenuId::mnunouveau);
    auto* presets = f.window->findChild<QWidget*>(QStringLiteral("frmParamètres"));
    QVERIFY(presets && presets->isVisible());
    f.window->findChild<QRadioButton*>(QStringLiteral("Optparam1"))->click();  // Projectile
    f.window->findChild<QPushButton*>(QStringLiteral("Cmdokpar"))->click();
    QCOMPARE(s.params.dt, 0.01);
    QCOMPARE(s.params.mass, 1.0);

    const QPointF origin(2000, 6500);
    f.trigger(MenuId::mnupos);
    f.mouse(QEvent::MouseButtonPress, origin, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, origin, Qt::LeftButton, Qt::NoButton);
    QVERIFY(s.frame.hasOrigin());
    QVERIFY(f.window->action(MenuId::mnuvitesse).isEnabled());
    const QPointF o(s.frame.originX / s.frame.metresPerUnit,
                    s.frame.originY / s.frame.metresPerUnit);

    // About 1 cm right and 2 cm up: some 5 m/s and 10 m/s at 1 cm for 5 m/s.
    f.trigger(MenuId::mnuvitdefin);
    f.drag(o + QPointF(100, -100), o + QPointF(390, -780));
    const double vx0 = s.initialVelocity.vx, vy0 = s.initialVelocity.vy;
    VERIFY_NEAR(vx0, 5, 0.2);
    VERIFY_NEAR(vy0, 10, 0.2);

    f.trigger(MenuId::mnug);
    QCOMPARE(int(s.forces.law), 8);

    QAction* trace = &f.window->action(MenuId::mnutrace);
    trace->trigger();
    // The run is driven by its own timer; Tracé is greyed until it
    // ends (the mobile leaves the drawing area).
    QVERIFY(!trace->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(trace->isEnabled(), 20000);
    QVERIFY(s.trajectory.pointCount > 100);

    const double g = 9.81, dt = s.params.dt;
    double highest = -1e9;
    for (int i = 1; i <= s.trajectory.pointCount; ++i) {
        const double t = i * dt;
        const double X = s.trajectory.x[std::size_t(i)] - s.frame.originX;
        const double Y = s.frame.originY - s.trajectory.y[std::size_t(i)];
        VERIFY_NEAR2(X, vx0 * t, 1e-6, QStringLiteral("x at %1").arg(i));
        VERIFY_NEAR2(Y, vy0 * t - g * t * t / 2, 1e-6, QStringLiteral("y at %1").arg(i));
        highest = std::max(highest, Y);
    }
    VERIFY_NEAR(highest, vy0 * vy0 / (2 * g), 0.01);
}

QTEST_MAIN(TestProjectilePath)
#include "tst_projectilepath.moc"
