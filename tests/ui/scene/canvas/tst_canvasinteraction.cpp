/*
 * Drives CanvasInteraction through CanvasFixture's synthetic pointer events and checks where each
 * event goes and what state it leaves. Recorded installs one Recorder per pointer flag, and all of
 * them append "Flag.event" to one shared list. A data row's expected string therefore spells the
 * exact order of handler calls for a given set of modes. The other tests install one purpose-built
 * handler, or none, and then read the gesture, selection and mode state, the status prompt, popup
 * signals, the fixture's beep count or surface pixels. State is set directly on the session and
 * canvas before the first event, since each event reads it as it arrives.
 */
#include "ui/scene/canvas/CanvasFixture.h"
#include "ui/shell/MenuTable.h"

#include "render/QtColour.h"
#include "render/Surface.h"
#include "shell/AppError.h"

#include <QMenu>
#include <QSignalSpy>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// Indexed by the integer value of PointerFlag. Recorded pairs kFlagNames[i] with PointerFlag(i),
// so this order must follow the enum's order or the log will name the wrong flag.
const char* const kFlagNames[kPointerFlagCount] = {
    "Segment", "Rectangle", "Circle", "Freehand", "Eraser",    "Text",    "Origin",   "NewOrigin",
    "Zoom",    "Velocity",  "Field",  "Force",    "ForceDrag", "Measure", "Distance", "Angle"};

// Logs every call it gets as "Flag.event".
struct Recorder : GestureHandler {
    QString name;
    // Not owned: it points at the fixture's shared list. It must be set before the first event,
    // since every override dereferences it.
    QStringList* log = nullptr;
    // Stays -1 until a press arrives; press copies the event's nearest trajectory point so a test
    // can read what the canvas computed.
    int nearest = -1;
    void press(CanvasInteraction&, GestureEvent& e) override
    {
        log->append(name + QStringLiteral(".press"));
        nearest = e.nearestPoint;
    }
    void move(CanvasInteraction&, GestureEvent&) override
    {
        log->append(name + QStringLiteral(".move"));
    }
    void release(CanvasInteraction&, GestureEvent&) override
    {
        log->append(name + QStringLiteral(".release"));
    }
};

// A fixture with a recorder under every flag.
struct Recorded : CanvasFixture {
    // One list for all recorders, so the entries keep the order in which the canvas called them,
    // across flags.
    QStringList log;
    // Owns the recorders, while the canvas only holds the raw pointers given to addHandler. The
    // vector index equals the flag value, which recorder() relies on.
    std::vector<std::unique_ptr<Recorder>> recorders;
    Recorded()
    {
        for (int i = 0; i < kPointerFlagCount; ++i) {
            auto r = std::make_unique<Recorder>();
            r->name = QString::fromLatin1(kFlagNames[i]);
            r->log = &log;
            // Every pointer flag gets a handler, so any dispatch at all shows up in the log.
            canvas->addHandler(PointerFlag(i), r.get());
            recorders.push_back(std::move(r));
        }
    }
    Recorder& recorder(PointerFlag f) { return *recorders[std::size_t(f)]; }
    // Clears every mode first, so only the listed flags are on. The flags arrive as ints because
    // the data columns store them that way.
    void setModes(const QList<int>& flags)
    {
        canvas->modes().clearAll();
        for (int f : flags) canvas->modes().flag(PointerFlag(f)) = true;
    }
    // Points at canvas positions (canvas units), stored in metres.
    void setTrajectory(const QList<QPointF>& points)
    {
        // Canvas units become metres by this factor. With metresPerUnit 0.5, a point at (2000,
        // 3000) is stored as (1000, 1500).
        const double s = session().frame.metresPerUnit;
        session().trajectory.resize(int(points.size()));
        for (int i = 0; i < points.size(); ++i) {
            // The trajectory is filled from index 1: the first point goes to slot 1, and slot 0 is
            // never written here.
            session().trajectory.x[std::size_t(i + 1)] = points[i].x() * s;
            session().trajectory.y[std::size_t(i + 1)] = points[i].y() * s;
        }
        // pointCount is set on its own after the resize; the resize does not set it.
        session().trajectory.pointCount = int(points.size());
    }
};

// Throws an error for its first `failures` moves.
struct Failing : GestureHandler {
    // The post-decrement in move compares the old value. With failures 1, the first move throws,
    // and the second sees 0 and returns normally.
    int failures = 0;
    int error = errors::IndexOutOfRange;
    // Counts every move, including those that throw, so a retried move counts twice.
    int calls = 0;
    void move(CanvasInteraction&, GestureEvent&) override
    {
        ++calls;
        if (failures-- > 0) throw AppError(error);
    }
};

// Converts to ints for the QList<int> data columns; setModes converts them back.
QList<int> flags(std::initializer_list<PointerFlag> list)
{
    QList<int> out;
    for (PointerFlag f : list) out.append(int(f));
    return out;
}

}  // namespace

class TestCanvasInteraction : public QObject {
    Q_OBJECT

private slots:
    void dispatchFollowsTheModes_data();
    void dispatchFollowsTheModes();
    void pressSetsTheAnchor_data();
    void pressSetsTheAnchor();
    void rightClick_data();
    void rightClick();
    void popupMenuOpens();
    void selectionTakesTheLeftPress();
    void textFollowsThePointer();
    void pointToolsFindTheNearestPoint_data();
    void pointToolsFindTheNearestPoint();
    void failingHandler_data();
    void failingHandler();
    void rubberBandIsErasedInTheBackground();
    void releaseRedrawsTheOriginMarker();
    void armShowsThePrompt();
};

// Each row sets the modes, the trajectory size, its measured flag and the pending text. It then
// names the handler calls expected for one fixed gesture; an empty expectation means no handler
// was called at all.
void TestCanvasInteraction::dispatchFollowsTheModes_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<QString>("pendingText");
    QTest::addColumn<QString>("expected");

    using F = PointerFlag;
    // A non-empty pending text is given to nearly every row so the Text handler can take a press.
    // One row passes an empty string to show that the press is then skipped.
    const QString text = QStringLiteral("Mouvement");
    // The gesture: a move with the button up, a press, a drag, the release.
    QTest::newRow("no mode") << QList<int>() << 0 << false << text << "";
    // Only the drag move and the release reach Segment; neither the button-up move nor the press
    // appears.
    QTest::newRow("segment") << flags({F::Segment}) << 0 << false << text
                             << "Segment.move Segment.release";
    QTest::newRow("rectangle") << flags({F::Rectangle}) << 0 << false << text
                               << "Rectangle.move Rectangle.release";
    // Circle also gets the button-up move, hence two moves before its release.
    QTest::newRow("circle follows the pointer without a gesture")
        << flags({F::Circle}) << 0 << false << text << "Circle.move Circle.move Circle.release";
    // With Freehand and Eraser both on, only one Freehand.move appears: no press, no release and
    // nothing for Eraser.
    QTest::newRow("freehand has no release")
        << flags({F::Freehand, F::Eraser}) << 0 << false << text << "Freehand.move";
    QTest::newRow("zoom") << flags({F::Zoom}) << 0 << false << text << "Zoom.move Zoom.release";
    QTest::newRow("initial velocity")
        << flags({F::Velocity}) << 0 << false << text << "Velocity.move Velocity.release";
    QTest::newRow("electric field")
        << flags({F::Field}) << 0 << false << text << "Field.move Field.release";
    // With Force and Segment on, Segment sees the drag move, then Force takes a move and the
    // release, so Segment gets no release.
    QTest::newRow("force ends the release before the drawing tools")
        << flags({F::Force, F::Segment}) << 0 << false << text
        << "Segment.move Force.move Force.release";
    QTest::newRow("force move comes first") << flags({F::ForceDrag, F::Zoom}) << 0 << false << text
                                            << "Zoom.move ForceDrag.release Zoom.release";
    // Rows with Measure use three trajectory points. A bare Measure, like the energy row with no
    // points, gets both moves and the release.
    QTest::newRow("position tool")
        << flags({F::Measure}) << 3 << false << text << "Measure.move Measure.move Measure.release";
    // Adding Velocity or Field to Measure adds a press between the two moves, still on Measure and
    // never on Velocity or Field.
    QTest::newRow("velocity tool takes the press, not the vector")
        << flags({F::Measure, F::Velocity}) << 3 << false << text
        << "Measure.move Measure.press Measure.move Measure.release";
    QTest::newRow("acceleration tool") << flags({F::Measure, F::Field}) << 3 << false << text
                                       << "Measure.move Measure.press Measure.move Measure.release";
    QTest::newRow("energy tool without points")
        << flags({F::Measure, F::Rectangle}) << 0 << false << text
        << "Measure.move Measure.move Measure.release";
    // Origin and the pending text both take the press, Origin first; neither gets moves or a
    // release.
    QTest::newRow("origin then pending text")
        << flags({F::Origin, F::Text}) << 0 << false << text << "Origin.press Text.press";
    QTest::newRow("text without a typed text") << flags({F::Text}) << 0 << false << QString() << "";
    QTest::newRow("pending text placed whatever the tool")
        << flags({F::Text, F::Segment}) << 0 << false << text
        << "Text.press Segment.move Segment.release";
    // NewOrigin alone takes the press. With a measured trajectory of three points, Origin takes it
    // instead.
    QTest::newRow("new origin ends the press")
        << flags({F::NewOrigin, F::Origin}) << 0 << false << text << "NewOrigin.press";
    QTest::newRow("no new origin on a measured trajectory")
        << flags({F::NewOrigin, F::Origin}) << 3 << true << text << "Origin.press";
}

// The gesture is one fixture call per step: a button-up move at (5000, 5000), a press at the
// anchor (3000, 3000), a drag to (4000, 3500) and the release there.
void TestCanvasInteraction::dispatchFollowsTheModes()
{
    QFETCH(QList<int>, modes);
    QFETCH(int, points);
    QFETCH(bool, measured);
    QFETCH(QString, pendingText);
    QFETCH(QString, expected);

    Recorded f;
    // All points sit at (4000, 4000); with points 0 the list is empty and the trajectory has no
    // points.
    f.setTrajectory(QList<QPointF>(points, QPointF(4000, 4000)));
    f.session().trajectory.measured = measured;
    f.session().annotations.pendingText = pendingText;
    f.setModes(modes);

    const QPointF anchor(3000, 3000), end(4000, 3500);
    f.moveTo(QPointF(5000, 5000));
    f.press(anchor);
    // The press starts a gesture in every row, even with no mode on, and takes the press point as
    // anchor.
    QVERIFY(f.canvas->gesture().gestureActive);
    QCOMPARE(f.canvas->gesture().anchor, anchor);
    f.moveTo(end);
    f.release(end);
    // Joined with single spaces to match the expected strings.
    QCOMPARE(f.log.join(QLatin1Char(' ')), expected);

    // Whatever the mode, the release ends the gesture: the next press takes
    // a fresh anchor.
    const GestureState& g = f.canvas->gesture();
    QVERIFY(!g.gestureActive);
    // The release zeroes the anchor after copying it into previousAnchor, and circleMode is off
    // afterwards.
    QCOMPARE(g.anchor, QPointF(0, 0));
    QCOMPARE(g.previousAnchor, anchor);
    QVERIFY(!f.canvas->modes().circleMode);
}

// The press is held inside the drawing area, and the fixture counts one beep per clamped
// coordinate. (1020, 3000) moves to x 1050 with one beep, (11690, 7190) to (11650, 7150) with two,
// and (200, 100) to (1050, 950) with two. With an anchor of (2000, 0) only the zero y is replaced,
// by 3000, while the surface's current point is still the press.
void TestCanvasInteraction::pressSetsTheAnchor_data()
{
    QTest::addColumn<QPointF>("anchorBefore");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPointF>("anchor");
    QTest::addColumn<QPointF>("current");  // the canvas current point: the clamped press
    QTest::addColumn<int>("beeps");

    QTest::newRow("inside") << QPointF() << QPointF(3000, 3000) << QPointF(3000, 3000)
                            << QPointF(3000, 3000) << 0;
    QTest::newRow("near the left border")
        << QPointF() << QPointF(1020, 3000) << QPointF(1050, 3000) << QPointF(1050, 3000) << 1;
    QTest::newRow("near a corner, two beeps")
        << QPointF() << QPointF(11690, 7190) << QPointF(11650, 7150) << QPointF(11650, 7150) << 2;
    QTest::newRow("outside the area")
        << QPointF() << QPointF(200, 100) << QPointF(1050, 950) << QPointF(1050, 950) << 2;
    // Each coordinate of the anchor is tested for 0 on its own.
    QTest::newRow("x already set") << QPointF(2000, 0) << QPointF(3000, 3000) << QPointF(2000, 3000)
                                   << QPointF(3000, 3000) << 0;
}

void TestCanvasInteraction::pressSetsTheAnchor()
{
    QFETCH(QPointF, anchorBefore);
    QFETCH(QPointF, at);
    QFETCH(QPointF, anchor);
    QFETCH(QPointF, current);
    QFETCH(int, beeps);

    CanvasFixture f;
    // Set before the press so a row can start from a partly set anchor.
    f.canvas->gesture().anchor = anchorBefore;
    f.press(at);
    QCOMPARE(f.canvas->gesture().anchor, anchor);
    QCOMPARE(f.window->surface().currentPosition(), current);
    QCOMPARE(f.beeps, beeps);
}

// popup names the menu entry expected in the popup signal, or is empty when the right click must
// request none. It is mnufich with no trajectory points and mnuoutils with five.
void TestCanvasInteraction::rightClick_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("popup");

    using F = PointerFlag;
    QTest::newRow("idle, no trajectory") << QList<int>() << 0 << false << "mnufich";
    QTest::newRow("idle, with a trajectory") << QList<int>() << 5 << false << "mnuoutils";
    QTest::newRow("origin mode is left to the menu")
        << flags({F::Origin}) << 0 << false << "mnufich";
    // Tool rows and the blinking selection take the right click themselves, so no popup is
    // requested.
    QTest::newRow("zoom") << flags({F::Zoom}) << 0 << false << "";
    QTest::newRow("measuring tool") << flags({F::Measure, F::Distance}) << 5 << false << "";
    QTest::newRow("segment") << flags({F::Segment}) << 0 << false << "";
    QTest::newRow("initial velocity") << flags({F::Velocity}) << 0 << false << "";
    QTest::newRow("force") << flags({F::Force}) << 0 << false << "";
    QTest::newRow("blinking selection") << QList<int>() << 0 << true << "";
}

void TestCanvasInteraction::rightClick()
{
    QFETCH(QList<int>, modes);
    QFETCH(int, points);
    QFETCH(bool, selection);
    QFETCH(QString, popup);

    Recorded f;
    f.setTrajectory(QList<QPointF>(points, QPointF(4000, 4000)));
    f.setModes(modes);
    f.canvas->selection().selectionActive = selection;
    // The anchor and the prompt get values no reset would give, so the test can tell whether the
    // right click reset them.
    f.canvas->gesture().anchor = QPointF(2500, 2500);
    f.window->setStatusPrompt(QStringLiteral("armed"));
    const PointerMode before = f.canvas->modes();
    QSignalSpy popups(f.canvas, &CanvasInteraction::popupRequested);

    f.press(QPointF(3000, 3000), Qt::RightButton);
    f.release(QPointF(3000, 3000), Qt::RightButton);

    // No handler is ever called for the right button, whatever the row.
    QVERIFY(f.log.isEmpty());
    QVERIFY(!f.canvas->gesture().gestureActive);
    if (popup.isEmpty()) {
        QCOMPARE(popups.count(), 0);
        // Only whether any mode is on is compared, not each mode.
        QCOMPARE(f.canvas->modes().any(), before.any());
        QCOMPARE(f.canvas->gesture().anchor, QPointF(2500, 2500));
        QCOMPARE(f.window->statusPrompt(), QStringLiteral("armed"));
        if (selection) {
            // Ending the blink pushes the counter up to at least blinkCount.
            QVERIFY(f.canvas->selection().blinkCounter >= f.canvas->selection().blinkCount);
        }
        return;
    }
    QCOMPARE(popups.count(), 1);
    // The signal's first argument is the MenuId, and its entry name is compared as bytes.
    QCOMPARE(menuEntry(popups.at(0).at(0).value<MenuId>()).name, popup.toUtf8());
    // A popup resets the gesture: the anchor is zeroed, the old anchor is kept as previousAnchor
    // and the prompt returns to its default. originMode is left as it was.
    QCOMPARE(f.canvas->gesture().anchor, QPointF(0, 0));
    QCOMPARE(f.canvas->gesture().previousAnchor, QPointF(2500, 2500));
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    QCOMPARE(f.canvas->modes().originMode, before.originMode);
}

void TestCanvasInteraction::popupMenuOpens()
{
    CanvasFixture f;
    // With popups shown, the request really opens the menu instead of only emitting the signal
    // that rightClick spies on.
    f.canvas->setPopupShown(true);
    QMenu* menu = &f.window->menu(MenuId::mnufich);
    QVERIFY(menu);
    f.press(QPointF(3000, 3000), Qt::RightButton);
    // Polls, with events processed, until the menu is visible or the default timeout passes.
    QTRY_VERIFY(menu->isVisible());
    // Hidden so no open popup outlives the test.
    menu->hide();
}

void TestCanvasInteraction::selectionTakesTheLeftPress()
{
    Recorded f;
    f.setModes(flags({PointerFlag::Origin}));
    SelectionState& sel = f.canvas->selection();
    sel.selectionActive = true;
    sel.selectionCursor = 4;
    // The left press goes to the active selection even with Origin mode on. The cursor becomes the
    // choice, the blink ends, no gesture starts and no handler is called.
    f.press(QPointF(3000, 3000));
    QCOMPARE(sel.selectionChoice, 4);
    QVERIFY(!sel.selectionActive);
    QVERIFY(sel.blinkCounter >= sel.blinkCount);
    QVERIFY(!f.canvas->gesture().gestureActive);
    QVERIFY(f.log.isEmpty());
}

void TestCanvasInteraction::textFollowsThePointer()
{
    CanvasFixture f;
    SelectionState& sel = f.canvas->selection();
    sel.textFollowActive = true;
    sel.selectionCursor = 2;
    // Not clamped: the text may go anywhere on the canvas.
    f.moveTo(QPointF(500, 400));
    // A reference into the store, so the second comparison sees the value after the later move.
    const TextShape& t = f.session().annotations.texts.items[2];
    QCOMPARE(QPointF(t.x, t.y), QPointF(500, 400));

    sel.selectionCursor = 999;  // damaged index: nothing written, no crash
    f.moveTo(QPointF(600, 400));
    QCOMPARE(QPointF(t.x, t.y), QPointF(500, 400));
}

// nearest is the 1-based trajectory index. At (2400, 3500) the squared distances are 410000 to
// point 1 and 610000 to point 2, so the answer is 1. (3500, 3000) is 500 from both points 2 and 3,
// and the tie gives 3. Far away, the last point, 4, is nearest.
void TestCanvasInteraction::pointToolsFindTheNearestPoint_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<int>("nearest");

    const QList<QPointF> line = {{2000, 3000}, {3000, 3000}, {4000, 3000}, {5000, 3000}};
    QTest::newRow("on a point") << line << QPointF(4000, 3000) << 3;
    QTest::newRow("between, nearer the first") << line << QPointF(2400, 3500) << 1;
    QTest::newRow("tie goes to the later point") << line << QPointF(3500, 3000) << 3;
    QTest::newRow("far away") << line << QPointF(11000, 7000) << 4;
}

void TestCanvasInteraction::pointToolsFindTheNearestPoint()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QPointF, click);
    QFETCH(int, nearest);

    Recorded f;
    // With 0.5 the metres-to-units round trip has no rounding, so two equal distances stay exactly
    // equal.
    f.session().frame.metresPerUnit = 0.5;  // exact in binary: ties stay ties
    f.setTrajectory(points);
    // Measure with Velocity is the combination whose press reaches Measure, as the dispatch rows
    // show.
    f.setModes(flags({PointerFlag::Measure, PointerFlag::Velocity}));
    // Hidden first, so the check below shows that the press brought the Vx and Vy slots back.
    f.window->strip().setShown({StripSlot::Vx, StripSlot::Vy}, false);
    f.press(click);
    QCOMPARE(f.recorder(PointerFlag::Measure).nearest, nearest);
    QVERIFY(f.shown(StripSlot::Vx) && f.shown(StripSlot::Vy));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
}

// answers are the queued dialog answers, one per expected message box. calls is how many moves
// reach the handler, and reset tells whether the modes are cleared.
void TestCanvasInteraction::failingHandler_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("failures");
    QTest::addColumn<QList<int>>("answers");  // MessageAnswer values
    QTest::addColumn<int>("calls");
    QTest::addColumn<bool>("reset");

    const int retry = int(MessageAnswer::Retry), cancel = int(MessageAnswer::Cancel);
    // One failure then Retry: the move is tried again and succeeds, so there are two calls in all.
    // Cancel stops after one call and resets. TypeMismatch gets no dialog and resets at once.
    QTest::newRow("retry, then it works")
        << int(errors::IndexOutOfRange) << 1 << QList<int>{retry} << 2 << false;
    QTest::newRow("cancel resets the modes")
        << int(errors::IndexOutOfRange) << 5 << QList<int>{cancel} << 1 << true;
    QTest::newRow("an error not in the table resets at once")
        << int(errors::TypeMismatch) << 5 << QList<int>() << 1 << true;
}

void TestCanvasInteraction::failingHandler()
{
    QFETCH(int, error);
    QFETCH(int, failures);
    QFETCH(QList<int>, answers);
    QFETCH(int, calls);
    QFETCH(bool, reset);

    CanvasFixture f;
    Failing failing;
    failing.error = error;
    failing.failures = failures;
    // Failing handles Segment, the mode set below, so the move after the press reaches it.
    f.canvas->addHandler(PointerFlag::Segment, &failing);
    for (int a : answers) f.dialogs->queueMessage(MessageAnswer(a));
    PointerMode& m = f.canvas->modes();
    // Segment and text are modes the reset clears; newOriginMode is set to show that the reset
    // leaves it alone.
    m.segmentMode = m.textMode = m.newOriginMode = true;
    auto& circles = f.session().annotations.circles;
    // A non-zero kind, which the reset sets back to 0.
    circles.items[0].kind = 1;
    f.window->setStatusPrompt(QStringLiteral("armed"));

    f.press(QPointF(3000, 3000));
    // This move is the one that throws.
    f.moveTo(QPointF(4000, 4000));

    QCOMPARE(failing.calls, calls);
    // One message box per queued answer, so none for the error that has no table entry.
    QCOMPARE(f.dialogs->messages().size(), answers.size());
    QCOMPARE(m.segmentMode, !reset);
    QCOMPARE(m.textMode, !reset);
    QVERIFY(m.newOriginMode);  // not one of the modes the reset clears
    if (reset) {
        QCOMPARE(circles.items[0].kind, 0);
        QCOMPARE(f.canvas->gesture().anchor, QPointF(0, 0));
        QVERIFY(!f.canvas->gesture().gestureActive);
        QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    } else {
        // Without a reset, the gesture keeps the press as its anchor.
        QCOMPARE(f.canvas->gesture().anchor, QPointF(3000, 3000));
    }
}

void TestCanvasInteraction::rubberBandIsErasedInTheBackground()
{
    CanvasFixture f;
    struct Band : GestureHandler {
        // Draws a rubber line to the pointer in colour 255 on every move, leaving the erasing of
        // the previous line to the canvas.
        void move(CanvasInteraction& c, GestureEvent& e) override { c.rubberLine(e.at, 255); }
    } band;
    f.canvas->addHandler(PointerFlag::Segment, &band);
    f.canvas->modes().segmentMode = true;
    Surface& surface = f.window->surface();
    const QRgb back = toQRgb(surface.backColour());

    f.press(QPointF(2000, 2000));
    // The first line runs from the anchor (2000, 2000) to (6000, 2000), so its midpoint (4000,
    // 2000) is inked.
    f.moveTo(QPointF(6000, 2000));
    QCOMPARE(f.pixelAt(QPointF(4000, 2000)), toQRgb(255));
    f.moveTo(QPointF(6000, 6000));
    // The second move erases the first line back to the background and draws the diagonal, whose
    // midpoint is (4000, 4000). dragEnd follows the last point.
    QCOMPARE(f.pixelAt(QPointF(4000, 2000)), back);
    QCOMPARE(f.pixelAt(QPointF(4000, 4000)), toQRgb(255));
    QCOMPARE(f.canvas->gesture().dragEnd, QPointF(6000, 6000));
}

void TestCanvasInteraction::releaseRedrawsTheOriginMarker()
{
    CanvasFixture f;
    Session& s = f.session();
    WorldFrame& frame = s.frame;
    // Puts the origin at canvas point (5000, 4000), stored in metres.
    frame.originX = 5000 * frame.metresPerUnit;
    frame.originY = 4000 * frame.metresPerUnit;
    // Both stop values are set to 1, so the comparisons below show that the release recomputed
    // them.
    s.run.xStop = s.run.yStop = 1;
    // Cleared so the marker's pixel can only come from the release's redraw.
    f.window->surface().clear();

    f.press(QPointF(3000, 3000));
    f.release(QPointF(3000, 3000));
    // The marker reaches (5050, 4000), 50 units right of the origin, in the trajectory colour.
    QCOMPARE(f.pixelAt(QPointF(5050, 4000)), toQRgb(s.colours.trajectory));
    // xStop is the distance in metres from the origin to the right edge of the area; yStop is the
    // distance from the top edge down to the origin.
    QCOMPARE(s.run.xStop, frame.areaRight * frame.metresPerUnit - frame.originX);
    QCOMPARE(s.run.yStop, frame.originY - frame.areaTop * frame.metresPerUnit);
}

void TestCanvasInteraction::armShowsThePrompt()
{
    CanvasFixture f;
    struct Prompted : GestureHandler {
        QString prompt(const PointerMode&) const override
        {
            return pointerPrompt(PointerPrompt::Segment);
        }
    } handler;
    f.canvas->addHandler(PointerFlag::Segment, &handler);
    f.canvas->modes().zoomMode = true;
    f.canvas->gesture().anchor = QPointF(10, 10);
    // Arming Segment turns Zoom off, zeroes the anchor and shows the handler's prompt.
    f.canvas->arm(PointerFlag::Segment);
    QVERIFY(f.canvas->modes().segmentMode);
    QVERIFY(!f.canvas->modes().zoomMode);
    QCOMPARE(f.canvas->gesture().anchor, QPointF(0, 0));
    QCOMPARE(f.window->statusPrompt(),
             QStringLiteral("Click gauche pour sélectionner une extrémité du segment puis l'étirer "
                            "à la souris"));
}

QTEST_MAIN(TestCanvasInteraction)
#include "tst_canvasinteraction.moc"
