/*
 * Tests the drawing commands end to end through the main window. Each test triggers menu actions
 * on the Drawing fixture, answers their dialogs from queues on the scripted dialogs object, and
 * draws on the canvas with presses, moves, releases or drags. Answers must be queued before the
 * trigger that opens the dialog, and they are taken in order. Results are read from the annotation
 * stores, the value strip, the status prompt, the recorded message boxes and surface pixels.
 * Positions are in canvas units, while stored lengths are in metres at kS.
 */
#include "ui/scene/canvas/CanvasFixture.h"

#include "render/QtColour.h"
#include "render/Surface.h"
#include "scene/AnnotationEditing.h"
#include "support/Near.h"
#include "ui/scene/drawing/DrawingCommands.h"

#include <QTemporaryDir>

using namespace vortilo;
using namespace vortilo::test;

namespace {

constexpr ColourNumber kRed = 255;
constexpr ColourNumber kBlue = 16711680;
// 390 canvas units per metre: a drag of 3900 units gives 10 m, and a radius of 1000 units is
// stored as about 2.564 m.
constexpr double kS = 1.0 / 390;  // metres per canvas unit

struct Drawing : CanvasFixture {
    Drawing() : CanvasFixture(true) {}
    void trigger(MenuId id) { window->action(id).trigger(); }
    AnnotationStores& stores() { return session().annotations; }
    // The colour is queued before the trigger because the colour dialog is answered during it.
    void pickColour(ColourNumber c)
    {
        dialogs->queueColour(c);
        trigger(MenuId::mnucouleur);
    }
    // Compares one surface pixel with the colour converted through toQRgb, the same conversion
    // used for every expected pixel.
    bool inks(QPointF at, ColourNumber c) const { return pixelAt(at) == toQRgb(c); }
    int messageCount() const { return int(dialogs->messages().size()); }
};

}  // namespace

class TestDrawingCommands : public QObject {
    Q_OBJECT

private slots:
    void segmentAndRectangleAreStored_data();
    void segmentAndRectangleAreStored();
    void pendingColourWaitsForTheNextObject();
    void circleRadiusFollowsTheHorizontalOffset_data();
    void circleRadiusFollowsTheHorizontalOffset();
    void circleShowsItsCentreBeforeThePress();
    void arcAngleQuestions_data();
    void arcAngleQuestions();
    void fullStoreRefusesTheNextObject_data();
    void fullStoreRefusesTheNextObject();
    void redrawShowsEveryObjectInItsColour();
    void curvesAndEraserArePixelsOnly();
    void textIsPlacedInTheChosenFont();
    void missingFontAndLongTextAreDrawnWithoutComplaint();
    void backgroundRecoloursCanvasAndFrames();
    void cancelledDialogsChangeNothing();
    void typedTextWaitsThroughOtherDrawingTools();
    void sceneComesBackFromItsFile();
};

// first and second are the strip's V and Alpha texts, written with a decimal comma. A 3900-unit
// segment is 3900/390 = 10 m, "1,00E1", at 0 degrees, and going up 780 units gives 2 m at 90. The
// rectangle's 3900 by 780 gives 10 and 2. Dragged to x 11900, the end is held at 11650, so
// 9650/390 ≈ 24.7, "2,47E1".
void TestDrawingCommands::segmentAndRectangleAreStored_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("segment") << "mnulignes" << QPointF(2000, 3000) << QPointF(5900, 3000)
                             << "1,00E1"
                             << "0,0";
    QTest::newRow("segment upwards")
        << "mnulignes" << QPointF(2000, 3000) << QPointF(2000, 2220) << "2,00E0"
        << "90,0";
    QTest::newRow("rectangle") << "mnurec" << QPointF(5900, 3000) << QPointF(2000, 3780) << "1,00E1"
                               << "2,00E0";
    // A corner dragged out of the area is held 50 units inside it.
    QTest::newRow("segment to the border")
        << "mnulignes" << QPointF(2000, 3000) << QPointF(11900, 3000) << "2,47E1"
        << "0,0";
}

void TestDrawingCommands::segmentAndRectangleAreStored()
{
    QFETCH(QString, command);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Drawing f;
    const bool segment = command == QLatin1String("mnulignes");
    f.trigger(testing::menuIdNamed(command));
    QCOMPARE(f.window->statusPrompt(),
             pointerPrompt(segment ? PointerPrompt::Segment : PointerPrompt::Rectangle));
    f.drag(from, to);

    // Only the right edge needs the clamp here, since no row goes past another border.
    const QPointF end(std::min(to.x(), 11650.0), to.y());
    QPointF a, b;
    if (segment) {
        QCOMPARE(f.stores().segments.count, 1);
        const Segment& g = f.stores().segments.items[0];
        a = {g.x1, g.y1};
        b = {g.x2, g.y2};
    } else {
        QCOMPARE(f.stores().rectangles.count, 1);
        const RectangleShape& r = f.stores().rectangles.items[0];
        a = {r.x1, r.y1};
        b = {r.x2, r.y2};
    }
    // A tolerance of 10 units around the dragged points.
    VERIFY_NEAR2(a, from, 10, "first point");
    VERIFY_NEAR2(b, end, 10, "second point");
    QCOMPARE(f.value(StripSlot::V), first);
    QCOMPARE(f.value(StripSlot::Alpha), second);
    // One object per command.
    QVERIFY(!f.canvas->modes().segmentMode && !f.canvas->modes().rectangleMode);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
    // The midpoint of a rectangle's corners is its inside, not its outline, so the ink check
    // applies to segments only.
    QVERIFY(f.inks((from + end) / 2, 0) || !segment);
}

void TestDrawingCommands::pendingColourWaitsForTheNextObject()
{
    Drawing f;
    // Ligne, then Couleur: the colour is not this segment's.
    f.trigger(MenuId::mnulignes);
    // A colour picked while Ligne is armed becomes pending, and the segment in progress stays
    // black.
    f.pickColour(kRed);
    f.drag(QPointF(2000, 3000), QPointF(4000, 3000));
    QCOMPARE(f.stores().segments.items[0].colour, 0);
    QVERIFY(f.inks(QPointF(3000, 3000), 0));

    // It goes to the next object created, and only to it.
    f.trigger(MenuId::mnulignes);
    // Arming Ligne takes the pending colour and leaves -1 behind, and the segment drawn next is
    // red.
    QCOMPARE(f.stores().pendingColour, -1);
    f.drag(QPointF(2000, 4000), QPointF(4000, 4000));
    QCOMPARE(f.stores().segments.items[1].colour, kRed);
    QVERIFY(f.inks(QPointF(3000, 4000), kRed));
    // The following segments keep it, the rectangles do not get it.
    QCOMPARE(f.stores().segments.items[2].colour, kRed);
    // The slot after the new segment was prepared with red as well, while a rectangle drawn now
    // keeps 0.
    f.trigger(MenuId::mnurec);
    f.drag(QPointF(6000, 3000), QPointF(8000, 4000));
    QCOMPARE(f.stores().rectangles.items[0].colour, 0);

    // Courbe takes it for the freehand colour.
    f.pickColour(kBlue);
    // Courbe also takes the pending colour, as the freehand colour, and clears it.
    f.trigger(MenuId::mnucourbes);
    QCOMPARE(f.stores().freehandColour, kBlue);
    QCOMPARE(f.stores().pendingColour, -1);
}

// The radius is the horizontal distance from centre to pointer, in canvas units. 6000 - 5000 gives
// 1000, (4200, 5000) gives 800 whatever the vertical offset, and straight up gives 0. With the
// centre at y 1450, the radius is held to the 1450 - 950 = 500 units left above it, so a centre at
// 950 keeps nothing.
void TestDrawingCommands::circleRadiusFollowsTheHorizontalOffset_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("radius");  // canvas units
    QTest::addColumn<int>("beeps");

    QTest::newRow("to the right") << QPointF(5000, 4000) << QPointF(6000, 4000) << 1000.0 << 0;
    QTest::newRow("to the left and down")
        << QPointF(5000, 4000) << QPointF(4200, 5000) << 800.0 << 0;
    QTest::newRow("straight up gives nothing")
        << QPointF(5000, 4000) << QPointF(5000, 2000) << 0.0 << 0;
    // Cut to the room left above the centre, with a beep each time.
    QTest::newRow("held inside the top")
        << QPointF(5000, 1450) << QPointF(7000, 1450) << 500.0 << 1;
    QTest::newRow("centre on the border keeps nothing")
        << QPointF(5000, 950) << QPointF(6000, 950) << 0.0 << 1;
}

void TestDrawingCommands::circleRadiusFollowsTheHorizontalOffset()
{
    QFETCH(QPointF, centre);
    QFETCH(QPointF, to);
    QFETCH(double, radius);
    QFETCH(int, beeps);
    Drawing f;
    f.trigger(MenuId::mnucerclecomplet);
    // 23 is the code this command sets, and the Vx caption becomes the radius in metres.
    QCOMPARE(f.session().commandCode, 23);
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("R(m)"));
    f.press(centre);
    f.moveTo(to);
    // Taken before the release so that only the moves' beeps are counted.
    const int beepsOfMove = f.beeps;
    f.release(to);
    QCOMPARE(beepsOfMove, beeps);
    QCOMPARE(f.stores().circles.count, 1);
    const CircleShape& c = f.stores().circles.items[0];
    // Converted back to canvas units by dividing by kS, within 10.5 units.
    VERIFY_NEAR(c.radius / kS, radius, 10.5);
    QCOMPARE(c.kind, 0);
    QVERIFY(!f.canvas->modes().circleMode);
    // The point one radius right of the centre lies on the circle, drawn in black.
    if (radius > 0) QVERIFY(f.inks(centre + QPointF(c.radius / kS, 0), 0));
}

void TestDrawingCommands::circleShowsItsCentreBeforeThePress()
{
    Drawing f;
    // Puts the origin at canvas point (1000, 7000). Before any press the strip measures the
    // pointer from the origin: (1390, 6220) is 390 units right, 1 m, and 780 units up, 2 m.
    f.session().frame.originX = 1000 * kS;
    f.session().frame.originY = 7000 * kS;
    f.trigger(MenuId::mnucerclecomplet);
    f.moveTo(QPointF(1390, 6220));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("1,00E0"));
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("2,00E0"));
}

// The angle answers are in degrees, converted with 3.14159/180. The end angle is stored as a
// float, so its expected value is rounded through float too. questions counts the input dialogs
// titled "Arc", and messages counts the message boxes.
void TestDrawingCommands::arcAngleQuestions_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("answers");  // "<cancel>" cancels
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("messages");

    const double rad = 3.14159 / 180;
    QTest::newRow("right half") << "mnuarc" << QStringList{"270", "90"} << 1 << 270 * rad
                                << double(float(90 * rad)) << 2 << 0;
    QTest::newRow("decimal angles") << "mnuarc" << QStringList{"10,5", "200"} << 1 << 10.5 * rad
                                    << double(float(200 * rad)) << 2 << 0;
    // "abc" and "1e" are not numbers, so each is asked again: four questions for two angles.
    QTest::newRow("not a number is asked again")
        << "mnuarc" << QStringList{"abc", "30", "1e", "60"} << 1 << 30 * rad
        << double(float(60 * rad)) << 4 << 0;
    // "1.5" uses the wrong decimal separator, so a message box is shown and both angles are asked
    // again: three questions in all.
    QTest::newRow("wrong separator starts again") << "mnuarc" << QStringList{"1.5", "45", "90"} << 1
                                                  << 45 * rad << double(float(90 * rad)) << 3 << 1;
    QTest::newRow("empty first angle keeps the slot's")
        << "mnuarc" << QStringList{""} << 1 << 0.0 << 0.0 << 1 << 0;
    QTest::newRow("cancel keeps the slot's")
        << "mnuarc" << QStringList{"<cancel>"} << 1 << 0.0 << 0.0 << 1 << 0;
    // An angle over 360, an empty answer, a cancel or a negative end each stop the questions
    // without a message and leave the slot's angles at 0.
    QTest::newRow("beyond 360 ends silently")
        << "mnuarc" << QStringList{"400"} << 1 << 0.0 << 0.0 << 1 << 0;
    QTest::newRow("negative end ends silently")
        << "mnuarc" << QStringList{"10", "-5"} << 1 << 0.0 << 0.0 << 2 << 0;
    // For the joined arc the kind is -1, and zero angles are moved to 0.001.
    QTest::newRow("joined arc moves zero off")
        << "mnuarcconnecté" << QStringList{"0", "0"} << -1 << 0.001 << 0.001 << 2 << 0;
}

void TestDrawingCommands::arcAngleQuestions()
{
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(int, kind);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(int, questions);
    QFETCH(int, messages);
    Drawing f;
    for (const QString& a : answers) {
        if (a == QLatin1String("<cancel>"))
            f.dialogs->queueInputCancel();
        else
            f.dialogs->queueInput(a);
    }
    f.trigger(testing::menuIdNamed(command));
    int asked = 0;
    for (const auto& call : f.dialogs->calls)
        if (call.kind == ScriptedDialogs::Kind::Input) {
            QCOMPARE(call.title, QStringLiteral("Arc"));
            ++asked;
        }
    QCOMPARE(asked, questions);
    QCOMPARE(f.messageCount(), messages);
    if (messages > 0)
        QCOMPARE(f.dialogs->messages().front().title, QStringLiteral("Paramètres régionaux"));
    // circles.count is still 0, so items[0] is the slot the next circle takes, prepared by the
    // command.
    const CircleShape& next = f.stores().circles.items[0];
    QCOMPARE(next.kind, kind);
    VERIFY_NEAR(next.startAngle, start, 1e-12);
    VERIFY_NEAR(next.endAngle, end, 1e-12);
    // The mode stays on whatever the answers: the next drag draws the arc.
    QVERIFY(f.canvas->modes().circleMode);
    f.drag(QPointF(5000, 4000), QPointF(6000, 4000));
    QCOMPARE(f.stores().circles.count, 1);
    QCOMPARE(f.stores().circles.items[0].kind, kind);
}

// limit is the capacity expected in the warning text. Arcs use the circle store, so they share its
// limit of 10.
void TestDrawingCommands::fullStoreRefusesTheNextObject_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("limit");
    QTest::newRow("segments") << "mnulignes" << int(AnnotationKind::Segment) << "(50)";
    QTest::newRow("rectangles") << "mnurec" << int(AnnotationKind::Rectangle) << "(20)";
    QTest::newRow("circles") << "mnucerclecomplet" << int(AnnotationKind::Circle) << "(10)";
    QTest::newRow("arcs") << "mnuarc" << int(AnnotationKind::Circle) << "(10)";
    QTest::newRow("texts") << "mnuecrire" << int(AnnotationKind::Text) << "(20)";
}

void TestDrawingCommands::fullStoreRefusesTheNextObject()
{
    QFETCH(QString, command);
    QFETCH(int, kind);
    QFETCH(QString, limit);
    Drawing f;
    AnnotationStores& a = f.stores();
    // Every store is filled to its capacity, so whichever command runs finds its store full.
    a.segments.count = 50;
    a.rectangles.count = 20;
    a.circles.count = 10;
    a.texts.count = 20;
    // Slot 50, past the last segment, is prepared in blue to show that a refused command does not
    // touch it.
    a.segments.items[50].colour = kBlue;
    a.pendingColour = kRed;
    const AnnotationStores before = a;
    f.dialogs->queueInput(QStringLiteral("texte"));
    f.trigger(testing::menuIdNamed(command));

    QCOMPARE(f.messageCount(), 1);
    const auto message = f.dialogs->messages().front();
    QVERIFY2(message.text.contains(limit), qPrintable(message.text));
    QCOMPARE(message.icon, MessageIcon::Warning);
    QVERIFY(!f.canvas->modes().any());
    // Nothing asked, nothing armed, nothing used up.
    QCOMPARE(a.pendingColour, kRed);
    // The drag adds nothing to any store, since no mode was armed.
    f.drag(QPointF(2000, 3000), QPointF(4000, 4000));
    QCOMPARE(a.segments.count, 50);
    QCOMPARE(a.rectangles.count, 20);
    QCOMPARE(a.circles.count, 10);
    QCOMPARE(a.texts.count, 20);
    QCOMPARE(a.segments.items[50].colour, kBlue);
    QVERIFY(annotationStoreFull(a, AnnotationKind(kind)));
    Q_UNUSED(before);
}

void TestDrawingCommands::redrawShowsEveryObjectInItsColour()
{
    Drawing f;
    AnnotationStores& a = f.stores();
    const ColourNumber green = rgbColour(0, 160, 0);
    // The objects go straight into the stores, so only mnuredessine can have drawn them.
    a.rectangles.items[0] = {2000, 2000, 3000, 3000, kRed};
    a.rectangles.count = 1;
    CircleShape c;
    c.centreX = 6000;
    c.centreY = 4000;
    c.radius = float(1000 * kS);
    // The circle's colour field is a float, so the colour number is converted.
    c.colour = float(kBlue);
    a.circles.items[0] = c;
    a.circles.count = 1;
    a.segments.items[0] = {2000, 6000, 5000, 6000, green};
    a.segments.count = 1;
    TextShape t;
    t.x = 8000;
    t.y = 2000;
    t.text = QStringLiteral("MMMMMMMM");
    t.fontSize = 24;
    t.bold = true;
    t.colour = kRed;
    a.texts.items[0] = t;
    a.texts.count = 1;
    f.trigger(MenuId::mnuredessine);
    QCOMPARE(f.session().commandCode, 32);
    // The sample points are the top edge of the rectangle, the circle's rightmost point 1000 units
    // from its centre, and the middle of the segment.
    QVERIFY(f.inks(QPointF(2500, 2000), kRed));
    QVERIFY(f.inks(QPointF(7000, 4000), kBlue));
    QVERIFY(f.inks(QPointF(3500, 6000), green));
    int red = 0;
    // Glyphs cover only part of their box, so red pixels are counted over a 10-unit grid of 200 by
    // 60 samples instead of being checked at one point.
    for (int x = 8000; x < 10000; x += 10)
        for (int y = 2000; y < 2600; y += 10) red += f.inks(QPointF(x, y), kRed);
    QVERIFY2(red > 50, qPrintable(QString::number(red)));
}

void TestDrawingCommands::curvesAndEraserArePixelsOnly()
{
    Drawing f;
    f.trigger(MenuId::mnulignes);
    f.drag(QPointF(2000, 5000), QPointF(6000, 5000));
    f.pickColour(kRed);
    // With a red pending colour, Courbe draws the freehand line in red.
    f.trigger(MenuId::mnucourbes);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::Freehand));
    f.drag(QPointF(2000, 3000), QPointF(6000, 3000));
    QVERIFY(f.inks(QPointF(4000, 3000), kRed));
    QVERIFY(f.canvas->modes().freehandMode);
    // Freehand strokes are not stored: only the earlier segment is counted.
    QCOMPARE(f.stores().segments.count, 1);

    // The eraser shows its outline for a while, then wipes its box; the
    // window answers meanwhile.
    f.trigger(MenuId::mnugomme);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::Eraser));
    FreehandGesture& eraser = f.groups->drawing.freehand();
    // The eraser starts on the stored black segment at y 5000.
    f.press(QPointF(4000, 5000));
    f.moveTo(QPointF(4000, 4950));
    QVERIFY(eraser.outlineShown());
    QVERIFY(f.inks(QPointF(4000, 4850), kRed));  // the outline, in the freehand colour
    // The outline goes away by itself after a while; the wait keeps events running meanwhile.
    QTRY_VERIFY(!eraser.outlineShown());
    f.release(QPointF(4000, 4950));
    const QRgb back = toQRgb(f.widget()->surface().backColour());
    // After the release, both the segment's pixel and the outline's pixel are background.
    QCOMPARE(f.pixelAt(QPointF(4000, 5000)), back);
    QCOMPARE(f.pixelAt(QPointF(4000, 4850)), back);
    QVERIFY(f.canvas->modes().eraserMode && f.canvas->modes().freehandMode);

    f.trigger(MenuId::mnuredessine);
    // The redraw leaves out the freehand stroke but brings back the stored segment that the eraser
    // had wiped.
    QVERIFY(!f.inks(QPointF(4000, 3000), kRed));
    QVERIFY(f.inks(QPointF(4000, 5000), 0));
}

void TestDrawingCommands::textIsPlacedInTheChosenFont()
{
    Drawing f;
    FontChoice font;
    font.name = QStringLiteral("DejaVu Serif");
    font.size = 14;
    font.italic = true;
    font.underline = true;
    font.colour = kBlue;
    f.dialogs->queueFont(font);
    // The font is chosen first, so the texts written afterwards take its name, size, style and
    // colour. 28 is the code the font command sets.
    f.trigger(MenuId::mnupolice);
    QCOMPARE(f.session().commandCode, 28);

    f.dialogs->queueInput(QStringLiteral("Première"));
    f.trigger(MenuId::mnuecrire);
    QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::Text));
    QVERIFY(f.canvas->modes().textMode);
    // Text mode hides the V slot of the strip.
    QVERIFY(!f.shown(StripSlot::V));
    f.press(QPointF(3000, 3000));
    f.release(QPointF(3000, 3000));
    QCOMPARE(f.stores().texts.count, 1);
    const TextShape& t = f.stores().texts.items[0];
    QCOMPARE(t.text, QStringLiteral("Première"));
    QCOMPARE(t.fontName, font.name);
    QCOMPARE(t.fontSize, 14.0);
    QVERIFY(t.italic && t.underline && !t.bold);
    QCOMPARE(t.colour, kBlue);
    VERIFY_NEAR(QPointF(t.x, t.y), QPointF(3000, 3000), 10);
    QVERIFY(!f.canvas->modes().textMode);
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());

    // A colour picked meanwhile is the next text's; its default is the last text.
    f.pickColour(kRed);
    f.dialogs->queueInput(QStringLiteral("Seconde"));
    f.trigger(MenuId::mnuecrire);
    // The input dialog's default answer is the previous text.
    QCOMPARE(f.dialogs->calls.back().defaultText, QStringLiteral("Première"));
    // A press alone is enough to place the text.
    f.press(QPointF(3000, 5000));
    const TextShape& u = f.stores().texts.items[1];
    QCOMPARE(u.colour, kRed);
    // Both colour and colourChoice take the pending red, while the font still comes from the
    // earlier choice.
    QCOMPARE(u.colourChoice, kRed);
    QCOMPARE(u.fontName, font.name);

    // An empty answer leaves no text waiting.
    f.dialogs->queueInput(QString());
    f.trigger(MenuId::mnuecrire);
    QVERIFY(!f.canvas->modes().textMode);
    // With no text waiting, the press adds nothing and no message is shown.
    f.press(QPointF(6000, 5000));
    QCOMPARE(f.stores().texts.count, 2);
    QCOMPARE(f.messageCount(), 0);
}

void TestDrawingCommands::missingFontAndLongTextAreDrawnWithoutComplaint()
{
    Drawing f;
    FontChoice font;
    // A font name not expected on the system: drawing must go ahead without any message box.
    font.name = QStringLiteral("Police Qui N'Existe Pas");
    font.size = 20;
    f.dialogs->queueFont(font);
    f.trigger(MenuId::mnupolice);
    const QString longText = QString(400, QLatin1Char('W'));
    f.dialogs->queueInput(longText);
    f.trigger(MenuId::mnuecrire);
    f.press(QPointF(9000, 3000));
    QCOMPARE(f.stores().texts.count, 1);
    QCOMPARE(f.stores().texts.items[0].text, longText);
    f.trigger(MenuId::mnuredessine);
    QCOMPARE(f.messageCount(), 0);
    // Drawn up to the right edge of the canvas, in some font.
    int black = 0;
    // Black pixels are counted over a grid from x 9000 to 12000, 300 by 40 samples. More than 100
    // shows that the text was drawn.
    for (int x = 9000; x < 12000; x += 10)
        for (int y = 3000; y < 3400; y += 10) black += f.inks(QPointF(x, y), 0);
    QVERIFY2(black > 100, qPrintable(QString::number(black)));
}

void TestDrawingCommands::backgroundRecoloursCanvasAndFrames()
{
    Drawing f;
    const ColourNumber paper = rgbColour(255, 255, 200);
    f.trigger(MenuId::mnulignes);
    f.drag(QPointF(2000, 5000), QPointF(6000, 5000));
    f.dialogs->queueColour(paper);
    f.trigger(MenuId::mnufond);
    QCOMPARE(f.session().commandCode, 27);
    QCOMPARE(f.widget()->surface().backColour(), paper);
    // (500, 500) lies outside the drawing area, showing that the whole canvas took the new colour.
    QVERIFY(f.inks(QPointF(500, 500), paper));
    QVERIFY(f.inks(QPointF(4000, 5000), 0));  // the redraw brought the segment back
    const QColor qpaper = toQColor(paper);
    // Each frame and label around the canvas gets the paper colour in its palette's Window role.
    for (QWidget* w :
         {f.window->scaleFrame(), f.window->toolbarFrame(), f.window->valuesPanel(),
          f.window->labelStrip(), static_cast<QWidget*>(f.window->scale().unitLabel())})
        QCOMPARE(w->palette().color(QPalette::Window), qpaper);

    // Cancelled: nothing changes but the command's code.
    f.trigger(MenuId::mnuredessine);
    f.dialogs->queueColourCancel();
    f.trigger(MenuId::mnufond);
    // The redraw just before set another code, so 27 here shows that the cancelled command still
    // records its own code.
    QCOMPARE(f.session().commandCode, 27);
    QCOMPARE(f.widget()->surface().backColour(), paper);
    QCOMPARE(f.messageCount(), 0);
}

void TestDrawingCommands::cancelledDialogsChangeNothing()
{
    Drawing f;
    f.pickColour(kRed);
    // Cancelled, so the pending red stays.
    f.dialogs->queueColourCancel();
    f.trigger(MenuId::mnucouleur);
    QCOMPARE(f.stores().pendingColour, kRed);
    const FontChoice before = f.session().canvasFont;
    // Set to blue to show that a cancelled font leaves existing text colours alone.
    f.stores().texts.items[0].colour = kBlue;
    f.dialogs->queueFontCancel();
    f.trigger(MenuId::mnupolice);
    QCOMPARE(f.session().canvasFont.name, before.name);
    QCOMPARE(f.session().canvasFont.size, before.size);
    QCOMPARE(f.stores().texts.items[0].colour, kBlue);
    QCOMPARE(f.messageCount(), 0);
}

void TestDrawingCommands::typedTextWaitsThroughOtherDrawingTools()
{
    Drawing f;
    f.dialogs->queueInput(QStringLiteral("En attente"));
    f.trigger(MenuId::mnuecrire);
    // The text stays pending while Ligne is armed.
    f.trigger(MenuId::mnulignes);
    // The press places the text and starts the segment.
    f.drag(QPointF(2000, 3000), QPointF(4000, 3000));
    QCOMPARE(f.stores().texts.count, 1);
    QCOMPARE(f.stores().segments.count, 1);
    QVERIFY(!f.canvas->modes().textMode);
}

void TestDrawingCommands::sceneComesBackFromItsFile()
{
    // The temporary directory and the saved file are removed when dir goes out of scope.
    QTemporaryDir dir;
    Drawing f;
    // One object of each kind, in several colours and fonts.
    f.pickColour(kRed);
    f.trigger(MenuId::mnulignes);
    f.drag(QPointF(2000, 2000), QPointF(4000, 2500));
    f.pickColour(kBlue);
    f.trigger(MenuId::mnurec);
    f.drag(QPointF(5000, 2000), QPointF(6000, 3000));
    f.trigger(MenuId::mnucerclecomplet);
    f.drag(QPointF(3000, 5000), QPointF(3800, 5000));
    f.pickColour(rgbColour(0, 128, 0));
    // The two answers are the joined arc's angles, in order.
    f.dialogs->queueInput(QStringLiteral("300"));
    f.dialogs->queueInput(QStringLiteral("45"));
    f.trigger(MenuId::mnuarcconnecte);
    f.drag(QPointF(7000, 5000), QPointF(7600, 5000));
    FontChoice font;
    font.name = QStringLiteral("DejaVu Sans");
    font.size = 16;
    font.bold = true;
    font.strikethrough = true;
    font.colour = rgbColour(128, 0, 128);
    f.dialogs->queueFont(font);
    f.trigger(MenuId::mnupolice);
    // A comma and non-ASCII quotes in the texts must survive the round trip through the file.
    f.dialogs->queueInput(QStringLiteral("Texte, avec virgule"));
    f.trigger(MenuId::mnuecrire);
    f.press(QPointF(8000, 2000));
    f.pickColour(rgbColour(0, 128, 128));
    f.dialogs->queueInput(QStringLiteral("Deuxième « texte »"));
    f.trigger(MenuId::mnuecrire);
    f.press(QPointF(8000, 3000));
    // A copy, taken before the stores are cleared and reloaded.
    const AnnotationStores drawn = f.stores();
    QCOMPARE(drawn.segments.count, 1);
    QCOMPARE(drawn.rectangles.count, 1);
    QCOMPARE(drawn.circles.count, 2);
    QCOMPARE(drawn.texts.count, 2);

    const QString path = dir.filePath(QStringLiteral("dessin.dat"));
    f.dialogs->queueFile(path);
    f.trigger(MenuId::mnusauve);
    // mnunouveau empties the stores, so everything compared below can only come from the file.
    f.trigger(MenuId::mnunouveau);
    QCOMPARE(f.stores().circles.count, 0);
    f.dialogs->queueFile(path);
    f.trigger(MenuId::mnucharge);
    QCOMPARE(f.messageCount(), 0);

    const AnnotationStores& back = f.stores();
    QCOMPARE(back.segments.count, 1);
    QCOMPARE(back.rectangles.count, 1);
    QCOMPARE(back.circles.count, 2);
    QCOMPARE(back.texts.count, 2);
    const Segment& g = back.segments.items[0];
    QCOMPARE(QList<double>({g.x1, g.y1, g.x2, g.y2, double(g.colour)}),
             QList<double>({drawn.segments.items[0].x1, drawn.segments.items[0].y1,
                            drawn.segments.items[0].x2, drawn.segments.items[0].y2, kRed}));
    QCOMPARE(back.rectangles.items[0].colour, kBlue);
    for (int i = 0; i < 2; ++i) {
        const CircleShape& c = back.circles.items[std::size_t(i)];
        const CircleShape& d = drawn.circles.items[std::size_t(i)];
        QCOMPARE(c.kind, d.kind);
        QCOMPARE(c.colour, d.colour);
        // The radius and angles are compared within 1e-6; the centre and the colour are compared
        // exactly.
        VERIFY_NEAR(c.radius, d.radius, 1e-6);
        VERIFY_NEAR(c.startAngle, d.startAngle, 1e-6);
        VERIFY_NEAR(c.endAngle, d.endAngle, 1e-6);
        QCOMPARE(QPointF(c.centreX, c.centreY), QPointF(d.centreX, d.centreY));
    }
    for (int i = 0; i < 2; ++i) {
        const TextShape& t = back.texts.items[std::size_t(i)];
        const TextShape& d = drawn.texts.items[std::size_t(i)];
        QCOMPARE(t.text, d.text);
        QCOMPARE(t.fontName, d.fontName);
        QCOMPARE(t.fontSize, d.fontSize);
        QCOMPARE(QList<bool>({t.bold, t.italic, t.underline, t.strikethrough}),
                 QList<bool>({d.bold, d.italic, d.underline, d.strikethrough}));
        QCOMPARE(t.colour, d.colour);
        QCOMPARE(QPointF(t.x, t.y), QPointF(d.x, d.y));
    }
    QCOMPARE(back.texts.items[1].colour, rgbColour(0, 128, 128));
    // The prepared slots come back too: the next objects keep their colours.
    QCOMPARE(back.segments.items[1].colour, kRed);
    // The prepared circle slot past the count comes back with the colour it had before saving.
    QCOMPARE(back.circles.items[2].colour, drawn.circles.items[2].colour);
}

QTEST_MAIN(TestDrawingCommands)
#include "tst_drawingcommands.moc"
