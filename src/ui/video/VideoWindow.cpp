/*
 * Builds and runs the video-processing window, where a video is shown one frame at a time. The
 * constructor sets the palette, the axes-sign surface and the default program starter. It then
 * creates the tracking driver, the menus from the menu table, the controls and the bindings, and
 * links to the main window's and the trajectory window's signals. openChecked runs the opener and
 * reports a failure; load then resets the session's acquisition state for the new video and shows
 * its first frame. The display helpers write dt, the scale and point values into the status panels
 * and value labels, using the session's formats and decimal comma.
 */
#include "ui/video/VideoWindow.h"

#include "acquisition/PictureFit.h"

#include "acquisition/VideoFileNames.h"
#include "render/acquisition/AxesSign.h"
#include "shell/NumberFormat.h"
#include "ui/acquisition/ZoomView.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include "ui/shell/Toolbar.h"
#include "ui/shell/ValuesPanel.h"
#include "ui/video/VideoTrajectoryWindow.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vortilo {

namespace {

// Status panels as fractions of the window's width.
constexpr double kPanelFractions[5] = {0.4532, 0.1193, 0.155, 0.1312, 0.0954};
// The axes sign box, in twips of the window.
constexpr double kSignUnits = 500;
// Captions of the three value labels, in the order of values_: x, y, then t.
const char* const kValueCaptions[3] = {"x (m)", "y (m)", "t (s)"};

QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// A top-level window with no parent; the axes sign is a square surface of kSignUnits twips per
// side, converted to pixels.
VideoWindow::VideoWindow(MainWindow& window, VideoTrajectoryWindow& trajectory,
                         LauncherWindow& launcher, VideoOpener opener)
    : QWidget(nullptr, Qt::Window), w_(window), trajectory_(trajectory), launcher_(launcher),
      opener_(std::move(opener)),
      sign_(QSize(shell::twipsToPixels(int(kSignUnits)), shell::twipsToPixels(int(kSignUnits))))
{
    setObjectName(QStringLiteral("traiteavi"));
    setWindowTitle(QStringLiteral("Traitement vidéo"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, shell::kWindowBack);
    // Disabled menu titles ("&Aligner") and value labels must stay readable.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(96, 96, 96));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(shell::windowFont());
    resize(640, 600);

    // Drawing on the sign uses 0..kSignUnits coordinates whatever its pixel size.
    sign_.setCoordinates(QRectF(0, 0, kSignUnits, kSignUnits));
    sign_.setBackColour(rgbColour(192, 192, 192));
    sign_.clear();
    // The default starter launches without waiting; tests replace it through setProgramStarter.
    starter_ = [](const QString& program, const QStringList& args) {
        return QProcess::startDetached(program, args);
    };

    trackingDriver_ = new TrackingDriver(this);
    // buildControls creates the labels, panels and picture that clearValues, applyDt and load
    // write to.
    buildMenus();
    buildControls();
    bindMenus();

    // The trajectory window uses this widget to place itself just to its right.
    trajectory_.setVideoWindow(this);
    connect(&trajectory_, &VideoTrajectoryWindow::acquisitionFileRead, this,
            &VideoWindow::showReadAcquisition);

    // Quit closes the window; minimising the main window takes it along.
    connect(&window, &MainWindow::quitting, this, &QWidget::close);
    // Esc stops the tracking wherever the focus is.
    connect(&window, &MainWindow::escapePressed, this, [this] {
        if (tracking()) endTracking(QStringLiteral("Suivi automatique arrêté (Echap)."));
    });
    // Only a visible window follows the main window into the minimised state; a hidden one is not
    // shown by this.
    connect(&window, &MainWindow::minimised, this, [this] {
        if (isVisible()) showMinimized();
    });
}

VideoWindow::~VideoWindow() = default;

// ---------------------------------------------------------------- building

void VideoWindow::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    // Entries are read in table order: an entry's parent must come earlier and have sub-items, so
    // that its menus_ slot is already filled.
    for (const VideoMenuEntry& e : videoMenuTable()) {
        const auto id = static_cast<std::size_t>(e.id);
        QMenu* parentMenu = e.isTitle() ? nullptr : menus_[static_cast<std::size_t>(e.parent)];
        const QString caption = utf8(e.caption);
        QAction* action = nullptr;
        // A separator is added to its parent menu, so a "-" entry needs a parent.
        if (caption == QLatin1String("-")) {
            action = parentMenu->addSeparator();
        } else if (videoMenuHasItems(e.id)) {
            QMenu* m = parentMenu ? parentMenu->addMenu(caption) : menuBar_->addMenu(caption);
            m->setObjectName(utf8(e.name));
            menus_[id] = m;
            action = m->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(caption) : menuBar_->addAction(caption);
        }
        action->setObjectName(utf8(e.name));
        // Only the items under orientation and nombrepoints can show a check mark.
        const bool checkable = e.parent == VideoMenuId::orientation ||
                               e.parent == VideoMenuId::nombrepoints;
        action->setCheckable(checkable);
        action->setChecked(e.flags & VideoMenuEntry::Checked);
        action->setEnabled(!(e.flags & VideoMenuEntry::Disabled));
        action->setVisible(!(e.flags & VideoMenuEntry::Hidden));
        // Every table entry, titles and separators included, gets its slot, which action() reads
        // without a check.
        actions_[id] = action;
    }
}

void VideoWindow::buildControls()
{
    signBox_ = new QLabel(this);
    signBox_->setObjectName(QStringLiteral("axes"));
    // The label keeps a copy of the image, so every redraw of sign_ must set the pixmap again.
    signBox_->setPixmap(QPixmap::fromImage(sign_.image()));

    previous_ = new QToolButton(this);
    previous_->setObjectName(QStringLiteral("Picarriere"));
    previous_->setArrowType(Qt::LeftArrow);
    previous_->setToolTip(QStringLiteral("Image précédente"));
    next_ = new QToolButton(this);
    next_->setObjectName(QStringLiteral("Picavant"));
    next_->setArrowType(Qt::RightArrow);
    next_->setToolTip(QStringLiteral("Image suivante"));
    connect(previous_, &QToolButton::clicked, this, &VideoWindow::previousImage);
    connect(next_, &QToolButton::clicked, this, &VideoWindow::nextImage);

    imageNumber_ = new QLineEdit(QStringLiteral("0"), this);
    imageNumber_->setObjectName(QStringLiteral("TxtvalN"));
    imageNumber_->setMaximumWidth(shell::twipsToPixels(900));
    connect(imageNumber_, &QLineEdit::returnPressed, this, &VideoWindow::imageNumberEntered);

    // The sign and both arrows span two rows; captions sit in row 0 and fields in row 1; the
    // stretch in column 7 keeps the controls to the left.
    auto* top = new QGridLayout;
    top->addWidget(signBox_, 0, 0, 2, 1);
    top->addWidget(previous_, 0, 1, 2, 1);
    top->addWidget(next_, 0, 2, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("N°"), this), 0, 3);
    top->addWidget(imageNumber_, 1, 3);
    // Value labels get their own green background, filled through autoFillBackground.
    QPalette green = palette();
    green.setColor(QPalette::Window, shell::kValueBack);
    for (int i = 0; i < 3; ++i) {
        top->addWidget(new QLabel(utf8(kValueCaptions[i]), this), 0, 4 + i);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("lblval%1").arg(i));
        value->setAutoFillBackground(true);
        value->setPalette(green);
        value->setMinimumWidth(shell::twipsToPixels(1100));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        top->addWidget(value, 1, 4 + i);
        values_[std::size_t(i)] = value;
    }
    top->setColumnStretch(7, 1);

    picture_ = new ZoomView(this);
    // picture_ must exist before connectPicture wires it.
    connectPicture();

    status_ = new QStatusBar(this);
    status_->setSizeGripEnabled(false);
    // Five sunken panels whose widths placePanels sets from the window width.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* panel = new QLabel(status_);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        status_->addWidget(panel);
        panels_[i] = panel;
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 0);
    column->setMenuBar(menuBar_);
    column->addLayout(top);
    column->addWidget(picture_, 1);
    column->addWidget(status_);
    // Values start as zero in the value format and stay disabled until a point is shown.
    clearValues();
    setValuesEnabled(false);
}

void VideoWindow::placePanels()
{
    for (std::size_t i = 0; i < panels_.size(); ++i)
        panels_[i]->setFixedWidth(qMax(1, int(kPanelFractions[i] * width())));
}

void VideoWindow::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so width() already holds the new size.
    QWidget::resizeEvent(event);
    placePanels();
}

void VideoWindow::keyPressEvent(QKeyEvent* event)
{
    // F1 is the "&?" item: the help with the acquisition entries.
    if (event->key() == Qt::Key_F1) {
        help();
        return;
    }
    // Esc does something here only while tracking; otherwise it goes on to QWidget.
    if (event->key() == Qt::Key_Escape && tracking()) {
        endTracking(QStringLiteral("Suivi automatique arrêté (Echap)."));
        return;
    }
    // Enter ends the correction of the point just recorded.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is consumed, so Enter does not reach the base class.
        recorded_ = {};
        return;
    }
    QWidget::keyPressEvent(event);
}

QAction& VideoWindow::action(VideoMenuId id) const
{
    return *actions_[static_cast<std::size_t>(id)];
}

QMenu& VideoWindow::menu(VideoMenuId id) const
{
    QMenu* m = menus_[static_cast<std::size_t>(id)];
    // Asking for an id without sub-items aborts the program rather than returning a null menu.
    if (!m) qFatal("VideoWindow::menu(): item %d has no sub-items", int(id));
    return *m;
}

// ---------------------------------------------------------------- opening

OpenedVideo VideoWindow::openChecked(const QString& path)
{
    // A null source means failure; an empty error text gets a generic message. The caller receives
    // the result with no source.
    OpenedVideo video = opener_(path);
    if (!video.source) {
        const QString why = video.error.isEmpty()
                                ? QStringLiteral("Ce fichier ne peut pas être lu comme une vidéo.")
                                : video.error;
        w_.dialogs().message(why, QStringLiteral("Traitement vidéo"), MessageIcon::Warning);
        video.source.reset();
    }
    return video;
}

void VideoWindow::load(OpenedVideo video, const QString& path, int frameStep)
{
    Session& s = w_.session();
    // Tracking is stopped before the source is replaced.
    stopTracking();
    source_ = std::move(video.source);
    probe_ = video.probe;
    AcquisitionState& a = s.acquisition;
    a.acquisitionFile = path;
    a.openVideo = path;
    a.frameStep = frameStep;
    // Only the frame interval comes from the probe; applyDt multiplies it by frameStep.
    a.frameInterval = frameIntervalOf(probe_);
    // A larger main window gives a larger trajectory drawing (sizes in twips).
    const bool large = w_.width() * 15 > 15000 && w_.height() * 15 > 11000;
    a.displayFactor = large ? 0.8 : 0.66;
    a.scaleSegment = {};
    a.scaleLengthText.clear();
    a.yAxisDown = false;
    a.twoPoints = false;
    s.colours.trajectory = paletteColour(10);
    s.colours.velocity = paletteColour(9);
    s.exports.launchWithoutFile = true;
    // A new video starts a new acquisition: nothing of the previous one
    // (point 2 included) may show up among its images.
    s.measuredPoints.clearAll();
    s.measuredPoints.currentImage = 0;
    s.trajectory.pointCount = 0;
    // Pointing starts again, at position 0.
    state_ = PointingState{};

    // Panel 0 holds the path, panel 1 dt (written by applyDt), and panel 2 the scale, which is
    // cleared until a scale is set.
    panels_[0]->setText(path);
    applyDt();
    panels_[2]->clear();
    for (VideoMenuId id : {VideoMenuId::echelle, VideoMenuId::orientation})
        action(id).setEnabled(true);
    action(VideoMenuId::aligner).setEnabled(false);
    setYAxisDown(false);
    setTwoPoints(false);
    imageNumber_->setText(QStringLiteral("0"));
    clearValues();
    setValuesEnabled(false);
    // The cleared sign is pushed to the label again, since the label holds a copy.
    sign_.clear();
    signBox_->setPixmap(QPixmap::fromImage(sign_.image()));
    switchOffMainTools();
    recorded_ = {};
    showFrame();
    w_.setStatusPrompt(QStringLiteral(
        "Utiliser le menu 'Initialiser>Echelle' pour définir l'échelle du mouvement"));
    // The size is fitted before the window is shown and raised.
    fitToScreen();
    show();
    showZoomHelp();
    raise();
    activateWindow();

    Dialogs& d = w_.dialogs();
    if (probe_.variableRate && !variableRateMessage(probe_).isEmpty())
        d.message(variableRateMessage(probe_), QStringLiteral("Traitement vidéo"),
                  MessageIcon::Information);
    // A raw stream tells no rate: the interval is the user's to give.
    if (!frameRateKnown(probe_)) askInterval();
    // The decoder shows the first frame of MPEG files too; the advice stays
    // for a file whose first frame could not be decoded.
    if (defaultFrameStep(path) > 1 && picture_->picture().isNull())
        d.message(QStringLiteral("Si la première image ne s'affiche pas, clicker sur le menu "
                                 "Réinitialiser de la fenêtre de traitement vidéo"),
                  QStringLiteral("Fichiers Mpeg ou Mv1"), MessageIcon::Information);
}

void VideoWindow::showReadAcquisition()
{
    const Session& s = w_.session();
    // The mode and orientation come from the read session; dt is shown from params.dt as read, not
    // recomputed from the interval and step.
    setTwoPoints(s.acquisition.twoPoints);
    setYAxisDown(s.acquisition.yAxisDown);
    panels_[1]->setText(dtStatusText(s.params.dt, s.decimalComma));
    showScaleLength();
}

// Frames are numbered from 0 to frameCount-1; with no video the last index is -1.
FrameRange VideoWindow::frameRange() const { return {0, source_ ? source_->frameCount() - 1 : -1}; }

// ---------------------------------------------------------------- display

void VideoWindow::showFrame()
{
    // An out-of-range position or a failed seek leaves the previous picture on screen.
    if (!source_ || !frameRange().contains(state_.position)) return;
    if (!source_->seek(state_.position)) return;
    const QImage picture = source_->currentPicture();
    // Only a change of picture size resizes the trajectory window's drawing, given in picture
    // units.
    if (picture.size() != picture_->picture().size())
        trajectory_.setPictureExtent(QSizeF(picture.size()) * pictureUnitsPerPixel(picture.size()));
    picture_->setPicture(picture);
}

void VideoWindow::applyDt()
{
    Session& s = w_.session();
    // For example, a 0.04 s interval with a step of 2 gives dt = 0.08 s, shown both here and in
    // the main window's values.
    s.params.dt = s.acquisition.frameInterval * s.acquisition.frameStep;
    panels_[1]->setText(dtStatusText(s.params.dt, s.decimalComma));
    w_.values().setValue(ValueRow::Dt,
                         formatNumber(s.params.dt, s.formats.parameterFormat, s.decimalComma));
}

void VideoWindow::showScaleLength()
{
    Session& s = w_.session();
    // Text that cannot be parsed is shown as a 0 m scale.
    const double length = parseNumber(s.acquisition.scaleLengthText, s.decimalComma).value_or(0);
    panels_[2]->setText(QStringLiteral("Echelle : ") +
                        formatNumber(length, QStringLiteral("###0.0#"), s.decimalComma) +
                        QStringLiteral(" m"));
    w_.refreshScaleBox();
}

void VideoWindow::showValues(const PointReadout& r, bool withTime)
{
    const Session& s = w_.session();
    const QString& pattern = s.formats.valueFormat;
    values_[0]->setText(formatNumber(r.x, pattern, s.decimalComma));
    values_[1]->setText(formatNumber(r.y, pattern, s.decimalComma));
    // With withTime false, the t label keeps its previous text.
    if (withTime) values_[2]->setText(formatNumber(r.t, pattern, s.decimalComma));
}

void VideoWindow::clearValues()
{
    const Session& s = w_.session();
    for (QLabel* label : values_)
        label->setText(formatNumber(0, s.formats.valueFormat, s.decimalComma));
}

void VideoWindow::setValuesEnabled(bool enabled)
{
    for (QLabel* label : values_) label->setEnabled(enabled);
}

void VideoWindow::drawAxesSign()
{
    // The sign keeps its current background colour; the orientation comes from the session's
    // yAxisDown.
    drawAcquisitionAxesSign(sign_, w_.session().acquisition.yAxisDown, sign_.backColour());
    signBox_->setPixmap(QPixmap::fromImage(sign_.image()));
}

void VideoWindow::switchOffMainTools()
{
    // Unchecks the main window's velocity, acceleration and distance items and sets their icons
    // not raised.
    for (MenuId id : {MenuId::mnuvite, MenuId::mnuacceleration, MenuId::mnudistance})
        w_.action(id).setChecked(false);
    for (IconId icon : {IconId::Ruler, IconId::VelocityTool, IconId::AccelerationTool})
        w_.setIconRaised(icon, false);
}

}  // namespace vortilo
