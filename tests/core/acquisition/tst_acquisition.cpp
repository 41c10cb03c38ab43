/*
 * Checks acquisition helpers without a GUI. It covers the hand-over of measured points to a
 * TrajectoryStore with its finite-difference velocities and accelerations, the bounds of
 * MeasuredPoints, the export table's orientation, and the scale question answered through
 * ScriptedDialogs. Each test builds its own points and answers, so the tests share no state. The
 * store's arrays are read from index 1, and index j holds the point of image j - 1.
 */
#include "acquisition/AcquisitionExport.h"
#include "acquisition/HandOver.h"
#include "acquisition/ScaleQuestion.h"
#include "shell/ScriptedDialogs.h"
#include "support/Near.h"
#include <QtTest>

using namespace vortilo;

class TstAcquisition : public QObject {
    Q_OBJECT

private slots:
    // A ball falling from rest, pointed every 0.04 s: the differences give
    // back v = g t and a = g inside the series (y up after the hand-over).
    void freeFallGivesGravity()
    {
        const double dt = 0.04, g = 9.8;
        MeasuredPoints points;
        for (int i = 0; i < 10; ++i) {
            const double t = i * dt;
            PointedImage* p = points.edit(i);
            p->x1 = 0.5;
            // Point 0 lies at (0.5, 0.1), the last two arguments given to relativePositions, so it
            // lands at y = 0 in the store.
            p->y1 = 0.1 + g * t * t / 2;
        }
        TrajectoryStore t;
        handOverPositions(t, relativePositions(points, PointChoice::First, 10, 0.5, 0.1), dt);
        QCOMPARE(t.pointCount, 10);
        QVERIFY(t.measured);
        QCOMPARE(t.y[1], 0.0);
        for (int j = 2; j < 10; ++j) {
            // Index j holds time (j - 1) dt, where the central difference of a parabola is exact;
            // at j = 2, -9.8 × 0.04 = -0.392.
            VERIFY_NEAR(t.vy[std::size_t(j)], -g * (j - 1) * dt, 1e-9);
            QCOMPARE(t.vx[std::size_t(j)], 0.0);
        }
        // Acceleration is checked only from 3 to 8, away from the ends where the differences are
        // one-sided.
        for (int j = 3; j < 9; ++j) VERIFY_NEAR(t.ay[std::size_t(j)], -g, 1e-9);
        // The ends: forward at 1, backward at the last point.
        VERIFY_NEAR(t.vy[1], -(t.y[2] - t.y[1]) / dt, 1e-12);
        // The last point has no later neighbour, so its velocity is the backward difference
        // between points 9 and 10.
        VERIFY_NEAR(t.vy[10], -(t.y[10] - t.y[9]) / dt, 1e-12);
    }

    void shortSeries_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one point") << 1;
        QTest::newRow("two points") << 2;
        QTest::newRow("none") << 0;
    }
    void shortSeries()
    {
        QFETCH(int, count);
        std::vector<RelativePosition> positions;
        for (int i = 0; i < count; ++i) positions.push_back({0.1 * i, 0.0});
        TrajectoryStore t;
        handOverPositions(t, positions, 0.1);
        QCOMPARE(t.pointCount, count);
        for (double v : t.vx) QVERIFY(std::isfinite(v));
        // With two points, 0.1 m in 0.1 s gives 1 m/s at both ends, from the single difference
        // there is.
        if (count == 2) {
            VERIFY_NEAR(t.vx[1], 1.0, 1e-12);
            VERIFY_NEAR(t.vx[2], 1.0, 1e-12);
        }
    }

    void storeIsBounded()
    {
        MeasuredPoints points;
        // kMaxImages - 1 is the last index edit accepts; past it, and below zero, it returns
        // nullptr.
        QVERIFY(points.edit(MeasuredPoints::kMaxImages - 1));
        QCOMPARE(points.edit(MeasuredPoints::kMaxImages), nullptr);
        QCOMPARE(points.edit(-1), nullptr);
        // Past the bound, at still returns a point, with x1 = 0.
        QCOMPARE(points.at(MeasuredPoints::kMaxImages + 5).x1, 0.0);
    }

    void exportRowsFollowTheOrientation_data()
    {
        QTest::addColumn<bool>("yAxisDown");
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<double>("expectedY");
        QTest::newRow("y up") << false << false << -0.25;
        QTest::newRow("y down") << true << false << 0.25;
        QTest::newRow("two points") << false << true << -0.25;
    }
    void exportRowsFollowTheOrientation()
    {
        QFETCH(bool, yAxisDown);
        QFETCH(bool, twoPoints);
        QFETCH(double, expectedY);
        MeasuredPoints points;
        *points.edit(0) = {1.0, 1.0, 2.0, 2.0};
        *points.edit(1) = {1.5, 1.25, 2.5, 2.25};
        AcquisitionState a;
        a.yAxisDown = yAxisDown;
        a.twoPoints = twoPoints;
        const ExportTable table =
            acquisitionTable(points, a, {ExportSource::VideoWindow, 1, 0.04, 1.0, 1.0});
        QCOMPARE(table.rowCount(), qsizetype(2));
        // The second point adds its own x and y columns to time, x and y.
        QCOMPARE(table.columnCount(), twoPoints ? 5 : 3);
        QCOMPARE(table.row(0)[1], 0.0);
        VERIFY_NEAR(table.row(1)[0], 0.04, 1e-15);
        // x is measured from the first point of image 0: 1.5 - 1.0 = 0.5.
        QCOMPARE(table.row(1)[1], 0.5);
        // 1.25 - 1.0 = 0.25, negated unless yAxisDown, so -0.25 with y up.
        QCOMPARE(table.row(1)[2], expectedY);
        // The second point is measured from point 1 of image 0, not from its own first position:
        // 2.25 - 1.0 = 1.25.
        if (twoPoints) QCOMPARE(table.row(1)[4], yAxisDown ? 1.25 : -1.25);
    }

    void scaleQuestion_data()
    {
        QTest::addColumn<double>("segment");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("message");
        // 0,5 uses the decimal comma: 0.5 m over 400 units gives 0.00125 m per unit.
        QTest::newRow("accepted") << 400.0 << QStringList{"0,5"} << 0.5 / 400 << QString();
        // A zero-length segment is refused before any question, so no answer is queued and the
        // message is the only outcome.
        QTest::newRow("zero length")
            << 0.0 << QStringList{} << 0.0 << "Saisie de l'échelle incorrecte. Recommencer !";
        QTest::newRow("point") << 400.0 << QStringList{"0.5"} << 0.0
                               << "Utiliser la virgule au lieu du point";
        QTest::newRow("zero") << 400.0 << QStringList{"0"} << 0.0 << "Réessayer";
        QTest::newRow("letters") << 400.0 << QStringList{"abc"} << 0.0 << "Réessayer";
        // A null QString marks a cancelled dialog, which gives no answer and no message.
        QTest::newRow("cancel") << 400.0 << QStringList{QString()} << 0.0 << QString();
    }
    void scaleQuestion()
    {
        QFETCH(double, segment);
        QFETCH(QStringList, answers);
        QFETCH(double, scale);
        QFETCH(QString, message);
        ScriptedDialogs d;
        for (const QString& a : answers) {
            if (a.isNull())
                d.queueInputCancel();
            else
                d.queueInput(a);
        }
        const auto answer = askScale(d, DisplayFormats{}, true, segment);
        // A scale of 0 in a row means no answer is expected.
        QCOMPARE(answer.has_value(), scale != 0);
        if (answer) {
            QCOMPARE(answer->metresPerUnit, scale);
            QCOMPARE(answer->lengthText, answers.first());
        }
        // Only the first message shown is compared; an empty expected message means none was
        // shown.
        QCOMPARE(d.messages().empty() ? QString() : d.messages().front().text, message);
    }
};

QTEST_APPLESS_MAIN(TstAcquisition)
#include "tst_acquisition.moc"
