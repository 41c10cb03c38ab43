/*
 * Tests reading and writing scene files, and the choices made around them. A small file is written
 * by hand, and the richSession helper builds a second, varied scene. The tests check that a scene
 * survives a write and read byte for byte, that each field of the handwritten file lands where
 * expected, and that damaged, cut, non-regular or huge files each raise a specific AppError
 * number. They also check that readSceneForOpen leaves the live session untouched until
 * adoptOpenedScene takes its result. Helpers write bytes into the shared temporary folder, and
 * openError turns a thrown AppError into its number, or 0.
 */
#include "scene/SceneFile.h"
#include "scene/SceneOpen.h"
#include "shell/AppError.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace vortilo;

namespace {

// A scene with 2 forces, 1 rectangle, 0 circles, 1 segment and 1 text, written
// by hand from the record table.
const QByteArray kDataFile =
    "1000,11700,7200,900,65535\r\n"                                                 // 1 area
    ".00256410256410256,.0128205128205128,25.6410256410256,.00256410256410256\r\n"  // 2 scales
    "0,1,0,0\r\n"                                                                   // 3 flags
    "1.5,6,65535,-1,0,3.5,4.25,16711680\r\n"                                        // 4 origin, v0
    "30,0,-5000,120,240,-9.81,.001,16776960\r\n"                                    // 5 fields
    "2,1,0,1,1\r\n"                                                                 // 6 counts
    ".00256410256410256,.0128205128205128,.00256410256410256,25.6410256410256\r\n"  // 7
    "4.1025641025641,15.3846153846154,0,-9.81,255,\"P\"\r\n"
    "4.1025641025641,15.3846153846154,2.5,0,16711935,\"Réaction\"\r\n"
    "2.5,-9.81,-2.5,9.81,0,0,16776960,1,1,0,0,90\r\n"  // balance
    "1200,1500,3000,2500,255\r\n"                      // rectangle 0
    ",,,,255\r\n"                                      // free slot
    ",,,0\r\n"                                         // circle free slot
    "0,0,0\r\n"
    "100,200,300,400,32768\r\n"  // segment 0
    ",,,,32768\r\n"
    "2000,1000,\"Mouvement d'une particule dans E\",3\r\n"  // text 0
    "\"Arial\",12,#TRUE#,#FALSE#\r\n"
    "#FALSE#,#TRUE#,8388608\r\n"
    "2.5,.0123,-1.6E-19,9.81,8000,8\r\n"  // parameters
    "0,20,0,0\r\n"
    "0,0,0,0,0,0\r\n"
    "\"\",\"\",\"\"\r\n";

// The point records that, appended to kDataFile, make a ".tra" file: a count, then x, y, vx, vy,
// ax and ay for each point.
const QByteArray kPoints =
    "2\r\n"
    "1.5,6,3.5,4.25,0,-9.81\r\n"  // fields split on commas and line ends alike
    "1.535,5.958,3.5,4.1519,0,-9.81\r\n";

// Sets fields to values that only an exact form keeps, such as 1/300, 1/3 and 1/7. It also uses
// names with double quotes, commas and non-ASCII letters, and prepared annotation slots beyond the
// counts, so that any loss in a round trip shows up as a byte difference.
Session richSession()
{
    Session s;
    s.frame.originX = 2.25;
    s.frame.originY = 17.5;
    s.frame.axesDrawn = true;
    s.frame.axisAngle = -12.5;
    s.frame.positionScaleSet = true;
    s.colours.frame = paletteColour(14);
    s.initialVelocity = {7.5, 12.25, 0, 0, 0, 0};
    s.forces.electricX = 1e4;
    s.forces.magneticField = -2.5e-3;
    s.forces.law = ForceLaw::Spring;
    s.forces.lawConstant = 35;
    s.forces.centreX = 0.4;
    s.forces.centreY = -1.0 / 3.0;
    s.fields.electricBaseX = 1500 * s.scales.field;
    s.params = {1.0 / 300.0, 0.25, -1.6e-19, 9.81, 8000};

    s.forceList.count = 2;
    s.forceList.at(1).name = QStringLiteral("P");
    // The double quotes in this name come back as single quotes after a write and read.
    s.forceList.at(2).name = QStringLiteral("Tension du fil, côté \"haut\"");
    s.forceList.at(2).fx = 0.125;
    s.forceList.at(1).fy = -2.4525;
    s.forceList.at(1).pointX = s.forceList.at(2).pointX = 1.0 / 7.0;
    s.forceList.at(1).colour = static_cast<float>(paletteColour(13));  // magenta
    s.forceList.at(2).colour = static_cast<float>(paletteColour(15));  // white
    s.balance = {1, 2, 3, 4, 5, 6, paletteColour(11), true, false, true, 45, 135};

    auto& n = s.annotations;
    n.rectangles.count = 2;
    n.rectangles.items[0] = {100, 200, 300, 400, 255};
    n.rectangles.items[1] = {500, 600, 700, 800, 65280};
    n.rectangles.items[2].colour = 65280;
    n.circles.count = 1;
    n.circles.items[0] = {3000, 2000, 0.75f, 16711935.0f, 1, 0.5, 2.75};
    n.circles.items[1].colour = 16711935.0f;
    n.circles.items[1].kind = -1;
    n.segments.count = 1;
    n.segments.items[0] = {1, 2, 3, 4, 8421504};
    n.texts.count = 2;
    n.texts.items[0].text = QStringLiteral("Mouvement d'une particule dans E");
    n.texts.items[0].x = 2500;
    n.texts.items[1].text = QStringLiteral("Vitesse élevée, angle α");
    n.texts.items[1].fontName = QStringLiteral("Times New Roman");
    n.texts.items[1].fontSize = 14.25;
    n.texts.items[1].bold = n.texts.items[1].underline = true;
    n.texts.items[1].colour = 255;
    n.texts.items[1].colourChoice = 12;

    s.specialForces = {
        0.5, -0.25, 0, 0, -7, 3.5, QStringLiteral("f"), QString(), QStringLiteral("T")};
    // The trajectory is indexed from 1 here: points 1 to 4 fill a 10-point capacity.
    s.trajectory.resize(10);
    s.trajectory.pointCount = 4;
    for (int i = 1; i <= 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.trajectory.x[k] = 2.25 + 0.075 * i;
        s.trajectory.y[k] = 17.5 - 0.1225 * i + 0.0004905 * i * i;
        s.trajectory.vx[k] = 7.5;
        s.trajectory.vy[k] = 12.25 - 0.0981 * i;
        s.trajectory.ax[k] = 0;
        s.trajectory.ay[k] = -9.81;
    }
    return s;
}

// Returns an empty path when the file cannot be opened for writing.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path) { return testing::readFileBytes(path); }

// The error number readScene raises, 0 when none.
int openError(Session& s, const QString& path)
{
    // The trajectory is emptied through emptyTrajectoryForOpen before readScene.
    emptyTrajectoryForOpen(s);
    try {
        readScene(s, path);
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

class TestSceneFile : public QObject {
    Q_OBJECT
private slots:
    void rewritingAReadSceneGivesTheSameBytes();
    void readsHandWrittenFile();
    void readsHandWrittenTrajectory();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyTruncationFailsCleanly();
    void failedOpenLeavesTheSceneWhole_data();
    void failedOpenLeavesTheSceneWhole();
    void trajectoryLongerThanTheArraysGrowsThem();
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void hugeFilesAreRefusedUnread_data();
    void hugeFilesAreRefusedUnread();
    void pendulumRunOfNPlusOnePointsReopens();
    void missingFolderOrFileIsReported();
    void failedSaveLeavesOldFileWhole();
    void parametersKeepTheirShownPrecision_data();
    void parametersKeepTheirShownPrecision();
    void fileKinds_data();
    void fileKinds();
    void savePropositionFollowsTheTrajectory();

private:
    // One folder for all tests; files written under the same name in several tests replace one
    // another.
    QTemporaryDir dir_;
};

void TestSceneFile::rewritingAReadSceneGivesTheSameBytes()
{
    const Session rich = richSession();
    const QString path = dir_.filePath(QStringLiteral("riche.tra"));
    // Passing true writes the trajectory records after the scene.
    writeScene(rich, path, true);
    const QByteArray first = readFile(path);
    QVERIFY(first.endsWith("\r\n"));

    Session back;
    QCOMPARE(openError(back, path), 0);
    // The bytes on disk equal sceneFileBytes of the scene read back, so the write adds nothing
    // beyond those bytes.
    QCOMPARE(sceneFileBytes(back, true), first);

    // Values that a lossy form would spoil.
    QCOMPARE(back.forceList.at(1).colour, static_cast<float>(paletteColour(13)));
    QCOMPARE(back.forceList.at(2).colour, static_cast<float>(paletteColour(15)));
    QCOMPARE(back.annotations.circles.items[0].colour, 16711935.0f);
    QCOMPARE(back.annotations.texts.items[1].text, QStringLiteral("Vitesse élevée, angle α"));
    QCOMPARE(back.forceList.at(2).name, QStringLiteral("Tension du fil, côté 'haut'"));
    QCOMPARE(back.trajectory.pointCount, 4);
    QCOMPARE(back.trajectory.y[4], rich.trajectory.y[4]);
    QCOMPARE(back.params.dt, rich.params.dt);
    QCOMPARE(back.specialForces.springName, QStringLiteral("T"));
    // Reading a ".tra" sets exportKind to 2; the ".dat" read below gives 1.
    QCOMPARE(back.settings.exportKind, 2);

    // The same scene under a ".dat" name carries no trajectory.
    const QString data = dir_.filePath(QStringLiteral("riche.dat"));
    writeScene(rich, data, savesTrajectory(data));
    // A ".dat" file is the ".tra" file without its trajectory records: a prefix, shorter by
    // exactly the difference between the two sceneFileBytes forms.
    QVERIFY(first.startsWith(readFile(data)));
    QCOMPARE(first.size() - readFile(data).size(),
             sceneFileBytes(rich, true).size() - sceneFileBytes(rich, false).size());
    Session dat;
    QCOMPARE(openError(dat, data), 0);
    QCOMPARE(dat.trajectory.pointCount, 0);
    QCOMPARE(dat.settings.exportKind, 1);
}

void TestSceneFile::readsHandWrittenFile()
{
    const QString path = writeFile(dir_, QStringLiteral("main.dat"), kDataFile);
    Session s;
    QCOMPARE(openError(s, path), 0);

    // Bottom and top come from the third and fourth values of the first record, 7200 and 900.
    QCOMPARE(s.frame.areaBottom, 7200.0);
    QCOMPARE(s.frame.areaTop, 900.0);
    QCOMPARE(s.colours.frame, 65535);
    QCOMPARE(s.scales.field, 25.6410256410256);
    QCOMPARE(s.scales.force, .00256410256410256);
    QVERIFY(s.scales.velocityScaleSet && !s.scales.fieldScaleSet);
    QVERIFY(s.frame.axesDrawn);
    QCOMPARE(s.frame.originY, 6.0);
    QCOMPARE(s.initialVelocity.vy, 4.25);
    QCOMPARE(s.fields.electricBaseY, 240.0);
    QCOMPARE(s.forces.magneticField, 0.001);
    QCOMPARE(s.forceList.count, 2);
    QCOMPARE(s.forceList.at(2).name, QStringLiteral("Réaction"));
    QCOMPARE(s.forceList.at(2).colour, 16711935.0f);
    QCOMPARE(s.forceList.at(1).fy, -9.81);
    QCOMPARE(s.balance.direction2, 90.0);
    QVERIFY(s.balance.showUnknown && !s.balance.showTwoUnknowns);
    QCOMPARE(s.annotations.rectangles.count, 1);
    QCOMPARE(s.annotations.rectangles.items[0].x2, 3000.0);
    QCOMPARE(s.annotations.rectangles.items[1].colour, 255);  // the prepared slot
    QCOMPARE(s.annotations.segments.items[1].colour, 32768);
    const TextShape& t = s.annotations.texts.items[0];
    QCOMPARE(t.colourChoice, 3);
    QCOMPARE(t.fontSize, 12.0);
    QVERIFY(t.bold && !t.italic && !t.underline && t.strikethrough);
    QCOMPARE(t.colour, 8388608);
    QCOMPARE(s.params.mass, 2.5);
    QCOMPARE(s.params.dt, 0.0123);
    QCOMPARE(s.forces.law, ForceLaw::UniformGravity);
    QCOMPARE(s.forces.lawConstant, 20.0);
    QCOMPARE(s.trajectory.pointCount, 0);

    // Written back, the state gives the record layout of the table exactly.
    QCOMPARE(sceneFileBytes(s, false), kDataFile);
    // 23 record lines: 7 header, 2 forces, 1 balance, 2 rectangle, 2 circle, 2 segment, 3 text and
    // 4 closing lines.
    QCOMPARE(kDataFile.count("\r\n"), 7 + 2 + 1 + 2 + 2 + 2 + 3 + 4);

    s.forces.gravityY = 0;
    // finishSceneOpen rounds dt from 0.0123 to 0.012 while the charge stays as read, and takes the
    // start position from the origin record, 1.5 and 6.
    finishSceneOpen(s);
    QCOMPARE(s.params.dt, 0.012);
    QCOMPARE(s.params.charge, -1.6e-19);
    QCOMPARE(s.forces.gravityY, -9.81);  // law 8 takes g
    QCOMPARE(s.initialVelocity.startX, 1.5);
    QCOMPARE(s.initialVelocity.startY, 6.0);
}

void TestSceneFile::readsHandWrittenTrajectory()
{
    // No CR LF at all and a last line without its end: only commas and line
    // ends matter to the reader.
    QByteArray bytes = kDataFile + kPoints;
    bytes.replace("\r\n", "\n");
    // Drops the last "\n", so the final point ends without a line end.
    bytes.chop(1);
    const QString path = writeFile(dir_, QStringLiteral("main.tra"), bytes);
    Session s;
    QCOMPARE(openError(s, path), 0);
    QCOMPARE(s.trajectory.pointCount, 2);
    QCOMPARE(s.trajectory.y[2], 5.958);
    QCOMPARE(s.trajectory.vy[2], 4.1519);
    QCOMPARE(s.trajectory.ay[2], -9.81);
    // Opening a ".tra" file proposes "tra" as the extension for the main dialog.
    QCOMPARE(s.mainDialog.defaultExt, QStringLiteral("tra"));
}

void TestSceneFile::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    const QByteArray full = kDataFile + kPoints;
    auto replaced = [&full](const char* from, const char* to) {
        QByteArray b = full;
        return b.replace(from, to);
    };
    // Keeps only the bytes before the first match of the text, so the file ends just before it.
    auto cutAfter = [&full](const char* text) { return full.left(full.indexOf(text)); };

    QTest::newRow("empty file") << QByteArray() << errors::InputPastEnd;
    QTest::newRow("after the first record") << cutAfter("\r\n.0025") << errors::InputPastEnd;
    QTest::newRow("inside the counts") << cutAfter(",0,1,1\r\n") << errors::InputPastEnd;
    QTest::newRow("inside a quoted name") << cutAfter("ction\"") << errors::InputPastEnd;
    QTest::newRow("inside the text records") << cutAfter("#FALSE#,#TRUE#") << errors::InputPastEnd;
    QTest::newRow("before the names") << cutAfter("\"\",\"\",\"\"") << errors::InputPastEnd;
    // Without point records the file is still read as a ".tra" by its name, so the point count is
    // missing.
    QTest::newRow("no point count") << kDataFile << errors::InputPastEnd;
    QTest::newRow("inside the points") << cutAfter("3.5,4.1519") << errors::InputPastEnd;
    QTest::newRow("letters for dt") << replaced("2.5,.0123", "2.5,abc") << errors::TypeMismatch;
    QTest::newRow("text for a count")
        << replaced("2,1,0,1,1", "2,\"un\",0,1,1") << errors::TypeMismatch;
    // 99999 is a whole number, so it is refused by range, while 1E+30 below cannot become an
    // integer at all and gives Overflow.
    QTest::newRow("huge rectangle count")
        << replaced("2,1,0,1,1", "2,99999,0,1,1") << errors::IndexOutOfRange;
    QTest::newRow("eleven forces")
        << replaced("2,1,0,1,1", "11,1,0,1,1") << errors::IndexOutOfRange;
    QTest::newRow("negative circle count")
        << replaced("2,1,0,1,1", "2,1,-1,1,1") << errors::IndexOutOfRange;
    QTest::newRow("count beyond an integer")
        << replaced("2,1,0,1,1", "2,1,0,1E+30,1") << errors::Overflow;
    QTest::newRow("number beyond a double")
        << replaced("30,0,-5000", "30,0,-5E+999") << errors::Overflow;
    QTest::newRow("unknown force law") << replaced("8000,8", "8000,12") << errors::IndexOutOfRange;
    QTest::newRow("huge maximum of points")
        << replaced("8000,8", "1E+12,8") << errors::IndexOutOfRange;
    QTest::newRow("point count beyond the largest run")
        << replaced("\"\"\r\n2\r\n", "\"\"\r\n1000002\r\n") << errors::IndexOutOfRange;
    QTest::newRow("point count beyond an integer")
        << replaced("\"\"\r\n2\r\n", "\"\"\r\n2147483647\r\n") << errors::IndexOutOfRange;
    // Known to be cut short before the arrays are grown for it.
    QTest::newRow("more points than the file holds")
        << replaced("\"\"\r\n2\r\n", "\"\"\r\n1000000\r\n") << errors::InputPastEnd;
    QTest::newRow("negative point count")
        << replaced("\"\"\r\n2\r\n", "\"\"\r\n-3\r\n") << errors::IndexOutOfRange;
    // Colours are 0..0xFFFFFF; the drawing code converts them to integers.
    QTest::newRow("force colour beyond a colour")
        << replaced("-9.81,255,", "-9.81,3E+38,") << errors::Overflow;
    QTest::newRow("circle colour beyond a colour")
        << replaced(",,,0\r\n0,0,0", ",,,1E+10\r\n0,0,0") << errors::Overflow;
    QTest::newRow("negative frame colour")
        << replaced("900,65535\r\n", "900,-1\r\n") << errors::Overflow;
    // 16777216 is 0xFFFFFF + 1, the first value past the colour range.
    QTest::newRow("rectangle colour just beyond")
        << replaced("3000,2500,255", "3000,2500,16777216") << errors::Overflow;
    QTest::newRow("text colour choice beyond a colour")
        << replaced("dans E\",3", "dans E\",2E+09") << errors::Overflow;
    QTest::newRow("text colour beyond a colour")
        << replaced("#TRUE#,8388608", "#TRUE#,-8388608") << errors::Overflow;
    QTest::newRow("huge font size")
        << replaced("\"Arial\",12", "\"Arial\",1E+300") << errors::Overflow;
    QTest::newRow("negative font size")
        << replaced("\"Arial\",12", "\"Arial\",-12") << errors::Overflow;
}

void TestSceneFile::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    const QString path = writeFile(dir_, QStringLiteral("abime.tra"), bytes);
    Session s;
    QCOMPARE(openError(s, path), error);
    // Even after a failure, the point count fits the arrays and the rectangle count stays below
    // the slot count.
    QVERIFY(s.trajectory.pointCount <= s.trajectory.capacity());
    QVERIFY(s.annotations.rectangles.count < s.annotations.rectangles.kSlots);
}

// Whatever the byte a file is cut at, the reader stops with an error of the
// table (or reads a shorter last number) and never leaves a count that the
// stores cannot hold. A cut number may also fall out of its range ("8000"
// cut to "8" points).
void TestSceneFile::everyTruncationFailsCleanly()
{
    const QByteArray full = kDataFile + kPoints;
    const QString path = dir_.filePath(QStringLiteral("coupe.tra"));
    // Tries every prefix of the full file, from empty to one byte short.
    for (qsizetype length = 0; length < full.size(); ++length) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(full.left(length));
        file.close();
        Session s;
        const int error = openError(s, path);
        if (error == 0) {
            // A read may only succeed when at most the last 6 bytes are missing, which falls
            // inside the final value -9.81 and its line end, where a shorter number can still be
            // read.
            QVERIFY2(length >= full.size() - 6, qPrintable(QString::number(length)));
            continue;
        }
        QVERIFY2(error == errors::InputPastEnd || error == errors::TypeMismatch ||
                     error == errors::IndexOutOfRange,
                 qPrintable(QStringLiteral("%1 at %2").arg(error).arg(length)));
        // The file holds 2 points, so no cut can leave a larger count.
        QVERIFY(s.trajectory.pointCount >= 0 && s.trajectory.pointCount <= 2);
        QVERIFY(s.forceList.count <= ForceList::kMaxForces);
    }
}

// Ouvrir reads into a scratch session: whatever the damage, the scene in
// place stays as it was, and a good file then opens from it as from new.
void TestSceneFile::failedOpenLeavesTheSceneWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    const QByteArray full = kDataFile + kPoints;
    auto replaced = [&full](const char* from, const char* to) {
        QByteArray b = full;
        return b.replace(from, to);
    };
    QTest::newRow("letters for dt") << replaced("2.5,.0123", "2.5,abc") << errors::TypeMismatch;
    // Removing 8 bytes cuts inside the last point record.
    QTest::newRow("cut inside the points") << full.left(full.size() - 8) << errors::InputPastEnd;
    QTest::newRow("circle colour beyond a colour")
        << replaced(",,,0\r\n0,0,0", ",,,1E+10\r\n0,0,0") << errors::Overflow;
    // Every later field shifts by three records, until one is out of its range.
    QTest::newRow("one text more than the file holds")
        << replaced("2,1,0,1,1", "2,1,0,1,2") << errors::IndexOutOfRange;
}

void TestSceneFile::failedOpenLeavesTheSceneWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    const QString damaged = writeFile(dir_, QStringLiteral("abime.tra"), bytes);
    const QString good = writeFile(dir_, QStringLiteral("bon.tra"), kDataFile + kPoints);
    Session live = richSession();
    const QByteArray before = sceneFileBytes(live, true);

    try {
        // The damaged read must throw before anything reaches the live session.
        readSceneForOpen(live, damaged);
        QFAIL("a damaged file opened");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), error);
    }
    QCOMPARE(sceneFileBytes(live, true), before);
    // The arrays keep the capacity they had; the failed read did not grow them.
    QCOMPARE(live.trajectory.capacity(), richSession().trajectory.capacity());

    // Read again (Réessayer), this time a whole file: nothing of the damaged
    // attempt or of the previous scene is left beyond what the file holds.
    Session opened = readSceneForOpen(live, good);
    QCOMPARE(sceneFileBytes(live, true), before);
    // adoptOpenedScene moves the opened scene in, after which live must match a fresh session read
    // from the same file.
    adoptOpenedScene(live, std::move(opened));
    Session fresh;
    QCOMPARE(openError(fresh, good), 0);
    QCOMPARE(sceneFileBytes(live, true), sceneFileBytes(fresh, true));
    QCOMPARE(live.annotations.rectangles.items[1].colour, 255);  // the file's free slot
}

// A ".tra" longer than the arrays of the N in force opens: the arrays grow
// to the file's point count.
void TestSceneFile::trajectoryLongerThanTheArraysGrowsThem()
{
    Session big = richSession();
    constexpr int points = 30000;
    big.trajectory.resize(points);
    big.trajectory.pointCount = points;
    for (int i = 1; i <= points; ++i) big.trajectory.x[static_cast<std::size_t>(i)] = i;
    const QString path = dir_.filePath(QStringLiteral("long.tra"));
    writeScene(big, path, true);

    Session s;
    s.params.maxPoints = 20;  // the arrays hold N + 1 = 21 points when Ouvrir starts
    QCOMPARE(openError(s, path), 0);
    QCOMPARE(s.trajectory.pointCount, points);
    QVERIFY(s.trajectory.capacity() >= points);
    QCOMPARE(s.trajectory.x[points], double(points));
    QCOMPARE(sceneFileBytes(s, true), sceneFileBytes(big, true));

    // A short one keeps the arrays of the N in force.
    Session small;
    QCOMPARE(openError(small, writeFile(dir_, QStringLiteral("court.tra"), kDataFile + kPoints)),
             0);
    // 8001 is N + 1 with the 8000 from kDataFile's parameter record.
    QCOMPARE(small.trajectory.capacity(), 8001);
}

// A pipe or a device never ends: the reader must refuse it at once rather
// than wait on it.
void TestSceneFile::nonRegularFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to a device") << "device";
}

void TestSceneFile::nonRegularFilesAreRefused()
{
    QFETCH(QString, kind);
    const QString path = dir_.filePath(kind + QStringLiteral(".tra"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    Session live = richSession();
    // Both entry points refuse it with DeviceIo, readScene through openError and readSceneForOpen
    // below.
    QCOMPARE(openError(live, path), errors::DeviceIo);
    try {
        readSceneForOpen(live, path);
        QFAIL("a device opened as a scene");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::DeviceIo);
    }
}

void TestSceneFile::hugeFilesAreRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("error");
    QTest::newRow("3 GB of zero bytes")
        << QByteArray() << (qint64(3) << 30) << errors::TypeMismatch;
    QTest::newRow("a scene's first record, then 600 MB")
        << kDataFile.left(kDataFile.indexOf('\n') + 1) << (qint64(600) << 20)
        << errors::OutOfMemory;
}

// Files far larger than any scene (sparse here, so that they take no disk):
// refused from their first bytes, never read whole into memory.
void TestSceneFile::hugeFilesAreRefusedUnread()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(int, error);
    const QString path = writeFile(dir_, QStringLiteral("enorme.tra"), start);
    QVERIFY(QFile::resize(path, size));
    Session live = richSession();
    QCOMPARE(openError(live, path), error);
    // Removed at once so the large file does not stay in the shared folder for later tests.
    QFile::remove(path);
}

void TestSceneFile::pendulumRunOfNPlusOnePointsReopens()
{
    // A pendulum run of N points stores N + 1: its ".tra" must reopen with the same N.
    Session run = richSession();
    run.params.maxPoints = 20;
    // With N = 20 the run holds 21 points, one more than N.
    run.trajectory.resize(21);
    run.trajectory.pointCount = 21;
    const QString path = dir_.filePath(QStringLiteral("pendule.tra"));
    writeScene(run, path, true);

    Session s;
    s.params.maxPoints = 20;
    QCOMPARE(openError(s, path), 0);
    QCOMPARE(s.trajectory.pointCount, 21);
}

void TestSceneFile::missingFolderOrFileIsReported()
{
    const Session scene = richSession();
    try {
        // Writing into a folder that does not exist raises PathNotFound, and the folder is not
        // created.
        writeScene(scene, dir_.filePath(QStringLiteral("absent/scene.dat")), false);
        QFAIL("saved into a missing folder");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::PathNotFound);
    }
    QVERIFY(!QDir(dir_.filePath(QStringLiteral("absent"))).exists());

    try {
        // Reading a file that does not exist raises FileNotFound.
        readScene(*std::make_unique<Session>(), dir_.filePath(QStringLiteral("nulle-part.dat")));
        QFAIL("read a missing file");
    } catch (const AppError& e) {
        QCOMPARE(e.number(), errors::FileNotFound);
    }
}

void TestSceneFile::failedSaveLeavesOldFileWhole()
{
    const Session scene = richSession();
    if (geteuid() == 0) QSKIP("a read-only folder does not stop the superuser");
    QTemporaryDir locked;
    const QString path = writeFile(locked, QStringLiteral("ancienne.dat"), kDataFile);
    // Owner read and execute only: the folder can be listed but no file in it can be created or
    // replaced.
    QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    int error = 0;
    try {
        writeScene(scene, path, false);
    } catch (const AppError& e) {
        error = e.number();
    }
    // Write access is restored so that the temporary folder can be removed.
    QFile::setPermissions(locked.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(error, errors::DeviceIo);
    QCOMPARE(readFile(path), kDataFile);
    // The old file keeps its bytes and no other file is left beside it after the failed save.
    QCOMPARE(QDir(locked.path()).entryList(QDir::Files).size(), 1);
}

void TestSceneFile::parametersKeepTheirShownPrecision_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<bool>("decimalComma");
    QTest::addColumn<QList<double>>("before");  // dt, m, q, g
    QTest::addColumn<QList<double>>("after");
    const QList<double> read{0.0123, 719.6, -1.649e-19, 9.806};
    // dt 0.0123 becomes 0.012, mass 719.6 becomes 720, charge -1.649e-19 becomes -1.6e-19 and g
    // 9.806 becomes 9.81, whether the decimal separator is a comma or a point.
    QTest::newRow("comma") << false << true << read << QList<double>{0.012, 720, -1.6e-19, 9.81};
    QTest::newRow("point") << false << false << read << QList<double>{0.012, 720, -1.6e-19, 9.81};
    // With simplified patterns, dt becomes 0.01, the mass keeps 719.6 and the charge becomes 0.
    QTest::newRow("simplified patterns")
        << true << true << read << QList<double>{0.01, 719.6, 0, 9.81};
}

void TestSceneFile::parametersKeepTheirShownPrecision()
{
    QFETCH(bool, simplified);
    QFETCH(bool, decimalComma);
    QFETCH(QList<double>, before);
    QFETCH(QList<double>, after);
    DisplayFormats formats;
    formats.setSimplified(simplified);
    SimulationParameters p{before[0], before[1], before[2], before[3], 8000};
    roundParametersAsShown(p, formats, decimalComma);
    QCOMPARE(p.dt, after[0]);
    QCOMPARE(p.mass, after[1]);
    QCOMPARE(p.charge, after[2]);
    QCOMPARE(p.gravity, after[3]);
    // The maximum of points is left as given.
    QCOMPARE(p.maxPoints, 8000.0);
}

void TestSceneFile::fileKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withTrajectory");
    QTest::newRow("dat") << "/a/scene.dat" << int(OpenedFileKind::SceneData) << false;
    QTest::newRow("tra") << "/a/scene.tra" << int(OpenedFileKind::SceneTrajectory) << true;
    // Scene kinds are matched in lower case only: ".DAT" is unknown, while ".TRA" still counts as
    // scene data but without a trajectory.
    QTest::newRow("upper-case DAT") << "/a/SCENE.DAT" << int(OpenedFileKind::Unknown) << false;
    QTest::newRow("upper-case TRA is data")
        << "/a/SCENE.TRA" << int(OpenedFileKind::SceneData) << false;
    // Image extensions are matched in any case: BMP, Jpg and JPEG all count.
    QTest::newRow("upper-case BMP") << "/a/image.BMP" << int(OpenedFileKind::Image) << false;
    QTest::newRow("jpg") << "/a/photo.Jpg" << int(OpenedFileKind::Image) << false;
    QTest::newRow("phone photo") << "/a/IMG_0001.JPEG" << int(OpenedFileKind::Image) << false;
    QTest::newRow("png") << "/a/chute-0012.png" << int(OpenedFileKind::Image) << false;
    QTest::newRow("m1v") << "/a/film.m1v" << int(OpenedFileKind::Video) << false;
    QTest::newRow("upper-case AVI") << "/a/film.AVI" << int(OpenedFileKind::Unknown) << false;
    // No dot is needed: a name ending in "tra" counts as a trajectory scene.
    QTest::newRow("no extension, ends in tra")
        << "/a/extra" << int(OpenedFileKind::SceneTrajectory) << true;
    QTest::newRow("text") << "/a/notes.txt" << int(OpenedFileKind::Unknown) << false;
}

void TestSceneFile::fileKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, withTrajectory);
    QCOMPARE(int(openedFileKind(name)), kind);
    QCOMPARE(savesTrajectory(name), withTrajectory);
}

void TestSceneFile::savePropositionFollowsTheTrajectory()
{
    Session s;
    // An empty trajectory proposes kind 1 and "dat"; once points exist, kind 2 and "tra".
    QCOMPARE(saveProposal(s).exportKind, 1);
    QCOMPARE(saveProposal(s).defaultExt, QStringLiteral("dat"));
    s.trajectory.resize(5);
    s.trajectory.pointCount = 3;
    QCOMPARE(saveProposal(s).exportKind, 2);
    QCOMPARE(saveProposal(s).defaultExt, QStringLiteral("tra"));
    // The question ends with a space after the question mark.
    QCOMPARE(overwriteQuestion(QStringLiteral("chute.tra")),
             QStringLiteral("chute.tra existe déjà. Voulez-vous le remplacer ? "));
}

QTEST_GUILESS_MAIN(TestSceneFile)
#include "tst_scenefile.moc"
