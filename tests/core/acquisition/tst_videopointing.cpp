/*
 * Checks helpers of the video pointing window by calling them directly with hand-built inputs.
 * They cover naming the comment file and choosing the default frame step from a film's path, and
 * formatting the dt status text. They also cover fitting a picture into a view and mapping clicks
 * back to picture units, aligning measured points on image 0, and turning frame numbers into image
 * numbers. Only imagesOfFrames needs a Session and a PointingState.
 */
#include "acquisition/PictureFit.h"
#include "acquisition/VideoFileNames.h"
#include "acquisition/VideoPointing.h"
#include "shell/Session.h"
#include "support/Near.h"
#include <QtTest>

using namespace vortilo;

class TstVideoPointing : public QObject {
    Q_OBJECT

private slots:
    void fileNames_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("frameStep");
        // The comment file takes the film's path with its last extension replaced by .txt; MPEG
        // extensions give a frame step of 3, others 1.
        QTest::newRow("avi") << "/m/chute.avi"
                             << "/m/chute.txt" << 1;
        QTest::newRow("mpg") << "/m/chute.mpg"
                             << "/m/chute.txt" << 3;
        // The extension test ignores case, while the stem keeps its case in the .txt name.
        QTest::newRow("m1v upper case") << "/m/CHUTE.M1V"
                                        << "/m/CHUTE.txt" << 3;
        QTest::newRow("longer extension") << "/m/tir.webm"
                                          << "/m/tir.txt" << 1;
        // Only the last dot starts the extension, so tp.1 stays whole.
        QTest::newRow("dots in the name") << "/m/tp.1.mp4"
                                          << "/m/tp.1.txt" << 1;
        // With no extension, .txt is simply appended.
        QTest::newRow("no extension") << "/m/film"
                                      << "/m/film.txt" << 1;
    }
    void fileNames()
    {
        QFETCH(QString, video);
        QFETCH(QString, comment);
        QFETCH(int, frameStep);
        QCOMPARE(commentFilePath(video), comment);
        QCOMPARE(defaultFrameStep(video), frameStep);
    }

    void dtText_data()
    {
        QTest::addColumn<double>("dt");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("text");
        // Milliseconds with up to three decimals and no trailing zeros: 0.04 s is written 40, not
        // 40,000.
        QTest::newRow("25 images/s") << 0.04 << true << "dt = 40 ms";
        QTest::newRow("MPEG step") << 0.12 << true << "dt = 120 ms";
        // 1001 / 30000 s = 33.3667 ms, rounded to 33,367 with the decimal comma.
        QTest::newRow("NTSC") << 1001.0 / 30000 << true << "dt = 33,367 ms";
        QTest::newRow("point") << 1.0 / 60 << false << "dt = 16.667 ms";
    }
    void dtText()
    {
        QFETCH(double, dt);
        QFETCH(bool, comma);
        QFETCH(QString, text);
        QCOMPARE(dtStatusText(dt, comma), text);
    }

    // A 320 x 240 picture in a wide area is centred with bars left and right;
    // clicks map back to picture units, and nothing off the picture.
    void pictureFit()
    {
        // The height limits the fit: 240 x 400/240 = 400 tall and 320 x 400/240 = 533.3 wide,
        // leaving a left bar of (800 - 533.3) / 2 = 133.3.
        const QSizeF picture(320, 240), area(800, 400);
        const QRectF shown = fittedPictureRect(picture, area);
        VERIFY_NEAR(shown.height(), 400, 1e-9);
        VERIFY_NEAR(shown.left(), (800 - 400 * 4.0 / 3) / 2, 1e-9);
        const auto centre = pictureUnitsAt(shown.center(), picture, area);
        QVERIFY(centre);
        // The view centre is pixel (160, 120) of the picture, times 15 units per pixel.
        VERIFY_NEAR(centre->x(), 160 * 15, 1e-6);
        VERIFY_NEAR(centre->y(), 120 * 15, 1e-6);
        // A point one pixel left of the shown rectangle maps to no picture point, and an empty
        // picture size gives none at all.
        QVERIFY(!pictureUnitsAt({shown.left() - 1, 200}, picture, area));
        QVERIFY(!pictureUnitsAt({10, 10}, QSizeF(), area));
        // A phone's film counts as a 640 x 480 picture, upright or not.
        QCOMPARE(pictureUnitsPerPixel({640, 480}), 15.0);
        // A 1920 x 1080 film gets 5 units per pixel; the same film upright, 1080 x 1920, gets
        // 3.75.
        QCOMPARE(pictureUnitsPerPixel({1920, 1080}), 5.0);
        QCOMPARE(pictureUnitsPerPixel({1080, 1920}), 3.75);
        const QRectF phone = fittedPictureRect({1920, 1080}, area);
        const auto corner =
            pictureUnitsAt(phone.bottomRight() - QPointF(1e-6, 1e-6), {1920, 1080}, area);
        QVERIFY(corner);
        // The bottom-right corner of the 1920 x 1080 film lands near 1920 x 5 = 9600 units.
        VERIFY_NEAR(corner->x(), 9600, 0.1);
    }

    // Aligning keeps image 0's coordinate across the motion on the pointed
    // images only; a skipped image stays unpointed.
    void alignment()
    {
        MeasuredPoints points;
        // Images 0, 1 and 3 are pointed with x1 = 1 + i, y1 = 2 + 0.1 i, x2 = 5 + i and y2 = 6 +
        // i; image 2 is skipped.
        for (int i : {0, 1, 3}) *points.edit(i) = {1.0 + i, 2.0 + 0.1 * i, 5.0 + i, 6.0 + i};
        // With both flags true, y1 and y2 of each pointed image take image 0's values (2 and 6),
        // x1 keeps its own, and the last pointed image, 3, is returned.
        const int last = alignPoints(points, 4, true, true);
        QCOMPARE(last, 3);
        QCOMPARE(points.at(1).y1, 2.0);
        QCOMPARE(points.at(3).y2, 6.0);
        QCOMPARE(points.at(3).x1, 4.0);
        QVERIFY(!points.at(2).hasPoint1());
        // With both flags false, x1 takes image 0's 1.0, while x2 of image 3 stays 5 + 3 = 8.
        alignPoints(points, 4, false, false);
        QCOMPARE(points.at(3).x1, 1.0);
        QCOMPARE(points.at(3).x2, 8.0);
        // With no images to align, the result is 0.
        QCOMPARE(alignPoints(points, 0, true, false), 0);
    }

    // An MPEG film counts images in steps of 3 frames.
    void imagesOfFrames()
    {
        Session s;
        s.acquisition.frameStep = 3;
        PointingState st;
        st.pointingStarted = true;
        st.firstFrame = 1;
        // Frame 10 with first frame 1 and step 3 gives (10 - 1) / 3 = 3 whole steps, so image 3
        // becomes current.
        QVERIFY(moveToFrame(s, st, {0, 99}, 10));
        QCOMPARE(s.measuredPoints.currentImage, 3);
        // Frame 0 lies before the first frame, so the move is refused.
        QVERIFY(!moveToFrame(s, st, {0, 99}, 0));
        // (7 - 1) / 3 = 2 with step 3; with step 1 the same frame is image 6.
        QCOMPARE(imageAtFrame(7, 1, 3), 2);
        QCOMPARE(imageAtFrame(7, 1, 1), 6);
    }
};

QTEST_GUILESS_MAIN(TstVideoPointing)
#include "tst_videopointing.moc"
