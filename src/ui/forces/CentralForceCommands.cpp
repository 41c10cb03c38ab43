/*
 * Implements the Newton and Coulomb central-force commands. Both go through runCommand, which
 * refuses a full force list and reruns a one-pass question sequence while it returns Restart, the
 * outcome of a wrong decimal separator. Each pass sets the law on the session's ForceModel, asks
 * its numbers, and appends a provisional force entry that drop removes on an empty or wrong
 * answer. It then checks the scale against the centre, marks the centre and stores the start force
 * through storeAndDraw. The previous law is given back only when the first question is left empty.
 */
#include "ui/forces/CentralForceCommands.h"

#include "forces/ForceLawSetup.h"
#include "forces/ForceListEditing.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/SceneVectors.h"
#include "render/scene/VectorDrawing.h"
#include "ui/forces/LawQuestions.h"
#include "ui/forces/VectorLabels.h"
#include "ui/shell/MainWindow.h"
#include <QAction>

namespace vortilo {

namespace {

// The prompts hold accented letters as UTF-8 literals, hence fromUtf8.
QString text(const char* s) { return QString::fromUtf8(s); }

// A typed number with the regional separator ("6,38E6" or "6.38E6").
QString regional(const char* withPoint, bool decimalComma)
{
    QString t = text(withPoint);
    // Only the point changes: "6.38E6" becomes "6,38E6" with the decimal comma, and the exponent
    // stays as it is.
    if (decimalComma) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

}  // namespace

CentralForceCommands::CentralForceCommands(MainWindow& window) : QObject(&window), window_(window)
{
    window.bind(MenuId::mnunewton, this, &CentralForceCommands::newton);
    window.bind(MenuId::mnucoulomb, this, &CentralForceCommands::coulomb);
}

void CentralForceCommands::showZeroForceLabels()
{
    // The strip shows a zero force and angle while the questions are asked.
    vectorlabels::showForce(window_, 0, 0, 0);
    window_.strip().setValue(StripSlot::Alpha, QStringLiteral("0"));
}

void CentralForceCommands::refuseScale(const QString& message)
{
    window_.dialogs().message(message, QStringLiteral("Echelle incorrecte"), MessageIcon::Warning);
    window_.newScene();
}

void CentralForceCommands::drawEntry(int index)
{
    Session& s = window_.session();
    ForceList& list = s.forceList;
    const QPointF o = originPoint(s.frame);
    // The force is applied at the frame's origin point, converted with the force scale and stored
    // on the entry before the drawing.
    list.at(index).pointX = o.x() * s.scales.force;
    list.at(index).pointY = o.y() * s.scales.force;
    Surface& surface = window_.surface();
    surface.setForeColour(s.colours.freehand);
    drawForce(surface, list, index, s.scales, s.frame);
    if (s.frame.hasOrigin()) drawOriginCross(surface, o, s.colours.trajectory);
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

// The entry of the force, appended before its questions; it takes its
// colour (and a pending one) only once they are answered.
int CentralForceCommands::appendEntry(const QString& name)
{
    Session& s = window_.session();
    // appendForce gets local copies, so whatever it does to them leaves the session's pending
    // colour and force colour untouched; storeAndDraw chooses the colour later.
    int noColour = -1;
    ColourNumber unusedColour = s.colours.force;
    return appendForce(s.forceList, name, noColour, unusedColour);
}

// The end of both commands: the entry's colour and its force at the start,
// the force scale fitted to it when it is the only force, then the drawing.
void CentralForceCommands::storeAndDraw(int index, VectorComponents force)
{
    Session& s = window_.session();
    ForceEntry& entry = s.forceList.at(index);
    entry.colour = static_cast<float>(
        takeNewForceColour(s.forceList, s.annotations.pendingColour, s.colours.force));
    entry.fx = force.x;
    entry.fy = force.y;
    // With a single force the scale is fitted to it; when other forces are listed, the existing
    // scale is kept.
    if (s.forceList.count == 1)
        changeForceScale(s.forceList, s.scales.force, centralForceScale(force, s.scales.force));
    lawquestions::showForceScale(window_);
    drawEntry(index);
}

// ---------------------------------------------------------------- Newton

void CentralForceCommands::newton()
{
    // The title is the one the full-list refusal shows.
    runCommand(QStringLiteral("Force de gravitation"), &CentralForceCommands::newtonOnce);
}

// Both commands: refused on a full list; a wrong separator starts again with
// the list as it was.
void CentralForceCommands::runCommand(const QString& title,
                                      Outcome (CentralForceCommands::*once)(ForceLaw))
{
    Session& s = window_.session();
    if (refuseFullForceList(window_.dialogs(), s.forceList, title)) return;
    // Read once before the loop, so every rerun restores the law in force before the command, not
    // one a previous pass set.
    const ForceLaw previousLaw = s.forces.law;
    // Empty body: the loop only reruns the pass; Done and Stopped both end it.
    while ((this->*once)(previousLaw) == Outcome::Restart) {
    }
}

CentralForceCommands::Outcome CentralForceCommands::newtonOnce(ForceLaw previousLaw)
{
    Session& s = window_.session();
    ForceModel& model = s.forces;
    using lawquestions::Answer;

    model.law = ForceLaw::Newton;
    showZeroForceLabels();
    lawquestions::showForceScale(window_);

    const Answer radius = lawquestions::askNumber(
        window_, QStringLiteral("Rayon de l'astre en m : "), QStringLiteral("Force de gravitation"),
        regional("6.38E6", s.decimalComma));
    // A wrong separator on the radius restarts the pass before any entry exists, so there is
    // nothing to remove.
    if (radius.status == Answer::WrongSeparator) return Outcome::Restart;
    if (radius.status != Answer::Value) {
        model.law = previousLaw;  // nothing was chosen
        return Outcome::Stopped;
    }
    model.bodyRadius = radius.value;

    const int index = appendEntry(QStringLiteral("Fg"));
    // Each later question is titled with the name stored on the entry.
    const QString name = s.forceList.at(index).name;
    const auto ask = [&](const char* prompt, const QString& proposed) {
        return lawquestions::askNumber(window_, text(prompt), name, proposed);
    };
    // Every failed answer after the entry exists goes through drop, which removes the entry and
    // turns a wrong separator into Restart.
    const auto drop = [&](Answer::Status status) {
        removeForce(s.forceList, index);
        return status == Answer::WrongSeparator ? Outcome::Restart : Outcome::Stopped;
    };

    const Answer mass = ask("Masse de l'astre en kg : ", regional("5.98E24", s.decimalComma));
    if (mass.status != Answer::Value) return drop(mass.status);
    // Only the product of the mass and G is kept, as the law constant.
    model.lawConstant = mass.value * kGravitationalConstant;
    // The proposed centre is below the origin: abscissa zero, ordinate -3E7 m.
    const Answer x = ask("abcisse du point central O en m : ", QStringLiteral("00E0"));
    if (x.status != Answer::Value) return drop(x.status);
    model.centreX = x.value;
    const Answer y = ask("ordonnée du point central O en m : ", QStringLiteral("-3E7"));
    if (y.status != Answer::Value) return drop(y.status);
    model.centreY = y.value;

    if (newtonScaleTooSmall(model.centreX, model.centreY, s.frame.metresPerUnit)) {
        refuseScale(QStringLiteral("Echelle trop petite : modifier l'échelle puis recommencer."));
        return Outcome::Stopped;
    }

    Surface& surface = window_.surface();
    if (model.centreX != 0 || model.centreY != 0) {
        surface.setForeColour(s.colours.freehand);
        drawCentreMark(surface, s.frame, model.centreX, model.centreY, s.colours.trajectory);
        // Centre in screen units: metres are divided by metresPerUnit and y is subtracted because
        // screen y grows downward. With origin (0, 0), centreY -3E7 and 1E5 m per unit, the centre
        // is at (0, 300), and a radius of 6.38E6 m draws a circle of radius 63.8.
        const QPointF centre((s.frame.originX + model.centreX) / s.frame.metresPerUnit,
                             (s.frame.originY - model.centreY) / s.frame.metresPerUnit);
        surface.circle(centre, model.bodyRadius / s.frame.metresPerUnit, s.colours.velocity);
    }

    // The start force comes from the law and the moving body's mass.
    storeAndDraw(index, newtonForceAtStart(model, s.params.mass));
    return Outcome::Done;
}

// ---------------------------------------------------------------- Coulomb

void CentralForceCommands::coulomb()
{
    runCommand(QStringLiteral("Fe"), &CentralForceCommands::coulombOnce);
}

CentralForceCommands::Outcome CentralForceCommands::coulombOnce(ForceLaw previousLaw)
{
    Session& s = window_.session();
    ForceModel& model = s.forces;
    using lawquestions::Answer;

    // Unlike Newton, Coulomb leaves the strip's labels as they are and draws no body circle.
    lawquestions::showForceScale(window_);
    model.law = ForceLaw::Coulomb;

    const int index = appendEntry(QStringLiteral("Fe"));
    const QString name = s.forceList.at(index).name;
    const auto ask = [&](const char* prompt, const QString& proposed) {
        return lawquestions::askNumber(window_, text(prompt), name, proposed);
    };
    const auto drop = [&](Answer::Status status) {
        removeForce(s.forceList, index);
        return status == Answer::WrongSeparator ? Outcome::Restart : Outcome::Stopped;
    };

    const Answer charge = ask("Charge centrale : ", regional("1.6E-19", s.decimalComma));
    if (charge.status != Answer::Value) {
        // On a wrong separator the law stays Coulomb for the rerun, which sets it again in any
        // case.
        if (charge.status != Answer::WrongSeparator) model.law = previousLaw;  // nothing chosen
        return drop(charge.status);
    }
    model.lawConstant = charge.value * kCoulombConstant;
    const Answer x = ask("abcisse du point central O en m : ", QStringLiteral("00E0"));
    if (x.status != Answer::Value) return drop(x.status);
    model.centreX = x.value;
    const Answer y = ask("ordonnée du point central O en m : ", QStringLiteral("00E0"));
    if (y.status != Answer::Value) return drop(y.status);
    model.centreY = y.value;

    if (coulombScaleTooLarge(model.centreX, model.centreY, s.frame.metresPerUnit)) {
        refuseScale(QStringLiteral("Echelle trop grande : modifier l'échelle puis recommencer."));
        return Outcome::Stopped;
    }

    if (model.centreX != 0 || model.centreY != 0) {
        Surface& surface = window_.surface();
        surface.setForeColour(s.colours.freehand);
        drawCentreMark(surface, s.frame, model.centreX, model.centreY, s.colours.trajectory);
    }

    // The start force comes from the law and the moving body's charge.
    storeAndDraw(index, coulombForceAtStart(model, s.params.charge));
    model.law = ForceLaw::Coulomb;
    return Outcome::Done;
}

}  // namespace vortilo
