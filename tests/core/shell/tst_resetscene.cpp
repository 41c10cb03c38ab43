/*
 * Checks resetSceneState, which returns a Session to its start-up scene for a canvas of a given
 * width and height, and the command table behind commandInfo. Each reset test fills a Session by
 * hand, calls resetSceneState(session, 12000, 8010) and reads the fields back. The rows fix which
 * values a reset keeps, which it restores, and which it keeps only when they pass a check. The
 * command rows pin command numbers to their help title and family.
 */
#include "shell/CommandCode.h"
#include "shell/ResetScene.h"

#include <QtTest>

using namespace vortilo;

class TestResetScene : public QObject {
    Q_OBJECT

private slots:
    void userChoicesSurviveOrReturnToDefault_data();
    void userChoicesSurviveOrReturnToDefault();
    void sceneReturnsToStartUpState();
    void frameColourKeptUnlessBlack_data();
    void frameColourKeptUnlessBlack();
    void commandTableFamilies_data();
    void commandTableFamilies();
};

// The rows pin where a value stops surviving. 20000 points survive while 19999 fall back to 8000.
// A position scale of 0.01 or 0 becomes 1/390, while 0.0001, 5000 and 2564.102564102564 stay. A
// velocity scale of 0.5 becomes 5/390, while 1.2820513 and 25641.02564102564 stay.
void TestResetScene::userChoicesSurviveOrReturnToDefault_data()
{
    QTest::addColumn<double>("maxPoints");
    QTest::addColumn<double>("positionScale");
    QTest::addColumn<double>("velocityScale");
    QTest::addColumn<double>("expectedMaxPoints");
    QTest::addColumn<double>("expectedPositionScale");
    QTest::addColumn<double>("expectedVelocityScale");

    // These are the position and velocity scales a reset restores; the "defaults" row shows that a
    // session set to exactly these values comes through unchanged.
    const double def = 1.0 / 390.0;
    const double defV = 5.0 / 390.0;
    QTest::newRow("defaults") << 8000.0 << def << defV << 8000.0 << def << defV;
    QTest::newRow("25000 points kept") << 25000.0 << def << defV << 25000.0 << def << defV;
    QTest::newRow("20000 points kept") << 20000.0 << def << defV << 20000.0 << def << defV;
    QTest::newRow("500 points -> 8000") << 500.0 << def << defV << 8000.0 << def << defV;
    QTest::newRow("19999 points -> 8000") << 19999.0 << def << defV << 8000.0 << def << defV;
    QTest::newRow("scale 5000 kept") << 8000.0 << 5000.0 << defV << 8000.0 << 5000.0 << defV;
    QTest::newRow("scale 0.01 -> 1/390") << 8000.0 << 0.01 << defV << 8000.0 << def << defV;
    QTest::newRow("scale 0 -> 1/390") << 8000.0 << 0.0 << defV << 8000.0 << def << defV;
    QTest::newRow("tiny scale kept") << 8000.0 << 0.0001 << defV << 8000.0 << 0.0001 << defV;
    QTest::newRow("upper bound kept")
        << 8000.0 << 2564.102564102564 << defV << 8000.0 << 2564.102564102564 << defV;
    QTest::newRow("electron velocity scale kept")
        << 8000.0 << def << 25641.02564102564 << 8000.0 << def << 25641.02564102564;
    QTest::newRow("velocity 1 cm for 500 m/s kept")
        << 8000.0 << def << 1.2820513 << 8000.0 << def << 1.2820513;
    QTest::newRow("small velocity scale -> 5/390") << 8000.0 << def << 0.5 << 8000.0 << def << defV;
}

// Only these three fields are set, and every other field keeps its Session default, so each row
// isolates one kept-or-restored decision.
void TestResetScene::userChoicesSurviveOrReturnToDefault()
{
    QFETCH(double, maxPoints);
    QFETCH(double, positionScale);
    QFETCH(double, velocityScale);
    Session session;
    session.params.maxPoints = maxPoints;
    session.frame.metresPerUnit = positionScale;
    session.scales.velocity = velocityScale;

    QFETCH(double, expectedMaxPoints);
    QFETCH(double, expectedPositionScale);
    QFETCH(double, expectedVelocityScale);

    resetSceneState(session, 12000, 8010);

    QCOMPARE(session.params.maxPoints, expectedMaxPoints);
    QCOMPARE(session.frame.metresPerUnit, expectedPositionScale);
    QCOMPARE(session.scales.velocity, expectedVelocityScale);
}

void TestResetScene::sceneReturnsToStartUpState()
{
    // Each field gets a value away from start-up, so each check afterwards shows whether the reset
    // wrote it or left it; positionScaleSet and lawConstant are the two the checks expect to keep
    // what is set here.
    Session session;
    // A scene in full use.
    session.sceneNamed = true;
    session.frame.originX = 3;
    session.frame.originY = 12;
    session.frame.axisAngle = 30;
    session.frame.axesDrawn = true;
    session.frame.zoomFactor = 8;
    session.frame.zoomed = true;
    session.frame.canvasLeft = 800;
    session.frame.canvasRight = 6800;
    session.frame.positionScaleSet = true;
    session.scales.field = 1;
    session.scales.force = 3;
    session.scales.gravity = 0.1;
    session.scales.forceScaleSet = true;
    session.initialVelocity = {4, 5, 1000, 2000};
    session.forceList.count = 3;
    session.forces.law = ForceLaw::Spring;
    session.forces.frictionKind = FrictionKind::Fluid;
    session.forces.frictionCoefficient = 0.1;
    session.forces.electricX = 100;
    session.forces.magneticField = 0.01;
    session.forces.centreX = 2;
    session.forces.lawConstant = 50;
    session.balance.showSum = true;
    session.specialForces.springX = 3;
    session.fields.electricDrawn = true;
    session.fields.magneticStep = 0.1;
    session.trajectory.pointCount = 120;
    session.run.xStopBelow = true;
    session.annotations.segments.count = 4;
    session.annotations.texts.count = 2;
    session.annotations.circles.count = 1;
    session.annotations.pendingColour = 255;
    session.colours.force = 255;
    session.colours.axes = 65535;
    session.colours.tool = 0;
    session.settings.exportKind = 3;
    session.pendulum.drawingSetting = 2;
    session.canvasFont.bold = true;
    session.canvasFont.size = 20;
    session.runOptions.optionsConfirmed = true;

    resetSceneState(session, 12000, 8010);

    const WorldFrame& f = session.frame;
    QVERIFY(!session.sceneNamed);
    QVERIFY(!f.hasOrigin());
    QCOMPARE(f.axisAngle, 0.0);
    QVERIFY(!f.axesDrawn);
    QCOMPARE(f.zoomFactor, 1.0);
    QVERIFY(!f.zoomed);
    // The canvas becomes the rectangle from (0, 0) to the width and height passed in. Comparing
    // whole QRectF values reports all four edges at once on failure.
    QCOMPARE(QRectF(QPointF(f.canvasLeft, f.canvasTop), QPointF(f.canvasRight, f.canvasBottom)),
             QRectF(0, 0, 12000, 8010));
    // For this canvas size, the drawing area comes out at (885, 700)–(11700, 6760).
    QCOMPARE(QRectF(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom)),
             QRectF(QPointF(885, 700), QPointF(11700, 6760)));
    QVERIFY(f.positionScaleSet);  // a typed position scale stays typed

    // The field, force and gravity scales set above (1, 3 and 0.1) are all replaced by fixed
    // multiples of 1/390, and forceScaleSet is cleared even though positionScaleSet was kept.
    QCOMPARE(session.scales.field, 10000.0 / 390.0);
    QCOMPARE(session.scales.force, 1.0 / 390.0);
    QCOMPARE(session.scales.gravity, 5.0 / 390.0);
    QVERIFY(!session.scales.forceScaleSet);

    QCOMPARE(session.initialVelocity.vx, 0.0);
    QCOMPARE(session.initialVelocity.baseX, 0.0);
    QCOMPARE(session.forceList.count, 0);
    // The expected value is a float literal to match the field's float type, as QCOMPARE needs
    // both sides of one type.
    QCOMPARE(session.forceList.nextColour, 255.0f);
    QCOMPARE(session.forces.law, ForceLaw::ConstantForces);
    QCOMPARE(session.forces.frictionKind, FrictionKind::None);
    QCOMPARE(session.forces.frictionCoefficient, 0.0);
    QCOMPARE(session.forces.electricX, 0.0);
    QCOMPARE(session.forces.magneticField, 0.0);
    QCOMPARE(session.forces.centreX, 0.0);
    QCOMPARE(session.forces.lawConstant, 50.0);  // only start-up sets it
    QVERIFY(!session.balance.showSum);
    QCOMPARE(session.balance.colour, paletteColour(11));
    QCOMPARE(session.specialForces.springX, 0.0);
    QVERIFY(!session.fields.electricDrawn);
    QCOMPARE(session.fields.magneticStep, 0.001);

    QCOMPARE(session.trajectory.pointCount, 0);
    // Stop limits on the right and top borders, in metres from the (absent) origin.
    QCOMPARE(session.run.xStop, 11700.0 / 390.0);
    QCOMPARE(session.run.yStop, -700.0 / 390.0);
    QVERIFY(!session.run.xStopBelow);

    QCOMPARE(session.annotations.segments.count, 0);
    QCOMPARE(session.annotations.texts.count, 0);
    QCOMPARE(session.annotations.circles.count, 0);
    QCOMPARE(session.annotations.pendingColour, -1);
    QCOMPARE(session.colours.axes, 0);
    QCOMPARE(session.colours.tool, paletteColour(1));
    QCOMPARE(session.colours.magneticArrow, paletteColour(7));
    QCOMPARE(session.settings.exportKind, 1);
    QCOMPARE(session.pendulum.drawingSetting, 5);
    QCOMPARE(session.canvasFont.name, QStringLiteral("Arial"));
    QCOMPARE(session.canvasFont.size, 9.0);
    QVERIFY(!session.canvasFont.bold);
    QVERIFY(!session.runOptions.optionsConfirmed);
}

// Unlike the colours checked above, the frame colour depends on its old value: 0 is replaced by
// paletteColour(14), while 255 is kept.
void TestResetScene::frameColourKeptUnlessBlack_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("expected");
    QTest::newRow("black -> yellow") << 0 << int(paletteColour(14));
    QTest::newRow("red kept") << 255 << 255;
}

void TestResetScene::frameColourKeptUnlessBlack()
{
    QFETCH(int, frame);
    QFETCH(int, expected);
    Session session;
    session.colours.frame = frame;
    resetSceneState(session, 12000, 8010);
    QCOMPARE(session.colours.frame, expected);
}

// Each row takes one command from a different family. Titles are compared as QString, so accented
// characters must match the table exactly.
void TestResetScene::commandTableFamilies_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("family");
    QTest::newRow("10") << 10 << "Nouveau"
                        << "Fichier";
    QTest::newRow("31") << 31 << "Supprimer (contrôle)"
                        << "Dessin";
    QTest::newRow("58") << 58 << "Pendule simple"
                        << "Forces";
    QTest::newRow("72") << 72 << "Arrêt pour..."
                        << "Trajectoire";
    QTest::newRow("84") << 84 << "Supprimer (fenêtre)"
                        << "Fenêtres";
    QTest::newRow("98") << 98 << "Modifier origine"
                        << "Outils";
    QTest::newRow("106") << 106 << "Traitement d'images (2/2)"
                         << "Traitements";
}

// commandInfo returns something that tests as a boolean and is read through ->. An empty result
// marks a number no command holds, as 30 and -1 show; those two checks do not depend on the row.
void TestResetScene::commandTableFamilies()
{
    QFETCH(int, value);
    QFETCH(QString, title);
    QFETCH(QString, family);
    const auto info = commandInfo(value);
    QVERIFY(info);
    QCOMPARE(info->helpTitle, title);
    QCOMPARE(info->family, family);
    QVERIFY(!commandInfo(30));  // no command holds 30
    QVERIFY(!commandInfo(-1));
}

QTEST_GUILESS_MAIN(TestResetScene)
#include "tst_resetscene.moc"
