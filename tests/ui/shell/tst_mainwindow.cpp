#include "ui/support/ScriptedWindow.h"
#include "render/ImageSurface.h"
#include "render/QtColour.h"
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFile.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/MenuTable.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Toolbar.h"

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

    Fixture()
    {
        QVERIFY(showAt(1280, 770));
    }
    QString text(const char* label) const { return window->label(QString::fromUtf8(label))->text(); }
    QAction* action(const char* name) const { return window->action(QString::fromUtf8(name)); }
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
    QDir(settingsFolder()).removeRecursively();
    Fixture f;
    MainWindow& w = *f.window;

    // No settings file: defaults, folder created, nothing asked.
    QVERIFY(f.dialogs->calls.empty());
    QVERIFY(QDir(settingsFolder()).exists());
    QCOMPARE(w.session().settings.exportKind, 1);  // resetScene sets it whatever was read

    QCOMPARE(w.windowTitle(), QStringLiteral("Vortilo "));
    QCOMPARE(w.commandCode(), 10);
    QVERIFY(w.session().decimalComma);
    QCOMPARE(f.text("lblv"), QStringLiteral("L(m)"));
    QCOMPARE(f.text("lblalpha"), QStringLiteral("h(m)"));
    QCOMPARE(f.text("lblvalv"), QStringLiteral("2,74E1"));      // 10700 units at 1 cm for 1 m
    QCOMPARE(f.text("lblvalalpha"), QStringLiteral("1,62E1"));  // 6300 units
    QVERIFY(!w.label(QStringLiteral("lblvx"))->isVisible());
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00E0"));
    QVERIFY(!w.scaleBox()->isEnabled());
    QCOMPARE(f.text("lblunite"), QStringLiteral("m"));
    QCOMPARE(f.text("lbldt"), QStringLiteral("1,0E-02"));
    QCOMPARE(f.text("lblq"), QStringLiteral("1,6E-19"));
    QCOMPARE(f.text("lblg"), QStringLiteral("9,81"));

    QVERIFY(w.statusBar()->isVisible());
    QCOMPARE(w.statusPrompt(), QStringLiteral("Click gauche pour sélectionner une option"));
    QCOMPARE(w.sceneNameText(), QStringLiteral("Sans nom"));
    for (const char* name : {"cmdstopper", "cmdrelancer", "cmdfin"})
        QVERIFY(!w.runButton(QString::fromUtf8(name))->isVisible());
    QVERIFY(!w.label(QStringLiteral("lblaid"))->isVisible());

    const WorldFrame& frame = w.session().frame;
    QCOMPARE(QRectF(QPointF(frame.areaLeft, frame.areaTop), QPointF(frame.areaRight, frame.areaBottom)),
             QRectF(QPointF(1000, 900), QPointF(11700, 7200)));
    QCOMPARE(w.canvas()->userCoordinates(), QRectF(0, 0, 12000, 8010));
    QCOMPARE(w.session().params.maxPoints, 8000.0);
}

void TestMainWindow::menusAtStartUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");

    struct Row {
        const char* name;
        const char* caption;
        bool enabled, checked;
    };
    const Row rows[] = {
        {"mnufich", "&Fichier", true, false},
        {"mnunouveau", "&Nouveau", true, false},
        {"mnucopieecran", "&Copie d'écran", true, false},
        {"mnucomplete", "&Complète", true, true},
        {"mnusimplifié", "&Simplifiée", true, false},
        {"mnuapropos", "&A propos de ...", true, false},
        {"mnuquitte", "&Quitter", true, false},
        {"mnudessin", "&Dessin", true, false},
        {"mnuarcconnecté", "Arc&Connecté", true, false},
        {"mnuredessine", "Re&dessiner", true, false},
        {"mnuinitialiser", "&Initialiser", true, false},
        {"mnuaxes", "&Tracé des axes", false, false},
        {"mnuchangeaxes", "&Changement d'axes", false, false},
        {"mnuvitesse", "&Vitesse", false, false},
        {"mnuforces", "F&orces", true, false},
        {"mnuforcecentrale", "Force &centrale", true, false},
        {"mnufrottsolide", "&Solides", true, false},
        {"mnuchamp", "&Champ", true, false},
        {"mnugsinalpha", "g*sin(alpha)", true, false},
        {"mnue", "E", true, false},
        {"mnutrajectoire", "&Trajectoire", true, false},
        {"mnutracé", "&Tracé", true, false},
        {"mnuarret", "&Arrêt pour ...", true, false},
        {"mnufenetres", "F&enêtres", false, false},
        {"mnux", "x(t)", true, false},
        {"mnutéta", "téta(t)", false, false},
        {"mnuoutils", "&Outils", true, false},
        {"mnuaccélération", "Accé&lération", true, false},
        {"mnuregressidos", "Regressi pour Dos/&Généris", true, false},
        {"mnutailllenormale", "&Taille normale", false, false},
        {"mnu_nouvelle_origine", "&Modifier Origine", true, false},
        {"mnuvidéo", "&Vidéo", true, false},
        {"mnuinterrogation", "&?", true, false},
        {"mnualgorithmes", "&Modèle, algorithme et simulation", true, false},
        {"mnuaide", "&Aide contextuelle", true, false},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromUtf8(r.name) << QString::fromUtf8(r.caption) << r.enabled
                              << r.checked;
}

void TestMainWindow::menusAtStartUp()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    Fixture f;
    QAction* a = f.window->action(name);
    QVERIFY2(a, qPrintable(name));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isChecked(), checked);
    QVERIFY(a->isVisible());
}

void TestMainWindow::everyNamedControlExists()
{
    Fixture f;
    MainWindow& w = *f.window;
    for (const MenuEntry& e : menuTable())
        QVERIFY2(w.action(QString::fromUtf8(e.name)), e.name);
    for (const ToolbarEntry& e : toolbarTable())
        QVERIFY2(w.action(QString::fromUtf8(e.command)), e.command);
    for (const char* name : {"lblv", "lblalpha", "lblvx", "lblvy", "lblvx2", "lblvy2", "lblvalv",
                             "lblvalalpha", "lblvalvx", "lblvalvy", "lblvalvx2", "lblvalvy2", "lbldt",
                             "lblm", "lblq", "lblg", "lblunite", "Etiquette1", "Etiquette2", "lblaid"})
        QVERIFY2(w.label(QString::fromUtf8(name)), name);
    QVERIFY(!w.action(QStringLiteral("mnuinexistant")));
    QVERIFY(!w.label(QStringLiteral("lblinexistant")));
    QVERIFY(!w.icon(22));
    QCOMPARE(w.icon(18)->toolTip(), QStringLiteral("Règle"));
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
    QFile::remove(settingsFilePath());
    Fixture f;
    MainWindow& w = *f.window;
    w.session().trajectory.resize(10);
    w.session().trajectory.pointCount = 5;
    w.session().colours.trajectory = 255;
    w.setCommandCode(44);
    QSignalSpy quitting(&w, &MainWindow::quitting);

    f.dialogs->queueMessage(answer);
    w.close();

    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    const auto& asked = messages.front();
    QCOMPARE(asked.text, QStringLiteral("Voulez-vous vraiment quitter Vortilo?"));
    QCOMPARE(asked.title, QStringLiteral("Fermeture de l'application"));
    QCOMPARE(asked.icon, MessageIcon::Information);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);

    QCOMPARE(w.isVisible(), !closes);
    QCOMPARE(quitting.count(), closes ? 1 : 0);
    QCOMPARE(QFile::exists(settingsFilePath()), closes);
    if (closes) {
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
    const char* const hidden[] = {"mnutableur",   "mnuarc",     "mnuarcconnecté", "mnuchangeaxes",
                                  "mnudefinforce", "mnusomme",  "mnupendule",     "mnuchamp",
                                  "mnuarret",     "mnutéta",    "mnuenergies",    "mnuvaleurs",
                                  "mnusep_tableur", "mnusep_pendule"};

    f.action("mnusimplifié")->trigger();
    QCOMPARE(w.commandCode(), 15);
    for (const char* name : hidden) QVERIFY2(!f.action(name)->isVisible(), name);
    QVERIFY(f.action("mnutracé")->isVisible());
    QVERIFY(f.action("mnusimplifié")->isChecked());
    QVERIFY(!f.action("mnucomplete")->isChecked());
    QCOMPARE(w.session().formats.valueFormat, QStringLiteral("###0.00"));
    QCOMPARE(w.session().formats.angleFormat, QStringLiteral("#0.0"));
    // Every number on show is fixed-point after the redraw.
    QCOMPARE(f.text("lblvalv"), QStringLiteral("27,44"));
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00"));
    QCOMPARE(f.text("lbldt"), QStringLiteral("0,01"));

    w.setCommandCode(10);
    f.action("mnucomplete")->trigger();
    QCOMPARE(w.commandCode(), 15);
    for (const char* name : hidden) QVERIFY2(f.action(name)->isVisible(), name);
    QVERIFY(!f.action("mnusimplifié")->isChecked());
    QVERIFY(f.action("mnucomplete")->isChecked());
    QCOMPARE(w.session().formats.valueFormat, QStringLiteral("0.00E-0"));
    QCOMPARE(f.text("lblvalv"), QStringLiteral("2,74E1"));
    QCOMPARE(f.text("lbldt"), QStringLiteral("1,0E-02"));
}

void TestMainWindow::toolbarRunsItsMenuItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");  // 0: the handler sets it, the code stays
    const int codes[22] = {10, 11, 12, 13, 0, 40, 41, 43, 50, 21, 22,
                           23, 29, 28, 25, 0, 70, 32, 91, 92, 93, 94};
    for (int i = 0; i < 22; ++i)
        QTest::addRow("icone(%d) %s", i, toolbarTable()[std::size_t(i)].command) << i << codes[i];
}

void TestMainWindow::toolbarRunsItsMenuItem()
{
    QFETCH(int, index);
    QFETCH(int, code);
    Fixture f;
    MainWindow& w = *f.window;
    QAction* item = f.action(toolbarTable()[std::size_t(index)].command);
    item->setEnabled(true);
    QSignalSpy triggered(item, &QAction::triggered);
    w.setCommandCode(99);

    w.icon(index)->click();

    QCOMPARE(triggered.count(), 1);
    QCOMPARE(w.commandCode(), code ? code : 99);
}

void TestMainWindow::toolbarLeavesDisabledItemAlone()
{
    Fixture f;
    // "Axes" without an origin: the item is disabled and the image does nothing.
    QSignalSpy triggered(f.action("mnuaxes"), &QAction::triggered);
    f.window->icon(6)->click();
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(f.window->commandCode(), 10);
}

void TestMainWindow::newResetsSceneAndControls()
{
    Fixture f;
    MainWindow& w = *f.window;
    Session& s = w.session();
    s.params.maxPoints = 25000;
    s.frame.metresPerUnit = 0.01;
    s.frame.originX = 5;
    s.frame.originY = 10;
    s.trajectory.resize(10);
    s.trajectory.pointCount = 10;
    s.forceList.count = 2;
    f.action("mnufenetres")->setEnabled(true);
    f.action("mnuaxes")->setEnabled(true);
    f.action("mnuvite")->setChecked(true);
    f.action("mnux")->setChecked(true);
    w.setIconRaised(20, true);
    w.surface().setForeColour(255);
    w.surface().setFont(QFont(QStringLiteral("Courier"), 20, QFont::Bold));
    w.runButton(QStringLiteral("cmdfin"))->show();
    w.setSceneName(QStringLiteral("essai.dat"));
    w.setStatusPrompt(QStringLiteral("Click gauche pour positionner l'origine"));
    int hookRuns = 0;
    w.setNewSceneHook([&] { ++hookRuns; });
    QSignalSpy reset(&w, &MainWindow::sceneReset);
    w.setCommandCode(70);

    f.action("mnunouveau")->trigger();

    QCOMPARE(w.commandCode(), 10);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(hookRuns, 1);
    QCOMPARE(s.params.maxPoints, 25000.0);
    QCOMPARE(s.frame.metresPerUnit, 1.0 / 390.0);
    QVERIFY(!s.frame.hasOrigin());
    QCOMPARE(s.trajectory.pointCount, 0);
    QCOMPARE(s.forceList.count, 0);
    QCOMPARE(s.frame.areaLeft, 1000.0);  // the resize after the reset fixes the area
    QVERIFY(!f.action("mnufenetres")->isEnabled());
    QVERIFY(!f.action("mnuaxes")->isEnabled());
    QVERIFY(!f.action("mnuvite")->isChecked());
    QVERIFY(!f.action("mnux")->isChecked());
    QVERIFY(f.action("mnux")->isEnabled());
    QVERIFY(w.icon(20)->autoRaise());  // flat again
    QVERIFY(!w.runButton(QStringLiteral("cmdfin"))->isVisible());
    QCOMPARE(w.sceneNameText(), QStringLiteral("Sans nom"));
    QCOMPARE(w.statusPrompt(), MainWindow::defaultPrompt());
    QCOMPARE(f.text("lblv"), QStringLiteral("L(m)"));
    QCOMPARE(w.scaleBox()->text(), QStringLiteral("1,00E0"));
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
    s.frame.originX = 2000 / 390.0;
    s.frame.originY = 6000 / 390.0;
    s.trajectory.resize(3);
    for (int i = 1; i <= 3; ++i) {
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
        const QPoint p = *surface.pixelOf(user);
        return fromQColor(image.pixelColor(p));
    };
    QCOMPARE(colourAt(QPointF(1000, 4000)), s.colours.frame);  // left side of the frame
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(colourAt(QPointF(2000 + 1000 * i, 6000 - 1000 * i)), s.colours.trajectory);
    QCOMPARE(colourAt(QPointF(6000, 6000)), rgbColour(192, 192, 192));

    QCOMPARE(f.text("lblv"), QStringLiteral("x(m)"));
    QCOMPARE(f.text("lblvy2"), QStringLiteral("t(s)"));
    QVERIFY(w.label(QStringLiteral("lblvx"))->isVisible());
    QVERIFY(!w.label(QStringLiteral("lblvx2"))->isVisible());
    QCOMPARE(f.text("lblvalv"), QStringLiteral("7,69E0"));  // 3000 units from O
    QCOMPARE(f.text("lblvalvy2"), QStringLiteral("3,00E-2"));
    // The run limits return to the borders, in metres from O.
    QCOMPARE(s.run.xStop, 11700 / 390.0 - s.frame.originX);
    QCOMPARE(s.run.yStop, s.frame.originY - 900 / 390.0);

    // A full redraw plugged in replaces the dots.
    int fullRedraws = 0;
    w.setSceneRedraw([&](Surface&) { ++fullRedraws; });
    w.redrawScene();
    QCOMPARE(fullRedraws, 1);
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
    w.addKeyHandler([&](QKeyEvent* e) {
        if (!waiting || e->key() != Qt::Key_Escape) return false;
        waiting = false;
        return true;
    });
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(escape.count(), 1);
    QVERIFY(!waiting);
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(escape.count(), 2);
    // F1 runs before the handlers, even while they wait for keys.
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(help.count(), 2);

    QVERIFY(!w.statusPanels()->capsLock());
    QTest::keyClick(&w, Qt::Key_CapsLock);
    QVERIFY(w.statusPanels()->capsLock());
    QVERIFY(w.statusPanels()->capsPanel()->isEnabled());
    QTest::keyClick(&w, Qt::Key_CapsLock);
    QVERIFY(!w.statusPanels()->capsLock());
}

namespace {

// A command group that owns a frame laid over the canvas and writes to a
// label when it goes, as the groups of the other subsystems do.
class FrameGroup : public QObject {
public:
    FrameGroup(MainWindow& window, bool* destroyed)
        : window_(window), frame_(std::make_unique<QWidget>(window.canvas())), destroyed_(destroyed)
    {
    }
    ~FrameGroup() override
    {
        window_.label(QStringLiteral("lblv"))->setText(QString());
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
        f.window->addCommands<FrameGroup>(&destroyed);
    }
    QVERIFY(destroyed);
}

void TestMainWindow::minimisingClosesGraphs()
{
    Fixture f;
    MainWindow& w = *f.window;
    for (const char* name : {"mnux", "mnuvy", "mnutéta"}) f.action(name)->setChecked(true);
    QSignalSpy minimised(&w, &MainWindow::minimised);
    QSignalSpy redrawn(&w, &MainWindow::redrawn);

    w.setWindowState(Qt::WindowMinimized);

    QTRY_COMPARE(minimised.count(), 1);
    for (const char* name : {"mnux", "mnuvy", "mnutéta"}) QVERIFY2(!f.action(name)->isChecked(), name);
    QCOMPARE(redrawn.count(), 0);
}

void TestMainWindow::valuesPanelLayout()
{
    Fixture f;
    MainWindow& w = *f.window;
    // A small window: dt and m only.
    QVERIFY(!w.label(QStringLiteral("lblq"))->isVisible());
    QVERIFY(w.label(QStringLiteral("lbldt"))->isVisible());

    // Maximised on the 800 x 600 offscreen screen: q and g too...
    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    w.redrawScene();
    QVERIFY(w.label(QStringLiteral("lblq"))->isVisible());
    QVERIFY(w.label(QStringLiteral("lblg"))->isVisible());
    // ...except in the simplified version.
    f.action("mnusimplifié")->trigger();
    QVERIFY(!w.label(QStringLiteral("lblq"))->isVisible());
}

int main(int argc, char** argv)
{
    // Numbers as a French desktop shows them.
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
