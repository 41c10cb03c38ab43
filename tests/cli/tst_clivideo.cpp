#include "media/VideoFile.h"
#include "media/VideoMaker.h"
#include "support/CliProcess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vortilo;
using namespace vortilo::test;

class TestCliVideo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void probeDescribesTheVideo();
    void frameIsThePictureTheWindowShows_data();
    void frameIsThePictureTheWindowShows();
    void refusesBadVideosAndNumbers_data();
    void refusesBadVideosAndNumbers();

private:
    QTemporaryDir dir_;
    QString video_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestCliVideo::initTestCase()
{
    if (!haveFfmpeg() || !haveEncoder("libx264")) QSKIP("ffmpeg with libx264 is needed");
    QVERIFY(dir_.isValid());
    video_ = path("bar.mp4");
    QVERIFY(ffmpeg(barSource(60) + QStringList{"-c:v", "libx264", "-bf", "2", "-g", "12"}, video_));
}

void TestCliVideo::probeDescribesTheVideo()
{
    const CliOutcome o = runCli({"probe", video_});
    QCOMPARE(o.status, 0);
    QVERIFY(o.err.isEmpty());
    const VideoOpenResult opened = VideoFile::open(video_);
    QVERIFY(opened.video);
    const QStringList expected{
        "images : 60",
        "fréquence : 30.000 images/s",
        "durée : 2.000 s",
        "taille : 160 x 120",
        "fréquence variable : non",
        "écart des intervalles : 0.0 %",
        QStringLiteral("images clés : %1").arg(opened.video->probe().keyframeCount),
        "codec : h264",
        "rotation : 0",
    };
    QCOMPARE(o.out.split('\n', Qt::SkipEmptyParts), expected);
}

void TestCliVideo::frameIsThePictureTheWindowShows_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("first") << 0;
    QTest::newRow("inside a group of pictures") << 17;
    QTest::newRow("last") << 59;
}

void TestCliVideo::frameIsThePictureTheWindowShows()
{
    QFETCH(int, n);
    const QString png = path(QStringLiteral("frame%1.png").arg(n));
    const CliOutcome o = runCli({"frame", video_, QString::number(n), "-o", png});
    QCOMPARE(o.status, 0);
    const VideoOpenResult opened = VideoFile::open(video_);
    QVERIFY(opened.video && opened.video->seek(n));
    const QImage written(png);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), opened.video->currentPicture());
    QCOMPARE(barFrame(written), n);
}

void TestCliVideo::refusesBadVideosAndNumbers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString out = "out.png";
    QTest::newRow("probe of a text file")
        << QStringList{"probe", "notes.txt"} << 1 << "n'est pas une vidéo lisible";
    QTest::newRow("frame of a missing file")
        << QStringList{"frame", "absent.mp4", "0", "-o", out} << 1 << "fichier introuvable";
    QTest::newRow("frame past the end")
        << QStringList{"frame", "bar.mp4", "60", "-o", out} << 2 << "images 0 à 59";
    QTest::newRow("negative frame")
        << QStringList{"frame", "bar.mp4", "-1", "-o", out} << 2 << "option inconnue";
    QTest::newRow("frame not a number")
        << QStringList{"frame", "bar.mp4", "dix", "-o", out} << 2 << "numéro d'image incorrect";
    QTest::newRow("no frame number")
        << QStringList{"frame", "bar.mp4", "-o", out} << 2 << "numéro d'image manquant";
    QTest::newRow("no output") << QStringList{"frame", "bar.mp4", "3"} << 2
                               << "fichier de sortie manquant";
    QTest::newRow("no video") << QStringList{"probe"} << 2 << "fichier vidéo manquant";
    QTest::newRow("unwritable output")
        << QStringList{"frame", "bar.mp4", "3", "-o", "nowhere/out.png"} << 1
        << "écriture impossible";
}

void TestCliVideo::refusesBadVideosAndNumbers()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFile text(path("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("pas une vidéo\n");
    text.close();
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args[i].contains('.')) args[i] = path(args[i]);
    const CliOutcome o = runCli(args);
    QCOMPARE(o.status, status);
    QVERIFY2(o.err.contains(message), qPrintable(o.err));
    QVERIFY(o.out.isEmpty());
    QVERIFY(!QFile::exists(path("out.png")));
}

QTEST_GUILESS_MAIN(TestCliVideo)
#include "tst_clivideo.moc"
