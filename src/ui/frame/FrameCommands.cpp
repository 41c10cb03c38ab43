/*
 * Implements the frame menu commands: scale entry, origin placement, axes and turned axes, zoom,
 * normal size and new origin. Three gestures registered with the canvas forward presses, drags and
 * releases to originClick, newOriginClick, zoomDrag and zoomRelease. The scale box is driven
 * through an event filter that checks each key. Enter commits the typed scale to the targets that
 * scaleTargets derives from the command code and the canvas modes, and a refused key puts the
 * current scale text back. The commands read and change the session's WorldFrame and scales, then
 * redraw or update the strip and menus.
 */
#include "ui/frame/FrameCommands.h"

#include "forces/FieldTransitions.h"
#include "frame/FrameMath.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vortilo {

namespace {

// The tool menus and tool icons that untickTools resets together: each menu is unchecked and each
// icon lowered.
constexpr MenuId kToolMenus[] = {MenuId::mnuvite, MenuId::mnuacceleration, MenuId::mnudistance};
constexpr IconId kToolIcons[] = {IconId::VelocityTool, IconId::AccelerationTool, IconId::Ruler};

// The canvas gestures of the frame commands.
class OriginGesture : public GestureHandler {
public:
    explicit OriginGesture(FrameCommands& commands) : commands_(commands) {}
    // Only press is handled, so a single click places the origin.
    void press(CanvasInteraction&, GestureEvent& event) override
    {
        commands_.originClick(event.at);
    }
    QString prompt(const PointerMode&) const override
    {
        return pointerPrompt(PointerPrompt::Origin);
    }

private:
    FrameCommands& commands_;
};

class NewOriginGesture : public GestureHandler {
public:
    explicit NewOriginGesture(FrameCommands& commands) : commands_(commands) {}
    // Only press is handled; the click point becomes the new origin.
    void press(CanvasInteraction&, GestureEvent& event) override
    {
        commands_.newOriginClick(event.at);
    }
    QString prompt(const PointerMode&) const override
    {
        return pointerPrompt(PointerPrompt::NewOrigin);
    }

private:
    FrameCommands& commands_;
};

class ZoomGesture : public GestureHandler {
public:
    explicit ZoomGesture(FrameCommands& commands) : commands_(commands) {}
    // Each move redraws the rubber box, and the release decides whether to zoom.
    void move(CanvasInteraction&, GestureEvent& event) override { commands_.zoomDrag(event.at); }
    void release(CanvasInteraction&, GestureEvent& event) override
    {
        commands_.zoomRelease(event.at);
    }
    QString prompt(const PointerMode&) const override { return pointerPrompt(PointerPrompt::Zoom); }

private:
    FrameCommands& commands_;
};

}  // namespace

FrameCommands::FrameCommands(MainWindow& window, CanvasInteraction& canvas)
    : window_(window), canvas_(canvas), originGesture_(std::make_unique<OriginGesture>(*this)),
      newOriginGesture_(std::make_unique<NewOriginGesture>(*this)),
      zoomGesture_(std::make_unique<ZoomGesture>(*this))
{
    setObjectName(QStringLiteral("frameCommands"));
    // The unique_ptr members own the gestures; the canvas is handed the raw pointers.
    canvas_.addHandler(PointerFlag::Origin, originGesture_.get());
    canvas_.addHandler(PointerFlag::NewOrigin, newOriginGesture_.get());
    canvas_.addHandler(PointerFlag::Zoom, zoomGesture_.get());

    window.bind(MenuId::mnucadre, this, &FrameCommands::scaleCommand);
    window.bind(MenuId::mnupos, this, &FrameCommands::originCommand);
    window.bind(MenuId::mnuaxes, this, &FrameCommands::axesCommand);
    window.bind(MenuId::mnuchangeaxes, this, &FrameCommands::changeAxesCommand);
    window.bind(MenuId::mnuzoom, this, &FrameCommands::zoomCommand);
    window.bind(MenuId::mnutailllenormale, this, &FrameCommands::normalSizeCommand);
    window.bind(MenuId::mnu_nouvelle_origine, this, &FrameCommands::newOriginCommand);
    // Key presses in the scale box go through eventFilter below; the destructor removes the filter
    // if the box still exists.
    window.scaleBox()->installEventFilter(this);
}

FrameCommands::~FrameCommands()
{
    if (QLineEdit* box = window_.scaleBox()) box->removeEventFilter(this);
}

// ---------------------------------------------------------------- helpers

QString FrameCommands::shown(double value) const
{
    // Every length and scale shown in this file goes through the session's value format and
    // separator.
    const Session& s = window_.session();
    return formatNumber(value, s.formats.valueFormat, s.decimalComma);
}

void FrameCommands::showTwoLengths(const QString& first, const QString& second)
{
    // The velocity places are put away; the last two keep what they show.
    LabelStrip& strip = window_.strip();
    strip.setShown({StripSlot::V, StripSlot::Alpha}, true);
    strip.setCaption(StripSlot::V, first);
    strip.setCaption(StripSlot::Alpha, second);
    // Both visible values start at zero until a click or a drag fills them.
    strip.setValue(StripSlot::V, shown(0));
    strip.setValue(StripSlot::Alpha, shown(0));
    strip.setShown({StripSlot::Vx, StripSlot::Vy}, false);
}

void FrameCommands::enable(MenuId id, bool enabled) { window_.action(id).setEnabled(enabled); }

void FrameCommands::untickTools()
{
    for (MenuId id : kToolMenus) window_.action(id).setChecked(false);
    for (IconId icon : kToolIcons) window_.setIconRaised(icon, false);
}

void FrameCommands::takePendingColour(ColourNumber& target)
{
    // -1 means no pending colour; otherwise it moves into target once and is cleared, so a pending
    // 4 sets target to 4 and pending back to -1.
    int& pending = window_.session().annotations.pendingColour;
    if (pending == -1) return;
    target = pending;
    pending = -1;
}

void FrameCommands::showAreaLabels()
{
    showTwoLengths(QStringLiteral("L(m)"), QStringLiteral("h(m)"));
    window_.refreshScaleBox();
    window_.scale().setUnit(QStringLiteral("m"));
}

void FrameCommands::showAreaSize()
{
    const WorldFrame& f = window_.session().frame;
    // The area's width and height in metres go into the V and Alpha slots, which showAreaLabels
    // captions L(m) and h(m).
    window_.strip().setValue(StripSlot::V, shown(f.areaWidthMetres()));
    window_.strip().setValue(StripSlot::Alpha, shown(f.areaHeightMetres()));
}

// ---------------------------------------------------------------- Echelle

void FrameCommands::scaleCommand()
{
    Session& s = window_.session();
    const WorldFrame& f = s.frame;
    // The scene counts as built once it has an origin, a velocity, a force, or a position scale
    // other than the default 1 / kUnitsPerCentimetre.
    const bool sceneBuilt = f.hasOrigin() || s.initialVelocity.vx != 0 ||
                            s.initialVelocity.vy != 0 || s.forceList.count > 0 ||
                            f.metresPerUnit != 1.0 / kUnitsPerCentimetre;
    // Only a built scene asks first; any answer other than Yes leaves everything as it is.
    if (sceneBuilt && window_.dialogs().message(QStringLiteral("Voulez-vous réinitialiser ?"),
                                                QStringLiteral("Echelle"), MessageIcon::Question,
                                                MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    window_.resetScene();
    // The canvas back at its normal size (a zoom is undone by the reset), the
    // fixed area, the run buttons placed, and the redraw.
    window_.applyResize();

    showAreaLabels();
    canvas_.clearModes();
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::ScaleEntry));

    // Echelle is the command that sets the position scale: the reset scene
    // holds nothing drawn at the typed one any more, so the box opens.
    s.frame.positionScaleSet = false;
    window_.scaleBox()->setEnabled(true);
    window_.refreshScaleBox();
    showAreaSize();

    // A pending colour, if there is one, becomes the frame colour.
    takePendingColour(s.colours.frame);
    // The scene name is cleared when no file is loaded or the previous command code is 10. The
    // code then becomes 20, which scaleTargets reads as position-scale entry.
    if (s.mainDialog.fileName.isEmpty() || window_.commandCode() == 10)
        window_.setSceneName(QString());
    window_.setCommandCode(20);
}

// ---------------------------------------------------------------- scale box

ScaleTargets FrameCommands::scaleTargets() const
{
    // Several targets can be true at once; position holds after Echelle (code 20) and in any of
    // the drawing modes listed.
    const PointerMode& m = canvas_.modes();
    ScaleTargets t;
    t.position = window_.commandCode() == 20 || m.originMode || m.zoomMode || m.segmentMode ||
                 m.circleMode || m.freehandMode || m.rectangleMode;
    t.velocity = m.velocityMode;
    t.field = m.fieldMode;
    t.force = m.forceMode;
    return t;
}

bool FrameCommands::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the scale box are intercepted; returning true swallows the key.
    if (watched == window_.scaleBox() && event->type() == QEvent::KeyPress)
        return scaleBoxKey(*static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool FrameCommands::scaleBoxKey(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Keys without a character (arrows, Delete, modifiers) edit the box as usual.
    if (!enter && (key.text().isEmpty() || key.text().at(0).unicode() == 127)) return false;
    // Enter is turned into a carriage return (13) so it passes through isScaleKey with the typed
    // characters.
    const QChar c = enter ? QChar(13) : key.text().at(0);
    bool used = false;
    // A refused character is swallowed and the box gets the stored scale back. An accepted
    // character other than Enter leaves used false, so it still goes into the box.
    if (!isScaleKey(c)) {
        restoreScaleText();
        used = true;
    } else if (enter) {
        enterScale();
        return true;
    }
    // After a refused or accepted character the prompt returns to the origin prompt; Enter skips
    // this, and enterScale sets the prompt itself on success.
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::Origin));
    return used;
}

void FrameCommands::restoreScaleText()
{
    Session& s = window_.session();
    const ScaleTargets t = scaleTargets();
    // metresPerUnit serves the position case and the default; otherwise the first target that is
    // on, in the order velocity, field, force, supplies the value.
    double value = s.frame.metresPerUnit;
    if (t.position) {
        // Position only clears its set flag. Velocity, field and force each clear their own flag
        // whenever their target is on, even when an earlier target chose the value.
        s.frame.positionScaleSet = false;
    } else if (t.velocity) {
        value = s.scales.velocity;
    } else if (t.field) {
        value = s.scales.field;
    } else if (t.force) {
        value = s.scales.force;
    }
    if (t.velocity) s.scales.velocityScaleSet = false;
    if (t.field) s.scales.fieldScaleSet = false;
    if (t.force) s.scales.forceScaleSet = false;
    // Written the same way as showScale: kUnitsPerCentimetre times the stored scale.
    window_.scaleBox()->setText(shown(kUnitsPerCentimetre * value));
}

void FrameCommands::enterScale()
{
    Session& s = window_.session();
    QLineEdit* box = window_.scaleBox();
    // stopped tells a refused entry apart from a committed one, since done alone does not show
    // whether the scale was committed.
    bool stopped = false;
    StepPolicy policy;
    // cleanUp, handed to runSteps, resets and redraws the scene.
    policy.cleanUp = [this] {
        window_.resetScene();
        window_.redrawScene();
    };
    const bool done =
        runSteps(window_.dialogs(), {[&] {
                     const QString text = box->text();
                     if (!checkDecimalSeparator(window_.dialogs(), text, s.decimalComma)) {
                         stopped = true;
                         return;
                     }
                     // A scale is a length: a text that is no number, or a negative
                     // one, is refused like a value out of range.
                     const std::optional<double> typed = parseNumber(text, s.decimalComma);
                     if (!typed || *typed < 0 || !magnitudeInRange(*typed)) {
                         window_.dialogs().message(QStringLiteral("Réessayer"),
                                                   QStringLiteral("Saisie incorrecte"),
                                                   MessageIcon::Warning);
                         box->clear();
                         stopped = true;
                         return;
                     }
                     const ScaleTargets targets = scaleTargets();
                     // The E arrow keeps its tail where it is drawn.
                     if (targets.field)
                         setFieldScale(s.scales, s.fields, *typed / kUnitsPerCentimetre);
                     // applyTypedScale gives the typed number to every target that is on.
                     applyTypedScale(s.frame, s.scales, targets, *typed);
                     if (targets.position) showAreaSize();
                     // A committed scale locks the box.
                     box->setEnabled(false);
                 }},
                 policy);
    // The prompt changes only when a scale was actually committed.
    if (done && !stopped) window_.setStatusPrompt(pointerPrompt(PointerPrompt::Origin));
}

// ---------------------------------------------------------------- Origine

void FrameCommands::originCommand()
{
    Session& s = window_.session();
    showTwoLengths(QStringLiteral("x(m)"), QStringLiteral("y(m)"));
    window_.scale().setUnit(QStringLiteral("m"));
    // Arms the origin gesture, so the next press calls originClick.
    canvas_.arm(PointerFlag::Origin);
    window_.refreshScaleBox();
    // The scale box stays locked while the origin is placed.
    window_.scaleBox()->setEnabled(false);
    enable(MenuId::mnuposi);
    takePendingColour(s.colours.trajectory);
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::Origin));
}

void FrameCommands::originClick(QPointF at)
{
    Session& s = window_.session();
    // placeOrigin can refuse the point, and then nothing else changes.
    if (!placeOrigin(s.frame, at)) return;
    enable(MenuId::mnuvitesse);
    // The clicked point also becomes the velocity tail, which VelocityCommands::tail returns.
    s.initialVelocity.baseX = at.x();
    s.initialVelocity.baseY = at.y();
    // A measured trajectory is taken over in place of drawing the origin marker.
    if (s.trajectory.measured) {
        takeOverMeasuredTrajectory();
    } else {
        Surface& surface = window_.surface();
        drawOriginMarker(surface, originPoint(s.frame), s.runOptions.markerStyle,
                         s.colours.trajectory);
    }
    enable(MenuId::mnureinit);
    enable(MenuId::mnuaxes);
    enable(MenuId::mnuchangeaxes);
}

void FrameCommands::takeOverMeasuredTrajectory()
{
    Session& s = window_.session();
    PointerMode& m = canvas_.modes();
    // Every tool mode is cleared, so no tool stays armed over the taken-over scene.
    m.velocityMode = m.measureMode = m.fieldMode = m.distanceMode = false;
    untickTools();
    s.scales.gravity = 5.0 / kUnitsPerCentimetre;
    // The measured points were relative to the picture's origin.
    shiftTrajectory(s.trajectory, s.frame.originX, s.frame.originY);
    s.runOptions.markerStyle = 6;
    s.initialVelocity.vx = s.initialVelocity.vy = 0;
    // Gravity points down: gravityY is the negative of params.gravity.
    s.forces.gravityY = -s.params.gravity;
    // The signal and the redraw both come before measured is cleared, so both still see the
    // trajectory as measured.
    emit measuredTrajectoryTakenOver();
    window_.redrawScene();
    s.trajectory.measured = false;
    m.newOriginMode = false;
    s.frame.newOriginPending = false;
    enable(MenuId::mnufenetres);
}

// ---------------------------------------------------------------- axes

void FrameCommands::axesCommand()
{
    Session& s = window_.session();
    WorldFrame& f = s.frame;
    // Without an origin there is nothing to draw the axes through.
    if (!f.hasOrigin()) return;
    canvas_.modes().measureMode = false;
    takePendingColour(s.colours.axes);
    f.axesDrawn = true;
    Surface& surface = window_.surface();
    drawAxes(surface, f, s.colours.axes);
    // The origin cross is drawn after the axes, so the axes do not cover it.
    drawOriginCross(surface, originPoint(f), s.colours.trajectory);
    window_.refreshScaleBox();
    // The box is locked again when the position scale is already set.
    if (f.positionScaleSet) window_.scaleBox()->setEnabled(false);
    enable(MenuId::mnuchangeaxes);
}

void FrameCommands::changeAxesCommand()
{
    Session& s = window_.session();
    std::optional<double> angle;
    // The prompt runs inside runSteps, so the TypeMismatch thrown for a non-number is handled
    // there. angle stays empty on cancel, on a blank answer or on a refused separator.
    runSteps(window_.dialogs(), {[&] {
                 const std::optional<QString> answer =
                     window_.dialogs().input(QStringLiteral("Angle Ox-Ox' (entre -180° et +180°)"),
                                             QStringLiteral("Axes"), QStringLiteral("30"));
                 if (!answer || answer->trimmed().isEmpty()) return;
                 if (!checkDecimalSeparator(window_.dialogs(), *answer, s.decimalComma)) return;
                 angle = parseNumber(*answer, s.decimalComma);
                 if (!angle) throw AppError(errors::TypeMismatch);
             }});
    // An empty result leaves the axis angle unchanged.
    if (!angle) return;
    s.frame.axisAngle = *angle;
    window_.refreshScaleBox();
    if (s.frame.positionScaleSet) window_.scaleBox()->setEnabled(false);
    // The angle is stored either way, but the turned axes are drawn only when there is an origin.
    if (s.frame.hasOrigin())
        drawChangedAxes(window_.surface(), s.frame, s.colours.axes, s.colours.trajectory);
}

// ---------------------------------------------------------------- zoom

void FrameCommands::zoomCommand()
{
    Session& s = window_.session();
    WorldFrame& f = s.frame;
    showAreaLabels();
    Surface& surface = window_.surface();
    // The area is cleared to the background before any zoom box is drawn.
    surface.box(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom),
                surface.backColour());
    canvas_.arm(PointerFlag::Zoom);
    untickTools();
    takePendingColour(s.colours.frame);
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::Zoom));
    if (s.mainDialog.fileName.isEmpty()) window_.setSceneName(QString());
    enable(MenuId::mnutailllenormale);
    // zoomFactor is set as soon as the command starts, before any box is chosen.
    f.zoomFactor = 8;
}

void FrameCommands::zoomDrag(QPointF at)
{
    Session& s = window_.session();
    const WorldFrame& f = s.frame;
    canvas_.clampToArea(at);
    Surface& surface = window_.surface();
    surface.box(QPointF(f.areaLeft, f.areaTop), QPointF(f.areaRight, f.areaBottom),
                surface.backColour());
    // On each move the area is cleared and the rubber box drawn again. The strip shows the box
    // size in metres: a drag of 100 pixels with metresPerUnit 0.01 shows 1.
    canvas_.rubberBox(at, s.colours.frame);
    const QPointF anchor = canvas_.gesture().anchor;
    window_.strip().setValue(StripSlot::V, shown(std::abs(at.x() - anchor.x()) * f.metresPerUnit));
    window_.strip().setValue(StripSlot::Alpha,
                             shown(std::abs(at.y() - anchor.y()) * f.metresPerUnit));
}

void FrameCommands::zoomRelease(QPointF at)
{
    Session& s = window_.session();
    canvas_.clampToArea(at);
    const GestureState& g = canvas_.gesture();
    // Without a press there is no first corner.
    const bool anchored = g.anchor.x() != 0 && g.anchor.y() != 0;
    // An anchor with either coordinate at zero is taken as no press, which gives an invalid
    // default box.
    const ZoomBox box = anchored ? zoomBox(g.anchor, at) : ZoomBox{};
    if (!box.valid) {
        // A click or a thin stroke: nothing to enlarge, the mode waits for a
        // real box.
        Surface& surface = window_.surface();
        // The thin box left by the drag is wiped, and zoomMode stays on.
        surface.box(g.anchor, g.dragEnd, surface.backColour());
        return;
    }
    // The frame is zoomed and the canvas given the same box as its user coordinates; the mode ends
    // before the redraw.
    applyZoom(s.frame, box.corners);
    window_.canvas()->setUserCoordinates(box.corners.canvas);
    canvas_.modes().zoomMode = false;
    window_.redrawScene();
}

void FrameCommands::normalSizeCommand()
{
    Session& s = window_.session();
    // Undoes the zoom in the frame first, then applyResize resizes the canvas, and the normal-size
    // menu is disabled again.
    applyNormalSize(s.frame);
    untickTools();
    window_.applyResize();
    enable(MenuId::mnutailllenormale, false);
    canvas_.clearModes();
}

// ---------------------------------------------------------------- new origin

void FrameCommands::newOriginCommand()
{
    Session& s = window_.session();
    // While a force centre is set (either coordinate non-zero), the tool is refused with a
    // message.
    if (s.forces.centreX != 0 || s.forces.centreY != 0) {
        window_.dialogs().message(QStringLiteral("Option non active pour ce type de mouvement"),
                                  QStringLiteral("Outil Modification de l'origine"),
                                  MessageIcon::Information);
        return;
    }
    canvas_.modes().newOriginMode = true;
    // Clearing the anchor makes the next press start fresh.
    canvas_.gesture().clearAnchor();
    window_.setCommandCode(98);
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::NewOrigin));
}

void FrameCommands::newOriginClick(QPointF at)
{
    Session& s = window_.session();
    WorldFrame& f = s.frame;
    // The click is converted to metres: at.x = 200 with metresPerUnit = 0.01 gives 2.
    f.chosenOriginX = f.metresPerUnit * at.x();
    f.chosenOriginY = f.metresPerUnit * at.y();
    // Made the origin here rather than by whichever redraw comes next, so
    // that only the click moves it.
    f.originX = f.chosenOriginX;
    f.originY = f.chosenOriginY;
    // The pending flag and the mode both end here, so one click moves the origin once.
    f.newOriginPending = false;
    canvas_.modes().newOriginMode = false;
    window_.redrawScene();
}

}  // namespace vortilo
