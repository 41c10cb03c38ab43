#include "render/acquisition/ImageMarks.h"
#include "render/acquisition/PictureSurface.h"

#include <QPainter>
#include <QtTest>

using namespace vortilo;

namespace {

// A 200 x 100 picture in stripes, shown at half its size.
QImage stripes()
{
    QImage image(100, 50, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(x * 2, y * 4, 100));
    return image;
}

}  // namespace

class TstPictureSurface : public QObject {
    Q_OBJECT

private slots:
    // Drawing in the back colour uncovers the picture; clear gives it back whole.
    void erasingUncoversThePicture()
    {
        PictureSurface s;
        s.setPicture(stripes(), {3000, 1500});
        const QImage bare = s.image();
        s.line({0, 750}, {3000, 750}, paletteColour(12));
        QVERIFY(s.image() != bare);
        s.line({0, 750}, {3000, 750}, s.backColour());
        QCOMPARE(s.image(), bare);
        s.plotCross({1500, 750}, 300, paletteColour(9));
        s.clear();
        QCOMPARE(s.image(), bare);
    }

    // The axes sign goes in the corner of the picture as shown, and the
    // other orientation's strokes leave the picture as it was.
    void axesSignInTheShownCorner()
    {
        PictureSurface s;
        s.setPicture(stripes(), {30000, 15000});
        drawPictureAxesSign(s, true);
        const QImage& image = s.image();
        // y down: the x axis along the top, 100 to 400 twips (about 7 to 27 pixels).
        QCOMPARE(image.pixel(15, 6), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(6, 20), qRgb(255, 0, 0));
        // The y-up sign's x axis at 400 twips down is not there.
        QCOMPARE(image.pixel(20, 26), stripes().pixel(20, 26));
        QCOMPARE(s.coordinates(), QRectF(0, 0, 30000, 15000));
    }

    // A cross keeps its size on screen: 100 twips either side, whatever the
    // picture's own size.
    void marksKeepTheirShownSize()
    {
        for (double units : {1500.0, 15000.0}) {
            PictureSurface s;
            s.setPicture(stripes(), {units, units / 2});
            drawPointMark(s, {units / 2, units / 4}, paletteColour(0), s.unitsPerShownTwip());
            int black = 0;
            const QImage& image = s.image();
            for (int x = 0; x < image.width(); ++x) black += image.pixel(x, 25) == qRgb(0, 0, 0);
            QVERIFY2(black >= 13 && black <= 15, qPrintable(QString::number(black)));
        }
    }
};

QTEST_MAIN(TstPictureSurface)
#include "tst_picturesurface.moc"
