#include "printing/PrintOptions.h"
#include "render/PrinterSurface.h"
#include "render/printing/PrintedPage.h"
#include "shell/Session.h"
#include "support/Poppler.h"

#include <QImage>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace vortilo;
using namespace vortilo::testing;

namespace {

// The typical use: a projectile from the origin at canvas (2000, 6000), its
// V0 up and to the right, and a parabola of 60 points up to y = 3000 and
// across to x = 9000.
Session projectileScene()
{
    Session s;
    const double u = s.frame.metresPerUnit;
    s.frame.originX = 2000 * u;
    s.frame.originY = 6000 * u;
    s.initialVelocity.vx = 10;
    s.initialVelocity.vy = 10;
    constexpr int n = 60;
    s.trajectory.resize(n);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n;
        s.trajectory.x[std::size_t(i)] = (2000 + 7000 * t) * u;
        s.trajectory.y[std::size_t(i)] = (6000 - 4 * 3000 * t * (1 - t)) * u;
    }
    s.trajectory.pointCount = n;
    return s;
}

// Where the pixels of a kind of colour fall on the page.
struct Spot {
    int count = 0;
    QRect box;
};

Spot find(const QImage& page, const std::function<bool(QColor)>& wanted, QRect within = {})
{
    Spot spot;
    const QRect area = within.isNull() ? page.rect() : within.intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(page.pixelColor(x, y))) {
                ++spot.count;
                spot.box |= QRect(x, y, 1, 1);
            }
    return spot;
}

bool reddish(QColor c) { return c.red() > c.green() + 40 && std::abs(c.green() - c.blue()) < 25; }
bool magentaish(QColor c)
{
    return c.red() > c.green() + 40 && c.blue() > c.green() + 40 &&
           std::abs(c.red() - c.blue()) < 25;
}
bool yellowish(QColor c) { return c.red() > 180 && c.green() > 180 && c.blue() < c.red() - 80; }
bool brightBlue(QColor c) { return c.blue() > 180 && c.red() < c.blue() - 80; }
bool inked(QColor c) { return c.value() < 200; }
bool tinted(QColor c)
{
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 30;
}

}  // namespace

class TestPrintedPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm is missing: run scripts/install-deps.sh (poppler-utils)");
    }
    void projectileSheet_data();
    void projectileSheet();
    void copiesArePagesOfOneFile();
};

void TestPrintedPage::projectileSheet_data()
{
    QTest::addColumn<bool>("colour");
    QTest::newRow("couleur") << true;
    QTest::newRow("noir et blanc") << false;
}

// The scene printed to a PDF, looked at once rendered by poppler: the
// trajectory and V0 where the canvas has them, the title under the top of
// the frame where the placement rule starts it, the comment above its
// bottom; in black and white nothing but greys.
void TestPrintedPage::projectileSheet()
{
    QFETCH(bool, colour);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("feuille.pdf"));
    const Session s = projectileScene();
    PrintedPage page;
    page.colour = colour;
    page.title = QStringLiteral("Mouvement d'un projectile");
    page.comment = QStringLiteral("Simulation réalisée avec Vortilo");
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setFullPage(true);
        QVERIFY(printCopies(printer, 1, !colour, [&](PrinterSurface& surface) {
            surface.setCoordinates(printedPageCoordinates(surface.pixelSize(), true));
            drawPrintedPage(s, page, surface);
        }));
    }
    const QStringList pngs = pdfToPng(pdf, 50);
    QCOMPARE(pngs.size(), 1);
    const QImage png(pngs.first());
    QVERIFY(!png.isNull());
    QVERIFY(png.width() > png.height());
    // A4 is relatively taller than 12600 x 8000: the width sets the scale.
    const double k = png.width() / 12600.0;
    const auto at = [k](double units) { return int(units * k); };
    const WorldFrame& f = s.frame;

    if (!colour) {
        QCOMPARE(find(png, tinted).count, 0);
        // The trajectory is still there, in black.
        QVERIFY(find(png, inked, QRect(at(5000), at(2900), at(500), at(300))).count > 0);
        return;
    }
    const Spot path = find(png, yellowish);
    QVERIFY(path.count > 20);
    // The origin's cross reaches a little left of the first point.
    QVERIFY2(std::abs(path.box.left() - at(2000)) <= 8,
             qPrintable(QString::number(path.box.left())));
    QVERIFY2(std::abs(path.box.right() - at(9000)) <= 4,
             qPrintable(QString::number(path.box.right())));
    QVERIFY2(std::abs(path.box.top() - at(3000)) <= 4, qPrintable(QString::number(path.box.top())));

    // V0: 780 units along each axis from the origin.
    const Spot v0 = find(png, brightBlue, QRect(at(2000), at(5100), at(900), at(900)));
    QVERIFY(v0.count > 5);

    const Spot title = find(png, reddish);
    QVERIFY(title.count > 20);
    const int titleLeft = at(printedTextLeft(f.areaLeft, f.areaRight, page.title.size(), false));
    QVERIFY2(std::abs(title.box.left() - titleLeft) <= 4,
             qPrintable(QString::number(title.box.left())));
    QVERIFY(title.box.top() >= at(f.areaTop + 100));
    QVERIFY(title.box.bottom() <= at(f.areaTop + 600));

    const Spot comment = find(png, magentaish);
    QVERIFY(comment.count > 20);
    QVERIFY(comment.box.top() >= at(f.areaBottom - 300));
    QVERIFY(comment.box.bottom() <= at(f.areaBottom));
}

// A file takes the copies as pages: a second job would overwrite the first.
void TestPrintedPage::copiesArePagesOfOneFile()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    int drawn = 0;
    QVERIFY(printCopies(printer, 3, false, [&](PrinterSurface&) { ++drawn; }));
    QCOMPARE(drawn, 3);
    QCOMPARE(pdfPageCount(pdf), 3);
}

QTEST_MAIN(TestPrintedPage)
#include "tst_printedpage.moc"
