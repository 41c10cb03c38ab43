/*
 * Drives the energy menu commands of the whole window through AnalysisFixture and checks their
 * refusals, their strip captions and values, and what they ink on the canvas. Each test builds a
 * fresh fixture, stores a trajectory with storeDrop, triggers a menu action, then reads the
 * session, the strip, the scripted dialog log or pixels of the canvas surface. The trajectory and
 * the gravity are set before the command is triggered, since the commands check them when they
 * run. Expected energies come either from the closed-form throw or from energiesAt, called on the
 * same session.
 */
#include "ui/analysis/AnalysisFixture.h"

#include "analysis/EnergyCurves.h"

using namespace vortilo;
using namespace vortilo::test;

namespace {

// Appended to the two display-mode refusals below, so those expected messages match only with this
// hint after their first sentence.
const QString kWindowHint = QStringLiteral(
    " Utiliser le menu Energies > Fenêtre pour afficher les énergies dans une fenêtre "
    "indépendante.");

// A horizontal throw at 10 m/s from 3 m above O, seen as a file would give
// it: Em = m v^2 / 2 + m g 3 at every point.
void storeDrop(AnalysisFixture& f, int n)
{
    // Horizontal throw: vx = 10 m/s, vy starts at 0 and g = 9.81; storeThrow also writes gravityY
    // = -9.81, which a test may override afterwards.
    f.storeThrow(n, 10, 0, 9.81);
    TrajectoryStore& t = f.session().trajectory;
    // y is down, so subtracting 3 lifts every point 3 m; per unit mass Ec = 50 + 48.12 t² and Ep =
    // 9.81(3 - 4.905 t²) = 29.43 - 48.12 t², so their sum stays 79.43 at every t. Index 0 is left
    // as storeThrow left it.
    for (int i = 1; i <= n; ++i) t.y[std::size_t(i)] -= 3;
}

}  // namespace

class TestEnergyCommands : public QObject {
    Q_OBJECT

private slots:
    void everyCommandChecksFirst_data();
    void everyCommandChecksFirst();
    void freeFallBarsReachOneHeight();
    void axisCurvesAndEnvelopesStandOnTheAxis();
    void pointToolKeepsItsPoint();
    void ctrlClickDrawsASeriesAndKeepsNothing();
    void menuShowsTheLengthLabels();
    void offsetQuestion_data();
    void offsetQuestion();
};

void TestEnergyCommands::everyCommandChecksFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("gravity");
    QTest::addColumn<QString>("message");

    const QString none = QStringLiteral("Représentation impossible en l'absence de trajectoire");
    const QString undefined =
        QStringLiteral("Représentation impossible : énergie potentielle non définie");
    const QString pointless = QStringLiteral("Mode de représentation peu pertinent.") + kWindowHint;
    const QString impossible = QStringLiteral("Mode de représentation impossible.") + kWindowHint;
    // Every command first refuses an empty store, then a store with no gravity; the no-trajectory
    // row keeps gravity on so that only the missing points can cause its refusal.
    for (const char* c :
         {"mnuenergiepoint", "mnuenergiecourbe1", "mnuenergiecourbe2", "mnuenergieenveloppe"}) {
        QTest::addRow("%s, no trajectory", c) << c << 0 << true << none;
        QTest::addRow("%s, user force only", c) << c << 100 << false << undefined;
    }
    // Past those checks the point count decides: at 20 points trajectory curves are called
    // pointless and axis curves impossible, envelopes are still refused at 29, and the point tool
    // accepts 20 points with no message.
    QTest::newRow("trajectory curves, 20 points") << "mnuenergiecourbe1" << 20 << true << pointless;
    QTest::newRow("axis curves, 20 points") << "mnuenergiecourbe2" << 20 << true << impossible;
    QTest::newRow("envelopes, 29 points") << "mnuenergieenveloppe" << 29 << true << impossible;
    QTest::newRow("point tool, 20 points") << "mnuenergiepoint" << 20 << true << QString();
}

void TestEnergyCommands::everyCommandChecksFirst()
{
    QFETCH(QString, command);
    QFETCH(int, points);
    QFETCH(bool, gravity);
    QFETCH(QString, message);
    AnalysisFixture f;
    // With 0 points nothing is stored, so the store stays empty.
    if (points > 0) storeDrop(f, points);
    // Must come after storeDrop, because storeThrow writes gravityY = -g; in the other order the
    // user-force row would keep its gravity.
    if (!gravity) f.session().forces.gravityY = 0;
    f.trigger(testing::menuIdNamed(command));
    // An empty expected message means the command is accepted: the point tool arms measure and
    // rectangle modes and shows its prompt.
    if (message.isEmpty()) {
        QCOMPARE(f.messageCount(), 0);
        QVERIFY(f.canvas->modes().measureMode && f.canvas->modes().rectangleMode);
        QCOMPARE(f.window->statusPrompt(), pointerPrompt(PointerPrompt::EnergyPoint));
        return;
    }
    // A refused command shows exactly one message and leaves measure mode off.
    QCOMPARE(f.messageCount(), 1);
    QCOMPARE(f.lastMessage(), message);
    QCOMPARE(f.dialogs->messages().back().title, QStringLiteral("Outil énergies"));
    QVERIFY(!f.canvas->modes().measureMode);
}

void TestEnergyCommands::freeFallBarsReachOneHeight()
{
    AnalysisFixture f;
    storeDrop(f, 100);
    f.trigger(MenuId::mnuenergiecourbe1);
    QCOMPARE(f.messageCount(), 0);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("Ec(J)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("Ep(J)"));
    QCOMPARE(f.caption(StripSlot::Vx), QStringLiteral("E(J)"));
    QCOMPARE(f.value(StripSlot::Vx), QStringLiteral("7.94E1"));  // 50 + 9.81 x 3
    // Em is the reference: every stack is a tenth of the area high, its top
    // 10 units above that, whatever Ec and Ep share of it (above O, where Ep
    // is stacked on Ec).
    const WorldFrame& fr = f.session().frame;
    // Bar height in canvas units: a tenth of the drawing area, the height Em is drawn at.
    const double height = (fr.areaBottom - fr.areaTop) / 10;
    const ColourNumber field = f.session().colours.field;
    // Points 1, 26 and 51 are at t = 0.01, 0.26 and 0.51 s; at 0.51 s the fall is 4.905 × 0.51² ≈
    // 1.28 m, so all three are still above O.
    for (int i : {1, 26, 51}) {
        const QPointF p = f.pointAt(i);
        // The top lies at p.y() - 10 - height (y down): 15 units below it must be in the field
        // colour of Ep, stacked last, while 25 units above it must be clear; the margins absorb
        // rounding at the bar ends.
        QVERIFY2(f.inks(QPointF(p.x(), p.y() - 10 - height + 15), field),
                 qPrintable(QString::number(i)));
        QVERIFY2(!f.inks(QPointF(p.x(), p.y() - 10 - height - 25), field),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(!f.canvas->modes().measureMode);
}

void TestEnergyCommands::axisCurvesAndEnvelopesStandOnTheAxis()
{
    AnalysisFixture f;
    storeDrop(f, 100);
    const WorldFrame& fr = f.session().frame;
    // u converts joules to canvas units: a tenth of the area height over Em = 50 + 9.81 × 3 =
    // 79.43 J.
    const double u = (fr.areaBottom - fr.areaTop) / 10 / (50 + 9.81 * 3);
    const QPointF p = f.pointAt(51);
    // Energies of point 51 are taken before any command is triggered, with offset 0 and the
    // WhenNotAtRest rule.
    const PointEnergies e = energiesAt(f.session(), 51, 0, OffsetRule::WhenNotAtRest);
    f.trigger(MenuId::mnuenergiecourbe2);
    // The Ec bar rises from 10 units above the x axis under the point.
    const double axis = AnalysisFixture::kOriginY;
    // The probe sits at half the Ec bar height above its base, 10 units over the axis line at
    // kOriginY, so rounding at the bar ends does not matter.
    QVERIFY(f.inks(QPointF(p.x(), axis - 10 - e.kinetic * u / 2), f.session().colours.velocity));

    f.trigger(MenuId::mnuenergieenveloppe);
    // The envelopes: Em's dash at m g h above the axis, in the next force's colour.
    const auto em = static_cast<ColourNumber>(f.session().forceList.nextColour);
    // Probes 20 units right of the point, where the envelope dashes run; each dash is energy × u
    // above the axis.
    QVERIFY(f.inks(QPointF(p.x() + 20, axis - e.mechanical * u), em));
    QVERIFY(f.inks(QPointF(p.x() + 20, axis - e.kinetic * u), f.session().colours.velocity));
}

void TestEnergyCommands::pointToolKeepsItsPoint()
{
    AnalysisFixture f;
    storeDrop(f, 100);
    f.trigger(MenuId::mnuenergiepoint);
    // Press and release 5 units right of point 60 still select point 60.
    const QPointF p = f.pointAt(60);
    f.press(p + QPointF(5, 0));
    f.release(p + QPointF(5, 0));
    QCOMPARE(f.session().measure.tools.energyPoints, std::vector<int>{60});
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("Ec(J)"));
    const PointEnergies e = energiesAt(f.session(), 60, 0, OffsetRule::WhenNotAtRest);
    // The strip value uses the point locale the fixture sets, in the 0.00E-0 pattern.
    QCOMPARE(f.value(StripSlot::V), formatNumber(e.kinetic, QStringLiteral("0.00E-0"), false));
    // Selecting the point also copies its speed into the session's initial velocity.
    QCOMPARE(f.session().initialVelocity.speed, e.speed);
    // One click arms one measure.
    QVERIFY(!f.canvas->modes().measureMode && !f.canvas->modes().rectangleMode);
    // The bars come back with the redraw, and go with "Effacer outils".
    const QPointF ecBar(p.x(), p.y() - 20);
    // The redraw repaints the kept point's bars; clearing the tools must then remove them.
    f.window->redrawScene();
    QVERIFY(f.inks(ecBar, f.session().colours.velocity));
    f.trigger(MenuId::mnueffaceoutils);
    QVERIFY(!f.inks(ecBar, f.session().colours.velocity));
}

void TestEnergyCommands::ctrlClickDrawsASeriesAndKeepsNothing()
{
    AnalysisFixture f;
    storeDrop(f, 100);
    f.trigger(MenuId::mnuenergiepoint);
    // Ctrl: a bar at every point, the clicked one included, none kept.
    QTest::mousePress(f.widget(), Qt::LeftButton, Qt::ControlModifier, f.pixel(f.pointAt(1)));
    QTest::mouseRelease(f.widget(), Qt::LeftButton, Qt::ControlModifier, f.pixel(f.pointAt(1)));
    QVERIFY(f.session().measure.tools.energyPoints.empty());
    // Either colour may cover the probe 20 units up: at point 77 the fall is 4.905 × 0.77² ≈ 2.91
    // m, leaving Ep small, so the share of Ec and Ep in the stack decides which.
    for (int i : {2, 77})
        QVERIFY(f.inks(f.pointAt(i) - QPointF(0, 20), f.session().colours.velocity) ||
                f.inks(f.pointAt(i) - QPointF(0, 20), f.session().colours.field));
}

void TestEnergyCommands::menuShowsTheLengthLabels()
{
    AnalysisFixture f;
    f.trigger(MenuId::mnuvite);  // no trajectory: a message, nothing on
    // Forcing the tick shows that opening the energies menu clears it.
    f.window->action(MenuId::mnuvite).setChecked(true);
    // Emitting aboutToShow runs what opening the Energies menu runs, without a real popup.
    emit f.window->menu(MenuId::mnuenergies).aboutToShow();
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("y(m)"));
    QVERIFY(!f.shown(StripSlot::Vx));
    QCOMPARE(f.unit(), QStringLiteral("m"));
    QVERIFY(!f.ticked(MenuId::mnuvite));
    QCOMPARE(f.window->commandCode(), 95);
}

void TestEnergyCommands::offsetQuestion_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<float>("offset");
    QTest::addColumn<QStringList>("messages");

    // In the comma locale "2,5" reads as 2.5.
    QTest::newRow("a value") << true << QStringList{"2,5"} << 2.5f << QStringList{};
    QTest::newRow("point locale") << false << QStringList{"-1.25"} << -1.25f << QStringList{};
    // An empty answer leaves the preset 7 untouched.
    QTest::newRow("empty keeps it") << true << QStringList{""} << 7.0f << QStringList{};
    // In the comma locale a point is refused with a message and the question is asked again; the
    // second answer, 3,5, is taken.
    QTest::newRow("wrong separator, asked again")
        << true << QStringList{"2.5", "3,5"} << 3.5f
        << QStringList{"Utiliser la virgule au lieu du point"};
    // Error 13 is not in the table: nothing shown, nothing changed.
    QTest::newRow("not a number") << true << QStringList{"abc"} << 7.0f << QStringList{};
    // 1E300 fits a double but not a float, so an overflow message is shown and the offset keeps 7.
    QTest::newRow("beyond single precision")
        << true << QStringList{"1E300"} << 7.0f << QStringList{"Dépassement de capacité"};
}

void TestEnergyCommands::offsetQuestion()
{
    QFETCH(bool, comma);
    QFETCH(QStringList, answers);
    QFETCH(float, offset);
    QFETCH(QStringList, messages);
    AnalysisFixture f;
    f.session().decimalComma = comma;
    // Preset to 7 so rows that must change nothing are told apart from a reset to 0.
    f.session().measure.epOffset = 7;
    // Answers are queued in order; each question dialog consumes the next one.
    for (const QString& a : answers) f.dialogs->queueInput(a);
    // One Cancel is queued for each expected message box, so every message finds an answer.
    for (int i = 0; i < messages.size(); ++i) f.dialogs->queueMessage(MessageAnswer::Cancel);
    f.trigger(MenuId::mnudecalageEp);
    QCOMPARE(f.session().measure.epOffset, offset);
    // Every queued answer must be consumed, which proves the question was asked once per answer.
    QVERIFY(f.dialogs->allAnswersUsed());
    const auto shown = f.dialogs->messages();
    QCOMPARE(int(shown.size()), messages.size());
    // Only the start of each message is compared.
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(shown[std::size_t(i)].text.startsWith(messages[i]),
                 qPrintable(shown[std::size_t(i)].text));
    // The first dialog call is the question itself; its default text shows the preset 7 in the
    // session's locale.
    const auto& first = f.dialogs->calls.front();
    QCOMPARE(first.title, QStringLiteral("Energie potentielle initiale"));
    QCOMPARE(first.text,
             QStringLiteral("Valeur de l'énergie potentielle à l'origine des dates : "));
    QCOMPARE(first.defaultText, comma ? QStringLiteral("7,0") : QStringLiteral("7.0"));
}

QTEST_MAIN(TestEnergyCommands)
#include "tst_energycommands.moc"
