/*
 * Drives the command-line program through runCli to check its fit and adjust commands against data
 * whose answers are known. initTestCase writes a scene file and three made-up .vid measurements
 * into one temporary folder. It then runs the run command to produce tir.tra, so the later tests
 * depend on it having passed. Every call uses that folder as its working directory and names files
 * relatively. Results are read from standard output with printed, while refusals are checked by
 * exit status, a piece of the error text and an empty standard output.
 */
#include "acquisition/VidFile.h"
#include "support/CliProcess.h"
#include "support/Near.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>

using namespace vortilo;
using namespace vortilo::test;

namespace {

// The projectile of the run command's checks: O at (4 m, 15 m), v0 = (8, 10)
// m/s, g = 9.81 N/kg (law 8), dt = 0.01 s, 1 m per centimetre of canvas.
const QByteArray kProjectile =
    "1000,11700,7200,900,65535\r\n"
    ".00256410256410256,.0128205128205128,25.6410256410256,.00256410256410256\r\n"
    "0,0,0,0\r\n"
    "4,15,65535,0,0,8,10,16711680\r\n"
    "0,0,0,0,0,-9.81,0,16776960\r\n"
    "0,0,0,0,0\r\n"
    ".00256410256410256,.0128205128205128,.00256410256410256,25.6410256410256\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    ",,,,0\r\n"
    ",,,0\r\n"
    "0,0,0\r\n"
    ",,,,0\r\n"
    "1,.01,1.6E-19,9.81,8000,8\r\n"
    "0,20,0,0\r\n"
    "0,0,0,0,0,0\r\n"
    "\"\",\"\",\"\"\r\n";

// A ball thrown at (0.9, 1.5) m/s under g = 9.70, pointed every 0.04 s with
// a scatter of 1.5 mm: picture metres, y down.
VidContents fallMeasurement(double scatter)
{
    // The fixed seed gives the same scatter on every run, so the bounds the tests put on fitted
    // values stay stable; each call starts a fresh generator seeded alike.
    std::mt19937 random(5);
    std::normal_distribution<double> spread(0, 1);
    // With scatter 0 every draw is multiplied by zero, which is what makes exacte.vid exact.
    auto noise = [&](std::mt19937& r) { return scatter * spread(r); };
    VidContents c;
    c.dt = 0.04;
    // The loop makes pointCount + 1 images and leaves the last one, k = 18, without a point, so
    // fit counts 18 points, not 19.
    c.pointCount = 18;
    for (int k = 0; k <= c.pointCount; ++k) {
        const double t = k * c.dt;
        PointedImage p;
        if (k < c.pointCount) {
            p.x1 = 0.3 + 0.9 * t + noise(random);
            // Picture y points down, so the upward start speed enters as -1.5 t and gravity as
            // +9.70/2 t²; at k = 1, t = 0.04 gives 1.2 - 0.06 + 0.00776 = 1.14776 before noise.
            p.y1 = 1.2 - 1.5 * t + 9.70 / 2 * t * t + noise(random);
        }
        c.images.push_back(p);
    }
    return c;
}

// "NAME = VALUE ± UNCERTAINTY" lines as numbers.
struct Printed {
    // NAN marks a name absent from the output, so any numeric check on it fails instead of passing
    // on a zero.
    double value = NAN, uncertainty = NAN;
};
Printed printed(const QString& out, const QString& name)
{
    // The name goes into the pattern unescaped, so it must hold no regex metacharacters; the ±
    // part is optional so lines such as R2 that carry no uncertainty still match.
    const QRegularExpression line(QStringLiteral("^%1 = (\\S+)(?: ± (\\S+))?$").arg(name),
                                  QRegularExpression::MultilineOption);
    const auto m = line.match(out);
    if (!m.hasMatch()) return {};
    // A missing uncertainty reads as 0, so a test that needs a real one must check that it is
    // positive.
    return {m.captured(1).toDouble(), m.captured(2).isEmpty() ? 0 : m.captured(2).toDouble()};
}

}  // namespace

class TestCliModelling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsTheRunOfATrajectoryFile();
    void fitsAVideoMeasurement();
    void adjustsGravityToAMeasurement();
    void failuresAndRefusals_data();
    void failuresAndRefusals();

private:
    // Shared by every test of the class; initTestCase fills it and runs every command inside it.
    QTemporaryDir dir_;
};

void TestCliModelling::initTestCase()
{
    QFile scene(dir_.filePath(QStringLiteral("projectile.dat")));
    QVERIFY(scene.open(QIODevice::WriteOnly));
    scene.write(kProjectile);
    scene.close();
    // chute.vid carries 1.5 mm of scatter, exacte.vid none.
    writeVidFile(fallMeasurement(0.0015), dir_.filePath(QStringLiteral("chute.vid")));
    writeVidFile(fallMeasurement(0), dir_.filePath(QStringLiteral("exacte.vid")));
    VidContents still = fallMeasurement(0);
    for (PointedImage& p : still.images)
        if (p.hasPoint1()) p.y1 = 1.2;
    writeVidFile(still, dir_.filePath(QStringLiteral("immobile.vid")));
    // tir.tra made here is the input of fitsTheRunOfATrajectoryFile.
    const CliOutcome run = runCli({"run", "projectile.dat", "-o", "tir.tra"}, dir_.path());
    QCOMPARE(run.status, 0);
}

void TestCliModelling::fitsTheRunOfATrajectoryFile()
{
    // y(t) = 10 t - 4.905 t² exactly: Runge-Kutta is exact under g.
    const CliOutcome o =
        runCli({"fit", "tir.tra", "--quantity", "y", "--model", "parabole"}, dir_.path());
    QCOMPARE(o.status, 0);
    // The parabola's a is half the acceleration: -9.81 / 2 = -4.905.
    VERIFY_NEAR(printed(o.out, "a").value, -4.905, 1e-9);
    VERIFY_NEAR(printed(o.out, "b").value, 10.0, 1e-9);
    VERIFY_NEAR(printed(o.out, "R2").value, 1.0, 1e-12);
    // The newline after 234 keeps a longer number starting with the same digits from matching.
    QVERIFY2(o.out.contains(QStringLiteral("points = 234\n")), qPrintable(o.out));

    // A range, and a typed formula with its own names.
    const CliOutcome f = runCli({"fit", "tir.tra", "--quantity", "vy", "--formula", "v0 - g*t",
                                 "--from", "0.5", "--to", "1.0"},
                                dir_.path());
    QCOMPARE(f.status, 0);
    VERIFY_NEAR(printed(f.out, "g").value, 9.81, 1e-6);
    // From 0.5 s to 1.0 s at dt = 0.01 s, both ends included, gives 0.5 / 0.01 + 1 = 51 points.
    QVERIFY2(f.out.contains(QStringLiteral("points = 51\n")), qPrintable(f.out));
}

void TestCliModelling::fitsAVideoMeasurement()
{
    const CliOutcome o =
        runCli({"fit", "chute.vid", "--quantity", "y", "--model", "parabole"}, dir_.path());
    QCOMPARE(o.status, 0);
    const Printed a = printed(o.out, "a");
    // a comes out negative near -9.70 / 2, so the fitted y counts upward even though the .vid
    // holds y down; 2a is held within three times its own uncertainty, 2 × a.uncertainty, of
    // -9.70.
    QVERIFY2(a.uncertainty > 0 && std::abs(2 * a.value + 9.70) < 3 * 2 * a.uncertainty,
             qPrintable(o.out));
    QVERIFY2(o.out.contains(QStringLiteral("points = 18\n")), qPrintable(o.out));
    // Every digit, with a point.
    QVERIFY2(o.out.contains(QRegularExpression(QStringLiteral("^a = -4\\.\\d{8,}"),
                                               QRegularExpression::MultilineOption)),
             qPrintable(o.out));
}

void TestCliModelling::adjustsGravityToAMeasurement()
{
    // Exact points: the g of the throw, the model on every point.
    const CliOutcome exact = runCli(
        {"adjust", "projectile.dat", "--measure", "exacte.vid", "--params", "g"}, dir_.path());
    QCOMPARE(exact.status, 0);
    // Without scatter, adjusting g alone must give back 9.70 to 1e-8.
    VERIFY_NEAR(printed(exact.out, "g").value, 9.70, 1e-8);
    // An ecart below 1e-9 means the model passes through every pointed position.
    QVERIFY2(printed(exact.out, "ecart").value < 1e-9, qPrintable(exact.out));

    // Pointed points: g and the start velocity found together, each within
    // three of its uncertainties; the écart about the pointing's scatter
    // (1.5 mm along each axis).
    const CliOutcome three =
        runCli({"adjust", "projectile.dat", "--measure", "chute.vid", "--params", "g,vx0,vy0"},
               dir_.path());
    QCOMPARE(three.status, 0);
    const Printed g = printed(three.out, "g"), vx0 = printed(three.out, "vx0");
    // The bound on the uncertainty stops the check from passing merely because the uncertainty is
    // huge.
    QVERIFY2(std::abs(g.value - 9.70) < 3 * g.uncertainty && g.uncertainty < 0.2,
             qPrintable(three.out));
    QVERIFY2(std::abs(vx0.value - 0.9) < 3 * vx0.uncertainty, qPrintable(three.out));
    const Printed ecart = printed(three.out, "ecart");
    // The écart must lie between 1 mm and 5 mm, around the 1.5 mm scatter put into chute.vid.
    QVERIFY2(ecart.value > 0.001 && ecart.value < 0.005, qPrintable(three.out));
}

void TestCliModelling::failuresAndRefusals_data()
{
    // Rows with status 2 here are unknown or missing models, quantities and parameters; those with
    // status 1 come from data, formulas, ranges or files, and the message is matched as a
    // substring of standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("courbe plate") << QStringList{"fit", "immobile.vid", "--quantity",
                                                 "y",   "--model",      "affine"}
                                  << 1 << "toutes égales";
    QTest::newRow("formule") << QStringList{"fit", "chute.vid", "--quantity",
                                            "y",   "--formula", "a*(t+"}
                             << 1 << "Formule :";
    // --from 5 lies past the last pointed time, 17 × 0.04 = 0.68 s, so no point is left to fit.
    QTest::newRow("intervalle vide")
        << QStringList{"fit", "chute.vid", "--quantity", "y", "--model", "parabole", "--from", "5"}
        << 1 << "Trop peu de points";
    QTest::newRow("modèle inconnu")
        << QStringList{"fit", "chute.vid", "--quantity", "y", "--model", "cubique"} << 2
        << "modèle inconnu";
    QTest::newRow("grandeur manquante")
        << QStringList{"fit", "chute.vid", "--model", "affine"} << 2 << "grandeur manquante";
    QTest::newRow("fichier absent")
        << QStringList{"fit", "absent.vid", "--quantity", "x", "--model", "affine"} << 1
        << "absent.vid";
    // projectile.dat is given a spring parameter, and the expected message says the scene has no
    // spring.
    QTest::newRow("paramètre sans effet")
        << QStringList{"adjust", "projectile.dat", "--measure", "chute.vid", "--params", "K"} << 2
        << "pas de ressort";
    QTest::newRow("paramètre inconnu")
        << QStringList{"adjust", "projectile.dat", "--measure", "chute.vid", "--params", "z"} << 2
        << "paramètre inconnu";
}

void TestCliModelling::failuresAndRefusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CliOutcome o = runCli(arguments, dir_.path());
    QCOMPARE(o.status, status);
    QVERIFY2(o.err.contains(message), qPrintable(o.err));
    // A refusal must print nothing on standard output.
    QVERIFY(o.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliModelling)
#include "tst_climodelling.moc"
