/*
 * Checks calculateSurface, which asks for the lengths of a chosen shape through a dialogs object,
 * shows the area in a message and records it in a SurfaceMemory. ScriptedDialogs replays queued
 * answers, or a cancel, in order. It records every input and message call with its text, title,
 * default text and icon, so each test queues answers, runs one calculation and then reads the
 * recorded calls. The last argument picks the separator: true expects decimal commas, false
 * expects points. The first SurfaceMemory field is the ruler length offered as a default, and
 * lastSurface holds the last result.
 */
#include "acquisition/SurfaceCalculator.h"
#include "shell/ScriptedDialogs.h"
#include <QtTest>

using namespace vortilo;

class TstSurfaceCalculator : public QObject {
    Q_OBJECT

private slots:
    // Lengths typed in turn -> the message shown (decimal comma).
    void results_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("prompts");
        // Prompts shared by several rows, listed in the order each shape asks for them.
        const QString big = "Longueur du grand côté en m :",
                      small = "Longueur du petit côté en m :";
        const QString height = "Longueur de la hauteur en m :";
        // Diameter 1 gives 3.14159 x 1 x 1 / 4 = 0.785, shown with three significant digits as
        // 7,85E-1.
        QTest::newRow("circle 1") << int(SurfaceShape::Circle) << QStringList{"1"}
                                  << "Surface Cercle"
                                  << "Suface : S = 7,85E-1 m2"
                                  << QStringList{"Valeur du dimamètre en m :"};
        QTest::newRow("square 2") << int(SurfaceShape::Square) << QStringList{"2"}
                                  << "Surface Carré"
                                  << "Suface : S = 4,00E0 m2"
                                  << QStringList{"Longueur du côté en m :"};
        // 3 x 0,5 = 1,5; the second answer already uses the decimal comma this run expects.
        QTest::newRow("rectangle")
            << int(SurfaceShape::Rectangle) << QStringList{"3", "0,5"} << "Surface Rectangle"
            << "Suface : S = 1,50E0 m2" << QStringList{big, small};
        // The height is asked first: 2 x 3 / 2 = 3.
        QTest::newRow("triangle") << int(SurfaceShape::Triangle) << QStringList{"2", "3"}
                                  << "Surface Triangle"
                                  << "Suface : S = 3,00E0 m2"
                                  << QStringList{height, "Longueur de la base en m :"};
        // Answers come as big side, small side, height: (3 + 1) / 2 x 2 = 4.
        QTest::newRow("trapezium 3 1 2")
            << int(SurfaceShape::Trapezium) << QStringList{"3", "1", "2"} << "Surface Trapèze"
            << "Suface : S = 4,00E0 m2" << QStringList{big, small, height};
        // Whole axes: 3.14159 x 2 x 1 / 4.
        QTest::newRow("ellipse axes")
            << int(SurfaceShape::Ellipse) << QStringList{"2", "1"} << "Surface Ellipse"
            << "Suface : S = 1,57E0 m2"
            << QStringList{"Longueur du grand axe en m :", "Longueur du petit axe en m :"};
    }
    void results()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, prompts);
        ScriptedDialogs d;
        for (const QString& t : typed) d.queueInput(t);
        SurfaceMemory memory;
        // Passing true selects the decimal comma for the defaults, the answers and the message; a
        // fresh SurfaceMemory holds no ruler length yet.
        QVERIFY(calculateSurface(d, SurfaceShape(shape), memory, DisplayFormats{}, true));
        // One input call per length, then exactly one message carrying the result.
        QCOMPARE(d.calls.size(), std::size_t(typed.size() + 1));
        for (int i = 0; i < typed.size(); ++i) {
            QCOMPARE(d.calls[std::size_t(i)].text, prompts[i]);
            QTEST(d.calls[std::size_t(i)].title, "title");
            // No ruler measure yet: every input proposes 0,00.
            QCOMPARE(d.calls[std::size_t(i)].defaultText, QString("0,00"));
        }
        // The last recorded call is the result message, and it must share the title of the inputs.
        QTEST(d.calls.back().text, "message");
        QTEST(d.calls.back().title, "title");
        QVERIFY(d.calls.back().icon == MessageIcon::Information);
    }

    // The ruler's last length is proposed, with the regional separator.
    void proposesTheLastDistance()
    {
        ScriptedDialogs d;
        // A point is accepted here because the call below passes false, which selects the point
        // separator.
        d.queueInput("1.5");
        SurfaceMemory memory{0.256, 0};
        calculateSurface(d, SurfaceShape::Square, memory, DisplayFormats{}, false);
        // The ruler length 0.256 is offered rounded to two decimals, giving 0.26.
        QCOMPARE(d.calls.front().defaultText, QString("0.26"));
        QCOMPARE(d.calls.back().text, QString("Suface : S = 2.25E0 m2"));
        // The area 1.5 x 1.5 = 2.25 replaces the earlier 0 in lastSurface.
        QCOMPARE(memory.lastSurface, 2.25);
    }

    // Cancel, a wrong separator or a text that is not a length: no result,
    // the last surface kept (never shown again as if just computed).
    void refusals_data()
    {
        QTest::addColumn<QList<QString>>("answers");  // "<cancel>" for Cancel
        QTest::addColumn<QStringList>("messages");
        // A cancel, or an empty answer, ends the calculation without showing any message.
        QTest::newRow("cancel on the second input")
            << QList<QString>{"2", "<cancel>"} << QStringList{};
        QTest::newRow("empty answer") << QList<QString>{""} << QStringList{};
        // With the comma expected, 2.5 gets a hint about the separator rather than the retry text.
        QTest::newRow("point with a decimal comma")
            << QList<QString>{"2.5"} << QStringList{"Utiliser la virgule au lieu du point"};
        QTest::newRow("not a number") << QList<QString>{"2", "abc"} << QStringList{"Réessayer"};
        // A negative length is refused the same way as text that is not a number.
        QTest::newRow("negative") << QList<QString>{"-2"} << QStringList{"Réessayer"};
    }
    void refusals()
    {
        QFETCH(QList<QString>, answers);
        ScriptedDialogs d;
        for (const QString& a : answers) {
            if (a == "<cancel>")
                d.queueInputCancel();
            else
                d.queueInput(a);
        }
        // lastSurface starts at 9.5 so the test can see that a refusal leaves it untouched.
        SurfaceMemory memory{1, 9.5};
        // The rectangle needs two lengths, and every row refuses one of them, so false is the only
        // expected result.
        QVERIFY(!calculateSurface(d, SurfaceShape::Rectangle, memory, DisplayFormats{}, true));
        QCOMPARE(memory.lastSurface, 9.5);
        QStringList shown;
        // Only message calls are collected, so the input prompts never appear in shown.
        for (const auto& m : d.messages()) shown << m.text;
        QTEST(shown, "messages");
    }
};

QTEST_APPLESS_MAIN(TstSurfaceCalculator)
#include "tst_surfacecalculator.moc"
