/*
 * Tests how numbers are shown and typed with a choice of decimal comma or point. formatNumber
 * applies a pattern (scientific, fixed, with optional digits or literal text) to a double.
 * parseNumber reads typed text strictly, and a formatted value must parse back to the same double.
 * checkDecimalSeparator and checkMagnitude return whether input is acceptable, and each shows one
 * warning box through ScriptedDialogs when it is not.
 */
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include <QTest>
#include <limits>

using namespace vortilo;

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void format_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("expected");
        // Row names join the pattern, the value at 17 digits and the separator, so each row is
        // unique.
        const auto row = [](const char* pattern, double value, bool comma, const QString& text) {
            QTest::addRow("%s | %.17g | %s", pattern, value, comma ? "virgule" : "point")
                << QString::fromUtf8(pattern) << value << comma << text;
        };
        const double inf = std::numeric_limits<double>::infinity();

        // Scientific: fixed mantissa digits, exponent signed only when negative.
        row("0.00E-0", 9.81, true, "9,81E0");
        row("0.00E-0", 9.81, false, "9.81E0");
        // 9.995 rounds to 10.00, which is brought back to 1,00 with the exponent raised to 1.
        row("0.00E-0", 9.995, true, "1,00E1");  // rounding carries into the exponent
        // Zero gets the exponent 0.
        row("0.00E-0", 0.0, true, "0,00E0");
        row("0.00E-0", -0.0015, true, "-1,50E-3");
        row("0.00E-0", 123456.0, true, "1,23E5");
        row("0.00E-0", 1e-300, true, "1,00E-300");
        row("0.00E-0", 1e300, false, "1.00E300");
        // 5e-324 is the smallest positive double, stored as 4.94065...E-324.
        row("0.00E-0", 5e-324, true, "4,94E-324");
        row("0.00E-0", std::numeric_limits<double>::max(), true, "1,80E308");
        row("0.0E-0", 1.6e-19, true, "1,6E-19");
        row("0.0E-0", 0.999, true, "1,0E0");
        row("0.0E-0", -0.96, false, "-9.6E-1");
        // "E-00" pads the exponent to two digits and widens it to three when needed.
        row("0.0E-00", 0.01, true, "1,0E-02");
        row("0.0E-00", 1.0, true, "1,0E00");
        row("0.0E-00", 1e-100, true, "1,0E-100");
        // "E+" shows a sign on positive exponents as well.
        row("0.00E+00", 1500.0, false, "1.50E+03");

        // Fixed point, no grouping.
        row("#0.0", 30.0, true, "30,0");
        row("#0.0", 99.96, true, "100,0");
        row("#0.0", -12.35, true, "-12,4");  // half away from zero on the decimal digits
        row("#0.0", -0.04, true, "0,0");     // rounds to zero: no sign
        row("###0.00", 12345.678, true, "12345,68");
        // 0.005 rounds up to 0.01.
        row("###0.00", 0.005, false, "0.01");
        row("###0.00", -1e-300, true, "0,00");
        row("###0.00", 1e20, true, "100000000000000000000,00");
        row("#0.00", 0.125, true, "0,13");
        // The expected 2.68 holds even though the nearest double to 2.675 lies just below it;
        // 1.255 gives 1.26 for the same reason.
        row("0.00", 2.675, false, "2.68");
        row("##0.0", 0.0, true, "0,0");
        // A trailing # is an optional digit, shown only when it is not zero: 1.0 gives 1,0 and
        // 1.25 gives 1,25.
        row("###0.0#", 1.0, true, "1,0");
        row("###0.0#", 1.25, true, "1,25");
        row("###0.0#", 1.255, false, "1.26");
        row("###0.0#", 1.5, true, "1,5");
        // Text after the digits, such as " °", is copied as it stands.
        row("##0.0 °", 45.0, true, "45,0 °");
        row("##0.0 °", -30.04, true, "-30,0 °");
        // With no 0 before the separator, the integer zero is dropped.
        row("#.00", 0.5, true, ",50");

        // Not numbers: readable words, whatever the pattern.
        row("0.00E-0", std::nan(""), true, "NaN");
        row("#0.0", inf, true, "Inf");
        row("##0.0 °", -inf, true, "-Inf");
    }
    void format()
    {
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(bool, comma);
        QFETCH(QString, expected);
        QCOMPARE(formatNumber(value, pattern, comma), expected);
    }

    // Huge magnitudes in a fixed pattern give every digit, no exponent.
    void fixedPatternKeepsHugeMagnitudes()
    {
        const QString text = formatNumber(1e300, QStringLiteral("###0.00"), true);
        // The expected text is 1 followed by 300 zeros, so the digits past the shortest form of
        // the value are zeros, not the double's exact binary expansion.
        QCOMPARE(text, QString("1") + QString(300, '0') + QString(",00"));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<std::optional<double>>("expected");
        using O = std::optional<double>;
        // Spaces around the number are ignored.
        QTest::newRow("comma") << " 1,5 " << true << O(1.5);
        QTest::newRow("point") << "1.5" << false << O(1.5);
        QTest::newRow("exponent") << "1,6E-19" << true << O(1.6e-19);
        QTest::newRow("small e, plus") << "1,6e+3" << true << O(1600.0);
        QTest::newRow("signs") << "-2" << true << O(-2.0);
        QTest::newRow("plus sign") << "+2" << true << O(2.0);
        QTest::newRow("no integer digit") << ",5" << true << O(0.5);
        QTest::newRow("no fraction digit") << "5," << true << O(5.0);
        QTest::newRow("zero") << "0" << false << O(0.0);
        // The separator that does not match the setting is rejected, never read as the other one.
        QTest::newRow("point when comma") << "1.5" << true << O();
        QTest::newRow("comma when point") << "1,5" << false << O();
        QTest::newRow("empty") << "" << true << O();
        QTest::newRow("blank") << "   " << true << O();
        QTest::newRow("letters") << "abc" << true << O();
        QTest::newRow("trailing junk") << "1,5x" << true << O();
        QTest::newRow("two numbers") << "1,5 2" << true << O();
        QTest::newRow("two separators") << "1,2,3" << true << O();
        QTest::newRow("bare exponent") << "1e" << true << O();
        QTest::newRow("signed bare exponent") << "1e+" << true << O();
        QTest::newRow("sign only") << "-" << true << O();
        QTest::newRow("separator only") << "," << true << O();
        QTest::newRow("double sign") << "--1" << true << O();
        // The words inf and nan are rejected, even though formatNumber writes Inf and NaN.
        QTest::newRow("inf") << "inf" << false << O();
        QTest::newRow("nan") << "nan" << false << O();
        // Text beyond the double range is rejected rather than read as infinity.
        QTest::newRow("too large") << "1e999" << false << O();
        // Only ASCII digits are accepted.
        QTest::newRow("other digits") << QString::fromUtf8("١٢") << true << O();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(parseNumber(text, comma), expected);
    }

    // What is shown can be typed back.
    void formattedValueParsesBack()
    {
        for (bool comma : {true, false}) {
            // The value has two significant digits, which the pattern shows in full, so it parses
            // back exactly with either separator.
            const QString text = formatNumber(-1.6e-19, QStringLiteral("0.0E-00"), comma);
            QCOMPARE(parseNumber(text, comma), std::optional<double>(-1.6e-19));
        }
    }

    void separatorCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QString>("message");
        QTest::newRow("comma ok") << "1,5" << true << QString();
        QTest::newRow("point ok") << "1.5" << false << QString();
        QTest::newRow("point when comma")
            << "1.5" << true << "Utiliser la virgule au lieu du point";
        QTest::newRow("comma when point")
            << "1,5" << false << "Utiliser le point au lieu de la virgule";
    }
    void separatorCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        // The check returns true when the separator matches; otherwise it shows one warning box
        // naming the separator to use.
        QCOMPARE(checkDecimalSeparator(dialogs, text, comma), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(dialogs.calls.empty());
            return;
        }
        QCOMPARE(dialogs.calls.size(), size_t(1));
        QCOMPARE(dialogs.calls[0].text, message);
        QCOMPARE(dialogs.calls[0].title, QString::fromUtf8("Paramètres régionaux"));
        QCOMPARE(dialogs.calls[0].icon, MessageIcon::Warning);
    }

    void magnitudeCheck_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        // Both bounds are included, and the sign does not matter.
        QTest::newRow("lower bound") << 1e-40 << true;
        QTest::newRow("upper bound") << -1e40 << true;
        QTest::newRow("ordinary") << 9.81 << true;
        // Zero falls below the lower bound and is rejected.
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("too small") << 9e-41 << false;
        QTest::newRow("too large") << 1.1e40 << false;
        QTest::newRow("nan") << std::nan("") << false;
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << false;
    }
    void magnitudeCheck()
    {
        QFETCH(double, value);
        QFETCH(bool, accepted);
        ScriptedDialogs dialogs;
        QCOMPARE(checkMagnitude(dialogs, value), accepted);
        // A box is shown exactly when the value is rejected.
        QCOMPARE(dialogs.calls.empty(), accepted);
        if (!accepted) {
            QCOMPARE(dialogs.calls[0].text, QString::fromUtf8("Réessayer"));
            QCOMPARE(dialogs.calls[0].title, QString("Saisie incorrecte"));
            QCOMPARE(dialogs.calls[0].icon, MessageIcon::Warning);
        }
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
