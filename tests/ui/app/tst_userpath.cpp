#include "scene/SceneFile.h"
#include "shell/ScriptedDialogs.h"
#include "simulation/RunControl.h"
#include "support/Near.h"
#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;

// A teacher's whole session through the window's own commands: Nouveau,
// "Projectile", a scene opened from a ".dat" file, Tracé, Stopper,
// "Poussée forte", Relancer, Fin, Enregistrer as ".tra", Ouvrir it again.
class TestUserPath : public QObject {
    Q_OBJECT

private slots:
    void projectileSessionSavedAndReopened();

private:
    QTemporaryDir dir_;
};

namespace {

template <class T = QWidget>
T* child(MainWindow& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromUtf8(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// A launch from O at (6, 9) m/s under g, written as a ".dat" by the program itself.
QString writeProjectileScene(const QString& path)
{
    Session s;
    s.frame.originX = 2000 * s.frame.metresPerUnit;
    s.frame.originY = 6500 * s.frame.metresPerUnit;
    s.initialVelocity.vx = 6;
    s.initialVelocity.vy = 9;
    s.forces.law = ForceLaw::UniformGravity;
    s.forces.gravityY = -9.81;
    writeScene(s, path, false);
    return path;
}

}  // namespace

void TestUserPath::projectileSessionSavedAndReopened()
{
    auto scripted = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& dialogs = *scripted;
    MainWindow window(std::move(scripted));
    installCommandGroups(window);
    window.resize(1280, 770);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Session& s = window.session();
    auto trigger = [&](MenuId id) { window.action(id).trigger(); };

    trigger(MenuId::mnunouveau);
    child<QRadioButton>(window, "Optparam1")->click();  // Projectile
    child<QPushButton>(window, "Cmdokpar")->click();

    const QString dat = writeProjectileScene(dir_.filePath(QStringLiteral("tir.dat")));
    dialogs.queueFile(dat, 1);
    trigger(MenuId::mnucharge);
    QCOMPARE(window.sceneNameText(), dat);
    QCOMPARE(int(s.forces.law), int(ForceLaw::UniformGravity));
    QCOMPARE(s.initialVelocity.vy, 9.0);

    // One point per tick, so that Stopper lands in the middle of the run.
    s.runOptions.temporisationOn = true;
    s.runOptions.timerInterval = 10;
    trigger(MenuId::mnutrace);
    // During the run the last stored point is RunState.pointIndex.
    QTRY_VERIFY(s.run.pointIndex >= 20);
    QTest::mouseClick(&window.runButton(RunButton::cmdstopper), Qt::LeftButton);
    QTRY_VERIFY(window.findChild<QWidget*>(QStringLiteral("Frmrelancer")) &&
                window.findChild<QWidget*>(QStringLiteral("Frmrelancer"))->isVisible());
    QTRY_VERIFY(s.run.paused);  // the engine stops at its next step
    const int paused = s.run.pointIndex;
    const double vx = s.run.vx;
    child<QRadioButton>(window, "Optrelancer2")->click();  // Poussée forte
    QCOMPARE(s.run.vx, vx * 1.1);
    child<QPushButton>(window, "Cmdparamrela")->click();
    QTest::qWait(50);
    QCOMPARE(s.run.pointIndex, paused);  // nothing moves while paused

    QTest::mouseClick(&window.runButton(RunButton::cmdrelancer), Qt::LeftButton);
    QTRY_VERIFY(s.run.pointIndex >= paused + 10);
    QTest::mouseClick(&window.runButton(RunButton::cmdfin), Qt::LeftButton);
    QTRY_VERIFY(window.action(MenuId::mnutrace).isEnabled());
    QVERIFY(!window.runButton(RunButton::cmdstopper).isVisible());
    const int points = s.trajectory.pointCount;
    QVERIFY(points > paused);
    // The push shows in the stored velocity after the pause.
    VERIFY_NEAR(s.trajectory.vx[std::size_t(paused + 1)], 6 * 1.1, 1e-9);
    const TrajectoryStore run = s.trajectory;

    const QString tra = dir_.filePath(QStringLiteral("tir.tra"));
    dialogs.queueFile(tra, 2);
    trigger(MenuId::mnusauve);
    QVERIFY(QFile::exists(tra));
    QCOMPARE(window.sceneNameText(), tra);

    trigger(MenuId::mnunouveau);
    child<QPushButton>(window, "Cmdokpar")->click();
    QCOMPARE(s.trajectory.pointCount, 0);
    dialogs.queueFile(tra, 2);
    trigger(MenuId::mnucharge);
    QCOMPARE(s.trajectory.pointCount, points);
    for (int i = 1; i <= points; ++i) {
        // The file keeps 15 significant digits.
        VERIFY_NEAR(s.trajectory.x[std::size_t(i)], run.x[std::size_t(i)], 1e-9);
        VERIFY_NEAR(s.trajectory.vy[std::size_t(i)], run.vy[std::size_t(i)], 1e-9);
    }
    QVERIFY(window.action(MenuId::mnufenetres).isEnabled());
    QVERIFY(dialogs.messages().empty());
}

QTEST_MAIN(TestUserPath)
#include "tst_userpath.moc"
