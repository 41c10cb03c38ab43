#include "render/acquisition/ImageMarks.h"
#include "support/Near.h"
#include "ui/acquisition/ZoomView.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using namespace vortilo;

namespace {

const QSize kFilm(1920, 1080);
const QSize kRoom(960, 540);                  // the view's viewport: the film fits at 0.5
constexpr double kUnits = 15 * 640.0 / 1920;  // picture units per film pixel
constexpr double kBallRadius = 9;

// Ball centres, film pixels, with every kind of fraction.
QPointF ballCentre(int n)
{
    return {150 + 53.37 * n + 0.113 * n * n, 880 - 71.91 * n + 2.173 * n * n};
}

// A film picture: a dark ball on a light, lightly textured ground.
QImage ballPicture(QPointF centre)
{
    QImage image(kFilm, QImage::Format_RGB32);
    image.fill(QColor(235, 235, 225));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 90));
    p.drawEllipse(centre, kBallRadius, kBallRadius);
    return image;
}

// Every film pixel a colour of its own: red and green its coordinates.
QImage codedPicture()
{
    QImage image(kFilm, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = qRgb(x % 256, y % 256, 128);
    }
    return image;
}

// The view in a top-level window of known size.
struct Fixture {
    ZoomView view;
    Fixture()
    {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(kRoom);
        view.show();
        view.setPicture(ballPicture(ballCentre(0)));
    }
    QWidget* port() { return view.viewport(); }
    QImage screen() { return port()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QPointF film(QPointF units) const { return units / view.unitsPerPixel(); }
};

// The pointer resting on a viewport pixel, no button pressed.
void hover(QWidget* port, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), port->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
}

// Where a pupil sees the ball on the screen: the centre of its darkness,
// in viewport pixels (the centre of pixel i is i + 0.5).
QPointF seenCentre(const QImage& screen, QPointF around, double radius)
{
    double sum = 0, sx = 0, sy = 0;
    const QRect box = QRectF(around - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                          .toAlignedRect()
                          .intersected(screen.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const double w = std::max(0, 235 - qRed(screen.pixel(x, y)));
            sum += w;
            sx += w * (x + 0.5);
            sy += w * (y + 0.5);
        }
    return sum > 0 ? QPointF(sx / sum, sy / sum) : around;
}

}  // namespace

class TestZoomView : public QObject {
    Q_OBJECT

private slots:
    // Pointing each image of a 1080p film at zoom 4 with the mouse, as a
    // pupil does: the ball is dragged to the middle with the middle button,
    // its centre is read off the screen and clicked. 95 % of the positions
    // recorded must lie within 1/4 film pixel of the true centres.
    void pointingAtZoom4IsWithinAQuarterPixel()
    {
        Fixture f;
        QCOMPARE(f.view.unitsPerPixel(), kUnits);
        QSignalSpy pressed(&f.view, &ZoomView::pressed);
        const QPoint middle(kRoom.width() / 2, kRoom.height() / 2);
        f.view.zoomTo(4, middle);
        constexpr int images = 30;
        int within = 0;
        double worst = 0;
        for (int n = 0; n < images; ++n) {
            const QPointF truth = ballCentre(n);
            f.view.setPicture(ballPicture(truth));
            QCOMPARE(f.view.zoom().scale(), 4.0);  // stepping keeps the zoom
            // Where the ball roughly is (the pupil looks for it), dragged
            // to the middle of the view.
            const QPoint rough = f.view.viewportPixelOf(truth.toPoint() * kUnits);
            if (!f.port()->rect().adjusted(60, 60, -60, -60).contains(rough)) {
                QTest::mousePress(f.port(), Qt::MiddleButton, {}, rough);
                QTest::mouseMove(f.port(), middle);
                QTest::mouseRelease(f.port(), Qt::MiddleButton, {}, middle);
            }
            const QPoint onScreen = f.view.viewportPixelOf(truth.toPoint() * kUnits);
            QVERIFY2(f.port()->rect().contains(onScreen), qPrintable(QString::number(n)));
            const QPointF seen = seenCentre(f.screen(), onScreen, 4 * (kBallRadius + 3));
            const QPoint click(int(std::floor(seen.x())), int(std::floor(seen.y())));
            QTest::mouseClick(f.port(), Qt::LeftButton, {}, click);
            QCOMPARE(pressed.size(), n + 1);
            const QPointF got = f.film(pressed.last().at(0).toPointF());
            const double error = std::hypot(got.x() - truth.x(), got.y() - truth.y());
            worst = std::max(worst, error);
            if (error <= 0.25) ++within;
        }
        qInfo("%d of %d within 0.25 px, worst %.3f px", within, images, worst);
        QVERIFY2(within >= 0.95 * images, qPrintable(QString::number(within)));
    }

    // The keys and the wheel zoom about the pointer; "0" fits again.
    void keysAndWheelZoom_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<double>("scale");
        QTest::newRow("+") << "+" << 0.75;
        QTest::newRow("= as on a keyboard without +") << "=" << 0.75;
        QTest::newRow("+ six times") << "++++++" << 4.0;
        QTest::newRow("+ to the deepest") << "++++++++++++++" << ViewZoom::kMaxScale;
        QTest::newRow("- at the fit stays fitted") << "-" << 0.5;
        QTest::newRow("+ then -") << "++-" << 0.75;
        QTest::newRow("0 fits") << "+++0" << 0.5;
        QTest::newRow("Ctrl + wheel") << "w" << 0.625;
        QTest::newRow("Ctrl + wheel back") << "ww" << 0.78125;
    }
    void keysAndWheelZoom()
    {
        QFETCH(QString, gesture);
        QFETCH(double, scale);
        Fixture f;
        const QPoint pointer(301, 187);
        hover(f.port(), pointer);
        const QPointF under = f.view.unitsAt(QPointF(pointer) + QPointF(0.5, 0.5));
        for (QChar c : gesture) {
            if (c == QLatin1Char('w')) {
                QWheelEvent wheel(QPointF(pointer), f.port()->mapToGlobal(QPointF(pointer)), {},
                                  QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(f.port(), &wheel);
            } else {
                QTest::keyClick(&f.view, c.toLatin1());
            }
        }
        VERIFY_NEAR(f.view.zoom().scale(), scale, 1e-12);
        QCOMPARE(f.view.zoom().fitted(), scale == 0.5);
        // About the pointer, unless the picture's edge had to stop it.
        if (!f.view.zoom().fitted())
            VERIFY_NEAR(f.view.unitsAt(QPointF(pointer) + QPointF(0.5, 0.5)), under, 1e-9);
    }

    // The arrows move the point just recorded by 1/4 film pixel, 1 with
    // Shift, in picture units; y grows downwards.
    void arrowsNudgeByAQuarterPixel_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPointF>("pixels");
        QTest::newRow("left") << int(Qt::Key_Left) << false << QPointF(-0.25, 0);
        QTest::newRow("right") << int(Qt::Key_Right) << false << QPointF(0.25, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << false << QPointF(0, -0.25);
        QTest::newRow("down") << int(Qt::Key_Down) << false << QPointF(0, 0.25);
        QTest::newRow("Shift right") << int(Qt::Key_Right) << true << QPointF(1, 0);
        QTest::newRow("Shift up") << int(Qt::Key_Up) << true << QPointF(0, -1);
    }
    void arrowsNudgeByAQuarterPixel()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPointF, pixels);
        Fixture f;
        QSignalSpy nudged(&f.view, &ZoomView::nudged);
        QTest::keyClick(&f.view, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(nudged.size(), 1);
        VERIFY_NEAR(f.film(nudged.last().at(0).toPointF()), pixels, 1e-12);
    }

    // Panning moves the picture under the pointer and never past its edges;
    // a left drag without Space is the window's gesture, not a pan.
    void dragsPanOnlyWithMiddleButtonOrSpace()
    {
        Fixture f;
        f.view.zoomTo(4, {480, 270});
        const QPointF before = f.view.zoom().offset();
        QSignalSpy pressed(&f.view, &ZoomView::pressed);

        QTest::mousePress(f.port(), Qt::MiddleButton, {}, {500, 300});
        QTest::mouseMove(f.port(), {440, 280});
        QTest::mouseRelease(f.port(), Qt::MiddleButton, {}, {440, 280});
        VERIFY_NEAR(f.view.zoom().offset(), before + QPointF(-60, -20), 1e-9);
        QCOMPARE(pressed.size(), 0);

        QTest::keyPress(&f.view, Qt::Key_Space);
        QTest::mousePress(f.port(), Qt::LeftButton, {}, {440, 280});
        QTest::mouseMove(f.port(), {450, 300});
        QTest::mouseRelease(f.port(), Qt::LeftButton, {}, {450, 300});
        QTest::keyRelease(&f.view, Qt::Key_Space);
        VERIFY_NEAR(f.view.zoom().offset(), before + QPointF(-50, 0), 1e-9);
        QCOMPARE(pressed.size(), 0);

        const QPointF panned = f.view.zoom().offset();
        QTest::mousePress(f.port(), Qt::LeftButton, {}, {450, 300});
        QTest::mouseMove(f.port(), {100, 100});
        QTest::mouseRelease(f.port(), Qt::LeftButton, {}, {100, 100});
        QCOMPARE(f.view.zoom().offset(), panned);
        QCOMPARE(pressed.size(), 1);

        // Far past the top-left corner: the picture stops at it.
        for (int i = 0; i < 10; ++i) {
            QTest::mousePress(f.port(), Qt::MiddleButton, {}, {10, 10});
            QTest::mouseMove(f.port(), {800, 500});
            QTest::mouseRelease(f.port(), Qt::MiddleButton, {}, {800, 500});
        }
        QCOMPARE(f.view.zoom().visiblePicture().topLeft(), QPointF(0, 0));
    }

    void scrollBarsFollowAndPan()
    {
        ZoomView view;
        view.resize(kRoom);
        view.show();
        view.setPicture(ballPicture(ballCentre(0)));
        QVERIFY(!view.horizontalScrollBar()->isVisible());
        view.zoomTo(4, {0, 0});
        QVERIFY(QTest::qWaitFor([&] { return view.horizontalScrollBar()->isVisible(); }));
        QScrollBar* h = view.horizontalScrollBar();
        const int room = view.viewport()->width();
        QCOMPARE(h->maximum(), 7680 - room);
        QCOMPARE(h->value(), int(-view.zoom().offset().x()));
        h->setValue(1000);
        QCOMPARE(view.zoom().offset().x(), -1000.0);
        view.zoomTo(4, {0, 0});
        view.centreOn(QPointF(1920, 540) * kUnits);
        QCOMPARE(h->value(), h->maximum());
        view.fitToWindow();
        QVERIFY(QTest::qWaitFor([&] { return !view.horizontalScrollBar()->isVisible(); }));
    }

    // The marks are drawn by the window's painter at the zoom: a cross on a
    // position lands on the screen pixel that shows it, and keeps its size
    // on the screen.
    void marksFollowTheZoom_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("fitted") << 0.5;
        QTest::newRow("zoom 4") << 4.0;
        QTest::newRow("zoom 8") << 8.0;
    }
    void marksFollowTheZoom()
    {
        QFETCH(double, scale);
        Fixture f;
        const QPointF mark = QPointF(700.25, 410.75) * kUnits;
        QList<MarkView> views;
        f.view.setMarksPainter([&](Surface& s, const MarkView& v) {
            views << v;
            drawPointMark(s, mark, rgbColour(255, 0, 0), v.unitsPerTwip);
        });
        QImage white(kFilm, QImage::Format_RGB32);
        white.fill(Qt::white);
        f.view.setPicture(white);
        if (scale != 0.5) f.view.zoomTo(scale, {480, 270});
        f.view.centreOn(mark);
        const QImage screen = f.screen();
        QVERIFY(!views.isEmpty());
        QRect red;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) == qRgb(255, 0, 0)) red |= QRect(x, y, 1, 1);
        // Within a screen pixel of the pixel that shows the position.
        const QPointF middle = QRectF(red).center();
        const QPoint at = f.view.viewportPixelOf(mark);
        VERIFY_NEAR(middle, QPointF(at) + QPointF(0.5, 0.5), 1.0);
        // 100 twips a side whatever the zoom: 6 or 7 screen pixels.
        QVERIFY2(red.width() >= 13 && red.width() <= 15, qPrintable(QString::number(red.width())));
    }

    // "L" shows a loupe centred on the pointer: the picture around it
    // enlarged, a fine cross, the marks; a click records the position under
    // the cross.
    void loupeEnlargesAroundThePointer()
    {
        Fixture f;
        QSignalSpy toggled(&f.view, &ZoomView::loupeToggled);
        QSignalSpy pressed(&f.view, &ZoomView::pressed);
        QList<bool> markCalls;
        f.view.setMarksPainter([&](Surface&, const MarkView& v) { markCalls << v.loupe; });
        f.view.setPicture(codedPicture());
        const QPoint pointer(400, 300);
        hover(f.port(), pointer);
        QTest::keyClick(&f.view, Qt::Key_L);
        QCOMPARE(toggled.size(), 1);
        QVERIFY(f.view.loupe());
        markCalls.clear();
        const QImage screen = f.screen();
        QVERIFY(markCalls.contains(true));
        QVERIFY(markCalls.contains(false));

        const double loupe = f.view.loupeScale();
        QCOMPARE(loupe, 3.0);  // 6 x the fitted 0.5
        const QPointF centre = f.film(f.view.unitsAt(QPointF(pointer) + QPointF(0.5, 0.5)));
        // Pixels of the loupe off the cross show the film pixels there.
        // (None on a film pixel's edge, where either pixel would do.)
        for (QPoint d :
             {QPoint(-61, -29), QPoint(-20, 8), QPoint(11, 5), QPoint(37, 19), QPoint(70, -44)}) {
            const QPoint on = pointer + d;
            const QPointF film = centre + QPointF(d) / loupe;
            const QRgb seen = screen.pixel(on);
            QCOMPARE(qRed(seen), int(std::floor(film.x())) % 256);
            QCOMPARE(qGreen(seen), int(std::floor(film.y())) % 256);
        }
        // The cross, in the inverse of the picture, through the centre and
        // open just round it.
        auto inverse = [&](QPoint d) {
            const QPointF film = centre + QPointF(d) / loupe;
            return qRgb(255 - int(std::floor(film.x())) % 256,
                        255 - int(std::floor(film.y())) % 256, 255 - 128);
        };
        // (Along an arm only the other coordinate is checked: the pointer
        // here stands on a film pixel's edge.)
        for (QPoint d : {QPoint(0, 31), QPoint(0, -50)})
            QCOMPARE(qGreen(screen.pixel(pointer + d)), qGreen(inverse(d)));
        for (QPoint d : {QPoint(-31, 0), QPoint(70, 0)})
            QCOMPARE(qRed(screen.pixel(pointer + d)), qRed(inverse(d)));
        QVERIFY(screen.pixel(pointer) != inverse({0, 0}));

        QTest::mouseClick(f.port(), Qt::LeftButton, {}, pointer);
        VERIFY_NEAR(f.film(pressed.last().at(0).toPointF()), centre, 1e-9);

        QTest::keyClick(&f.view, Qt::Key_L);
        QVERIFY(!f.view.loupe());
        QVERIFY(f.screen().pixel(pointer + QPoint(0, 31)) != inverse({0, 31}));
    }
};

QTEST_MAIN(TestZoomView)
#include "tst_zoomview.moc"
