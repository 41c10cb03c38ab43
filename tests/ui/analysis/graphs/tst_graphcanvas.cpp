#include "render/QtColour.h"
#include "ui/analysis/graphs/GraphCanvas.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vortilo;

// A screen of pixel ratio 2 (the test's main sets it before the application
// starts): the graph is drawn at the screen's pixels, not stretched.
class TestGraphCanvas : public QObject {
    Q_OBJECT

private slots:
    void imageAtTheScreensPixelRatio();
};

void TestGraphCanvas::imageAtTheScreensPixelRatio()
{
    const QRectF scale(QPointF(-1, 12), QPointF(12, -12));
    GraphCanvas canvas(scale, paletteColour(0));
    canvas.resize(260, 240);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QCOMPARE(canvas.devicePixelRatioF(), 2.0);
    QCOMPARE(canvas.imageRatio(), 2.0);
    QCOMPARE(canvas.surface().pixelSize(), QSize(520, 480));
    QCOMPARE(canvas.surface().coordinates(), scale);

    // The mouse in the window's units: the corners of the widget are the
    // corners of the scale.
    QSignalSpy pressed(&canvas, &GraphCanvas::pressed);
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(130, 120));
    QCOMPARE(pressed.size(), 1);
    const QPointF at = pressed[0][0].toPointF();
    QVERIFY(std::abs(at.x() - 5.5) < 1e-9 && std::abs(at.y() - 0) < 1e-9);

    // A one-pixel line is one device pixel: half a widget pixel.
    canvas.surface().line({-1, 0}, {12, 0}, paletteColour(15));
    const QImage& image = canvas.surface().image();
    const QRgb white = toQRgb(paletteColour(15));
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) rows += image.pixel(100, y) == white;
    QCOMPARE(rows, 1);

    // A new size makes the image again and says so.
    QSignalSpy resized(&canvas, &GraphCanvas::resized);
    canvas.resize(300, 200);
    QTRY_COMPARE(resized.size(), 1);
    QCOMPARE(canvas.surface().pixelSize(), QSize(600, 400));
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestGraphCanvas test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_graphcanvas.moc"
