/*
 * Tests the scene file commands of the main window: saving a scene through the save dialog,
 * opening it again, the overwrite question, a write that fails, damaged files, and which file
 * kinds the open command accepts. Each test builds a Fixture, a scripted window whose dialogs take
 * their answers from queues and record every call and message. The test queues a file name and any
 * message answers first, then triggers a menu action. It then compares the written bytes with
 * sceneFileBytes and checks the session, the window and the emitted signals.
 */
#include "scene/SceneFile.h"
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include "support/FileBytes.h"
#include "ui/forces/FieldCommands.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/files/SceneFileCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/params/ParameterCommands.h"
#include "ui/simulation/params/ParameterDialog.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace vortilo;

namespace {

// A scripted main window with the field, parameter and scene file commands installed, plus a
// temporary folder for the files the tests write.
struct Fixture : vortilo::testing::ScriptedWindow {
    // Points into the window's own commands; openKinds attaches signal spies to it.
    SceneFileCommands* files = nullptr;
    // QTemporaryDir deletes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;

    Fixture()
    {
        // With a decimal comma, numbers are shown as "1,2E-02" rather than "1.2E-02", which later
        // checks rely on.
        window->session().decimalComma = true;
        auto& fields = window->addCommands<FieldCommands>(pieces().canvas, pieces().modifyFrame,
                                                          pieces().magneticFrame);
        // The order is needed: parameter commands take the field commands, and scene file commands
        // take the parameter dialog.
        auto& parameters = window->addCommands<ParameterCommands>(fields);
        files = &window->addCommands<SceneFileCommands>(*parameters.dialog());
        QVERIFY(showAt(1280, 770));
        QVERIFY(dir.isValid());
        // Drops the dialog calls made while the window started, so a test sees only the calls it
        // causes.
        dialogs->calls.clear();
    }
    Session& session() { return window->session(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void trigger(MenuId id) { window->action(id).trigger(); }
    // The file is queued before the trigger, so the scripted save dialog returns it as the chosen
    // name.
    void save(const QString& name)
    {
        dialogs->queueFile(path(name));
        trigger(MenuId::mnusauve);
    }
    void open(const QString& name)
    {
        dialogs->queueFile(path(name));
        trigger(MenuId::mnucharge);
    }
    // Three points of a computed run and one force.
    void makeTrajectory()
    {
        // Entries start at index 1. With these formulas the run goes x 3.5, 4, 4.5 and y 14.75,
        // 14.5, 14.25, with vx 5 and ay -9.81.
        Session& s = session();
        s.frame.originX = 3;
        s.frame.originY = 15;
        s.trajectory.resize(8000);
        for (int i = 1; i <= 3; ++i) {
            s.trajectory.x[std::size_t(i)] = 3 + 0.5 * i;
            s.trajectory.y[std::size_t(i)] = 15 - 0.25 * i;
            s.trajectory.vx[std::size_t(i)] = 5;
            s.trajectory.vy[std::size_t(i)] = 2.5 - 0.1 * i;
            s.trajectory.ay[std::size_t(i)] = -9.81;
        }
        // Only the first pointCount entries count as the run, even though the arrays hold 8000.
        s.trajectory.pointCount = 3;
        s.forceList.count = 1;
        // The force list is indexed from 1, like the trajectory.
        s.forceList.at(1).name = QStringLiteral("P");
        s.forceList.at(1).fy = -9.81;
    }
    static QByteArray bytes(const QString& file) { return testing::readFileBytes(file); }
    static void write(const QString& file, const QByteArray& content)
    {
        // A failed write fails the test at once.
        QVERIFY(testing::writeFileBytes(file, content));
    }
};

}  // namespace

// Each slot builds its own Fixture, so no test depends on files or state left by another.
class TestSceneFileCommands : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenTrajectory();
    void saveProposal_data();
    void saveProposal();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void failedSaveKeepsOldFile();
    void damagedOpen_data();
    void damagedOpen();
    void upperCaseTraOpensAsData();
    void opensATrajectoryLongerThanTheArrays();
    void openKinds_data();
    void openKinds();
};

// Saves a scene that has a run, clears it with New, then opens it again and checks what comes
// back.
void TestSceneFileCommands::saveThenOpenTrajectory()
{
    Fixture f;
    f.makeTrajectory();
    // 0.0123 goes through boxes that show two significant digits, so it is read back as 0.012.
    f.session().params.dt = 0.0123;
    f.save(QStringLiteral("chute"));  // the dialog adds the proposed ".tra"

    const QString file = f.path(QStringLiteral("chute.tra"));
    // The window records code 12 for save; the open further down records 11.
    QCOMPARE(f.window->commandCode(), 12);
    QCOMPARE(f.dialogs->calls.back().kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(f.dialogs->calls.back().text, sceneSaveFilter);
    QCOMPARE(f.session().mainDialog.filterIndex, 2);
    QCOMPARE(Fixture::bytes(file), sceneFileBytes(f.session(), true));
    QCOMPARE(f.window->sceneNameText(), file);
    // A copy is kept because New clears the run in the session.
    const TrajectoryStore saved = f.session().trajectory;

    // New sets pointCount to 0 and disables mnufenetres, so when they come back it proves the open
    // restored them.
    f.trigger(MenuId::mnunouveau);
    QCOMPARE(f.session().trajectory.pointCount, 0);
    QVERIFY(!f.window->action(MenuId::mnufenetres).isEnabled());
    // Simplified mode is switched on so the test can see that opening a run switches it off.
    f.window->setSimplified(true);
    f.dialogs->calls.clear();
    f.open(QStringLiteral("chute.tra"));

    const Session& s = f.session();
    QCOMPARE(f.window->commandCode(), 11);
    QCOMPARE(f.dialogs->calls.front().text, sceneOpenFilter);
    QVERIFY(f.dialogs->messages().empty());
    QVERIFY(!f.window->isSimplified());
    QCOMPARE(s.trajectory.pointCount, 3);
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(s.trajectory.x[std::size_t(i)], saved.x[std::size_t(i)]);
        QCOMPARE(s.trajectory.vy[std::size_t(i)], saved.vy[std::size_t(i)]);
    }
    QCOMPARE(s.forceList.count, 1);
    QCOMPARE(s.frame.originX, 3.0);
    // The parameters keep the precision of their boxes.
    QCOMPARE(s.params.dt, 0.012);
    QCOMPARE(f.window->findChild<ParameterDialog*>()->box(0)->text(), QStringLiteral("1,2E-02"));
    QCOMPARE(f.valueRow(ValueRow::Dt), QStringLiteral("1,2E-02"));
    QVERIFY(f.window->action(MenuId::mnufenetres).isEnabled());
    QCOMPARE(f.window->sceneNameText(), f.path(QStringLiteral("chute.tra")));
    // Export kind 2 goes with a trajectory scene; data-only scenes get 1.
    QCOMPARE(s.settings.exportKind, 2);
}

// With a run the dialog proposes filter 2 (.tra), otherwise filter 1 (.dat). Points are written
// only when the name ends up as lower-case ".tra". A typed ".dat" or ".TRA" keeps its name and
// writes data only.
void TestSceneFileCommands::saveProposal_data()
{
    QTest::addColumn<bool>("trajectory");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("proposedIndex");
    QTest::addColumn<bool>("withPoints");

    QTest::newRow("no trajectory: .dat") << false << "a"
                                         << "a.dat" << 1 << false;
    QTest::newRow("trajectory: .tra") << true << "b"
                                      << "b.tra" << 2 << true;
    QTest::newRow("trajectory under .dat") << true << "c.dat"
                                           << "c.dat" << 2 << false;
    QTest::newRow("upper-case TRA is data") << true << "d.TRA"
                                            << "d.TRA" << 2 << false;
}

void TestSceneFileCommands::saveProposal()
{
    QFETCH(bool, trajectory);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(int, proposedIndex);
    QFETCH(bool, withPoints);

    Fixture f;
    if (trajectory) f.makeTrajectory();
    f.save(typed);
    QCOMPARE(f.session().mainDialog.filterIndex, proposedIndex);
    // withPoints selects which of the two byte layouts the file must hold.
    QCOMPARE(Fixture::bytes(f.path(written)), sceneFileBytes(f.session(), withPoints));
    QCOMPARE(f.session().settings.exportKind, withPoints ? 2 : 1);
    // defaultExt and exportKind follow what was written, not the filter that was proposed.
    QCOMPARE(f.session().mainDialog.defaultExt,
             withPoints ? QStringLiteral("tra") : QStringLiteral("dat"));
}

void TestSceneFileCommands::overwriteQuestion_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// An existing file makes save ask before replacing. Yes writes the data-only bytes and names the
// scene; No leaves both the file and the name alone.
void TestSceneFileCommands::overwriteQuestion()
{
    QFETCH(bool, replace);
    Fixture f;
    const QString file = f.path(QStringLiteral("scene.dat"));
    Fixture::write(file, "old");
    // Counts redrawn signals; a save that is refused must not redraw.
    QSignalSpy redrawn(f.window.get(), &MainWindow::redrawn);
    f.dialogs->queueMessage(replace ? MessageAnswer::Yes : MessageAnswer::No);
    f.save(QStringLiteral("scene.dat"));

    const auto messages = f.dialogs->messages();
    QCOMPARE(int(messages.size()), 1);
    QCOMPARE(messages[0].text,
             QStringLiteral("scene.dat existe déjà. Voulez-vous le remplacer ? "));
    QCOMPARE(messages[0].title, QStringLiteral("Enregistrement"));
    QCOMPARE(messages[0].icon, MessageIcon::Question);
    QCOMPARE(messages[0].buttons, MessageButtons::YesNo);
    QCOMPARE(Fixture::bytes(file),
             replace ? sceneFileBytes(f.session(), false) : QByteArray("old"));
    // A replaced file gives exactly one redraw.
    QCOMPARE(redrawn.count(), replace ? 1 : 0);
    QCOMPARE(f.session().sceneNamed, replace);
    QCOMPARE(f.window->sceneNameText(), replace ? file : QStringLiteral("Sans nom"));
}

// The name has 248 letters plus ".dat", 252 characters in all.
void TestSceneFileCommands::failedSaveKeepsOldFile()
{
    Fixture f;
    // The name leaves no room for the temporary file written beside it.
    const QString name = QString(248, QLatin1Char('s')) + QStringLiteral(".dat");
    const QString file = f.path(name);
    Fixture::write(file, "old scene");
    // The first answer replaces the file, and the second answers the error message about the
    // write.
    f.dialogs->queueMessage(MessageAnswer::Yes);    // replace it
    f.dialogs->queueMessage(MessageAnswer::Abort);  // the write error
    // A third answer is queued, but only two messages are required, so it may stay unused.
    f.dialogs->queueMessage(MessageAnswer::Cancel);
    f.save(name);

    const auto messages = f.dialogs->messages();
    QVERIFY(messages.size() >= 2);
    QCOMPARE(messages[1].title, QStringLiteral("Gestion des erreurs"));
    QCOMPARE(Fixture::bytes(file), QByteArray("old scene"));
    QVERIFY(!f.session().sceneNamed);
    QCOMPARE(f.window->sceneNameText(), QStringLiteral("Sans nom"));
    // After the failure the dialog keeps no file name, so the next save asks again.
    QCOMPARE(f.session().mainDialog.fileName, QString());
}

// Each row names one kind of damage, the message and title it must raise, and how the error dialog
// is answered.
void TestSceneFileCommands::damagedOpen_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("retries");  // Réessayer before the last answer
    QTest::addColumn<bool>("ignore");  // the last answer: Ignorer, otherwise Annuler

    const QString errorsTitle = QStringLiteral("Gestion des erreurs");
    // Named only so the rows read as "cancel" rather than a bare false.
    const bool cancel = false;
    QTest::newRow("missing file") << "missing"
                                  << "Fichier introuvable" << errorsTitle << 0 << cancel;
    QTest::newRow("more points than the largest run")
        << "points"
        << "Indice en dehors des limites" << errorsTitle << 0 << cancel;
    QTest::newRow("colour beyond a colour, retried")
        << "colour"
        << "Dépassement de capacité" << errorsTitle << 2 << cancel;
    QTest::newRow("named pipe, ignored")
        << "pipe"
        << "Erreur d'E/S du périphérique" << errorsTitle << 0 << true;
    // Layout errors have no entry in the error table: the format message says it.
    QTest::newRow("file cut short")
        << "short" << unknownFormatMessage << unknownFormatTitle << 0 << cancel;
    QTest::newRow("text for a number")
        << "text" << unknownFormatMessage << unknownFormatTitle << 0 << cancel;
}

// A file that does not read to its end changes nothing: the scene, its name
// and the picture on the canvas stay as they were.
void TestSceneFileCommands::damagedOpen()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, retries);
    QFETCH(bool, ignore);

    Fixture f;
    f.makeTrajectory();
    // 0x123456 is 1193046 in decimal, the text the colour row searches for.
    f.session().colours.axes = 0x123456;  // a colour found once in the file
    f.save(QStringLiteral("avant.tra"));
    // data holds the scene without points, and good holds it with the three points.
    const QByteArray data = sceneFileBytes(f.session(), false);
    const QByteArray good = sceneFileBytes(f.session(), true);
    const QString file = f.path(QStringLiteral("abime.tra"));
    if (damage == QLatin1String("points")) {
        // Keeps the data part, replaces the single byte that follows it with 1000002, and keeps
        // the rest.
        Fixture::write(file, data + "1000002" + good.mid(data.size() + 1));
    } else if (damage == QLatin1String("colour")) {
        QByteArray b = good;
        // 16777216 is 0xFFFFFF + 1, one past the largest 24-bit colour. The commas make the match
        // a whole field.
        Fixture::write(file, b.replace(",1193046,", ",16777216,"));
    } else if (damage == QLatin1String("pipe")) {
        // A named pipe exists, but reading it gives the device I/O error; this row answers Ignore.
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (damage == QLatin1String("short")) {
        // Cuts the last 20 bytes, so reading ends before the points are complete.
        Fixture::write(file, good.left(good.size() - 20));
    } else if (damage == QLatin1String("text")) {
        // The first field, up to the first comma, becomes a quoted string where a number is read.
        Fixture::write(file, "\"abc\"" + good.mid(good.indexOf(',')));
    }
    // A copy of the canvas picture, compared after the open to show nothing was redrawn.
    const QImage picture = f.window->canvas()->surface().image().copy();
    // Each Retry asks the same question again, so retries + 1 messages are expected.
    for (int i = 0; i < retries; ++i) f.dialogs->queueMessage(MessageAnswer::Retry);
    f.dialogs->queueMessage(ignore ? MessageAnswer::Ignore : MessageAnswer::Cancel);
    f.dialogs->calls.clear();
    f.open(QStringLiteral("abime.tra"));

    const auto messages = f.dialogs->messages();
    QCOMPARE(int(messages.size()), retries + 1);
    for (const auto& m : messages) {
        QCOMPARE(m.text, message);
        QCOMPARE(m.title, title);
    }
    // Every queued answer was used, so the retries really happened and the last answer was
    // reached.
    QVERIFY(f.dialogs->allAnswersUsed());
    // The session still writes the same bytes as before the failed open.
    QCOMPARE(sceneFileBytes(f.session(), true), good);
    QCOMPARE(f.session().trajectory.pointCount, 3);
    QCOMPARE(f.window->sceneNameText(), f.path(QStringLiteral("avant.tra")));
    QVERIFY(f.window->canvas()->surface().image() == picture);

    // The scene stays usable: it saves and opens again.
    f.dialogs->messageAnswers.clear();
    f.save(QStringLiteral("repris.tra"));
    QCOMPARE(Fixture::bytes(f.path(QStringLiteral("repris.tra"))), good);
    f.trigger(MenuId::mnunouveau);
    f.open(QStringLiteral("repris.tra"));
    QCOMPARE(f.window->sceneNameText(), f.path(QStringLiteral("repris.tra")));
    QCOMPARE(f.session().trajectory.pointCount, 3);
}

// An upper-case "TRA" opens as a data file: the points that follow are not read.
void TestSceneFileCommands::upperCaseTraOpensAsData()
{
    // Forces and frame are read, but the run is not. It shows because exportKind is 1 and
    // mnufenetres stays disabled.
    Fixture f;
    f.makeTrajectory();
    const QString file = f.path(QStringLiteral("chute.TRA"));
    Fixture::write(file, sceneFileBytes(f.session(), true));
    f.trigger(MenuId::mnunouveau);
    f.dialogs->calls.clear();
    f.open(QStringLiteral("chute.TRA"));

    QVERIFY(f.dialogs->messages().empty());
    QCOMPARE(f.session().forceList.count, 1);
    QCOMPARE(f.session().frame.originX, 3.0);
    QCOMPARE(f.session().trajectory.pointCount, 0);
    QCOMPARE(f.session().settings.exportKind, 1);
    QVERIFY(!f.window->action(MenuId::mnufenetres).isEnabled());
    QCOMPARE(f.window->sceneNameText(), file);
}

// A session with the start-up N = 8000 opens a longer run saved elsewhere.
void TestSceneFileCommands::opensATrajectoryLongerThanTheArrays()
{
    Fixture f;
    f.makeTrajectory();
    Session& s = f.session();
    // 30000 points is far more than the 8000 the session starts with.
    constexpr int points = 30000;
    s.trajectory.resize(points);
    s.trajectory.pointCount = points;
    // Marks the last point so its value can be checked after the reopen.
    s.trajectory.x[points] = 7.5;
    f.save(QStringLiteral("longue.tra"));
    const QByteArray saved = sceneFileBytes(s, true);

    f.trigger(MenuId::mnunouveau);
    // The arrays go back to 8000 and maxPoints is 8000, so the open itself has to make room for
    // the longer run.
    s.trajectory.resize(8000);
    QCOMPARE(s.params.maxPoints, 8000.0);
    f.dialogs->calls.clear();
    f.dialogs->queueMessage(MessageAnswer::Cancel);  // a refusal must not retry for ever
    f.open(QStringLiteral("longue.tra"));
    // No message is shown, so the Cancel queued above is never used.
    QVERIFY(f.dialogs->messages().empty());
    QCOMPARE(s.trajectory.pointCount, points);
    QCOMPARE(s.trajectory.x[points], 7.5);
    QCOMPARE(sceneFileBytes(s, true), saved);
}

// Upper-case ".DAT" and ".txt" are refused with a warning. Videos emit videoFileChosen with their
// frame step, and a bitmap emits imageFileChosen. In the video rows dt is 0.04 times the frame
// step: 0.04 for avi and 0.12 for mpg. A cancelled dialog leaves dt at 0.01.
void TestSceneFileCommands::openKinds_data()
{
    QTest::addColumn<QString>("name");  // empty: the dialog is cancelled
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("frameStep");  // video; 0 none
    QTest::addColumn<bool>("image");
    QTest::addColumn<double>("dt");

    QTest::newRow("upper-case DAT") << "x.DAT" << true << 0 << false << 0.01;
    QTest::newRow("text file") << "notes.txt" << true << 0 << false << 0.01;
    QTest::newRow("avi") << "film.avi" << false << 1 << false << 0.04;
    QTest::newRow("mpg") << "film.mpg" << false << 3 << false << 0.12;
    QTest::newRow("upper-case BMP") << "img01.BMP" << false << 0 << true << 0.04;
    QTest::newRow("cancelled") << "" << false << 0 << false << 0.01;
}

void TestSceneFileCommands::openKinds()
{
    QFETCH(QString, name);
    QFETCH(bool, refused);
    QFETCH(int, frameStep);
    QFETCH(bool, image);
    QFETCH(double, dt);

    Fixture f;
    // The spies count the signals the command emits for videos and images, and record their
    // arguments.
    QSignalSpy videos(f.files, &SceneFileCommands::videoFileChosen);
    QSignalSpy images(f.files, &SceneFileCommands::imageFileChosen);
    if (name.isEmpty())
        f.dialogs->queueFileCancel();
    else
        f.dialogs->queueFile(f.path(name));
    f.trigger(MenuId::mnucharge);

    const auto messages = f.dialogs->messages();
    QCOMPARE(int(messages.size()), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(messages[0].text, QStringLiteral("Ce fichier ne correspond pas à des données "
                                                  "pouvant être visualisées dans Vortilo."));
        QCOMPARE(messages[0].title, QStringLiteral("Format de fichier"));
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
    }
    QCOMPARE(videos.count(), frameStep ? 1 : 0);
    if (frameStep) {
        // The first argument is the chosen path and the second is the frame step.
        QCOMPARE(videos.at(0).at(0).toString(), f.path(name));
        QCOMPARE(videos.at(0).at(1).toInt(), frameStep);
        // A chosen video sets export kind 4.
        QCOMPARE(f.session().settings.exportKind, 4);
    }
    QCOMPARE(images.count(), image ? 1 : 0);
    // The run is marked as measured only when a video or an image was chosen.
    QCOMPARE(f.session().trajectory.measured, frameStep != 0 || image);
    QCOMPARE(f.session().params.dt, dt);
    // The Dt row shows dt in "0.0E-00" form with a decimal comma.
    QCOMPARE(f.valueRow(ValueRow::Dt), formatNumber(dt, QStringLiteral("0.0E-00"), true));
}

// QTEST_MAIN provides the application object the window and dialogs need.
QTEST_MAIN(TestSceneFileCommands)
#include "tst_scenefilecommands.moc"
