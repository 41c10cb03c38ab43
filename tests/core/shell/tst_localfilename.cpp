/*
 * Tests that file names keep their exact bytes through QString. fileNameFromBytes turns raw name
 * bytes into a QString, and fileNameBytes gives back the same bytes, even when they are not valid
 * UTF-8. openForReading and sameFile accept names built this way, where a plain QFile lookup
 * fails.
 */
#include "shell/FileIdentity.h"
#include "shell/LocalFileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace vortilo;

class TestLocalFileName : public QObject {
    Q_OBJECT
private slots:
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void filesUnderAnyNameAreFound();
};

void TestLocalFileName::namesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("video.mp4") << true;
    QTest::newRow("UTF-8 accent") << QByteArray("lat\xc3\xa9.mp4") << true;
    QTest::newRow("Latin-1 accent") << QByteArray("lat\xe9.mp4") << false;
    QTest::newRow("Latin-1 at the end") << QByteArray("sc\xe8ne.d\xe9") << false;
    // Each of these rows breaks UTF-8 in its own way, so the name cannot come from plain UTF-8
    // decoding.
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xafz") << false;
    QTest::newRow("UTF-8 surrogate") << QByteArray("a\xed\xa0\x80z") << false;
    QTest::newRow("UTF-8 then Latin-1") << QByteArray("\xc3\xa9t\xe9") << false;
}

// A name's bytes come back the same; a UTF-8 name is the plain text.
void TestLocalFileName::namesKeepTheirBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = fileNameFromBytes(bytes);
    QCOMPARE(fileNameBytes(name), bytes);
    // Only valid UTF-8 names must equal the decoded text; the others need only give back their
    // bytes.
    if (utf8) QCOMPARE(name, QString::fromUtf8(bytes));
}

// A Latin-1 name Qt cannot spell is found, read and recognised as itself.
void TestLocalFileName::filesUnderAnyNameAreFound()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The path is built as bytes, and the file is created with POSIX open, so Qt's name conversion
    // is never used.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/lat\xe9.dat";
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "1000,", 5), ssize_t(5));
    ::close(fd);
    const QString name = fileNameFromBytes(bytes);
    QVERIFY(!QFile::exists(name));  // Qt alone loses the name
    QFile file;
    QVERIFY(openForReading(file, name));
    QCOMPARE(file.readAll(), QByteArray("1000,"));
    // Two conversions of the same bytes must name the same file.
    QVERIFY(sameFile(name, fileNameFromBytes(bytes)));
    // The UTF-8 spelling of the same visible name must not be taken as the same file.
    QVERIFY(!sameFile(name, dir.filePath("lat\u00e9.dat")));
}

QTEST_GUILESS_MAIN(TestLocalFileName)
#include "tst_localfilename.moc"
