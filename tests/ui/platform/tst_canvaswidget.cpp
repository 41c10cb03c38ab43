/*
 * Tests for the canvas widget, which maps mouse positions from pixels into user coordinates and
 * keeps a persistent image surface that is stretched on resize and drawn on the widget.
 */
#include "render/QtColour.h"
#include "ui/platform/CanvasWidget.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vortilo;

class TestCanvasWidget : public QObject {
    Q_OBJECT
private slots:
    void mouseInUserUnits();
    void resizeKeepsThePictureAndTells();
};

void TestCanvasWidget::mouseInUserUnits()
{
    CanvasWidget canvas;
    canvas.resize(600, 400);
    // 600 pixels span 12000 units and 400 span 8010, so 20 and 20.025 units a pixel: the press at
    // 300, 200 gives 6000, 4005 and the move to 150, 100 gives 3000, 2002.5.
    canvas.setUserCoordinates(QRectF(0, 0, 12000, 8010));
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QVERIFY(canvas.hasMouseTracking());
    QSignalSpy pressed(&canvas, &CanvasWidget::pressed);
    QSignalSpy moved(&canvas, &CanvasWidget::moved);
    QSignalSpy released(&canvas, &CanvasWidget::released);
    QTest::mousePress(&canvas, Qt::RightButton, Qt::ShiftModifier, QPoint(300, 200));
    QTest::mouseMove(&canvas, QPoint(150, 100));
    QTest::mouseRelease(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(150, 100));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).toPointF(), QPointF(6000, 4005));
    QCOMPARE(pressed.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(pressed.at(0).at(2).value<Qt::KeyboardModifiers>(),
             Qt::KeyboardModifiers(Qt::ShiftModifier));
    // Mouse tracking can produce more than one move event, so only the last one is checked.
    QVERIFY(moved.count() >= 1);
    QCOMPARE(moved.last().at(0).toPointF(), QPointF(3000, 2002.5));
    QCOMPARE(released.at(0).at(0).toPointF(), QPointF(3000, 2002.5));
    // The far corner maps to 600, 400, the widget's edge rather than its last pixel.
    QCOMPARE(canvas.toPixel(QPointF(12000, 8010)), QPointF(600, 400));
}

void TestCanvasWidget::resizeKeepsThePictureAndTells()
{
    CanvasWidget canvas;
    canvas.resize(200, 100);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    ImageSurface& s = canvas.surface();
    s.setCoordinates(QRectF(0, 0, 2000, 1000));
    s.setBackColour(paletteColour(7));
    s.clear();
    s.filledBox({0, 0}, {99, 99}, paletteColour(12));  // the top-left pixel only

    QSignalSpy resized(&canvas, &CanvasWidget::resized);
    canvas.resize(400, 300);
    // The resized signal is awaited because the resize reaches a shown widget through the event
    // loop.
    QTRY_COMPARE(resized.count(), 1);
    QCOMPARE(s.image().size(), QSize(400, 300));
    QCOMPARE(s.coordinates(), QRectF(0, 0, 2000, 1000));  // same units, stretched
    QCOMPARE(s.image().pixel(0, 0), toQRgb(paletteColour(12)));
    QCOMPARE(s.image().pixel(300, 200), toQRgb(paletteColour(7)));

    // What is drawn stays on the widget: a grab shows the persistent image.
    s.line({0, 500}, {2000, 500}, 0);
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(10, 150), qRgb(0, 0, 0));
    QCOMPARE(shown.pixel(0, 0), toQRgb(paletteColour(12)));
}

QTEST_MAIN(TestCanvasWidget)
#include "tst_canvaswidget.moc"
