/*
 * Checks the main window shell: start-up state with no settings file, menu captions and states,
 * the object names of its controls, the close question, the simplified and complete versions,
 * toolbar icons, New, drawing, keys, teardown order, minimising, and the values panel. Each test
 * builds a Fixture: a window shown at 1280 x 770 with scripted dialogs that record what was asked
 * and answer from a queue. Results are read from the command code, the menu actions, the labels,
 * and the pixels of the canvas image. main sets a French locale before creating the application,
 * so numbers are expected with a decimal comma, as in "2,74E1".
 */
#include "render/ImageSurface.h"
#include "render/QtColour.h"
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFile.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MenuTable.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Toolbar.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

using namespace vortilo;

namespace {

// A started window, shown at a fixed size, with scripted dialogs.
struct Fixture : vortilo::testing::ScriptedWindow {
    // showAt reports whether the window could be shown at that size; a failure fails the test.
    Fixture() { QVERIFY(showAt(1280, 770)); }
    QAction& action(MenuId id) const { return window->action(id); }
};

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpWithoutSettingsFile();
    void menusAtStartUp_data();
    void menusAtStartUp();
    void everyNamedControlExists();
    void closingQuestion_data();
    void closingQuestion();
    void versionSwitch();
    void toolbarRunsItsMenuItem_data();
    void toolbarRunsItsMenuItem();
    void toolbarLeavesDisabledItemAlone();
    void newResetsSceneAndControls();
    void redrawShowsFrameAndTrajectory();
    void keyboard();
    void commandGroupsGoBeforeControls();
    void minimisingClosesGraphs();
    void valuesPanelLayout();
};

void TestMainWindow::startUpWithoutSettingsFile()
{
    // Deleting the whole settings folder lets the test check that start-up creates it again.
    QDir(settingsFolder()).removeRecursively();
    Fixture f;
    MainWindow& w = *f.window;

    // No settings file: defaults, folder created, nothing asked.
    QVERIFY(f.dialogs->calls.empty());
    QVERIFY(QDir(settingsFolder()).exists());
    QCOMPARE(w.session().settings.exportKind, 1);  // resetScene sets it whatever was read

    // The title is compared exactly, including its trailing space.
    QCOMPARE(w.windowTitle(), QStringLiteral("Vortilo "));
    QCOMPARE(w.commandCode(), 10);
    QVERIFY(w.session().decimalComma);
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("L(m)"));
    QCOMPARE(f.caption(StripSlot::Alpha), QStringLiteral("h(m)"));
    // The area is 11700 - 1000 = 10700 units wide, and 10700 / 390 ≈ 27.44 m shows as 2,74E1. The
    // height 7200 - 900 = 6300 units gives 16.15 m, shown as 1,62E1.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("2,74E1"));      // 10700 units at 1 cm for 1 m
    QCOMPARE(f.value(StripSlot::Alpha), QStringLiteral("1,62E1"));  // 6300 units
    QVERIFY(!f.shown(StripSlot::Vx));
    // At start-up the scale box shows 1,00E0 and cannot be edited.
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00E0"));
    QVERIFY(!w.scaleBox()->isEnabled());
    QCOMPARE(f.unit(), QStringLiteral("m"));
    QCOMPARE(f.valueRow(ValueRow::Dt), QStringLiteral("1,0E-02"));
    QCOMPARE(f.valueRow(ValueRow::Charge), QStringLiteral("1,6E-19"));
    QCOMPARE(f.valueRow(ValueRow::Gravity), QStringLiteral("9,81"));

    QVERIFY(w.statusBar()->isVisible());
    QCOMPARE(w.statusPrompt(), QStringLiteral("Click gauche pour sélectionner une option"));
    QCOMPARE(w.sceneNameText(), QStringLiteral("Sans nom"));
    // None of the run buttons is visible before a run.
    for (RunButton b : {RunButton::cmdstopper, RunButton::cmdrelancer, RunButton::cmdfin})
        QVERIFY(!w.runButton(b).isVisible());
    QVERIFY(!w.helpLabel().isVisible());

    const WorldFrame& frame = w.session().frame;
    // The drawing area sits inside the 12000 x 8010 user coordinates of the canvas.
    QCOMPARE(
        QRectF(QPointF(frame.areaLeft, frame.areaTop), QPointF(frame.areaRight, frame.areaBottom)),
        QRectF(QPointF(1000, 900), QPointF(11700, 7200)));
    QCOMPARE(w.canvas()->userCoordinates(), QRectF(0, 0, 12000, 8010));
    QCOMPARE(w.session().params.maxPoints, 8000.0);
}

void TestMainWindow::menusAtStartUp_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    // One row for each menu item: its caption, and whether it is enabled and checked at start-up.
    struct Row {
        MenuId id;
        const char* caption;
        bool enabled, checked;
    };
    const Row rows[] = {
        {MenuId::mnufich, "&Fichier", true, false},
        {MenuId::mnunouveau, "&Nouveau", true, false},
        {MenuId::mnucopieecran, "&Copie d'écran", true, false},
        {MenuId::mnucomplete, "&Complète", true, true},
        {MenuId::mnusimplifie, "&Simplifiée", true, false},
        {MenuId::mnuapropos, "&A propos de ...", true, false},
        {MenuId::mnuquitte, "&Quitter", true, false},
        {MenuId::mnudessin, "&Dessin", true, false},
        {MenuId::mnuarcconnecte, "Arc&Connecté", true, false},
        {MenuId::mnuredessine, "Re&dessiner", true, false},
        {MenuId::mnuinitialiser, "&Initialiser", true, false},
        {MenuId::mnuaxes, "&Tracé des axes", false, false},
        {MenuId::mnuchangeaxes, "&Changement d'axes", false, false},
        {MenuId::mnuvitesse, "&Vitesse", false, false},
        {MenuId::mnuforces, "F&orces", true, false},
        {MenuId::mnuforcecentrale, "Force &centrale", true, false},
        {MenuId::mnufrottsolide, "&Solides", true, false},
        {MenuId::mnuchamp, "&Champ", true, false},
        {MenuId::mnugsinalpha, "g*sin(alpha)", true, false},
        {MenuId::mnue, "E", true, false},
        {MenuId::mnutrajectoire, "&Trajectoire", true, false},
        {MenuId::mnutrace, "&Tracé", true, false},
        {MenuId::mnuarret, "&Arrêt pour ...", true, false},
        {MenuId::mnufenetres, "F&enêtres", false, false},
        {MenuId::mnux, "x(t)", true, false},
        {MenuId::mnuteta, "téta(t)", false, false},
        {MenuId::mnuoutils, "&Outils", true, false},
        {MenuId::mnuacceleration, "Accé&lération", true, false},
        {MenuId::mnuregressidos, "Regressi pour Dos/&Généris", true, false},
        {MenuId::mnutailllenormale, "&Taille normale", false, false},
        {MenuId::mnu_nouvelle_origine, "&Modifier Origine", true, false},
        {MenuId::mnuvideo, "&Vidéo", true, false},
        {MenuId::mnuinterrogation, "&?", true, false},
        {MenuId::mnualgorithmes, "&Modèle, algorithme et simulation", true, false},
        {MenuId::mnuaide, "&Aide contextuelle", true, false},
    };
    // Each row is named after the item in the menu table, so a failure names the item.
    for (const Row& r : rows)
        QTest::newRow(menuEntry(r.id).name)
            << int(r.id) << QString::fromUtf8(r.caption) << r.enabled << r.checked;
}

void TestMainWindow::menusAtStartUp()
{
    QFETCH(int, item);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    Fixture f;
    // The id travels through the data table as an int and is cast back to MenuId here.
    QAction* a = &f.window->action(static_cast<MenuId>(item));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isChecked(), checked);
    // Every item listed is visible at start-up, in the complete version.
    QVERIFY(a->isVisible());
}

void TestMainWindow::everyNamedControlExists()
{
    // The typed ids reach the controls of their control names.
    Fixture f;
    MainWindow& w = *f.window;
    // Pairs of caption and value names, indexed by the StripSlot value, so the table's order must
    // match the enum's.
    const char* const strip[][2] = {{"lblv", "lblvalv"},     {"lblalpha", "lblvalalpha"},
                                    {"lblvx", "lblvalvx"},   {"lblvy", "lblvalvy"},
                                    {"lblvx2", "lblvalvx2"}, {"lblvy2", "lblvalvy2"}};
    for (StripSlot slot : kAllStripSlots) {
        const auto& names = strip[static_cast<int>(slot)];
        QCOMPARE(w.strip().caption(slot).objectName(), QString::fromUtf8(names[0]));
        QCOMPARE(w.strip().value(slot).objectName(), QString::fromUtf8(names[1]));
    }
    // Indexed by the ValueRow value in the same way.
    const char* const rows[] = {"lbldt", "lblm", "lblq", "lblg"};
    for (ValueRow row : {ValueRow::Dt, ValueRow::Mass, ValueRow::Charge, ValueRow::Gravity})
        QCOMPARE(w.values().value(row).objectName(),
                 QString::fromUtf8(rows[static_cast<int>(row)]));
    QCOMPARE(w.scale().unitLabel()->objectName(), QStringLiteral("lblunite"));
    QCOMPARE(w.helpLabel().objectName(), QStringLiteral("lblaid"));
    const char* const buttons[] = {"cmdstopper", "cmdrelancer", "cmdfin"};
    for (RunButton b : {RunButton::cmdstopper, RunButton::cmdrelancer, RunButton::cmdfin})
        QCOMPARE(w.runButton(b).objectName(), QString::fromUtf8(buttons[static_cast<int>(b)]));
    // Each toolbar icon is named "icone(i)" after its index.
    for (int i = 0; i < kIconCount; ++i)
        QCOMPARE(w.icon(static_cast<IconId>(i)).objectName(), QStringLiteral("icone(%1)").arg(i));
    QCOMPARE(w.icon(IconId::Ruler).toolTip(), QStringLiteral("Règle"));
    QCOMPARE(w.scaleFrame()->toolTip(), QStringLiteral("Modification du rapport d'échelle"));
}

void TestMainWindow::closingQuestion_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Non keeps the program") << MessageAnswer::No << false;
    QTest::newRow("Oui quits") << MessageAnswer::Yes << true;
}

void TestMainWindow::closingQuestion()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, closes);
    // The file is removed first, so its existence afterwards shows whether closing wrote it.
    QFile::remove(settingsFilePath());
    Fixture f;
    MainWindow& w = *f.window;
    w.session().trajectory.resize(10);
    w.session().trajectory.pointCount = 5;
    w.session().colours.trajectory = 255;
    // A trajectory, a colour and command code 44 give state to check when the answer is No.
    w.setCommandCode(44);
    QSignalSpy quitting(&w, &MainWindow::quitting);

    // The answer is queued before close, so the scripted dialog has it ready when the question is
    // asked.
    f.dialogs->queueMessage(answer);
    w.close();

    const auto messages = f.dialogs->messages();
    // Closing asks exactly one question.
    QCOMPARE(messages.size(), std::size_t(1));
    const auto& asked = messages.front();
    QCOMPARE(asked.text, QStringLiteral("Voulez-vous vraiment quitter Vortilo?"));
    QCOMPARE(asked.title, QStringLiteral("Fermeture de l'application"));
    QCOMPARE(asked.icon, MessageIcon::Information);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);

    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(quitting.count(), closes ? 1 : 0);
    // The settings file is written only when the program quits.
    QCOMPARE(QFile::exists(settingsFilePath()), closes);
    if (closes) {
        // Quitting leaves command code 16.
        QCOMPARE(w.commandCode(), 16);
        // The colour chosen during the session is what the file keeps.
        QCOMPARE(readSettings(*f.dialogs).trajectoryColour, 255);
    } else {
        QCOMPARE(w.commandCode(), 44);
        QCOMPARE(w.session().trajectory.pointCount, 5);
    }
}

void TestMainWindow::versionSwitch()
{
    Fixture f;
    MainWindow& w = *f.window;
    // The items the simplified version hides and the complete version shows again.
    const MenuId hidden[] = {MenuId::mnutableur,     MenuId::mnuarc,        MenuId::mnuarcconnecte,
                             MenuId::mnuchangeaxes,  MenuId::mnudefinforce, MenuId::mnusomme,
                             MenuId::mnupendule,     MenuId::mnuchamp,      MenuId::mnuarret,
                             MenuId::mnuteta,        MenuId::mnuenergies,   MenuId::mnuvaleurs,
                             MenuId::mnusep_tableur, MenuId::mnusep_pendule};

    f.action(MenuId::mnusimplifie).trigger();
    QCOMPARE(w.commandCode(), 15);
    for (MenuId id : hidden) QVERIFY2(!f.action(id).isVisible(), menuEntry(id).name);
    QVERIFY(f.action(MenuId::mnutrace).isVisible());
    QVERIFY(f.action(MenuId::mnusimplifie).isChecked());
    QVERIFY(!f.action(MenuId::mnucomplete).isChecked());
    // The simplified version switches to fixed-point formats.
    QCOMPARE(w.session().formats.valueFormat, QStringLiteral("###0.00"));
    QCOMPARE(w.session().formats.angleFormat, QStringLiteral("#0.0"));
    // Every number on show is fixed-point after the redraw.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("27,44"));
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00"));
    QCOMPARE(f.valueRow(ValueRow::Dt), QStringLiteral("0,01"));

    // The code is set back to 10 first, so the 15 checked next can only come from triggering
    // Complète.
    w.setCommandCode(10);
    f.action(MenuId::mnucomplete).trigger();
    QCOMPARE(w.commandCode(), 15);
    for (MenuId id : hidden) QVERIFY2(f.action(id).isVisible(), menuEntry(id).name);
    QVERIFY(!f.action(MenuId::mnusimplifie).isChecked());
    QVERIFY(f.action(MenuId::mnucomplete).isChecked());
    QCOMPARE(w.session().formats.valueFormat, QStringLiteral("0.00E-0"));
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("2,74E1"));
    QCOMPARE(f.valueRow(ValueRow::Dt), QStringLiteral("1,0E-02"));
}

void TestMainWindow::toolbarRunsItsMenuItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");  // 0: the handler sets it, the code stays
    // One code per toolbar icon, 22 in all, in icon order.
    const int codes[22] = {10, 11, 12, 13, 0, 40, 41, 43, 50, 21, 22,
                           23, 29, 28, 25, 0, 70, 32, 91, 92, 93, 94};
    for (int i = 0; i < 22; ++i)
        QTest::addRow("icone(%d) %s", i, menuEntry(toolbarTable()[std::size_t(i)].command).name)
            << i << codes[i];
}

void TestMainWindow::toolbarRunsItsMenuItem()
{
    QFETCH(int, index);
    QFETCH(int, code);
    Fixture f;
    MainWindow& w = *f.window;
    // The item is enabled first, because a click on a disabled item does nothing, as
    // toolbarLeavesDisabledItemAlone shows.
    QAction* item = &f.action(toolbarTable()[std::size_t(index)].command);
    item->setEnabled(true);
    QSignalSpy triggered(item, &QAction::triggered);
    // 99 is a marker value, so a code that stays 99 shows the handler left it alone.
    w.setCommandCode(99);

    w.icon(static_cast<IconId>(index)).click();

    QCOMPARE(triggered.count(), 1);
    // Each click triggers its item exactly once.
    QCOMPARE(w.commandCode(), code ? code : 99);
}

void TestMainWindow::toolbarLeavesDisabledItemAlone()
{
    Fixture f;
    // "Axes" without an origin: the item is disabled and the image does nothing.
    QSignalSpy triggered(&f.action(MenuId::mnuaxes), &QAction::triggered);
    f.window->icon(IconId::Axes).click();
    QCOMPARE(triggered.count(), 0);
    // The command code stays at its start-up value of 10.
    QCOMPARE(f.window->commandCode(), 10);
}

void TestMainWindow::newResetsSceneAndControls()
{
    Fixture f;
    MainWindow& w = *f.window;
    Session& s = w.session();
    // State that New must clear, plus maxPoints, which it must keep.
    s.params.maxPoints = 25000;
    s.frame.metresPerUnit = 0.01;
    s.frame.originX = 5;
    s.frame.originY = 10;
    s.trajectory.resize(10);
    s.trajectory.pointCount = 10;
    s.forceList.count = 2;
    f.action(MenuId::mnufenetres).setEnabled(true);
    f.action(MenuId::mnuaxes).setEnabled(true);
    f.action(MenuId::mnuvite).setChecked(true);
    f.action(MenuId::mnux).setChecked(true);
    w.setIconRaised(IconId::VelocityTool, true);
    w.surface().setForeColour(255);
    w.surface().setFont(QFont(QStringLiteral("Courier"), 20, QFont::Bold));
    w.runButton(RunButton::cmdfin).show();
    w.setSceneName(QStringLiteral("essai.dat"));
    w.setStatusPrompt(QStringLiteral("Click gauche pour positionner l'origine"));
    int hookRuns = 0;
    // The hook must run exactly once when New is triggered.
    w.setNewSceneHook([&] { ++hookRuns; });
    QSignalSpy reset(&w, &MainWindow::sceneReset);
    w.setCommandCode(70);

    f.action(MenuId::mnunouveau).trigger();

    QCOMPARE(w.commandCode(), 10);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(hookRuns, 1);
    // New keeps the user's maxPoints but resets the scale to 1/390 m per unit.
    QCOMPARE(s.params.maxPoints, 25000.0);
    QCOMPARE(s.frame.metresPerUnit, 1.0 / 390.0);
    QVERIFY(!s.frame.hasOrigin());
    QCOMPARE(s.trajectory.pointCount, 0);
    QCOMPARE(s.forceList.count, 0);
    QCOMPARE(s.frame.areaLeft, 1000.0);  // the resize after the reset fixes the area
    QVERIFY(!f.action(MenuId::mnufenetres).isEnabled());
    QVERIFY(!f.action(MenuId::mnuaxes).isEnabled());
    QVERIFY(!f.action(MenuId::mnuvite).isChecked());
    QVERIFY(!f.action(MenuId::mnux).isChecked());
    QVERIFY(f.action(MenuId::mnux).isEnabled());
    QVERIFY(w.icon(IconId::VelocityTool).autoRaise());  // flat again
    QVERIFY(!w.runButton(RunButton::cmdfin).isVisible());
    QCOMPARE(w.sceneNameText(), QStringLiteral("Sans nom"));
    QCOMPARE(w.statusPrompt(), MainWindow::defaultPrompt());
    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("L(m)"));
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00E0"));
    // The drawing surface goes back to colour 0 and Arial at 9 points, not bold.
    QCOMPARE(w.surface().foreColour(), 0);
    QCOMPARE(w.surface().font().family(), QStringLiteral("Arial"));
    QCOMPARE(w.surface().font().pointSizeF(), 9.0);
    QVERIFY(!w.surface().font().bold());
}

void TestMainWindow::redrawShowsFrameAndTrajectory()
{
    Fixture f;
    MainWindow& w = *f.window;
    Session& s = w.session();
    // The origin is at canvas (2000, 6000), converted at 390 units per metre.
    s.frame.originX = 2000 / 390.0;
    s.frame.originY = 6000 / 390.0;
    s.trajectory.resize(3);
    for (int i = 1; i <= 3; ++i) {
        // The points fall on canvas (3000, 5000), (4000, 4000) and (5000, 3000), all with velocity
        // 1.
        s.trajectory.x[i] = (2000 + 1000 * i) / 390.0;
        s.trajectory.y[i] = (6000 - 1000 * i) / 390.0;
        s.trajectory.vx[i] = 1;
        s.trajectory.vy[i] = 1;
    }
    s.trajectory.pointCount = 3;
    QSignalSpy redrawn(&w, &MainWindow::redrawn);

    w.redrawScene();

    QCOMPARE(redrawn.count(), 1);
    const ImageSurface& surface = w.canvas()->surface();
    const QImage& image = surface.image();
    const auto colourAt = [&](QPointF user) {
        // Turns user coordinates into a pixel of the canvas image and reads back its colour.
        const QPoint p = *surface.pixelOf(user);
        return fromQColor(image.pixelColor(p));
    };
    // x = 1000 is areaLeft, so this pixel lies on the frame's left side.
    QCOMPARE(colourAt(QPointF(1000, 4000)), s.colours.frame);  // left side of the frame
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(colourAt(QPointF(2000 + 1000 * i, 6000 - 1000 * i)), s.colours.trajectory);
    // Canvas (6000, 6000) is away from the frame and the dots, so it keeps the grey background.
    QCOMPARE(colourAt(QPointF(6000, 6000)), rgbColour(192, 192, 192));

    QCOMPARE(f.caption(StripSlot::V), QStringLiteral("x(m)"));
    QCOMPARE(f.caption(StripSlot::Vy2), QStringLiteral("t(s)"));
    QVERIFY(f.shown(StripSlot::Vx));
    QVERIFY(!f.shown(StripSlot::Vx2));
    // The last point is 5000 - 2000 = 3000 units from O, and 3000 / 390 ≈ 7.69 m.
    QCOMPARE(f.value(StripSlot::V), QStringLiteral("7,69E0"));  // 3000 units from O
    // The third point's time is 3 * dt = 0.03 s with dt at 0.01.
    QCOMPARE(f.value(StripSlot::Vy2), QStringLiteral("3,00E-2"));
    // The run limits return to the borders, in metres from O.
    QCOMPARE(s.run.xStop, 11700 / 390.0 - s.frame.originX);
    QCOMPARE(s.run.yStop, s.frame.originY - 900 / 390.0);

    // A full redraw plugged in replaces the dots.
    int fullRedraws = 0;
    // Once a scene redraw is plugged in, it runs in place of the built-in dots.
    w.setSceneRedraw([&](Surface&) { ++fullRedraws; });
    w.redrawScene();
    QCOMPARE(fullRedraws, 1);
    // The pixel where the first dot was drawn is now background.
    QCOMPARE(colourAt(QPointF(3000, 5000)), rgbColour(192, 192, 192));
}

void TestMainWindow::keyboard()
{
    Fixture f;
    MainWindow& w = *f.window;
    QSignalSpy help(&w, &MainWindow::helpRequested);
    QSignalSpy escape(&w, &MainWindow::escapePressed);
    w.setCommandCode(20);

    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(w.commandCode(), 20);  // the help opens on the last command
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(escape.count(), 1);

    // A handler that uses Esc (a print wait) keeps it from the run.
    bool waiting = true;
    // This handler consumes Esc only while it is waiting, then stops, so it blocks exactly one
    // Esc.
    w.addKeyHandler([&](QKeyEvent* e) {
        if (!waiting || e->key() != Qt::Key_Escape) return false;
        waiting = false;
        return true;
    });
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(escape.count(), 1);
    QVERIFY(!waiting);
    // With waiting false, the handler passes Esc on and the signal fires.
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(escape.count(), 2);
    // F1 runs before the handlers, even while they wait for keys.
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(help.count(), 2);

    QVERIFY(!w.status().capsLock());
    // Each Caps Lock press toggles the status panel's state.
    QTest::keyClick(&w, Qt::Key_CapsLock);
    QVERIFY(w.status().capsLock());
    QVERIFY(w.status().capsPanel()->isEnabled());
    QTest::keyClick(&w, Qt::Key_CapsLock);
    QVERIFY(!w.status().capsLock());
}

namespace {

// A command group that owns a frame laid over the canvas and writes to a
// label when it goes, as the groups of the other subsystems do.
class FrameGroup : public QObject {
public:
    // The frame is a child widget of the canvas, owned through unique_ptr, so it is deleted when
    // the group goes.
    FrameGroup(MainWindow& window, bool* destroyed)
        : window_(window), frame_(std::make_unique<QWidget>(window.canvas())), destroyed_(destroyed)
    {}
    // The destructor writes to the strip, so it has to run while the window's controls still
    // exist.
    ~FrameGroup() override
    {
        window_.strip().setCaption(StripSlot::V, QString());
        *destroyed_ = true;
    }

private:
    MainWindow& window_;
    std::unique_ptr<QWidget> frame_;
    bool* destroyed_;
};

}  // namespace

void TestMainWindow::commandGroupsGoBeforeControls()
{
    bool destroyed = false;
    {
        Fixture f;
        // addCommands builds the group with the window first, then the arguments given here.
        f.window->addCommands<FrameGroup>(&destroyed);
    }
    // The flag shows the group was destroyed along with the window.
    QVERIFY(destroyed);
}

void TestMainWindow::minimisingClosesGraphs()
{
    Fixture f;
    MainWindow& w = *f.window;
    const MenuId graphs[] = {MenuId::mnux, MenuId::mnuvy, MenuId::mnuteta};
    // Three graph items are checked before minimising.
    for (MenuId id : graphs) f.action(id).setChecked(true);
    QSignalSpy minimised(&w, &MainWindow::minimised);
    QSignalSpy redrawn(&w, &MainWindow::redrawn);

    w.setWindowState(Qt::WindowMinimized);

    // The minimised signal arrives through the event loop, so the check retries until it fires.
    QTRY_COMPARE(minimised.count(), 1);
    for (MenuId id : graphs) QVERIFY2(!f.action(id).isChecked(), menuEntry(id).name);
    // Minimising unchecks the graph items without redrawing the scene.
    QCOMPARE(redrawn.count(), 0);
}

void TestMainWindow::valuesPanelLayout()
{
    Fixture f;
    MainWindow& w = *f.window;
    // A small window: dt and m only.
    QVERIFY(!w.values().value(ValueRow::Charge).isVisible());
    QVERIFY(w.values().value(ValueRow::Dt).isVisible());

    // Maximised on the 800 x 600 offscreen screen: q and g too...
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    // The redraw lays out the values panel for the new size.
    w.redrawScene();
    QVERIFY(w.values().value(ValueRow::Charge).isVisible());
    QVERIFY(w.values().value(ValueRow::Gravity).isVisible());
    // ...except in the simplified version.
    f.action(MenuId::mnusimplifie).trigger();
    QVERIFY(!w.values().value(ValueRow::Charge).isVisible());
}

// A custom main sets the locale before QApplication is created, which QTEST_MAIN would not allow.
int main(int argc, char** argv)
{
    // Numbers as a French desktop shows them.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
