/*
 * Tests how scene files write and read numbers and quoted strings, and how their text is split
 * into fields. sceneDoubleText and sceneSingleText are checked byte for byte against expected
 * text, and each written value is read back through parseSceneNumber. A sweep of 800,000 random
 * values and a set of hand-picked values compares the double writer with std::to_chars general
 * format at 15 digits. SceneFieldReader is driven through a sequence of typed reads (number,
 * integer, text, flag) whose order must match the fields in the bytes. Its failures are checked
 * through the number of the AppError it throws.
 */
#include "scene/SceneFieldReader.h"
#include "scene/SceneNumberText.h"
#include "shell/AppError.h"
#include "support/Near.h"

#include <QTest>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace vortilo;

// Most checks come in data-driven pairs: QtTest calls each _data slot to build named rows, then
// runs the matching slot once per row, fetching the columns with QFETCH.
class TestSceneNumberText : public QObject {
    Q_OBJECT
private slots:
    void writesDoubles_data();
    void writesDoubles();
    void writesSingles_data();
    void writesSingles();
    void readsNumberForms_data();
    void readsNumberForms();
    void doublesSurviveTheirText();
    void doublesMatchTheGeneralConversion();
    void quotedTextStaysOneField();
    void splitsOnCommasAndLineEnds();
    void fieldErrors_data();
    void fieldErrors();
    void overlongFieldIsCut();
};

void TestSceneNumberText::writesDoubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // Negative zero loses its sign, so both zeros give the same text.
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    // The zero before the decimal point is dropped for magnitudes below one, with or without a
    // sign.
    QTest::newRow("half drops its zero") << 0.5 << QByteArray(".5");
    QTest::newRow("negative quarter") << -0.25 << QByteArray("-.25");
    QTest::newRow("integer") << 8000.0 << QByteArray("8000");
    QTest::newRow("plain decimal") << 9.81 << QByteArray("9.81");
    QTest::newRow("1e-4 stays plain") << 1e-4 << QByteArray(".0001");
    // The exponent is padded to at least two digits, as 1.2E-05 shows, and widens to three when
    // needed, as 1e-100 shows.
    QTest::newRow("below 1e-4 uses E") << 1.2e-5 << QByteArray("1.2E-05");
    QTest::newRow("charge") << 1.6e-19 << QByteArray("1.6E-19");
    QTest::newRow("negative small") << -9.1e-31 << QByteArray("-9.1E-31");
    // Fifteen significant digits still fit in plain form, while 1e15 would need a sixteenth, so it
    // switches to E form.
    QTest::newRow("15 digits stay plain") << 999999999999999.0 << QByteArray("999999999999999");
    QTest::newRow("1e15 uses E") << 1e15 << QByteArray("1E+15");
    QTest::newRow("1e25") << 1e25 << QByteArray("1E+25");
    QTest::newRow("three-digit exponent") << 1e-100 << QByteArray("1E-100");
    // 1/390 is 0.0025641025641025641..., and 15 significant digits are kept after the leading
    // zeros.
    QTest::newRow("1/390 keeps 15 digits") << 1.0 / 390.0 << QByteArray(".00256410256410256");
    QTest::newRow("one third") << 1.0 / 3.0 << QByteArray(".333333333333333");
    // Infinity gives empty text, so writesDoubles skips the read-back for it; empty text would
    // read as zero.
    QTest::newRow("infinity is left unset") << qInf() << QByteArray("");
    // Awkward values, byte for byte.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << QByteArray(".3");
    // At 15 significant digits this rounds to 100000.000000000, and the trailing zeros are
    // dropped.
    QTest::newRow("rounds up to a power of ten") << 99999.99999999999 << QByteArray("100000");
    QTest::newRow("small plain decimal")
        << 1.2345678901234567e-4 << QByteArray(".000123456789012346");
    // 123456789012345678 rounded to 15 digits is 1.23456789012346 times 10 to the 17th, which
    // needs the E form.
    QTest::newRow("17 digits rounded to 15")
        << 123456789012345678.0 << QByteArray("1.23456789012346E+17");
    QTest::newRow("negative below 1e-4") << -1.5e-7 << QByteArray("-1.5E-07");
    QTest::newRow("smallest double")
        << std::numeric_limits<double>::denorm_min() << QByteArray("4.94065645841247E-324");
    // Near the largest double, 15 digits would round up past it: the
    // shortest exact text is written instead.
    constexpr double largest = std::numeric_limits<double>::max();
    QTest::newRow("largest double") << largest << QByteArray("1.7976931348623157E+308");
    QTest::newRow("largest negative double") << -largest << QByteArray("-1.7976931348623157E+308");
    QTest::newRow("next below the largest")
        << std::nextafter(largest, 0.0) << QByteArray("1.7976931348623155E+308");
    // Fifteen digits that stay below the largest double are written the usual way.
    QTest::newRow("15 digits near the top")
        << 1.79769313486231e308 << QByteArray("1.79769313486231E+308");
}

void TestSceneNumberText::writesDoubles()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(sceneDoubleText(value), text);
    // Each finite value's text must read back to a finite number, so no written text overflows
    // when it is read.
    if (std::isfinite(value)) {
        const auto back = parseSceneNumber(text);
        QVERIFY(back && std::isfinite(*back));
    }
}

void TestSceneNumberText::writesSingles_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("radius") << 0.1f << QByteArray(".1");
    QTest::newRow("seven digits") << 1234567.0f << QByteArray("1234567");
    // 16711680 has eight integer digits, one more than the seven significant digits a single is
    // written with, so it uses E form and its trailing zero is dropped.
    QTest::newRow("1e7 uses E") << 16711680.0f << QByteArray("1.671168E+07");
    QTest::newRow("single third") << 1.0f / 3.0f << QByteArray(".3333333");
    QTest::newRow("small") << 2.5e-6f << QByteArray("2.5E-06");
    QTest::newRow("largest single")
        << std::numeric_limits<float>::max() << QByteArray("3.402823E+38");
}

void TestSceneNumberText::writesSingles()
{
    QFETCH(float, value);
    QFETCH(QByteArray, text);
    QCOMPARE(sceneSingleText(value), text);
    const auto back = parseSceneNumber(text);
    // Rounding to seven digits must not push the largest single past the float range when the text
    // is read back.
    QVERIFY(back && std::fabs(*back) <= std::numeric_limits<float>::max());
}

void TestSceneNumberText::readsNumberForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    // An empty field reads as zero rather than failing.
    QTest::newRow("empty is zero") << QByteArray("") << true << 0.0;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("negative leading point") << QByteArray("-.25") << true << -0.25;
    QTest::newRow("leading zero") << QByteArray("0.5") << true << 0.5;
    QTest::newRow("plus sign") << QByteArray("+3") << true << 3.0;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("E form") << QByteArray("1.6E-19") << true << 1.6e-19;
    QTest::newRow("lower-case e") << QByteArray("1e+25") << true << 1e25;
    // D is accepted as an exponent letter, just like E.
    QTest::newRow("D exponent") << QByteArray("2.5D+03") << true << 2500.0;
    // #TRUE# reads as -1 and #FALSE# as 0.
    QTest::newRow("true") << QByteArray("#TRUE#") << true << -1.0;
    QTest::newRow("false") << QByteArray("#FALSE#") << true << 0.0;
    // Underflow quietly gives zero; doublesSurviveTheirText shows that overflow gives infinity.
    QTest::newRow("too small is zero") << QByteArray("1E-400") << true << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("digits then letters") << QByteArray("12abc") << false << 0.0;
    // A comma is never a decimal separator, since commas split fields.
    QTest::newRow("comma decimal") << QByteArray("1,5") << false << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1E") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
}

void TestSceneNumberText::readsNumberForms()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto read = parseSceneNumber(text);
    QCOMPARE(read.has_value(), valid);
    // The value is compared only for valid rows, because *read is empty otherwise.
    if (valid) QCOMPARE(*read, value);
}

// A written double reads back to a value that is written the same way again.
void TestSceneNumberText::doublesSurviveTheirText()
{
    constexpr double largest = std::numeric_limits<double>::max();
    // The list mixes repeating fractions, sums that cannot be stored exactly, very large
    // magnitudes and both extremes, which are written with 17 digits.
    for (double v :
         {1.0 / 390.0, 25641.02564102564, -1.6e-19, 0.1 + 0.2, 123456.789e200, largest, -largest}) {
        const QByteArray first = sceneDoubleText(v);
        const auto back = parseSceneNumber(first);
        QVERIFY2(back.has_value(), first.constData());
        // Writing the value read back must give the same bytes, so a second save changes nothing.
        QCOMPARE(sceneDoubleText(*back), first);
        // Fifteen significant digits keep the relative error within 1e-14.
        VERIFY_NEAR_RELATIVE(*back, v, 1e-14);
    }
    // The largest double comes back exactly, because its text holds 17 digits rather than 15.
    QVERIFY(parseSceneNumber(sceneDoubleText(largest)) == largest);
    // Text beyond the double range reads as infinity here; fieldErrors shows that the field reader
    // raises Overflow for the same text.
    const auto huge = parseSceneNumber("1E+400");
    QVERIFY(huge && qIsInf(*huge));
}

// The quick exact writer against the library's general conversion with 15
// digits, over a million values: random bits across the decades, decimal
// fractions, powers of ten and their neighbours, and exact halfway cases.
void TestSceneNumberText::doublesMatchTheGeneralConversion()
{
    // Builds the reference text: general format at 15 digits, with the exponent letter made upper
    // case and the leading zero removed, so 0.5 gives "0.5" then ".5", and -0.25 gives "-0.25"
    // then "-.25".
    auto expected = [](double v) {
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
        QByteArray text(buffer, end - buffer);
        text.replace('e', 'E');
        if (text.startsWith("0."))
            text.remove(0, 1);
        else if (text.startsWith("-0."))
            text.remove(1, 1);
        return text;
    };
    std::vector<double> values;
    // A fixed seed makes the sweep the same on every run.
    std::mt19937_64 random(20240611);
    // Exponents are drawn between -16 and 26, so magnitudes run from 1e-16 to 1e26, and odd i
    // makes the value negative.
    std::uniform_real_distribution<double> decades(-16, 26);
    // Integers of up to 17 digits divided by up to 10 to the 20th give decimal fractions, many
    // with more digits than the 15 that get written.
    std::uniform_int_distribution<long long> integers(1, 99999999999999999LL);
    std::uniform_int_distribution<int> places(0, 20);
    // Each of the 400,000 passes adds two values, 800,000 in all.
    for (int i = 0; i < 400000; ++i) {
        values.push_back(std::pow(10.0, decades(random)) * (i % 2 ? -1 : 1));
        values.push_back(double(integers(random)) / std::pow(10.0, places(random)));
    }
    // For each power of ten, the power and its neighbours on both sides are scaled by 1, by 5, and
    // by two factors just under 10, where rounding to 15 digits can carry into the next decade.
    for (int k = -16; k <= 26; ++k) {
        const double p = std::pow(10.0, k);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300)})
            for (double scaled : {v, 5 * v, 9.999999999999995 * v, 9.9999999999999995 * v})
                values.push_back(scaled);
    }
    for (long long n : {123456789012345LL, 999999999999999LL, 100000000000000LL}) {
        // (2n+1)/2^(k+1) starts at n + 0.5, for example 123456789012345.5, an exact tie at the
        // fifteenth digit, and halves it 40 times.
        for (int k = 0; k < 40; ++k) values.push_back(std::ldexp(2.0 * double(n) + 1, -1 - k));
    }
    for (double v : values) {
        // The first mismatch fails the test and prints the value with 17 digits beside both texts.
        if (sceneDoubleText(v) != expected(v))
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(v, 0, 'g', 17)
                                 .arg(QString::fromLatin1(sceneDoubleText(v)))
                                 .arg(QString::fromLatin1(expected(v)))));
    }
}

void TestSceneNumberText::quotedTextStaysOneField()
{
    QCOMPARE(sceneQuotedText(QStringLiteral("Poids")), QByteArray("\"Poids\""));
    // A quote or a line end inside would break every later field.
    QCOMPARE(sceneQuotedText(QStringLiteral("a \"b\"\r\nc")), QByteArray("\"a 'b' c\""));

    // The comma inside the quotes stays part of the text, and ",7\r\n" adds a second field ended
    // by the line break.
    const QByteArray bytes = sceneQuotedText(QStringLiteral("Réaction, du sol")) + ",7\r\n";
    SceneFieldReader reader(bytes);
    QCOMPARE(reader.text(), QStringLiteral("Réaction, du sol"));
    QCOMPARE(reader.integer(), 7);
    // The reader reaches its end only after the final line break is consumed.
    QVERIFY(reader.atEnd());
}

void TestSceneNumberText::splitsOnCommasAndLineEnds()
{
    // Fields end at commas, CR LF pairs, lone LF and lone CR, and each call below takes exactly
    // one field, in order.
    const QByteArray bytes(
        "1,,.5\r\n\"x\",#TRUE#\n2.5,-3.5\r4, 6 \r\nabc,\"Gr\xe9goire\",\"c\x9cur \x96 \x80\"\r\n");
    SceneFieldReader r(bytes);
    QCOMPARE(r.number(), 1.0);
    QCOMPARE(r.number(), 0.0);  // empty field
    QCOMPARE(r.number(), 0.5);
    QCOMPARE(r.text(), QStringLiteral("x"));
    QCOMPARE(r.flag(), true);
    // Integer reads round half to even: 2.5 gives 2 and -3.5 gives -4.
    QCOMPARE(r.integer(), 2);  // half to even
    QCOMPARE(r.integer(), -4);
    QCOMPARE(r.number(), 4.0);
    // The spaces around " 6 " are ignored.
    QCOMPARE(r.number(), 6.0);
    QCOMPARE(r.text(), QStringLiteral("abc"));  // an unquoted text is taken as it stands
    // An 8-bit file reads in the Windows code page.
    QCOMPARE(r.text(), QStringLiteral("Grégoire"));
    // Bytes from 0x80 to 0x9F become printable characters, as the code page defines, not control
    // codes.
    QCOMPARE(r.text(), QStringLiteral("cœur – €"));
    QVERIFY(r.atEnd());
}

void TestSceneNumberText::fieldErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    // Running out of fields, even when only spaces remain, raises InputPastEnd.
    QTest::newRow("nothing left") << QByteArray("") << errors::InputPastEnd;
    QTest::newRow("only spaces") << QByteArray("   ") << errors::InputPastEnd;
    QTest::newRow("letters") << QByteArray("abc,1") << errors::TypeMismatch;
    // A quoted field is text and is not taken as a number, even when its content is asked for as
    // an integer.
    QTest::newRow("quoted letters") << QByteArray("\"abc\",1") << errors::TypeMismatch;
    QTest::newRow("too large for a double") << QByteArray("1E+400") << errors::Overflow;
    // 3E+10 fits a double but not an int, so integer() raises Overflow.
    QTest::newRow("too large for an integer") << QByteArray("3E+10") << errors::Overflow;
}

void TestSceneNumberText::fieldErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    SceneFieldReader reader(bytes);
    try {
        // One integer() call covers every row, because each error appears while reading the first
        // field.
        reader.integer();
        // Reached only when integer() returns without throwing.
        QFAIL("no error raised");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), error);
    }
}

void TestSceneNumberText::overlongFieldIsCut()
{
    // The field is three times the limit. Only the first kMaxFieldBytes come back, the rest is
    // skipped up to the comma, and the next read still finds 5.
    QByteArray bytes(3 * SceneFieldReader::kMaxFieldBytes, 'x');
    bytes += ",5";
    SceneFieldReader reader(bytes);
    QCOMPARE(reader.field().size(), SceneFieldReader::kMaxFieldBytes);
    QCOMPARE(reader.integer(), 5);
}

QTEST_GUILESS_MAIN(TestSceneNumberText)
#include "tst_scenenumbertext.moc"
