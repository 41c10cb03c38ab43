/*
 * Checks the .vid acquisition file. vidContentsOf takes a Session's acquisition into a
 * VidContents, and vidFileBytes renders it as comma-separated lines. writeVidFile and readVidFile
 * move it to and from disk, parseVidFile reads bytes back and throws an AppError carrying an
 * error-table number, and applyVidContents loads the result into a Session. The file holds five
 * header lines: the two flags, the scale with its typed length, the scale segment, dt with the
 * y-axis flag, and the image count. After them come one row per image plus one empty row. Further
 * tests cover the relative view's zoom steps, the distance between two presses, the origin of the
 * measurements and the scale segment's label.
 */
#include "acquisition/TrajectoryView.h"
#include "acquisition/VidFile.h"
#include "shell/AppError.h"
#include "shell/Session.h"
#include "support/FileBytes.h"
#include "support/Near.h"
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vortilo;
using vortilo::testing::readFileBytes;
using vortilo::testing::writeFileBytes;

namespace {

// Three images pointed with two points each, as the video window leaves them.
std::unique_ptr<Session> threeImages(bool twoPoints)
{
    auto s = std::make_unique<Session>();
    s->acquisition.twoPoints = twoPoints;
    // Written as .001: numbers lose the zero before the point.
    s->frame.metresPerUnit = 0.001;
    s->acquisition.scaleLengthText = QStringLiteral("0,5");
    s->acquisition.scaleSegment = {100, 1400, 200, 200};
    s->params.dt = 0.04;
    s->acquisition.yAxisDown = true;
    s->trajectory.pointCount = 3;
    // Three pointed images: x1 = 0.1, 0.2, 0.3 with y1 = 0.5, and in two-point mode x2 = x1 + 0.25
    // with y2 = 0.75.
    for (int i = 0; i < 3; ++i) {
        PointedImage* p = s->measuredPoints.edit(i);
        p->x1 = 0.1 * (i + 1);
        p->y1 = 0.5;
        if (twoPoints) {
            p->x2 = p->x1 + 0.25;
            p->y2 = 0.75;
        }
    }
    return s;
}

// Returns 0 when the bytes parse, otherwise the number carried by the AppError; other exception
// types are not caught here.
int errorOf(const QByteArray& bytes)
{
    try {
        parseVidFile(bytes);
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

class TstVidFile : public QObject {
    Q_OBJECT

private slots:
    // The layout line by line: five header lines, then n + 1 rows, the last
    // one for the first unpointed image; a 1-point file leaves x2 and y2
    // empty.
    void writesTheLayout_data()
    {
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray header2 = ".001,\"0,5\"\r\n100,1400,200,200\r\n.04,#TRUE#\r\n3\r\n";
        // The first flag is #TRUE# only for one point; the second matches the false passed to
        // vidContentsOf.
        QTest::newRow("two points") << true
                                    << QByteArray("#FALSE#,#FALSE#\r\n" + header2 +
                                                  ".1,.5,.35,.75\r\n.2,.5,.45,.75\r\n"
                                                  ".3,.5,.55,.75\r\n,,,\r\n");
        // One-point rows leave the last two fields empty, and the extra row for the first
        // unpointed image is four empty fields.
        QTest::newRow("one point") << false
                                   << QByteArray("#TRUE#,#FALSE#\r\n" + header2 +
                                                 ".1,.5,,\r\n.2,.5,,\r\n.3,.5,,\r\n,,,\r\n");
    }
    void writesTheLayout()
    {
        QFETCH(bool, twoPoints);
        QFETCH(QByteArray, expected);
        const auto s = threeImages(twoPoints);
        QCOMPARE(vidFileBytes(vidContentsOf(*s, false)), expected);
    }

    // Saved, opened into another session and saved again: the same bytes and
    // the same acquisition.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<QString>("lengthText");
        QTest::addColumn<double>("scale");
        // 1/1300 has no finite decimal form, and 123456.789012345 carries fifteen significant
        // digits; both must come back within a relative 1e-14.
        QTest::newRow("two points") << true << QStringLiteral("0,5") << 1.0 / 1300;
        QTest::newRow("one point, accents") << false << QStringLiteral("1,2 mètre œuf") << 2.5e-7;
        // The text holds a quote and a comma inside the quoted field, yet the saved bytes must
        // still match after reloading.
        QTest::newRow("quote and comma in the text")
            << true << QStringLiteral("a \"b\", c") << 123456.789012345;
    }
    void roundTrip()
    {
        QFETCH(bool, twoPoints);
        QFETCH(QString, lengthText);
        QFETCH(double, scale);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chute.vid"));
        const auto first = threeImages(twoPoints);
        first->frame.metresPerUnit = scale;
        first->acquisition.scaleLengthText = lengthText;
        // 1/3 has no short decimal form, so the read value is checked within 1e-15.
        first->measuredPoints.edit(1)->x1 = 1.0 / 3;
        writeVidFile(vidContentsOf(*first, true), path);
        const QByteArray bytes = readFileBytes(path);

        Session second;
        second.acquisition.frameStep = 1;
        // These values are set before loading to show what applyVidContents overwrites:
        // chosenOriginX goes back to 0.
        second.frame.chosenOriginX = 0.3;
        applyVidContents(second, readVidFile(path));
        QCOMPARE(vidFileBytes(vidContentsOf(second, true)), bytes);
        QCOMPARE(second.trajectory.pointCount, 3);
        // After loading, the current image is the count, 3, which is the first unpointed image.
        QCOMPARE(second.measuredPoints.currentImage, 3);
        QCOMPARE(second.acquisition.twoPoints, twoPoints);
        QVERIFY(second.acquisition.yAxisDown);
        VERIFY_NEAR(second.frame.metresPerUnit, scale, scale * 1e-14);
        QCOMPARE(second.acquisition.scaleSegment.x2, 1400.0);
        QCOMPARE(second.params.dt, 0.04);
        // The loaded dt also becomes the frame interval.
        QCOMPARE(second.acquisition.frameInterval, 0.04);
        VERIFY_NEAR(second.measuredPoints.at(1).x1, 1.0 / 3, 1e-15);
        QCOMPARE(second.measuredPoints.at(2).x2, first->measuredPoints.at(2).x2);
        QCOMPARE(second.frame.chosenOriginX, 0.0);
        // The typed text is compared only when it contains no double quote.
        if (!lengthText.contains(QLatin1Char('"')))
            QCOMPARE(second.acquisition.scaleLengthText, lengthText);
        // The accents are single Windows-1252 bytes.
        QVERIFY(!bytes.contains("\xC3"));
    }

    // A full store saves and reads back whole: its row of the first unpointed
    // image lies beyond the store.
    void fullStore()
    {
        Session s;
        // n images fill the store, so the empty row for image n lies past its last slot.
        const int n = MeasuredPoints::kMaxImages;
        s.trajectory.pointCount = n;
        *s.measuredPoints.edit(n - 1) = {0.5, 0.25, 0, 0};
        const QByteArray bytes = vidFileBytes(vidContentsOf(s, false));
        // Image n - 1 is written .5,.25 with an empty second point, followed by the empty row.
        QVERIFY(bytes.endsWith(".5,.25,,\r\n,,,\r\n"));
        Session back;
        applyVidContents(back, parseVidFile(bytes));
        QCOMPARE(back.trajectory.pointCount, n);
        QCOMPARE(back.measuredPoints.at(n - 1).y1, 0.25);
        QCOMPARE(vidFileBytes(vidContentsOf(back, false)), bytes);
    }

    // Numbers with or without a zero before the point, exponents, other line
    // ends, blanks around fields, and #TRUE# read as flags.
    void readsOtherForms()
    {
        // Line ends here are LF and a lone CR, and 1E2, 1.4e+03 and 4E-2 read as 100, 1400 and
        // 0.04.
        const QByteArray bytes =
            "#FALSE# , #TRUE#\n0.001,\"1\"\n1E2,1.4e+03, 200 ,2E2\r"
            "4E-2,#FALSE#\n1\n0.1,5E-1,.35,0.75\n,,,";
        const VidContents c = parseVidFile(bytes);
        QVERIFY(!c.onePoint);
        QVERIFY(c.relativeView);
        QCOMPARE(c.metresPerUnit, 0.001);
        QCOMPARE(c.scaleSegment.x1, 100.0);
        QCOMPARE(c.scaleSegment.x2, 1400.0);
        QCOMPARE(c.scaleSegment.y1, 200.0);
        QCOMPARE(c.dt, 0.04);
        // A count of 1 yields two rows: the pointed image and the empty one, whose empty x1 reads
        // as 0.
        QCOMPARE(c.pointCount, 1);
        QCOMPARE(int(c.images.size()), 2);
        QCOMPARE(c.images[0].y1, 0.5);
        QCOMPARE(c.images[1].x1, 0.0);
    }

    // A damaged file is refused with the number of the error table, before
    // anything reaches a session.
    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("error");
        // Valid first four lines, so each row below fails at the count line or after it.
        const QByteArray head = "#TRUE#,#FALSE#\r\n.001,\"0,5\"\r\n1,2,3,4\r\n.04,#FALSE#\r\n";
        QTest::newRow("empty") << QByteArray() << int(errors::InputPastEnd);
        // A file that stops before its count line runs past the end.
        QTest::newRow("no count line") << head << int(errors::InputPastEnd);
        // Three rows are announced but only two are present, so reading goes past the end.
        QTest::newRow("fewer rows than announced")
            << QByteArray(head + "3\r\n.1,.2,,\r\n.1,.2,,\r\n") << int(errors::InputPastEnd);
        QTest::newRow("text for a number")
            << QByteArray(head + "1\r\n.1,abc,,\r\n,,,\r\n") << int(errors::TypeMismatch);
        QTest::newRow("text for the count")
            << QByteArray(head + "\"3\"\r\n") << int(errors::TypeMismatch);
        // The count must be whole, so 2.5 is a type mismatch, while a whole but out-of-range count
        // is an index error.
        QTest::newRow("count not whole")
            << QByteArray(head + "2.5\r\n") << int(errors::TypeMismatch);
        QTest::newRow("negative count")
            << QByteArray(head + "-1\r\n") << int(errors::IndexOutOfRange);
        QTest::newRow("count beyond the store")
            << QByteArray(head + "20001\r\n") << int(errors::IndexOutOfRange);
        // 1E300 reads as a number but lies far beyond the store, so it is an index error rather
        // than a type mismatch.
        QTest::newRow("absurd count")
            << QByteArray(head + "1E300\r\n") << int(errors::IndexOutOfRange);
        // A row with three fields instead of four is a type mismatch.
        QTest::newRow("missing field")
            << QByteArray(head + "0\r\n.1,.2,\r\n") << int(errors::TypeMismatch);
        // A row's four fields must lie on one line.
        QTest::newRow("row on two lines")
            << QByteArray(head + "0\r\n.1,.2\r\n,\r\n") << int(errors::TypeMismatch);
        // 1E999 overflows a double and gets its own error number.
        QTest::newRow("number beyond a double")
            << QByteArray(head + "0\r\n1E999,.2,,\r\n") << int(errors::Overflow);
        // A scale of 0 is refused as a type mismatch, and so is a dt of 0 in the next row.
        QTest::newRow("zero scale")
            << QByteArray("#TRUE#,#FALSE#\r\n0,\"1\"\r\n") << int(errors::TypeMismatch);
        QTest::newRow("unclosed quote")
            << QByteArray("#TRUE#,#FALSE#\r\n.1,\"1\r\n") << int(errors::TypeMismatch);
        QTest::newRow("header line with a text for a flag")
            << QByteArray("vrai,#FALSE#\r\n") << int(errors::TypeMismatch);
        QTest::newRow("zero dt") << QByteArray(
                                        "#TRUE#,#FALSE#\r\n.1,\"1\"\r\n1,2,3,4\r\n0,#FALSE#\r\n")
                                 << int(errors::TypeMismatch);
        // One byte past kMaxVidLineBytes is enough to refuse the line.
        QTest::newRow("endless line") << QByteArray(QByteArray(kMaxVidLineBytes + 1, '1') + "\r\n")
                                      << int(errors::TypeMismatch);
    }
    void refusesDamagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, error);
        QCOMPARE(errorOf(bytes), error);
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        auto readError = [](const QString& path) {
            try {
                readVidFile(path);
            } catch (const AppError& e) {
                return e.number();
            }
            return 0;
        };
        // A missing file, a missing folder and a folder given as a file each give their own
        // number.
        QCOMPARE(readError(dir.filePath(QStringLiteral("absent.vid"))), int(errors::FileNotFound));
        QCOMPARE(readError(dir.filePath(QStringLiteral("no/such.vid"))), int(errors::PathNotFound));
        QCOMPARE(readError(dir.path()), int(errors::DeviceIo));

        // A write that cannot happen leaves the file there as it was.
        const QString path = dir.filePath(QStringLiteral("kept.vid"));
        QVERIFY(writeFileBytes(path, "old"));
        int error = 0;
        try {
            // Writing into a missing folder throws PathNotFound, and kept.vid must still hold old
            // afterwards.
            writeVidFile(VidContents{}, dir.filePath(QStringLiteral("no/such.vid")));
        } catch (const AppError& e) {
            error = e.number();
        }
        QCOMPARE(error, int(errors::PathNotFound));
        QCOMPARE(readFileBytes(path), QByteArray("old"));
    }

    // The zoom items of the relative view.
    void zoomSequence()
    {
        RelativeZoom z;
        QList<int> factors;
        for (int i = 0; i < 4; ++i) {
            z.zoomIn();
            factors.append(z.factor);
        }
        // Each zoomIn doubles the factor up to 8; a further call leaves it at 8, with canZoomIn
        // off.
        QCOMPARE(factors, (QList<int>{2, 4, 8, 8}));
        QVERIFY(!z.canZoomIn);
        QVERIFY(z.canZoomOut);
        factors.clear();
        for (int i = 0; i < 3; ++i) {
            z.zoomOut();
            factors.append(z.factor);
            // Back from the largest, zooming in is possible again.
            QVERIFY(z.canZoomIn);
        }
        // Each zoomOut halves the factor back to 1, where canZoomOut turns off.
        QCOMPARE(factors, (QList<int>{4, 2, 1}));
        QVERIFY(!z.canZoomOut);
    }

    // Two presses 390 twips apart with s = 1/390 and f = 0.66: the squeeze of
    // x is undone.
    void distanceUndoesTheSqueeze()
    {
        // 390 twips x 1/390 = 1 unit in x, divided by f: 1 / 0.66 = 1.515.
        const double d = trajectoryDistance({1000, 500}, {1390, 500}, 1.0 / 390, 0.66);
        VERIFY_NEAR(d, 1 / 0.66, 1e-12);
        // A vertical distance is not divided by f: 390 x 1/390 = 1.
        VERIFY_NEAR(trajectoryDistance({0, 0}, {0, 390}, 1.0 / 390, 0.66), 1.0, 1e-12);
    }

    // The origin: the picked one where its coordinate is set, otherwise point
    // 1 of image 0; the redraw leaves it in the anchor for the exports.
    void originOfTheMeasurements()
    {
        const auto s = threeImages(true);
        // With no origin chosen, the origin is point 1 of image 0: (0.1, 0.5).
        QCOMPARE(acquisitionOrigin(*s), QPointF(0.1, 0.5));
        s->frame.chosenOriginX = 0.2;
        // Setting only chosenOriginX replaces x, while y still comes from image 0.
        QCOMPARE(acquisitionOrigin(*s), QPointF(0.2, 0.5));
        // The origin is copied into the anchor, and the chosen y is filled in.
        establishAcquisitionOrigin(*s);
        QCOMPARE(s->acquisition.anchorX, 0.2);
        QCOMPARE(s->acquisition.anchorY, 0.5);
        QCOMPARE(s->frame.chosenOriginY, 0.5);

        bool forget = true;
        // A raised flag is lowered and the chosen origin dropped, so the default origin returns.
        forgetOriginIfAsked(*s, forget);
        QVERIFY(!forget);
        QCOMPARE(acquisitionOrigin(*s), QPointF(0.1, 0.5));
    }

    void segmentLabel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<QString>("label");
        QTest::newRow("formatted") << QStringLiteral("0,5") << true << QStringLiteral("0,5 m");
        // Formatted labels keep at most two decimals: 1,125 rounds to 1,13, while 0,5 stays 0,5.
        QTest::newRow("three decimals")
            << QStringLiteral("1,125") << true << QStringLiteral("1,13 m");
        QTest::newRow("as typed") << QStringLiteral("1,125") << false << QStringLiteral("1,125 m");
        // 1.5 does not read as a number with the comma separator, so it is shown as typed.
        QTest::newRow("not a number") << QStringLiteral("1.5") << true << QStringLiteral("1.5 m");
    }
    void segmentLabel()
    {
        QFETCH(QString, typed);
        QFETCH(bool, formatted);
        QFETCH(QString, label);
        QCOMPARE(scaleSegmentLabel(typed, true, formatted), label);
    }
};

QTEST_GUILESS_MAIN(TstVidFile)
#include "tst_vidfile.moc"
