/*
 * Checks the scene redraw command group by installing it in a scripted main window and recording
 * what it draws on a RecordingSurface. Each test then compares the recorded primitives, the
 * session state the redraw changes, and the strip labels it fills. The Fixture shows the window at
 * 1280 x 770 and waits for it to be exposed. Its helpers set an origin, a straight trajectory, or
 * one input for each drawing step. findText and findKind search forward from a given index, so
 * chaining their results checks the order of the drawing steps as well as their presence. Paced
 * replays run on the redraw's timer, so those tests wait in the event loop for replayFinished or
 * check how a reset cuts the replay off.
 */
#include "render/RecordingSurface.h"
#include "render/scene/SceneDrawing.h"
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include "ui/shell/MainWindow.h"
#include "ui/support/ScriptedWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace vortilo;
using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

namespace {

// Counts the batches of markers, to show that a replay draws them at once.
class BatchSurface : public RecordingSurface {
public:
    // Number of calls to markers; replayInOneBatch expects one call for 1000 trajectory points.
    int batches = 0;
    void markers(MarkerShape shape, const QPointF* centres, qsizetype count, double halfSize,
                 ColourNumber colour = -1) override
    {
        // The call is counted and then passed on to the base, so count(Kind::Marker) still sees
        // one marker per centre while batches sees one per call.
        ++batches;
        RecordingSurface::markers(shape, centres, count, halfSize, colour);
    }
};

// ScriptedWindow supplies the window and the label readers used below (caption, value, shown).
struct Fixture : vortilo::testing::ScriptedWindow {
    SceneRedraw* redraw = nullptr;

    Fixture()
    {
        // addCommands hands back the installed group; the pointer stays valid for as long as the
        // Fixture's window lives.
        redraw = &window->addCommands<SceneRedraw>();
        window->resize(1280, 770);
        window->show();
        // Waiting for exposure means drawing and label layout happen on a window with its real
        // size.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    Session& s() { return window->session(); }

    // Canvas units are turned into metres with metresPerUnit; at 1/390 m per unit, canvas x 5000
    // gives originX of about 12.82 m.
    void placeOrigin(QPointF canvas)
    {
        s().frame.originX = canvas.x() * s().frame.metresPerUnit;
        s().frame.originY = canvas.y() * s().frame.metresPerUnit;
    }
    // n points along a line from the origin, 10 canvas units apart.
    void storeTrajectory(int n, int capacity = -1)
    {
        // A separate capacity lets a test make the arrays smaller than the point count, as the
        // "count beyond the arrays" row does.
        TrajectoryStore& t = s().trajectory;
        t.resize(capacity < 0 ? n : capacity);
        const double u = s().frame.metresPerUnit;
        // Points are numbered from 1, and each step adds 10 units to x and takes 5 off y.
        // Velocities are ±i, so the last point's vx equals n, which the Vx label tests read back.
        for (int i = 1; i <= n; ++i) {
            t.x[i] = s().frame.originX + 10 * i * u;
            t.y[i] = s().frame.originY - 5 * i * u;
            t.vx[i] = i;
            t.vy[i] = -i;
        }
        // Callers may overwrite pointCount afterwards to make it disagree with the array size.
        t.pointCount = n;
    }
    // Something for every drawing step of the redraw.
    void everyStep()
    {
        // Each setting below feeds one drawing step, so stepsInOrder can find that step's label or
        // primitive.
        Session& s = this->s();
        placeOrigin(QPointF(5000, 4000));
        s.frame.axesDrawn = true;
        s.frame.axisAngle = 30;
        s.forces.gravityY = -9.81;
        s.forces.electricX = 1000;
        s.fields.electricBaseX = 2000 * s.scales.field;
        s.fields.electricBaseY = 2000 * s.scales.field;
        s.forces.magneticField = 0.001;
        s.forceList.count = 1;
        s.forceList.at(1).name = QStringLiteral("F1");
        s.forceList.at(1).fx = 1;
        s.forceList.at(1).fy = 1;
        s.forceList.at(1).pointX = 3000 * s.scales.force;
        s.forceList.at(1).pointY = 3000 * s.scales.force;
        s.balance.showSum = true;
        s.balance.sumX = 1;
        s.balance.sumY = 1;
        s.specialForces.springX = 2;
        s.specialForces.springName = QStringLiteral("T");
        s.annotations.rectangles.count = 1;
        // This rectangle is the Box primitive that stepsInOrder looks for after the spring's "T".
        s.annotations.rectangles.items[0] = RectangleShape{1500, 1500, 2500, 2500, 255};
        // The pendulum settings feed the step that stepsInOrder expects between the annotation box
        // and the trajectory markers.
        s.forces.law = ForceLaw::Pendulum;
        s.pendulum.wireLength = 1;
        s.pendulum.initialAngle = 0.3;
        // Three points, so the redraw draws exactly three markers.
        storeTrajectory(3);
        s.initialVelocity.vx = 2;
        s.initialVelocity.vy = 1;
        s.forces.centreX = 0.5;
        s.forces.centreY = 0.5;
    }
};

// Index of the first primitive at or after `from` matching the text (or kind).
qsizetype findText(const RecordingSurface& s, const QString& text, qsizetype from)
{
    // The search includes `from` itself, so a label equal to the previous one would match the same
    // primitive again. It returns -1 when nothing matches.
    const auto& p = s.primitives();
    for (qsizetype i = from; i < p.size(); ++i)
        if (p[i].kind == Kind::Text && p[i].text == text) return i;
    return -1;
}

// Same forward search as findText, matching on the primitive kind only.
qsizetype findKind(const RecordingSurface& s, Kind kind, qsizetype from)
{
    const auto& p = s.primitives();
    for (qsizetype i = from; i < p.size(); ++i)
        if (p[i].kind == kind) return i;
    return -1;
}

}  // namespace

class TestSceneRedraw : public QObject {
    Q_OBJECT

private slots:
    void stepsInOrder();
    void drawSceneDrawsWhatTheRedrawDraws();
    void emptySceneDrawsNothingOfItsOwn();
    void originNeedsBothCoordinates_data();
    void originNeedsBothCoordinates();
    void zoomedViewDrawsThickAndKeepsLayout();
    void replayInOneBatch();
    void replayCutToMaxPoints_data();
    void replayCutToMaxPoints();
    void pacedReplayFollowsTheTimer();
    void newRedrawCancelsPacedReplay();
    void pendingNewOrigin();
    void noPointsAllowedStopsAfterAnnotations();
    void statusPanelName_data();
    void statusPanelName();
    void graphWindowsGetMarkers();
};

void TestSceneRedraw::stepsInOrder()
{
    Fixture f;
    Session& s = f.s();
    f.everyStep();
    // The tool callback prints "outil", which must come last in the recording.
    f.redraw->setToolResults([](Surface& surface) { surface.print(QStringLiteral("outil")); });

    RecordingSurface rec;
    f.redraw->redraw(rec);

    // origin cross, axes, changed axes, g, E, B, force, sum, spring,
    // annotations, pendulum, trajectory, V0, origin marker, centre, tools.
    qsizetype at = 0;
    // The labels must appear in this order; " y" is searched with its leading space.
    const QStringList before = {"0", "x", " y", "x'", "g", "E", "B", "F1", "S", "T"};
    for (const QString& t : before) {
        at = findText(rec, t, at);
        QVERIFY2(at >= 0, qPrintable(t));
    }
    at = findKind(rec, Kind::Box, at);
    QVERIFY(at >= 0);
    at = findText(rec, QStringLiteral("Go"), at);
    QVERIFY(at >= 0);
    at = findKind(rec, Kind::Marker, at);
    QVERIFY(at >= 0);
    // "0" is searched again here, after the markers, so it matches the origin marker's label
    // rather than the origin cross found earlier.
    for (const QString t : {"V0", "0", "O", "outil"}) {
        at = findText(rec, t, at);
        QVERIFY2(at >= 0, qPrintable(t));
    }
    QCOMPARE(rec.count(Kind::Marker), 3);
    // The redraw stores the field's angle and puts the spring's base at O.
    QCOMPARE(s.fields.electricAngle, 0.0);
    // The prepared force's point equals the origin's canvas x (5000) in force scale, which shows
    // the spring's base was placed at O.
    QCOMPARE(s.forceList.prepared().pointX, 5000 * s.scales.force);
    QVERIFY(!f.shown(StripSlot::Alpha));
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("B(T)"));
    // The axes item is enabled because the scene has an origin; toolbarLeavesDisabledItemAlone
    // shows it disabled without one.
    QVERIFY(f.window->action(MenuId::mnuaxes).isEnabled());
    QVERIFY(!f.redraw->replaying());
}

void TestSceneRedraw::drawSceneDrawsWhatTheRedrawDraws()
{
    // A printed page or another window draws the scene without the window's
    // redraw: the same primitives, in the same order.
    Fixture f;
    f.everyStep();
    f.s().frame.newOriginPending = true;  // taken by the redraw before drawing
    f.s().frame.chosenOriginX = 6000 * f.s().frame.metresPerUnit;
    RecordingSurface screen, page;
    // The redraw runs first and applies the pending origin, so drawScene then draws from the same
    // origin; in the other order the lists would differ.
    f.redraw->redraw(screen);
    drawScene(f.s(), page);
    // Every field of each primitive goes into one string, so a mismatch shows up as the first
    // differing line of the two lists.
    const auto describe = [](const RecordingSurface& rec) {
        QStringList out;
        for (const Primitive& p : rec.primitives()) {
            QString line = QStringLiteral("%1 c%2 w%3 r%4 s%5 %6")
                               .arg(int(p.kind))
                               .arg(p.colour)
                               .arg(p.width)
                               .arg(p.radius)
                               .arg(int(p.shape))
                               .arg(p.text);
            for (QPointF q : p.points) line += QStringLiteral(" (%1,%2)").arg(q.x()).arg(q.y());
            out << line;
        }
        return out;
    };
    // Requires a substantial drawing, so two empty recordings cannot pass as equal.
    QVERIFY(screen.primitives().size() > 50);
    QCOMPARE(describe(page), describe(screen));
}

void TestSceneRedraw::emptySceneDrawsNothingOfItsOwn()
{
    Fixture f;
    RecordingSurface rec;
    // With a default session, the redraw adds no primitives at all.
    f.redraw->redraw(rec);
    QVERIFY(rec.primitives().isEmpty());

    // Through the window: the frame and the area labels only.
    f.window->redrawScene();
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("L(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("h(m)"));
}

void TestSceneRedraw::originNeedsBothCoordinates_data()
{
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<int>("crosses");
    // Two "0" labels when both coordinates are set; a zero coordinate counts as unset, so the
    // other rows expect none.
    QTest::newRow("both set") << QPointF(5000, 4000) << 2;
    QTest::newRow("x only") << QPointF(5000, 0) << 0;
    QTest::newRow("y only") << QPointF(0, 4000) << 0;
}

void TestSceneRedraw::originNeedsBothCoordinates()
{
    QFETCH(QPointF, origin);
    QFETCH(int, crosses);
    Fixture f;
    f.placeOrigin(origin);
    RecordingSurface rec;
    f.redraw->redraw(rec);
    // The cross of step 7 and the origin marker at the end, each with its "0".
    int zeros = 0;
    for (const Primitive& p : rec.primitives())
        if (p.kind == Kind::Text && p.text == QStringLiteral("0")) ++zeros;
    QCOMPARE(zeros, crosses);
}

void TestSceneRedraw::zoomedViewDrawsThickAndKeepsLayout()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(5000, 4000));
    s.frame.axesDrawn = true;
    s.forceList.count = 1;
    s.forceList.at(1).name = QStringLiteral("F");
    s.forceList.at(1).fx = 1;
    s.forceList.at(1).pointX = 3000 * s.scales.force;
    s.forceList.at(1).pointY = 3000 * s.scales.force;
    // A zoom: canvas corners moved, factor 8.
    s.frame.zoomFactor = 8;
    s.frame.canvasLeft = 800;
    s.frame.canvasTop = 300;
    s.frame.canvasRight = 6800;
    s.frame.canvasBottom = 5200;
    s.run.xStop = 1.5;
    s.run.yStop = 2.5;

    // A colour no other element uses, so every line counted with it belongs to the force.
    const ColourNumber forceColour = rgbColour(1, 2, 3);  // used by nothing else
    s.forceList.at(1).colour = static_cast<float>(forceColour);
    s.colours.axes = rgbColour(128, 0, 0);

    RecordingSurface rec;
    f.redraw->redraw(rec);
    int forceLines = 0, axisLines = 0;
    for (const Primitive& p : rec.primitives()) {
        if (p.kind != Kind::Line) continue;
        // Comparison results add as 0 or 1.
        forceLines += p.colour == forceColour;
        axisLines += p.colour == rgbColour(128, 0, 0);
    }
    // The force thick (41 strokes of shaft, 2 x 41 of head); the axes keep
    // one stroke each and thin heads.
    QCOMPARE(forceLines, 41 + 82);
    QCOMPARE(axisLines, 2 + 4);
    // The redraw reads the zoom factor and leaves it unchanged.
    QCOMPARE(s.frame.zoomFactor, 8.0);

    // Through the window: limits and frame left alone.
    f.window->redrawScene();
    QCOMPARE(s.run.xStop, 1.5);
    QCOMPARE(s.run.yStop, 2.5);
}

void TestSceneRedraw::replayInOneBatch()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(3000, 5000));
    // Style 1 draws the replay through markers.
    s.runOptions.markerStyle = 1;
    f.storeTrajectory(1000);
    BatchSurface rec;
    f.redraw->redraw(rec);
    QCOMPARE(rec.count(Kind::Marker), 1000);
    QCOMPARE(rec.batches, 1);
    // The labels show the last point.
    QCOMPARE(f.value(StripSlot::Vx), formatNumber(1000, s.formats.valueFormat, s.decimalComma));
    QCOMPARE(f.value(StripSlot::Vy2),
             formatNumber(1000 * s.params.dt, s.formats.valueFormat, s.decimalComma));
}

void TestSceneRedraw::replayCutToMaxPoints_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("maxPoints");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("pointCount");
    // "within" draws all 50 points. "cut to maxPoints" draws 20 and lowers pointCount to 20.
    // "count beyond the arrays" draws the 30 stored points and leaves pointCount at 50.
    QTest::newRow("within") << 50 << 50 << 8000.0 << 50 << 50;
    QTest::newRow("cut to maxPoints") << 50 << 50 << 20.0 << 20 << 20;
    QTest::newRow("count beyond the arrays") << 50 << 30 << 8000.0 << 30 << 50;
}

void TestSceneRedraw::replayCutToMaxPoints()
{
    QFETCH(int, stored);
    QFETCH(int, capacity);
    QFETCH(double, maxPoints);
    QFETCH(int, drawn);
    QFETCH(int, pointCount);
    Fixture f;
    f.placeOrigin(QPointF(3000, 5000));
    // Only the points that fit in the arrays are filled; the next line then sets the count to the
    // value being tested.
    f.storeTrajectory(std::min(stored, capacity), capacity);
    f.s().trajectory.pointCount = stored;
    f.s().params.maxPoints = maxPoints;
    RecordingSurface rec;
    f.redraw->redraw(rec);
    QCOMPARE(int(rec.count(Kind::Marker)), drawn);
    QCOMPARE(f.s().trajectory.pointCount, pointCount);
}

void TestSceneRedraw::pacedReplayFollowsTheTimer()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(3000, 5000));
    f.storeTrajectory(5);
    s.initialVelocity.vx = 2;
    // With temporisation on, the replay is driven by the redraw's timer at a 5 ms interval instead
    // of being drawn in one go.
    s.runOptions.temporisationOn = true;
    s.runOptions.timerInterval = 5;
    QSignalSpy finished(f.redraw, &SceneRedraw::replayFinished);

    RecordingSurface rec;
    f.redraw->redraw(rec);
    // Nothing of the trajectory yet, and the steps after it wait.
    QVERIFY(f.redraw->replaying());
    QCOMPARE(rec.count(Kind::Marker), 0);
    QCOMPARE(findText(rec, QStringLiteral("V0"), 0), -1);
    QVERIFY(f.redraw->replayTimer().isActive());
    QCOMPARE(f.redraw->replayTimer().interval(), 5);

    // QTRY_COMPARE spins the event loop until the timer has drawn every point and the signal
    // fires.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(rec.count(Kind::Marker), 5);
    // V0 comes after the first marker, because the steps that follow the trajectory run only once
    // the replay ends.
    QVERIFY(findText(rec, QStringLiteral("V0"), findKind(rec, Kind::Marker, 0)) > 0);
    QVERIFY(!f.redraw->replayTimer().isActive());
    QCOMPARE(f.value(StripSlot::Vx), formatNumber(5, s.formats.valueFormat, s.decimalComma));
}

void TestSceneRedraw::newRedrawCancelsPacedReplay()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(3000, 5000));
    // At 200 points and 1000 ms per tick, the replay is still running when the reset arrives.
    f.storeTrajectory(200);
    s.runOptions.temporisationOn = true;
    s.runOptions.timerInterval = 1000;
    RecordingSurface first;
    f.redraw->redraw(first);
    QVERIFY(f.redraw->replaying());

    // A reset empties the store under the replay: it stops, the timer too.
    f.window->resetScene();
    QVERIFY(!f.redraw->replaying());
    QVERIFY(!f.redraw->replayTimer().isActive());
    // Cancelling the replay leaves no override cursor behind.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestSceneRedraw::pendingNewOrigin()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(3000, 5000));
    s.frame.chosenOriginX = 4000 * s.frame.metresPerUnit;
    s.frame.chosenOriginY = 2000 * s.frame.metresPerUnit;
    s.frame.newOriginPending = true;
    RecordingSurface rec;
    f.redraw->redraw(rec);
    // The chosen coordinates become the origin, and the pending flag is cleared.
    QCOMPARE(s.frame.originX, 4000 * s.frame.metresPerUnit);
    QCOMPARE(s.frame.originY, 2000 * s.frame.metresPerUnit);
    QVERIFY(!s.frame.newOriginPending);
    const qsizetype zero = findText(rec, QStringLiteral("0"), 0);
    QVERIFY(zero > 0);
    // The primitive just before the "0" label starts at (4000, 1900), 100 units above the new
    // origin at (4000, 2000).
    QCOMPARE(rec.primitives()[zero - 1].points[0], QPointF(4000, 1900));

    // Over a measured trajectory the choice waits.
    s.frame.chosenOriginX = 1;
    s.frame.newOriginPending = true;
    // With a measured trajectory, the pending origin is left pending and the origin stays where it
    // was.
    s.trajectory.measured = true;
    f.redraw->redraw(rec);
    QCOMPARE(s.frame.originX, 4000 * s.frame.metresPerUnit);
    QVERIFY(s.frame.newOriginPending);

    // A coordinate not chosen comes from point 1 of the first pointed image.
    s.trajectory.measured = false;
    *s.measuredPoints.edit(0) = {5000 * s.frame.metresPerUnit, 3000 * s.frame.metresPerUnit, 0, 0};
    // A zero coordinate counts as not chosen, so x comes from the measured point (5000) while y
    // keeps its chosen 2500.
    s.frame.chosenOriginX = 0;
    s.frame.chosenOriginY = 2500 * s.frame.metresPerUnit;
    f.redraw->redraw(rec);
    QCOMPARE(s.frame.originX, 5000 * s.frame.metresPerUnit);
    QCOMPARE(s.frame.originY, 2500 * s.frame.metresPerUnit);
}

void TestSceneRedraw::noPointsAllowedStopsAfterAnnotations()
{
    Fixture f;
    Session& s = f.s();
    f.placeOrigin(QPointF(3000, 5000));
    s.annotations.segments.count = 1;
    s.initialVelocity.vx = 2;
    f.storeTrajectory(10);
    // maxPoints 0 lets no trajectory points through.
    s.params.maxPoints = 0;
    RecordingSurface rec;
    f.redraw->redraw(rec);
    // The last primitive drawn is the segment's line, so drawing stops after the annotations. No
    // markers or V0 follow, and no override cursor is left.
    QCOMPARE(rec.last()->kind, Kind::Line);  // the segment
    QCOMPARE(rec.count(Kind::Marker), 0);
    QCOMPARE(findText(rec, QStringLiteral("V0"), 0), -1);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestSceneRedraw::statusPanelName_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("panel");
    // An unnamed scene shows "Sans nom" even though a file name is set; a named one shows the full
    // path.
    QTest::newRow("untitled") << false << QStringLiteral("Sans nom");
    QTest::newRow("saved") << true << QStringLiteral("/tmp/chute.dat");
}

void TestSceneRedraw::statusPanelName()
{
    QFETCH(bool, named);
    QFETCH(QString, panel);
    Fixture f;
    f.s().mainDialog.fileName = QStringLiteral("/tmp/chute.dat");
    f.s().sceneNamed = named;
    f.window->redrawScene();
    QCOMPARE(f.window->sceneNameText(), panel);
}

namespace {

// Stands in for a graph window. It is always open, counts refreshes, records onto its own surface,
// and maps point i at time t to (t, i).
class FakeGraph : public GraphWindowView {
public:
    RecordingSurface surface;
    int refreshes = 0;
    bool isOpen() const override { return true; }
    void refresh() override { ++refreshes; }
    Surface& graphSurface() override { return surface; }
    QPointF graphPoint(int i, double t) const override { return QPointF(t, i); }
};

}  // namespace

void TestSceneRedraw::graphWindowsGetMarkers()
{
    Fixture f;
    FakeGraph graph;
    f.redraw->addGraphWindow(&graph);
    f.placeOrigin(QPointF(3000, 5000));
    f.storeTrajectory(30);
    // With style 4, markers go to the graph windows.
    f.s().runOptions.markerStyle = 4;
    RecordingSurface rec;
    f.redraw->redraw(rec);
    QCOMPARE(graph.refreshes, 1);
    // Two lines for each marked point gives 6 lines for the 30 points.
    QCOMPARE(graph.surface.count(Kind::Line), 3 * 2);  // points 10, 20, 30

    // After Energies the windows are not refreshed.
    f.s().commandCode = 95;
    f.redraw->redraw(rec);
    QCOMPARE(graph.refreshes, 1);
    // graph is declared after f, so it is destroyed first; removing it here keeps the window from
    // holding a pointer to a destroyed object.
    f.redraw->removeGraphWindow(&graph);
}

QTEST_MAIN(TestSceneRedraw)
#include "tst_sceneredraw.moc"
