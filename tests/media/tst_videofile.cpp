/*
 * Tests VideoFile and its helpers against short videos that ffmpeg makes in a shared temporary
 * folder. Most videos come from barSource, so barFrame can tell from a decoded picture which frame
 * it is. Other videos are compared with stills that ffmpeg decodes itself. The tests check frame
 * counts and rates, exact pictures after any order of seeks, refusal messages for files that are
 * not readable videos, and the timing measure. They also check the video file-name filter. Each
 * test first builds its files with ffmpeg, then opens them with VideoFile::open and checks the
 * probe and the pictures; initTestCase skips everything when ffmpeg is absent.
 */
#include "media/VideoFile.h"
#include "media/VideoFileNames.h"
#include "media/VideoIndex.h"
#include "media/VideoMaker.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <future>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// Two seconds at 30 images/s. Every value in kVisits is below it, and the list steps back and
// jumps across the 12-frame groups the encoders are given.
constexpr int kFrames = 60;

// Frames in the order a user reaches them by typing numbers and stepping back.
const int kVisits[] = {59, 0, 30, 29, 12, 11, 13, 45, 0, 58, 57, 56, 24, 23, 22, 59, 1, 36, 35};

// Mean difference of the green channel, 0..255; 255 when the sizes differ.
double meanDifference(const QImage& a, const QImage& b)
{
    // A null image also counts as different, which keeps the division below away from a zero pixel
    // count.
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y)));
    // The sum is divided by the pixel count, for example 160 * 120 = 19200, so the result is per
    // pixel.
    return sum / (a.width() * a.height());
}

}  // namespace

class TestVideoFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void framesAreTheSameWhicheverWayReached_data();
    void framesAreTheSameWhicheverWayReached();
    void variableRateIsDetected();
    void refusesWhatIsNotAVideo_data();
    void refusesWhatIsNotAVideo();
    void survivesDamageInTheMiddle();
    void listsOfOtherFilesAreRefused_data();
    void listsOfOtherFilesAreRefused();
    void partsJoinedEndToEndCountEveryFrame_data();
    void partsJoinedEndToEndCountEveryFrame();
    void rawStreamsAreIndexedByOrder_data();
    void rawStreamsAreIndexedByOrder();
    void sizeChangeIsReportedAndFitted();
    void tooManyFramesIsSaid();
    void frameTimingIgnoresTimeBaseRounding_data();
    void frameTimingIgnoresTimeBaseRounding();
    void fileNames();

private:
    // Shared by every test, so files written by one test stay for the next. Names such as
    // whole.mp4 are written again, with ffmpeg's -y overwriting them.
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestVideoFile::initTestCase()
{
    // A skip in initTestCase skips every test function of the class.
    if (!haveFfmpeg()) QSKIP("ffmpeg is needed to make the test videos");
    QVERIFY(dir_.isValid());
}

void TestVideoFile::framesAreTheSameWhicheverWayReached_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QSize>("size");
    // The same size barSource makes, so frames that are not turned keep it.
    const QSize wide(160, 120);
    QTest::newRow("H.264 mp4, B-frames, GOP 12")
        << "h264.mp4" << QStringList{"-c:v", "libx264", "-bf", "2", "-g", "12"} << "libx264"
        << wide;
    QTest::newRow("MPEG-1 program stream")
        << "mpeg1.mpg" << QStringList{"-c:v", "mpeg1video", "-bf", "2", "-g", "12"} << "mpeg1video"
        << wide;
    QTest::newRow("MPEG-1 elementary stream")
        << "mpeg1.m1v" << QStringList{"-c:v", "mpeg1video", "-bf", "2", "-g", "12"} << "mpeg1video"
        << wide;
    QTest::newRow("MPEG-4 avi, B-frames")
        << "mpeg4.avi" << QStringList{"-c:v", "mpeg4", "-bf", "2", "-g", "12"} << "mpeg4" << wide;
    QTest::newRow("MJPEG avi") << "mjpeg.avi" << QStringList{"-c:v", "mjpeg"} << "mjpeg" << wide;
    QTest::newRow("VP9 webm") << "vp9.webm"
                              << QStringList{"-c:v",      "libvpx-vp9", "-g",        "12",
                                             "-deadline", "realtime",   "-cpu-used", "8"}
                              << "libvpx-vp9" << wide;
    QTest::newRow("AV1 mp4") << "av1.mp4" << QStringList{"-c:v", "libaom-av1", "-cpu-used", "8",
                                                         "-g",   "12",         "-row-mt",   "1"}
                             << "libaom-av1" << wide;
    QTest::newRow("HEVC mkv") << "hevc.mkv"
                              << QStringList{"-c:v", "libx265",      "-g",
                                             "12",   "-x265-params", "log-level=none:bframes=2"}
                              << "libx265" << wide;
    // The encoded picture is 160 x 120, but the rotation tag added in the test makes it 120 x 160
    // once turned.
    QTest::newRow("phone mp4 turned a quarter")
        << "turned.mp4" << QStringList{"-c:v", "libx264", "-bf", "2", "-g", "12"} << "libx264"
        << QSize(120, 160);
}

// Frame n must be the same picture reached by next image from 0 or by typed
// numbers in any order, and it must be the n-th picture the file holds.
void TestVideoFile::framesAreTheSameWhicheverWayReached()
{
    QFETCH(QString, name);
    QFETCH(QStringList, encode);
    QFETCH(QString, encoder);
    QFETCH(QSize, size);
    if (!haveEncoder(encoder)) QSKIP("encoder missing from this ffmpeg");
    const bool turned = size.height() > size.width();
    // barSource gives the input and filter options, and the encoder options follow them, before
    // the output name.
    QVERIFY(ffmpeg(barSource(kFrames) + encode, path(name)));
    if (turned) {
        // A phone's rotation tag, added without encoding again.
        QVERIFY(QFile::rename(path(name), path("upright.mp4")));
        // Stream copy keeps the encoded frames and only sets the rotation metadata on the first
        // video stream.
        QVERIFY(ffmpeg({"-i", path("upright.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90"},
                       path(name)));
    }

    VideoOpenResult opened = VideoFile::open(path(name));
    QVERIFY2(opened.video, qPrintable(opened.error));
    VideoFile& stepped = *opened.video;
    QCOMPARE(stepped.frameCount(), kFrames);
    QVERIFY(qAbs(stepped.frameRate() - 30.0) < 0.01);
    QVERIFY(!stepped.probe().variableRate);
    QCOMPARE(stepped.probe().pictureSize, size);
    QVERIFY(stepped.probe().keyframeCount >= 1);
    QCOMPARE(stepped.currentFrame(), 0);

    std::vector<QImage> sequence;
    for (int n = 0; n < kFrames; ++n) {
        // Frame 0 is already current after open, so from there the loop only steps one frame
        // forward at a time.
        QVERIFY2(n == 0 || stepped.seek(n), qPrintable(QString::number(n)));
        QCOMPARE(stepped.currentFrame(), n);
        sequence.push_back(stepped.currentPicture());
        QCOMPARE(sequence.back().size(), size);
        // Turned pictures are checked instead against stills from ffmpeg, which turns them itself
        // when decoding with the rotation tag.
        if (!turned) QCOMPARE(barFrame(sequence.back()), n);
    }
    // Turned the way FFmpeg's own player turns it.
    if (turned)
        for (int n : {0, 17, 59}) {
            const QString still = path(QStringLiteral("still%1.png").arg(n));
            // The comma inside eq() is escaped, or ffmpeg would read it as the filter separator.
            QVERIFY(ffmpeg({"-i", path(name), "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                            "-frames:v", "1"},
                           still));
            // A mean difference under 4 out of 255 allows small conversion differences between the
            // two decoders.
            QVERIFY(meanDifference(sequence[size_t(n)], QImage(still)) < 4);
        }
    QVERIFY(!stepped.seek(kFrames));
    QVERIFY(!stepped.seek(-1));
    // Failed seeks out of range leave the last good frame, 59, current.
    QCOMPARE(stepped.currentFrame(), kFrames - 1);

    // A fresh open, so the random visits start without the decoder state left by stepping. Each
    // picture must equal the stepped one exactly.
    VideoOpenResult again = VideoFile::open(path(name));
    QVERIFY(again.video);
    for (int n : kVisits) {
        QVERIFY2(again.video->seek(n), qPrintable(QString::number(n)));
        QCOMPARE(again.video->currentFrame(), n);
        QVERIFY2(again.video->currentPicture() == sequence[size_t(n)],
                 qPrintable(QStringLiteral("frame %1 differs").arg(n)));
    }
    // At 30 images/s, frame 30 starts at 1.0 s.
    QCOMPARE(again.video->frameTime(30), 1.0);
}

void TestVideoFile::variableRateIsDetected()
{
    // 30 frames at 30 images/s, then 30 at 15 images/s.
    QStringList args = barSource(kFrames);
    // Index 5 is the -vf value from barSource. The setpts expression puts frame N before 30 at
    // N/30 s and the others at 1 + (N - 30)/15 s, so frame 59 sits at 1 + 29/15, about 2.933 s.
    args[5] += ",setpts='if(lt(N,30),N/30,1+(N-30)/15)/TB'";
    QVERIFY(
        ffmpeg(args + QStringList{"-fps_mode", "passthrough", "-c:v", "mjpeg"}, path("vfr.mkv")));
    const VideoOpenResult opened = VideoFile::open(path("vfr.mkv"));
    QVERIFY2(opened.video, qPrintable(opened.error));
    const VideoProbe& probe = opened.video->probe();
    QCOMPARE(probe.frameCount, kFrames);
    QVERIFY(probe.variableRate);
    // The intervals are 33.3 ms for the first half and 66.7 ms for the second.
    QVERIFY(probe.intervalSpreadPercent > 30);
    QVERIFY(qAbs(opened.video->frameTime(59) - (1 + 29 / 15.0)) < 0.002);
    const QString message = variableRateMessage(probe);
    QVERIFY(message.startsWith("Cette vidéo a une fréquence d'images variable"));
    // 49,7 ms matches 2.933 s spread over 59 intervals, written with a decimal comma.
    QVERIFY(message.contains(QStringLiteral("(49,7 ms)")));
}

void TestVideoFile::refusesWhatIsNotAVideo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");  // in French, without FFmpeg's English
    const QString damaged = "format inconnu ou fichier endommagé.";
    QTest::newRow("text file") << "notes.txt" << damaged;
    QTest::newRow("empty file") << "empty.avi"
                                << "le fichier est vide.";
    QTest::newRow("mp4 cut before its index") << "cut.mp4" << damaged;
    QTest::newRow("sound only") << "sound.wav"
                                << "le format « wav » n'est pas un format vidéo pris en charge.";
    QTest::newRow("missing file") << "missing.mp4"
                                  << "fichier introuvable.";
    QTest::newRow("folder") << "folder.mp4"
                            << "ce n'est pas un fichier ordinaire.";
    // 16400 is wider than the 16384 pixels the row name gives as the limit.
    QTest::newRow("pictures wider than 16384 pixels") << "wide.avi"
                                                      << "images trop grandes (16400 × 16 pixels).";
    QTest::newRow("damaged HEVC header") << "header.mp4"
                                         << "en-tête vidéo endommagé.";
}

void TestVideoFile::refusesWhatIsNotAVideo()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // A failed QVERIFY inside the lambda returns only from the lambda; the failure is still
    // recorded.
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    if (name == "notes.txt") write("Ceci n'est pas une vidéo.\n");
    if (name == "empty.avi") write({});
    if (name == "cut.mp4") {
        QVERIFY(ffmpeg(barSource(kFrames) + QStringList{"-c:v", "libx264"}, path("whole.mp4")));
        QFile whole(path("whole.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Without faststart, ffmpeg writes the mp4 index after the media data, so the first half
        // of the file lacks it.
        write(whole.read(whole.size() / 2));
    }
    if (name == "sound.wav")
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=duration=0.2"}, path(name)));
    // A folder with a video's name; no row needs a file created for missing.mp4.
    if (name == "folder.mp4") QVERIFY(QDir(dir_.path()).mkpath(name));
    if (name == "wide.avi")
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "color=s=16400x16", "-frames:v", "2", "-c:v", "mjpeg"},
                       path(name)));

    if (name == "header.mp4") {
        if (!haveEncoder("libx265")) QSKIP("libx265 missing from this ffmpeg");
        QVERIFY(
            ffmpeg(barSource(10) + QStringList{"-c:v", "libx265", "-x265-params", "log-level=none"},
                   path("whole.mp4")));
        QFile whole(path("whole.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // The decoder configuration record, its parameter sets overwritten.
        const qsizetype at = bytes.indexOf("hvcC");
        QVERIFY(at > 0);
        // Bytes are replaced by the same number, so the file keeps its length and the container's
        // other offsets stay valid.
        bytes.replace(at + 26, 12, QByteArray(12, char(0xff)));
        write(bytes);
    }

    const VideoOpenResult opened = VideoFile::open(path(name));
    QVERIFY(!opened.video);
    QCOMPARE(opened.error, "Ce fichier n'est pas une vidéo lisible : " + reason);
}

// Garbage over the middle of the file: whatever opens must seek without
// crashing, and frames before the damage stay right.
void TestVideoFile::survivesDamageInTheMiddle()
{
    // No codec is given, so ffmpeg picks its default for each container.
    for (const QString name : {"damaged.mpg", "damaged.mkv"}) {
        QVERIFY(ffmpeg(barSource(kFrames) + QStringList{"-g", "12"}, path(name)));
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // The middle quarter, from half to three quarters of the file, is overwritten with a fixed
        // pattern, so every run damages it the same way.
        for (qsizetype i = bytes.size() / 2; i < bytes.size() * 3 / 4; ++i)
            bytes[i] = char((i * 7919) & 0xff);
        // The bytes are written back over the same length, leaving the start and end of the file
        // as encoded.
        f.seek(0);
        f.write(bytes);
        f.close();
        VideoOpenResult opened = VideoFile::open(path(name));
        // A refusal to open is an accepted outcome. Only an opened video has to behave.
        if (!opened.video) continue;
        VideoFile& v = *opened.video;
        // The results of these seeks are ignored: they only have to return, across and around the
        // damaged part.
        for (int n : {v.frameCount() - 1, 0, v.frameCount() / 2, 1, v.frameCount() / 2 - 1})
            v.seek(n);
        // Frame 2 lies in the untouched first half, so it must still decode to its own bar.
        QVERIFY(v.seek(2));
        QCOMPARE(barFrame(v.currentPicture()), 2);
    }
}

void TestVideoFile::listsOfOtherFilesAreRefused_data()
{
    QTest::addColumn<QString>("list");  // %1: the file it names
    QTest::addColumn<bool>("fifo");
    // %1 is replaced by the named file's path when the list is written.
    const QString hls = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n%1\n#EXT-X-ENDLIST\n";
    const QString concat = "ffconcat version 1.0\nfile '%1'\n";
    QTest::newRow("HLS playlist naming a video") << hls << false;
    QTest::newRow("ffconcat list naming a video") << concat << false;
    QTest::newRow("HLS playlist naming a FIFO") << hls << true;
    QTest::newRow("ffconcat list naming a FIFO") << concat << true;
}

// A ".avi" that is really a list of other files: refused at once, and the
// file it names is never even opened (a FIFO would block for ever).
void TestVideoFile::listsOfOtherFilesAreRefused()
{
    QFETCH(QString, list);
    QFETCH(bool, fifo);
    const QString named = path(fifo ? "named.fifo" : "named.ts");
    // Any file left by an earlier row is removed, since mkfifo fails when the name already exists.
    QFile::remove(named);
    if (fifo)
        QCOMPARE(mkfifo(QFile::encodeName(named).constData(), 0600), 0);
    else
        QVERIFY(ffmpeg(barSource(10) + QStringList{"-c:v", "mpeg2video"}, named));
    QFile avi(path("list.avi"));
    QVERIFY(avi.open(QIODevice::WriteOnly | QIODevice::Truncate));
    avi.write(list.arg(named).toUtf8());
    avi.close();

    // IN_OPEN records any open of the named file. Non-blocking makes the read below return at once
    // when nothing happened.
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(named).constData(), IN_OPEN) >= 0);
    // open runs on another thread, so a decoder stuck on the FIFO cannot hang the test past the 20
    // s wait.
    auto opening = std::async(std::launch::async, [&] { return VideoFile::open(avi.fileName()); });
    if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Stuck reading the FIFO: give it an end so that the test can fail.
        ::close(::open(QFile::encodeName(named).constData(), O_WRONLY | O_NONBLOCK));
        opening.wait();
        ::close(watch);
        QFAIL("the decoder waited on the FIFO the list names");
    }
    const VideoOpenResult opened = opening.get();
    char events[4096];
    // Any bytes read mean at least one open event was recorded on the named file.
    const bool touched = read(watch, events, sizeof events) > 0;
    ::close(watch);
    QVERIFY(!opened.video);
    QVERIFY2(opened.error.startsWith("Ce fichier n'est pas une vidéo lisible : c'est une liste "
                                     "d'autres fichiers"),
             qPrintable(opened.error));
    QVERIFY2(!touched, "the file named in the list was opened");
}

void TestVideoFile::partsJoinedEndToEndCountEveryFrame_data()
{
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("MPEG-2, B-frames")
        << QStringList{"-c:v", "mpeg2video", "-bf", "2", "-g", "6"} << "mpeg2video";
    QTest::newRow("H.264, B-frames")
        << QStringList{"-c:v", "libx264", "-bf", "2", "-g", "6"} << "libx264";
}

// Three transport streams put together with cat, each with its clock
// starting again: every picture counts, and frame n is the n-th in the file
// however it is reached.
void TestVideoFile::partsJoinedEndToEndCountEveryFrame()
{
    QFETCH(QStringList, encode);
    QFETCH(QString, encoder);
    if (!haveEncoder(encoder)) QSKIP("encoder missing from this ffmpeg");
    QByteArray joined;
    for (int part = 0; part < 3; ++part) {
        QStringList args = barSource(10);
        // Each part selects source frames 10p to 10p + 9 and restarts its timestamps at zero. Part
        // 1 thus holds bars 10 to 19, with a clock again starting at 0 s.
        args[5] += QStringLiteral(",select='between(n,%1,%2)',setpts=N/30/TB")
                       .arg(10 * part)
                       .arg(10 * part + 9);
        const QString name = path(QStringLiteral("part%1.ts").arg(part));
        QVERIFY(ffmpeg(args + encode + QStringList{"-fps_mode", "passthrough"}, name));
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are appended as they are, the way cat would join the three streams.
        joined += f.readAll();
    }
    QFile out(path("joined.ts"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(joined);
    out.close();

    VideoOpenResult opened = VideoFile::open(out.fileName());
    QVERIFY2(opened.video, qPrintable(opened.error));
    VideoFile& v = *opened.video;
    QCOMPARE(v.frameCount(), 30);
    for (int n = 0; n < 30; ++n) {
        QVERIFY2(v.seek(n), qPrintable(QString::number(n)));
        QCOMPARE(barFrame(v.currentPicture()), n);
    }
    for (int n : kVisits) {
        if (n >= 30) continue;
        QVERIFY2(v.seek(n), qPrintable(QString::number(n)));
        QCOMPARE(barFrame(v.currentPicture()), n);
    }
    // Time goes on through the joins.
    QVERIFY(v.frameTime(29) > v.frameTime(10) && v.frameTime(10) > v.frameTime(9));
}

void TestVideoFile::rawStreamsAreIndexedByOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QString>("encoder");
    QTest::newRow("raw H.264, B-frames")
        << "camera.h264" << QStringList{"-c:v", "libx264", "-bf", "2", "-g", "12", "-f", "h264"}
        << "libx264";
    QTest::newRow("raw HEVC") << "camera.hevc"
                              << QStringList{"-c:v", "libx265",      "-g",
                                             "12",   "-x265-params", "log-level=none:bframes=2",
                                             "-f",   "hevc"}
                              << "libx265";
}

// Raw streams have no timestamps: frames are counted in order and the rate
// is unknown.
void TestVideoFile::rawStreamsAreIndexedByOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, encode);
    QFETCH(QString, encoder);
    if (!haveEncoder(encoder)) QSKIP("encoder missing from this ffmpeg");
    const int frames = 40;
    QVERIFY(ffmpeg(barSource(frames) + encode, path(name)));
    VideoOpenResult opened = VideoFile::open(path(name));
    QVERIFY2(opened.video, qPrintable(opened.error));
    VideoFile& v = *opened.video;
    QCOMPARE(v.frameCount(), frames);
    QVERIFY(!frameRateKnown(v.probe()));
    // The first frame is current right after open, without any seek.
    QCOMPARE(barFrame(v.currentPicture()), 0);
    for (int n : kVisits) {
        // Visits beyond the 40 frames of these streams are left out.
        if (n >= frames) continue;
        QVERIFY2(v.seek(n), qPrintable(QString::number(n)));
        QCOMPARE(barFrame(v.currentPicture()), n);
    }
}

// A webcam's MJPEG changing size after ten frames: the change is reported,
// and every frame comes at the first frame's size, the larger ones fitted.
void TestVideoFile::sizeChangeIsReportedAndFitted()
{
    QByteArray both;
    for (const char* size : {"160x120", "320x240"}) {
        QStringList args = barSource(10);
        // Index 3 is the color source, given a new size for each part. Both parts hold bars 0 to
        // 9.
        args[3] = QStringLiteral("color=c=black:s=%1:r=30").arg(size);
        const QString part = path(QStringLiteral("part%1.mjpeg").arg(size));
        QVERIFY(ffmpeg(args + QStringList{"-c:v", "mjpeg", "-f", "mjpeg"}, part));
        QFile f(part);
        QVERIFY(f.open(QIODevice::ReadOnly));
        both += f.readAll();
    }
    QFile joined(path("both.mjpeg"));
    QVERIFY(joined.open(QIODevice::WriteOnly));
    joined.write(both);
    joined.close();
    // Copy wraps the joined JPEG pictures in AVI at 30 images/s without encoding them again, so
    // the size change stays in the stream.
    QVERIFY(ffmpeg({"-f", "mjpeg", "-framerate", "30", "-i", joined.fileName(), "-c:v", "copy"},
                   path("webcam.avi")));

    VideoOpenResult opened = VideoFile::open(path("webcam.avi"));
    QVERIFY2(opened.video, qPrintable(opened.error));
    VideoFile& v = *opened.video;
    QCOMPARE(v.frameCount(), 20);
    // The reported picture size is the first frame's, not the larger one.
    QCOMPARE(v.probe().pictureSize, QSize(160, 120));
    QCOMPARE(v.probe().sizeChanges.size(), size_t(1));
    QCOMPARE(v.probe().sizeChanges[0].frame, 10);
    QCOMPARE(v.probe().sizeChanges[0].size, QSize(320, 240));
    // The seeks land on both sides of the change at frame 10.
    for (int n : {19, 3, 12, 9, 10}) {
        QVERIFY(v.seek(n));
        QCOMPARE(v.currentPicture().size(), QSize(160, 120));
    }
    // Frame 12 is the larger part's third picture, shown at half its size.
    const QString still = path("still12.png");
    // Frame 12 is index 2 of the 320 x 240 part, scaled by ffmpeg to 160 x 120 for the comparison.
    // The threshold of 6 allows for the two scalers differing.
    QVERIFY(ffmpeg({"-f", "mjpeg", "-i", path("part320x240.mjpeg"), "-vf",
                    "select=eq(n\\,2),scale=160:120", "-frames:v", "1"},
                   still));
    QVERIFY(v.seek(12));
    QVERIFY(meanDifference(v.currentPicture(),
                           QImage(still).convertToFormat(QImage::Format_RGB32)) < 6);
}

void TestVideoFile::tooManyFramesIsSaid()
{
    QVERIFY(ffmpeg(barSource(kFrames) + QStringList{"-c:v", "mpeg4"}, path("long.avi")));
    // The second argument limits the frame count. The same file opens with a limit of exactly 60,
    // so a count equal to the limit is accepted.
    const VideoOpenResult opened = VideoFile::open(path("long.avi"), 40);
    QVERIFY(!opened.video);
    QVERIFY2(opened.error.contains(QStringLiteral("plus de 40 images")), qPrintable(opened.error));
    QVERIFY(VideoFile::open(path("long.avi"), kFrames).video);
}

void TestVideoFile::frameTimingIgnoresTimeBaseRounding_data()
{
    QTest::addColumn<std::vector<int64_t>>("keys");
    QTest::addColumn<double>("tick");
    QTest::addColumn<bool>("variable");
    // The keys are timestamps in ticks, each frame's time rounded to the nearest tick. At 30/s in
    // milliseconds the steps alternate between 33 and 34, and that rounding must not count as
    // variable.
    const auto everyFrame = [](int count, double interval) {
        std::vector<int64_t> keys;
        for (int i = 0; i < count; ++i) keys.push_back(int64_t(i * interval + 0.5));
        return keys;
    };
    // At 1/15360 s per tick, 512 ticks is exactly 1/30 s, so these steps are all equal.
    QTest::newRow("30/s in 1/15360") << everyFrame(90, 512) << 1 / 15360.0 << false;
    QTest::newRow("30/s in milliseconds") << everyFrame(90, 1000 / 30.0) << 0.001 << false;
    QTest::newRow("60/s in milliseconds") << everyFrame(90, 1000 / 60.0) << 0.001 << false;
    // 1001/30 gives steps of about 33.37 ms, rounded to whole milliseconds.
    QTest::newRow("NTSC in milliseconds") << everyFrame(90, 1001 / 30.0) << 0.001 << false;
    std::vector<int64_t> jitter = everyFrame(90, 512);
    // 60 of 512 ticks is about 11.7 %. The step into frame 45 grows to 572 ticks and the step out
    // of it shrinks to 452.
    jitter[45] += 60;  // one frame 12 % late
    QTest::newRow("one late frame") << jitter << 1 / 15360.0 << true;
}

void TestVideoFile::frameTimingIgnoresTimeBaseRounding()
{
    QFETCH(std::vector<int64_t>, keys);
    QFETCH(double, tick);
    QFETCH(bool, variable);
    QCOMPARE(measureFrameTiming(keys, tick).variable, variable);
}

void TestVideoFile::fileNames()
{
    // The older kinds come first, in this order.
    QVERIFY(videoFileFilter().startsWith(QStringLiteral("Fichiers vidéo (*.avi;*.mpg;*.m1v;")));
    for (const char* name : {"a.AVI", "b.mpg", "c.m1v", "d.mp4", "e.mov", "f.m4v", "g.mkv",
                             "h.webm", "i.3gp", "/x.y/z.Mp4"}) {
        QVERIFY2(isVideoFileName(name), name);
        // The suffix after the last dot, in lower case, must appear in the filter as a *. pattern.
        QVERIFY2(videoFileFilter().contains(QStringLiteral("*.") +
                                            QString(name).section('.', -1).toLower()),
                 name);
    }
    // A bare "mp4" has no dot, the last suffix of a.mp4.txt is txt, and in /x.avi/z the dot
    // belongs to the folder.
    for (const char* name : {"a.dat", "mp4", "a.mp4.txt", "/x.avi/z"})
        QVERIFY2(!isVideoFileName(name), name);
}

QTEST_GUILESS_MAIN(TestVideoFile)
#include "tst_videofile.moc"
