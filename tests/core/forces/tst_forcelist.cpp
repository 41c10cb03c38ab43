/*
 * Checks editing of the force list, the balance solver and the rows of the force table. Entries
 * are numbered from 1 and appended with appendForce; a removal shifts later entries down, and the
 * freed entry becomes the prepared one, whose colour the friction and spring vectors take.
 * solveTwoUnknowns splits the opposite of a sum along two directions given in degrees, and
 * refreshBalance stores the sum and the split in a ForceBalance. forceTableRows builds a Session's
 * table rows from its list, special forces and balance modes.
 */
#include "forces/BalanceSolver.h"
#include "forces/ForceListEditing.h"
#include "forces/ForceTableRows.h"
#include "shell/Session.h"
#include "support/Near.h"

#include <QtTest>
#include <cmath>

using namespace vortilo;

namespace {

// Appends a named force with pending -1, so the new entry takes list.nextColour, set here to the
// given colour. Its point is (px, px + 1), so moved entries can be told apart.
void put(ForceList& list, const char* name, double fx, double fy, float colour, double px)
{
    int pending = -1;
    ColourNumber forceColour = 0;
    list.nextColour = colour;
    const int i = appendForce(list, QString::fromLatin1(name), pending, forceColour);
    ForceEntry& force = list.at(i);
    force.fx = fx;
    force.fy = fy;
    force.pointX = px;
    force.pointY = px + 1;
}

}  // namespace

class TestForceList : public QObject {
    Q_OBJECT

private slots:
    void removingShiftsTheEntriesAbove();
    void findTakesTheLastMatchAndFullListIsTen();
    void pendingColourGoesToTheNewEntry();
    void twoUnknownsBalanceTheSum_data();
    void twoUnknownsBalanceTheSum();
    void parallelDirectionsHaveNoSolution_data();
    void parallelDirectionsHaveNoSolution();
    void tableRowsFollowTheModes();
};

void TestForceList::removingShiftsTheEntriesAbove()
{
    ForceList list;
    put(list, "A", 1, 0, 10, 100);
    put(list, "B", 2, 0, 20, 200);
    put(list, "C", 3, 0, 30, 300);
    // Removing entry 2 moves C from 3 to 2 with its colour, components and point.
    removeForce(list, 2);
    QCOMPARE(list.count, 2);
    QCOMPARE(list.at(1).name, QStringLiteral("A"));
    QCOMPARE(list.at(2).name, QStringLiteral("C"));
    QCOMPARE(list.at(2).colour, 30.0f);
    QCOMPARE(list.at(2).fx, 3.0);
    QCOMPARE(list.at(2).pointX, 300.0);
    QCOMPARE(list.at(2).pointY, 301.0);
    QCOMPARE(list.at(1).colour, 10.0f);
    // The freed entry is the prepared one: emptied, but keeping its colour
    // for the friction and spring vectors.
    QVERIFY(list.prepared().name.isEmpty());
    QCOMPARE(list.prepared().pointX, 0.0);
    QCOMPARE(list.prepared().colour, 30.0f);
    QCOMPARE(specialForceColour(list), ColourNumber(30));
    removeForce(list, 7);  // not in the list: nothing happens
    QCOMPARE(list.count, 2);
}

void TestForceList::findTakesTheLastMatchAndFullListIsTen()
{
    ForceList list;
    // Even i puts G and odd i puts F, so F sits at 2, 4, 6 and 8, and the last match is 8; a name
    // with no match gives 0.
    for (int i = 0; i < 9; ++i) put(list, i % 2 ? "F" : "G", 1, 1, 0, 0);
    QCOMPARE(findForce(list, QStringLiteral("F")), 8);
    QCOMPARE(findForce(list, QStringLiteral("P")), 0);
    QVERIFY(!forceListFull(list));
    // The tenth entry fills the list.
    put(list, "H", 1, 1, 0, 0);
    QVERIFY(forceListFull(list));
    QVERIFY(forceListFullMessage().contains(QStringLiteral("10")));
    // No free entry left: the special vectors take the colour of the next force.
    list.nextColour = 255;
    // With the list full, setting the special colour to 7 does not show: specialForceColour
    // returns list.nextColour.
    setSpecialForceColour(list, 7);
    QCOMPARE(specialForceColour(list), ColourNumber(255));
}

void TestForceList::pendingColourGoesToTheNewEntry()
{
    ForceList list;
    list.nextColour = 255;
    int pending = 65280;
    ColourNumber forceColour = 255;
    // The pending colour goes to this entry only and is then cleared to -1.
    const int i = appendForce(list, QStringLiteral("F1"), pending, forceColour);
    QCOMPARE(list.at(i).colour, 65280.0f);
    QCOMPARE(forceColour, ColourNumber(65280));
    QCOMPARE(pending, -1);
    const int j = appendForce(list, QStringLiteral("F2"), pending, forceColour);
    QCOMPARE(list.at(j).colour, 255.0f);
}

void TestForceList::twoUnknownsBalanceTheSum_data()
{
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<double>("angle1");
    QTest::addColumn<double>("angle2");
    QTest::addColumn<double>("sign1");  // which way each force acts along its direction
    QTest::addColumn<double>("sign2");
    // Worked case: for the sum (0, -10) and directions 30 and 150 degrees, 10 N along each gives
    // (0, 10), so both coefficients are positive.
    QTest::newRow("weight, 30 and 150") << 0.0 << -10.0 << 30.0 << 150.0 << 1.0 << 1.0;
    QTest::newRow("R along 240, 30 and 120") << 5.0 << 8.66 << 30.0 << 120.0 << -1.0 << -1.0;
    QTest::newRow("axes") << 3.0 << -4.0 << 0.0 << 90.0 << -1.0 << 1.0;
    QTest::newRow("negative angles") << -2.0 << 7.0 << -45.0 << -100.0 << 1.0 << 1.0;
    // 400 degrees acts as 40. A zero sum gives zero coefficients.
    QTest::newRow("over a turn") << 1.0 << 1.0 << 400.0 << 10.0 << -1.0 << 1.0;
    QTest::newRow("zero sum") << 0.0 << 0.0 << 30.0 << 120.0 << 0.0 << 0.0;
}

void TestForceList::twoUnknownsBalanceTheSum()
{
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(double, angle1);
    QFETCH(double, angle2);
    QFETCH(double, sign1);
    QFETCH(double, sign2);
    const auto x = solveTwoUnknowns({sx, sy}, angle1, angle2);
    QVERIFY(x);
    const double scale = std::max(1.0, std::hypot(sx, sy));
    // The two forces cancel the sum, within a tolerance scaled by its size.
    VERIFY_NEAR(x->first.x + x->second.x, -sx, 1e-12 * scale);
    VERIFY_NEAR(x->first.y + x->second.y, -sy, 1e-12 * scale);
    // Each force lies along its own direction, as the program draws it.
    const VectorComponents u1 = componentsFromPolar(1, angle1), u2 = componentsFromPolar(1, angle2);
    // The cross product with the unit direction is zero, so each force is parallel to its
    // direction; the coefficient's sign says whether it points along it or against it.
    VERIFY_NEAR(x->first.x * u1.y, x->first.y * u1.x, 1e-12 * scale);
    VERIFY_NEAR(x->second.x * u2.y, x->second.y * u2.x, 1e-12 * scale);
    // Coefficients within 1e-12 of zero count as zero.
    auto sign = [](double v) { return v > 1e-12 ? 1.0 : v < -1e-12 ? -1.0 : 0.0; };
    QCOMPARE(sign(x->coefficient1), sign1);
    QCOMPARE(sign(x->coefficient2), sign2);
}

void TestForceList::parallelDirectionsHaveNoSolution_data()
{
    QTest::addColumn<double>("angle1");
    QTest::addColumn<double>("angle2");
    // Directions that are equal, opposite, a whole turn apart or not finite leave no solution.
    QTest::newRow("equal") << 30.0 << 30.0;
    QTest::newRow("opposite") << 30.0 << 210.0;
    QTest::newRow("a turn apart") << -90.0 << 270.0;
    QTest::newRow("not finite") << qInf() << 30.0;
}

void TestForceList::parallelDirectionsHaveNoSolution()
{
    QFETCH(double, angle1);
    QFETCH(double, angle2);
    QVERIFY(!solveTwoUnknowns({0, -10}, angle1, angle2));
    ForceList list;
    put(list, "P", 0, -10, 0, 0);
    ForceBalance b;
    b.showTwoUnknowns = true;
    b.direction1 = angle1;
    b.direction2 = angle2;
    b.unknown1X = 99;
    // refreshBalance still computes the sum, and it sets the unknowns to zero rather than keeping
    // the old 99.
    refreshBalance(b, list);
    QCOMPARE(b.sumY, -10.0);
    QCOMPARE(b.unknown1X, 0.0);
    QCOMPARE(b.unknown2Y, 0.0);
}

void TestForceList::tableRowsFollowTheModes()
{
    Session s;
    put(s.forceList, "P", 0, -10, 0, 0);
    s.specialForces.springName = QStringLiteral("T");
    s.specialForces.springX = 2;
    s.specialForces.fluidName = QStringLiteral("Ff");  // zero: not defined, no row
    s.balance.showSum = true;
    s.balance.showUnknown = true;
    s.balance.showTwoUnknowns = true;
    s.balance.direction1 = 30;
    s.balance.direction2 = 150;
    // Expected order: list force P, spring T, sum S, the single balancing unknown X, then X1 and
    // X2 along the two directions.
    const auto rows = forceTableRows(s);
    QStringList names;
    for (const auto& r : rows) names << r.name;
    QCOMPARE(names, (QStringList{"P", "T", "S", "X", "X1", "X2"}));
    QCOMPARE(rows[0].angle, -90.0);
    QCOMPARE(rows[1].magnitude, 2.0);
    // X is the opposite of the sum (0, -10), so it points up at 90 degrees.
    QCOMPARE(rows[3].components.y, 10.0);
    QCOMPARE(rows[3].angle, 90.0);
    // X1 and X2 are the 10 N each of the 30 and 150 degree split; X2's x is 10 cos 150, about
    // -8.66.
    VERIFY_NEAR(rows[4].magnitude, 10, 1e-4);
    QCOMPARE(rows[4].angle, 30.0);
    QCOMPARE(rows[5].angle, 150.0);
    VERIFY_NEAR(rows[5].components.x, -8.66, 1e-2);
}

QTEST_GUILESS_MAIN(TestForceList)
#include "tst_forcelist.moc"
