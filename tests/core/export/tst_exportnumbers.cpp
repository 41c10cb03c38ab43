/*
 * Tests the fast number writers used for exports. plainNumber gives the short form of a number: a
 * blank or minus sign, no leading zero, and up to 15 significant digits, switching to an exponent
 * with a sign for very small or large values. valueText and shortText give scientific texts with
 * two and one decimals, using a comma or a point. The last test checks both against formatNumber
 * on many random values, so a change to either side must keep their output identical.
 */
#include "export/ExportNumbers.h"
#include "shell/NumberFormat.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <limits>

using namespace vortilo;

class TestExportNumbers : public QObject {
    Q_OBJECT
private slots:
    void plainNumber_data();
    void plainNumber();
    void valueTexts_data();
    void valueTexts();
    void valueTextsMatchTheDisplayFormatter();
};

void TestExportNumbers::plainNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    // A non-negative value starts with a blank that a minus sign replaces. The zero before the
    // point is dropped, and so are trailing zeros.
    QTest::newRow("0.04: blank, point, 0, 4") << 0.04 << QByteArray(" .04");
    QTest::newRow("-0.5: the minus takes the blank") << -0.5 << QByteArray("-.5");
    QTest::newRow("zero") << 0.0 << QByteArray(" 0");
    QTest::newRow("negative zero has no sign") << -0.0 << QByteArray(" 0");
    QTest::newRow("integer") << 12.0 << QByteArray(" 12");
    QTest::newRow("15 significant digits") << 1.0 / 3 << QByteArray(" .333333333333333");
    QTest::newRow("no trailing zeros") << 2.5 << QByteArray(" 2.5");
    // For very small or large values the exponent has a sign and at least two digits: 0.0000123
    // becomes 1.23E-05.
    QTest::newRow("small: exponent") << 0.0000123 << QByteArray(" 1.23E-05");
    QTest::newRow("large: exponent") << 1e20 << QByteArray(" 1E+20");
    QTest::newRow("negative large") << -1.5e-300 << QByteArray("-1.5E-300");
    QTest::newRow("not a number") << std::nan("") << QByteArray(" NaN");
    QTest::newRow("minus infinity")
        << -std::numeric_limits<double>::infinity() << QByteArray("-Inf");
}

void TestExportNumbers::plainNumber()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(vortilo::plainNumber(value), text);
}

void TestExportNumbers::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QByteArray>("v");
    QTest::addColumn<QByteArray>("s");
    // The exponent has no plus sign and no padding, unlike plainNumber's: 0.04 gives 4,00E-2 with
    // two decimals and 4,0E-2 with one.
    QTest::newRow("0.04, comma") << 0.04 << true << QByteArray("4,00E-2") << QByteArray("4,0E-2");
    QTest::newRow("0.04, point") << 0.04 << false << QByteArray("4.00E-2") << QByteArray("4.0E-2");
    QTest::newRow("zero") << 0.0 << true << QByteArray("0,00E0") << QByteArray("0,0E0");
    QTest::newRow("negative") << -0.5 << true << QByteArray("-5,00E-1") << QByteArray("-5,0E-1");
    // 9.995 rounds to 10.00, so the mantissa is renormalised to 1,00 and the exponent goes up to
    // 1.
    QTest::newRow("rounds up to the next power")
        << 9.995 << true << QByteArray("1,00E1") << QByteArray("1,0E1");
    // Rounding -0.125 to one decimal gives -1.3E-1, because halves round away from zero.
    QTest::newRow("half away from zero")
        << -0.125 << false << QByteArray("-1.25E-1") << QByteArray("-1.3E-1");
    QTest::newRow("large exponent")
        << 6.02e23 << true << QByteArray("6,02E23") << QByteArray("6,0E23");
    QTest::newRow("three-digit exponent")
        << 1.6e-300 << true << QByteArray("1,60E-300") << QByteArray("1,6E-300");
}

void TestExportNumbers::valueTexts()
{
    QFETCH(double, value);
    QFETCH(bool, comma);
    QFETCH(QByteArray, v);
    QFETCH(QByteArray, s);
    QCOMPARE(valueText(value, comma), v);
    QCOMPARE(shortText(value, comma), s);
}

// The quick writers must give the display formatter's very texts.
void TestExportNumbers::valueTextsMatchTheDisplayFormatter()
{
    // A fixed seed makes every run check the same values.
    QRandomGenerator random(20261213);
    for (int i = 0; i < 200000; ++i) {
        // bounded's upper limit is exclusive, so the magnitudes run from 1e-40 to 1e39.
        const double magnitude = std::pow(10.0, random.bounded(-40, 40));
        // Values near rounding steps (x.xx5) and plain random ones.
        const double value =
            (i % 2 ? std::round(random.generateDouble() * 20000) / 2000 : random.generateDouble()) *
            magnitude * (i % 3 ? 1 : -1);
        // One value in five is written with a decimal point and the rest with a comma.
        const bool comma = i % 5 != 0;
        const QByteArray v = valueText(value, comma);
        const QByteArray s = shortText(value, comma);
        // The patterns "0.00E-0" and "0.0E-0" give formatNumber the same decimals as valueText and
        // shortText. A mismatch prints the value with 17 digits so the failure can be reproduced.
        if (v != formatNumber(value, QStringLiteral("0.00E-0"), comma).toLatin1() ||
            s != formatNumber(value, QStringLiteral("0.0E-0"), comma).toLatin1())
            QFAIL(qPrintable(QStringLiteral("%1: %2 %3")
                                 .arg(value, 0, 'g', 17)
                                 .arg(QString::fromLatin1(v), QString::fromLatin1(s))));
    }
}

QTEST_APPLESS_MAIN(TestExportNumbers)
#include "tst_exportnumbers.moc"
