/*
 * Runs the force menu commands: adding a force by naming it and then dragging it on the canvas,
 * modifying it through the shared modify frame, moving its point by a drag, deleting it, and
 * showing the table or the define menu. Forces are addressed by 1-based indices into the session's
 * force list, with 0 meaning none, as findForce returns for an unknown name. Three fields carry
 * state between a command and its later callback: unfinished_ is the entry appended by add() that
 * still awaits its drag, selected_ is the force picked for modify or move, and forceMagnitude_ is
 * the magnitude shown beside the session's vector angle. Each menu command first calls
 * dropUnfinishedEntry, so an add that never got its drag leaves no empty entry behind.
 */
#include "ui/forces/ForceCommands.h"

#include "forces/ForceListEditing.h"
#include "forces/ForceVectorRules.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/SceneVectors.h"
#include "render/scene/VectorDrawing.h"
#include "shell/AppError.h"
#include "simulation/ForceLaws.h"
#include "ui/forces/ForceTable.h"
#include "ui/forces/ModifyFrame.h"
#include "ui/forces/VectorLabels.h"
#include "ui/frame/FrameCommands.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace vortilo {

namespace {

// Unit label passed to every showScale call for the force scale.
const QString kUnit = QStringLiteral("N");

}  // namespace

// Wires the menu items, the two canvas gestures and the modify frame's callbacks. The gestures
// keep a reference back to this object and are registered by address, so they live as members.
ForceCommands::ForceCommands(MainWindow& window, CanvasInteraction& canvas,
                             ModifyFrame& modifyFrame, FrameCommands& frameCommands)
    : QObject(&window), window_(window), canvas_(canvas), modifyFrame_(modifyFrame),
      frameCommands_(frameCommands), addGesture_(*this), moveGesture_(*this)
{
    window.bind(MenuId::mnuajout, this, &ForceCommands::add);
    window.bind(MenuId::mnumodif, this, &ForceCommands::modify);
    window.bind(MenuId::mnudeplaceforce, this, &ForceCommands::move);
    window.bind(MenuId::mnusuppr, this, &ForceCommands::remove);
    window.bind(MenuId::mnuaffichforce, this, &ForceCommands::showTable);
    window.bind(MenuId::mnudefinforce, this, &ForceCommands::openDefineMenu);
    // After a scene reset neither index may keep pointing into the force list as it was before the
    // reset.
    connect(&window, &MainWindow::sceneReset, this, [this] {
        selected_ = 0;
        unfinished_ = 0;
        forceMagnitude_ = 0;
    });

    // add() and move() arm these pointer flags, and the canvas sends that drag to the matching
    // gesture.
    canvas.addHandler(PointerFlag::Force, &addGesture_);
    canvas.addHandler(PointerFlag::ForceDrag, &moveGesture_);

    modifyFrame.setTarget(
        ModifyTarget::Force,
        {[this] {
             ModifyFrame& f = modifyFrame_;
             f.valueBox()->setText(vectorlabels::valueText(window_, forceMagnitude_));
             f.angleBox()->setText(
                 vectorlabels::angleText(window_, window_.session().vectorEdit.vectorAngle));
         },
         [this] { acceptModification(); }});
}

// ---------------------------------------------------------------- helpers

void ForceCommands::showForceLabels(VectorComponents v, double angle)
{
    vectorlabels::showForce(window_, v.x, v.y, angle);
}

void ForceCommands::eraseForce(int i)
{
    const Session& s = window_.session();
    Surface& surface = window_.surface();
    vortilo::eraseForce(surface, s.forceList, i, s.scales, s.frame);
    surface.setForeColour(0);
}

void ForceCommands::drawForce(int i)
{
    const Session& s = window_.session();
    Surface& surface = window_.surface();
    surface.setFont(labelFont());
    surface.setForeColour(s.colours.freehand);
    vortilo::drawForce(surface, s.forceList, i, s.scales, s.frame);
}

// Removes an entry only if it is still the last one and both its components are zero, meaning no
// release ever filled it. Example: add() names "P" as entry 3 of 3, then Modifier is chosen before
// any drag, so entry 3 goes and the count drops to 2. Clearing forceMode also disarms the add
// gesture.
void ForceCommands::dropUnfinishedEntry()
{
    // An "Ajouter" whose drag never came leaves a named entry with no vector:
    // it would block its name and be saved with the scene.
    canvas_.modes().forceMode = false;
    ForceList& list = window_.session().forceList;
    if (unfinished_ > 0 && unfinished_ == list.count && list.at(unfinished_).fx == 0 &&
        list.at(unfinished_).fy == 0)
        removeForce(list, unfinished_);
    unfinished_ = 0;
}

// Returns the index of the typed name, or 0 when the prompt is cancelled, left empty or names no
// force. Only the unknown-name case shows a warning. The last force's name is offered as the
// default.
int ForceCommands::askForce(const QString& prompt, const QString& title)
{
    const ForceList& list = window_.session().forceList;
    const auto answer = window_.dialogs().input(prompt, title, lastForceName(list));
    if (!answer || answer->isEmpty()) return 0;
    const int i = findForce(list, *answer);
    if (i == 0)
        window_.dialogs().message(QStringLiteral("Nom de force inconnu"), title,
                                  MessageIcon::Warning);
    return i;
}

// Any AppError from recomputing the acceleration is dropped here.
void ForceCommands::recomputeBaseAcceleration()
{
    // A mass that cannot divide is refused by the run itself when it starts.
    try {
        prepareBaseAcceleration(window_.session());
    } catch (const AppError&) {
    }
}

// ---------------------------------------------------------------- Ajouter

void ForceCommands::add()
{
    Session& s = window_.session();
    ForceList& list = s.forceList;
    // Runs first, so the full-list check and the duplicate-name check below see the list without a
    // stale empty entry.
    dropUnfinishedEntry();
    if (refuseFullForceList(window_.dialogs(), list, QStringLiteral("Nom"))) return;
    clearBalanceModes(s.balance);
    hideForceTable(window_);
    // The box takes a scale only for the force about to be drawn: it opens
    // once that force is named.
    const bool scaleFree = !s.scales.forceScaleSet && list.count == 0;
    vectorlabels::showScale(window_, s.scales.force, kUnit, false);
    showForceLabels({0, 0}, 0);

    const auto answer = window_.dialogs().input(QStringLiteral("Nom de la force :"),
                                                QStringLiteral("Nom"), QStringLiteral("P"));
    QString name = answer.value_or(QString());
    if (!name.isEmpty() && findForce(list, name) != 0) {
        window_.dialogs().message(QStringLiteral("Nom de force déjà utilisé"),
                                  QStringLiteral("Ajout force"), MessageIcon::Warning);
        name.clear();
    }
    // The mode is armed only for a named force: a drag after a cancelled name
    // would otherwise overwrite the last force of the list.
    if (name.isEmpty()) return;

    // The new entry's index is kept. The gestures require it to still equal list.count before they
    // touch it.
    unfinished_ = appendForce(list, name, s.annotations.pendingColour, s.colours.force);
    canvas_.arm(PointerFlag::Force);
    vectorlabels::setScaleEnabled(window_, scaleFree);
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::ForceAdd));
    // Adding a force may change the active force law.
    s.forces.law = lawAfterAddingForce(s.forces.law);
}

QString ForceCommands::AddGesture::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::ForceAdd);
}

// Draws the rubber band and updates the labels while dragging. The guard makes the drag do nothing
// once the pending entry is gone or is no longer last. Components come from anchor to clamped
// pointer at the current scale, and the magnitude is their hypotenuse, e.g. (3, 4) gives 5.
void ForceCommands::AddGesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    const ForceList& list = s.forceList;
    const int i = owner_.unfinished_;
    if (i < 1 || i != list.count) return;
    const double scale = s.scales.force;
    vectorlabels::showScale(w, scale, kUnit, false);
    QPointF at = event.at;
    canvas.clampToArea(at);
    canvas.rubberLine(at, static_cast<ColourNumber>(list.at(i).colour));

    const VectorComponents v = componentsFromDrag(canvas.gesture().anchor, at, scale);
    owner_.forceMagnitude_ = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    owner_.showForceLabels(v, s.vectorEdit.vectorAngle);
}

// forceMode and unfinished_ are cleared on every release, so the add mode ends whatever the checks
// below decide.
void ForceCommands::AddGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    canvas.modes().forceMode = false;
    const int i = owner_.unfinished_;
    owner_.unfinished_ = 0;
    QPointF at = event.at;
    canvas.clampToArea(at);
    if (i < 1 || i != w.session().forceList.count) return;
    owner_.finishRelease(canvas.gesture().anchor, at);
    // The canvas leaves the prompt to this gesture; the mode is over.
    w.restoreDefaultPrompt();
}

// The caller has checked that the pending entry is the last one, so count is its index. The
// application point is stored in scaled units, the scale times the anchor's canvas coordinates,
// which is the same convention MoveGesture::release uses.
void ForceCommands::finishRelease(QPointF anchor, QPointF at)
{
    Session& s = window_.session();
    ForceList& list = s.forceList;
    const int i = list.count;
    const double scale = s.scales.force;
    const VectorComponents v = componentsFromDrag(anchor, at, scale);
    ForceEntry& force = list.at(i);
    force.fx = v.x;
    force.fy = v.y;
    force.pointX = scale * anchor.x();
    force.pointY = scale * anchor.y();

    // The band ended at the last move; the force ends at the release.
    Surface& surface = window_.surface();
    // Paints the last rubber band in the background colour, from the anchor to the last move's
    // end, before the final vector is drawn.
    surface.line(anchor, canvas_.gesture().dragEnd, surface.backColour());
    // A zero-length drag gives no vector, so the named entry is removed again.
    if (v.x == 0 && v.y == 0) {
        removeForce(list, i);
        return;
    }
    forceMagnitude_ = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    VectorDrawing drawing = forceVector(list, i, s.scales, s.frame);
    if (tooShortToKeep(v, scale)) {
        // Kept in the list, drawn as a bare shaft.
        drawing.label.clear();
        drawing.head = false;
    }
    surface.setFont(labelFont());
    surface.setForeColour(s.colours.freehand);
    drawVector(surface, drawing);
    if (s.frame.zoomFactor == 8) window_.redrawScene();
    vectorlabels::setScaleEnabled(window_, false);

    // For a weight the magnitude question comes first. The direction question is asked only if the
    // first was not cancelled, and cancelling either one deletes the new force.
    if (!isWeightName(list.at(i).name)) return;
    const double mass = s.params.mass, gravity = s.params.gravity;
    if (!askWeightQuestion(weightMagnitudeQuestion(v, mass, gravity, s.decimalComma),
                           kWeightMagnitudeTitle))
        return;
    askWeightQuestion(weightDirectionQuestion(v, s.decimalComma), kWeightDirectionTitle);
}

// Returns true when there is nothing to ask or the answer is not Cancel. On Cancel it removes the
// newest force and redraws the scene, then returns false.
bool ForceCommands::askWeightQuestion(const std::optional<QString>& question, const QString& title)
{
    if (!question) return true;
    const MessageAnswer answer = window_.dialogs().message(
        *question, title, MessageIcon::Information, MessageButtons::OkCancel);
    if (answer != MessageAnswer::Cancel) return true;
    dropLastForce();
    return false;
}

// Relies on the force just added being last in the list, which holds right after finishRelease.
void ForceCommands::dropLastForce()
{
    ForceList& list = window_.session().forceList;
    removeForce(list, list.count);
    window_.redrawScene();
}

// ---------------------------------------------------------------- Modifier

void ForceCommands::modify()
{
    Session& s = window_.session();
    dropUnfinishedEntry();
    window_.surface().setFont(labelFont());
    vectorlabels::setScaleEnabled(window_, false);
    hideForceTable(window_);
    // With an empty list there is nothing to pick, so no prompt appears.
    if (s.forceList.count <= 0) return;
    clearBalanceModes(s.balance);
    const int i =
        askForce(QStringLiteral("Nom de la force à modifier : "), QStringLiteral("Modification"));
    if (i == 0) return;
    // Kept for acceptModification, which runs later from the frame's OK button.
    selected_ = i;
    openFrame(i);
}

// Works out magnitude and angle from the stored components, e.g. (0, -9.8) gives magnitude 9.8,
// and opens the frame prefilled with them. It is also reused to reopen the frame after badly typed
// components.
void ForceCommands::openFrame(int i)
{
    Session& s = window_.session();
    const VectorComponents v = forceComponents(s.forceList, i);
    forceMagnitude_ = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    showForceLabels(v, s.vectorEdit.vectorAngle);
    modifyFrame_.open(ModifyTarget::Force, QStringLiteral("Modification de la force"),
                      vectorlabels::valueText(window_, forceMagnitude_),
                      vectorlabels::angleText(window_, s.vectorEdit.vectorAngle));
}

// Checks the value, then the angle (limit 360). On failure the frame gets the previous texts back
// as fallback. Only then does it convert the polar input to components.
void ForceCommands::acceptModification()
{
    Session& s = window_.session();
    ForceList& list = s.forceList;
    ModifyFrame& frame = modifyFrame_;
    const int i = selected_;
    if (i < 1 || i > list.count) {
        // The force went away while the frame was open.
        frame.hide();
        return;
    }
    const double value = frame.readValue();
    const double angle = frame.readAngle();
    if (!frame.checkValue(value, vectorlabels::valueText(window_, forceMagnitude_))) return;
    if (!frame.checkAngle(angle, 360, vectorlabels::angleText(window_, s.vectorEdit.vectorAngle)))
        return;
    forceMagnitude_ = value;
    s.vectorEdit.vectorAngle = angle;
    frame.hide();

    VectorComponents v = componentsFromPolar(value, angle);
    const double theta = s.frame.axisAngle;
    // In coordinate mode the components are typed directly. When the axes are turned, the current
    // components are shown in the turned axes and the typed ones are turned back to world axes.
    // Cancelling either prompt returns with the force unchanged.
    if (frame.usesCoordinates()) {
        const QString title = QStringLiteral("Coordonnées");
        const VectorComponents current = forceComponents(list, i);
        const VectorComponents shown = theta == 0 ? current : rotatedComponents(current, theta);
        const auto x = frame.askComponent(
            theta == 0 ? QStringLiteral("Fx : ") : QStringLiteral("F'x : "), title, shown.x);
        if (!x) return;
        const auto y = frame.askComponent(
            theta == 0 ? QStringLiteral("Fy : ") : QStringLiteral("F'y : "), title, shown.y);
        if (!y) return;
        const VectorComponents typed{*x, *y};
        const bool good = theta == 0 ? acceptableWorldComponents(typed)
                                     : acceptableTurnedComponents(typed);
        if (!good) {
            window_.dialogs().message(theta == 0 ? QStringLiteral("Réessayer : saisie incorrecte.")
                                                 : QStringLiteral("Réessayer"),
                                      QStringLiteral("Saisie incorrecte"), MessageIcon::Warning);
            // An unacceptable pair reopens the frame with the force's current values.
            openFrame(i);
            return;
        }
        v = theta == 0 ? typed : fromTurnedComponents(typed, theta);
    }

    const double oldScale = s.scales.force;
    // The scale may change to fit the new vector. The last argument says whether this is the only
    // force in the list.
    const double scale = forceScaleAfterModification(v, oldScale, list.count == 1);
    // Refused before anything changes: the force keeps its value and drawing.
    if (longerThanTenCentimetres(v, scale)) {
        window_.dialogs().message(QStringLiteral("Tracé de la force impossible (hors échelle) "),
                                  QStringLiteral("Modification de force"), MessageIcon::Warning);
        return;
    }

    // Erasing has to use the entry's old components and point, so it runs before they are
    // overwritten.
    eraseForce(i);
    ForceEntry& force = list.at(i);
    force.fx = v.x;
    force.fy = v.y;
    // The point was stored at the old scale, so rescaledPoint converts it to the new one along
    // with the scale change.
    const QPointF point = rescaledPoint(QPointF(force.pointX, force.pointY), oldScale, scale);
    force.pointX = point.x();
    force.pointY = point.y();
    s.scales.force = scale;
    vectorlabels::showScale(window_, scale, kUnit, false);
    forceMagnitude_ = std::hypot(v.x, v.y);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    showForceLabels(v, s.vectorEdit.vectorAngle);
    drawForce(i);
    // The erased shaft may have crossed the origin mark.
    if (s.frame.hasOrigin())
        drawOriginCross(window_.surface(), originPoint(s.frame), s.colours.trajectory);
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

// ---------------------------------------------------------------- Déplacer

void ForceCommands::move()
{
    Session& s = window_.session();
    dropUnfinishedEntry();
    window_.surface().setFont(labelFont());
    vectorlabels::setScaleEnabled(window_, false);
    // With an empty list there is nothing to move.
    if (s.forceList.count <= 0) return;
    clearBalanceModes(s.balance);
    const int i =
        askForce(QStringLiteral("Nom de la force à déplacer : "), QStringLiteral("Déplacement"));
    if (i == 0) return;
    selected_ = i;
    const VectorComponents v = forceComponents(s.forceList, i);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    showForceLabels(v, s.vectorEdit.vectorAngle);
    // The move alone: a drawing mode left on would also commit its object on
    // the same release.
    canvas_.arm(PointerFlag::ForceDrag);
    window_.setStatusPrompt(pointerPrompt(PointerPrompt::ForceMove));
}

QString ForceCommands::MoveGesture::prompt(const PointerMode&) const
{
    return pointerPrompt(PointerPrompt::ForceMove);
}

// Clears the drag flag first. Then it checks that selected_ still names a force, because remove()
// may have shifted or ended it. The new point is the scale times the clamped release position.
void ForceCommands::MoveGesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    canvas.modes().forceDragActive = false;
    const int i = owner_.selected_;
    if (i < 1 || i > s.forceList.count) return;
    QPointF at = event.at;
    canvas.clampToArea(at);
    owner_.eraseForce(i);
    ForceEntry& force = s.forceList.at(i);
    force.pointX = s.scales.force * at.x();
    force.pointY = s.scales.force * at.y();
    owner_.drawForce(i);
    if (s.frame.zoomFactor == 8) w.redrawScene();
}

// ---------------------------------------------------------------- Supprimer

void ForceCommands::remove()
{
    Session& s = window_.session();
    ForceList& list = s.forceList;
    dropUnfinishedEntry();
    window_.setCommandCode(53);
    vectorlabels::setScaleEnabled(window_, false);
    hideForceTable(window_);
    clearBalanceModes(s.balance);
    const QString title = QStringLiteral("Suppression");
    const auto answer = window_.dialogs().input(QStringLiteral("Nom de la force à supprimer : "),
                                                title, lastForceName(list));
    if (!answer || answer->isEmpty()) return;
    const QString name = *answer;

    // Special forces are checked before the list: spring, solid friction and fluid friction, each
    // held as a name and components in SpecialForces.
    SpecialForces& sp = s.specialForces;
    // A special force already deleted keeps its name: a force of the list
    // named alike would otherwise never be deletable.
    const bool listed = findForce(list, name) != 0;
    // A name matches a special force if that force still has non-zero components, or if no list
    // entry shares the name. Example: a spring "T" already zeroed while the list holds "T" does
    // not match, so the list entry is deleted instead.
    const auto isSpecial = [&](const QString& special, double x, double y) {
        return !special.isEmpty() && name == special && (x != 0 || y != 0 || !listed);
    };
    // Deleting the spring zeros its components and the law constant. Deleting either friction
    // zeros its components and the friction coefficient.
    if (isSpecial(sp.springName, sp.springX, sp.springY)) {
        sp.springX = sp.springY = 0;
        s.forces.lawConstant = 0;
        window_.redrawScene();
        return;
    }
    for (auto [special, x, y] : {std::tuple{&sp.solidName, &sp.solidX, &sp.solidY},
                                 std::tuple{&sp.fluidName, &sp.fluidX, &sp.fluidY}}) {
        if (!isSpecial(*special, *x, *y)) continue;
        *x = *y = 0;
        s.forces.frictionCoefficient = 0;
        window_.redrawScene();
        return;
    }

    const int i = findForce(list, name);
    if (i == 0) {
        window_.dialogs().message(QStringLiteral("Nom de force inconnu"), title,
                                  MessageIcon::Warning);
        return;
    }
    const VectorComponents v = forceComponents(list, i);
    s.vectorEdit.vectorAngle = angleOf(v.x, v.y);
    showForceLabels(v, s.vectorEdit.vectorAngle);
    eraseForce(i);
    // The entry of a central force ("Fg" of Newton, "Fe" of Coulomb) takes
    // its law's constant with it; deleting any other force leaves a spring or
    // a central force acting as it is drawn and listed.
    const ForceLaw law = s.forces.law;
    if ((law == ForceLaw::Newton && name == QLatin1String("Fg")) ||
        (law == ForceLaw::Coulomb && name == QLatin1String("Fe")))
        s.forces.lawConstant = 0;
    removeForce(list, i);
    // The erased shaft may have crossed the origin mark.
    if (s.frame.hasOrigin())
        drawOriginCross(window_.surface(), originPoint(s.frame), s.colours.trajectory);
    // A pending move follows its force down the list, or ends with it.
    PointerMode& modes = canvas_.modes();
    // Example: selected_ is 4 and force 2 is deleted, so selected_ becomes 3. If the selected
    // force itself is deleted, the move it was waiting for is cancelled.
    if (selected_ == i) {
        selected_ = 0;
        modes.forceDragActive = false;
    } else if (selected_ > i) {
        --selected_;
    }
    // The list changed, so the base acceleration is worked out again. A failure here is ignored.
    recomputeBaseAcceleration();
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

// ---------------------------------------------------------------- Afficher, Définir

void ForceCommands::showTable()
{
    // The table is shown only after any abandoned add has been dropped, so it never lists an empty
    // entry.
    dropUnfinishedEntry();
    showForceTable(window_, canvas_, frameCommands_);
}

void ForceCommands::openDefineMenu()
{
    dropUnfinishedEntry();
    // The scale box is editable only while no force scale has been set.
    vectorlabels::setScaleEnabled(window_, !window_.session().scales.forceScaleSet);
    hideForceTable(window_);
}

}  // namespace vortilo
