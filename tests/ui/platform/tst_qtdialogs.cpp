/*
 * Tests QtDialogs and the filefilter helpers. The plain tests feed filter strings in the
 * pipe-separated description|pattern form to filefilter::parse and toQtNameFilters, and drive
 * filefilter::applyChoice with a typed path and a filter index. The modal tests arm whenShown
 * before calling the QtDialogs method, because that call blocks in the dialog's own event loop. A
 * polling timer then finds the active modal widget, reads what it shows and accepts it, rejects it
 * or clicks a button. A cancelled dialog is expected to throw an AppError numbered
 * DialogCancelled, which cancelledError turns into a number that can be compared.
 */
#include "shell/AppError.h"
#include "ui/platform/FileFilter.h"
#include "ui/platform/FontDialog.h"
#include "ui/platform/QtDialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace vortilo;

namespace {
// Acts on the next modal dialog once it is shown.
void whenShown(std::function<void(QWidget*)> act)
{
    // The timer has no parent and lives on the heap, so it outlives this function and keeps
    // polling while the caller is blocked in the modal loop. It deletes itself once it has found a
    // dialog.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Until a modal widget is active, each 10 ms tick does nothing, which covers the delay
        // between the blocking call and the dialog appearing.
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopping before act runs keeps a later tick from acting again on this dialog or on
            // the next modal one.
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

// Returns the number of the AppError the call throws, or 0 when it returns normally, so a dialog
// that should have cancelled fails the compare instead of the test run.
int cancelledError(const std::function<void()>& call)
{
    try {
        call();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void qtNameFilters_data();
    void qtNameFilters();
    void chosenFile_data();
    void chosenFile();
    void messageAnswers_data();
    void messageAnswers();
    void messageTextIsPlain();
    void inputBox();
    void saveDialogConfirmAndCancel();
    void fontDialogColour_data();
    void fontDialogColour();
};

void TestQtDialogs::qtNameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("scene files")
        << "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra"
        << QStringList{"Fichiers données (*.dat)", "Fichiers trajectoires (*.tra)"};
    // Qt reads space-separated globs; ";" would make one pattern matching nothing.
    QTest::newRow("several globs") << "Fichiers vidéo (*.avi;*.mpg;*.m1v)|*.avi;*.mpg;*.m1v"
                                   << QStringList{"Fichiers vidéo (*.avi *.mpg *.m1v)"};
    // The '*.*' pattern is expected to become '*', inside the brackets as well, so that files
    // without an extension are listed.
    QTest::newRow("all files, names without a dot too")
        << "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*"
        << QStringList{"Fichiers exe (*.exe)", "Tous fichiers (*)"};
    // When the description lacks the bracketed patterns they are appended: 'Excel|*.xls' becomes
    // 'Excel (*.xls)'.
    QTest::newRow("description without its patterns")
        << "Excel|*.xls" << QStringList{"Excel (*.xls)"};
    // A bare description with no pattern part is expected to match everything.
    QTest::newRow("description left alone") << "Tout" << QStringList{"Tout (*)"};
    // An empty string yields no filters at all, not a single empty entry.
    QTest::newRow("empty") << "" << QStringList{};
}

void TestQtDialogs::qtNameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    // Both steps are checked together: parse splits the string into pairs and toQtNameFilters
    // rewrites each pair.
    QCOMPARE(filefilter::toQtNameFilters(filefilter::parse(filter)), expected);
}

void TestQtDialogs::chosenFile_data()
{
    const QString exports =
        "Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr|Regressi pour Windows (*.rw3)|*.rw3|Synchronie "
        "(*.txt)|*.txt";
    const QString scenes = "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra";
    const QString anything = "Fichiers exe (*.exe)|*.exe|Tous fichiers (*.*)|*.*";
    // The filter index is 1-based: with exports, index 2 is the second pair, *.rrr.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("filterIndex");
    QTest::newRow("typed without extension") << scenes << ".dat"
                                             << "/d/chute" << 1 << true << "/d/chute.dat" << 1;
    QTest::newRow("typed with extension") << scenes << ".dat"
                                          << "/d/chute.tra" << 1 << true << "/d/chute.tra" << 1;
    // With index 2 the extension comes from the chosen pair, .rrr, not from the default .xls.
    QTest::newRow("chosen filter's extension") << exports << ".xls"
                                               << "/d/mesure" << 2 << true << "/d/mesure.rrr" << 2;
    // Index 2 here is the all-files pair, whose '*.*' supplies no extension, so the default 'exe'
    // is used and a dot is put before it.
    QTest::newRow("default ext given without dot") << anything << "exe"
                                                   << "/d/prog" << 2 << true << "/d/prog.exe" << 2;
    // A name that already ends in a dot gets only the extension: 'chute.' becomes 'chute.dat', not
    // 'chute..dat'.
    QTest::newRow("trailing dot not doubled") << scenes << ".dat"
                                              << "/d/chute." << 1 << true << "/d/chute.dat" << 1;
    // Only the last path segment is searched for an extension, so the dot in 'v1.2' does not
    // count.
    QTest::newRow("dot in the folder only")
        << scenes << ".dat"
        << "/d/v1.2/chute" << 1 << true << "/d/v1.2/chute.dat" << 1;
    // Index 7 lies past the two pairs, so it falls back to 1 and the first pair's .dat is used.
    QTest::newRow("index out of range") << scenes << ".dat"
                                        << "/d/chute" << 7 << true << "/d/chute.dat" << 1;
    // When opening, the name is kept as chosen and no extension is added.
    QTest::newRow("open keeps the name") << anything << ".exe"
                                         << "/d/Makefile" << 2 << false << "/d/Makefile" << 2;
}

void TestQtDialogs::chosenFile()
{
    QFETCH(QString, filter);
    QFETCH(QString, defaultExt);
    QFETCH(QString, chosen);
    QFETCH(int, index);
    QFETCH(bool, saving);
    QFETCH(QString, fileName);
    QFETCH(int, filterIndex);
    FileDialogState state;
    state.filter = filter;
    state.defaultExt = defaultExt;
    filefilter::applyChoice(state, chosen, index, saving);
    QCOMPARE(state.fileName, fileName);
    // fileTitle must be whatever follows the last slash of fileName.
    QCOMPARE(state.fileTitle, fileName.section('/', -1));
    QCOMPARE(state.filterIndex, filterIndex);
}

void TestQtDialogs::messageAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("click");  // empty: close with Esc
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(MessageButtons::Ok) << "OK" << int(MessageAnswer::Ok);
    QTest::newRow("Oui") << int(MessageButtons::YesNo) << "Oui" << int(MessageAnswer::Yes);
    QTest::newRow("Non") << int(MessageButtons::YesNo) << "Non" << int(MessageAnswer::No);
    QTest::newRow("Annuler of three")
        << int(MessageButtons::YesNoCancel) << "Annuler" << int(MessageAnswer::Cancel);
    QTest::newRow("Réessayer") << int(MessageButtons::RetryCancel) << "Réessayer"
                               << int(MessageAnswer::Retry);
    QTest::newRow("Ignorer") << int(MessageButtons::AbortRetryIgnore) << "Ignorer"
                             << int(MessageAnswer::Ignore);
    QTest::newRow("Abandonner") << int(MessageButtons::AbortRetryIgnore) << "Abandonner"
                                << int(MessageAnswer::Abort);
    QTest::newRow("Esc cancels") << int(MessageButtons::OkCancel) << ""
                                 << int(MessageAnswer::Cancel);
    // Esc gives the box's cancel-like answer: No when Yes/No has no Cancel, and Abort for
    // Abort/Retry/Ignore.
    QTest::newRow("Esc without cancel")
        << int(MessageButtons::YesNo) << "" << int(MessageAnswer::No);
    QTest::newRow("Esc after an error")
        << int(MessageButtons::AbortRetryIgnore) << "" << int(MessageAnswer::Abort);
}

void TestQtDialogs::messageAnswers()
{
    QFETCH(int, buttons);
    QFETCH(QString, click);
    QFETCH(int, answer);
    QStringList captions;
    QString title;
    // Armed before the call, because message blocks until the box closes.
    whenShown([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        title = box->windowTitle();
        // The captions are collected before any click, while the box still exists.
        for (QAbstractButton* b : box->buttons()) captions << b->text();
        if (click.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Only a button whose caption matches exactly is clicked.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == click) b->click();
    });
    QtDialogs dialogs;
    const MessageAnswer got = dialogs.message(QStringLiteral("Texte"),
                                              QStringLiteral("Gestion des erreurs"),
                                              MessageIcon::Question, MessageButtons(buttons));
    QCOMPARE(int(got), answer);
    QCOMPARE(title, QStringLiteral("Gestion des erreurs"));
    // The number of shown buttons must equal buttonsOf for the same set, which ties the box to
    // that static table.
    QCOMPARE(captions.size(), QtDialogs::buttonsOf(MessageButtons(buttons)).size());
}

void TestQtDialogs::messageTextIsPlain()
{
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    whenShown([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        shown = box->text();
        format = box->textFormat();
        // The first button is clicked only to close the box; its answer is not checked.
        box->buttons().first()->click();
    });
    QtDialogs dialogs;
    dialogs.message(QStringLiteral("<b>a.dat</b> existe déjà.\rVoulez-vous"),
                    QStringLiteral("Enregistrement"), MessageIcon::Question);
    // With plain format the tags are shown literally, and the carriage return in the text is
    // expected to arrive as a newline.
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, QStringLiteral("<b>a.dat</b> existe déjà.\nVoulez-vous"));
}

void TestQtDialogs::inputBox()
{
    QtDialogs dialogs;
    QString label;
    whenShown([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        label = input->labelText();
        // QCOMPARE inside a lambda returns only from the lambda, so a failure here is recorded but
        // the dialog is still accepted and the test goes on.
        QCOMPARE(input->textValue(), QStringLiteral("1"));
        input->setTextValue(QStringLiteral("2,5"));
        input->accept();
    });
    QCOMPARE(
        dialogs.input(QStringLiteral("dt(s) :"), QStringLiteral("Paramètres"), QStringLiteral("1")),
        std::optional<QString>(QStringLiteral("2,5")));
    QCOMPARE(label, QStringLiteral("dt(s) :"));
    whenShown([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    // Rejecting gives std::nullopt rather than an empty string, so a caller can tell a cancel from
    // a blank answer.
    QCOMPARE(dialogs.input(QStringLiteral("dt(s) :"), QStringLiteral("Paramètres")), std::nullopt);
}

void TestQtDialogs::saveDialogConfirmAndCancel()
{
    QTemporaryDir dir;
    // saveFile changes the current directory, so the old one is saved here and restored at the
    // end.
    const QString before = QDir::currentPath();
    QtDialogs dialogs;
    FileDialogState state;
    state.filter = QStringLiteral("Excel (*.xls)|*.xls|Regressi (*.rrr)|*.rrr");
    // Index 2 selects the second pair, *.rrr, which the dialog must show as the selected filter.
    state.filterIndex = 2;
    state.defaultExt = QStringLiteral(".rrr");
    state.fileName = QStringLiteral("ancien.rrr");
    state.fileTitle = QStringLiteral("ancien.rrr");

    // Cancel: error 32755 and the state as it was.
    const FileDialogState kept = state;
    whenShown([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    QCOMPARE(cancelledError([&] { dialogs.saveFile(state); }), errors::DialogCancelled);
    QCOMPARE(state.fileName, kept.fileName);
    QCOMPARE(state.fileTitle, kept.fileTitle);
    QCOMPARE(state.filterIndex, kept.filterIndex);

    // An existing file is accepted without a question: the program asks its own.
    QFile existing(dir.filePath(QStringLiteral("mesure.rrr")));
    // Opening for writing and closing is enough to make an empty file with that name exist.
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString shownFilter;
    whenShown([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        shownFilter = files->selectedNameFilter();
        QVERIFY(files->testOption(QFileDialog::DontConfirmOverwrite));
        // Typed as a user would: selectFile races with the folder model,
        // which fills in the background.
        auto* typed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(typed);
        // The name is typed without an extension, so the default .rrr must be appended for it to
        // match the existing file.
        typed->setText(dir.filePath(QStringLiteral("mesure")));
        static_cast<QDialog*>(files)->accept();
    });
    dialogs.saveFile(state);
    QCOMPARE(shownFilter, QStringLiteral("Regressi (*.rrr)"));
    // The stored name becomes absolute and gains .rrr, which makes it equal to the file written
    // above.
    QCOMPARE(state.fileName, QFileInfo(existing).absoluteFilePath());
    QCOMPARE(state.fileTitle, QStringLiteral("mesure.rrr"));
    QCOMPARE(state.filterIndex, 2);
    // A confirmed save moves the current directory to the chosen file's folder.
    QCOMPARE(QDir::currentPath(), QFileInfo(existing).absolutePath());
    QDir::setCurrent(before);
}

void TestQtDialogs::fontDialogColour_data()
{
    // proposed and chosen are colour values stored as ints; entries is the expected item count of
    // the colour box.
    QTest::addColumn<int>("proposed");
    QTest::addColumn<QString>("pick");  // empty: left as proposed; "<cancel>": Annuler
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("entries");
    // Picking the entry captioned Rouge turns a proposed paletteColour(0) into paletteColour(12).
    QTest::newRow("red picked") << int(paletteColour(0)) << "Rouge" << int(paletteColour(12)) << 16;
    QTest::newRow("proposed kept") << int(paletteColour(9)) << "" << int(paletteColour(9)) << 16;
    // A colour outside the palette adds one entry, 17 instead of 16, and the box must still open
    // on it.
    QTest::newRow("own colour offered")
        << int(rgbColour(10, 20, 30)) << "" << int(rgbColour(10, 20, 30)) << 17;
    // chosen is not read for this row, because a cancel is expected to throw instead.
    QTest::newRow("cancelled") << int(paletteColour(0)) << "<cancel>" << 0 << 16;
}

// Police takes the drawing colour from the font dialog, with the font.
void TestQtDialogs::fontDialogColour()
{
    QFETCH(int, proposed);
    QFETCH(QString, pick);
    QFETCH(int, chosen);
    QFETCH(int, entries);
    FontChoice current;
    current.colour = proposed;

    int shownEntries = 0;
    int shownColour = -1;
    QString title;
    whenShown([&](QWidget* dialog) {
        auto* fonts = qobject_cast<FontDialog*>(dialog);
        QVERIFY(fonts);
        title = fonts->windowTitle();
        QComboBox* box = fonts->colourBox();
        shownEntries = box->count();
        // The colour box keeps each colour value as item data, which is what currentData reads.
        shownColour = box->currentData().toInt();
        if (pick == QLatin1String("<cancel>")) {
            fonts->reject();
            return;
        }
        // findText looks up the caption, and the data of the entry it selects becomes the returned
        // colour.
        if (!pick.isEmpty()) box->setCurrentIndex(box->findText(pick));
        fonts->accept();
    });
    QtDialogs dialogs;
    // The same whenShown action runs in both branches; only the cancel branch expects an
    // exception.
    if (pick == QLatin1String("<cancel>")) {
        QCOMPARE(cancelledError([&] { dialogs.chooseFont(current); }), errors::DialogCancelled);
    } else {
        const FontChoice got = dialogs.chooseFont(current);
        QCOMPARE(int(got.colour), chosen);
        // A non-empty name shows that the font came back together with the colour.
        QVERIFY(!got.name.isEmpty());
    }
    QCOMPARE(title, QStringLiteral("Police"));
    QCOMPARE(shownEntries, entries);
    // The box must open on the proposed colour, the extra entry included.
    QCOMPARE(shownColour, proposed);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
