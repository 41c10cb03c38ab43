/*
 * Runs the fluid and solid friction commands and the spring tension command. A friction command
 * runs in two halves. beginFriction asks for the name, keeps it in pending_ and shows the frame;
 * while the frame waits, the slider and box keep answer_ in step. The frame's OK checks the text,
 * clears pending_ and calls finishFriction, which sets the coefficient, erases the old vector,
 * draws the new one at the origin and records it in the session's special forces. A scene reset or
 * a new friction command drops a pending one, while the spring command asks all its questions at
 * once through lawquestions::askNumber.
 */
#include "ui/forces/FrictionCommands.h"

#include "forces/FieldTransitions.h"
#include "forces/ForceLawSetup.h"
#include "forces/ForceListEditing.h"
#include "render/Surface.h"
#include "render/scene/FrameDrawing.h"
#include "render/scene/VectorDrawing.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "ui/forces/FrictionFrame.h"
#include "ui/forces/LawQuestions.h"
#include "ui/forces/VectorLabels.h"
#include "ui/shell/MainWindow.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace vortilo {

namespace {

const char* const kFluidTitle = "Frottements fluides";
const char* const kSolidTitle = "Frottements solides";
const char* const kFrictionMessageTitle = "force de frottements";
const char* const kSpringTitle = "Tension";

QString text(const char* s) { return QString::fromUtf8(s); }

}  // namespace

FrictionCommands::FrictionCommands(MainWindow& window)
    : QObject(&window), window_(window), frame_(new FrictionFrame(window))
{
    window.bind(MenuId::mnufrottfluide, this, &FrictionCommands::fluid);
    window.bind(MenuId::mnufrottsolide, this, &FrictionCommands::solid);
    window.bind(MenuId::mnutensionressort, this, &FrictionCommands::spring);
    // For the Frottements menu id, the two friction items are enabled or disabled from the current
    // force model.
    window.bind(MenuId::mnufrottements, this, &FrictionCommands::refreshFrictionItems);

    // Both slider signals go to sliderChanged, so each new position rewrites the box and answer_.
    connect(frame_->slider(), &QScrollBar::valueChanged, this, &FrictionCommands::sliderChanged);
    connect(frame_->slider(), &QScrollBar::sliderMoved, this, &FrictionCommands::sliderChanged);
    connect(frame_->coefficientBox(), &QLineEdit::returnPressed, this,
            &FrictionCommands::coefficientEntered);
    connect(frame_->okButton(), &QPushButton::clicked, this, &FrictionCommands::confirmFriction);
    // A new scene (Nouveau, Ouvrir, Echelle...) drops a friction left waiting.
    connect(&window, &MainWindow::sceneReset, this, &FrictionCommands::abandonFriction);
}

void FrictionCommands::refreshFrictionItems()
{
    const ForceModel& model = window_.session().forces;
    window_.action(MenuId::mnufrottfluide).setEnabled(fluidFrictionAvailable(model));
    window_.action(MenuId::mnufrottsolide).setEnabled(solidFrictionAvailable(model));
}

// ---------------------------------------------------------------- drawing

void FrictionCommands::drawAtOrigin(VectorComponents f, const QString& name, ColourNumber colour)
{
    // A zero vector has no direction, so nothing is drawn or erased.
    if (f.x == 0 && f.y == 0) return;
    Surface& surface = window_.surface();
    surface.setForeColour(window_.session().colours.freehand);
    drawVector(surface, lawquestions::forceAtOrigin(window_.session(), f, name, colour));
}

void FrictionCommands::eraseAtOrigin(VectorComponents f, const QString& name)
{
    if (f.x == 0 && f.y == 0) return;
    // Erasing is built from the same origin, scale and zoom as drawing, so it must get the
    // components the vector was drawn with.
    eraseVector(window_.surface(), lawquestions::forceAtOrigin(window_.session(), f, name, 0));
}

void FrictionCommands::redrawOriginMark()
{
    const Session& s = window_.session();
    if (!s.frame.hasOrigin()) return;
    // Called after a vector is drawn from the origin, so the origin cross is drawn again over it;
    // nothing is drawn when the frame has no origin.
    drawOriginCross(window_.surface(), originPoint(s.frame), s.colours.trajectory);
}

// ---------------------------------------------------------------- frictions

bool FrictionCommands::available(Kind kind) const
{
    const ForceModel& model = window_.session().forces;
    return kind == Kind::Fluid ? fluidFrictionAvailable(model) : solidFrictionAvailable(model);
}

void FrictionCommands::fluid() { beginFriction(Kind::Fluid); }

void FrictionCommands::solid() { beginFriction(Kind::Solid); }

void FrictionCommands::beginFriction(Kind kind)
{
    Session& s = window_.session();
    // A friction command chosen again while the frame waits starts afresh.
    abandonFriction();
    if (!available(kind)) return;
    const QString title = text(kind == Kind::Fluid ? kFluidTitle : kSolidTitle);
    // An unavailable friction or a full force list ends the command before any question is asked.
    if (refuseFullForceList(window_.dialogs(), s.forceList, title)) return;
    lawquestions::showForceScale(window_);

    const QString proposed = kind == Kind::Fluid ? QStringLiteral("Ff") : QStringLiteral("Fs");
    const auto name = window_.dialogs().input(QStringLiteral("Nom de la force de frottements : "),
                                              title, proposed);
    // A cancelled or empty name leaves nothing pending, so the frame is not shown.
    if (!name || name->isEmpty()) return;

    // A zero coefficient is replaced by kProposedFriction in the model itself, before the box
    // shows it, even if the command is later abandoned.
    if (s.forces.frictionCoefficient == 0) s.forces.frictionCoefficient = kProposedFriction;
    answer_ = formatNumber(s.forces.frictionCoefficient, QString(), s.decimalComma);
    pending_ = Pending{kind, *name};

    frame_->coefficientBox()->setText(answer_);
    {
        // Blocked so that sliderChanged does not overwrite answer_ with the slider's two-decimal
        // text; the box keeps the coefficient's full text.
        const QSignalBlocker block(frame_->slider());
        frame_->slider()->setValue(frictionSliderPosition(s.forces.frictionCoefficient));
    }
    frame_->place();
    frame_->show();
    frame_->raise();
    frame_->coefficientBox()->setFocus();
}

void FrictionCommands::sliderChanged(int position)
{
    // One slider step is 0.01: position 37 gives 0.37, written with two decimals.
    answer_ =
        formatNumber(position / 100.0, QStringLiteral("#0.00"), window_.session().decimalComma);
    frame_->coefficientBox()->setText(answer_);
}

// Returns true when the text may be applied, leaving it, or an empty answer, in answer_. On false
// the box, answer_ and slider go back to the model's coefficient, so a refused text never reaches
// OK.
bool FrictionCommands::acceptEntry(const QString& typed)
{
    Session& s = window_.session();
    Dialogs& dialogs = window_.dialogs();
    const QString current = formatNumber(s.forces.frictionCoefficient, QString(), s.decimalComma);
    auto refuse = [&] {
        answer_ = current;
        frame_->coefficientBox()->setText(current);
        // The slider shows the same coefficient as the box.
        const QSignalBlocker block(frame_->slider());
        frame_->slider()->setValue(frictionSliderPosition(s.forces.frictionCoefficient));
        return false;
    };
    // The separator check shows its own message, so only the restore is needed here.
    if (!checkDecimalSeparator(dialogs, typed, s.decimalComma)) return refuse();

    double value = 0;
    switch (classifyFrictionEntry(typed, s.decimalComma, &value)) {
    case FrictionEntry::Empty:
        // An empty coefficient means no friction: "OK" then removes it.
        answer_.clear();
        return true;
    case FrictionEntry::NotANumber: reportError(dialogs, errors::TypeMismatch); return refuse();
    case FrictionEntry::TooLarge:
        dialogs.message(QStringLiteral("Coefficient de frottements trop grand"),
                        QStringLiteral("Expression numérique"), MessageIcon::Warning);
        return refuse();
    case FrictionEntry::Negative:
        // A negative coefficient would drive the mobile instead of braking it.
        dialogs.message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"),
                        MessageIcon::Warning);
        return refuse();
    case FrictionEntry::Accepted: break;
    }
    answer_ = typed.trimmed();
    // Moving the slider shows its own value, as the scroll bar always did.
    frame_->slider()->setValue(frictionSliderPosition(value));
    return true;
}

void FrictionCommands::coefficientEntered() { acceptEntry(frame_->coefficientBox()->text()); }

void FrictionCommands::confirmFriction()
{
    // A value typed without Enter is the one the user sees: check it too.
    const QString typed = frame_->coefficientBox()->text();
    // A text equal to answer_ was already checked by Enter or comes from the slider, so it is not
    // checked twice. A refused text keeps the frame open and the command pending.
    if (typed != answer_ && !acceptEntry(typed)) return;
    frame_->hide();
    if (!pending_) return;
    const Pending pending = *pending_;
    // pending_ is cleared before finishing, so waiting() is already false while finishFriction
    // runs.
    pending_.reset();
    finishFriction(pending);
}

void FrictionCommands::abandonFriction()
{
    pending_.reset();
    answer_.clear();
    frame_->hide();
}

void FrictionCommands::finishFriction(const Pending& pending)
{
    Session& s = window_.session();
    ForceModel& model = s.forces;
    SpecialForces& special = s.specialForces;
    const bool fluidKind = pending.kind == Kind::Fluid;

    // A central force, B or the pendulum chosen while the frame waited: this
    // friction has no meaning any more.
    if (!available(pending.kind)) return;

    // An empty answer gives a coefficient of 0, and so does a text that fails to parse. Both
    // return before any vector is erased or drawn.
    const auto k = answer_.isEmpty() ? std::optional<double>(0.0)
                                     : parseNumber(answer_, s.decimalComma);
    model.frictionCoefficient = k.value_or(0);
    if (answer_.isEmpty() || !k) return;

    VectorComponents f = fluidKind ? fluidFrictionAtStart(*k, s.initialVelocity)
                                   : solidFrictionAtStart(*k, s.initialVelocity);
    // The model's friction kind is chosen before the vector's size is checked.
    if (fluidKind)
        selectFluidFriction(model);
    else
        selectSolidFriction(model);

    const QString title = text(kFrictionMessageTitle);
    const double limit = 39 * s.scales.force;
    // Example: with a force scale of 0.5 the limit is 19.5. A starting friction of (3, 4) is under
    // it on both axes, so it is stored and drawn as a zero vector; only fluid friction shows the
    // message.
    if (std::abs(f.x) < limit && std::abs(f.y) < limit) {
        if (fluidKind)
            window_.dialogs().message(
                QStringLiteral("Tracé de la force impossible (hors échelle) "), title,
                MessageIcon::Warning);
        f = {0, 0};
    }

    // Both names may not be the same: deleting by name must find one force.
    QString& otherName = fluidKind ? special.solidName : special.fluidName;
    if (otherName == pending.name) otherName.clear();
    // The previous vector of the same kind is erased with its stored name and components before
    // these are replaced.
    if (fluidKind)
        eraseAtOrigin({special.fluidX, special.fluidY}, special.fluidName);
    else
        eraseAtOrigin({special.solidX, special.solidY}, special.solidName);

    // When frictionScaleChange gives a new scale, changeForceScale applies it to the force list.
    // The scale label is refreshed and the message shown before the new vector is drawn.
    if (const auto scale = frictionScaleChange(f, s.scales.force)) {
        changeForceScale(s.forceList, s.scales.force, *scale);
        lawquestions::showForceScale(window_);
        window_.dialogs().message(QStringLiteral("Modification de l'échelle des forces"), title,
                                  MessageIcon::Warning);
    }

    const ColourNumber colour =
        takeNewForceColour(s.forceList, s.annotations.pendingColour, s.colours.force);
    setSpecialForceColour(s.forceList, colour);
    drawAtOrigin(f, pending.name, colour);
    redrawOriginMark();
    if (fluidKind) {
        special.fluidName = pending.name;
        special.fluidX = f.x;
        special.fluidY = f.y;
    } else {
        special.solidName = pending.name;
        special.solidX = f.x;
        special.solidY = f.y;
    }
    window_.redrawScene();
}

// ---------------------------------------------------------------- spring

void FrictionCommands::spring()
{
    Session& s = window_.session();
    ForceModel& model = s.forces;
    const QString title = text(kSpringTitle);
    if (refuseFullForceList(window_.dialogs(), s.forceList, title)) return;
    // The model is copied once. Each round, and a cancelled name, restore only its law and
    // friction kind, so constants and centre coordinates already answered stay in the model.
    const ForceModel previous = model;
    using lawquestions::Answer;

    // A wrong separator starts the command again from the name.
    for (;;) {
        model.law = previous.law;
        model.frictionKind = previous.frictionKind;
        // The spring law is selected before the name is asked, keeping whatever friction was
        // already chosen.
        selectLawKeepingFriction(model, ForceLaw::Spring);
        lawquestions::showForceScale(window_);
        const auto name = window_.dialogs().input(QStringLiteral("Nom de la tension du ressort : "),
                                                  title, QStringLiteral("T"));
        if (!name || name->isEmpty()) {
            // Nothing was chosen: the law in force stays.
            model.law = previous.law;
            model.frictionKind = previous.frictionKind;
            return;
        }

        // Each question writes into the model only when it gets a number; its status decides
        // whether the next one is asked.
        const auto ask = [&](const char* prompt, const QString& proposed, double& into) {
            const Answer a = lawquestions::askNumber(window_, text(prompt), *name, proposed);
            if (a.status == Answer::Value) into = a.value;
            return a.status;
        };
        Answer::Status status =
            ask("Raideur du ressort k en N/m : ",
                formatNumber(model.lawConstant, QStringLiteral("##0.0"), s.decimalComma),
                model.lawConstant);
        if (status == Answer::Value)
            status = ask("abcisse de la position d'équilibre O en m : ",
                         formatNumber(model.centreX, QStringLiteral("00E-0"), s.decimalComma),
                         model.centreX);
        if (status == Answer::Value)
            status = ask("ordonnée de la position d'équilibre O en m : ",
                         formatNumber(model.centreY, QStringLiteral("00E-0"), s.decimalComma),
                         model.centreY);
        // A wrong separator at any of the three questions goes back to the name. An empty or
        // non-numeric answer ends the command with the spring law selected and the earlier answers
        // kept.
        if (status == Answer::WrongSeparator) continue;
        if (status != Answer::Value) return;

        Surface& surface = window_.surface();
        // A centre at the origin gets no mark, since the origin has its own cross.
        if (model.centreX != 0 || model.centreY != 0) {
            surface.setForeColour(s.colours.freehand);
            drawCentreMark(surface, s.frame, model.centreX, model.centreY, s.colours.trajectory);
        }
        SpecialForces& special = s.specialForces;
        // The old tension is erased before the new one is checked, so a refused tension leaves
        // none on screen either.
        eraseAtOrigin({special.springX, special.springY}, special.springName);
        const ColourNumber colour =
            takeNewForceColour(s.forceList, s.annotations.pendingColour, s.colours.force);

        const VectorComponents t = springTensionAtStart(model);
        if (springTensionUndrawable(t, s.scales.force)) {
            window_.dialogs().message(QStringLiteral("Tracé du vecteur force impossible"),
                                      QStringLiteral("Tension d'un ressort"), MessageIcon::Warning);
            // The erased tension no longer matches the spring: it is not kept.
            // The spring keeps the new name, by which "Supprimer" removes it.
            special.springName = *name;
            special.springX = special.springY = 0;
            return;
        }
        setSpecialForceColour(s.forceList, colour);
        drawAtOrigin(t, *name, colour);
        surface.setFont(labelFont());
        // The origin cross is drawn again over the start of the tension just drawn.
        redrawOriginMark();
        special.springName = *name;
        special.springX = t.x;
        special.springY = t.y;
        if (s.frame.zoomFactor == 8) window_.redrawScene();
        return;
    }
}

}  // namespace vortilo
