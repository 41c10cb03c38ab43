/*
 * Runs the measuring tools of the "Outils" menu: the constructor binds each menu item to a
 * command, registers the three tool gestures under the Measure pointer flag, and empties the tool
 * lists when the frame takes over a measured trajectory. Each command first clears the other
 * pointer modes, then sets its own flags, menu tick, toolbar image, strip captions, cursor and
 * prompt. The gesture that then acts is picked by its own accepts() from those flags. The two
 * vector tools share one path chosen by a face record, and vectorClick re-arms the tool after
 * every drawn vector.
 */
#include "ui/analysis/tools/ToolCommands.h"

#include "forces/VectorGeometry.h"
#include "render/Surface.h"
#include "render/scene/SceneVectors.h"
#include "scene/AnnotationEditing.h"
#include "shell/NumberFormat.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"
#include "ui/shell/Toolbar.h"

#include <QAction>
#include <QLineEdit>
#include <cmath>

namespace vortilo {

namespace {

// Walked by untickTools; the two arrays are looped over separately, so their orders need not
// match.
constexpr MenuId kToolMenus[] = {MenuId::mnuvite, MenuId::mnuacceleration, MenuId::mnudistance};
constexpr IconId kToolIcons[] = {IconId::Ruler, IconId::VelocityTool, IconId::AccelerationTool};

// Above this ratio of |v| / dt to |a| the acceleration is taken for zero.
constexpr double kZeroAccelerationRatio = 10000;

// What tells the two vector tools apart.
struct VectorToolFace {
    // Menu item ticked while the tool is on.
    MenuId menu;
    IconId icon;
    // Pointer-mode flag the tool sets; the acceleration tool uses the Field flag, which
    // VectorToolGesture reads as "not velocity".
    PointerFlag flag;
    // Strip caption of the magnitude; x and y below caption the components.
    QString value;
    QString x;
    QString y;
    QString unit;
    // Title of the messages the tool shows.
    QString title;
    PointerPrompt prompt;
};

// Returns one of two static records; any quantity other than Velocity gets the acceleration one.
const VectorToolFace& face(ToolQuantity q)
{
    static const VectorToolFace velocity{MenuId::mnuvite,
                                         IconId::VelocityTool,
                                         PointerFlag::Velocity,
                                         QStringLiteral("v(m/s)"),
                                         QStringLiteral("vx(m/s)"),
                                         QStringLiteral("vy(m/s)"),
                                         QStringLiteral("m/s"),
                                         QStringLiteral("Outil vitesse"),
                                         PointerPrompt::VelocityTool};
    static const VectorToolFace acceleration{MenuId::mnuacceleration,
                                             IconId::AccelerationTool,
                                             PointerFlag::Field,
                                             QStringLiteral("a(m/s2)"),
                                             QStringLiteral("ax(m/s2)"),
                                             QStringLiteral("ay(m/s2)"),
                                             QStringLiteral("m/s2"),
                                             QStringLiteral("Outil accélération"),
                                             PointerPrompt::AccelerationTool};
    return q == ToolQuantity::Velocity ? velocity : acceleration;
}

// Returned by reference so that armVectorTool can write a fitted scale back; the acceleration tool
// uses the gravity scale.
double& scaleOf(Session& s, ToolQuantity q)
{
    return q == ToolQuantity::Velocity ? s.scales.velocity : s.scales.gravity;
}

// The acceleration tool draws in the field colour.
ColourNumber& colourOf(Session& s, ToolQuantity q)
{
    return q == ToolQuantity::Velocity ? s.colours.velocity : s.colours.field;
}

// Points kept by each vector tool, drawn again at every redraw.
std::vector<int>& listOf(Session& s, ToolQuantity q)
{
    return q == ToolQuantity::Velocity ? s.measure.tools.velocityPoints
                                       : s.measure.tools.accelerationPoints;
}

}  // namespace

// The gestures are built with this object as their owner, so they call back into it. All three
// register under the same flag; their accepts() split the cases: none of the sub-modes for
// Position, distance or angle for TwoPoint, and velocity or field for the vector gesture.
ToolCommands::ToolCommands(MainWindow& window, CanvasInteraction& canvas, FrameCommands& frame)
    : QObject(&window), window_(window), canvas_(canvas), position_(*this), twoPoint_(*this),
      vector_(*this)
{
    window.bind(MenuId::mnuposi, this, &ToolCommands::position);
    window.bind(MenuId::mnudistance, this, &ToolCommands::distance);
    window.bind(MenuId::MnuAngle, this, &ToolCommands::angle);
    window.bind(MenuId::mnuvite, this, &ToolCommands::velocityTool);
    window.bind(MenuId::mnuacceleration, this, &ToolCommands::accelerationTool);
    window.bind(MenuId::mnueffaceoutils, this, &ToolCommands::clearTools);

    canvas.addHandler(PointerFlag::Measure, &position_);
    canvas.addHandler(PointerFlag::Measure, &twoPoint_);
    canvas.addHandler(PointerFlag::Measure, &vector_);

    // A measured trajectory made relative to a new origin: what the tools
    // kept pointed at the old coordinates.
    connect(&frame, &FrameCommands::measuredTrajectoryTakenOver, this,
            [this] { clearToolLists(window_.session().measure.tools); });
}

// ---------------------------------------------------------------- helpers

void ToolCommands::untickTools()
{
    // Position and Angle have no tick here, so only these three items and images are reset.
    for (MenuId id : kToolMenus) window_.action(id).setChecked(false);
    for (IconId icon : kToolIcons) window_.setIconRaised(icon, false);
}

ColourNumber ToolCommands::toolColour()
{
    Session& s = window_.session();
    takePendingColour(s.annotations.pendingColour, s.colours.tool);
    return s.colours.tool;
}

void ToolCommands::clearOtherModes()
{
    PointerMode& m = canvas_.modes();
    // Read before clearAll so that it can be put back afterwards.
    const bool textWaiting = m.textMode;
    m.clearAll();
    m.textMode = textWaiting;
    canvas_.gesture().clearAnchor();
}

void ToolCommands::showValue(StripSlot slot, double value, bool angle)
{
    window_.strip().setValue(slot, angle ? vectorlabels::angleText(window_, value)
                                         : vectorlabels::valueText(window_, value));
}

void ToolCommands::showPositionLabels()
{
    window_.strip().showCaptions({QStringLiteral("x(m)"), QStringLiteral("y(m)")});
    // Both value slots read 0 under the x and y captions until the pointer moves.
    showValue(StripSlot::V, 0);
    showValue(StripSlot::Alpha, 0);
}

void ToolCommands::showLengthScale()
{
    const Session& s = window_.session();
    // A scale fixed by the user stays fixed while a tool is on.
    const bool typed = window_.scaleBox()->isEnabled() && !s.frame.positionScaleSet;
    vectorlabels::showScale(window_, s.frame.metresPerUnit, QStringLiteral("m"), typed);
}

// ---------------------------------------------------------------- Position

void ToolCommands::position()
{
    Session& s = window_.session();
    // A loaded or acquired trajectory is read with the pointing windows.
    if (s.trajectory.measured) return;
    showPositionLabels();
    clearOtherModes();
    // measureMode alone, with every sub-mode cleared just before, is what PositionGesture accepts.
    canvas_.modes().measureMode = true;
    untickTools();
    showLengthScale();
    window_.canvas()->setPointerShape(Qt::CrossCursor);
    canvas_.setPrompt(PointerPrompt::PositionTool);
}

// ---------------------------------------------------------------- Distance, Angle

void ToolCommands::distance()
{
    PointerMode& m = canvas_.modes();
    // Read before clearOtherModes wipes the flags; a second choice of the item turns the ruler
    // off.
    const bool wasOn = m.distanceMode && m.measureMode;
    clearOtherModes();
    // Turning off leaves every mode cleared and the arrow cursor back.
    if (wasOn) {
        window_.canvas()->setPointerShape(Qt::ArrowCursor);
        window_.action(MenuId::mnudistance).setChecked(false);
        window_.setIconRaised(IconId::Ruler, false);
        window_.restoreDefaultPrompt();
        return;
    }
    // Both flags together are what TwoPointGesture accepts.
    m.distanceMode = m.measureMode = true;
    untickTools();
    window_.action(MenuId::mnudistance).setChecked(true);
    window_.setIconRaised(IconId::Ruler, true);
    window_.strip().showCaptions({QStringLiteral("d(m)")});
    showValue(StripSlot::V, 0);
    showLengthScale();
    window_.canvas()->setPointerShape(Qt::CrossCursor);
    canvas_.setPrompt(PointerPrompt::DistanceTool);
}

// Unlike Distance, there is no toggle: choosing Angle again re-arms it. It shares the distance
// prompt.
void ToolCommands::angle()
{
    window_.strip().showCaptions({QStringLiteral("alpha(°)")});
    showValue(StripSlot::V, 0, true);
    clearOtherModes();
    PointerMode& m = canvas_.modes();
    m.measureMode = m.angleMode = true;
    untickTools();
    window_.canvas()->setPointerShape(Qt::CrossCursor);
    canvas_.setPrompt(PointerPrompt::DistanceTool);
}

// ---------------------------------------------------------------- Vitesse, Accélération

void ToolCommands::velocityTool() { toggleVectorTool(ToolQuantity::Velocity); }

void ToolCommands::accelerationTool() { toggleVectorTool(ToolQuantity::Acceleration); }

void ToolCommands::toggleVectorTool(ToolQuantity q)
{
    const PointerMode& m = canvas_.modes();
    // Taken before the flags are cleared, so that a second choice of the same tool turns it off.
    const bool wasOn = m.measureMode && m.flag(face(q).flag);
    clearOtherModes();
    if (wasOn) {
        vectorToolOff(q);
        // Turning off puts back the position captions with both values at 0.
        window_.strip().showCaptions({QStringLiteral("x(m)"), QStringLiteral("y(m)")});
        showValue(StripSlot::V, 0);
        showValue(StripSlot::Alpha, 0);
        window_.restoreDefaultPrompt();
        return;
    }
    armVectorTool(q);
}

void ToolCommands::vectorToolOff(ToolQuantity q)
{
    PointerMode& m = canvas_.modes();
    m.flag(face(q).flag) = false;
    m.measureMode = false;
    window_.action(face(q).menu).setChecked(false);
    window_.setIconRaised(face(q).icon, false);
}

// The menu tick and mode come first, so that the early return below can undo them through
// vectorToolOff.
void ToolCommands::armVectorTool(ToolQuantity q)
{
    Session& s = window_.session();
    const VectorToolFace& f = face(q);
    untickTools();
    window_.action(f.menu).setChecked(true);
    window_.setIconRaised(f.icon, true);
    PointerMode& m = canvas_.modes();
    m.flag(f.flag) = true;
    m.measureMode = true;

    // Kept as a lambda because a redraw below replaces the captions and they must be shown again.
    const auto showLabels = [&] {
        window_.strip().showCaptions({f.value, QStringLiteral("alpha(°)"), f.x, f.y});
        showValue(StripSlot::V, s.initialVelocity.speed);
        showValue(StripSlot::Alpha, s.vectorEdit.vectorAngle, true);
    };
    showLabels();
    window_.scale().setUnit(f.unit);
    vectorlabels::showScale(window_, scaleOf(s, q), f.unit, false);

    // An empty trajectory leaves nothing to draw a vector on: the message is shown and the tool,
    // just ticked, is turned off.
    if (s.trajectory.pointCount <= 0) {
        window_.dialogs().message(
            QStringLiteral("Représentation impossible en l'absence de trajectoire"), f.title,
            MessageIcon::Information);
        vectorToolOff(q);
        return;
    }

    double& scale = scaleOf(s, q);
    // The scale is fitted to the largest component of the chosen quantity. Only a different value
    // is written back, which costs a redraw.
    const double fitted = fittedToolScale(largestComponent(s.trajectory, q), scale);
    if (fitted != scale) {
        scale = fitted;
        window_.redrawScene();
        // The redraw put the trajectory's captions back.
        showLabels();
    }
    // Shown again, since the scale may have changed above.
    vectorlabels::showScale(window_, scale, f.unit, false);
    canvas_.setPrompt(f.prompt);
    takePendingColour(s.annotations.pendingColour, colourOf(s, q));
}

void ToolCommands::vectorClick(ToolQuantity q, int i)
{
    Session& s = window_.session();
    const TrajectoryStore& t = s.trajectory;
    // i is the trajectory point nearest the press, handed on by VectorToolGesture.
    const auto k = std::size_t(i);
    const bool velocity = q == ToolQuantity::Velocity;
    const double cx = velocity ? t.vx[k] : t.ax[k];
    const double cy = velocity ? t.vy[k] : t.ay[k];

    if (!velocity) {
        const double speed = std::hypot(t.vx[k], t.vy[k]);
        // A speed far above the acceleration counts as zero acceleration. Example: speed 2 m/s and
        // dt 0.01 s give 200, so |a| must be at least 200 / 10000 = 0.02 m/s2. At or below that,
        // the tool is turned off.
        if (speed / s.params.dt > kZeroAccelerationRatio * std::hypot(cx, cy)) {
            window_.dialogs().message(QStringLiteral("Tracé impossible : accélération nulle"),
                                      face(q).title, MessageIcon::Information);
            vectorToolOff(q);
            return;
        }
    }
    // Stored before the position test, so armVectorTool on a later call shows this angle.
    s.vectorEdit.vectorAngle = angleOf(cx, cy);
    const double metres = s.frame.metresPerUnit;
    // Only the positive quarter of the canvas is drawn on.
    if (!(t.x[k] / metres > 0) || !(t.y[k] / metres > 0)) return;
    // A full list records nothing and draws nothing.
    recordToolPoint(listOf(s, q), i);

    // Drawn straight onto the surface, with the quantity's own scale and colour.
    drawVector(window_.surface(),
               toolVector(t.x[k], t.y[k], cx, cy, scaleOf(s, q), s.frame, colourOf(s, q)));
    window_.action(MenuId::mnuaxes).setEnabled(true);
    const double magnitude = std::hypot(cx, cy);
    // armVectorTool reads this field to fill the V slot.
    s.initialVelocity.speed = magnitude;
    showValue(StripSlot::Vx, cx);
    showValue(StripSlot::Vy, cy);
    // The tool stays on for the next click.
    armVectorTool(q);
    // Written after the re-arm, so it is the last value shown in V.
    showValue(StripSlot::V, magnitude);
}

// ---------------------------------------------------------------- Effacer outils

void ToolCommands::clearTools()
{
    clearToolLists(window_.session().measure.tools);
    // The ticks go, so do the tools they showed: a tool left on without its
    // tick would be switched off by the next choice of its item.
    PointerMode& m = canvas_.modes();
    // Only the velocity, acceleration and distance tools are switched off; Position and Angle keep
    // their modes.
    if (m.measureMode && (m.velocityMode || m.fieldMode || m.distanceMode)) {
        m.measureMode = m.velocityMode = m.fieldMode = m.distanceMode = false;
        window_.canvas()->setPointerShape(Qt::ArrowCursor);
    }
    untickTools();
    // The redraw makes the emptied lists vanish from the canvas.
    window_.redrawScene();
}

}  // namespace vortilo
