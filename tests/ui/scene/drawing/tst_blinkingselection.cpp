/*
 * Tests the blinking selection used by the delete and move-text commands. The Selecting fixture
 * fills the annotation stores with eight objects, shortens the blink and follow timers, and
 * redraws. Each test triggers a menu action, then answers the selection with keys and clicks on
 * the window. It checks which object went, the stores, the prompt, which widgets are enabled, and
 * whether the selection and follow timers are running. Timed behaviour is awaited with QTRY
 * macros, which keep the event loop turning while they poll.
 */
#include "ui/scene/canvas/CanvasFixture.h"

#include "render/QtColour.h"
#include "render/Surface.h"
#include "support/Near.h"
#include "ui/scene/drawing/DeleteCommand.h"
#include "ui/scene/drawing/TextCommands.h"
#include "ui/scene/drawing/TextFollow.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>

using namespace vortilo;
using namespace vortilo::test;

namespace {

constexpr ColourNumber kRed = 255;
constexpr ColourNumber kBlue = 16711680;

// Two rectangles, a circle, three segments (the last in blue, the prepared
// slot in red) and two texts.
struct Selecting : CanvasFixture {
    Selecting() : CanvasFixture(true)
    {
        AnnotationStores& a = session().annotations;
        // Rectangles and segments are given in canvas units, with the colour last.
        a.rectangles.items[0] = {2000, 2000, 3000, 3000, 0};
        a.rectangles.items[1] = {4000, 2000, 5000, 3000, 0};
        a.rectangles.count = 2;
        a.circles.items[0].centreX = 6000;
        a.circles.items[0].centreY = 4000;
        // The radius is in metres: 500 canvas units at the 1/390 metres per unit used by the
        // drawing tests.
        a.circles.items[0].radius = float(500.0 / 390);
        a.circles.count = 1;
        a.segments.items[0] = {2000, 6000, 3000, 6000, 0};
        a.segments.items[1] = {4000, 6000, 5000, 6000, 0};
        a.segments.items[2] = {6000, 6000, 7000, 6000, kBlue};
        // Slot 3 lies past the count. It is a prepared slot whose red colour should move down with
        // the segments when one is deleted.
        a.segments.items[3].colour = kRed;
        a.segments.count = 3;
        for (int i = 0; i < 2; ++i) {
            TextShape& t = a.texts.items[std::size_t(i)];
            t.x = 8000;
            t.y = 2000 + 1000 * i;
            t.text = QStringLiteral("Texte %1").arg(i + 1);
        }
        a.texts.count = 2;
        // Short intervals keep the timed blinks and follow redraws quick enough for the QTRY
        // waits.
        groups->deletion.selection().setBlinkInterval(5);
        groups->texts.selection().setBlinkInterval(5);
        groups->texts.follow().setInterval(5);
        window->redrawScene();
    }
    void trigger(MenuId id) { window->action(id).trigger(); }
    AnnotationStores& stores() { return session().annotations; }
    void key(Qt::Key k) { QTest::keyClick(window.get(), k); }
    // True while the deletion's blink selection is running.
    bool selecting() const { return groups->deletion.selection().running(); }
};

}  // namespace

class TestBlinkingSelection : public QObject {
    Q_OBJECT

private slots:
    void deleteChoosesTheBlinkingObject_data();
    void deleteChoosesTheBlinkingObject();
    void deleteWithNothingToOffer();
    void blinksAlternateThenPassOn();
    void noOtherCommandStartsDuringASelection();
    void moveLetsTheChosenTextFollow();
    void singleTextFollowsAtOnce();
};

// The delete offers the objects in order: both rectangles, the circle, the three segments, then
// the two texts. So "TTE" takes the third object, the circle, and "RRRL" passes three and takes
// the first segment. Seven Tabs then Enter take the second text, and eight Tabs pass all eight
// objects and remove nothing.
void TestBlinkingSelection::deleteChoosesTheBlinkingObject_data()
{
    QTest::addColumn<QString>("answers");  // T Tab, E Enter, L left click, R right click, X Escape
    QTest::addColumn<QList<int>>("counts");  // rectangles, circles, segments, texts

    QTest::newRow("first rectangle by Enter") << "E" << QList<int>{1, 1, 3, 2};
    QTest::newRow("Tab, Tab, Enter takes the circle") << "TTE" << QList<int>{2, 0, 3, 2};
    QTest::newRow("right clicks pass, left click takes") << "RRRL" << QList<int>{2, 1, 2, 2};
    QTest::newRow("last text") << "TTTTTTTE" << QList<int>{2, 1, 3, 1};
    QTest::newRow("Escape removes nothing") << "TX" << QList<int>{2, 1, 3, 2};
    QTest::newRow("passing everything removes nothing") << "TTTTTTTT" << QList<int>{2, 1, 3, 2};
}

void TestBlinkingSelection::deleteChoosesTheBlinkingObject()
{
    QFETCH(QString, answers);
    QFETCH(QList<int>, counts);
    Selecting f;
    f.trigger(MenuId::mnusupprime);
    QCOMPARE(f.session().commandCode, 31);
    QVERIFY(f.selecting());
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::Delete));
    for (QChar c : answers) {
        // Checked before each answer, so a selection that ends early fails the row instead of
        // sending keys to nothing.
        QVERIFY2(f.selecting(), "the selection ended too early");
        switch (c.unicode()) {
        case 'T': f.key(Qt::Key_Tab); break;
        case 'E': f.key(Qt::Key_Return); break;
        case 'X': f.key(Qt::Key_Escape); break;
        case 'L':
            // A left click is a press and a release; the right click below is a press alone.
            f.press(QPointF(6000, 7000));
            f.release(QPointF(6000, 7000));
            break;
        case 'R': f.press(QPointF(6000, 7000), Qt::RightButton); break;
        }
    }
    QVERIFY(!f.selecting());
    QVERIFY(!f.canvas->selection().selectionActive);
    const AnnotationStores& a = f.stores();
    QCOMPARE(QList<int>({a.rectangles.count, a.circles.count, a.segments.count, a.texts.count}),
             counts);
    // Once the selection ends, the prompt is back to its default and the menu bar is enabled
    // again.
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    QVERIFY(f.window->menuBar()->isEnabled());
}

void TestBlinkingSelection::deleteWithNothingToOffer()
{
    Selecting f;
    // mnunouveau empties the stores first, so the delete finds nothing to offer and never starts.
    f.trigger(MenuId::mnunouveau);
    f.trigger(MenuId::mnusupprime);
    QVERIFY(!f.selecting());
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    QVERIFY(f.window->menuBar()->isEnabled());
}

void TestBlinkingSelection::blinksAlternateThenPassOn()
{
    Selecting f;
    // Straight to the segments: the later ones move down, the prepared
    // colour with them.
    f.trigger(MenuId::mnusupprime);
    // Three passes go from the first rectangle through the second rectangle and the circle to the
    // first segment, which is index 0 in the segment store.
    for (int i = 0; i < 3; ++i) f.key(Qt::Key_Tab);
    QCOMPARE(f.canvas->selection().selectionCursor, 0);
    // The first segment blinks: background, then its colour, counting.
    const QRgb back = toQRgb(f.widget()->surface().backColour());
    bool sawBack = false, sawInk = false;
    // Each flag keeps its first hit across polls, so the wait ends once the segment's midpoint has
    // been seen both as background and in black.
    QTRY_VERIFY((sawBack |= f.pixelAt(QPointF(2500, 6000)) == back) &&
                (sawInk |= f.pixelAt(QPointF(2500, 6000)) == toQRgb(0)));
    QVERIFY(f.canvas->selection().blinkCounter > 0);
    // An object left alone passes on after its hundred blinks.
    QTRY_VERIFY_WITH_TIMEOUT(f.canvas->selection().selectionCursor == 1, 5000);
    f.key(Qt::Key_Return);
    const AnnotationStores& a = f.stores();
    // Deleting the second segment shifts the blue one from slot 2 to slot 1, and the red prepared
    // slot from 3 to 2.
    QCOMPARE(a.segments.count, 2);
    QCOMPARE(a.segments.items[1].colour, kBlue);
    QCOMPARE(a.segments.items[1].x1, 6000.0);
    QCOMPARE(a.segments.items[2].colour, kRed);
    // The redraw shows what is left.
    QCOMPARE(f.pixelAt(QPointF(4500, 6000)), back);
    QCOMPARE(f.pixelAt(QPointF(6500, 6000)), toQRgb(kBlue));
}

void TestBlinkingSelection::noOtherCommandStartsDuringASelection()
{
    Selecting f;
    f.trigger(MenuId::mnusupprime);
    QVERIFY(f.selecting());
    QVERIFY(!f.window->menuBar()->isEnabled());
    QVERIFY(!f.window->toolbarFrame()->isEnabled());
    QVERIFY(!f.window->scaleFrame()->isEnabled());
    // The canvas stays enabled so it still receives the keys and clicks that answer the selection.
    QVERIFY(f.widget()->isEnabled());
    // A click on a toolbar image reaches nothing.
    QToolButton& line = f.window->icon(IconId(9));
    QTest::mouseClick(&line, Qt::LeftButton);
    QVERIFY(!f.canvas->modes().segmentMode);
    // The toolbar click changed neither the modes nor the command code.
    QCOMPARE(f.session().commandCode, 31);
    // Mnemonics of the menu bar do not open it either.
    QTest::keyClick(f.window.get(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(!f.window->menu(MenuId::mnudessin).isVisible());
    f.key(Qt::Key_Escape);
    QVERIFY(!f.selecting());
    QVERIFY(f.window->menuBar()->isEnabled());
    // Each menu comes back as it was: Fenêtres stays disabled.
    QVERIFY(!f.window->action(MenuId::mnufenetres).isEnabled());
    QVERIFY(f.window->action(MenuId::mnudessin).isEnabled());
    QVERIFY(f.window->toolbarFrame()->isEnabled());
    QVERIFY(f.window->scaleFrame()->isEnabled());
    // The scale box keeps its own state: the deletion had it disabled.
    QVERIFY(!f.window->scaleBox()->isEnabled());
    QCOMPARE(f.stores().rectangles.count, 2);
}

void TestBlinkingSelection::moveLetsTheChosenTextFollow()
{
    Selecting f;
    // Set so the check below shows that the move command clears it.
    f.session().balance.showSum = true;
    f.trigger(MenuId::mnudeplacer);
    QCOMPARE(f.session().commandCode, 25);
    QVERIFY(!f.session().balance.showSum);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::MoveTextSelect));
    QVERIFY(f.groups->texts.selection().running());
    // Tab then Enter picks the second text, index 1.
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Return);
    TextFollow& follow = f.groups->texts.follow();
    QVERIFY(follow.running());
    QVERIFY(f.canvas->selection().textFollowActive);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::MoveTextFollow));
    QVERIFY(!f.window->menuBar()->isEnabled());

    f.moveTo(QPointF(3000, 4000));
    const TextShape& moved = f.stores().texts.items[1];
    QCOMPARE(QPointF(moved.x, moved.y), QPointF(3000, 4000));
    // Either the moved text is drawn or the follow has already stopped by itself; both end the
    // wait.
    QTRY_VERIFY(f.pixelAt(QPointF(3000, 4000)) != toQRgb(f.widget()->surface().backColour()) ||
                !follow.running());
    // A right press ends the follow and brings back the default prompt and the menu bar.
    f.press(QPointF(3000, 4000), Qt::RightButton);
    QVERIFY(!follow.running());
    QVERIFY(!f.canvas->selection().textFollowActive);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    QVERIFY(f.window->menuBar()->isEnabled());
    // Later moves leave it where it is.
    f.moveTo(QPointF(5000, 5000));
    QCOMPARE(QPointF(moved.x, moved.y), QPointF(3000, 4000));
    QCOMPARE(f.stores().texts.items[0].y, 2000.0);
}

void TestBlinkingSelection::singleTextFollowsAtOnce()
{
    Selecting f;
    // With one text the selection is skipped and the follow starts at once.
    f.stores().texts.count = 1;
    f.trigger(MenuId::mnudeplacer);
    QVERIFY(!f.groups->texts.selection().running());
    TextFollow& follow = f.groups->texts.follow();
    QVERIFY(follow.running());
    f.moveTo(QPointF(4000, 5000));
    QCOMPARE(f.stores().texts.items[0].x, 4000.0);
    // Left alone it stops after its hundred redraws.
    QTRY_VERIFY_WITH_TIMEOUT(!follow.running(), 5000);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());

    // With no text there is nothing to move.
    f.stores().texts.count = 0;
    f.trigger(MenuId::mnudeplacer);
    QVERIFY(!follow.running());
    QVERIFY(!f.groups->texts.selection().running());
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
}

QTEST_MAIN(TestBlinkingSelection)
#include "tst_blinkingselection.moc"
