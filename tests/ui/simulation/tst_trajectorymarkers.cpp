#include "render/RecordingSurface.h"
#include "render/scene/MarkerPainter.h"
#include "shell/Session.h"
#include "support/PointLine.h"
#include "ui/simulation/TrajectoryMarkers.h"

#include <QtTest>

using namespace vortilo;
using vortilo::testing::lineOfPoints;

namespace {

using Kind = RecordingSurface::Kind;

}  // namespace

// The run state that drawing the markers moves on, around the render painter.
class TestTrajectoryMarkers : public QObject {
    Q_OBJECT

private slots:
    void pendingColourTakenFirst_data();
    void pendingColourTakenFirst();
    void continuousLineBeginsItsSegment();
};

void TestTrajectoryMarkers::pendingColourTakenFirst_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("kind");
    QTest::newRow("markers") << 0 << int(Kind::Marker);
    QTest::newRow("line") << 2 << int(Kind::Line);
    QTest::newRow("blocks") << 7 << int(Kind::Marker);
    QTest::newRow("bad style") << 8 << -1;
}

void TestTrajectoryMarkers::pendingColourTakenFirst()
{
    QFETCH(int, style);
    QFETCH(int, kind);
    Session s = lineOfPoints(20, style);
    s.annotations.pendingColour = 255;
    RecordingSurface surface;
    MarkerPainter painter;
    plotMarkers(s, surface, painter, 1, 20);
    QCOMPARE(s.colours.trajectory, ColourNumber(255));
    QCOMPARE(s.annotations.pendingColour, -1);
    if (kind >= 0)
        QCOMPARE(surface.last(Kind(kind))->colour, ColourNumber(255));
    else
        QVERIFY(surface.primitives().isEmpty());
}

void TestTrajectoryMarkers::continuousLineBeginsItsSegment()
{
    Session s = lineOfPoints(8, 2);
    s.run.newSegment = true;  // Relancer after Stopper
    RecordingSurface surface;
    MarkerPainter painter;
    plotMarkers(s, surface, painter, 5, 6);
    QVERIFY(!s.run.newSegment);
    plotMarkers(s, surface, painter, 7, 8);
    // A dot at 5, then lines on to 8: the next batch joins the last point.
    QCOMPARE(surface.count(Kind::Point), 1);
    QCOMPARE(surface.count(Kind::Line), 3);

    // Other styles leave the flag for the line that may follow.
    s.runOptions.markerStyle = 0;
    s.run.newSegment = true;
    plotMarkers(s, surface, painter, 1, 8);
    QVERIFY(s.run.newSegment);
    // Nothing to draw: the flag stays too.
    s.runOptions.markerStyle = 2;
    plotMarkers(s, surface, painter, 9, 12);
    QVERIFY(s.run.newSegment);
}

QTEST_MAIN(TestTrajectoryMarkers)
#include "tst_trajectorymarkers.moc"
