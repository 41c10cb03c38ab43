/*
 * Checks ScriptedDialogs, which answers message, input, colour, font and file requests from
 * answers queued beforehand and logs each request in calls. Tests queue answers, make requests,
 * then check both the answers and the logged fields. They also fix the behaviour with nothing
 * queued. A message takes the first button and an input gives no value. File, colour and font
 * requests throw AppError.
 */
#include "shell/AppError.h"
#include "shell/ScriptedDialogs.h"
#include <QTest>

using namespace vortilo;

class TestScriptedDialogs : public QObject {
    Q_OBJECT

private slots:
    void unqueuedMessageTakesFirstButton_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("ok") << MessageButtons::Ok << MessageAnswer::Ok;
        QTest::newRow("ok-cancel") << MessageButtons::OkCancel << MessageAnswer::Ok;
        QTest::newRow("yes-no") << MessageButtons::YesNo << MessageAnswer::Yes;
        QTest::newRow("yes-no-cancel") << MessageButtons::YesNoCancel << MessageAnswer::Yes;
        QTest::newRow("retry-cancel") << MessageButtons::RetryCancel << MessageAnswer::Retry;
        QTest::newRow("abort-retry-ignore")
            << MessageButtons::AbortRetryIgnore << MessageAnswer::Abort;
    }
    // With nothing queued, message returns the first button of the set, so YesNoCancel gives Yes
    // and AbortRetryIgnore gives Abort. It still logs one call holding its text, title, icon and
    // buttons.
    void unqueuedMessageTakesFirstButton()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageAnswer, answer);
        ScriptedDialogs dialogs;
        QCOMPARE(dialogs.message("texte", "titre", MessageIcon::Question, buttons), answer);
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].text, QString("texte"));
        QCOMPARE(dialogs.calls[0].title, QString("titre"));
        QCOMPARE(dialogs.calls[0].icon, MessageIcon::Question);
        QCOMPARE(dialogs.calls[0].buttons, buttons);
    }

    // Answers are consumed in the order queued, across kinds. The No answers the message and "1,5"
    // the first input. The cancel makes the second input return an empty optional, and the colour
    // answers chooseColour.
    void answersComeInQueueOrder()
    {
        ScriptedDialogs dialogs;
        dialogs.queueMessage(MessageAnswer::No);
        dialogs.queueInput("1,5");
        dialogs.queueInputCancel();
        dialogs.queueColour(255);
        QCOMPARE(dialogs.message("a", "t", MessageIcon::None, MessageButtons::YesNo),
                 MessageAnswer::No);
        QCOMPARE(dialogs.input("dt ?", "Paramètres", "0,01"), std::optional<QString>("1,5"));
        QCOMPARE(dialogs.input("dt ?", "Paramètres"), std::optional<QString>());
        QVERIFY(!dialogs.input("encore ?", "Paramètres").has_value());  // nothing queued
        QCOMPARE(dialogs.chooseColour(65535), ColourNumber(255));
        QVERIFY(dialogs.allAnswersUsed());
        // calls counts all five requests, the unanswered third input included, while messages()
        // keeps only the one message call. calls[4].colour logs the colour passed in (65535), not
        // the answer given.
        QCOMPARE(dialogs.calls.size(), size_t(5));
        QCOMPARE(dialogs.messages().size(), size_t(1));
        QCOMPARE(dialogs.calls[1].kind, ScriptedDialogs::Kind::Input);
        QCOMPARE(dialogs.calls[1].defaultText, QString("0,01"));
        QCOMPARE(dialogs.calls[4].colour, ColourNumber(65535));
    }

    void confirmedFileSetsNameAndTitle_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("fileTitle");
        QTest::newRow("extension added") << "/tmp/a/scène"
                                         << "dat"
                                         << "/tmp/a/scène.dat"
                                         << "scène.dat";
        QTest::newRow("own extension kept") << "/tmp/a/scène.tra"
                                            << "dat"
                                            << "/tmp/a/scène.tra"
                                            << "scène.tra";
        QTest::newRow("dotted folder") << "/tmp/v1.2/essai"
                                       << "vid"
                                       << "/tmp/v1.2/essai.vid"
                                       << "essai.vid";
        QTest::newRow("no default") << "/tmp/a/essai"
                                    << ""
                                    << "/tmp/a/essai"
                                    << "essai";
    }
    // saveFile sets fileName to the queued path and adds defaultExt with a dot only when the last
    // path component has no extension. The dot in "v1.2" therefore does not count, and an empty
    // defaultExt adds nothing. fileTitle is that last component. A file queued without an index
    // leaves filterIndex at 2.
    void confirmedFileSetsNameAndTitle()
    {
        QFETCH(QString, typed);
        QFETCH(QString, defaultExt);
        QFETCH(QString, fileName);
        QFETCH(QString, fileTitle);
        ScriptedDialogs dialogs;
        dialogs.queueFile(typed);
        FileDialogState state;
        state.defaultExt = defaultExt;
        state.filterIndex = 2;
        dialogs.saveFile(state);
        QCOMPARE(state.fileName, fileName);
        QCOMPARE(state.fileTitle, fileTitle);
        QCOMPARE(state.filterIndex, 2);
    }

    // The second argument of queueFile replaces filterIndex. The log stores the filter in text and
    // the state's earlier fileName in defaultText.
    void fileDialogMayChangeFilterIndex()
    {
        ScriptedDialogs dialogs;
        dialogs.queueFile("/tmp/mesures.rw3", 4);
        FileDialogState state;
        state.filter = "Excel (*.xls)|*.xls|Regressi (*.rw3)|*.rw3";
        state.title = "Exporter";
        state.fileName = "ancien.xls";
        dialogs.openFile(state);
        QCOMPARE(state.filterIndex, 4);
        QCOMPARE(dialogs.calls[0].kind, ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(dialogs.calls[0].text, state.filter);
        QCOMPARE(dialogs.calls[0].title, QString("Exporter"));
        QCOMPARE(dialogs.calls[0].defaultText, QString("ancien.xls"));
    }

    // A cancel throws the cancel error and keeps what the state held before,
    // whether queued or because nothing was queued.
    void cancelThrowsAndKeepsState()
    {
        ScriptedDialogs dialogs;
        dialogs.queueFileCancel();
        FileDialogState state;
        state.fileName = "/tmp/avant.dat";
        state.fileTitle = "avant.dat";
        state.filterIndex = 3;
        const FileDialogState before = state;
        // On pass i = 0 the queued cancel is used; on pass i = 1 the queue is already empty.
        for (int i = 0; i < 2; ++i) {
            try {
                dialogs.openFile(state);
                // Reached only if openFile returns normally instead of throwing.
                QFAIL("no error thrown");
            } catch (const AppError& e) {
                QCOMPARE(e.number(), errors::DialogCancelled);
            }
            QCOMPARE(state.fileName, before.fileName);
            QCOMPARE(state.fileTitle, before.fileTitle);
            QCOMPARE(state.filterIndex, before.filterIndex);
        }
        // With the queue empty, colour and font requests also throw AppError, whereas input
        // returns an empty optional.
        QVERIFY_THROWS_EXCEPTION(AppError, dialogs.chooseColour(0));
        QVERIFY_THROWS_EXCEPTION(AppError, dialogs.chooseFont(FontChoice{}));
    }
};

QTEST_GUILESS_MAIN(TestScriptedDialogs)
#include "tst_scripteddialogs.moc"
