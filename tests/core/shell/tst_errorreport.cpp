/*
 * Tests the error table and how error boxes turn into decisions. errorEntry maps an error number
 * to a French message and a button set. reportError shows that entry as a warning box titled
 * "Gestion des erreurs" and turns the pressed button into an ErrorAnswer. reportFileError uses a
 * shorter table of its own, and runSteps runs a list of step lambdas, applying the answer when one
 * of them throws. ScriptedDialogs plays the user: answers are queued before the call, and each box
 * it shows is recorded in calls for inspection.
 */
#include "shell/AppError.h"
#include "shell/CommandSteps.h"
#include "shell/ErrorReport.h"
#include "shell/ScriptedDialogs.h"
#include <QTest>

using namespace vortilo;

namespace {

// Lists every answer a box with these buttons can return, so the test can press each one in turn;
// the final empty return is reached only for values outside the enumerators.
std::vector<MessageAnswer> buttonsOf(MessageButtons buttons)
{
    using A = MessageAnswer;
    switch (buttons) {
    case MessageButtons::Ok: return {A::Ok};
    case MessageButtons::OkCancel: return {A::Ok, A::Cancel};
    case MessageButtons::YesNo: return {A::Yes, A::No};
    case MessageButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case MessageButtons::RetryCancel: return {A::Retry, A::Cancel};
    case MessageButtons::AbortRetryIgnore: return {A::Abort, A::Retry, A::Ignore};
    }
    return {};
}

// What each button means to a command.
ErrorAnswer expectedAnswer(MessageAnswer pressed)
{
    // Ok and Retry both retry, while Yes, No and any other answer fall to NotListed.
    switch (pressed) {
    case MessageAnswer::Ok:
    case MessageAnswer::Retry: return ErrorAnswer::Retry;
    case MessageAnswer::Ignore: return ErrorAnswer::Skip;
    case MessageAnswer::Cancel:
    case MessageAnswer::Abort: return ErrorAnswer::Abandon;
    default: return ErrorAnswer::NotListed;
    }
}

}  // namespace

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void listedErrorShowsItsMessage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageButtons>("buttons");
        const auto rc = MessageButtons::RetryCancel;
        const auto ari = MessageButtons::AbortRetryIgnore;
        // Each row is named after its error number.
        const auto row = [](int number, const char* text, MessageButtons buttons) {
            QTest::addRow("%d", number) << number << QString::fromUtf8(text) << buttons;
        };
        row(5, "Appel de fonction interdit", rc);
        row(6, "Dépassement de capacité", rc);
        row(7, "Mémoire insuffisante", rc);
        row(9, "Indice en dehors des limites", rc);
        row(11, "Division par zéro", rc);
        // These three numbers share one message, and their box has OkCancel rather than
        // RetryCancel.
        for (int n : {52, 64, 20477}) row(n, "Nom de fichier incorrect", MessageButtons::OkCancel);
        row(53, "Fichier introuvable", rc);
        row(55, "Fichier déjà ouvert", rc);
        row(57, "Erreur d'E/S du périphérique", ari);
        row(61, "Disque saturé", rc);
        row(68, "Périphérique non disponible", ari);
        row(71, "Disque non prêt", ari);
        row(76, "Chemin d'accès introuvable", rc);
        // Seven printer numbers share one message.
        for (int n : {396, 482, 483, 484, 28666, 28667, 28668}) row(n, "Erreur d'imprimante", rc);
        row(24574, "Aucune police disponible", rc);
        row(28663, "Aucune imprimante par défaut n'a été définie", rc);
        row(28664, "Gestionnaires de périphériques d'impression introuvables", rc);
    }
    // Every button of the box is pressed once and mapped to its answer.
    void listedErrorShowsItsMessage()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(MessageButtons, buttons);
        // The table entry must exist and match before any box is checked.
        const std::optional<ErrorEntry> entry = errorEntry(number);
        QVERIFY(entry);
        QCOMPARE(entry->message, text);
        QCOMPARE(entry->buttons, buttons);
        for (MessageAnswer pressed : buttonsOf(buttons)) {
            // A new ScriptedDialogs for each press leaves only that press's box in calls.
            ScriptedDialogs dialogs;
            // The answer is queued first, and reportError consumes it when it shows the box.
            dialogs.queueMessage(pressed);
            QCOMPARE(reportError(dialogs, number), expectedAnswer(pressed));
            QCOMPARE(dialogs.calls.size(), size_t(1));
            const auto& call = dialogs.calls[0];
            QCOMPARE(call.text, text);
            QCOMPARE(call.title, QString("Gestion des erreurs"));
            QCOMPARE(call.icon, MessageIcon::Warning);
            QCOMPARE(call.buttons, buttons);
        }
    }

    void unlistedErrorShowsNothing_data()
    {
        QTest::addColumn<int>("number");
        // Numbers next to listed ones, zero, a negative and a large value are all absent from the
        // table.
        for (int n : {13, 0, -1, 62, 32755, 20478, 100000}) QTest::addRow("%d", n) << n;
    }
    void unlistedErrorShowsNothing()
    {
        QFETCH(int, number);
        ScriptedDialogs dialogs;
        QVERIFY(!errorEntry(number));
        QCOMPARE(reportError(dialogs, number), ErrorAnswer::NotListed);
        // An unlisted number shows no box at all.
        QVERIFY(dialogs.calls.empty());
    }

    void fileErrorShortTable_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        // In this table, 52 and 64 have their own wording, no icon and only an Ok button, unlike
        // their OkCancel entry in the main table.
        for (int n : {52, 64})
            QTest::addRow("%d", n)
                << n << "Nom du fichier non valide" << MessageIcon::None << MessageButtons::Ok;
        QTest::newRow("68") << 68 << QString::fromUtf8("Lecteur spécifié introuvable")
                            << MessageIcon::None << MessageButtons::OkCancel;
        QTest::newRow("71") << 71 << QString::fromUtf8("Fermez le volet du lecteur et réessayez")
                            << MessageIcon::Information << MessageButtons::Ok;
        // 53 is in the main table but not in this one; the empty text marks a row with no entry.
        QTest::newRow("53 not in it") << 53 << QString() << MessageIcon::None << MessageButtons::Ok;
    }
    void fileErrorShortTable()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        ScriptedDialogs dialogs;
        // reportFileError returns true only when the number is in its table and a box was shown.
        QCOMPARE(reportFileError(dialogs, number), !text.isEmpty());
        if (text.isEmpty()) {
            QVERIFY(dialogs.calls.empty());
            return;
        }
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].text, text);
        QCOMPARE(dialogs.calls[0].title, QString("Gestion des erreurs"));
        QCOMPARE(dialogs.calls[0].icon, icon);
        QCOMPARE(dialogs.calls[0].buttons, buttons);
    }

    // Three steps; the second fails once with `number` (7 is thrown as
    // std::bad_alloc). The trace lists the steps run, "r" for the hook run
    // before resuming and "c" for the clean-up.
    void runStepsAppliesTheAnswer_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<std::optional<MessageAnswer>>("pressed");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("wholeCommand");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("shown");
        using A = MessageAnswer;
        using O = std::optional<MessageAnswer>;
        // After the hook, step 2 runs again and succeeds, because failed is already set, and then
        // step 3 runs.
        QTest::newRow("retry") << 53 << O(A::Retry) << false << false << "1 2 r 2 3" << true << 1;
        QTest::newRow("ok retries") << 52 << O(A::Ok) << false << false << "1 2 r 2 3" << true << 1;
        // Ignore skips the rest of step 2 and resumes at step 3 after the hook.
        QTest::newRow("ignore skips")
            << 57 << O(A::Ignore) << false << false << "1 2 r 3" << true << 1;
        // Cancel and Abort run only the clean-up, and step 3 never runs, so runSteps returns
        // false.
        QTest::newRow("cancel") << 53 << O(A::Cancel) << false << false << "1 2 c" << false << 1;
        QTest::newRow("abort") << 71 << O(A::Abort) << false << false << "1 2 c" << false << 1;
        // An unlisted number needs no queued answer: no box is shown, and the command is abandoned
        // as on Cancel.
        QTest::newRow("unlisted") << 13 << O() << false << false << "1 2 c" << false << 0;
        // The std::bad_alloc is reported with the message for 7, as the last check confirms.
        QTest::newRow("out of memory")
            << 7 << O(A::Cancel) << false << false << "1 2 c" << false << 1;
        // In silent mode no box is shown and no hook runs; the failure is passed over and step 3
        // still runs.
        QTest::newRow("silent") << 53 << O() << true << false << "1 2 3" << true << 0;
        // With retryWholeCommand the run starts again from step 1 after the hook.
        QTest::newRow("whole command")
            << 53 << O(A::Retry) << false << true << "1 2 r 1 2 3" << true << 1;
    }
    void runStepsAppliesTheAnswer()
    {
        QFETCH(int, number);
        QFETCH(std::optional<MessageAnswer>, pressed);
        QFETCH(bool, silent);
        QFETCH(bool, wholeCommand);
        QFETCH(QString, trace);
        QFETCH(bool, completed);
        QFETCH(int, shown);
        ScriptedDialogs dialogs;
        if (pressed) dialogs.queueMessage(*pressed);
        QStringList done;
        bool failed = false;
        StepPolicy policy;
        // Both hooks append to the same trace as the steps, so their position in the run is
        // checked.
        policy.beforeResume = [&] { done << "r"; };
        policy.cleanUp = [&] { done << "c"; };
        policy.silent = silent;
        policy.retryWholeCommand = wholeCommand;
        const bool result = runSteps(dialogs,
                                     {[&] { done << "1"; },
                                      [&] {
                                          done << "2";
                                          // failed lets step 2 throw only on its first run, so a
                                          // retry succeeds.
                                          if (failed) return;
                                          failed = true;
                                          if (number == errors::OutOfMemory) throw std::bad_alloc();
                                          throw AppError(number);
                                      },
                                      [&] { done << "3"; }},
                                     policy);
        QCOMPARE(done.join(' '), trace);
        QCOMPARE(result, completed);
        QCOMPARE(int(dialogs.calls.size()), shown);
        // errorEntry is dereferenced only for rows that showed a box, and all of those numbers are
        // listed.
        if (shown) QCOMPARE(dialogs.calls[0].text, errorEntry(number)->message);
    }
};

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
