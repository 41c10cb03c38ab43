/*
 * A top-level window showing the pointed trajectory on a GraphCanvas, with its own menu bar built
 * from the trajectory menu table, plus origin and distance tools, printing and screen copy. The
 * view, grid, tool, zoom and size flags live here; points, colours, frame and acquisition settings
 * live in the main window's Session, which every drawing reads. Each menu handler is followed by
 * refreshMenus, so checks and visibility follow the state. load runs on the first showing after
 * construction or a close: it sizes the window from the main window and fixes the canvas
 * coordinates, which setPictureExtent may later enlarge.
 */
#include "ui/video/VideoTrajectoryWindow.h"

#include "printing/PrintOptions.h"
#include "render/PrinterSurface.h"
#include "render/Surface.h"
#include "render/acquisition/AxesSign.h"
#include "render/analysis/ToolDrawing.h"
#include "render/printing/PrintedPage.h"
#include "render/printing/PrintedTrajectory.h"
#include "scene/AnnotationEditing.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/analysis/graphs/GraphCanvas.h"
#include "ui/printing/PrinterChooser.h"
#include "ui/printing/ScreenCopy.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include "ui/video/trajectory/TrajectoryFiles.h"
#include "ui/video/trajectory/TrajectoryPlacement.h"
#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vortilo {

namespace {

using M = TrajectoryMenuId;

// pixels rounds to the nearest pixel: 3885 twips give 259 pixels, and 100 twips give 6.67, so 7.
constexpr int kTwipsPerPixel = 15;
int pixels(int twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

// Built once and shared by reference, like the other prompt texts.
const QString& originPrompt()
{
    static const QString text =
        QStringLiteral("Click gauche pour indiquer la position de l'origine");
    return text;
}

const QString& distancePrompt()
{
    static const QString text = QStringLiteral(
        "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au 2ème point");
    return text;
}

}  // namespace

// The default printer chooser can be replaced through setPrinterChooser.
VideoTrajectoryWindow::VideoTrajectoryWindow(MainWindow& window)
    : QWidget(&window, Qt::Window), w_(window), printers_(std::make_unique<QtPrinterChooser>())
{
    setObjectName(QStringLiteral("trajectoire"));
    setWindowTitle(QStringLiteral("Trajectoire (vidéo)"));
    setFont(shell::windowFont());

    // The design size until loading fixes the coordinates from the window.
    canvas_ = new GraphCanvas(QRectF(0, 0, 3885, 4185), kBackground, this);
    canvas_->setObjectName(QStringLiteral("trajectoire_dessin"));
    canvas_->setMinimumSize(60, 60);
    // With tracking off, the canvas reports moves only while a button is held, which is all the
    // rubber band needs.
    canvas_->setMouseTracking(false);

    // "D(m)" and its value sit over the top of the drawing, so that showing
    // them does not move it.
    distanceCaption_ = new QLabel(QStringLiteral("D(m)"), canvas_);
    // A placeholder until showDistance writes the first measure.
    distanceValue_ = new QLabel(QStringLiteral("0,00E0"), canvas_);
    // Without autofill the label is transparent, and the palette colour would not show behind the
    // value.
    distanceValue_->setAutoFillBackground(true);
    QPalette valuePalette = distanceValue_->palette();
    valuePalette.setColor(QPalette::Window, shell::kValueBack);
    distanceValue_->setPalette(valuePalette);
    // The layout sits on the canvas itself, so the labels overlay the drawing; the stretch pushes
    // them to the right.
    auto* labels = new QHBoxLayout(canvas_);
    labels->setContentsMargins(4, 4, 4, 4);
    labels->addStretch();
    labels->addWidget(distanceCaption_, 0, Qt::AlignTop);
    labels->addWidget(distanceValue_, 0, Qt::AlignTop);
    showDistanceLabels(false);

    // The bar must exist before buildMenus adds menus to it.
    bar_ = new QMenuBar(this);
    buildMenus();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(bar_);
    column->addWidget(canvas_, 1);

    connect(canvas_, &GraphCanvas::pressed, this,
            [this](QPointF at, Qt::MouseButton button) { pressAt(at, button); });
    connect(canvas_, &GraphCanvas::moved, this,
            [this](QPointF at, Qt::MouseButtons buttons) { moveTo(at, buttons); });
    connect(canvas_, &GraphCanvas::released, this,
            [this](QPointF at, Qt::MouseButton button) { releaseAt(at, button); });
    // Resizes while hidden, such as during construction or load, do not trigger a redraw.
    connect(canvas_, &GraphCanvas::resized, this, [this] {
        if (isVisible()) afterResize();
    });

    connect(&window, &MainWindow::minimised, this, [this] {
        if (isVisible()) showMinimized();
    });
    // The window closes with the main window.
    connect(&window, &MainWindow::quitting, this, &QWidget::close);

    resize(pixels(kTrajectoryDesignSize.width()),
           pixels(kTrajectoryDesignSize.height() - kCaptionAndMenuTwips));
    connect(&copyWait_, &PrintWait::ended, this, &VideoTrajectoryWindow::copyEnded);
    // Needs every action filled in by buildMenus.
    refreshMenus();
}

VideoTrajectoryWindow::~VideoTrajectoryWindow() = default;

// ---- Menus ----

void VideoTrajectoryWindow::buildMenus()
{
    // One pass in table order; an item's parent menu must already have been created, since menus_
    // is read at the parent index.
    for (const TrajectoryMenuEntry& e : trajectoryMenuTable()) {
        const QString caption = QString::fromUtf8(e.caption);
        const std::size_t i = std::size_t(e.id);
        const bool isTitle = e.parent == kTrajectoryMenuBar;
        const bool hasItems =
            std::any_of(trajectoryMenuTable().begin(), trajectoryMenuTable().end(),
                        [&e](const TrajectoryMenuEntry& c) { return c.parent == int(e.id); });
        QAction* item = nullptr;
        // A title with children becomes a bar menu, a title without children becomes a bar action,
        // and the other rows go into their parent's menu.
        if (isTitle && hasItems) {
            menus_[i] = bar_->addMenu(caption);
            item = menus_[i]->menuAction();
        } else if (isTitle) {
            item = bar_->addAction(caption);
        } else if (e.flags & TrajectoryMenuEntry::Separator) {
            item = menus_[std::size_t(e.parent)]->addSeparator();
        } else {
            item = menus_[std::size_t(e.parent)]->addAction(caption);
        }
        item->setCheckable(e.flags & TrajectoryMenuEntry::Checkable);
        // Comparing with the whole Checked mask keeps other flag bits from setting the check.
        item->setChecked((e.flags & TrajectoryMenuEntry::Checked) == TrajectoryMenuEntry::Checked);
        // Indexed by id, so action() finds each row's action, separators included.
        actions_[i] = item;
    }

    using Handler = void (VideoTrajectoryWindow::*)();
    // Member-function pointers, each wrapped so that refreshMenus runs after the handler.
    const std::pair<M, Handler> handlers[] = {
        {M::ouvrir, &VideoTrajectoryWindow::openFile},
        {M::enregistrer, &VideoTrajectoryWindow::saveFile},
        {M::imprimer, &VideoTrajectoryWindow::printDrawing},
        {M::copieEcran, &VideoTrajectoryWindow::screenCopy},
        {M::effacer, &VideoTrajectoryWindow::eraseTrajectory},
        {M::rafraichir, &VideoTrajectoryWindow::refresh},
        {M::normal, &VideoTrajectoryWindow::chooseNormalSize},
        {M::reduit, &VideoTrajectoryWindow::chooseReducedSize},
        {M::quadrillage, &VideoTrajectoryWindow::toggleGrid},
        {M::origine, &VideoTrajectoryWindow::chooseOriginTool},
        {M::distance, &VideoTrajectoryWindow::toggleDistanceTool},
        {M::zoomX2, &VideoTrajectoryWindow::zoomIn},
        {M::zoomDiv2, &VideoTrajectoryWindow::zoomOut},
        {M::joindre, &VideoTrajectoryWindow::joinPoints},
    };
    for (const auto& h : handlers) {
        const Handler handler = h.second;
        // The checks follow the window's state, not the click.
        connect(&action(h.first), &QAction::triggered, this, [this, handler] {
            (this->*handler)();
            refreshMenus();
        });
    }
    // Fermer closes directly, with no menu refresh.
    connect(&action(M::fermer), &QAction::triggered, this, &QWidget::close);
    const std::pair<M, TrajectoryView> views[] = {
        {M::point1, TrajectoryView::Point1},
        {M::point2, TrajectoryView::Point2},
        {M::les2Points, TrajectoryView::BothPoints},
        {M::relatif, TrajectoryView::Relative},
    };
    // The view items all go through chooseView with their own view.
    for (const auto& v : views) {
        const TrajectoryView view = v.second;
        connect(&action(v.first), &QAction::triggered, this, [this, view] {
            chooseView(view);
            refreshMenus();
        });
    }
}

QAction& VideoTrajectoryWindow::action(TrajectoryMenuId id) const
{
    // Every id has a table row, so the pointer is set once buildMenus has run.
    return *actions_[std::size_t(id)];
}

QMenu& VideoTrajectoryWindow::menu(TrajectoryMenuId id) const
{
    QMenu* m = menus_[std::size_t(id)];
    // Only rows that became bar menus have a QMenu; the assertion checks this in debug builds.
    Q_ASSERT_X(m, "VideoTrajectoryWindow::menu", "the item opens no menu");
    return *m;
}

void VideoTrajectoryWindow::setChecked(TrajectoryMenuId id, bool checked)
{
    action(id).setChecked(checked);
}

void VideoTrajectoryWindow::refreshMenus()
{
    const bool two = w_.session().acquisition.twoPoints;
    // Visibility depends on the item, the view, the two-point mode and whether the window is
    // maximised.
    for (const TrajectoryMenuEntry& e : trajectoryMenuTable())
        action(e.id).setVisible(trajectoryItemVisible(e.id, view_, two, isMaximized()));
    for (TrajectoryView v : {TrajectoryView::Point1, TrajectoryView::Point2,
                             TrajectoryView::BothPoints, TrajectoryView::Relative})
        setChecked(viewItem(v), v == view_);
    setChecked(M::quadrillage, gridOn_);
    setChecked(M::origine, originTool_);
    setChecked(M::distance, distanceTool_);
    setChecked(M::normal, !reduced_);
    setChecked(M::reduit, reduced_);
    action(M::zoomX2).setEnabled(zoom_.canZoomIn);
    action(M::zoomDiv2).setEnabled(zoom_.canZoomOut);
}

// ---- Loading and placement ----

void VideoTrajectoryWindow::load()
{
    // Each load starts with no grid, no tool, no zoom and the reduced size.
    gridOn_ = false;
    distanceTool_ = originTool_ = false;
    distanceFrom_.reset();
    rubberTo_.reset();
    colourTarget_ = false;
    zoom_.reset();
    reduced_ = true;
    // Main window frame size in twips: 800 × 600 pixels give 12000 × 9000.
    const QSize main = w_.frameGeometry().size() * kTwipsPerPixel;
    const TrajectoryLoadPlace place = trajectoryLoadPlace(main);
    // The placed height includes the caption and menu band; it is taken off for the drawing, and
    // the menu bar's real height is added back in pixels.
    const int drawingHeight = place.size.height() - kCaptionAndMenuTwips;
    resize(pixels(place.size.width()), pixels(drawingHeight) + bar_->sizeHint().height());
    // Without a place, the window keeps its position.
    if (place.at) move(pixels(place.at->x()), pixels(place.at->y()));
    loadedDrawing_ = QSizeF(place.size.width(), drawingHeight);
    fixDrawingCoordinates();
    // Set after the coordinates are fixed; before that, setPictureExtent only stores the extent.
    loaded_ = true;
    refreshMenus();
}

QRectF VideoTrajectoryWindow::drawingCoordinates() const { return canvas_->coordinates(); }

void VideoTrajectoryWindow::setPictureExtent(QSizeF units)
{
    pictureExtent_ = units;
    if (loaded_) fixDrawingCoordinates();
}

void VideoTrajectoryWindow::fixDrawingCoordinates()
{
    const QSizeF d = loadedDrawing_;
    // Before the first load, the canvas keeps the design coordinates.
    if (d.isEmpty()) return;
    const double f = w_.session().acquisition.displayFactor;
    // The drawing only ever grows. Example: drawing 4000 × 3000, extent 4800 × 2400, factor 1
    // gives max(1, 1.2, 0.8) = 1.2, so coordinates 4800 × 3600.
    const double grow = std::max(
        {1.0, f * pictureExtent_.width() / d.width(), pictureExtent_.height() / d.height()});
    canvas_->setCoordinates(QRectF(0, 0, d.width() * grow, d.height() * grow));
}

void VideoTrajectoryWindow::setVideoWindow(QWidget* video) { video_ = video; }

void VideoTrajectoryWindow::placeBesideVideo()
{
    // placing_ stops a nested call while the move is under way.
    if (!video_ || placing_) return;
    const int left =
        besideVideoWindow(video_->frameGeometry(), w_.frameGeometry(), frameGeometry().width());
    // Nothing is moved when the window is already in place.
    if (left == x()) return;
    placing_ = true;
    move(left, y());
    placing_ = false;
}

void VideoTrajectoryWindow::afterResize()
{
    // A minimised window is neither placed nor redrawn.
    if (isMinimized()) return;
    refreshMenus();
    // A maximised window is left where it is, with its labels as they stand.
    if (!isMaximized()) {
        placeBesideVideo();
        showDistanceLabels(false);
    }
    // The picture was lost with the old image size.
    redessine();
}

void VideoTrajectoryWindow::setReduced(bool reduced)
{
    const double f = w_.session().acquisition.displayFactor;
    // Also rejects zero and NaN, which would break the division below.
    if (!(f > 0)) return;
    reduced_ = reduced;
    // Reducing multiplies the width by f; returning to normal divides it. With f = 0.5, reducing
    // turns 600 into 300 and moves x from 100 to 200.
    const double widthScale = reduced ? f : 1 / f;
    const QPoint at = pos();
    resize(int(std::lround(width() * widthScale)), height());
    move(int(std::lround(at.x() / widthScale)), at.y());
}

void VideoTrajectoryWindow::chooseReducedSize()
{
    if (reduced_) return;
    setReduced(true);
}

void VideoTrajectoryWindow::chooseNormalSize()
{
    // The normal size cannot be chosen while the window is maximised.
    if (!reduced_ || isMaximized()) return;
    setReduced(false);
}

void VideoTrajectoryWindow::showEvent(QShowEvent* event)
{
    // Loads on the first showing and on the first showing after each close.
    if (!loaded_) load();
    QWidget::showEvent(event);
}

void VideoTrajectoryWindow::closeEvent(QCloseEvent* event)
{
    // The next showing loads the window again.
    loaded_ = false;
    event->accept();
}

void VideoTrajectoryWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Maximising, minimising and restoring are handled like a resize while the window is shown.
    if (event->type() == QEvent::WindowStateChange && isVisible()) afterResize();
}

// ---- Drawing ----

Surface& VideoTrajectoryWindow::surface() { return canvas_->surface(); }

TrajectoryPicture VideoTrajectoryWindow::picture(OriginMark origin, int highlighted) const
{
    // Gathers the window's drawing state; the points themselves come from the session.
    TrajectoryPicture p;
    p.view = view_;
    p.gridOn = gridOn_;
    p.relativeZoom = zoom_.factor;
    p.highlighted = highlighted;
    p.origin = origin;
    p.background = kBackground;
    return p;
}

void VideoTrajectoryWindow::redessine()
{
    Session& s = w_.session();
    // The view really drawn, given whether two points are pointed.
    const TrajectoryView view = effectiveView(view_, s.acquisition.twoPoints);
    // A pending colour goes to the velocity colour in the point 1 view and to the trajectory
    // colour in the point 2 view; other views hand it to the acquisition colour through
    // colourTarget_.
    if (view == TrajectoryView::Point1)
        takePendingColour(s.annotations.pendingColour, s.colours.velocity);
    else if (view == TrajectoryView::Point2)
        takePendingColour(s.annotations.pendingColour, s.colours.trajectory);
    else
        adoptPendingAcquisitionColour(s, colourTarget_);
    showDistanceLabels(false);
    forgetOriginIfAsked(s, clearOriginOnRedraw_);
    w_.restoreDefaultPrompt();
    const int n = s.trajectory.pointCount;
    const int current = s.measuredPoints.currentImage;
    // The current image is highlighted only before the last point: with 10 points, image 3 is
    // highlighted and image 9 is not.
    drawTrajectoryPicture(s, picture(OriginMark::Established, current < n - 1 ? current : -1),
                          surface());
    // Runs after the drawing.
    establishAcquisitionOrigin(s);
}

void VideoTrajectoryWindow::drawPointingMarks(int highlighted)
{
    drawTrajectoryPicture(w_.session(), picture(OriginMark::Picked, highlighted), surface());
}

void VideoTrajectoryWindow::markPickedOrigin(double x, double y)
{
    Session& s = w_.session();
    // Picked after a new scale or video: that origin is the one to keep.
    clearOriginOnRedraw_ = false;
    // Only x is multiplied by the display factor, as the drawing's width is in
    // fixDrawingCoordinates.
    drawOriginMark(surface(), QPointF(s.acquisition.displayFactor * x, y));
}

void VideoTrajectoryWindow::drawScaleSegment()
{
    drawScaleSegmentMarks(w_.session(), kToolMarkHalf, false, surface());
}

void VideoTrajectoryWindow::clearDrawing() { surface().clear(); }

void VideoTrajectoryWindow::drawAxesSign()
{
    drawAcquisitionAxesSign(surface(), w_.session().acquisition.yAxisDown, kBackground);
}

void VideoTrajectoryWindow::resetViewForPointing()
{
    view_ = TrajectoryView::BothPoints;
    refreshMenus();
    // Restores a minimised window before showing it.
    if (isMinimized()) showNormal();
    if (!isVisible()) show();
}

void VideoTrajectoryWindow::setTwoPointMode(bool twoPoints)
{
    // The mode is stored in the session, where every drawing reads it.
    w_.session().acquisition.twoPoints = twoPoints;
    refreshMenus();
}

// ---- Commands ----

void VideoTrajectoryWindow::openFile()
{
    // A false result ends the command without redrawing.
    if (!openAcquisitionFile(w_.session(), w_.dialogs(), dialog_)) return;
    showOpenedFile();
}

void VideoTrajectoryWindow::openFileNamed(const QString& path)
{
    if (!readAcquisitionFile(w_.session(), w_.dialogs(), path)) return;
    // The next "&Ouvrir" or "&Enregistrer" starts from this file.
    dialog_.fileName = path;
    dialog_.fileTitle = QFileInfo(path).fileName();
    showOpenedFile();
}

void VideoTrajectoryWindow::showOpenedFile()
{
    // The grid is switched off before the file's drawing.
    gridOn_ = false;
    refreshMenus();
    drawAxesSign();
    refresh();
    w_.refreshParameterLabels();
    // Emitted once the drawing and the parameter labels are up to date.
    emit acquisitionFileRead();
}

void VideoTrajectoryWindow::saveFile()
{
    // The relative flag follows the effective view, not the one chosen.
    saveAcquisitionFile(w_.session(), w_.dialogs(), dialog_,
                        effectiveView(view_, w_.session().acquisition.twoPoints) ==
                            TrajectoryView::Relative);
}

// ---- Imprimer and Copie d'écran ----

namespace {

const QString& sheetTitle()
{
    static const QString text = QStringLiteral("Copie d'écran");
    return text;
}

QString titlePrompt()
{
    return QStringLiteral(
        "Titre du graphique (50 caractères maxi) : \r\r"
        "Le titre sera affiché en haut du graphique.\r"
        "Cliquer sur Annuler si ne vous ne souhaitez pas de titre.");
}

QString commentPrompt()
{
    return QStringLiteral(
        "Commentaire du graphique (50 caractères maxi) : \r\r"
        "Le commentaire sera affiché en bas du graphique.\r"
        "Cliquer sur Annuler si vous ne voulez pas de commentaire.");
}

// The sheet's colours in the session for the time of the printing.
class SheetColours {
public:
    // Puts the sheet's point colours into the session while it lives and restores the old ones in
    // its destructor, even when the print throws; copying is deleted so the restore happens once.
    explicit SheetColours(Colours& colours)
        : colours_(colours), velocity_(colours.velocity), trajectory_(colours.trajectory)
    {
        colours.velocity = kSheetPoint1;
        colours.trajectory = kSheetPoint2;
    }
    ~SheetColours()
    {
        colours_.velocity = velocity_;
        colours_.trajectory = trajectory_;
    }
    SheetColours(const SheetColours&) = delete;
    SheetColours& operator=(const SheetColours&) = delete;

private:
    Colours& colours_;
    ColourNumber velocity_;
    ColourNumber trajectory_;
};

}  // namespace

void VideoTrajectoryWindow::setPrinterChooser(std::unique_ptr<PrinterChooser> chooser)
{
    // A null chooser is ignored, so the current one is kept.
    if (chooser) printers_ = std::move(chooser);
}

void VideoTrajectoryWindow::printDrawing()
{
    w_.setCommandCode(commands::Print);
    w_.restoreDefaultPrompt();
    Dialogs& dialogs = w_.dialogs();
    TrajectorySheet sheet;
    // A cancelled input gives an empty title; the comment below works the same way.
    sheet.title = dialogs.input(titlePrompt(), sheetTitle(), QStringLiteral("Chute libre"))
                      .value_or(QString());
    sheet.comment = dialogs
                        .input(commentPrompt(), sheetTitle(),
                               QStringLiteral("Enregistremement vidéo exploité avec Vortilo"))
                        .value_or(QString());
    // The width test reads the main window's size in twips.
    sheet.wideWindow = isWideWindow(w_.size() * kTwipsPerPixel);
    sheet.drawing = drawingCoordinates().size();
    std::unique_ptr<QPrinter> printer = printers_->choose(this, {true, false});
    // No printer chosen: nothing is printed and the cursor is left as it was.
    if (!printer) return;

    Session& s = w_.session();
    const TrajectoryView view = effectiveView(view_, s.acquisition.twoPoints);
    // The origin mark is printed only in the two-point view.
    const OriginMark origin = view == TrajectoryView::BothPoints ? OriginMark::Established
                                                                 : OriginMark::None;
    const TrajectoryPicture shown = picture(origin, -1);
    const bool monochrome = printer->colorMode() == QPrinter::GrayScale;
    // At least 1, so the font scale below never divides by zero.
    const int resolution = std::max(1, printer->resolution());
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    {
        // The sheet colours apply only within this block.
        const SheetColours colours(s.colours);
        runSteps(dialogs, {[&] {
                     ok = printCopies(*printer, 1, monochrome, [&](PrinterSurface& surface) {
                         const QRectF page = fittedCoordinates(sheet.drawing, surface.pixelSize());
                         surface.setCoordinates(page);
                         // Twips on the screen are 1/1440 inch.
                         const double unitsPerPixel = page.width() / surface.pixelSize().width();
                         // Example: a page 7770 units wide on 3885 pixels gives 2 units per pixel;
                         // at 600 dpi, 1440 / (2 × 600) = 1.2.
                         sheet.fontScale = 1440.0 / (unitsPerPixel * resolution);
                         drawTrajectorySheet(s, shown, sheet, surface);
                     });
                     // A failed print is thrown as AppError(482) for runSteps to handle.
                     if (!ok) throw AppError(482);
                 }});
    }
    QGuiApplication::restoreOverrideCursor();
}

QString VideoTrajectoryWindow::screenCopyPrompt()
{
    return QStringLiteral(
        "Impr-écran ou C : Presse-papier ; Alt + Impr-écran ou T : Trajectoire "
        "seule ; Echap pour annuler ou quitter.");
}

QString VideoTrajectoryWindow::screenCopyDonePrompt()
{
    return QStringLiteral("Copie placée dans le Presse-papier ; Echap pour quitter.");
}

void VideoTrajectoryWindow::screenCopy()
{
    w_.setCommandCode(commands::Print);
    w_.setStatusPrompt(screenCopyPrompt());
    // While the wait lasts, keyPressEvent hands the keys to screenCopyKey.
    copyWait_.start();
    // The keys are read here.
    activateWindow();
    setFocus();
}

void VideoTrajectoryWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that screenCopyKey does not use go on to QWidget as usual.
    if (copyWait_.waiting() && screenCopyKey(event)) return;
    QWidget::keyPressEvent(event);
}

bool VideoTrajectoryWindow::screenCopyKey(QKeyEvent* event)
{
    const int key = event->key();
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (key == Qt::Key_Escape) {
        copyWait_.cancel();
    } else if (key == Qt::Key_I) {
        copyWait_.go();
    } else if ((key == Qt::Key_Print && alt) || key == Qt::Key_T) {
        copyToClipboard(canvas_->surface().image());
        w_.setStatusPrompt(screenCopyDonePrompt());
    } else if (key == Qt::Key_Print || key == Qt::Key_C) {
        copyToClipboard(grab().toImage());
        w_.setStatusPrompt(screenCopyDonePrompt());
    } else {
        return false;
    }
    return true;
}

void VideoTrajectoryWindow::copyEnded(bool go)
{
    // "I" leaves the status text as it is.
    if (!go) w_.restoreDefaultPrompt();
}

void VideoTrajectoryWindow::eraseTrajectory()
{
    // The axes sign is drawn again on the cleared surface.
    surface().clear();
    showDistanceLabels(false);
    drawAxesSign();
}

void VideoTrajectoryWindow::refresh()
{
    redessine();
    // A refresh also drops the distance tool and any measure in progress.
    distanceTool_ = false;
    distanceFrom_.reset();
    rubberTo_.reset();
    refreshMenus();
}

void VideoTrajectoryWindow::toggleGrid()
{
    gridOn_ = !gridOn_;
    refreshMenus();
    // The relative view has no grid: the item is hidden there.
    if (effectiveView(view_, w_.session().acquisition.twoPoints) == TrajectoryView::Relative)
        return;
    // Redraws the current view with the new grid state.
    chooseView(view_);
}

void VideoTrajectoryWindow::chooseView(TrajectoryView view)
{
    Session& s = w_.session();
    view_ = view;
    switch (view) {
    // Both points, or either point in one-point mode, go through refresh, which also drops the
    // distance tool.
    case TrajectoryView::BothPoints: refresh(); break;
    case TrajectoryView::Point1:
    case TrajectoryView::Point2:
        if (!s.acquisition.twoPoints) {
            refresh();
            break;
        }
        takePendingColour(s.annotations.pendingColour, view == TrajectoryView::Point1
                                                           ? s.colours.velocity
                                                           : s.colours.trajectory);
        showDistanceLabels(false);
        forgetOriginIfAsked(s, clearOriginOnRedraw_);
        w_.restoreDefaultPrompt();
        // A single point of two is drawn without the origin mark.
        drawTrajectoryPicture(s, picture(OriginMark::None, -1), surface());
        break;
    case TrajectoryView::Relative:
        // Choosing the relative view resets the zoom; nothing is drawn in one-point mode.
        zoom_.reset();
        if (s.acquisition.twoPoints)
            drawTrajectoryPicture(s, picture(OriginMark::None, -1), surface());
        break;
    }
    refreshMenus();
}

void VideoTrajectoryWindow::zoomIn()
{
    // Zoom works only in two-point mode.
    if (!w_.session().acquisition.twoPoints) return;
    zoom_.zoomIn();
    drawTrajectoryPicture(w_.session(), picture(OriginMark::None, -1), surface());
    refreshMenus();
}

void VideoTrajectoryWindow::zoomOut()
{
    if (!w_.session().acquisition.twoPoints) return;
    zoom_.zoomOut();
    drawTrajectoryPicture(w_.session(), picture(OriginMark::None, -1), surface());
    refreshMenus();
}

void VideoTrajectoryWindow::joinPoints()
{
    // Draws over the picture already shown, at the current zoom.
    drawRelativeJoin(w_.session(), zoom_.factor, surface());
}

void VideoTrajectoryWindow::chooseOriginTool()
{
    showDistanceLabels(false);
    originTool_ = true;
    distanceTool_ = false;
    distanceFrom_.reset();
    Session& s = w_.session();
    // The anchor stays at zero until the next left click sets it.
    s.acquisition.anchorX = s.acquisition.anchorY = 0;
    refreshMenus();
    w_.setStatusPrompt(originPrompt());
}

void VideoTrajectoryWindow::toggleDistanceTool()
{
    // Switching the tool off drops a started measure; switching it on drops the origin tool.
    if (distanceTool_) {
        distanceTool_ = false;
        distanceFrom_.reset();
    } else {
        originTool_ = false;
        distanceTool_ = true;
    }
    refreshMenus();
}

// ---- The mouse ----

void VideoTrajectoryWindow::showDistanceLabels(bool shown)
{
    distanceCaption_->setVisible(shown);
    distanceValue_->setVisible(shown);
}

void VideoTrajectoryWindow::showDistance(double metres)
{
    const Session& s = w_.session();
    // The same text goes to the overlay label and to the main window's strip.
    const QString text = formatNumber(metres, s.formats.valueFormat, s.decimalComma);
    distanceValue_->setText(text);
    LabelStrip& strip = w_.strip();
    strip.setCaption(StripSlot::Alpha, QStringLiteral("D(m)"));
    strip.setValue(StripSlot::Alpha, text);
    strip.setShown(StripSlot::Alpha, true);
}

void VideoTrajectoryWindow::pressAt(QPointF at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton) return;
    Session& s = w_.session();
    if (originTool_) {
        // The origin tool stays on, so each further click moves the origin again;
        // clearOriginOnRedraw_ is cleared so that the redraw keeps this origin.
        const QPointF o = pictureMetresAt(at, s.frame.metresPerUnit, s.acquisition.displayFactor);
        s.frame.chosenOriginX = s.acquisition.anchorX = o.x();
        s.frame.chosenOriginY = s.acquisition.anchorY = o.y();
        clearOriginOnRedraw_ = false;
        redessine();
        return;
    }
    if (!distanceTool_) return;
    // A press starts a new measure from zero, with no rubber segment yet.
    distanceFrom_ = at;
    rubberTo_.reset();
    measuredDistance_ = 0;
    showDistanceLabels(true);
    surface().plotCross(at, kToolMarkHalf, s.colours.tool);
}

void VideoTrajectoryWindow::moveTo(QPointF at, Qt::MouseButtons buttons)
{
    // Only a drag that started with a tool press, left button held, draws.
    if (!distanceTool_ || !distanceFrom_ || !(buttons & Qt::LeftButton)) return;
    Session& s = w_.session();
    canvas_->setCursor(Qt::CrossCursor);
    w_.setStatusPrompt(distancePrompt());
    takePendingColour(s.annotations.pendingColour, s.colours.tool);
    showDistance(
        trajectoryDistance(*distanceFrom_, at, s.frame.metresPerUnit, s.acquisition.displayFactor));
    // The previous rubber segment is erased by drawing it again in the background colour;
    // rubberTo_ remembers the new one for the next move.
    if (rubberTo_) drawDottedSegment(surface(), *distanceFrom_, *rubberTo_, kBackground);
    drawDottedSegment(surface(), *distanceFrom_, at, s.colours.tool);
    rubberTo_ = at;
}

void VideoTrajectoryWindow::releaseAt(QPointF at, Qt::MouseButton button)
{
    // A release ends the measure only if a press started one.
    if (button != Qt::LeftButton || !distanceTool_ || !distanceFrom_) return;
    Session& s = w_.session();
    takePendingColour(s.annotations.pendingColour, s.colours.tool);
    const ColourNumber colour = s.colours.tool;
    drawDottedSegment(surface(), *distanceFrom_, at, colour);
    measuredDistance_ =
        trajectoryDistance(*distanceFrom_, at, s.frame.metresPerUnit, s.acquisition.displayFactor);
    showDistance(measuredDistance_);
    drawMeasuredSegment(surface(), *distanceFrom_, at, colour);
    canvas_->unsetCursor();
    // The start is cleared, so the next measure needs a new press.
    distanceFrom_.reset();
    rubberTo_.reset();
}

}  // namespace vortilo
