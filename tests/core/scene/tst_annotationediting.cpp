/*
 * Checks the annotation editing functions against fixed stores. Each store keeps a prepared slot
 * at index count, which holds the colour, and for circles the kind, that the next new object
 * takes. The tests check that removal shifts that slot down with the rest, and that adding an
 * object copies only those fields forward into the new prepared slot. They also check that placing
 * a text applies a pending colour once, that full or damaged stores are refused, and how
 * circleRadius shortens a radius at the edges of the area and counts each cut.
 */
#include "scene/AnnotationEditing.h"
#include "shell/ScriptedDialogs.h"
#include "support/Near.h"

#include <QtTest>

using namespace vortilo;

class TestAnnotationEditing : public QObject {
    Q_OBJECT

private slots:
    void removalShiftsTheLaterSlots();
    void removalRefusesWhatIsNotThere_data();
    void removalRefusesWhatIsNotThere();
    void newObjectPreparesTheNextSlot();
    void textTakesPendingColourAndCanvasFont();
    void fullStoreIsRefused();
    void circleRadius_data();
    void circleRadius();
};

void TestAnnotationEditing::removalShiftsTheLaterSlots()
{
    ShapeStore<Segment, 51> store;
    // Each of the three segments gets x1 and colour equal to its index, so after the removal the
    // survivors can be told apart by either field.
    for (int i = 0; i < 3; ++i) store.items[std::size_t(i)] = {double(i), 0, 0, 0, i};
    // Slot 3 is one past the last counted segment: it is the prepared slot, not a stored object.
    store.items[3].colour = 255;  // the prepared slot
    store.count = 3;
    // Removing index 1 moves slots 2 and 3 down by one, giving x1 values 0 and 2 and bringing the
    // prepared colour 255 into slot 2.
    QVERIFY(removeAnnotation(store, 1));
    QCOMPARE(store.count, 2);
    QCOMPARE(store.items[0].x1, 0.0);
    QCOMPARE(store.items[1].x1, 2.0);
    QCOMPARE(store.items[1].colour, 2);
    // The prepared colour moved down with the rest.
    QCOMPARE(store.items[2].colour, 255);
}

void TestAnnotationEditing::removalRefusesWhatIsNotThere_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    // With count 3, index 3 is the first unused slot, so it must be refused like any index past
    // the end.
    QTest::newRow("past the last") << 3 << 3;
    QTest::newRow("negative") << 3 << -1;
    QTest::newRow("empty store") << 0 << 0;
    // A count of 40 exceeds the 21 slots of the store used below, so even index 2, which is below
    // the count, is refused.
    QTest::newRow("damaged count") << 40 << 2;
}

void TestAnnotationEditing::removalRefusesWhatIsNotThere()
{
    QFETCH(int, count);
    QFETCH(int, index);
    ShapeStore<TextShape, 21> store;
    store.count = count;
    // Marks the slot after the index, and slot 0 for index -1; the min keeps the write within the
    // last slot, 20.
    store.items[std::size_t(std::min(index + 1, 20))].text = QStringLiteral("suivant");
    QVERIFY(!removeAnnotation(store, index));
    // A refused removal must leave the count exactly as it was, including the out-of-range 40.
    QCOMPARE(store.count, count);
}

void TestAnnotationEditing::newObjectPreparesTheNextSlot()
{
    AnnotationStores a;
    // Only slot 0 is primed, so whatever reaches slots 1 and 2 must have been carried forward by
    // addCircle.
    a.circles.items[0].colour = 255;
    a.circles.items[0].kind = -1;
    a.circles.items[0].startAngle = 1;
    a.circles.items[0].endAngle = 2;
    // addCircle returns the index of the slot it filled and then prepares the next one from it.
    QCOMPARE(addCircle(a, QPointF(100, 200), 0.5), 0);
    QCOMPARE(addCircle(a, QPointF(300, 200), 0.25), 1);
    QCOMPARE(a.circles.count, 2);
    const CircleShape& second = a.circles.items[1];
    QCOMPARE(second.colour, 255.0f);
    QCOMPARE(second.kind, -1);
    QCOMPARE(second.radius, 0.25f);
    // After the second circle the prepared colour has moved on again, to slot 2.
    QCOMPARE(a.circles.items[2].colour, 255.0f);

    a.rectangles.items[0].colour = 65535;
    addRectangle(a, QPointF(1, 2), QPointF(3, 4));
    QCOMPARE(a.rectangles.items[1].colour, 65535);
    QCOMPARE(a.rectangles.items[1].x2, 0.0);  // nothing else carried over
}

void TestAnnotationEditing::textTakesPendingColourAndCanvasFont()
{
    AnnotationStores a;
    FontChoice font;
    font.name = QStringLiteral("Courier");
    font.size = 12;
    font.underline = true;
    a.texts.items[0].colour = 128;
    QCOMPARE(placeText(a, QPointF(10, 20), QStringLiteral("un"), font), 0);
    QCOMPARE(a.texts.items[0].colour, 128);
    QCOMPARE(a.texts.items[0].fontName, QStringLiteral("Courier"));
    QVERIFY(a.texts.items[0].underline);

    // A pending colour set here must override the colour already prepared in slot 1.
    a.pendingColour = 255;
    placeText(a, QPointF(10, 40), QStringLiteral("deux"), font);
    QCOMPARE(a.texts.items[1].colour, 255);
    QCOMPARE(a.texts.items[1].colourChoice, 255);
    // The pending colour is spent on one text: it is reset to -1 after use.
    QCOMPARE(a.pendingColour, -1);
    // The next text keeps the last colour and choice until Couleur again.
    QCOMPARE(a.texts.items[2].colour, 255);
    QCOMPARE(a.texts.items[2].colourChoice, 255);
}

void TestAnnotationEditing::fullStoreIsRefused()
{
    AnnotationStores a;
    // With 20 texts the text store counts as full.
    a.texts.count = 20;
    ScriptedDialogs dialogs;
    // The refusal shows one message, titled with the string passed in; for a store that is not
    // full it returns false and shows nothing, so the message list ends with one entry.
    QVERIFY(refuseFullAnnotationStore(dialogs, a, AnnotationKind::Text, QStringLiteral("Texte")));
    // placeText on the full store returns -1 and leaves the count at 20.
    QCOMPARE(placeText(a, QPointF(), QStringLiteral("x"), FontChoice{}), -1);
    QCOMPARE(a.texts.count, 20);
    QVERIFY(
        !refuseFullAnnotationStore(dialogs, a, AnnotationKind::Segment, QStringLiteral("Ligne")));
    QCOMPARE(int(dialogs.messages().size()), 1);
    QCOMPARE(dialogs.messages().front().title, QStringLiteral("Texte"));
    a.segments.count = -3;  // damaged: no slot to write to
    QCOMPARE(addSegment(a, QPointF(), QPointF()), -1);
}

void TestAnnotationEditing::circleRadius_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<double>("units");
    QTest::addColumn<int>("cuts");
    // Area 1000..11700 x 900..7200, 50 units kept free inside.
    QTest::newRow("free") << QPointF(5000, 4000) << QPointF(5500, 9000) << 500.0 << 0;
    // Distance 1000, but the right limit is 11700 - 50 = 11650, which leaves 650 from the centre
    // at 11000: one cut.
    QTest::newRow("right") << QPointF(11000, 4000) << QPointF(12000, 4000) << 650.0 << 1;
    // Distance 1450; the left limit 1050 leaves 1550 - 1050 = 500: one cut.
    QTest::newRow("left") << QPointF(1550, 4000) << QPointF(3000, 4000) << 500.0 << 1;
    QTest::newRow("bottom then top stays")
        << QPointF(5000, 6900) << QPointF(6000, 6900) << 250.0 << 1;
    // Distance 2800 is cut to 1200 - 1050 = 150 by the left side, then to 1000 - 950 = 50 by the
    // top: two cuts.
    QTest::newRow("several sides") << QPointF(1200, 1000) << QPointF(4000, 1000) << 50.0 << 2;
}

void TestAnnotationEditing::circleRadius()
{
    QFETCH(QPointF, centre);
    QFETCH(QPointF, at);
    QFETCH(double, units);
    QFETCH(int, cuts);
    WorldFrame f;
    int counted = 0;
    // circleRadius returns metres, so dividing by the frame's metresPerUnit gives back the area
    // units of the table.
    VERIFY_NEAR(vortilo::circleRadius(f, centre, at, counted) / f.metresPerUnit, units, 1e-9);
    QCOMPARE(counted, cuts);
}

QTEST_MAIN(TestAnnotationEditing)
#include "tst_annotationediting.moc"
