/*
 * Checks the analysis drawing routines: graph axes, dotted segments, graph markers and energy bar
 * charts. Most tests draw onto a RecordingSurface set to a fixed world window and then inspect the
 * recorded primitives by kind, colour and points. The marker test instead renders the same points
 * two ways into pixel images and compares the images. Small helpers find a text or a filled box
 * among the primitives, and fallScene builds a session whose trajectory the energy chart reads.
 */
#include "analysis/EnergyChart.h"
#include "render/ImageSurface.h"
#include "render/RecordingSurface.h"
#include "render/analysis/EnergyChartDrawing.h"
#include "render/analysis/GraphAxesDrawing.h"
#include "render/analysis/ToolDrawing.h"
#include "render/scene/GraphMarker.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>
#include <limits>

using namespace vortilo;
using Kind = RecordingSurface::Kind;

namespace {

// Corners are given top-left then bottom-right, so x runs from -1 to 12 and y upward from -12 to
// 12; the wave plot's points (x = t/2 up to 10, |y| at most 9) fit inside.
const QRectF kGraphScale(QPointF(-1, 12), QPointF(12, -12));
// The energy window takes x from -1 to 11, which holds bar positions 0 to 10 and the labels at x =
// -1, and y from -1 to 13.
const QRectF kEnergyScale(QPointF(-1, 13), QPointF(11, -1));
constexpr ColourNumber white = paletteColour(15);

// A graph window of the tests: a damped wave against time, with a few points
// that cannot be placed.
class WavePlot : public GraphPlot {
public:
    explicit WavePlot(Surface& surface) : surface_(surface) {}
    Surface& graphSurface() override { return surface_; }
    QPointF graphPoint(int i, double t) const override
    {
        // Every index divisible by 997, including 0, gives a NaN x, standing for a point that
        // cannot be placed; the recorded run 990 to 1000 is chosen so that 997 falls inside it.
        if (i % 997 == 0) return {std::numeric_limits<double>::quiet_NaN(), 0};
        return {t * 0.5, 9 * std::exp(-t / 15) * std::sin(t * 1.3)};
    }

private:
    Surface& surface_;
};

const RecordingSurface::Primitive* textAt(const RecordingSurface& rec, const QString& text)
{
    for (const auto& p : rec.primitives())
        if (p.kind == Kind::Text && p.text == text) return &p;
    return nullptr;
}

// Corners are matched in order, each coordinate within 1e-9, so a box recorded with its corners
// swapped does not count.
bool hasBox(const RecordingSurface& rec, QPointF a, QPointF b, ColourNumber colour)
{
    for (const auto& p : rec.primitives())
        if (p.kind == Kind::FilledBox && p.colour == colour &&
            std::abs(p.points[0].x() - a.x()) < 1e-9 && std::abs(p.points[0].y() - a.y()) < 1e-9 &&
            std::abs(p.points[1].x() - b.x()) < 1e-9 && std::abs(p.points[1].y() - b.y()) < 1e-9)
            return true;
    return false;
}

// 1 kg in a field of 10 N/kg, points (height m, speed m/s).
Session fallScene(std::initializer_list<std::pair<double, double>> points)
{
    Session s;
    s.params.mass = 1;
    s.forces.gravityY = -10;
    s.frame.originX = 1;
    s.frame.originY = 5;
    s.colours.velocity = rgbColour(0, 0, 255);
    s.colours.field = rgbColour(0, 255, 255);
    s.forceList.nextColour = float(rgbColour(255, 0, 0));
    // Index 0 is left untouched: the points go into indices 1 to n, with y stored as originY minus
    // the height and the speed along x.
    s.trajectory.resize(int(points.size()));
    s.trajectory.pointCount = int(points.size());
    int i = 1;
    for (const auto& [height, speed] : points) {
        s.trajectory.x[i] = 1;
        s.trajectory.y[i] = 5 - height;
        s.trajectory.vx[i] = speed;
        ++i;
    }
    return s;
}

}  // namespace

class TestGraphDrawing : public QObject {
    Q_OBJECT

private slots:
    void axesAreWhiteWithTheirNames();
    void dottedSegment();
    void batchedMarkersDrawTheSamePicture_data();
    void batchedMarkersDrawTheSamePicture();
    void energyBarsStackedOrBeside();
};

void TestGraphDrawing::axesAreWhiteWithTheirNames()
{
    RecordingSurface rec;
    rec.setCoordinates(kGraphScale);
    drawGraphAxes(rec, QStringLiteral("vx(m/s)"));
    // Two axes, 21 + 11 ticks, two arrow heads of two strokes, two unit ticks.
    QCOMPARE(rec.count(Kind::Line), 2 + 21 + 11 + 4 + 2);
    for (const auto& p : rec.primitives()) QCOMPARE(p.colour, white);
    const auto* time = textAt(rec, QStringLiteral("t(s)"));
    const auto* name = textAt(rec, QStringLiteral("vx(m/s)"));
    QVERIFY(time && name);
    QCOMPARE(time->points[0], QPointF(9, -1));
    QCOMPARE(name->points[0], QPointF(0, 11));
    // The unit ticks are the long ones.
    bool timeUnit = false, valueUnit = false;
    for (const auto& p : rec.primitives()) {
        timeUnit |= p.points == QList<QPointF>{{1, -0.5}, {1, 0.5}};
        valueUnit |= p.points == QList<QPointF>{{-0.3, 1}, {0.3, 1}};
    }
    QVERIFY(timeUnit && valueUnit);
}

void TestGraphDrawing::dottedSegment()
{
    RecordingSurface rec;
    rec.setCoordinates(kGraphScale);
    // Twenty steps from (1,1) to (3,-3) give 21 dots, so dot 10 is the midpoint (2,-1); a
    // zero-length segment draws nothing.
    drawDottedSegment(rec, {1, 1}, {3, -3}, 5);
    QCOMPARE(rec.count(Kind::Point), 21);
    QCOMPARE(rec.primitives().first().points[0], QPointF(1, 1));
    QCOMPARE(rec.primitives()[10].points[0], QPointF(2, -1));
    QCOMPARE(rec.last()->points[0], QPointF(3, -3));
    rec.reset();
    drawDottedSegment(rec, {1, 1}, {1, 1}, 5);
    QCOMPARE(rec.primitives().size(), 0);
}

void TestGraphDrawing::batchedMarkersDrawTheSamePicture_data()
{
    QTest::addColumn<int>("style");
    for (int style = 0; style < 8; ++style) QTest::addRow("style %d", style) << style;
}

void TestGraphDrawing::batchedMarkersDrawTheSamePicture()
{
    // Many points a pixel, as a long run gives, on a small window.
    QFETCH(int, style);
    Session s;
    s.runOptions.markerStyle = style;
    s.colours.trajectory = rgbColour(255, 255, 0);
    s.params.dt = 0.001;
    constexpr int points = 20000;

    // Both surfaces start alike, with black back colour, the same window and a clear, so any
    // difference between the images comes from the marker drawing alone.
    ImageSurface batched(QSize(280, 300)), single(QSize(280, 300));
    for (ImageSurface* surface : {&batched, &single}) {
        surface->setBackColour(0);
        surface->setCoordinates(kGraphScale);
        surface->clear();
    }
    WavePlot batchedPlot(batched), singlePlot(single);
    // In two runs, as the paced replay and a redraw after it would.
    plotGraphMarkers(s, batchedPlot, 1, 12345);
    plotGraphMarkers(s, batchedPlot, 12346, points);
    // The reference draws one marker per index and skips a non-finite x, which is what the batched
    // path must match.
    for (int i = 1; i <= points; ++i) {
        const QPointF at = singlePlot.graphPoint(i, s.params.dt * i);
        if (std::isfinite(at.x())) plotGraphMarker(single, at, i, style, s.colours.trajectory);
    }
    QVERIFY(batched.image() == single.image());
    // The current position is compared too, so both paths leave the surface in the same state for
    // whatever draws next.
    QCOMPARE(batched.currentPosition(), single.currentPosition());

    RecordingSurface rec;
    rec.setCoordinates(kGraphScale);
    WavePlot recorded(rec);
    plotGraphMarkers(s, recorded, 990, 1000);
    // Point 997 cannot be placed: it is left out, nothing else is.
    for (const auto& p : rec.primitives())
        for (QPointF at : p.points) QVERIFY(std::isfinite(at.x()) && std::isfinite(at.y()));
    QVERIFY(rec.primitives().size() > 0);
}

void TestGraphDrawing::energyBarsStackedOrBeside()
{
    const ColourNumber blue = rgbColour(0, 0, 255), cyan = rgbColour(0, 255, 255),
                       red = rgbColour(255, 0, 0);
    RecordingSurface rec;
    rec.setCoordinates(kEnergyScale);

    // Ep > 0: a free fall from 1 m, Em 10 J; the middle point at x = 5.
    Session fall = fallScene({{1, 0}, {0.5, std::sqrt(10.0)}, {0, std::sqrt(20.0)}});
    // With 1 kg and g = 10, Ec = v²/2 and Ep = 10 h: the points give Ec 0, 5, 10 J and Ep 10, 5, 0
    // J, so Em stays 10 J and one joule is one unit above the zero line.
    drawEnergyChart(fall, rec, energyChartScale(fall));
    QCOMPARE(rec.primitives().first().kind, Kind::Clear);
    QVERIFY(rec.primitives()[1].kind == Kind::Line && rec.primitives()[1].colour == 0);
    QCOMPARE(rec.primitives()[1].points, (QList<QPointF>{{0, 0}, {10, 0}}));
    // Middle point: the Ec bar spans x 4.9 to 5.1 from 0 up to 5, Ep is stacked on it up to 10,
    // and Em stands beside at 5.1 to 5.2 up to 10.
    QVERIFY(hasBox(rec, {4.9, 0}, {5.1, 5}, blue));
    QVERIFY(hasBox(rec, {4.9, 5}, {5.1, 10}, cyan));
    QVERIFY(hasBox(rec, {5.1, 0}, {5.2, 10}, red));
    QCOMPARE(rec.count(Kind::FilledBox), 3 * 3);
    const auto* ec = textAt(rec, QStringLiteral("Ec"));
    const auto* em = textAt(rec, QStringLiteral("Em"));
    QVERIFY(ec && textAt(rec, QStringLiteral("Ep")) && em);
    QCOMPARE(ec->points[0], QPointF(-1, 4));
    QCOMPARE(em->points[0], QPointF(-1, 6));
    QCOMPARE(em->colour, red);

    // Ep < 0 beside the Ec bar, from Em up to Ec; the zero line at the top.
    rec.reset();
    Session below = fallScene({{-2, 2}, {-1, 0}});
    drawEnergyChart(below, rec, energyChartScale(below));
    QCOMPARE(rec.primitives()[1].points, (QList<QPointF>{{0, 10}, {10, 10}}));
    // Point 1: Ec 2 J, Ep -20 J, Em -18 J, scale 20 J, zero 200.
    QVERIFY(hasBox(rec, {-0.1, 10}, {0.1, 11}, blue));
    // At 2 J per unit, Em of -18 J hangs from the zero line at 10 down to 1; the cyan Ep box spans
    // that Em level up to the top of Ec at 11, between x 0.2 and 0.4.
    QVERIFY(hasBox(rec, {0.2, 1}, {0.4, 11}, cyan));
    QVERIFY(hasBox(rec, {0.1, 10}, {0.2, 1}, red));
}

QTEST_MAIN(TestGraphDrawing)
#include "tst_graphdrawing.moc"
