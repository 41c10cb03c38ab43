/*
 * Lets the user point positions on a numbered sequence of pictures. A PictureSequence reads the
 * pictures, a ZoomView shows them, and pointing_ holds the pointing state and decides what each
 * press means. Menu items come from the menu table, and bindItems wraps each command so it first
 * ends any Effacer rewind and any automatic tracking. After a step, the window usually refreshes
 * the N°, x, y and t labels, the status panels, the enabled items (from pointing_.items()) and the
 * cursor. Two timers are used: one steps the Effacer rewind back picture by picture, and a
 * single-shot one re-reads the picture at the window's new size.
 */
#include "ui/images/ImageWindow.h"

#include "acquisition/PictureFit.h"

#include "export/ExportWriters.h"
#include "media/PictureSequence.h"
#include "render/acquisition/ImageMarks.h"
#include "render/analysis/ToolDrawing.h"
#include "scene/AnnotationEditing.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/NumberFormat.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/export/FileExport.h"
#include "ui/launcher/LauncherWindow.h"
#include "ui/shell/MainWindow.h"
#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// The same title is used for the window and for every warning box it raises.
const QString kTitle = QStringLiteral("Traitement d'images");
const QString kScalePrompt = QStringLiteral(
    "Click gauche pour sélectioner le 1er point, puis tirer sans relâcher jusqu'au 2ème point");
const QString kOriginPrompt =
    QStringLiteral("Click gauche pour sélectionner l'origine (pour 2 points, cliquer 2 fois)");
const QString kNextPrompt = QStringLiteral(
    "Click gauche pour sélectionner la position suivante (pour 2 points, cliquer 2 fois)");
// As it always read, without its closing parenthesis.
const QString kPreviousPrompt = QStringLiteral(
    "Click gauche pour corriger la position précédente (pour 2 points : "
    "rectifier les 2 positions successivement");
constexpr int kRewindInterval = 60;  // ms per picture while Effacer runs back
constexpr int kRoomSettle = 150;     // ms after the last resize

// The panels' shares of the window's width.
constexpr std::array<double, 5> kPanelShares = {0.4532, 0.1193, 0.155, 0.1312, 0.0954};

// The colour of the marks of the other images: that of the scene's first
// text, black when there is none.
ColourNumber otherMarksColour(const Session& s)
{
    const auto& texts = s.annotations.texts;
    return texts.count > 0 ? texts.items[0].colour : 0;
}

}  // namespace

// The main window is the Qt parent, but the Qt::Window flag makes this a separate top-level
// window. pointing_ is built from the main window's session.
ImageWindow::ImageWindow(MainWindow& window, LauncherWindow& launcher)
    : QMainWindow(&window, Qt::Window), w_(window), launcher_(launcher), pointing_(window.session())
{
    setObjectName(QStringLiteral("traitebmp"));
    setWindowTitle(kTitle);
    // Parented to this window, so Qt deletes the driver along with it.
    trackingDriver_ = new TrackingDriver(this);
    buildMenus();
    buildControls();
    // bindItems looks up the actions and menus that buildMenus stores, so this order must stay.
    bindItems();
    rewindTimer_.setInterval(kRewindInterval);
    connect(&rewindTimer_, &QTimer::timeout, this, &ImageWindow::rewindTick);
    roomTimer_.setSingleShot(true);
    roomTimer_.setInterval(kRoomSettle);
    connect(&roomTimer_, &QTimer::timeout, this, &ImageWindow::readForRoom);
    connect(&window, &MainWindow::quitting, this, &QWidget::close);
    // Escape forwarded from the main window only matters while tracking runs; otherwise it does
    // nothing.
    connect(&window, &MainWindow::escapePressed, this, [this] {
        if (tracking()) endTracking(QStringLiteral("Suivi automatique arrêté (Echap)."));
    });
    // Without a primary screen, the window keeps its default size. With 1920×1040 available, it
    // opens at 1440×780.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.75);
}

ImageWindow::~ImageWindow() = default;

// ---------------------------------------------------------------- building

void ImageWindow::buildMenus()
{
    // Table order guarantees that a parent's QMenu already exists in menus_ when its children are
    // reached.
    for (const ImageMenuEntry& e : imageMenuTable()) {
        const QString caption = QString::fromUtf8(e.caption);
        QAction* action = nullptr;
        QMenu* own = nullptr;
        if (e.parent == kImageMenuBar) {
            // Bar titles with children become menus. Titles without children, such as Tableur,
            // Fermer and ?, become actions placed directly on the bar.
            if (imageMenuHasChildren(e.id)) {
                own = menuBar()->addMenu(caption);
                action = own->menuAction();
            } else {
                action = menuBar()->addAction(caption);
            }
        } else {
            QMenu* parent = menus_[std::size_t(e.parent)];
            // Separator rows still get their object name and flags below, so actions_ holds an
            // entry for them too.
            if (caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else if (imageMenuHasChildren(e.id)) {
                own = parent->addMenu(caption);
                action = own->menuAction();
            } else {
                action = parent->addAction(caption);
            }
        }
        action->setObjectName(QString::fromUtf8(e.name));
        action->setCheckable(e.flags & ImageMenuEntry::Checkable);
        // Checked includes the Checkable bit, so both bits must be set. For example, flags 6 & 6
        // == 6 gives ticked, while Checkable alone gives 2 & 6 = 2, which is not ticked.
        action->setChecked((e.flags & ImageMenuEntry::Checked) == ImageMenuEntry::Checked);
        action->setEnabled(!(e.flags & ImageMenuEntry::Disabled));
        // Items marked TwoPointsOnly start hidden, and setTwoPoints shows or hides them later.
        action->setVisible(!(e.flags & ImageMenuEntry::TwoPointsOnly));
        actions_[std::size_t(e.id)] = action;
        // menus_ stays null for plain actions and separators.
        menus_[std::size_t(e.id)] = own;
    }
}

void ImageWindow::buildControls()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    auto* values = new QGridLayout;
    // The four caption and value pairs sit in row 0, with captions in even columns and values in
    // columns 1, 3, 5 and 7. The stretch on column 8 keeps them packed to the left.
    const std::array<const char*, 4> captions = {"N°", "x (m)", "y (m)", "t (s)"};
    const std::array<const char*, 4> names = {"lblvalN", "lblvalx", "lblvaly", "lblvalt"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        values->addWidget(new QLabel(QString::fromUtf8(captions[i]), central), 0, int(i) * 2);
        auto* value = new QLabel(central);
        value->setObjectName(QString::fromUtf8(names[i]));
        value->setMinimumWidth(90);
        value->setAutoFillBackground(true);
        values->addWidget(value, 0, int(i) * 2 + 1);
        // setLabel indexes this array by ImageLabel, so the N°, x, y, t order here is the order
        // those values select.
        labels_[i] = value;
    }
    values->setColumnStretch(8, 1);
    column->addLayout(values);
    pane_ = new ZoomView(central);
    column->addWidget(pane_, 1);
    setCentralWidget(central);
    // The five panels are indexed by ImagePanel in setPanel, and placePanels sizes them from
    // kPanelShares.
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(panel);
    }
    showZeroLabels();

    connectPane();
}

void ImageWindow::bindItems()
{
    using I = ImageMenuId;
    // Every menu command first ends an Effacer rewind and stops tracking, so no command runs while
    // either one is still moving through the pictures.
    auto on = [this](I id, auto handler) {
        connect(&action(id), &QAction::triggered, this, [this, handler] {
            finishRewind();
            stopTracking();
            handler();
        });
    };
    on(I::mnuouvrir, [this] { reopen(); });
    on(I::mnuechelle, [this] { startScale(); });
    on(I::mnu1point, [this] { setTwoPoints(false); });
    on(I::mnu2points, [this] { setTwoPoints(true); });
    on(I::mnuhaut, [this] { setYAxisDown(false); });
    on(I::mnubas, [this] { setYAxisDown(true); });
    on(I::mnuorigine, [this] { startOrigin(); });
    on(I::mnusuiviauto, [this] { startTracking(); });
    on(I::mnuprecedent, [this] { previous(); });
    on(I::mnusuivant, [this] { next(); });
    on(I::mnueffacer, [this] { erase(); });
    on(I::mnuaxex, [this] { align(true); });
    on(I::mnuaxey, [this] { align(false); });
    on(I::mnuexcel, [this] { exportFile(int(ExportFormat::Excel)); });
    on(I::mnuregressidos, [this] { exportFile(int(ExportFormat::RegressiDos)); });
    on(I::mnuregressiwin, [this] { exportFile(int(ExportFormat::RegressiWindows)); });
    on(I::mnusynchronie, [this] { exportFile(int(ExportFormat::Synchronie)); });
    on(I::mnupressepapier, [this] { copyToClipboard(); });
    on(I::mnutableur, [this] { showLauncher(); });
    on(I::mnucercle, [this] { calculate(SurfaceShape::Circle); });
    on(I::mnucarre, [this] { calculate(SurfaceShape::Square); });
    on(I::mnurectangle, [this] { calculate(SurfaceShape::Rectangle); });
    on(I::mnutriangle, [this] { calculate(SurfaceShape::Triangle); });
    on(I::mnutrapeze, [this] { calculate(SurfaceShape::Trapezium); });
    on(I::mnuellipse, [this] { calculate(SurfaceShape::Ellipse); });
    on(I::mnupremierpoint, [this] { handOver(PointChoice::First); });
    on(I::mnusecondpoint, [this] { handOver(PointChoice::Second); });
    on(I::mnufermer, [this] { close(); });
    on(I::mnuaide, [this] { help(); });
    // Opening these menus puts the idle prompt back.
    for (I parent : {I::mnuexporter, I::mnualigner})
        connect(menu(parent), &QMenu::aboutToShow, this, &ImageWindow::defaultPrompt);
}

// ---------------------------------------------------------------- sequence

void ImageWindow::openSequence(const QString& path)
{
    Session& s = w_.session();
    rewindTimer_.stop();
    // A sequence opened this way marks the session's exports as launched without a file, whereas
    // exportFile clears that mark.
    s.exports.launchWithoutFile = true;
    setTwoPoints(false);
    // This must come before loadSequence, which reads pointing_.sequence().
    pointing_.open(parseSequenceName(path));
    if (isMinimized())
        showNormal();
    else if (!isVisible())
        show();
    raise();
    activateWindow();
    loadSequence(path);
}

// The pointing state, the labels and the items are reset before the dialog opens, so cancelling
// leaves the window reset on its current sequence.
void ImageWindow::reopen()
{
    defaultPrompt();
    pointing_.reopen();
    showZeroLabels();
    applyItems();
    openDialog_.filter = pictureOpenFilter();
    openDialog_.filterIndex = 1;
    try {
        // A cancelled dialog is reported by an AppError being thrown.
        w_.dialogs().openFile(openDialog_);
    } catch (const AppError&) {
        return;  // cancelled: the command ends
    }
    pointing_.load(parseSequenceName(openDialog_.fileName));
    loadSequence(openDialog_.fileName);
}

void ImageWindow::loadSequence(const QString& path)
{
    Session& s = w_.session();
    const SequenceName& name = pointing_.sequence();
    s.acquisition.acquisitionFile = path;
    // The new sequence replaces the previous one and reads pictures sized to fit the current
    // picture box.
    sequence_ = std::make_unique<PictureSequence>(name, pictureBox());
    // When the first picture cannot be shown, prepare() supplies the error text and the pane is
    // cleared.
    if (!showNumber(name.number)) {
        w_.dialogs().message(sequence_->prepare(name.number).error, kTitle, MessageIcon::Warning);
        pane_->setPicture({});
    }
    // The zoom help goes to the status bar only once in the window's lifetime.
    if (!zoomHelpShown_) {
        zoomHelpShown_ = true;
        pane_->showHelpIn(*statusBar());
    }
    action(ImageMenuId::mnuhaut).setChecked(true);
    action(ImageMenuId::mnubas).setChecked(false);
    showStatusPanels();
    showZeroLabels();
    redrawPicture(1, true);
    applyItems();
    updatePointer();
}

// Returns false when there is no sequence or the read fails, and then leaves the pane and session
// unchanged. On success, the path is stored as both the acquisition file and the open picture.
bool ImageWindow::showNumber(int number)
{
    if (!sequence_) return false;
    const PictureRead& read = sequence_->show(number);
    if (!read.ok()) return false;
    pane_->setPicture(read.shown, read.fullSize);
    const QString path = sequence_->pathFor(number);
    w_.session().acquisition.acquisitionFile = path;
    w_.session().acquisition.openPicture = path;
    setPanel(ImagePanel::File, QFileInfo(path).fileName());
    return true;
}

void ImageWindow::readForRoom()
{
    // Does nothing unless the box size actually changed since the pictures were last read.
    if (!sequence_ || pictureBox() == sequence_->box()) return;
    sequence_->setBox(pictureBox());
    if (showNumber(sequence_->currentFrame()))
        drawDrawing(pointing_.currentImage(), shownFirstPoint1_, shownOriginLabel_);
}

PictureFiles ImageWindow::files(QString& failure)
{
    // The first callback prepares picture n and reports success. A read error, other than a
    // missing file, is kept in the caller's failure string, which must outlive the call that uses
    // these callbacks.
    return {[this, &failure](int n) {
                const PictureRead& r = sequence_->prepare(n);
                if (!r.ok() && !r.missing) failure = r.error;
                return r.ok();
            },
            [this](int n) { return sequence_->existsAfter(n); }};
}

void ImageWindow::stepMessage(const PictureStep& step, const QString& failure)
{
    // Messages only when pointing stayed on the same picture. A read error wins over the
    // missing-picture text, and with neither there is no message.
    if (!step.stayed) return;
    QString text = failure;
    if (text.isEmpty() && step.missingNumber >= 0)
        text = QStringLiteral(
                   "L'image « %1 » manque dans la séquence : le pointage reste sur "
                   "l'image « %2 ».")
                   .arg(QFileInfo(sequence_->pathFor(step.missingNumber)).fileName(),
                        QFileInfo(sequence_->pathFor(step.number)).fileName());
    if (!text.isEmpty()) w_.dialogs().message(text, kTitle, MessageIcon::Warning);
}

// ---------------------------------------------------------------- items

void ImageWindow::startScale()
{
    pointing_.startScale();
    // Clears the drawing so no marks from before the new scale remain.
    drawing_ = {};
    pane_->refreshMarks();
    prompt(kScalePrompt);
    updatePointer();
}

void ImageWindow::startOrigin()
{
    Session& s = w_.session();
    pointing_.startOrigin();
    takePendingColour(s.annotations.pendingColour, s.colours.trajectory);
    prompt(kOriginPrompt);
    // Hides the V slot of the strip, which showRulerLength uses for the ruler distance.
    w_.strip().setShown(StripSlot::V, false);
    updatePointer();
}

void ImageWindow::next()
{
    prompt(kNextPrompt);
    QString failure;
    const PictureStep step = pointing_.next(files(failure));
    // The picture shown is the file number from the step, while the N° label shows pointing_'s
    // image count; these are separate counters.
    showNumber(step.number);
    setLabel(ImageLabel::Number, QString::number(pointing_.currentImage()));
    redrawPicture(1, true);
    // x, y and t are refreshed only when the new image already has its first point; otherwise the
    // previous values stay.
    if (w_.session().measuredPoints.at(pointing_.currentImage()).hasPoint1())
        showLabels(pointing_.currentImage(), PointChoice::First);
    stepMessage(step, failure);
    applyItems();
    updatePointer();
}

void ImageWindow::previous()
{
    prompt(kPreviousPrompt);
    QString failure;
    const PictureStep step = pointing_.previous(files(failure));
    showNumber(step.number);
    setLabel(ImageLabel::Number, QString::number(pointing_.currentImage()));
    redrawPicture(0, false);
    // Unlike next, the labels are always refreshed here from the image's first point.
    showLabels(pointing_.currentImage(), PointChoice::First);
    stepMessage(step, failure);
    applyItems();
    updatePointer();
}

void ImageWindow::erase()
{
    defaultPrompt();
    pointing_.startErase();
    applyItems();
    updatePointer();
    // From now on, rewindTick runs every 60 ms until the rewind ends.
    rewindTimer_.start();
}

void ImageWindow::rewindTick()
{
    // On the last step the picture is still shown and the N° label updated before finishRewind
    // runs.
    const bool more = pointing_.rewindStep();
    if (showNumber(pointing_.imageNumber())) {
        drawing_ = {};
        pane_->refreshMarks();
    }
    setLabel(ImageLabel::Number, QString::number(pointing_.currentImage()));
    if (!more) finishRewind();
}

void ImageWindow::finishRewind()
{
    // Does nothing unless a rewind is running, so command handlers and closeEvent can call it at
    // any time.
    if (!pointing_.rewinding()) return;
    rewindTimer_.stop();
    pointing_.finishErase();
    showNumber(pointing_.imageNumber());
    showZeroLabels();
    redrawPicture(1, true);
    applyItems();
    updatePointer();
}

void ImageWindow::setYAxisDown(bool down)
{
    pointing_.setYAxisDown(down);
    action(ImageMenuId::mnuhaut).setChecked(!down);
    action(ImageMenuId::mnubas).setChecked(down);
    setPanel(ImagePanel::Orientation,
             down ? QStringLiteral("y vers le bas") : QStringLiteral("y vers le haut"));
    // The sign shows the new orientation at once.
    drawDrawing(pointing_.currentImage(), shownFirstPoint1_, shownOriginLabel_);
}

void ImageWindow::setTwoPoints(bool two)
{
    pointing_.setTwoPoints(two);
    action(ImageMenuId::mnu1point).setChecked(!two);
    action(ImageMenuId::mnu2points).setChecked(two);
    // The Second point hand-over item is visible only in two-point mode.
    action(ImageMenuId::mnusecondpoint).setVisible(two);
    setPanel(ImagePanel::Points, two ? QStringLiteral("2 points") : QStringLiteral("1 point"));
}

void ImageWindow::align(bool alongX)
{
    defaultPrompt();
    pointing_.align(alongX);
    redrawPicture(1, true);
}

void ImageWindow::exportFile(int exportKind)
{
    Session& s = w_.session();
    // The chosen kind is stored before the request is built, because the request reads it back
    // from the settings.
    s.settings.exportKind = exportKind;
    s.exports.launchWithoutFile = false;
    const FileExportRequest request{exportDialog_,
                                    exportDialog_.fileTitle,
                                    s.settings.exportKind,
                                    s.decimalComma,
                                    [this](ExportFormat) { return pointing_.exportTable(); },
                                    s.acquisition.openMedia()};
    const QString written = exportToFile(w_.dialogs(), request);
    // An empty result leaves the last export file unchanged.
    if (!written.isEmpty()) s.exports.lastExportFile = written;
}

void ImageWindow::copyToClipboard()
{
    vortilo::copyToClipboard(*QGuiApplication::clipboard(),
                             clipboardText(pointing_.exportTable(), w_.session().decimalComma));
}

void ImageWindow::showLauncher()
{
    defaultPrompt();
    // The window minimises itself and the launcher opens with its measurement-file item enabled.
    showMinimized();
    launcher_.setMeasurementFileEnabled(true);
    launcher_.showLauncher();
}

void ImageWindow::calculate(SurfaceShape shape)
{
    const Session& s = w_.session();
    calculateSurface(w_.dialogs(), shape, pointing_.surfaces, s.formats, s.decimalComma);
}

void ImageWindow::handOver(PointChoice which)
{
    defaultPrompt();
    if (pointing_.lastPointed(which) < 0) return;  // image 0 not pointed: nothing to give
    pointing_.handOver(which);
    // After handing a point over, the window steps aside and the main scene is redrawn.
    showMinimized();
    w_.redrawScene();
}

void ImageWindow::help()
{
    // An acquisition code: the help lists this window's entries too.
    w_.setCommandCode(commands::Images1);
    emit w_.helpRequested();
}

void ImageWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 does the same as the ? menu item.
    if (event->key() == Qt::Key_F1) {
        help();
        return;
    }
    if (event->key() == Qt::Key_Escape && tracking()) {
        endTracking(QStringLiteral("Suivi automatique arrêté (Echap)."));
        return;
    }
    // Enter ends the correction of the point just recorded and goes on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        recorded_ = {};
        // Triggering the action goes through the bindItems wrapper, so a rewind or tracking ends
        // first. A disabled Suivant makes Enter only clear the correction.
        if (action(ImageMenuId::mnusuivant).isEnabled()) action(ImageMenuId::mnusuivant).trigger();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------- pointer

void ImageWindow::pressAt(QPointF at)
{
    // A click while tracking corrects by hand: the tracking gives way.
    stopTracking();
    recordPress(at);
}

void ImageWindow::recordPress(QPointF at)
{
    // pointing_ decides what the press means; only Recorded continues past the switch.
    const PictureClick click = pointing_.press(at);
    switch (click.kind) {
    case PictureClick::Kind::Nothing: return;
    case PictureClick::Kind::TooManyImages:
        w_.dialogs().message(tooManyImagesMessage(), kTitle, MessageIcon::Warning);
        return;
    case PictureClick::Kind::ScaleAnchor:
    case PictureClick::Kind::RulerAnchor:
        // A scale or ruler press starts a drag, which moveTo and releaseAt then follow through
        // anchor_ and dragging_.
        anchor_ = at;
        dragEnd_ = at;
        dragging_ = true;
        return;
    case PictureClick::Kind::Recorded: break;
    }
    // The idle prompt comes back once a press on the origin image has ended origin pointing.
    if (click.originImage && !pointing_.originPointing()) defaultPrompt();
    recorded_ = {click.image, click.point};
    showLabels(click.image, click.point);
    drawDrawing(click.image, shownFirstPoint1_, shownOriginLabel_);
    applyItems();
    updatePointer();
}

void ImageWindow::moveTo(QPointF at)
{
    // Moves are ignored unless a press started a drag.
    if (!dragging_ || !anchor_) return;
    Session& s = w_.session();
    // Only the ruler, not the scale, shows the distance live while dragging.
    if (!pointing_.scaleArmed()) {
        takePendingColour(s.annotations.pendingColour, s.colours.tool);
        showRulerLength(pointing_.rulerLength(*anchor_, at));
    }
    prompt(kScalePrompt);
    drawing_.band = {*anchor_, at};
    dragEnd_ = at;
    pane_->refreshMarks();
}

void ImageWindow::releaseAt(QPointF at)
{
    if (!dragging_ || !anchor_) return;
    dragging_ = false;
    const QPointF from = *anchor_;
    // The anchor is dropped first, so a second release does nothing.
    anchor_.reset();
    Session& s = w_.session();
    drawing_.band.reset();
    pane_->refreshMarks();
    if (pointing_.scaleArmed()) {
        // When pointing_ refuses the end of the drag, the band has already been wiped and nothing
        // else happens.
        if (!pointing_.scaleDragEnds()) return;
        // The pixel length is Euclidean. For example, a drag from (10,20) to (40,60) gives
        // hypot(30,-40) = 50.
        const double length = std::hypot(at.x() - from.x(), from.y() - at.y());
        defaultPrompt();
        const std::optional<ScaleAnswer> answer =
            askScale(w_.dialogs(), s.formats, s.decimalComma, length);
        if (answer) {
            pointing_.setScale(*answer, ScaleSegment{from.x(), at.x(), from.y(), at.y()});
            setPanel(ImagePanel::Scale,
                     QStringLiteral("Echelle : ") + answer->lengthText + QStringLiteral(" m"));
        }
        redrawPicture(shownFirstPoint1_, shownOriginLabel_);
        applyItems();
        updatePointer();
        return;
    }
    // The ruler's length is stored in pointing_, shown in the strip, and drawn as a label on the
    // segment.
    const double metres = pointing_.rulerLength(from, at);
    pointing_.endRuler(metres);
    showRulerLength(metres);
    redrawPicture(shownFirstPoint1_, shownOriginLabel_);
    drawing_.ruler = {from, at,
                      formatNumber(metres, QStringLiteral("#0.00"), s.decimalComma) +
                          QStringLiteral(" m")};
    pane_->refreshMarks();
}

void ImageWindow::updatePointer()
{
    // Shows a cross cursor whenever a click would record a point, a scale end or a ruler end.
    const bool aiming = pointing_.pointingArmed() || pointing_.scaleArmed() ||
                        pointing_.rulerActive();
    pane_->setPictureCursor(aiming ? Qt::CrossCursor : Qt::ArrowCursor);
}

// ---------------------------------------------------------------- drawing

void ImageWindow::redrawPicture(int firstPoint1, bool originLabel)
{
    // The arguments are remembered so that later redraws, after a resize, a new orientation or a
    // press, repeat them.
    shownFirstPoint1_ = firstPoint1;
    shownOriginLabel_ = originLabel;
    drawDrawing(pointing_.currentImage(), firstPoint1, originLabel);
}

void ImageWindow::drawDrawing(int current, int firstPoint1, bool originLabel)
{
    // What the picture shows is painted over it at every paint, at the zoom.
    shownFirstPoint1_ = firstPoint1;
    shownOriginLabel_ = originLabel;
    // The drawing is emptied here; the marks are rebuilt from pointing_ at each paint, at the
    // current zoom.
    drawing_ = {};
    drawing_.signOnly = false;
    drawing_.current = current;
    pane_->refreshMarks();
}

// ---------------------------------------------------------------- labels and panels

void ImageWindow::showLabels(int image, PointChoice which)
{
    const Session& s = w_.session();
    const PointReadout r = pointing_.readout(image, which);
    // All values use the session's value format and decimal comma. t is shown only for the first
    // point.
    const QString& f = s.formats.valueFormat;
    setLabel(ImageLabel::X, formatNumber(r.x, f, s.decimalComma));
    setLabel(ImageLabel::Y, formatNumber(r.y, f, s.decimalComma));
    if (which == PointChoice::First) setLabel(ImageLabel::T, formatNumber(r.t, f, s.decimalComma));
}

void ImageWindow::showZeroLabels()
{
    const Session& s = w_.session();
    // Zero goes through the same format, so the empty labels look like real values.
    const QString zero = formatNumber(0, s.formats.valueFormat, s.decimalComma);
    setLabel(ImageLabel::Number, QStringLiteral("0"));
    for (ImageLabel l : {ImageLabel::X, ImageLabel::Y, ImageLabel::T}) setLabel(l, zero);
}

void ImageWindow::setLabel(ImageLabel label, const QString& text)
{
    labels_[std::size_t(label)]->setText(text);
}

QString ImageWindow::labelText(ImageLabel label) const
{
    return labels_[std::size_t(label)]->text();
}

void ImageWindow::setPanel(ImagePanel panel, const QString& text)
{
    panels_[std::size_t(panel)]->setText(text);
}

QString ImageWindow::panelText(ImagePanel panel) const
{
    return panels_[std::size_t(panel)]->text();
}

void ImageWindow::showStatusPanels()
{
    const Session& s = w_.session();
    // dt is stored in seconds. For example, 0.04 is shown as "dt = 40 ms".
    setPanel(ImagePanel::Dt, QStringLiteral("dt = %1 ms").arg(QString::number(1000 * s.params.dt)));
    // An empty scale text leaves the panel blank.
    setPanel(ImagePanel::Scale, s.acquisition.scaleLengthText.isEmpty()
                                    ? QString()
                                    : QStringLiteral("Echelle : ") + s.acquisition.scaleLengthText +
                                          QStringLiteral(" m"));
    setPanel(ImagePanel::Orientation, s.acquisition.yAxisDown ? QStringLiteral("y vers le bas")
                                                              : QStringLiteral("y vers le haut"));
    setPanel(ImagePanel::Points,
             s.acquisition.twoPoints ? QStringLiteral("2 points") : QStringLiteral("1 point"));
    placePanels();
}

void ImageWindow::placePanels()
{
    // Widths are truncated shares of the window width. At 1000 px this gives 453, 119, 155, 131
    // and 95 pixels.
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i]->setFixedWidth(int(width() * kPanelShares[i]));
}

void ImageWindow::applyItems()
{
    // pointing_ alone decides which of these seven items are enabled.
    const ImageItemsEnabled& e = pointing_.items();
    using I = ImageMenuId;
    action(I::mnuorigine).setEnabled(e.origin);
    // Disabling the Orientation submenu's action greys the whole submenu.
    action(I::mnuorientation).setEnabled(e.orientation);
    action(I::mnuechelle).setEnabled(e.scale);
    action(I::mnueffacer).setEnabled(e.erase);
    action(I::mnuprecedent).setEnabled(e.previous);
    action(I::mnusuivant).setEnabled(e.next);
    action(I::mnualigner).setEnabled(e.align);
}

void ImageWindow::showRulerLength(double metres)
{
    const Session& s = w_.session();
    LabelStrip& strip = w_.strip();
    // Reuses the main window's V slot, renamed D(m), to show the distance.
    strip.setCaption(StripSlot::V, QStringLiteral("D(m)"));
    strip.setShown(StripSlot::V, true);
    strip.setValue(StripSlot::V, formatNumber(metres, s.formats.valueFormat, s.decimalComma));
}

void ImageWindow::prompt(const QString& text) { w_.setStatusPrompt(text); }
void ImageWindow::defaultPrompt() { w_.restoreDefaultPrompt(); }

// ---------------------------------------------------------------- window

void ImageWindow::restoreLastImage()
{
    // A negative number means there is nothing to restore.
    const int number = pointing_.restoredNumber();
    if (number < 0) return;
    // When that picture cannot be shown, the sequence's starting picture is shown instead.
    if (!showNumber(number)) showNumber(pointing_.sequence().number);
    setLabel(ImageLabel::Number, QString::number(pointing_.currentImage()));
    redrawPicture(1, true);
}

void ImageWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only window-state changes matter: minimising sets the flag, and the next un-minimising
    // restores the last image.
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized()) {
        wasMinimised_ = true;
    } else if (wasMinimised_) {
        wasMinimised_ = false;
        restoreLastImage();
    }
}

void ImageWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The panels follow every resize, keeping the shares of the new width.
    placePanels();
}

void ImageWindow::closeEvent(QCloseEvent* event)
{
    // A running rewind or tracking ends before the window closes, and the settings' export kind is
    // set back to 3.
    finishRewind();
    stopTracking();
    w_.session().settings.exportKind = 3;
    QMainWindow::closeEvent(event);
}

}  // namespace vortilo
