#include "acquisition/VidFile.h"
#include "render/ImageSurface.h"
#include "scene/SceneFile.h"
#include "support/FileBytes.h"
#include "support/Near.h"
#include "support/Poppler.h"
#include "ui/shell/LabelStrip.h"
#include "ui/support/PdfPrinterChooser.h"
#include "ui/support/ScriptedWindow.h"
#include "ui/video/VideoTrajectoryWindow.h"
#include "ui/video/trajectory/TrajectoryPlacement.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace vortilo;
using namespace vortilo::testing;
using M = TrajectoryMenuId;

namespace {

// The main window and its trajectory window, shown and loaded, with three
// images pointed in two-point mode at the scale of the canvas (1/390 m per
// twip).
struct Fixture {
    ScriptedWindow main;
    VideoTrajectoryWindow* window = nullptr;

    explicit Fixture(bool twoPoints = true)
    {
        window = new VideoTrajectoryWindow(*main.window);
        Session& s = session();
        s.decimalComma = true;
        s.acquisition.twoPoints = twoPoints;
        s.frame.metresPerUnit = 1.0 / 390;
        s.acquisition.displayFactor = 0.66;
        s.params.dt = 0.04;
        s.acquisition.scaleSegment = {100, 1100, 300, 300};
        s.acquisition.scaleLengthText = QStringLiteral("0,5");
        s.trajectory.pointCount = 3;
        for (int i = 0; i < 3; ++i) {
            PointedImage* p = s.measuredPoints.edit(i);
            p->x1 = 1 + 0.5 * i;
            p->y1 = 5;
            p->x2 = p->x1 + 0.25;
            p->y2 = 6;
        }
        s.measuredPoints.currentImage = 3;
        window->setTwoPointMode(twoPoints);
        window->show();
    }
    Session& session() { return main.window->session(); }
    ScriptedDialogs& dialogs() { return *main.dialogs; }
    QImage picture() { return static_cast<ImageSurface&>(window->surface()).image(); }
};

}  // namespace

class TstVideoTrajectoryWindow : public QObject {
    Q_OBJECT

private slots:
    // The menu bar holds the table's captions, in its order, under their
    // parents.
    void menuCaptions()
    {
        Fixture f;
        QStringList titles;
        const QMenuBar* bar = f.window->findChild<QMenuBar*>();
        QVERIFY(bar);
        for (QAction* a : bar->actions()) titles.append(a->text());
        QCOMPARE(titles, (QStringList{"&Fichier", "&Rafraîchir", "&Affichage", "&Outils",
                                      "&Visualiser", "&Options"}));
        QStringList files;
        for (QAction* a : f.window->menu(M::fichier).actions()) files.append(a->text());
        QCOMPARE(files, (QStringList{"&Ouvrir", "&Enregistrer", "&Imprimer", "&Copie d'écran",
                                     "Effacer &Trajectoire", "&Fermer fenêtre"}));
        QStringList views;
        for (QAction* a : f.window->menu(M::visualiser).actions()) views.append(a->text());
        QCOMPARE(views,
                 (QStringList{"Point n°&1", "Point n°&2", "&Les 2 points", "&Point 2/Point 1"}));
        QStringList options;
        for (QAction* a : f.window->menu(M::options).actions())
            options.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(options, (QStringList{"&zoomX2", "z&oom/2", "-", "&Joindre les points"}));
        QVERIFY(f.window->action(M::les2Points).isChecked());
        QVERIFY(f.window->action(M::reduit).isChecked());
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Trajectoire (vidéo)"));
    }

    // "&Visualiser" in two-point pointing only, "&Options" in the relative
    // view only, where "&Quadrillage" goes.
    void menuVisibility_data()
    {
        QTest::addColumn<bool>("twoPoints");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("views");
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("grid");
        QTest::newRow("one point")
            << false << int(TrajectoryView::BothPoints) << false << false << true;
        QTest::newRow("two points")
            << true << int(TrajectoryView::BothPoints) << true << false << true;
        QTest::newRow("point 2") << true << int(TrajectoryView::Point2) << true << false << true;
        QTest::newRow("relative") << true << int(TrajectoryView::Relative) << true << true << false;
    }
    void menuVisibility()
    {
        QFETCH(bool, twoPoints);
        QFETCH(int, view);
        QFETCH(bool, views);
        QFETCH(bool, options);
        QFETCH(bool, grid);
        Fixture f(twoPoints);
        f.window->chooseView(TrajectoryView(view));
        QCOMPARE(f.window->action(M::visualiser).isVisible(), views);
        QCOMPARE(f.window->action(M::options).isVisible(), options);
        QCOMPARE(f.window->action(M::quadrillage).isVisible(), grid);

        // Leaving two-point pointing takes the relative view's items away.
        f.window->setTwoPointMode(false);
        QVERIFY(!f.window->action(M::visualiser).isVisible());
        QVERIFY(!f.window->action(M::options).isVisible());
        QVERIFY(f.window->action(M::quadrillage).isVisible());
    }

    // The zoom items, pressed as the user presses them.
    void zoomItems()
    {
        Fixture f;
        f.window->action(M::relatif).trigger();
        QCOMPARE(f.window->view(), TrajectoryView::Relative);
        QVERIFY(f.window->action(M::relatif).isChecked());
        QVERIFY(!f.window->action(M::les2Points).isChecked());
        QVERIFY(!f.window->action(M::zoomDiv2).isEnabled());
        QList<int> factors;
        for (int i = 0; i < 4; ++i) {
            f.window->zoomIn();
            factors.append(f.window->relativeZoom().factor);
        }
        QCOMPARE(factors, (QList<int>{2, 4, 8, 8}));
        QVERIFY(!f.window->action(M::zoomX2).isEnabled());
        factors.clear();
        for (int i = 0; i < 3; ++i) {
            f.window->action(M::zoomDiv2).trigger();
            factors.append(f.window->relativeZoom().factor);
        }
        QCOMPARE(factors, (QList<int>{4, 2, 1}));
        QVERIFY(!f.window->action(M::zoomDiv2).isEnabled());
        QVERIFY(f.window->action(M::zoomX2).isEnabled());

        // Choosing the view again starts from 1.
        f.window->zoomIn();
        f.window->action(M::relatif).trigger();
        QCOMPARE(f.window->relativeZoom().factor, 1);
    }

    // In the relative view turning the grid on changes nothing drawn.
    void relativeViewHasNoGrid()
    {
        Fixture f;
        f.window->chooseView(TrajectoryView::Relative);
        const QImage before = f.picture();
        f.window->toggleGrid();
        QVERIFY(f.window->gridOn());
        QCOMPARE(f.picture(), before);

        // Elsewhere it draws the grid, and off again it is gone.
        f.window->chooseView(TrajectoryView::BothPoints);
        const QImage withGrid = f.picture();
        f.window->toggleGrid();
        QVERIFY(!f.window->gridOn());
        QVERIFY(f.picture() != withGrid);
        QVERIFY(!f.window->action(M::quadrillage).isChecked());
    }

    // The origin tool: a press gives the origin in picture metres (the squeeze
    // undone), the redraw marks it and leaves it for the exports.
    void originTool()
    {
        Fixture f;
        Session& s = f.session();
        f.window->refresh();
        QCOMPARE(s.frame.chosenOriginX, 1.0);  // point 1 of image 0
        QCOMPARE(s.acquisition.anchorY, 5.0);

        f.window->chooseOriginTool();
        QVERIFY(f.window->action(M::origine).isChecked());
        QCOMPARE(f.main.window->statusPrompt(),
                 QStringLiteral("Click gauche pour indiquer la position de l'origine"));
        // A new scale meanwhile: the pick is newer and stays.
        f.window->forgetOriginOnNextRedraw();
        f.window->pressAt(QPointF(2 * 390 * 0.66, 780));
        VERIFY_NEAR(s.frame.chosenOriginX, 2.0, 1e-12);
        VERIFY_NEAR(s.frame.chosenOriginY, 2.0, 1e-12);
        VERIFY_NEAR(s.acquisition.anchorX, 2.0, 1e-12);
        f.window->redessine();
        VERIFY_NEAR(s.acquisition.anchorY, 2.0, 1e-12);

        // The tool stays on until the distance tool is chosen.
        f.window->pressAt(QPointF(390 * 0.66, 390));
        VERIFY_NEAR(s.frame.chosenOriginX, 1.0, 1e-12);
        f.window->toggleDistanceTool();
        QVERIFY(!f.window->originToolOn());
        f.window->pressAt(QPointF(2 * 390 * 0.66, 780));
        VERIFY_NEAR(s.frame.chosenOriginX, 1.0, 1e-12);

        // Asked to forget: the next redraw goes back to image 0's point.
        s.frame.chosenOriginX = 3;
        f.window->forgetOriginOnNextRedraw();
        f.window->redessine();
        QCOMPARE(s.frame.chosenOriginX, 1.0);
    }

    // Two presses 390 twips apart with s = 1/390 and f = 0.66: 1/0.66 m, in
    // this window's label and in the main window's second label.
    void distanceTool()
    {
        Fixture f;
        f.window->toggleDistanceTool();
        QVERIFY(f.window->action(M::distance).isChecked());
        f.window->pressAt(QPointF(1000, 2000));
        QVERIFY(f.window->distanceCaption().isVisibleTo(f.window));
        f.window->moveTo(QPointF(1200, 2000));
        QCOMPARE(f.main.caption(StripSlot::Alpha), QStringLiteral("D(m)"));
        f.window->releaseAt(QPointF(1390, 2000));
        VERIFY_NEAR(f.window->measuredDistance(), 1 / 0.66, 1e-12);
        QCOMPARE(f.window->distanceValue().text(), QStringLiteral("1,52E0"));
        QCOMPARE(f.main.value(StripSlot::Alpha), QStringLiteral("1,52E0"));

        // "&Rafraîchir" redraws, hides the labels and ends the tool.
        f.window->action(M::rafraichir).trigger();
        QVERIFY(!f.window->distanceToolOn());
        QVERIFY(!f.window->action(M::distance).isChecked());
        QVERIFY(!f.window->distanceCaption().isVisibleTo(f.window));
    }

    // Saved and opened again through the dialogs: the acquisition comes back
    // whole and the video window is told.
    void saveAndOpen()
    {
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chute.vid"));
        ScriptedDialogs& d = f.dialogs();
        d.queueFile(path);
        f.window->saveFile();
        QCOMPARE(d.calls.back().text, vidFileFilter);
        const QByteArray saved = readFileBytes(path);
        QVERIFY(saved.startsWith("#FALSE#,#FALSE#\r\n"));
        QCOMPARE(f.session().acquisition.acquisitionFile, path);

        Session& s = f.session();
        s.measuredPoints.clearAll();
        s.trajectory.pointCount = 0;
        s.acquisition.twoPoints = false;
        s.params.dt = 0.12;
        s.frame.chosenOriginX = 4;
        QSignalSpy read(f.window, &VideoTrajectoryWindow::acquisitionFileRead);
        d.queueFile(path);
        f.window->action(M::ouvrir).trigger();
        QCOMPARE(read.count(), 1);
        QCOMPARE(s.trajectory.pointCount, 3);
        QCOMPARE(s.measuredPoints.currentImage, 3);
        QCOMPARE(s.measuredPoints.at(2).x2, 2.25);
        QVERIFY(s.acquisition.twoPoints);
        QCOMPARE(s.params.dt, 0.04);
        QCOMPARE(s.frame.chosenOriginX, 1.0);  // forgotten, then image 0 by the redraw
        QVERIFY(f.window->action(M::visualiser).isVisible());
        QCOMPARE(f.main.valueRow(ValueRow::Dt), QStringLiteral("4,0E-02"));

        // Saving over it asks first; No leaves the file as it was.
        s.params.dt = 0.5;
        d.queueFile(path);
        d.queueMessage(MessageAnswer::No);
        f.window->saveFile();
        const ScriptedDialogs::Call question = d.messages().back();
        QCOMPARE(question.text,
                 QStringLiteral("chute.vid existe déjà. Voulez-vous le remplacer ? "));
        QCOMPARE(question.title, QStringLiteral("Enregistrement"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(readFileBytes(path), saved);
        QVERIFY(d.allAnswersUsed());
    }

    // A damaged file says so and leaves the acquisition as it was; a
    // cancelled dialog does nothing.
    void damagedOrCancelledOpen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("message");
        QTest::newRow("rows missing") << QByteArray(
                                             "#TRUE#,#FALSE#\r\n.001,\"1\"\r\n1,2,3,4\r\n"
                                             ".04,#FALSE#\r\n5\r\n.1,.2,,\r\n")
                                      << false << unknownFormatMessage;
        QTest::newRow("text for a number")
            << QByteArray("#TRUE#,#FALSE#\r\nabc,\"1\"\r\n") << false << unknownFormatMessage;
        QTest::newRow("cancelled") << QByteArray() << true << QString();
    }
    void damagedOrCancelledOpen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cancel);
        QFETCH(QString, message);
        Fixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("abime.vid"));
        QVERIFY(writeFileBytes(path, bytes));
        QSignalSpy read(f.window, &VideoTrajectoryWindow::acquisitionFileRead);
        Session& s = f.session();
        s.frame.chosenOriginX = 4;
        if (cancel)
            f.dialogs().queueFileCancel();
        else
            f.dialogs().queueFile(path);
        f.window->openFile();
        QCOMPARE(read.count(), 0);
        QCOMPARE(s.trajectory.pointCount, 3);
        QCOMPARE(s.measuredPoints.at(1).x1, 1.5);
        QCOMPARE(s.frame.chosenOriginX, 4.0);
        const auto messages = f.dialogs().messages();
        if (message.isEmpty()) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), std::size_t(1));
            QCOMPARE(messages.front().text, message);
        }
    }

    // A colour chosen for the marks goes to the trajectory colour, the next
    // one to the velocity colour, and so on; the single views take it for
    // the point they show.
    void pendingColours()
    {
        Fixture f;
        Session& s = f.session();
        s.annotations.pendingColour = paletteColour(13);
        f.window->redessine();
        QCOMPARE(s.colours.trajectory, paletteColour(13));
        QCOMPARE(s.annotations.pendingColour, -1);
        s.annotations.pendingColour = paletteColour(5);
        f.window->redessine();
        QCOMPARE(s.colours.velocity, paletteColour(5));
        QCOMPARE(s.colours.trajectory, paletteColour(13));
        s.annotations.pendingColour = paletteColour(3);
        f.window->chooseView(TrajectoryView::Point1);
        QCOMPARE(s.colours.velocity, paletteColour(3));
    }

    // Loading places and sizes by the main window's size (twips), and the
    // place beside the video window, kept inside the main window.
    void placement_data()
    {
        QTest::addColumn<QSize>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("large") << QSize(24000, 15000) << QSize(6700, 6800) << QPoint(8700, 2350);
        QTest::newRow("small") << QSize(9000, 8000) << QSize(4000, 5000) << QPoint(6500, 920);
        QTest::newRow("between") << QSize(12000, 9000) << kTrajectoryDesignSize << QPoint(-1, -1);
    }
    void placement()
    {
        QFETCH(QSize, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        const TrajectoryLoadPlace place = trajectoryLoadPlace(main);
        QCOMPARE(place.size, size);
        QCOMPARE(place.at.value_or(QPoint(-1, -1)), at);
    }
    void besideTheVideoWindow()
    {
        const QRect mainWindow(0, 0, 1600, 1000);
        QCOMPARE(besideVideoWindow(QRect(100, 50, 600, 600), mainWindow, 450), 700);
        // Pulled back so that the right edge stays inside the main window.
        QCOMPARE(besideVideoWindow(QRect(700, 50, 600, 600), mainWindow, 450), 1150);
    }

    // The drawing coordinates are fixed at loading: resizing stretches the
    // picture, "&Normal" widens the window by 1/f.
    void sizes()
    {
        Fixture f;
        const QRectF coordinates = f.window->drawingCoordinates();
        QCOMPARE(coordinates.topLeft(), QPointF(0, 0));
        const int width = f.window->width();
        f.window->action(M::normal).trigger();
        QVERIFY(!f.window->reduced());
        QVERIFY(f.window->action(M::normal).isChecked());
        QVERIFY(!f.window->action(M::reduit).isChecked());
        QCOMPARE(f.window->width(), int(std::lround(width / 0.66)));
        f.window->action(M::reduit).trigger();
        QVERIFY(std::abs(f.window->width() - width) <= 1);
        QCOMPARE(f.window->drawingCoordinates(), coordinates);
        // Choosing the checked item again changes nothing.
        f.window->action(M::reduit).trigger();
        QVERIFY(f.window->action(M::reduit).isChecked());
        QVERIFY(std::abs(f.window->width() - width) <= 1);

        // A 640 x 480 film (9600 x 7200 units) is taller than the drawing:
        // the coordinates grow, proportions kept, until it fits.
        f.window->setPictureExtent({9600, 7200});
        const QRectF grown = f.window->drawingCoordinates();
        QVERIFY(grown.height() >= 7200 && grown.width() >= 0.66 * 9600);
        QCOMPARE(grown.width() / grown.height(), coordinates.width() / coordinates.height());
        f.window->setPictureExtent({100, 100});
        QCOMPARE(f.window->drawingCoordinates(), coordinates);
    }
    // Imprimer: the two input boxes with their texts, then the sheet on
    // white paper, point 1 green and point 2 blue, the title in dark red; a
    // cancelled box prints no line. The window keeps its own colours.
    void printSheet()
    {
        Fixture f;
        QTemporaryDir dir;
        auto record = std::make_shared<PdfPrinterChooser::Record>();
        f.window->setPrinterChooser(std::make_unique<PdfPrinterChooser>(dir.path(), record));
        const Colours before = f.session().colours;
        f.dialogs().queueInput(QStringLiteral("Chute libre"));
        f.dialogs().queueInputCancel();
        f.window->action(M::imprimer).trigger();

        const auto& calls = f.dialogs().calls;
        QCOMPARE(calls.size(), std::size_t(2));
        QCOMPARE(calls[0].title, QStringLiteral("Copie d'écran"));
        QCOMPARE(calls[0].defaultText, QStringLiteral("Chute libre"));
        QCOMPARE(calls[0].text, QStringLiteral("Titre du graphique (50 caractères maxi) : \r\r"
                                               "Le titre sera affiché en haut du graphique.\r"
                                               "Cliquer sur Annuler si ne vous ne souhaitez pas "
                                               "de titre."));
        QCOMPARE(calls[1].defaultText,
                 QStringLiteral("Enregistremement vidéo exploité avec Vortilo"));
        QCOMPARE(calls[1].text,
                 QStringLiteral("Commentaire du graphique (50 caractères maxi) : \r\r"
                                "Le commentaire sera affiché en bas du graphique.\r"
                                "Cliquer sur Annuler si vous ne voulez pas de commentaire."));
        QCOMPARE(f.main.window->commandCode(), 13);
        QCOMPARE(f.session().colours.velocity, before.velocity);
        QCOMPARE(f.session().colours.trajectory, before.trajectory);

        QCOMPARE(record->files.size(), std::size_t(1));
        const QString text = pdfText(record->files.front());
        QVERIFY(text.contains(QStringLiteral("Chute libre")));
        QVERIFY(!text.contains(QStringLiteral("Vortilo")));
        const QStringList pngs = pdfToPng(record->files.front(), 50);
        QCOMPARE(pngs.size(), 1);
        const QImage page(pngs.front());
        int green = 0, blue = 0, red = 0, grey = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++green;
                if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60) ++blue;
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++red;
                if (c == QColor(192, 192, 192)) ++grey;
            }
        QVERIFY(green > 0);
        QVERIFY(blue > 0);
        QVERIFY(red > 10);
        QCOMPARE(grey, 0);  // white paper, not the window's grey
    }

    void screenCopyKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("copied");  // "fenêtre", "dessin" or ""
        QTest::addColumn<QString>("prompt");  // "fait", "défaut" or "attente"
        QTest::newRow("Impr-écran") << int(Qt::Key_Print) << 0 << "fenêtre"
                                    << "fait";
        QTest::newRow("C") << int(Qt::Key_C) << 0 << "fenêtre"
                           << "fait";
        QTest::newRow("Alt + Impr-écran") << int(Qt::Key_Print) << int(Qt::AltModifier) << "dessin"
                                          << "fait";
        QTest::newRow("T") << int(Qt::Key_T) << 0 << "dessin"
                           << "fait";
        QTest::newRow("Echap") << int(Qt::Key_Escape) << 0 << ""
                               << "défaut";
        QTest::newRow("I") << int(Qt::Key_I) << 0 << ""
                           << "attente";
    }

    // Copie d'écran: the window's image, or the trajectory drawing alone, to
    // the clipboard; Esc ends the wait with the default prompt, "I" ends it
    // leaving the status text.
    void screenCopyKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, copied);
        QFETCH(QString, prompt);
        Fixture f;
        QGuiApplication::clipboard()->clear();
        f.window->action(M::copieEcran).trigger();
        QCOMPARE(f.main.window->commandCode(), 13);
        QCOMPARE(f.main.window->statusPrompt(), VideoTrajectoryWindow::screenCopyPrompt());
        QTest::keyClick(f.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QImage image = QGuiApplication::clipboard()->image();
        if (copied == "fenêtre")
            QCOMPARE(image.size(), f.window->grab().size());
        else if (copied == "dessin")
            QCOMPARE(image, f.picture());
        else
            QVERIFY(image.isNull());
        if (prompt == "fait") {
            QCOMPARE(f.main.window->statusPrompt(), VideoTrajectoryWindow::screenCopyDonePrompt());
            QCOMPARE(f.window->copyWait().state(), PrintWait::State::Waiting);
            return;
        }
        QTRY_COMPARE(f.main.window->statusPrompt(),
                     prompt == "défaut" ? MainWindow::defaultPrompt()
                                        : VideoTrajectoryWindow::screenCopyPrompt());
        QTRY_COMPARE(f.window->copyWait().state(), PrintWait::State::Idle);
        QCOMPARE(f.main.window->statusPrompt() == MainWindow::defaultPrompt(), prompt == "défaut");
    }
};

QTEST_MAIN(TstVideoTrajectoryWindow)
#include "tst_videotrajectorywindow.moc"
