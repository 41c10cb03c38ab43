#include "support/Poppler.h"
#include "ui/analysis/table/ValuesTable.h"
#include "ui/analysis/table/ValuesTableCommand.h"
#include "ui/printing/PrintCommands.h"
#include "ui/printing/PrintOptionsFrame.h"
#include "ui/support/PdfPrinterChooser.h"
#include "ui/support/ScriptedWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;
using namespace vortilo::testing;

namespace {

// The whole main window, shown, printing to PDF files in a folder of its own.
struct Fixture {
    ScriptedWindow main;
    QTemporaryDir dir;
    // Shared with the chooser, so the test can still read the recorded files and setups, and set
    // cancel, after the chooser itself has been handed to printing.
    std::shared_ptr<PdfPrinterChooser::Record> record =
        std::make_shared<PdfPrinterChooser::Record>();
    // Points into the command groups returned by installAll; it is set in the constructor.
    PrintCommands* printing = nullptr;

    Fixture()
    {
        // installAll must run first, because printing is looked up in the groups it returns.
        CommandGroups& groups = main.installAll();
        printing = &groups.printing;
        // Every print goes to a PDF file in dir instead of a real printer.
        printing->setPrinterChooser(std::make_unique<PdfPrinterChooser>(dir.path(), record));
        main.showAt(1000, 700);
    }
    PrintOptionsFrame& frame() { return printing->frame(); }
    MainWindow& window() { return *main.window; }
    void choose(MenuId id) { window().action(id).trigger(); }
    // Waits for the printing the wait hands over.
    bool waitForPrints(std::size_t count)
    {
        // Polls for up to 5 seconds until at least count files are recorded; on timeout it returns
        // false, so the caller's QVERIFY fails.
        return QTest::qWaitFor([&] { return record->files.size() >= count; }, 5000);
    }
    // Files are indexed in the order they were recorded; at() throws if there are fewer.
    QString printedText(std::size_t i = 0) { return pdfText(record->files.at(i)); }
};

QString sixtyCharacters()
{
    // Its length is what the 50-character title cut is checked against.
    return QStringLiteral("Chute d'une bille dans l'huile, mesures du mardi 12 avril 22");
}

}  // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Checked once before any test, since the text checks depend on pdftotext.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext is missing: run scripts/install-deps.sh (poppler-utils)");
    }

    void frameOpensAsDesigned()
    {
        Fixture f;
        f.choose(MenuId::mnuimprime);
        PrintOptionsFrame& frame = f.frame();
        QVERIFY(frame.isVisible());
        QCOMPARE(f.window().commandCode(), 13);
        QCOMPARE(frame.title(), QStringLiteral("Paramètres de l'impression"));
        QVERIFY(frame.colourButton()->isChecked());
        QVERIFY(frame.landscapeButton()->isChecked());
        QCOMPARE(frame.copiesBox()->text(), QStringLiteral("1"));
        QCOMPARE(frame.titleBox()->text(), QStringLiteral("Mouvement d'un projectile"));
        QCOMPARE(frame.commentBox()->text(), QStringLiteral("Simulation réalisée avec Vortilo"));
        QVERIFY(frame.titleCheck()->isChecked() && frame.commentCheck()->isChecked());
        // The wait stays in Waiting while the frame is up; the OK test expects Idle afterwards.
        QCOMPARE(f.printing->printWait().state(), PrintWait::State::Waiting);
    }

    void okPrints_data();
    void okPrints();
    void printKeyUsesLastOk();
    void cancelLeavesUnprinted_data();
    void cancelLeavesUnprinted();
    void printerFailureIsReported();
    void screenCopyPutsTheWindowInTheClipboard();
};

void TestPrintCommands::okPrints_data()
{
    QTest::addColumn<QString>("copiesKeys");
    QTest::addColumn<bool>("titleTicked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("blackWhite");
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("printedTitle");

    const QString t = QStringLiteral("Mouvement d'un projectile");
    // Typing '12' leaves 2 copies, seen as 2 pages in the one PDF file; '0' and a letter each give
    // one copy.
    QTest::newRow("1 puis 2: deux copies") << "12" << true << t << false << false << 2 << t;
    QTest::newRow("0: une copie") << "0" << true << t << false << false << 1 << t;
    QTest::newRow("lettre: une copie") << "x" << true << t << false << false << 1 << t;
    QTest::newRow("titre décoché") << "" << false << t << false << false << 1 << QString();
    // The 60-character title is expected to be printed as its first 50 characters only.
    QTest::newRow("titre de 60 caractères")
        << "" << true << sixtyCharacters() << false << false << 1 << sixtyCharacters().left(50);
    QTest::newRow("noir et blanc, portrait") << "" << true << t << true << true << 1 << t;
}

// OK takes the frame's values: the copies (last digit typed, 0 gives one),
// the title when ticked and cut to 50 characters, mode and orientation.
void TestPrintCommands::okPrints()
{
    QFETCH(QString, copiesKeys);
    QFETCH(bool, titleTicked);
    QFETCH(QString, title);
    QFETCH(bool, blackWhite);
    QFETCH(bool, portrait);
    QFETCH(int, pages);
    QFETCH(QString, printedTitle);

    Fixture f;
    f.choose(MenuId::mnuimprime);
    PrintOptionsFrame& frame = f.frame();
    // The box opens holding '1', so it is cleared first; otherwise the typed keys would be added
    // to that text.
    frame.copiesBox()->clear();
    QTest::keyClicks(frame.copiesBox(), copiesKeys);
    frame.titleCheck()->setChecked(titleTicked);
    frame.titleBox()->setText(title);
    // The radio buttons are clicked, not set, so that the frame's own click handling runs.
    if (blackWhite) QTest::mouseClick(frame.blackWhiteButton(), Qt::LeftButton);
    if (portrait) QTest::mouseClick(frame.portraitButton(), Qt::LeftButton);
    QTest::mouseClick(frame.okButton(), Qt::LeftButton);
    QVERIFY(!frame.isVisible());
    QVERIFY(f.waitForPrints(1));

    QCOMPARE(f.record->files.size(), std::size_t(1));  // one choice of printer
    QCOMPARE(f.record->setups.front().colour, !blackWhite);
    QCOMPARE(f.record->setups.front().landscape, !portrait);
    const QString file = f.record->files.front();
    QCOMPARE(pdfPageCount(file), pages);
    const QString text = f.printedText();
    QVERIFY(text.contains(QStringLiteral("Simulation réalisée avec Vortilo")));
    if (printedTitle.isEmpty()) {
        // With the title unticked, not even its first 20 characters may appear in the text.
        QVERIFY(!text.contains(title.left(20)));
    } else {
        QVERIFY2(text.contains(printedTitle), qPrintable(text));
        // For a title longer than 50 characters, its first 51 must not appear, which shows that
        // the title was cut.
        if (title.size() > 50) QVERIFY(!text.contains(title.left(51)));
    }
    QCOMPARE(f.printing->printWait().state(), PrintWait::State::Idle);
}

// "I" while the frame shows prints at once with the values of the last OK
// (none before the first: no title, no comment) and leaves the frame shown
// and working; the values table passes "I" on as the window does.
void TestPrintCommands::printKeyUsesLastOk()
{
    Fixture f;
    f.choose(MenuId::mnuimprime);
    QTest::keyClick(&f.window(), Qt::Key_I);
    QVERIFY(f.waitForPrints(1));
    QVERIFY(f.frame().isVisible());
    QString text = f.printedText(0);
    QVERIFY(!text.contains(QStringLiteral("projectile")));
    QVERIFY(!text.contains(QStringLiteral("Vortilo")));

    f.frame().titleBox()->setText(QStringLiteral("Premier titre"));
    // OK stores the frame's values as the last used ones; reopening the frame later shows the
    // frame was put away.
    QTest::mouseClick(f.frame().okButton(), Qt::LeftButton);
    QVERIFY(f.waitForPrints(2));
    QVERIFY(f.printedText(1).contains(QStringLiteral("Premier titre")));

    f.choose(MenuId::mnuimprime);
    f.frame().titleBox()->setText(QStringLiteral("Second titre"));
    // The signal is emitted directly, standing for a key the values table received, without giving
    // the table focus.
    emit f.main.groups->valuesTable.table().printWaitKey(Qt::Key_I);
    QVERIFY(f.waitForPrints(3));
    text = f.printedText(2);
    QVERIFY(text.contains(QStringLiteral("Premier titre")));
    // A title typed after reopening is not used until OK, so the third print still carries the
    // first title.
    QVERIFY(!text.contains(QStringLiteral("Second titre")));
    QVERIFY(f.frame().isVisible());
    QTest::mouseClick(f.frame().cancelButton(), Qt::LeftButton);
    QVERIFY(!f.frame().isVisible());
}

void TestPrintCommands::cancelLeavesUnprinted_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Annuler") << "Annuler";
    QTest::newRow("Echap") << "Echap";
    QTest::newRow("Echap sur le tableau") << "tableau";
    QTest::newRow("dialogue d'impression annulé") << "dialogue";
}

// Annuler, Esc (on the window or the values table) or a cancelled print
// dialog: nothing printed, the frame put away, the default prompt back.
void TestPrintCommands::cancelLeavesUnprinted()
{
    QFETCH(QString, how);
    Fixture f;
    f.choose(MenuId::mnuimprime);
    // A different prompt is set first, so the later check proves that the cancel restored the
    // default rather than never touching it.
    f.window().setStatusPrompt(QStringLiteral("autre chose"));
    if (how == "Annuler") {
        QTest::mouseClick(f.frame().cancelButton(), Qt::LeftButton);
    } else if (how == "Echap") {
        QTest::keyClick(&f.window(), Qt::Key_Escape);
    } else if (how == "tableau") {
        emit f.main.groups->valuesTable.table().printWaitKey(Qt::Key_Escape);
    } else {
        // Makes the PDF chooser behave as if the print dialog had been cancelled.
        f.record->cancel = true;
        QTest::mouseClick(f.frame().okButton(), Qt::LeftButton);
    }
    // QTRY_COMPARE retries until its timeout, so a prompt that is reset after the click returns
    // still passes.
    QTRY_COMPARE(f.window().statusPrompt(), MainWindow::defaultPrompt());
    QVERIFY(!f.frame().isVisible());
    QCOMPARE(f.printing->printWait().state(), PrintWait::State::Idle);
    QVERIFY(f.record->files.empty());
}

// A file that cannot be written is a printer error of the error table.
void TestPrintCommands::printerFailureIsReported()
{
    Fixture f;
    // Points the chooser at a folder that does not exist, so writing the PDF fails.
    f.printing->setPrinterChooser(std::make_unique<PdfPrinterChooser>(
        f.dir.filePath(QStringLiteral("absent/sous-dossier")), f.record));
    QSignalSpy printed(f.printing, &PrintCommands::printed);
    // The queued answer replies to the error box, so no real dialog blocks the test.
    f.main.dialogs->queueMessage(MessageAnswer::Cancel);
    f.choose(MenuId::mnuimprime);
    QTest::mouseClick(f.frame().okButton(), Qt::LeftButton);
    QVERIFY(printed.wait(5000));
    // The first argument of printed is the success flag, which must be false here.
    QCOMPARE(printed.front().front().toBool(), false);
    const auto messages = f.main.dialogs->messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // Exactly one message is expected, and it carries the printer error text.
    QCOMPARE(messages.front().text, QStringLiteral("Erreur d'imprimante"));
}

// The desktop keeps the print-screen key: the program copies its window
// itself on Impr-écran or C, and says so; Esc ends the wait.
void TestPrintCommands::screenCopyPutsTheWindowInTheClipboard()
{
    Fixture f;
    // Cleared first, so the image found later can only have come from the C key.
    QGuiApplication::clipboard()->clear();
    f.choose(MenuId::mnucopieecran);
    QCOMPARE(f.window().commandCode(), 13);
    QCOMPARE(f.window().statusPrompt(), PrintCommands::screenCopyPrompt());
    QVERIFY(f.window().statusPrompt().contains(QStringLiteral("Impr-écran ou C")));
    // The expected size is taken from a grab of the same window.
    const QSize expected = f.window().grab().size();
    QTest::keyClick(&f.window(), Qt::Key_C);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), expected);
    QCOMPARE(f.window().statusPrompt(), PrintCommands::screenCopyDonePrompt());
    QGuiApplication::clipboard()->clear();
    // The print-screen key must copy the window just as C does.
    QTest::keyClick(&f.window(), Qt::Key_Print);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), expected);
    QTest::keyClick(&f.window(), Qt::Key_Escape);
    QTRY_COMPARE(f.window().statusPrompt(), MainWindow::defaultPrompt());
    // Esc leaves copyWait in Idle, after which C no longer copies.
    QCOMPARE(f.printing->copyWait().state(), PrintWait::State::Idle);
    // Out of the wait C is an ordinary key again.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&f.window(), Qt::Key_C);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"
