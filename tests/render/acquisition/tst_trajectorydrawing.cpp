#include "render/RecordingSurface.h"
#include "render/acquisition/TrajectoryDrawing.h"
#include "shell/Session.h"
#include "support/Near.h"
#include <QtTest>
#include <memory>

using namespace vortilo;
using Kind = RecordingSurface::Kind;

namespace {

constexpr ColourNumber kRed = paletteColour(12);
constexpr ColourNumber kYellow = paletteColour(14);

// Scale 1/1000 m per twip and no squeeze, so that a position in metres is
// drawn at 1000 times its value.
std::unique_ptr<Session> pointed(bool twoPoints, int images = 3)
{
    auto s = std::make_unique<Session>();
    s->acquisition.twoPoints = twoPoints;
    s->acquisition.displayFactor = 1;
    s->frame.metresPerUnit = 0.001;
    s->colours.trajectory = paletteColour(10);
    s->colours.velocity = paletteColour(9);
    s->trajectory.pointCount = images;
    for (int i = 0; i < images; ++i) {
        PointedImage* p = s->measuredPoints.edit(i);
        p->x1 = 1.0 + 0.5 * i;
        p->y1 = 2.0;
        if (twoPoints) {
            p->x2 = p->x1 + 0.1 * (i + 1);
            p->y2 = 2.2;
        }
    }
    s->measuredPoints.currentImage = images;
    return s;
}

QList<QPointF> markersIn(const RecordingSurface& r, ColourNumber colour)
{
    QList<QPointF> at;
    for (const auto& p : r.primitives())
        if (p.kind == Kind::Marker && p.colour == colour) at.append(p.points.front());
    return at;
}

const RecordingSurface::Primitive* textPrimitive(const RecordingSurface& r, const QString& text)
{
    for (const auto& p : r.primitives())
        if (p.kind == Kind::Text && p.text == text) return &p;
    return nullptr;
}

RecordingSurface twipsSurface()
{
    RecordingSurface r(QSize(400, 400));
    r.setCoordinates(QRectF(0, 0, 6000, 6000));
    return r;
}

}  // namespace

class TstTrajectoryDrawing : public QObject {
    Q_OBJECT

private slots:
    // Each view shows its own points in its own colours; images never pointed
    // get no mark.
    void marksByView_data()
    {
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("velocityMarks");
        QTest::addColumn<int>("trajectoryMarks");
        QTest::newRow("one point") << false << int(TrajectoryView::BothPoints) << 0 << 3;
        // One-point pointing has no views: point 1 whatever was chosen.
        QTest::newRow("one point, stale view") << false << int(TrajectoryView::Point2) << 0 << 3;
        QTest::newRow("both points") << true << int(TrajectoryView::BothPoints) << 3 << 3;
        QTest::newRow("point 1") << true << int(TrajectoryView::Point1) << 3 << 0;
        QTest::newRow("point 2") << true << int(TrajectoryView::Point2) << 0 << 3;
    }
    void marksByView()
    {
        QFETCH(bool, twoPoints);
        QFETCH(int, view);
        QFETCH(int, velocityMarks);
        QFETCH(int, trajectoryMarks);
        const auto s = pointed(twoPoints, 4);
        *s->measuredPoints.edit(3) = {};  // a gap inside the pointed images
        RecordingSurface r = twipsSurface();
        TrajectoryPicture picture;
        picture.view = TrajectoryView(view);
        drawTrajectoryPicture(*s, picture, r);
        QCOMPARE(markersIn(r, s->colours.velocity).size(), velocityMarks);
        QCOMPARE(markersIn(r, s->colours.trajectory).size(), trajectoryMarks);
        if (trajectoryMarks && !twoPoints)
            QCOMPARE(markersIn(r, s->colours.trajectory).front(), QPointF(1000, 2000));
    }

    // x is squeezed by the display factor, y is not.
    void positionsAreSqueezed()
    {
        const auto s = pointed(false, 1);
        s->acquisition.displayFactor = 0.66;
        RecordingSurface r = twipsSurface();
        drawTrajectoryPicture(*s, {}, r);
        QCOMPARE(markersIn(r, s->colours.trajectory), (QList<QPointF>{QPointF(660, 2000)}));
    }

    // The "0" marks point 1 of image 0 until an origin is picked, then the
    // picked origin; the highlight marks the image shown in red.
    void originAndHighlight()
    {
        const auto s = pointed(true);
        s->measuredPoints.currentImage = 1;
        TrajectoryPicture picture;
        picture.origin = OriginMark::Established;
        picture.highlighted = 1;
        RecordingSurface r = twipsSurface();
        drawTrajectoryPicture(*s, picture, r);
        const QList<QPointF> red = markersIn(r, kRed);
        QCOMPARE(red.size(), 3);  // both points of image 1, the origin
        QVERIFY(red.contains(QPointF(1500, 2000)));
        QVERIFY(red.contains(QPointF(1700, 2200)));
        const auto* zero = textPrimitive(r, QStringLiteral("0"));
        QVERIFY(zero);
        QCOMPARE(zero->colour, kRed);
        // 100 right of and 100 above the end of the vertical stroke.
        QCOMPARE(zero->points.front(), QPointF(1000 + 100, 2000 + 150 - 100));

        s->frame.chosenOriginX = 3.0;
        s->frame.chosenOriginY = 1.0;
        r.reset();
        drawTrajectoryPicture(*s, picture, r);
        QCOMPARE(textPrimitive(r, QStringLiteral("0"))->points.front(), QPointF(3100, 1050));

        // While pointing, only a picked origin is marked.
        s->frame.chosenOriginX = s->frame.chosenOriginY = 0;
        picture.origin = OriginMark::Picked;
        r.reset();
        drawTrajectoryPicture(*s, picture, r);
        QVERIFY(!textPrimitive(r, QStringLiteral("0")));
    }

    // The grid: a yellow frame inside the window and black lines through the
    // positions; the relative view draws none.
    void grid()
    {
        const auto s = pointed(true);
        TrajectoryPicture picture;
        picture.gridOn = true;
        RecordingSurface r = twipsSurface();
        drawTrajectoryPicture(*s, picture, r);
        const auto* frame = r.last(Kind::Box);
        QVERIFY(frame);
        QCOMPARE(frame->colour, kYellow);
        QCOMPARE(frame->points, (QList<QPointF>{{20, 20}, {5980, 5980}}));
        QList<QPointF> verticals;
        for (const auto& p : r.primitives())
            if (p.kind == Kind::Line && p.colour == paletteColour(0) &&
                p.points[0].x() == p.points[1].x())
                verticals.append(p.points[0]);
        // Through point 2 of each image.
        QCOMPARE(verticals, (QList<QPointF>{{1100, 20}, {1700, 20}, {2300, 20}}));

        picture.view = TrajectoryView::Relative;
        r.reset();
        drawTrajectoryPicture(*s, picture, r);
        for (const auto& p : r.primitives()) QVERIFY(p.colour != kYellow);
        QVERIFY(!textPrimitive(r, QStringLiteral("0")));
    }

    // The relative view: the reference half way along point 1's motion, and
    // the vector to point 2 magnified by the zoom from it.
    void relativeView_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("x1") << 1;
        QTest::newRow("x4") << 4;
    }
    void relativeView()
    {
        QFETCH(int, zoom);
        const auto s = pointed(true);
        s->acquisition.displayFactor = 0.5;
        TrajectoryPicture picture;
        picture.view = TrajectoryView::Relative;
        picture.relativeZoom = zoom;
        RecordingSurface r = twipsSurface();
        drawTrajectoryPicture(*s, picture, r);
        // x1 goes from 1 to 2: the reference is at 1.5 m, squeezed.
        QCOMPARE(markersIn(r, s->colours.velocity), (QList<QPointF>{{750, 2000}}));
        const QList<QPointF> marks = markersIn(r, s->colours.trajectory);
        QCOMPARE(marks.size(), 3);
        for (int i = 0; i < 3; ++i) {
            VERIFY_NEAR(marks[i].x(), 750 + zoom * 100.0 * (i + 1), 1e-9);
            VERIFY_NEAR(marks[i].y(), 2000 + zoom * 200.0, 1e-9);
        }

        // Joining goes through the same positions in order.
        r.reset();
        drawRelativeJoin(*s, zoom, r);
        QList<QPointF> ends;
        for (const auto& p : r.primitives())
            if (p.kind == Kind::Line && p.colour == s->colours.trajectory) ends.append(p.points[1]);
        QCOMPARE(ends.size(), 2);  // from image 0 through images 1 and 2
        VERIFY_NEAR(ends.last().x(), marks[2].x(), 1e-9);
    }

    // Nothing pointed: no reference, no origin, nothing read outside the store.
    void nothingPointed()
    {
        const auto s = pointed(true, 0);
        for (TrajectoryView view : {TrajectoryView::BothPoints, TrajectoryView::Relative}) {
            TrajectoryPicture picture;
            picture.view = view;
            picture.origin = OriginMark::Established;
            RecordingSurface r = twipsSurface();
            drawTrajectoryPicture(*s, picture, r);
            QCOMPARE(r.count(Kind::Marker), 0);
            QVERIFY(!textPrimitive(r, QStringLiteral("0")));
        }
    }

    // The scale segment: crosses at its ends, the line, and its length.
    void scaleSegment()
    {
        const auto s = pointed(false, 0);
        s->acquisition.scaleSegment = {100, 1100, 300, 300};
        s->acquisition.scaleLengthText = QStringLiteral("0,5");
        s->acquisition.displayFactor = 0.5;
        RecordingSurface r = twipsSurface();
        drawTrajectoryPicture(*s, {}, r);
        QCOMPARE(markersIn(r, s->colours.tool), (QList<QPointF>{{50, 300}, {550, 300}}));
        const auto* label = textPrimitive(r, QStringLiteral("0,5 m"));
        QVERIFY(label);
        QCOMPARE(label->points.front(), QPointF(300, 300));
    }
};

QTEST_MAIN(TstTrajectoryDrawing)
#include "tst_trajectorydrawing.moc"
