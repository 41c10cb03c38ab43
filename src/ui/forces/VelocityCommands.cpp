/*
 * Drives the initial velocity. define arms the canvas so that Gesture draws a rubber band from the
 * tail and stores the components on release. modify opens the shared ModifyFrame, and
 * acceptModification applies the typed value and angle, or typed components. The constructor binds
 * both menu entries, registers the gesture and installs the Velocity target, whose callbacks
 * restore the boxes or accept the entry. The state lives in the session's initialVelocity, run and
 * vectorEdit fields, which the drawing helpers read to erase and redraw the arrow.
 */
#include "ui/forces/VelocityCommands.h"

#include "forces/VectorGeometry.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/SceneVectors.h"
#include "render/scene/VectorDrawing.h"
#include "shell/NumberFormat.h"
#include "ui/forces/ModifyFrame.h"
#include "ui/forces/VectorLabels.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace vortilo {

namespace {

// Copies the session's velocity settings and overrides only the base and the components, so the
// same routine can build the old arrow for erasing and the new one for drawing.
VectorDrawing velocityDrawing(const Session& s, QPointF base, double vx, double vy)
{
    InitialVelocity v = s.initialVelocity;
    v.baseX = base.x();
    v.baseY = base.y();
    v.vx = vx;
    v.vy = vy;
    return initialVelocityVector(v, s.scales, s.frame, s.colours.velocity);
}

}  // namespace

VelocityCommands::VelocityCommands(MainWindow& window, CanvasInteraction& canvas,
                                   ModifyFrame& modifyFrame)
    : QObject(&window), window_(window), canvas_(canvas), modifyFrame_(modifyFrame), gesture_(*this)
{
    window.bind(MenuId::mnuvitdefin, this, &VelocityCommands::define);
    window.bind(MenuId::mnuvitmodif, this, &VelocityCommands::modify);
    canvas.addHandler(PointerFlag::Velocity, &gesture_);
    ModifyFrame& frame = modifyFrame;
    frame.setTarget(
        ModifyTarget::Velocity,
        {[this] {
             ModifyFrame& f = modifyFrame_;
             const Session& s = window_.session();
             // resetBoxes puts the stored speed and angle back into the boxes after a refused
             // separator.
             f.valueBox()->setText(vectorlabels::valueText(window_, s.initialVelocity.speed));
             f.angleBox()->setText(vectorlabels::angleText(window_, s.vectorEdit.vectorAngle));
         },
         [this] { acceptModification(); }});
}

QPointF VelocityCommands::tail()
{
    InitialVelocity& v = window_.session().initialVelocity;
    // The origin click sets the tail; a scene without that click starts it
    // at the origin.
    if (v.baseX == 0 && v.baseY == 0) {
        const QPointF o = originPoint(window_.session().frame);
        v.baseX = o.x();
        v.baseY = o.y();
    }
    return QPointF(v.baseX, v.baseY);
}

void VelocityCommands::showVelocityLabels()
{
    vectorlabels::showCaptions(window_, "v(m/s)", "vx(m/s)", "vy(m/s)", "v'x(m/s)", "v'y(m/s)");
}

void VelocityCommands::define()
{
    Session& s = window_.session();
    // An origin at exactly (0, 0) counts as no origin, so defining waits for the origin click.
    if (s.frame.originX == 0 && s.frame.originY == 0) return;
    // The run components start at zero, so the strip shows zeros until the first move.
    s.run.vx = s.run.vy = 0;
    s.initialVelocity.startX = s.initialVelocity.startY = 0;

    showVelocityLabels();
    window_.strip().setValue(StripSlot::V, vectorlabels::valueText(window_, s.run.vx));
    window_.strip().setValue(StripSlot::Vx, vectorlabels::valueText(window_, s.run.vx));
    window_.strip().setValue(StripSlot::Alpha, QStringLiteral("0"));
    window_.strip().setValue(StripSlot::Vy, vectorlabels::valueText(window_, s.run.vy));
    vectorlabels::showTurnedComponents(window_, s.run.vx, s.run.vy);

    CanvasInteraction& canvas = canvas_;
    canvas.arm(PointerFlag::Velocity);
    // The scale box is editable only while no velocity scale has been set.
    vectorlabels::showScale(window_, s.scales.velocity, QStringLiteral("m/s"),
                            !s.scales.velocityScaleSet);
    // A pendingColour of -1 means none; a chosen colour is consumed once here and becomes the
    // velocity colour.
    if (s.annotations.pendingColour != -1) {
        s.colours.velocity = s.annotations.pendingColour;
        s.annotations.pendingColour = -1;
    }
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::Velocity));
}

QString VelocityCommands::Gesture::prompt(const PointerMode& modes) const
{
    // No prompt in measure mode, matching accepts, which refuses that mode.
    return modes.measureMode ? QString() : pointerPrompt(PointerPrompt::Velocity);
}

void VelocityCommands::Gesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    const double scale = s.scales.velocity;
    // During the drag the scale box shows the scale but stays locked.
    vectorlabels::showScale(w, scale, QStringLiteral("m/s"), false);
    QPointF at = event.at;
    canvas.clampToArea(at);
    const QPointF t = owner_.tail();

    // Rubber band from the tail, not from the press.
    Surface& surface = canvas.surface();
    GestureState& g = canvas.gesture();
    // The previous band is erased by redrawing it in the background colour before the new one is
    // drawn; dragEnd keeps the new end for the next move.
    surface.line(t, g.dragEnd, surface.backColour());
    surface.line(t, at, s.colours.velocity);
    g.dragEnd = at;

    // The pixel drag from the tail is converted to components with the current velocity scale, and
    // speed and angle are derived from them and shown live.
    const VectorComponents v = componentsFromDrag(t, at, scale);
    s.run.vx = v.x;
    s.run.vy = v.y;
    s.initialVelocity.speed = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    vectorlabels::showComponents(w, v.x, v.y, s.vectorEdit.vectorAngle);
}

void VelocityCommands::Gesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    QPointF at = event.at;
    canvas.clampToArea(at);
    // Velocity mode ends at release, whatever the length of the drag.
    canvas.modes().velocityMode = false;

    const double scale = s.scales.velocity;
    // The length test uses the components from the last move. A drag judged too short stores and
    // draws nothing, yet the axes menu is still enabled and the start is still recorded below.
    if (!tooShortToKeep({s.run.vx, s.run.vy}, scale)) {
        const QPointF t = owner_.tail();
        const VectorComponents v = componentsFromDrag(t, at, scale);
        s.initialVelocity.vx = v.x;
        s.initialVelocity.vy = v.y;
        s.initialVelocity.speed = std::hypot(v.x, v.y);
        s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
        // The band ended at the last move; the vector ends at the release.
        Surface& surface = canvas.surface();
        surface.line(t, canvas.gesture().dragEnd, surface.backColour());
        surface.setForeColour(s.colours.freehand);
        drawVector(surface, velocityDrawing(s, t, v.x, v.y));
        // At the zoomFactor value that zoomCommand sets, the whole scene is redrawn after the
        // arrow.
        if (s.frame.zoomFactor == 8) w.redrawScene();
    }
    w.action(MenuId::mnuaxes).setEnabled(true);
    vectorlabels::setScaleEnabled(w, false);
    // The start is recorded as the frame origin, not as the tail.
    s.initialVelocity.startX = s.frame.originX;
    s.initialVelocity.startY = s.frame.originY;
}

void VelocityCommands::modify()
{
    Session& s = window_.session();
    InitialVelocity& v = s.initialVelocity;
    // With no stored velocity there is nothing to modify.
    if (v.vx == 0 && v.vy == 0) return;
    vectorlabels::setScaleEnabled(window_, false);
    showVelocityLabels();
    s.vectorEdit.vectorAngle = angleOf(v.vx, v.vy);
    vectorlabels::showComponents(window_, v.vx, v.vy, s.vectorEdit.vectorAngle);
    window_.scale().setUnit(QStringLiteral("m/s"));
    // speed is refreshed from the components so the frame opens with a value that matches them.
    v.speed = std::hypot(v.vx, v.vy);
    modifyFrame_.open(ModifyTarget::Velocity, QStringLiteral("Modification de la vitesse"),
                      vectorlabels::valueText(window_, v.speed),
                      vectorlabels::angleText(window_, s.vectorEdit.vectorAngle));
}

void VelocityCommands::acceptModification()
{
    Session& s = window_.session();
    InitialVelocity& iv = s.initialVelocity;
    ModifyFrame& frame = modifyFrame_;
    // Both boxes are parsed before any check; a non-number throws here, before the session is
    // changed.
    const double value = frame.readValue();
    const double angle = frame.readAngle();
    // The components come from the typed polar pair but are used only after both range checks
    // pass.
    VectorComponents v = componentsFromPolar(value, angle);
    // A failed check restores the box and returns with the frame still open.
    if (!frame.checkValue(value, vectorlabels::valueText(window_, iv.speed))) return;
    if (!frame.checkAngle(angle, 360, vectorlabels::angleText(window_, s.vectorEdit.vectorAngle)))
        return;
    iv.speed = value;
    s.vectorEdit.vectorAngle = angle;
    // The frame closes before the component prompts, which replace the polar components one at a
    // time.
    frame.hide();

    if (frame.usesCoordinates()) {
        const QString title = QStringLiteral("Coordonnées");
        for (auto [prompt, component, current] :
             {std::tuple{"Vx : ", &v.x, iv.vx}, std::tuple{"vy : ", &v.y, iv.vy}}) {
            const auto typed = frame.askComponent(QString::fromUtf8(prompt), title, current);
            if (!typed) return;
            // A magnitude beyond 1e40 is refused, and the frame is opened again through modify().
            if (std::abs(*typed) > 1e40) {
                window_.dialogs().message(QStringLiteral("Réessayer : saisie incorrecte."),
                                          QStringLiteral("Saisie incorrecte"),
                                          MessageIcon::Warning);
                modify();
                return;
            }
            *component = *typed;
        }
    }

    // The old arrow is erased at the origin, where drawVelocity places typed vectors.
    eraseVelocity({iv.vx, iv.vy});
    if (v.x != 0 || v.y != 0) {
        // A zero vector keeps the previous scale; otherwise rescaledVectorScale picks a scale for
        // the new vector, and the locked box shows it.
        s.scales.velocity = rescaledVectorScale(v, s.scales.velocity);
        vectorlabels::showScale(window_, s.scales.velocity, QStringLiteral("m/s"), false);
    }
    iv.vx = v.x;
    iv.vy = v.y;
    iv.speed = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    vectorlabels::showComponents(window_, v.x, v.y, s.vectorEdit.vectorAngle);
    // A zero result is stored and shown, but not drawn.
    if (v.x == 0 && v.y == 0) return;

    const auto& texts = s.annotations.texts;
    // The label colour comes from the annotation slot at texts.count, clamped into 0..kSlots-1 so
    // that any count indexes an existing slot.
    drawVelocity(texts.items[std::size_t(std::clamp(texts.count, 0, texts.kSlots - 1))].colour);
    redrawOriginMark();
}

void VelocityCommands::eraseVelocity(VectorComponents old)
{
    if (old.x == 0 && old.y == 0) return;
    const Session& s = window_.session();
    // Erased at the origin with the given components, matching where drawVelocity draws.
    eraseVector(window_.surface(), velocityDrawing(s, originPoint(s.frame), old.x, old.y));
}

void VelocityCommands::drawVelocity(ColourNumber labelColour)
{
    Session& s = window_.session();
    // Typed velocities start at the origin.
    const QPointF o = originPoint(s.frame);
    // The base is moved to the origin, so a later drag also starts its tail there.
    s.initialVelocity.baseX = o.x();
    s.initialVelocity.baseY = o.y();
    Surface& surface = window_.surface();
    surface.setForeColour(labelColour);
    drawVector(surface, velocityDrawing(s, o, s.initialVelocity.vx, s.initialVelocity.vy));
    // Once a velocity is drawn, the axes menu is enabled.
    window_.action(MenuId::mnuaxes).setEnabled(true);
}

void VelocityCommands::redrawOriginMark()
{
    // The erased shaft crossed the origin mark: draw it again.
    const Session& s = window_.session();
    drawOriginCross(window_.surface(), originPoint(s.frame), s.colours.trajectory);
}

}  // namespace vortilo
