#include "scene/SceneFieldReader.h"
#include "scene/SceneNumberText.h"
#include "shell/AppError.h"
#include "support/Near.h"

#include <QBuffer>
#include <QTest>

using namespace vortilo;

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
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("half drops its zero") << 0.5 << QByteArray(".5");
    QTest::newRow("negative quarter") << -0.25 << QByteArray("-.25");
    QTest::newRow("integer") << 8000.0 << QByteArray("8000");
    QTest::newRow("plain decimal") << 9.81 << QByteArray("9.81");
    QTest::newRow("1e-4 stays plain") << 1e-4 << QByteArray(".0001");
    QTest::newRow("below 1e-4 uses E") << 1.2e-5 << QByteArray("1.2E-05");
    QTest::newRow("charge") << 1.6e-19 << QByteArray("1.6E-19");
    QTest::newRow("negative small") << -9.1e-31 << QByteArray("-9.1E-31");
    QTest::newRow("15 digits stay plain") << 999999999999999.0 << QByteArray("999999999999999");
    QTest::newRow("1e15 uses E") << 1e15 << QByteArray("1E+15");
    QTest::newRow("1e25") << 1e25 << QByteArray("1E+25");
    QTest::newRow("three-digit exponent") << 1e-100 << QByteArray("1E-100");
    QTest::newRow("1/390 keeps 15 digits") << 1.0 / 390.0 << QByteArray(".00256410256410256");
    QTest::newRow("one third") << 1.0 / 3.0 << QByteArray(".333333333333333");
    QTest::newRow("infinity is left unset") << qInf() << QByteArray("");
}

void TestSceneNumberText::writesDoubles()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    QCOMPARE(sceneDoubleText(value), text);
}

void TestSceneNumberText::writesSingles_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("radius") << 0.1f << QByteArray(".1");
    QTest::newRow("seven digits") << 1234567.0f << QByteArray("1234567");
    QTest::newRow("1e7 uses E") << 16711680.0f << QByteArray("1.671168E+07");
    QTest::newRow("single third") << 1.0f / 3.0f << QByteArray(".3333333");
    QTest::newRow("small") << 2.5e-6f << QByteArray("2.5E-06");
}

void TestSceneNumberText::writesSingles()
{
    QFETCH(float, value);
    QFETCH(QByteArray, text);
    QCOMPARE(sceneSingleText(value), text);
}

void TestSceneNumberText::readsNumberForms_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("empty is zero") << QByteArray("") << true << 0.0;
    QTest::newRow("leading point") << QByteArray(".5") << true << 0.5;
    QTest::newRow("negative leading point") << QByteArray("-.25") << true << -0.25;
    QTest::newRow("leading zero") << QByteArray("0.5") << true << 0.5;
    QTest::newRow("plus sign") << QByteArray("+3") << true << 3.0;
    QTest::newRow("trailing point") << QByteArray("5.") << true << 5.0;
    QTest::newRow("E form") << QByteArray("1.6E-19") << true << 1.6e-19;
    QTest::newRow("lower-case e") << QByteArray("1e+25") << true << 1e25;
    QTest::newRow("D exponent") << QByteArray("2.5D+03") << true << 2500.0;
    QTest::newRow("true") << QByteArray("#TRUE#") << true << -1.0;
    QTest::newRow("false") << QByteArray("#FALSE#") << true << 0.0;
    QTest::newRow("too small is zero") << QByteArray("1E-400") << true << 0.0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
    QTest::newRow("digits then letters") << QByteArray("12abc") << false << 0.0;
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
    if (valid) QCOMPARE(*read, value);
}

// A written double reads back to a value that is written the same way again.
void TestSceneNumberText::doublesSurviveTheirText()
{
    for (double v : {1.0 / 390.0, 25641.02564102564, -1.6e-19, 0.1 + 0.2, 123456.789e200}) {
        const QByteArray first = sceneDoubleText(v);
        const auto back = parseSceneNumber(first);
        QVERIFY2(back.has_value(), first.constData());
        QCOMPARE(sceneDoubleText(*back), first);
        VERIFY_NEAR_RELATIVE(*back, v, 1e-14);
    }
    const auto huge = parseSceneNumber("1E+400");
    QVERIFY(huge && qIsInf(*huge));
}

void TestSceneNumberText::quotedTextStaysOneField()
{
    QCOMPARE(sceneQuotedText(QStringLiteral("Poids")), QByteArray("\"Poids\""));
    // A quote or a line end inside would break every later field.
    QCOMPARE(sceneQuotedText(QStringLiteral("a \"b\"\r\nc")), QByteArray("\"a 'b' c\""));

    QByteArray bytes = sceneQuotedText(QStringLiteral("Réaction, du sol")) + ",7\r\n";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SceneFieldReader reader(buffer);
    QCOMPARE(reader.text(), QStringLiteral("Réaction, du sol"));
    QCOMPARE(reader.integer(), 7);
    QVERIFY(reader.atEnd());
}

void TestSceneNumberText::splitsOnCommasAndLineEnds()
{
    QByteArray bytes(
        "1,,.5\r\n\"x\",#TRUE#\n2.5,-3.5\r4, 6 \r\nabc,\"Gr\xe9goire\",\"c\x9cur \x96 \x80\"\r\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SceneFieldReader r(buffer);
    QCOMPARE(r.number(), 1.0);
    QCOMPARE(r.number(), 0.0);  // empty field
    QCOMPARE(r.number(), 0.5);
    QCOMPARE(r.text(), QStringLiteral("x"));
    QCOMPARE(r.flag(), true);
    QCOMPARE(r.integer(), 2);  // half to even
    QCOMPARE(r.integer(), -4);
    QCOMPARE(r.number(), 4.0);
    QCOMPARE(r.number(), 6.0);
    QCOMPARE(r.text(), QStringLiteral("abc"));  // an unquoted text is taken as it stands
    // An 8-bit file reads in the Windows code page.
    QCOMPARE(r.text(), QStringLiteral("Grégoire"));
    QCOMPARE(r.text(), QStringLiteral("cœur – €"));
    QVERIFY(r.atEnd());
}

void TestSceneNumberText::fieldErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::newRow("nothing left") << QByteArray("") << errors::InputPastEnd;
    QTest::newRow("only spaces") << QByteArray("   ") << errors::InputPastEnd;
    QTest::newRow("letters") << QByteArray("abc,1") << errors::TypeMismatch;
    QTest::newRow("quoted letters") << QByteArray("\"abc\",1") << errors::TypeMismatch;
    QTest::newRow("too large for a double") << QByteArray("1E+400") << errors::Overflow;
    QTest::newRow("too large for an integer") << QByteArray("3E+10") << errors::Overflow;
}

void TestSceneNumberText::fieldErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SceneFieldReader reader(buffer);
    try {
        reader.integer();
        QFAIL("no error raised");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), error);
    }
}

void TestSceneNumberText::overlongFieldIsCut()
{
    QByteArray bytes(3 * SceneFieldReader::kMaxFieldBytes, 'x');
    bytes += ",5";
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SceneFieldReader reader(buffer);
    QCOMPARE(reader.field().size(), SceneFieldReader::kMaxFieldBytes);
    QCOMPARE(reader.integer(), 5);
}

QTEST_GUILESS_MAIN(TestSceneNumberText)
#include "tst_scenenumbertext.moc"
