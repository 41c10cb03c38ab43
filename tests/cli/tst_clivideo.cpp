/*
 * Runs the program's probe, frame and track commands on videos made with ffmpeg and compares what
 * they print and write with what VideoFile reads directly. initTestCase builds bar.mp4, 60 images
 * with B-frames and a keyframe at most every 12 images, and skips the whole class when ffmpeg or
 * libx264 is missing. The refusal rows name files relatively, and refusesBadVideosAndNumbers turns
 * each such name into a path in the temporary folder before checking that no output was left
 * behind. The other tests build their own inputs: a raw h264 stream, a film of a thrown ball,
 * links to a copy of the video, and a Latin-1 file name.
 */
#include "acquisition/VidFile.h"
#include "media/VideoFile.h"
#include "media/VideoMaker.h"
#include "shell/AppError.h"
#include "support/CliProcess.h"
#include "tracking/ThrownBall.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace vortilo;
using namespace vortilo::test;
using vortilo::test::ThrownBallScene;

class TestCliVideo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void probeDescribesTheVideo();
    void probeOfARawStreamHasNoRate();
    void frameIsThePictureTheWindowShows_data();
    void frameIsThePictureTheWindowShows();
    void refusesBadVideosAndNumbers_data();
    void refusesBadVideosAndNumbers();
    void trackWritesTheVidFile();
    void trackWritesOnlyWhatReadsBack_data();
    void trackWritesOnlyWhatReadsBack();
    void neverWritesOverTheVideo_data();
    void neverWritesOverTheVideo();
    void readsAVideoWithALatin1Name();

private:
    // Holds bar.mp4 and every file the tests write; video_ is the path of bar.mp4, set once
    // initTestCase gets past its skip.
    QTemporaryDir dir_;
    QString video_;
    // Names with a folder part, such as nowhere/out.png, still land inside the temporary folder.
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestCliVideo::initTestCase()
{
    // A skip in initTestCase skips every test of the class.
    if (!haveFfmpeg() || !haveEncoder("libx264")) QSKIP("ffmpeg with libx264 is needed");
    QVERIFY(dir_.isValid());
    video_ = path("bar.mp4");
    // -bf 2 adds B-frames and -g 12 caps the keyframe interval, so image 17 lies between keyframes
    // and must be decoded from an earlier one.
    QVERIFY(ffmpeg(barSource(60) + QStringList{"-c:v", "libx264", "-bf", "2", "-g", "12"}, video_));
}

void TestCliVideo::probeDescribesTheVideo()
{
    const CliOutcome o = runCli({"probe", video_});
    QCOMPARE(o.status, 0);
    QVERIFY(o.err.isEmpty());
    const VideoOpenResult opened = VideoFile::open(video_);
    QVERIFY(opened.video);
    // 60 images at 30 images/s give 2.000 s; the keyframe count is taken from VideoFile's own
    // probe rather than fixed.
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
    // SkipEmptyParts drops the empty piece after the last newline, so the lines are compared one
    // by one and in order.
    QCOMPARE(o.out.split('\n', Qt::SkipEmptyParts), expected);
}

void TestCliVideo::probeOfARawStreamHasNoRate()
{
    const QString raw = path("camera.h264");
    // -f h264 writes a bare stream without a container, so probe must still count 20 images while
    // saying the rate and duration are unknown.
    QVERIFY(ffmpeg(barSource(20) + QStringList{"-c:v", "libx264", "-f", "h264"}, raw));
    const CliOutcome o = runCli({"probe", raw});
    QCOMPARE(o.status, 0);
    const QStringList lines = o.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains("images : 20"), qPrintable(o.out));
    QVERIFY2(lines.contains("fréquence : inconnue"), qPrintable(o.out));
    QVERIFY2(lines.contains("durée : inconnue"), qPrintable(o.out));
}

void TestCliVideo::frameIsThePictureTheWindowShows_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("first") << 0;
    // Image 17 sits between the keyframes at 12 and 24.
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
    // The picture the window shows is what VideoFile gives after seek(n); the PNG must equal it
    // pixel for pixel once both are RGB32.
    QVERIFY(opened.video && opened.video->seek(n));
    const QImage written(png);
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), opened.video->currentPicture());
    // This ties the picture to n itself, so an error shared by the CLI and the seek above still
    // fails.
    QCOMPARE(barFrame(written), n);
}

void TestCliVideo::refusesBadVideosAndNumbers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Every argument of these rows that contains a dot is turned into a path in the temporary
    // folder, and none of the numbers here contains one.
    const QString out = "out.png";
    QTest::newRow("probe of a text file")
        << QStringList{"probe", "notes.txt"} << 1 << "n'est pas une vidéo lisible";
    QTest::newRow("frame of a missing file")
        << QStringList{"frame", "absent.mp4", "0", "-o", out} << 1 << "fichier introuvable";
    QTest::newRow("frame past the end")
        << QStringList{"frame", "bar.mp4", "60", "-o", out} << 2 << "images 0 à 59";
    // -1 is taken for an option, so the expected message is the unknown-option one, not a range
    // error.
    QTest::newRow("negative frame")
        << QStringList{"frame", "bar.mp4", "-1", "-o", out} << 2 << "option inconnue";
    QTest::newRow("frame not a number")
        << QStringList{"frame", "bar.mp4", "dix", "-o", out} << 2 << "numéro d'image incorrect";
    QTest::newRow("no frame number")
        << QStringList{"frame", "bar.mp4", "-o", out} << 2 << "numéro d'image manquant";
    QTest::newRow("no output") << QStringList{"frame", "bar.mp4", "3"} << 2
                               << "fichier de sortie manquant";
    QTest::newRow("no video") << QStringList{"probe"} << 2 << "fichier vidéo manquant";
    // A complete track command except for -o; later rows append to it.
    const QStringList track{"track", "bar.mp4", "--scale", "10,10,110,10,1", "--at", "0:40,60"};
    QTest::newRow("track without output") << track << 2 << "fichier de sortie manquant";
    QTest::newRow("track without scale")
        << QStringList{"track", "bar.mp4", "--at", "0:40,60", "-o", "out.png"} << 2
        << "échelle manquante";
    // Both scale points at (10, 10) give a segment of zero length.
    QTest::newRow("track with a flat scale")
        << QStringList{"track", "bar.mp4", "--scale", "10,10,10,10,1",
                       "--at",  "0:40,60", "-o",      "out.png"}
        << 2 << "confondues";
    QTest::newRow("track without start")
        << QStringList{"track", "bar.mp4", "--scale", "10,10,110,10,1", "-o", "out.png"} << 2
        << "position de départ manquante";
    // The other rows write the start as image:x,y; here the image part is missing.
    QTest::newRow("track start unreadable")
        << QStringList{"track", "bar.mp4", "--scale", "10,10,110,10,1",
                       "--at",  "40,60",   "-o",      "out.png"}
        << 2 << "position de départ illisible";
    // x = 400 lies past the 160-pixel width of bar.mp4.
    QTest::newRow("track start off the picture")
        << QStringList{"track", "bar.mp4",  "--scale", "10,10,110,10,1",
                       "--at",  "0:400,60", "-o",      "out.vid"}
        << 2 << "hors de l'image";
    // --to 60 asks for one image past the last, 59.
    QTest::newRow("track past the end")
        << track + QStringList{"--to", "60", "-o", "out.vid"} << 2 << "images 0 à 59";
    QTest::newRow("track of a text file")
        << QStringList{"track", "notes.txt", "--scale", "10,10,110,10,1",
                       "--at",  "0:40,60",   "-o",      "out.vid"}
        << 1 << "n'est pas une vidéo lisible";
    QTest::newRow("track to a name that is not .vid")
        << track + QStringList{"-o", "out.png"} << 2 << "doit se terminer par « .vid »";
    QTest::newRow("frame to a name that is not .png")
        << QStringList{"frame", "bar.mp4", "3", "-o", "out.jpg"} << 2
        << "doit se terminer par « .png »";
    // The folder nowhere does not exist, so the arguments are accepted and writing fails with
    // status 1.
    QTest::newRow("unwritable output")
        << QStringList{"frame", "bar.mp4", "3", "-o", "nowhere/out.png"} << 1
        << "Chemin d'accès introuvable (erreur 76)";
}

void TestCliVideo::refusesBadVideosAndNumbers()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    // notes.txt is rewritten before every row, since the probe and track rows read it.
    QFile text(path("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("pas une vidéo\n");
    text.close();
    // Starts at 1 so the command name is never rewritten.
    for (qsizetype i = 1; i < args.size(); ++i)
        if (args[i].contains('.')) args[i] = path(args[i]);
    const CliOutcome o = runCli(args);
    QCOMPARE(o.status, status);
    QVERIFY2(o.err.contains(message), qPrintable(o.err));
    QVERIFY(o.out.isEmpty());
    // No row may leave any of the possible outputs behind, even one that fails after reading the
    // video.
    for (const char* name : {"out.png", "out.vid", "out.jpg"}) QVERIFY(!QFile::exists(path(name)));
}

void TestCliVideo::trackWritesTheVidFile()
{
    // A ball thrown across a 320 x 240 film of 70 images; it leaves the
    // picture by the right edge at about image 63.
    ThrownBallScene scene;
    scene.size = QSize(320, 240);
    scene.radius = 12;
    scene.frames = 70;
    scene.noise = 4;
    const QImage background = thrownBallBackground(scene);
    for (int n = 0; n < scene.frames; ++n)
        QVERIFY(thrownBallImage(scene, background, n)
                    .save(path(QStringLiteral("ball%1.png").arg(n, 3, 10, QLatin1Char('0')))));
    const QString video = path("ball.mp4");
    // 25 images per second gives the dt of 0.04 s checked in the .vid.
    QVERIFY(ffmpeg({"-framerate", "25", "-i", path("ball%03d.png"), "-c:v", "libx264", "-crf", "18",
                    "-pix_fmt", "yuv420p"},
                   video));
    // The start is given at the ball's exact centre in image 0.
    const QPointF start = scene.centre(0);
    // The scale segment runs 100 pixels along y = 200 and stands for 0.5 m.
    const QStringList args{"track",   video,
                           "--scale", "10,200,110,200,0.5",
                           "--at",    QStringLiteral("0:%1,%2").arg(start.x()).arg(start.y())};

    const QString vid = path("lancer.vid");
    CliOutcome o = runCli(args + QStringList{"--to", "40", "-o", vid});
    QCOMPARE(o.status, 0);
    QVERIFY2(o.err.isEmpty(), qPrintable(o.err));
    // Images 0 to 40 inclusive give 41 pointed images.
    QCOMPARE(o.out, QStringLiteral("41 images pointées enregistrées dans %1\n").arg(vid));
    VidContents c = readVidFile(vid);
    QVERIFY(c.onePoint);
    QCOMPARE(c.pointCount, 41);
    QCOMPARE(c.dt, 0.04);
    // Picture units are 15 per pixel at this size: 100 pixels are 0.5 m.
    QCOMPARE(c.metresPerUnit, 0.5 / 1500);
    // 10 pixels × 15 = 150 units and 110 × 15 = 1650 units.
    QCOMPARE(c.scaleSegment.x1, 150.0);
    QCOMPARE(c.scaleSegment.x2, 1650.0);
    // Back to pixels: 0.5 / 1500 × 15 = 0.005 m per pixel.
    const double metresPerPixel = c.metresPerUnit * 15;
    for (int n = 0; n <= 40; ++n) {
        // Each tracked point, turned back into pixels, must lie within one pixel of the centre the
        // scene drew.
        const QPointF at(c.images[n].x1 / metresPerPixel, c.images[n].y1 / metresPerPixel);
        const QPointF d = at - scene.centre(n);
        QVERIFY2(std::hypot(d.x(), d.y()) < 1, qPrintable(QString::number(n)));
    }
    // The image after the last tracked one is present but holds no point.
    QVERIFY(!c.images[41].hasPoint1());

    // To the end: the ball leaves the picture; what was tracked is kept.
    const QString rest = path("sortie.vid");
    o = runCli(args + QStringList{"-o", rest});
    // Status 1, yet a file is still written with the images tracked before the ball left.
    QCOMPARE(o.status, 1);
    QVERIFY2(o.err.contains("arrêté à l'image") && o.err.contains("sort de l'image"),
             qPrintable(o.err));
    c = readVidFile(rest);
    // The ball leaves near image 63, so the count is only loosely bounded.
    QVERIFY2(c.pointCount > 55 && c.pointCount < 66, qPrintable(QString::number(c.pointCount)));
    // The space after the number keeps, say, 6 from matching the start of 60.
    QVERIFY(o.err.contains(QStringLiteral("arrêté à l'image %1 ").arg(c.pointCount)));
}

void TestCliVideo::trackWritesOnlyWhatReadsBack_data()
{
    QTest::addColumn<QString>("scale");
    QTest::newRow("ordinary") << "10,10,110,10,0.5";
    // These rows push the segment length and the real length toward the limits of a double: 0.1 /
    // 1e308 is subnormal, and 1e39 / 1e-300 = 1e339 overflows.
    QTest::newRow("segment of 1e308 pixels") << "0,0,1e308,0,0.1";
    QTest::newRow("segment of 1e-300 pixels") << "0,0,1e-300,0,0.1";
    QTest::newRow("length of 1e-39 m") << "10,10,110,10,1e-39";
    QTest::newRow("length of 1e39 m") << "10,10,110,10,1e39";
    QTest::newRow("huge length over a tiny segment") << "0,0,1e-300,0,1e39";
}

// Whatever scale is typed, a .vid that track writes opens again with its
// points; a scale that cannot give one is refused before anything is written.
void TestCliVideo::trackWritesOnlyWhatReadsBack()
{
    QFETCH(QString, scale);
    const QString vid = path("echelle.vid");
    // Removed first so that a file from an earlier row cannot pass for this row's.
    QFile::remove(vid);
    const CliOutcome o =
        runCli({"track", video_, "--scale", scale, "--at", "0:3,60", "--to", "2", "-o", vid});
    // A row may succeed, stop with status 1 after writing, or be refused with status 2; only a
    // refusal may leave no file.
    QVERIFY2(o.status == 0 || o.status == 1 || o.status == 2, qPrintable(o.err));
    if (o.status == 2) {
        QVERIFY2(o.err.contains("échelle"), qPrintable(o.err));
        QVERIFY(!QFile::exists(vid));
        return;
    }
    QVERIFY2(QFile::exists(vid), qPrintable(o.err));
    VidContents c;
    // readVidFile throws AppError on a file it refuses; catching it turns that into a failure that
    // shows the error number.
    try {
        c = readVidFile(vid);
    } catch (const AppError& e) {
        QFAIL(qPrintable(QStringLiteral("written file refused with error %1").arg(e.number())));
    }
    QVERIFY(c.pointCount >= 1);
    QVERIFY(c.images[0].hasPoint1());
}

void TestCliVideo::neverWritesOverTheVideo_data()
{
    QTest::addColumn<QStringList>("args");  // "IN": the video named as the row says
    QTest::addColumn<QString>("spelling");
    // IN is replaced by the row's spelling of the output; the input is clip.png or clip.vid, a
    // copy of bar.mp4 whatever its extension.
    const QStringList frame{"frame", "clip.png", "0", "-o", "IN"};
    const QStringList track{"track", "clip.vid", "--scale", "10,10,110,10,1",
                            "--at",  "0:40,60",  "--to",    "2",
                            "-o",    "IN"};
    QTest::newRow("frame, same name") << frame << "clip.png";
    QTest::newRow("frame, ./ name") << frame << "./clip.png";
    QTest::newRow("frame, symbolic link") << frame << "lien.png";
    QTest::newRow("frame, hard link") << frame << "dur.png";
    QTest::newRow("track, same name") << track << "clip.vid";
    // Run from the videos folder, this spelling reaches the same file by way of its parent folder.
    QTest::newRow("track, through the parent folder") << track << "../videos/clip.vid";
}

// A video named as what the command writes: the output is refused as the
// input itself, whatever its spelling, and the video stays whole.
void TestCliVideo::neverWritesOverTheVideo()
{
    QFETCH(QStringList, args);
    QFETCH(QString, spelling);
    QDir folder(path("videos"));
    QVERIFY(folder.mkpath("."));
    const QString input = folder.filePath(args[1]);
    // The copy is made once per name and reused by later rows.
    if (!QFile::exists(input)) QVERIFY(QFile::copy(video_, input));
    // Both links are removed and made again on every row, because making a link fails when its
    // name already exists.
    QFile::remove(folder.filePath("lien.png"));
    QFile::remove(folder.filePath("dur.png"));
    QVERIFY(QFile::link(input, folder.filePath("lien.png")));
    // ::link makes a hard link, a second name for the same file, so only comparing the files
    // themselves can tell it is the input.
    QVERIFY(::link(QFile::encodeName(input).constData(),
                   QFile::encodeName(folder.filePath("dur.png")).constData()) == 0);
    QFile before(input);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The bytes read before the run are compared after it, so any write to the video, even a
    // truncation, fails the test.
    const QByteArray bytes = before.readAll();
    args.replaceInStrings("IN", spelling);

    // Relative spellings resolve against the videos folder.
    const CliOutcome o = runCli(args, folder.path());
    QCOMPARE(o.status, 2);
    QVERIFY2(o.err.contains("est le fichier lu"), qPrintable(o.err));
    QFile after(input);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY(after.readAll() == bytes);
}

// An old Latin-1 name, not UTF-8: found and read all the same.
void TestCliVideo::readsAVideoWithALatin1Name()
{
    // The byte 0xE9 on its own is not valid UTF-8, so the name is built as raw bytes and given to
    // the copy with ::rename.
    const QByteArray latin1 = QFile::encodeName(path("lat")) + "\xe9.mp4";
    QVERIFY(QFile::copy(video_, path("copie.mp4")));
    QCOMPARE(::rename(QFile::encodeName(path("copie.mp4")).constData(), latin1.constData()), 0);
    // \351 is octal for the same byte 0xE9; runCliWithRawName passes the name with that byte where
    // @RAW@ stands.
    CliOutcome o = runCliWithRawName({"probe", "@RAW@"}, "lat\\351.mp4", dir_.path());
    QCOMPARE(o.status, 0);
    QVERIFY2(o.out.startsWith("images : 60\n"), qPrintable(o.out + o.err));
    o = runCliWithRawName({"frame", "@RAW@", "7", "-o", "lat.png"}, "lat\\351.mp4", dir_.path());
    QVERIFY2(o.status == 0, qPrintable(o.err));
    // The frame written must be image 7 of the same video.
    QCOMPARE(barFrame(QImage(path("lat.png"))), 7);
}

QTEST_GUILESS_MAIN(TestCliVideo)
#include "tst_clivideo.moc"
