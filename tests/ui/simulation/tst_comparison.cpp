#include "../forces/ForcesFixture.h"

#include "acquisition/HandOver.h"
#include "analysis/ModelComparison.h"
#include "render/analysis/ComparisonDrawing.h"
#include "shell/NumberFormat.h"
#include "support/Near.h"
#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/analysis/graphs/GraphCommands.h"
#include "ui/analysis/graphs/QuantityGraphWindow.h"
#include "ui/analysis/table/ValuesTableCommand.h"
#include "ui/analysis/table/ValuesTableModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

using namespace vortilo;
using vortilo::testing::ForcesFixture;

namespace {

// The films of a throw: a dark ball on a light picture, 25 images a second,
// 4 mm a pixel, thrown sideways at 0.8 m/s and falling under 9.81 N/kg.
constexpr double kDt = 0.04;
constexpr double kMetresPerPixel = 0.004;
constexpr int kImages = 14;
constexpr double kG = 9.81;

QImage frame(int i)
{
    const double t = i * kDt;
    const QPointF ball(80 + 0.8 * t / kMetresPerPixel, 40 + kG * t * t / 2 / kMetresPerPixel);
    QImage picture(320, 420, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(ball, 6, 6);
    return picture;
}

// Where a careful click lands: the pixel under the ball's centre (the
// centre of its dark pixels, to the nearest pixel), in picture metres.
PointedImage pointed(const QImage& picture)
{
    double sx = 0, sy = 0, weight = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const double dark = 255 - qGray(picture.pixel(x, y));
            sx += dark * x;
            sy += dark * y;
            weight += dark;
        }
    PointedImage p;
    p.x1 = std::round(sx / weight) * kMetresPerPixel;
    p.y1 = std::round(sy / weight) * kMetresPerPixel;
    return p;
}

// "&Retour" of the video window: the pointed images handed over as its
// hand-over does, from point 1 of image 0, the main window's origin at the
// canvas's corner.
void handOverFrames(Session& s)
{
    s.measuredPoints.clearAll();
    for (int i = 0; i < kImages; ++i) *s.measuredPoints.edit(i) = pointed(frame(i));
    s.params.dt = kDt;
    s.frame.originX = s.frame.originY = 0;
    const PointedImage first = s.measuredPoints.at(0);
    handOverPositions(
        s.trajectory,
        relativePositions(s.measuredPoints, PointChoice::First, kImages, first.x1, first.y1), kDt);
}

int colourPixels(const QImage& image, ColourNumber colour)
{
    int n = 0;
    const QRgb wanted = toQRgb(colour) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == wanted) ++n;
    return n;
}

}  // namespace

// "Comparer à la mesure": a measured throw handed over, placed by "Origine",
// compared with free-fall models.
class TestComparison : public QObject {
    Q_OBJECT

private slots:
    void measuredThrowGivesG();
};

void TestComparison::measuredThrowGivesG()
{
    ForcesFixture f(ForcesFixture::Groups::All);
    Session& s = f.session();
    QAction& compare = f.window->action(MenuId::mnucompare);
    QAction& trace = f.window->action(MenuId::mnutrace);
    f.window->redrawScene();
    QVERIFY(!compare.isEnabled());  // nothing measured

    handOverFrames(s);
    f.window->redrawScene();
    QVERIFY(compare.isEnabled());
    // The points still lie about the canvas's corner: the model could not
    // start there.
    compare.trigger();
    QVERIFY(f.lastMessage().contains(QStringLiteral("hors de la zone de tracé")));
    QVERIFY(!s.comparison.active);

    // "Origine" brings the measured points onto the canvas (and puts g there).
    const QPointF origin(3000, 1500);
    f.trigger(MenuId::mnupos);
    f.mouse(QEvent::MouseButtonPress, origin, Qt::LeftButton, Qt::LeftButton);
    f.mouse(QEvent::MouseButtonRelease, origin, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!s.trajectory.measured);
    QVERIFY(compare.isEnabled());
    compare.trigger();
    QVERIFY(s.comparison.active);
    QCOMPARE(int(s.comparison.reference.size()), kImages);
    // The start velocity is measured: 0.8 m/s sideways, at rest vertically,
    // give or take the pointing to the pixel.
    VERIFY_NEAR(s.initialVelocity.vx, 0.8, 0.1);
    VERIFY_NEAR(s.initialVelocity.vy, 0, 0.15);
    // The measured points are ringed in their own colour.
    const ReferencePoint& last = s.comparison.reference.back();
    const QPointF lastOnCanvas(last.x / s.frame.metresPerUnit + kReferenceRing,
                               last.y / s.frame.metresPerUnit);
    QVERIFY(f.pixelsNear(lastOnCanvas, kReferenceColour) > 0);

    // Models with three values of g; the run is the usual Tracé.
    std::vector<double> rms;
    for (double g : {9.0, 9.8, 10.6}) {
        s.forces.gravityY = -g;
        trace.trigger();
        QTRY_VERIFY_WITH_TIMEOUT(trace.isEnabled(), 20000);
        QVERIFY(comparisonShowsModel(s));
        const auto d = sessionDeviation(s);
        QVERIFY(d);
        QCOMPARE(d->compared, kImages);  // the model falls past every measured point
        QVERIFY(f.shown(StripSlot::Vx2));
        QCOMPARE(f.caption(StripSlot::Vx2), QStringLiteral("écart(m)"));
        QCOMPARE(f.value(StripSlot::Vx2),
                 formatNumber(d->rms, s.formats.valueFormat, s.decimalComma));
        rms.push_back(d->rms);
    }
    QVERIFY2(rms[1] < rms[0] && rms[1] < rms[2],
             qPrintable(QStringLiteral("%1 %2 %3").arg(rms[0]).arg(rms[1]).arg(rms[2])));
    // The square of the deviation is a parabola in g (the model is linear in
    // g): its lowest point is the g of the measurement.
    const double e0 = rms[0] * rms[0], e1 = rms[1] * rms[1], e2 = rms[2] * rms[2];
    const double h = 0.8;
    const double best = 9.8 - h / 2 * (e2 - e0) / (e2 - 2 * e1 + e0);
    qInfo("RMS deviation for g = 9.0, 9.8, 10.6: %.4g m, %.4g m, %.4g m; best g %.4g N/kg", rms[0],
          rms[1], rms[2], best);
    VERIFY_NEAR_RELATIVE(best, kG, 0.02);

    // The model of 9.8 drawn last, over the measurement: y(t) draws both.
    s.forces.gravityY = -9.8;
    trace.trigger();
    QTRY_VERIFY_WITH_TIMEOUT(trace.isEnabled(), 20000);
    f.trigger(MenuId::mnuy);
    QuantityGraphWindow& graph = f.groups->graphs.graphWindow(1);
    QVERIFY(graph.isOpen());
    QVERIFY(colourPixels(graph.canvas().surface().image(), kReferenceColour) > 0);
    QVERIFY(colourPixels(graph.canvas().surface().image(), s.colours.trajectory) > 0);

    // The table and the clipboard list the measured points beside the model.
    f.trigger(MenuId::mnuvaleurs);
    const ValuesTableModel* table = f.groups->valuesTable.model();
    QVERIFY(table && table->comparing());
    QCOMPARE(table->rowCount(), kImages + 1);
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->cellText(0, 9), QStringLiteral("écart(m)"));
    QVERIFY(!table->cellText(kImages, 9).isEmpty());
    f.trigger(MenuId::mnupressepapier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), kImages + 1);
    QVERIFY(lines[0].endsWith(QStringLiteral("\técart(m)")));

    // A new scene ends the comparison.
    f.window->resetScene();
    QVERIFY(!s.comparison.active);
    QVERIFY(!compare.isEnabled());
}

QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
