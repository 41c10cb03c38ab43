#include "acquisition/ViewZoom.h"
#include "support/Near.h"

#include <QtTest>

using namespace vortilo;

namespace {
const QSizeF kFilm(1920, 1080);
const QSizeF kView(960, 600);  // fits at 0.5, with bands above and below
}  // namespace

class TestViewZoom : public QObject {
    Q_OBJECT

private slots:
    void fittedViewCentresThePicture()
    {
        ViewZoom z;
        z.setSizes(kFilm, kView);
        QVERIFY(z.fitted());
        QCOMPARE(z.scale(), 0.5);
        QCOMPARE(z.shownRect(), QRectF(0, 30, 960, 540));
        VERIFY_NEAR(z.toPicture({480, 300}), QPointF(960, 540), 1e-12);
        QCOMPARE(z.visiblePicture(), QRectF(QPointF(0, 0), kFilm));
    }

    // The picture point under the pointer stays under it, whatever the
    // scale asked; past the limits the scale is clamped, below the fit the
    // view is fitted again.
    void zoomKeepsThePointUnderThePointer_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("4 in the middle") << 4.0 << QPointF(480.5, 300.5) << 4.0 << false;
        QTest::newRow("8 off centre") << 8.0 << QPointF(123.5, 77.25) << 8.0 << false;
        QTest::newRow("3 near a corner") << 3.0 << QPointF(700, 500) << 3.0 << false;
        QTest::newRow("past the deepest")
            << 100.0 << QPointF(300, 200) << ViewZoom::kMaxScale << false;
        QTest::newRow("below the fit") << 0.3 << QPointF(300, 200) << 0.5 << true;
    }
    void zoomKeepsThePointUnderThePointer()
    {
        QFETCH(double, asked);
        QFETCH(QPointF, pointer);
        QFETCH(double, scale);
        QFETCH(bool, fitted);
        ViewZoom z;
        z.setSizes(kFilm, kView);
        const QPointF under = z.toPicture(pointer);
        z.zoomTo(asked, pointer);
        QCOMPARE(z.scale(), scale);
        QCOMPARE(z.fitted(), fitted);
        if (!fitted) VERIFY_NEAR(z.toPicture(pointer), under, 1e-9);
        VERIFY_NEAR(z.toScreen(z.toPicture(pointer)), pointer, 1e-9);
    }

    // A pan stops where the picture's edge meets the view's: no empty band
    // on an axis where the picture is larger, centred where it is smaller.
    void panStopsAtThePictureEdges_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("right and down past the corner")
            << 4.0 << QPointF(1e6, 1e6) << QPointF(0, 0);
        QTest::newRow("left and up past the corner")
            << 4.0 << QPointF(-1e6, -1e6) << QPointF(960 - 7680, 600 - 4320);
        // At 0.55 the picture is 1056 x 594: wider than the view, not taller.
        QTest::newRow("narrow axis stays centred")
            << 0.55 << QPointF(-1e6, -1e6) << QPointF(960 - 1056, 3);
    }
    void panStopsAtThePictureEdges()
    {
        QFETCH(double, scale);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, offset);
        ViewZoom z;
        z.setSizes(kFilm, kView);
        z.zoomTo(scale, {480, 300});
        z.panBy(delta);
        VERIFY_NEAR(z.offset(), offset, 1e-9);
        const QRectF all(QPointF(0, 0), kFilm);
        QVERIFY(all.contains(z.visiblePicture()));
    }

    void stepsGoThroughWholeScalesFromTheFit()
    {
        ViewZoom z;
        z.setSizes(kFilm, kView);
        QList<double> up;
        while (z.nextStep() != z.scale()) {
            z.zoomTo(z.nextStep(), {480, 300});
            up << z.scale();
        }
        QCOMPARE(up, (QList<double>{0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16}));
        z.zoomTo(1, {480, 300});
        z.zoomTo(z.previousStep(), {480, 300});
        QCOMPARE(z.scale(), 0.75);
        z.zoomTo(z.previousStep(), {480, 300});
        QVERIFY(z.fitted());
    }

    // A resize keeps a fitted view fitted and a zoomed view on the same
    // picture point at its middle.
    void resizeKeepsWhatIsLookedAt()
    {
        ViewZoom z;
        z.setSizes(kFilm, kView);
        z.zoomTo(4, {100, 100});
        const QPointF middle = z.toPicture({480, 300});
        z.setSizes(kFilm, {1200, 800});
        QCOMPARE(z.scale(), 4.0);
        VERIFY_NEAR(z.toPicture({600, 400}), middle, 1e-9);
        z.fit();
        z.setSizes(kFilm, {480, 300});
        QVERIFY(z.fitted());
        QCOMPARE(z.scale(), 0.25);
    }
};

QTEST_APPLESS_MAIN(TestViewZoom)
#include "tst_viewzoom.moc"
