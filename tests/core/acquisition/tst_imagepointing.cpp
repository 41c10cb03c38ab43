#include "acquisition/ImagePointing.h"
#include "shell/Session.h"
#include <QtTest>
#include <set>

using namespace vortilo;

namespace {

// A sequence img01..img05 whose pictures the test lists.
struct Fixture {
    Session s;
    ImagePointing p{s};
    std::set<int> there = {1, 2, 3, 4, 5};
    PictureFiles files{[this](int n) { return there.count(n) > 0; },
                       [this](int n) { return there.upper_bound(n) != there.end(); }};

    Fixture()
    {
        s.params.dt = 0.04;
        p.open(parseSequenceName("/d/img01.bmp"));
        p.setScale({0.001, "1"}, {});
    }
    // Image 0 at (100, 200), then one click per picture, 10 units apart.
    void pointImages(int count)
    {
        p.startOrigin();
        p.press({100, 200});
        for (int i = 1; i < count; ++i) {
            p.next(files);
            p.press({100.0 + 10 * i, 200});
        }
    }
};

}  // namespace

class TstImagePointing : public QObject {
    Q_OBJECT

private slots:
    // Images 0..4 fill points 1..5 of the trajectory, from image 0, with a
    // velocity at the last one; handing over again takes the same five.
    void handOverTwiceTakesTheSameImages()
    {
        Fixture f;
        f.pointImages(5);
        QCOMPARE(f.p.lastIndex(), 4);
        f.s.comparison.active = true;
        f.p.handOver(PointChoice::First);
        QVERIFY(!f.s.comparison.active);
        QCOMPARE(f.s.trajectory.pointCount, 5);
        QVERIFY(f.s.trajectory.measured);
        QCOMPARE(f.s.trajectory.x[1], 0.0);
        QVERIFY(qFuzzyCompare(f.s.trajectory.x[5], 0.04));
        QVERIFY(qFuzzyCompare(f.s.trajectory.vx[5], 0.01 / 0.04));
        f.p.handOver(PointChoice::First);
        QCOMPARE(f.s.trajectory.pointCount, 5);
    }

    // A picture shown with "&Suivant" but not pointed adds no point.
    void unpointedLastPictureIsNotHandedOver()
    {
        Fixture f;
        f.pointImages(3);
        f.p.next(f.files);
        QCOMPARE(f.p.lastIndex(), 3);
        f.p.handOver(PointChoice::First);
        QCOMPARE(f.s.trajectory.pointCount, 3);
        QCOMPARE(f.p.exportTable().rowCount(), 3);
    }

    // One click per picture: a second one records nothing until Suivant.
    void oneClickPerPicture()
    {
        Fixture f;
        f.pointImages(2);
        const PictureClick again = f.p.press({500, 500});
        QVERIFY(again.kind == PictureClick::Kind::Nothing);
        QVERIFY(qFuzzyCompare(f.s.measuredPoints.at(1).x1, 0.11));
    }

    // Two points: the picture moves on after point 2 only.
    void twoPointsPerPicture()
    {
        Fixture f;
        f.p.setTwoPoints(true);
        f.p.startOrigin();
        QVERIFY(f.p.press({100, 100}).point == PointChoice::First);
        QCOMPARE(f.p.currentImage(), 0);
        QVERIFY(f.p.press({300, 100}).point == PointChoice::Second);
        QCOMPARE(f.p.currentImage(), 1);
        f.p.next(f.files);
        f.p.press({110, 100});
        QCOMPARE(f.p.currentImage(), 1);
        f.p.press({310, 100});
        QCOMPARE(f.p.currentImage(), 2);
        QVERIFY(qFuzzyCompare(f.s.measuredPoints.at(1).x2, 0.31));
        QVERIFY(qFuzzyCompare(f.p.readout(1, PointChoice::Second).x, 0.21));
    }

    // The last picture and a gap: the window stays, and tells a gap apart.
    void stopsAtTheEndAndAtAGap()
    {
        Fixture f;
        f.pointImages(5);
        PictureStep step = f.p.next(f.files);
        QVERIFY(step.stayed);
        QCOMPARE(step.missingNumber, -1);
        QCOMPARE(step.number, 5);
        QCOMPARE(f.p.currentImage(), 4);

        Fixture g;
        g.there.erase(3);
        g.pointImages(2);
        step = g.p.next(g.files);
        QVERIFY(step.stayed);
        QCOMPARE(step.missingNumber, 3);
        QCOMPARE(g.p.imageNumber(), 2);
        QCOMPARE(g.p.currentImage(), 1);
    }

    // Restored from its icon, the window shows the last image reached: the
    // number opened plus the last index (the sequence starts at 1 here).
    void restoreShowsTheLastImage()
    {
        Fixture f;
        f.pointImages(4);
        f.p.previous(f.files);
        f.p.previous(f.files);
        QCOMPARE(f.p.restoredNumber(), 4);
        QCOMPARE(f.p.currentImage(), 3);
    }

    // Précédent after a click that moved the index on still shows the
    // picture before the one shown, and corrects it without advancing.
    void previousCorrectsTheImageShown()
    {
        Fixture f;
        f.pointImages(4);
        const PictureStep step = f.p.previous(f.files);
        QCOMPARE(step.number, 3);
        QCOMPARE(f.p.currentImage(), 2);
        f.p.press({999, 200});
        QVERIFY(qFuzzyCompare(f.s.measuredPoints.at(2).x1, 0.999));
        QCOMPARE(f.p.currentImage(), 2);
        QCOMPARE(f.p.lastIndex(), 3);
    }
};

QTEST_APPLESS_MAIN(TstImagePointing)
#include "tst_imagepointing.moc"
