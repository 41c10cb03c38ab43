/*
 * Drives the help group through the full main window. It covers the help window opened by F1 or by
 * help items in the main, video and image windows, the documentation command that asks for browser
 * and documentation paths before starting the browser through an injected starter, the model
 * window, and the about window with an injected URL opener. Each Fixture points XDG_CONFIG_HOME at
 * its own temporary directory before the window is shown. Scripted dialogs supply file choices and
 * record every message and call, and the tests assert on that record.
 */
#include "help/BuildInfo.h"
#include "shell/SettingsFile.h"
#include "ui/help/AboutWindow.h"
#include "ui/help/HelpCommands.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ModelWindow.h"
#include "ui/images/ImageWindow.h"
#include "ui/support/ScriptedWindow.h"
#include "ui/video/VideoCommands.h"
#include "ui/video/VideoWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;

namespace {

// The whole main window; the help group as the program wires it.
struct Fixture : testing::ScriptedWindow {
    HelpCommands* help = nullptr;
    QTemporaryDir dir;

    Fixture()
    {
        help = &installAll().help;
        QVERIFY(dir.isValid());
        // Settings written by the commands go to this test's own file.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        QVERIFY(showAt(1200, 800));
    }
    HelpWindow& helpWindow() const { return help->helpWindow(); }
    // Returns the entries in combo-box order, so tests can compare slices such as names.mid(57).
    QStringList listed() const
    {
        QStringList names;
        const QComboBox& list = helpWindow().commandList();
        for (int i = 0; i < list.count(); ++i) names << list.itemText(i);
        return names;
    }
    QStringList seeAlso() const
    {
        QStringList names;
        const QListWidget& list = helpWindow().seeAlso();
        for (int i = 0; i < list.count(); ++i) names << list.item(i)->text();
        return names;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Creates a minimal HTML file, so a path the commands look for exists. It returns false if the
    // file cannot be opened or nothing is written.
    bool write(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly) && f.write("<html></html>") > 0;
    }
};

// The six ways of opening help that the data rows choose from. Q_DECLARE_METATYPE below makes the
// enum usable as a QTest data column.
enum class Opener { MainF1, MainItem, VideoItem, VideoF1, ImageItem, ImageF1 };

}  // namespace

Q_DECLARE_METATYPE(Opener)

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void f1AfterScaleShowsItsFamily();
    void listedEntriesFollowTheOpener_data();
    void listedEntriesFollowTheOpener();
    void choosingAnEntryOrASeeAlsoShowsIt();
    void documentationAsksOnceThenStartsTheBrowser();
    void cancelledBrowserChoiceStartsNothing();
    void modelWindowParagraphs();
    void aboutShowsTheBuildVersionAndHidesMessageWithoutAddress_data();
    void aboutShowsTheBuildVersionAndHidesMessageWithoutAddress();
    void aboutPagesBesideTheDocumentation();
};

// After the scale command sets code 20, F1 opens help on that command's entry, with its menu,
// "Voir aussi" list and wrapped text, and no dialog is used.
void TestHelpWindows::f1AfterScaleShowsItsFamily()
{
    Fixture f;
    f.window->action(MenuId::mnucadre).trigger();
    QCOMPARE(f.window->commandCode(), 20);
    QTest::keyClick(f.window.get(), Qt::Key_F1);

    HelpWindow& help = f.helpWindow();
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("Aide de Vortilo"));
    QCOMPARE(help.commandList().currentText(), QStringLiteral("Echelle"));
    QCOMPARE(help.menuName().text(), QStringLiteral("Dessin"));
    QCOMPARE(f.seeAlso(), QStringList({"Ligne", "Rectangle", "Cercle", "Courbe", "Texte", "Couleur",
                                       "Arrière-plan", "Police", "Gomme"}));
    QVERIFY(help.helpText().text().startsWith(
        QStringLiteral("Permet de choisir l'échelle des longueurs")));
    QVERIFY(help.helpText().wordWrap());
    QVERIFY(f.dialogs->calls.empty());
}

// Main-window openers list 57 entries ending in "Zoom". The video and image openers list those
// plus six acquisition entries, 63 in all, and select their own first entry whatever command code
// the main window holds.
void TestHelpWindows::listedEntriesFollowTheOpener_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<int>("commandCode");  // chosen last in the main window
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("F1 after Ligne") << Opener::MainF1 << 21 << 57 << "Ligne";
    QTest::newRow("Aide contextuelle, no command 30")
        << Opener::MainItem << 30 << 57 << "Modifier origine";
    QTest::newRow("? of the video window")
        << Opener::VideoItem << 21 << 63 << "Traitement vidéo (1/3)";
    QTest::newRow("F1 in the video window")
        << Opener::VideoF1 << 21 << 63 << "Traitement vidéo (1/3)";
    QTest::newRow("? of the image window")
        << Opener::ImageItem << 21 << 63 << "Traitement d'images (1/2)";
    QTest::newRow("F1 in the image window")
        << Opener::ImageF1 << 21 << 63 << "Traitement d'images (1/2)";
}

void TestHelpWindows::listedEntriesFollowTheOpener()
{
    QFETCH(Opener, opener);
    QFETCH(int, commandCode);
    QFETCH(int, count);
    QFETCH(QString, shown);
    Fixture f;
    f.window->setCommandCode(commandCode);
    VideoWindow& video = f.groups->video.videoWindow();
    // The image window is looked up among the main window's children, and the test stops if it is
    // absent.
    auto* images = f.window->findChild<ImageWindow*>();
    QVERIFY(images);
    switch (opener) {
    case Opener::MainF1: QTest::keyClick(f.window.get(), Qt::Key_F1); break;
    case Opener::MainItem: f.window->action(MenuId::mnuaide).trigger(); break;
    case Opener::VideoItem: video.action(VideoMenuId::aide).trigger(); break;
    case Opener::VideoF1: QTest::keyClick(&video, Qt::Key_F1); break;
    case Opener::ImageItem: images->action(ImageMenuId::mnuaide).trigger(); break;
    case Opener::ImageF1: QTest::keyClick(images, Qt::Key_F1); break;
    }
    QVERIFY(f.helpWindow().isVisible());
    QCOMPARE(f.helpWindow().commandList().currentText(), shown);
    const QStringList names = f.listed();
    QCOMPARE(names.size(), count);
    const QStringList acquisition = {"Suivi automatique",         "Traitement d'images (1/2)",
                                     "Traitement d'images (2/2)", "Traitement vidéo (1/3)",
                                     "Traitement vidéo (2/3)",    "Traitement vidéo (3/3)"};
    // Entries past index 56 must be exactly the acquisition list, in that order, under the
    // "Traitements" menu.
    if (count > 57) {
        QCOMPARE(names.mid(57), acquisition);
        QCOMPARE(f.helpWindow().menuName().text(), QStringLiteral("Traitements"));
    } else {
        QCOMPARE(names.last(), QStringLiteral("Zoom"));
        for (const QString& name : acquisition) QVERIFY(!names.contains(name));
    }
}

// Choosing "Zoom" in the combo box shows code 96, and its "Voir aussi" list leaves out the shown
// entry itself. A click on "Distance" then shows code 91, and "Zoom" reappears in that list.
void TestHelpWindows::choosingAnEntryOrASeeAlsoShowsIt()
{
    Fixture f;
    f.window->setCommandCode(20);
    QTest::keyClick(f.window.get(), Qt::Key_F1);
    HelpWindow& help = f.helpWindow();

    help.commandList().setCurrentIndex(help.commandList().findText(QStringLiteral("Zoom")));
    QCOMPARE(help.shownCode(), 96);
    QCOMPARE(help.menuName().text(), QStringLiteral("Outils"));
    QVERIFY(help.helpText().text().startsWith(
        QStringLiteral("Permet d'agrandir une partie de la zone de travail.")));
    QVERIFY(f.seeAlso().contains(QStringLiteral("Position")));
    QVERIFY(!f.seeAlso().contains(QStringLiteral("Zoom")));

    // A click on a "Voir aussi" name goes to it.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QListWidget& seeAlso = help.seeAlso();
    QListWidgetItem* distance =
        seeAlso.findItems(QStringLiteral("Distance"), Qt::MatchExactly).value(0);
    QVERIFY(distance);
    QTest::mouseClick(seeAlso.viewport(), Qt::LeftButton, {},
                      seeAlso.visualItemRect(distance).center());
    // QTRY_COMPARE retries until the value matches or times out, so the switch need not happen
    // during the click call itself.
    QTRY_COMPARE(help.shownCode(), 91);
    QCOMPARE(help.commandList().currentText(), QStringLiteral("Distance"));
    QVERIFY(f.seeAlso().contains(QStringLiteral("Zoom")));

    help.closeButton().click();
    QVERIFY(!help.isVisible());
}

// Both configured paths and the share fallback are missing, so the user is asked for both files.
// The queued files answer in order, browser first. The starter records calls instead of launching
// anything, and a second trigger must start the browser again without opening any dialog.
void TestHelpWindows::documentationAsksOnceThenStartsTheBrowser()
{
    Fixture f;
    Settings& settings = f.window->session().settings;
    settings.browserPath = f.path(QStringLiteral("absent/navigateur"));
    settings.documentationPath = f.path(QStringLiteral("absent/index.html"));
    f.help->setDocumentationFallbacks({f.path(QStringLiteral("share/index.html"))});
    QVERIFY(f.write(QStringLiteral("navigateur")));
    QVERIFY(f.write(QStringLiteral("index.html")));
    QList<QPair<QString, QStringList>> started;
    f.help->setProgramStarter([&](const QString& program, const QStringList& args) {
        started.append({program, args});
        return true;
    });
    const QString browser = f.path(QStringLiteral("navigateur"));
    const QString index = f.path(QStringLiteral("index.html"));
    f.dialogs->queueFile(browser);
    f.dialogs->queueFile(index);

    f.window->action(MenuId::mnusommaire).trigger();
    const auto messages = f.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(messages[0].title, QStringLiteral("Chemin du Navigateur"));
    QCOMPARE(messages[1].title, QStringLiteral("Chemin de DocVortilo"));
    // The documentation question names the fallback location it searched.
    QVERIFY(messages[1].text.contains(f.path(QStringLiteral("share"))));
    QCOMPARE(f.dialogs->calls.back().text,
             QStringLiteral("Fichiers html (*.htm;*.html)|*.htm;*.html|Tous fichiers (*.*)|*.*"));
    QVERIFY(f.dialogs->allAnswersUsed());
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].first, browser);
    QCOMPARE(started[0].second, QStringList{index});
    // Both choices are kept for the next start-ups.
    const Settings saved = readSettings(*f.dialogs);
    QCOMPARE(saved.browserPath, browser);
    QCOMPARE(saved.documentationPath, index);

    const std::size_t callsBefore = f.dialogs->calls.size();
    f.window->action(MenuId::mnusommaire).trigger();
    QCOMPARE(f.dialogs->calls.size(), callsBefore);
    QCOMPARE(started.size(), 2);
    QCOMPARE(started[1].second, QStringList{index});
}

// A cancelled browser choice stops the command before the documentation question: nothing is
// started and browserPath keeps its old value.
void TestHelpWindows::cancelledBrowserChoiceStartsNothing()
{
    Fixture f;
    Settings& settings = f.window->session().settings;
    settings.browserPath = f.path(QStringLiteral("absent/navigateur"));
    bool startedAny = false;
    f.help->setProgramStarter([&](const QString&, const QStringList&) {
        startedAny = true;
        return true;
    });
    f.dialogs->queueFileCancel();
    f.window->action(MenuId::mnusommaire).trigger();
    QVERIFY(!startedAny);
    QCOMPARE(f.dialogs->messages().size(), std::size_t(1));  // the browser question only
    QCOMPARE(settings.browserPath, f.path(QStringLiteral("absent/navigateur")));
}

// Paragraph labels are addressed by index, and the test checks paragraphs 1, 5 and 6.
void TestHelpWindows::modelWindowParagraphs()
{
    Fixture f;
    f.window->action(MenuId::mnualgorithmes).trigger();
    ModelWindow& model = f.help->modelWindow();
    QVERIFY(model.isVisible());
    QCOMPARE(model.windowTitle(), QStringLiteral("Modèle, algorithme et simulation"));
    QCOMPARE(model.paragraphLabel(1).text(),
             QStringLiteral("Limites d'étude : Mouvement du centre d'inertie du solide  "
                            "(mouvement d'ensemble du solide) dans le cadre de trajectoires "
                            "planes."));
    QVERIFY(
        model.paragraphLabel(5).text().startsWith(QStringLiteral("Limites de la simulation : ")));
    QVERIFY(model.paragraphLabel(6).text().startsWith(
        QStringLiteral("Remarque importante : Vortilo ne contient aucune situation "
                       "préprogrammée")));
}

// The about window is built directly with an empty-string callable. The message button, its label
// and the e-mail line are visible only when an address is given, and writeMessage opens a mailto
// URL only in that case.
void TestHelpWindows::aboutShowsTheBuildVersionAndHidesMessageWithoutAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("no address") << QString();
    QTest::newRow("address") << QStringLiteral("prof@exemple.fr");
}

void TestHelpWindows::aboutShowsTheBuildVersionAndHidesMessageWithoutAddress()
{
    QFETCH(QString, address);
    Fixture f;
    AboutWindow about(
        *f.window, [] { return QString(); }, address);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("A propos de Vortilo"));
    const QString version = buildinfo::version();
    // The build version must be dotted numbers with at least two parts, such as 1.2 or 1.2.3.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(version).hasMatch());
    QCOMPARE(about.versionLabel().text(), QStringLiteral("Vortilo version ") + version);
    const bool shown = !address.isEmpty();
    QCOMPARE(about.button(AboutButton::Message).isVisible(), shown);
    QCOMPARE(about.buttonLabel(AboutButton::Message).isVisible(), shown);
    QCOMPARE(about.emailLine().isVisible(), shown);
    QVERIFY(about.button(AboutButton::Download).isVisible());
    QVERIFY(about.button(AboutButton::Questions).isVisible());

    QList<QUrl> opened;
    about.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    about.writeMessage();
    QCOMPARE(opened.size(), shown ? 1 : 0);
    if (shown) QCOMPARE(opened[0].toString(), QStringLiteral("mailto:prof@exemple.fr"));
    about.button(AboutButton::Ok).click();
    QVERIFY(!about.isVisible());
}

// The about pages are looked for next to the documentation file: questions.html exists and is
// opened as a local file with no message.
void TestHelpWindows::aboutPagesBesideTheDocumentation()
{
    Fixture f;
    QVERIFY(f.write(QStringLiteral("index.html")));
    QVERIFY(f.write(QStringLiteral("questions.html")));
    f.window->session().settings.documentationPath = f.path(QStringLiteral("index.html"));
    AboutWindow& about = f.help->aboutWindow();
    QList<QUrl> opened;
    about.setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    f.window->action(MenuId::mnuapropos).trigger();
    QVERIFY(about.isVisible());

    about.button(AboutButton::Questions).click();
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(f.path(QStringLiteral("questions.html")))});
    QVERIFY(f.dialogs->messages().empty());
    // installation.html is missing: the user is told where it was looked for.
    about.button(AboutButton::Download).click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(f.dialogs->messages().size(), std::size_t(1));
    QVERIFY(f.dialogs->messages()[0].text.contains(f.path(QStringLiteral("installation.html"))));
}

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
