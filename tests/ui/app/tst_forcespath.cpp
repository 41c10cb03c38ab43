#include "../forces/ForcesFixture.h"

#include "support/Near.h"
#include "ui/app/CommandGroups.h"
#include "ui/platform/Grid.h"
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

// The forces as a teacher sets them up, through the menus of the whole
// program: two forces drawn with the mouse, the force table, one force
// modified by its components and deleted, then a spring, and the run.
class TestForcesPath : public QObject {
    Q_OBJECT

private slots:
    void forcesThenSpringRun();
};

void TestForcesPath::forcesThenSpringRun()
{
    ForcesFixture f(ForcesFixture::Groups::All);
    Session& s = f.session();
    ScriptedDialogs& d = *f.dialogs;

    const QPointF o(3000, 5000);
    f.trigger(MenuId::mnupos);
    f.mouse(QEvent::MouseButtonPress, o, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, o, Qt::LeftButton, Qt::NoButton);
    QVERIFY(s.frame.hasOrigin());
    const QPointF origin(s.frame.originX / s.frame.metresPerUnit,
                         s.frame.originY / s.frame.metresPerUnit);

    // 1 cm for 1 N: about (1, 1) N, then (-2, 0) N.
    d.queueInput(QStringLiteral("F1"));
    f.window->icon(IconId::AddForce).click();
    f.drag(origin, origin + QPointF(390, -390));
    d.queueInput(QStringLiteral("F2"));
    f.trigger(MenuId::mnuajout);
    f.drag(origin, origin + QPointF(-780, 0));
    QCOMPARE(s.forceList.count, 2);
    QCOMPARE(s.forceList.at(2).name, QStringLiteral("F2"));
    VERIFY_NEAR(s.forceList.at(2).fx, -2, 0.05);
    QVERIFY(f.messages().empty());

    f.trigger(MenuId::mnuaffichforce);
    Grid* table = f.window->grid();
    QVERIFY(table->isVisible());
    QCOMPARE(table->rows(), 3);
    QCOMPARE(table->cell(0, 1), QStringLiteral("F(N)"));
    QCOMPARE(table->cell(1, 0), QStringLiteral("F1"));
    QCOMPARE(table->cell(2, 0), QStringLiteral("F2"));
    QCOMPARE(f.window->statusPrompt(), QStringLiteral("Click droit sur le tableau pour l'effacer"));

    // Modifier F1 by its components.
    d.queueInput(QStringLiteral("F1"));
    f.trigger(MenuId::mnumodif);
    QVERIFY(!table->isVisible());
    QVERIFY(f.modifyFrame().isVisible());
    f.modifyFrame().coordinatesBox()->setChecked(true);
    d.queueInput(QStringLiteral("3"));
    d.queueInput(QStringLiteral("0"));
    f.modifyFrame().okButton()->click();
    QCOMPARE(s.forceList.at(1).fx, 3.0);
    QCOMPARE(s.forceList.at(1).fy, 0.0);

    // Both deleted: F1 first, the list shifts down.
    d.queueInput(QStringLiteral("F1"));
    f.trigger(MenuId::mnusuppr);
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.forceList.at(1).name, QStringLiteral("F2"));
    d.queueInput(QStringLiteral("F2"));
    f.trigger(MenuId::mnusuppr);
    QCOMPARE(s.forceList.count, 0);

    // A spring of 2 N/m pulling towards (2, 0) m from a mobile at rest at O.
    for (const char* answer : {"T", "2", "2", "0"}) d.queueInput(QString::fromLatin1(answer));
    f.trigger(MenuId::mnutensionressort);
    QCOMPARE(int(s.forces.law), 3);
    QCOMPARE(s.specialForces.springX, 4.0);
    QVERIFY(d.allAnswersUsed());
    QVERIFY(f.messages().empty());

    QAction* trace = &f.window->action(MenuId::mnutrace);
    trace->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(trace->isEnabled(), 20000);
    QVERIFY(s.trajectory.pointCount > 500);
    // x(t) = 2 - 2 cos(w t), w = sqrt(K/m): from 0 to 4 m and back.
    const double w = std::sqrt(2.0);
    double worst = 0;
    for (int i = 1; i <= 500; ++i) {
        const double x = s.trajectory.x[std::size_t(i)] - s.frame.originX;
        worst = std::max(worst, std::abs(x - (2 - 2 * std::cos(w * i * s.params.dt))));
    }
    QVERIFY2(worst < 1e-6, qPrintable(QString::number(worst)));
}

QTEST_MAIN(TestForcesPath)
#include "tst_forcespath.moc"
