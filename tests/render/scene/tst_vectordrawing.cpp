/*
 * Checks the drawing helpers for vectors, arrow heads, axes, field symbols, annotations, the
 * pendulum and graph markers by recording their primitives and comparing counts, order, colours
 * and coordinates. Canvas y grows downward, so a vector pointing up gives a negative y step, as
 * the expected points show. When the zoom factor or the pen width calls for a thick stroke, each
 * stroke becomes 41 parallel lines offset from -20 to +20 units, while axis heads stay as two thin
 * lines. The frame helper puts the origin at (5000, 4000) inside the area (1000, 900)-(11700,
 * 7200).
 */
#include "frame/WorldFrame.h"
#include "render/RecordingSurface.h"
#include "render/scene/AnnotationDrawing.h"
#include "render/scene/FieldSymbols.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/GraphMarker.h"
#include "render/scene/PendulumDrawing.h"
#include "render/scene/VectorDrawing.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;
using Kind = RecordingSurface::Kind;
using Primitive = RecordingSurface::Primitive;

namespace {

constexpr double kPi = 3.14159;
double rad(double degrees) { return degrees * kPi / 180; }

QList<Primitive> linesOf(const RecordingSurface& s)
{
    QList<Primitive> out;
    for (const Primitive& p : s.primitives())
        if (p.kind == Kind::Line) out.append(p);
    return out;
}

// The normal frame with the origin at canvas point (5000, 4000).
WorldFrame frameWithOrigin(double axisAngle = 0, double zoom = 1)
{
    // Only the origin, the axis angle and the zoom differ from a default WorldFrame; the area
    // borders stay at their defaults.
    WorldFrame f;
    f.originX = 5000 * f.metresPerUnit;
    f.originY = 4000 * f.metresPerUnit;
    f.axisAngle = axisAngle;
    f.zoomFactor = zoom;
    return f;
}

}  // namespace

class TestVectorDrawing : public QObject {
    Q_OBJECT

private slots:
    void angleOfQuadrants_data();
    void angleOfQuadrants();
    void thinArrowHead();
    void arrowHeadSkippedOrBlack_data();
    void arrowHeadSkippedOrBlack();
    void thickArrowHead();
    void vectorWithLabelAndSign();
    void thickVectorWhenZoomed();
    void eraseRepeatsStrokesInBackground();
    void unusableScaleDrawsNothing();
    void changedAxesEnds_data();
    void changedAxesEnds();
    void changedAxesDrawing();
    void axesHeadsStayThin();
    void magneticSymbol_data();
    void magneticSymbol();
    void gravitySymbol();
    void annotationsInOrder();
    void pendulumArc_data();
    void pendulumArc();
    void graphMarkers_data();
    void graphMarkers();
};

void TestVectorDrawing::angleOfQuadrants_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("angle");
    // Degrees per radian with the same π, so atan(1) × deg is 45°.
    const double deg = 180 / kPi;
    QTest::newRow("up") << 0.0 << 2.0 << 90.0;
    QTest::newRow("down") << 0.0 << -2.0 << -90.0;
    // A zero vector takes the x = 0 case with a y that is not positive, which gives -90.
    QTest::newRow("zero vector") << 0.0 << 0.0 << -90.0;
    QTest::newRow("first quadrant") << 1.0 << 1.0 << std::atan(1.0) * deg;
    // (-1, 1) lies in the second quadrant: 180 - 45 = 135.
    QTest::newRow("second quadrant") << -1.0 << 1.0 << 180 - std::atan(1.0) * deg;
    QTest::newRow("third quadrant") << -1.0 << -1.0 << std::atan(1.0) * deg - 180;
    QTest::newRow("fourth quadrant") << 2.0 << -1.0 << std::atan(-0.5) * deg;
    // Straight left with y = 0 gives -180, not 180.
    QTest::newRow("left, y zero") << -3.0 << 0.0 << -180.0;
}

void TestVectorDrawing::angleOfQuadrants()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, angle);
    QCOMPARE(angleOf(x, y), angle);
}

void TestVectorDrawing::thinArrowHead()
{
    RecordingSurface s;
    const QPointF tip(3000, 2000);
    // At angle 30, the two sides run back from the tip at 30 + 20 = 50 and 30 - 20 = 10 degrees,
    // each 200 units long; their y steps are positive because canvas y grows downward.
    drawArrowHead(s, tip, 30, 255, 1);
    const auto lines = linesOf(s);
    QCOMPARE(lines.size(), 2);
    const QPointF side1(-200 * std::cos(rad(50)), 200 * std::sin(rad(50)));
    const QPointF side2(-200 * std::cos(rad(10)), 200 * std::sin(rad(10)));
    VERIFY_NEAR(lines[0].points[0], tip, 1e-6);
    VERIFY_NEAR(lines[0].points[1], tip + side1, 1e-6);
    VERIFY_NEAR(lines[1].points[0], tip, 1e-6);
    VERIFY_NEAR(lines[1].points[1], tip + side2, 1e-6);
    QCOMPARE(lines[0].colour, 255);
}

void TestVectorDrawing::arrowHeadSkippedOrBlack_data()
{
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("drawnColour");
    // A tip with x equal to 0 or with a negative y is skipped.
    QTest::newRow("x zero") << QPointF(0, 500) << 255 << 0 << 0;
    QTest::newRow("y negative") << QPointF(500, -1) << 255 << 0 << 0;
    // Colour -1 is drawn as black, 0, not in the fore colour.
    QTest::newRow("minus one is black") << QPointF(500, 500) << -1 << 2 << 0;
}

void TestVectorDrawing::arrowHeadSkippedOrBlack()
{
    QFETCH(QPointF, tip);
    QFETCH(int, colour);
    QFETCH(int, lines);
    QFETCH(int, drawnColour);
    RecordingSurface s;
    s.setForeColour(rgbColour(0, 255, 0));  // -1 must not fall back on the fore colour
    drawArrowHead(s, tip, 45, colour, 1);
    QCOMPARE(int(s.count(Kind::Line)), lines);
    if (lines > 0) QCOMPARE(s.last(Kind::Line)->colour, drawnColour);
}

void TestVectorDrawing::thickArrowHead()
{
    RecordingSurface s;
    const QPointF tip(3000, 2000);
    const double theta = 0;
    // Width 8 draws each side as 41 strokes.
    drawArrowHead(s, tip, theta, 255, 8);
    const auto lines = linesOf(s);
    QCOMPARE(lines.size(), 2 * 41);
    // +20 side: d from 20 down to -20, shifted along (sin 70, cos 70); both
    // ends shift together, so the strokes stay parallel.
    const QPointF across(std::sin(rad(theta + 70)), std::cos(rad(theta + 70)));
    const QPointF stroke(-200 * std::cos(rad(theta + 20)), 200 * std::sin(rad(theta + 20)));
    // lines[0] is the stroke at d = 20 and lines[40] the stroke at d = -20.
    VERIFY_NEAR(lines[0].points[0], tip + 20 * across, 1e-6);
    VERIFY_NEAR(lines[0].points[1], tip + 20 * across + stroke, 1e-6);
    VERIFY_NEAR(lines[40].points[0], tip - 20 * across, 1e-6);
    // -20 side uses theta - 70.
    const QPointF across2(std::sin(rad(theta - 70)), std::cos(rad(theta - 70)));
    const QPointF stroke2(-200 * std::cos(rad(theta - 20)), 200 * std::sin(rad(theta - 20)));
    VERIFY_NEAR(lines[41].points[0], tip + 20 * across2, 1e-6);
    VERIFY_NEAR(lines[41].points[1], tip + 20 * across2 + stroke2, 1e-6);
}

void TestVectorDrawing::vectorWithLabelAndSign()
{
    RecordingSurface s;
    s.setForeColour(rgbColour(0, 0, 128));
    VectorDrawing v;
    v.base = QPointF(2000, 3000);
    v.vx = 4;
    v.vy = 2;
    v.scale = 0.01;  // 400 and 200 canvas units
    v.colour = 255;
    v.label = QStringLiteral("V0");
    v.labelBack = kVelocityLabelBack;
    // drawVector returns the vector's angle, here angleOf(4, 2), about 26.6°.
    QCOMPARE(drawVector(s, v), angleOf(4, 2));

    const auto lines = linesOf(s);
    QCOMPARE(lines.size(), 1 + 3 + 2);  // shaft, sign, head
    VERIFY_NEAR(lines[0].points[0], QPointF(2000, 3000), 1e-6);
    // The end is at x = 2000 + 400 and y = 3000 - 200; y falls as the vector rises.
    VERIFY_NEAR(lines[0].points[1], QPointF(2400, 2800), 1e-6);

    const Primitive* text = s.last(Kind::Text);
    QVERIFY(text);
    QCOMPARE(text->text, QStringLiteral("V0"));
    // The label sits at the shaft's midpoint, (2200, 2900), in the surface's fore colour rather
    // than the vector's colour.
    VERIFY_NEAR(text->points[0], QPointF(2200, 2900), 1e-6);
    QCOMPARE(text->colour, rgbColour(0, 0, 128));
    QCOMPARE(text->font.family(), QStringLiteral("Arial"));

    // The sign: from the label's end moved back 80, then (-100, -20), 120 long.
    const double x = 2200 + s.textWidth(QStringLiteral("V0")) - 80;
    const QPointF right(x + 20, 2900 - 20);
    VERIFY_NEAR(lines[1].points[0], QPointF(x - 100, 2880), 1e-6);
    VERIFY_NEAR(lines[1].points[1], right, 1e-6);
    VERIFY_NEAR(lines[2].points[1], right + QPointF(-50, -50), 1e-6);
    VERIFY_NEAR(lines[3].points[1], right + QPointF(-50, 50), 1e-6);
    // The sign is drawn in black; only the head takes the vector colour, starting from the shaft's
    // end.
    for (int i = 1; i <= 3; ++i) QCOMPARE(lines[i].colour, 0);
    QCOMPARE(lines[4].colour, 255);
    VERIFY_NEAR(lines[4].points[0], QPointF(2400, 2800), 1e-6);
}

void TestVectorDrawing::thickVectorWhenZoomed()
{
    RecordingSurface s;
    VectorDrawing v;
    v.base = QPointF(2000, 3000);
    v.vx = 0;
    v.vy = 10;  // straight up, 1000 units
    v.scale = 0.01;
    v.colour = 255;
    v.zoomFactor = 8;
    drawVector(s, v);
    const auto lines = linesOf(s);
    // Zoom factor 8 gives 41 shaft strokes and 82 head strokes, 41 per side.
    QCOMPARE(lines.size(), 41 + 82);
    // Angle 90: the strokes spread along (sin 90, cos 90), i.e. across x.
    const double a = rad(90);
    // The first shaft stroke is offset by d = -20, so it starts at (1980, 3000).
    VERIFY_NEAR(lines[0].points[0], QPointF(2000 - 20 * std::sin(a), 3000 - 20 * std::cos(a)),
                1e-6);
    // The last shaft stroke, at d = 20, ends at (2020, 2000), 1000 units above the base.
    VERIFY_NEAR(lines[40].points[1], QPointF(2000 + 20 * std::sin(a), 2000 + 20 * std::cos(a)),
                1e-6);
}

void TestVectorDrawing::eraseRepeatsStrokesInBackground()
{
    VectorDrawing v;
    v.base = QPointF(2000, 3000);
    v.vx = -3;
    v.vy = 1;
    v.scale = 0.01;
    v.colour = 255;
    v.label = QStringLiteral("F1");
    v.labelBack = nameLabelBack(v.label);
    RecordingSurface drawn, erased;
    erased.setBackColour(rgbColour(192, 192, 192));
    erased.setForeColour(rgbColour(0, 0, 128));
    drawVector(drawn, v);
    eraseVector(erased, v);
    // Erasing draws the same primitives through the same points in the back colour and leaves the
    // fore colour as it was.
    QCOMPARE(erased.primitives().size(), drawn.primitives().size());
    for (qsizetype i = 0; i < drawn.primitives().size(); ++i) {
        QCOMPARE(erased.primitives()[i].points, drawn.primitives()[i].points);
        QCOMPARE(erased.primitives()[i].colour, rgbColour(192, 192, 192));
    }
    QCOMPARE(erased.foreColour(), rgbColour(0, 0, 128));
}

void TestVectorDrawing::unusableScaleDrawsNothing()
{
    // A scale that is zero, negative or NaN draws nothing, not even the label.
    for (double scale : {0.0, -1.0, std::nan("")}) {
        RecordingSurface s;
        VectorDrawing v;
        v.base = QPointF(2000, 3000);
        v.vx = 1;
        v.scale = scale;
        v.label = QStringLiteral("E");
        drawVector(s, v);
        QVERIFY(s.primitives().isEmpty());
    }
}

void TestVectorDrawing::changedAxesEnds_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPointF>("xEnd");
    QTest::addColumn<QPointF>("yEnd");
    // Area (1000, 900)-(11700, 7200), origin (5000, 4000).
    QTest::newRow("30: top, top") << 30.0 << true << QPointF(10369.4, 900) << QPointF(3210.2, 900);
    QTest::newRow("60: top, left") << 60.0 << true << QPointF(6789.8, 900) << QPointF(1000, 1690.6);
    QTest::newRow("120: top, left")
        << 120.0 << true << QPointF(3210.2, 900) << QPointF(1000, 6309.4);
    QTest::newRow("-30: bottom, top")
        << -30.0 << true << QPointF(10542.6, 7200) << QPointF(6789.8, 900);
    QTest::newRow("-120: bottom, bottom")
        << -120.0 << true << QPointF(3152.5, 7200) << QPointF(10542.6, 7200);
    QTest::newRow("90: up and left") << 90.0 << true << QPointF(5000, 900) << QPointF(1000, 4000);
    QTest::newRow("-90: down and right")
        << -90.0 << true << QPointF(5000, 7200) << QPointF(11700, 4000);
    QTest::newRow("180") << 180.0 << true << QPointF(1000, 4000) << QPointF(5000, 7200);
    QTest::newRow("-180") << -180.0 << true << QPointF(1000, 4000) << QPointF(5000, 7200);
    // An angle of 0, or one beyond ±180, gives no changed axes.
    QTest::newRow("0: none") << 0.0 << false << QPointF() << QPointF();
    QTest::newRow("200: none") << 200.0 << false << QPointF() << QPointF();
    QTest::newRow("-181: none") << -181.0 << false << QPointF() << QPointF();
}

void TestVectorDrawing::changedAxesEnds()
{
    QFETCH(double, angle);
    QFETCH(bool, drawn);
    QFETCH(QPointF, xEnd);
    QFETCH(QPointF, yEnd);
    const auto ends = vortilo::changedAxesEnds(frameWithOrigin(angle));
    QCOMPARE(ends.has_value(), drawn);
    if (!drawn) {
        RecordingSurface s;
        // With no ends, drawChangedAxes draws nothing at all, not even the origin cross.
        drawChangedAxes(s, frameWithOrigin(angle), 0, 65535);
        QVERIFY(s.primitives().isEmpty());
        return;
    }
    // The tolerance of 0.06 covers the one-decimal expected values.
    VERIFY_NEAR(ends->xEnd, xEnd, 0.06);
    VERIFY_NEAR(ends->yEnd, yEnd, 0.06);
}

void TestVectorDrawing::changedAxesDrawing()
{
    RecordingSurface s;
    const WorldFrame f = frameWithOrigin(90, 8);
    drawChangedAxes(s, f, rgbColour(128, 0, 0), 65535);
    const auto lines = linesOf(s);
    // Cross (2), two thin heads (4) even when zoomed, the two axes.
    QCOMPARE(lines.size(), 2 + 4 + 2);
    // The cross takes the second colour, 65535; the axes take the first.
    QCOMPARE(lines[0].colour, 65535);
    // At 90°, x' runs straight up to the top border and y' runs left to the area's left border.
    VERIFY_NEAR(lines[6].points[1], QPointF(5000, 900), 1e-6);
    VERIFY_NEAR(lines[7].points[1], QPointF(1000, 4000), 1e-6);
    QStringList texts;
    for (const Primitive& p : s.primitives())
        if (p.kind == Kind::Text) texts << p.text;
    QCOMPARE(texts, QStringList({"0", "x'", " y'"}));
    // "x'" is printed 100 units right of the end of x'.
    VERIFY_NEAR(s.primitives()[s.primitives().size() - 3].points[0], QPointF(5100, 900), 1e-6);
}

void TestVectorDrawing::axesHeadsStayThin()
{
    RecordingSurface s;
    const WorldFrame f = frameWithOrigin(0, 8);
    drawAxes(s, f, rgbColour(128, 0, 0));
    const auto lines = linesOf(s);
    // Zoom 8 still gives thin heads: two shafts and four head lines.
    QCOMPARE(lines.size(), 2 + 4);
    VERIFY_NEAR(lines[0].points[1], QPointF(f.areaRight, 4000), 1e-6);
    VERIFY_NEAR(lines[1].points[1], QPointF(5000, f.areaTop), 1e-6);
    // lines[2] begins the x head at the x axis end, and lines[4] begins the y head at the y axis
    // end.
    VERIFY_NEAR(lines[2].points[0], QPointF(f.areaRight, 4000), 1e-6);
    VERIFY_NEAR(lines[4].points[0], QPointF(5000, f.areaTop), 1e-6);
    // The fore colour is left at the axes' colour.
    QCOMPARE(s.foreColour(), rgbColour(128, 0, 0));
}

void TestVectorDrawing::magneticSymbol_data()
{
    QTest::addColumn<double>("bz");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("crossLines");
    // A positive bz, out of the plane, draws a dot inside the circle; a negative bz draws a cross
    // of two lines.
    QTest::newRow("out of the plane: point") << 0.002 << 1 << 0;
    QTest::newRow("into the plane: cross") << -0.001 << 0 << 2;
}

void TestVectorDrawing::magneticSymbol()
{
    QFETCH(double, bz);
    QFETCH(int, points);
    QFETCH(int, crossLines);
    RecordingSurface s;
    WorldFrame f;
    const double cx = (f.areaLeft + f.areaRight) / 2;
    drawMagneticSymbol(s, f, bz, 16776960);
    const Primitive* circle = s.last(Kind::Circle);
    QVERIFY(circle);
    // The circle has radius 100 and is centred on the area's middle, 400 units below its top.
    VERIFY_NEAR(circle->points[0], QPointF(cx, f.areaTop + 400), 1e-6);
    QCOMPARE(circle->radius, 100.0);
    QCOMPARE(int(s.count(Kind::Point)), points);
    QCOMPARE(int(s.count(Kind::Line)), crossLines + 3);  // + the vector sign
    if (crossLines) {
        const auto lines = linesOf(s);
        // The cross lines reach the circle's edge, 100 units from its centre: one starts at the
        // left edge and one ends at the bottom.
        VERIFY_NEAR(lines[0].points[0], QPointF(cx - 100, f.areaTop + 400), 1e-6);
        VERIFY_NEAR(lines[1].points[1], QPointF(cx, f.areaTop + 500), 1e-6);
        QCOMPARE(lines[0].colour, 16776960);
    }
    const Primitive* text = s.last(Kind::Text);
    QCOMPARE(text->text, QStringLiteral("B"));
    QCOMPARE(text->colour, 0);
    // The label B is black and sits 200 units right of and 100 units above the circle's centre.
    VERIFY_NEAR(text->points[0], QPointF(cx + 200, f.areaTop + 300), 1e-6);
}

void TestVectorDrawing::gravitySymbol()
{
    WorldFrame f;
    const double cx = (f.areaLeft + f.areaRight) / 2;
    RecordingSurface thin;
    drawGravitySymbol(thin, f, 9.81, 5.0 / 390, QStringLiteral("g"), 16776960);
    // Length in canvas units: 9.81 / (5 / 390) ≈ 765.2.
    const double length = 9.81 / (5.0 / 390);
    const auto lines = linesOf(thin);
    QCOMPARE(lines.size(), 3 + 3);
    const QPointF tip(cx, f.areaTop + 500 + length);
    VERIFY_NEAR(lines[0].points[0], QPointF(cx, f.areaTop + 500), 1e-6);
    VERIFY_NEAR(lines[0].points[1], tip, 1e-6);
    // The head barbs end 100 units to each side and 100 units back up from the tip.
    VERIFY_NEAR(lines[1].points[1], tip + QPointF(100, -100), 1e-6);
    VERIFY_NEAR(lines[2].points[1], tip + QPointF(-100, -100), 1e-6);
    // The label sits 400 units above the tip, at top + 100 + length.
    VERIFY_NEAR(thin.last(Kind::Text)->points[0], QPointF(cx + 200, f.areaTop + 100 + length),
                1e-6);

    f.zoomFactor = 8;
    RecordingSurface thick;
    drawGravitySymbol(thick, f, 9.81, 5.0 / 390, QStringLiteral("g'"), 16776960);
    // At zoom 8 the shaft and both barbs become 41 strokes each, plus three single lines as in the
    // thin case.
    QCOMPARE(int(thick.count(Kind::Line)), 3 * 41 + 3);
    const auto t = linesOf(thick);
    // First of the 41: d = -20.
    VERIFY_NEAR(t[0].points[0], QPointF(cx - 20, f.areaTop + 500), 1e-6);
    // t[0] to t[2] are the shaft and both barbs drawn at the first offset; both barb ends land 40
    // units left of the thin barb ends, at +80 and -120 from the shifted tip.
    VERIFY_NEAR(t[1].points[1], QPointF(cx - 20, f.areaTop + 500 + length) + QPointF(80, -100),
                1e-6);
    VERIFY_NEAR(t[2].points[1], QPointF(cx - 20, f.areaTop + 500 + length) + QPointF(-120, -100),
                1e-6);
}

void TestVectorDrawing::annotationsInOrder()
{
    AnnotationStores a;
    a.segments.count = 1;
    a.segments.items[0] = Segment{100, 200, 300, 400, 255};
    a.rectangles.count = 1;
    a.rectangles.items[0] = RectangleShape{10, 20, 30, 40, 65280};
    a.circles.count = 1;
    a.circles.items[0].centreX = 2000;
    a.circles.items[0].centreY = 3000;
    a.circles.items[0].radius = 1;  // metre
    a.circles.items[0].kind = -1;
    a.circles.items[0].startAngle = 0.5;
    a.circles.items[0].endAngle = 2;
    a.texts.count = 1;
    a.texts.items[0].text = QStringLiteral("Chute libre");
    a.texts.items[0].colour = 255;
    a.texts.items[0].bold = true;
    // A damaged count is cut to the store.
    a.segments.count = 500;

    RecordingSurface s;
    // At a scale of 1/390 metre per unit, the 1 m circle has a radius of 390 units.
    drawAnnotations(s, a, 1.0 / 390);
    const auto& p = s.primitives();
    // Rectangles come first; the segment appears as the first Line, in its colour 255.
    QCOMPARE(p[0].kind, Kind::Box);
    QCOMPARE(p[1].kind, Kind::Point);
    QCOMPARE(p[2].kind, Kind::Circle);
    QCOMPARE(p[2].radius, 390.0);
    // The arc's angles are negated: 0.5 and 2 become -0.5 and -2.
    QCOMPARE(p[2].startAngle, -0.5);
    QCOMPARE(p[2].endAngle, -2.0);
    QCOMPARE(p[3].kind, Kind::Line);
    QCOMPARE(p[3].colour, 255);
    // The count of 500 is cut, not rejected: lines are still drawn, 51 in all.
    QCOMPARE(int(s.count(Kind::Line)), 51);
    QCOMPARE(p.last().kind, Kind::Text);
    QVERIFY(p.last().font.bold());
    // Drawing ends with the fore colour back at 0.
    QCOMPARE(s.foreColour(), 0);
}

void TestVectorDrawing::pendulumArc_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("arcs");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // At 0.5 rad to the right, the arc runs from straight down, 1.5 × 3.14159 = 4.712385, to
    // 4.712385 + 0.5; to the left, it ends at straight down instead.
    QTest::newRow("to the right") << 0.5 << 1 << 4.712385 << 5.212385;
    QTest::newRow("to the left") << -0.5 << 1 << 4.212385 << 4.712385;
    // At rest no arc is drawn, only the bob's circle.
    QTest::newRow("at rest") << 0.0 << 0 << 0.0 << 0.0;
}

void TestVectorDrawing::pendulumArc()
{
    QFETCH(double, angle);
    QFETCH(int, arcs);
    QFETCH(double, start);
    QFETCH(double, end);
    RecordingSurface s;
    const WorldFrame f = frameWithOrigin();
    PendulumColours c{1, 2, 3, 4};
    drawPendulumScene(s, f, 1.0, angle, c, true);
    // Bob circle, then the arc around the pivot.
    QList<Primitive> circles;
    for (const Primitive& p : s.primitives())
        if (p.kind == Kind::Circle) circles << p;
    QCOMPARE(int(circles.size()), 1 + arcs);
    if (arcs) {
        QCOMPARE(circles[1].startAngle, start);
        VERIFY_NEAR(circles[1].endAngle, end, 1e-12);
        // The arc is centred on the pivot, 390 units above the origin: a length of 1.0 m at 390
        // units per metre.
        VERIFY_NEAR(circles[1].points[0], QPointF(5000, 4000 - 390), 1e-6);
    }
    // The label shows degrees with a decimal comma: 0.5 × 180 / π ≈ 28.65, shown as 28,6.
    const QString expected = angle == 0  ? QStringLiteral("0,0 °")
                             : angle > 0 ? QStringLiteral("28,6 °")
                                         : QStringLiteral("-28,6 °");
    QCOMPARE(s.last(Kind::Text)->text, expected);
}

void TestVectorDrawing::graphMarkers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("points");
    QTest::newRow("0 cross") << 0 << 3 << 2 << 0 << 0;
    QTest::newRow("1 point") << 1 << 3 << 0 << 0 << 1;
    // Style 2 draws a point at index 1 and joins every later index to the current position by a
    // line.
    QTest::newRow("2 first point") << 2 << 1 << 0 << 0 << 1;
    QTest::newRow("2 joined") << 2 << 2 << 1 << 0 << 0;
    QTest::newRow("3 box") << 3 << 3 << 0 << 1 << 0;
    QTest::newRow("4 not tenth") << 4 << 3 << 0 << 0 << 0;
    // Style 4 draws its cross only on tenth indexes.
    QTest::newRow("4 tenth") << 4 << 20 << 2 << 0 << 0;
    QTest::newRow("5 tenth") << 5 << 10 << 0 << 1 << 0;
    QTest::newRow("7 not tenth") << 7 << 11 << 0 << 0 << 0;
    QTest::newRow("6 big cross") << 6 << 3 << 2 << 0 << 0;
    // A style outside the table draws nothing.
    QTest::newRow("damaged style") << 9 << 10 << 0 << 0 << 0;
}

void TestVectorDrawing::graphMarkers()
{
    QFETCH(int, style);
    QFETCH(int, index);
    QFETCH(int, lines);
    QFETCH(int, boxes);
    QFETCH(int, points);
    RecordingSurface s;
    // The current position (1, 1) is where a style 2 line starts.
    s.setCurrentPosition(QPointF(1, 1));
    plotGraphMarker(s, QPointF(2, 3), index, style, 65535);
    QCOMPARE(int(s.count(Kind::Line)), lines);
    QCOMPARE(int(s.count(Kind::Box)), boxes);
    QCOMPARE(int(s.count(Kind::Point)), points);
    if (style == 2 && index > 1) VERIFY_NEAR(s.last(Kind::Line)->points[0], QPointF(1, 1), 1e-6);
    // The style 4 cross's last line starts 0.2 above the point (2, 3).
    if (style == 4 && lines) VERIFY_NEAR(s.last(Kind::Line)->points[0], QPointF(2, 2.8), 1e-6);
}

QTEST_MAIN(TestVectorDrawing)
#include "tst_vectordrawing.moc"
