#include "export/ExportWriters.h"
#include "media/PictureSequence.h"
#include "support/FileBytes.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/images/ImageWindow.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;

namespace {

constexpr double kTwips = 15;  // picture units in a pixel
constexpr int kPictures = 5;

// Where the ball is on picture i, pixels: thrown sideways, falling.
QPointF ball(int i) { return {40.0 + 50 * i, 30.0 + 4 * i * i}; }

// Pictures img01.bmp.. of 320 x 240 pixels: a ruler 200 pixels long along
// the bottom (from x = 50 to 250, y = 220) and the ball.
void makePicture(const QString& path, int i, QSize size = {320, 240})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(50, 220, 250, 220);
    p.setBrush(Qt::red);
    p.drawEllipse(ball(i), 6, 6);
    p.end();
    QVERIFY(image.save(path));
}

struct Fixture : vortilo::testing::ScriptedWindow {
    QTemporaryDir dir;
    LauncherWindow* launcher = nullptr;
    ImageWindow* images = nullptr;

    Fixture()
    {
        Session& s = window->session();
        s.decimalComma = true;
        s.params.dt = 0.04;
        launcher = new LauncherWindow(*window);
        images = new ImageWindow(*window, *launcher);
        images->resize(700, 560);
        for (int i = 0; i < kPictures; ++i) makePicture(path(i), i);
    }
    Session& session() { return window->session(); }
    QString path(int i) const
    {
        return dir.filePath(QStringLiteral("img%1.bmp").arg(i + 1, 2, 10, QChar('0')));
    }
    QPointF units(QPointF pixels) const { return pixels * kTwips; }
    void open() { images->openSequence(path(0)); }
    // The ruler of the pictures is 0,5 m long: a scale of 0,5 / 3000 m per unit.
    void setScale()
    {
        dialogs->queueInput("0,5");
        images->action(ImageMenuId::mnuechelle).trigger();
        images->pressAt(units({50, 220}));
        images->moveTo(units({150, 220}));
        images->releaseAt(units({250, 220}));
    }
    // Image 0 with Origine, then one click per picture after Suivant.
    void point(int count)
    {
        images->action(ImageMenuId::mnuorigine).trigger();
        images->pressAt(units(ball(0)));
        for (int i = 1; i < count; ++i) {
            images->action(ImageMenuId::mnusuivant).trigger();
            images->pressAt(units(ball(i)));
        }
    }
    bool enabled(ImageMenuId id) const { return images->action(id).isEnabled(); }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& m : dialogs->messages()) texts << m.text;
        return texts;
    }
};

constexpr double kMetresPerPixel = 0.5 / 200;

}  // namespace

class TstImageWindow : public QObject {
    Q_OBJECT

private slots:
    void menusFollowTheTable();
    void itemsFollowThePointing();
    void pointsASequence();
    void previousCorrectsWithoutAdvancing();
    void nextAtTheLastPictureStays();
    void badPictureInTheMiddle_data();
    void badPictureInTheMiddle();
    void eraseRunsBackThenClears();
    void rulerFeedsTheCalculators();
    void clicksOnALargePhotoShownSmaller();
    void exportsAndHandsOver();
    void trackingPointsTheNextPictures();
};

// Every row of the table is an item with its caption, under its parent.
void TstImageWindow::menusFollowTheTable()
{
    Fixture f;
    for (const ImageMenuEntry& e : imageMenuTable()) {
        QAction& a = f.images->action(e.id);
        QCOMPARE(a.objectName(), QString::fromUtf8(e.name));
        if (QByteArray(e.caption) != "-") QCOMPARE(a.text(), QString::fromUtf8(e.caption));
        // A hidden item is also disabled until shown.
        if (e.flags & ImageMenuEntry::TwoPointsOnly)
            QVERIFY(!a.isVisible());
        else
            QVERIFY2(a.isEnabled() == !(e.flags & ImageMenuEntry::Disabled), e.name);
        if (e.parent != kImageMenuBar) QVERIFY(f.images->menu(e.parent)->actions().contains(&a));
    }
    QVERIFY(f.images->action(ImageMenuId::mnu1point).isChecked());
    QVERIFY(f.images->action(ImageMenuId::mnuhaut).isChecked());
    QVERIFY(!f.images->action(ImageMenuId::mnusecondpoint).isVisible());
    f.images->action(ImageMenuId::mnu2points).trigger();
    QVERIFY(f.images->action(ImageMenuId::mnusecondpoint).isVisible());
    QVERIFY(f.images->action(ImageMenuId::mnusecondpoint).isEnabled());
    QVERIFY(!f.images->action(ImageMenuId::mnu1point).isChecked());
    QCOMPARE(f.images->panelText(ImagePanel::Points), QString("2 points"));
    f.images->action(ImageMenuId::mnuaide).trigger();
    QCOMPARE(f.window->commandCode(), 105);
}

// What can be chosen in each state: opened, scale set, pointing, erased.
void TstImageWindow::itemsFollowThePointing()
{
    Fixture f;
    f.open();
    using I = ImageMenuId;
    QVERIFY(f.enabled(I::mnuechelle) && !f.enabled(I::mnuorigine));
    f.setScale();
    QVERIFY(f.enabled(I::mnuorigine) && f.enabled(I::mnuorientation));
    QVERIFY(!f.enabled(I::mnuechelle) && !f.enabled(I::mnusuivant));
    QCOMPARE(f.images->panelText(ImagePanel::Scale), QString("Echelle : 0,5 m"));
    f.point(1);
    for (I on : {I::mnueffacer, I::mnuprecedent, I::mnusuivant, I::mnualigner})
        QVERIFY(f.enabled(on));
    for (I off : {I::mnuorigine, I::mnuechelle, I::mnuorientation}) QVERIFY(!f.enabled(off));
    QCOMPARE(f.window->statusPrompt(), MainWindow::defaultPrompt());
}

// Five pictures with the ball at known places: positions and times.
void TstImageWindow::pointsASequence()
{
    Fixture f;
    f.open();
    QCOMPARE(f.images->panelText(ImagePanel::Dt), QString("dt = 40 ms"));
    QCOMPARE(f.images->panelText(ImagePanel::Orientation), QString("y vers le haut"));
    QCOMPARE(f.images->labelText(ImageLabel::X), QString("0,00E0"));
    f.setScale();
    f.point(kPictures);
    const MeasuredPoints& m = f.session().measuredPoints;
    for (int i = 0; i < kPictures; ++i) {
        QVERIFY(qFuzzyCompare(m.at(i).x1, ball(i).x() * kMetresPerPixel));
        QVERIFY(qFuzzyCompare(m.at(i).y1, ball(i).y() * kMetresPerPixel));
    }
    QCOMPARE(f.images->pointing().imageNumber(), 5);
    QCOMPARE(f.images->labelText(ImageLabel::Number), QString("4"));
    QCOMPARE(f.session().acquisition.acquisitionFile, f.path(4));
    // Image 4: 200 pixels right and 64 down of image 0, y up, t = 4 dt.
    QCOMPARE(f.images->labelText(ImageLabel::X), QString("5,00E-1"));
    QCOMPARE(f.images->labelText(ImageLabel::Y), QString("-1,60E-1"));
    QCOMPARE(f.images->labelText(ImageLabel::T), QString("1,60E-1"));
}

void TstImageWindow::previousCorrectsWithoutAdvancing()
{
    Fixture f;
    f.open();
    f.setScale();
    f.point(3);
    f.images->action(ImageMenuId::mnuprecedent).trigger();
    QCOMPARE(f.images->pointing().imageNumber(), 2);
    QCOMPARE(f.images->labelText(ImageLabel::Number), QString("1"));
    f.images->pressAt(f.units({100, 100}));
    const MeasuredPoints& m = f.session().measuredPoints;
    QVERIFY(qFuzzyCompare(m.at(1).x1, 100 * kMetresPerPixel));
    QCOMPARE(m.currentImage, 1);
    QCOMPARE(f.images->pointing().imageNumber(), 2);
    // Suivant goes on from the picture shown.
    f.images->action(ImageMenuId::mnusuivant).trigger();
    QCOMPARE(f.images->pointing().imageNumber(), 3);
    QCOMPARE(m.currentImage, 2);
}

void TstImageWindow::nextAtTheLastPictureStays()
{
    Fixture f;
    f.open();
    f.setScale();
    f.point(kPictures);
    f.images->action(ImageMenuId::mnusuivant).trigger();
    QCOMPARE(f.images->pointing().imageNumber(), 5);
    QCOMPARE(f.session().measuredPoints.currentImage, 4);
    QCOMPARE(f.images->pointing().lastIndex(), 4);
    QVERIFY(f.messages().isEmpty());
}

// A missing or damaged third picture: a message naming it, the window stays
// on the second and still works.
void TstImageWindow::badPictureInTheMiddle_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << false
                             << "L'image « img03.bmp » manque dans la séquence : le pointage reste "
                                "sur l'image « img02.bmp ».";
    QTest::newRow("damaged") << true
                             << "L'image « img03.bmp » ne peut pas être lue : fichier endommagé "
                                "ou format non reconnu.";
}
void TstImageWindow::badPictureInTheMiddle()
{
    QFETCH(bool, damaged);
    Fixture f;
    QFile::remove(f.path(2));
    if (damaged) QVERIFY(testing::writeFileBytes(f.path(2), QByteArray("BM not a picture")));
    f.open();
    f.setScale();
    f.point(2);
    f.images->action(ImageMenuId::mnusuivant).trigger();
    QTEST(f.messages().value(0), "message");
    QCOMPARE(f.images->pointing().imageNumber(), 2);
    QCOMPARE(f.session().measuredPoints.currentImage, 1);
    f.images->pressAt(f.units({60, 60}));
    QVERIFY(qFuzzyCompare(f.session().measuredPoints.at(1).x1, 60 * kMetresPerPixel));
    f.images->action(ImageMenuId::mnuprecedent).trigger();
    QCOMPARE(f.images->pointing().imageNumber(), 1);
}

// Effacer shows the pictures back to the first one, on its own timer, then
// leaves the window as after the scale.
void TstImageWindow::eraseRunsBackThenClears()
{
    Fixture f;
    f.open();
    f.setScale();
    f.point(4);
    f.images->action(ImageMenuId::mnueffacer).trigger();
    QVERIFY(f.images->rewinding());
    QVERIFY(!f.session().measuredPoints.at(2).hasPoint1());
    QTRY_VERIFY(!f.images->rewinding());
    QCOMPARE(f.images->pointing().imageNumber(), 1);
    QCOMPARE(f.images->labelText(ImageLabel::Number), QString("0"));
    QVERIFY(f.enabled(ImageMenuId::mnuorigine) && f.enabled(ImageMenuId::mnuechelle));
    QVERIFY(!f.enabled(ImageMenuId::mnusuivant) && !f.enabled(ImageMenuId::mnualigner));
    // A click records nothing until Origine.
    f.images->pressAt(f.units({10, 10}));
    QVERIFY(!f.session().measuredPoints.at(0).hasPoint1());
}

// The ruler's length shows as D(m) and is proposed by the calculators.
void TstImageWindow::rulerFeedsTheCalculators()
{
    Fixture f;
    f.open();
    f.setScale();
    f.images->pressAt(f.units({50, 50}));
    f.images->moveTo(f.units({80, 90}));
    QCOMPARE(f.caption(StripSlot::V), QString("D(m)"));
    QCOMPARE(f.value(StripSlot::V), QString("1,25E-1"));
    f.images->releaseAt(f.units({110, 130}));
    QCOMPARE(f.value(StripSlot::V), QString("2,50E-1"));
    f.dialogs->queueInput("0,25");
    f.images->action(ImageMenuId::mnucarre).trigger();
    QCOMPARE(f.dialogs->calls.at(1).defaultText, QString("0,25"));
    QCOMPARE(f.messages().value(0), QString("Suface : S = 6,25E-2 m2"));
}

// A photo larger than the room is shown smaller; a click at a pixel of the
// screen still stores that place of the photo, in its own units. Zoomed, the
// photo is read at its own size and a click is good to 1/8 of its pixels.
void TstImageWindow::clicksOnALargePhotoShownSmaller()
{
    Fixture f;
    makePicture(f.path(0), 0, {2400, 1800});
    f.images->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.images));
    f.open();
    ZoomView& pane = f.images->pane();
    QVERIFY(pane.picture().width() < 2400);
    // Counted as a 640 x 480 picture: 4 units a pixel, so it fits the canvas.
    constexpr double kUnits = 4;
    QCOMPARE(pane.pictureUnits(), QSizeF(9600, 7200));
    f.session().frame.metresPerUnit = 0.001;
    f.images->pointing().setScale({0.001, "1"}, {});
    const QPointF photo(1200, 600);
    auto clickAndCheck = [&](int image, double within) {
        f.images->startOrigin();
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {},
                          pane.viewportPixelOf(photo * kUnits));
        const PointedImage p = f.session().measuredPoints.at(image);
        QVERIFY(qAbs(p.x1 / 0.001 - photo.x() * kUnits) <= within * kUnits + 1e-6);
        QVERIFY(qAbs(p.y1 / 0.001 - photo.y() * kUnits) <= within * kUnits + 1e-6);
    };
    clickAndCheck(0, 0.5 / pane.zoom().scale());
    pane.zoomTo(4, {10, 10});
    pane.centreOn(photo * kUnits);
    QVERIFY(QTest::qWaitFor([&] { return pane.picture().width() == 2400; }));
    clickAndCheck(1, 1.0 / 8);
}

void TstImageWindow::exportsAndHandsOver()
{
    Fixture f;
    f.open();
    f.setScale();
    f.point(kPictures);
    const QString file = f.dir.filePath("mesures.xls");
    f.dialogs->queueFile(file);
    f.images->action(ImageMenuId::mnuexcel).trigger();
    QCOMPARE(f.session().exports.lastExportFile, file);
    QVERIFY(!f.session().exports.launchWithoutFile);
    const QByteArray bytes = testing::readFileBytes(file);
    QCOMPARE(bytes.count("\r\n"), kPictures + 1);
    QVERIFY(bytes.contains("\"0,00E0\",\"0,00E0\",\"0,00E0\"\r\n"));
    QVERIFY(bytes.endsWith("\"1,60E-1\",\"5,00E-1\",\"-1,60E-1\"\r\n"));

    f.images->action(ImageMenuId::mnupressepapier).trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), kPictures + 1);
    QCOMPARE(lines.front(), QString("t(s)\tx(m)\ty(m)"));
    QCOMPARE(lines.back(), QString("1,60E-1\t5,00E-1\t-1,60E-1"));

    f.images->action(ImageMenuId::mnutableur).trigger();
    QVERIFY(f.launcher->measurementFileItem()->isEnabled());
    QVERIFY(f.launcher->isVisible());

    f.images->action(ImageMenuId::mnupremierpoint).trigger();
    const TrajectoryStore& t = f.session().trajectory;
    QCOMPARE(t.pointCount, kPictures);
    QVERIFY(t.measured);
    QCOMPARE(t.x[1], 0.0);
    QVERIFY(qFuzzyCompare(t.x[5], 0.5));
    QVERIFY(t.vx[5] > 0);
    f.images->action(ImageMenuId::mnupremierpoint).trigger();
    QCOMPARE(t.pointCount, kPictures);
}

// "Suivi automatique" from image 0: Suivant and a click on the ball, done by
// the tracker on each next picture until the last one.
void TstImageWindow::trackingPointsTheNextPictures()
{
    Fixture f;
    Session& s = f.session();
    f.open();
    f.setScale();
    f.point(1);
    f.images->action(ImageMenuId::mnusuiviauto).trigger();
    QCOMPARE(s.commandCode, 103);
    QVERIFY(f.images->tracking());
    for (int t = 0; t < 100 && f.images->tracking(); ++t) QCoreApplication::processEvents();
    QVERIFY(!f.images->tracking());
    QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join('|')));
    QCOMPARE(f.images->pointing().lastIndex(), kPictures - 1);
    for (int i = 1; i < kPictures; ++i) {
        const PointedImage p = s.measuredPoints.at(i);
        const QPointF d = QPointF(p.x1, p.y1) / kMetresPerPixel - ball(i);
        QVERIFY2(std::hypot(d.x(), d.y()) < 1, qPrintable(QString::number(i)));
    }
    QVERIFY(f.window->statusPrompt().contains(QStringLiteral("dernière image")));
}

QTEST_MAIN(TstImageWindow)
#include "tst_imagewindow.moc"
