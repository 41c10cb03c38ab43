/*
 * Implements the field commands: uniform and inclined gravity, an electric field drawn with the
 * pointer or typed in the modify frame, a magnetic field set with the magnetic frame's buttons or
 * typed, and their removal. Each command erases the old symbol, updates the session's ForceModel
 * and field settings through the FieldTransitions functions, takes any pending colour and draws
 * the new symbol. The electric field is drawn by the nested Gesture, registered with the canvas
 * under the Field pointer flag. The magnetic and modify frames narrow the label strip; stripWidth_
 * keeps its former width until restoreStrip gives it back.
 */
#include "ui/forces/FieldCommands.h"

#include "forces/FieldTransitions.h"
#include "render/Surface.h"
#include "render/scene/FieldSymbols.h"
#include "render/scene/SceneVectors.h"
#include "render/scene/VectorDrawing.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "ui/forces/MagneticFrame.h"
#include "ui/forces/ModifyFrame.h"
#include "ui/forces/VectorLabels.h"
#include "ui/scene/canvas/CanvasInteraction.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellStyle.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// One screen unit stands for this many m/s², so g = 9.81 is drawn about 1.96 cm long.
constexpr double kSymbolScale = 5.0 / kUnitsPerCentimetre;  // 1 cm for 5 m/s^2
const char* const kGravityUnit = "m/s2";

// Every strip value follows the session's decimal separator.
QString fixed(const Session& s, double v, const char* pattern)
{
    return formatNumber(v, QString::fromUtf8(pattern), s.decimalComma);
}

}  // namespace

FieldCommands::FieldCommands(MainWindow& window, CanvasInteraction& canvas,
                             ModifyFrame& modifyFrame, MagneticFrame& magneticFrame)
    : QObject(&window), window_(window), canvas_(canvas), modifyFrame_(modifyFrame),
      gesture_(*this), magneticFrame_(&magneticFrame)
{
    window.bind(MenuId::mnug, this, &FieldCommands::gravity);
    window.bind(MenuId::mnugsinalpha, this, &FieldCommands::inclinedGravity);
    window.bind(MenuId::mnue, this, &FieldCommands::electric);
    window.bind(MenuId::mnub, this, &FieldCommands::magnetic);
    window.bind(MenuId::mnumodifE, this, &FieldCommands::modifyElectric);
    window.bind(MenuId::mnumodifB, this, &FieldCommands::modifyMagnetic);
    window.bind(MenuId::mnuchampsuppr, this, &FieldCommands::removeFields);

    // The six buttons act on the field while the frame is open; only OK confirms it and closes the
    // frame.
    MagneticFrame* b = magneticFrame_;
    connect(b->plusButton(), &QPushButton::clicked, this, &FieldCommands::increaseB);
    connect(b->minusButton(), &QPushButton::clicked, this, &FieldCommands::decreaseB);
    connect(b->directionButton(), &QPushButton::clicked, this, &FieldCommands::reverseB);
    connect(b->timesTenButton(), &QPushButton::clicked, this, &FieldCommands::multiplyStep);
    connect(b->byTenButton(), &QPushButton::clicked, this, &FieldCommands::divideStep);
    connect(b->okButton(), &QPushButton::clicked, this, &FieldCommands::confirmB);
    // A press on the canvas hides the frame without applying it: the strip
    // must not stay narrowed.
    connect(b, &MagneticFrame::hidden, this, &FieldCommands::restoreStrip);
    // A scene reset can reach restoreStrip twice, directly and through the frame's hidden signal;
    // the -1 guard makes the second call do nothing.
    connect(&window, &MainWindow::sceneReset, b, &QWidget::hide);
    connect(&window, &MainWindow::sceneReset, this, &FieldCommands::restoreStrip);

    // The canvas sends this gesture its pointer events while the Field flag is set.
    canvas.addHandler(PointerFlag::Field, &gesture_);

    ModifyFrame& frame = modifyFrame;
    // Modifier B narrows the strip; Annuler gives it back, and so does the
    // frame taken over by another vector, whose labels need the whole strip.
    connect(frame.cancelButton(), &QPushButton::clicked, this, &FieldCommands::restoreStrip);
    connect(&frame, &ModifyFrame::opened, this, [this](ModifyTarget target) {
        if (target != ModifyTarget::MagneticField) restoreStrip();
    });
    // Each target gives the frame two callbacks: one that fills its boxes from the stored field,
    // and one run on acceptance.
    frame.setTarget(ModifyTarget::ElectricField,
                    {[this] {
                         const Session& s = window_.session();
                         ModifyFrame& f = modifyFrame_;
                         f.valueBox()->setText(vectorlabels::valueText(
                             window_, std::hypot(s.forces.electricX, s.forces.electricY)));
                         f.angleBox()->setText(
                             vectorlabels::angleText(window_, std::round(s.fields.electricAngle)));
                     },
                     [this] { acceptElectric(); }});
    frame.setTarget(ModifyTarget::MagneticField,
                    {[this] {
                         const Session& s = window_.session();
                         ModifyFrame& f = modifyFrame_;
                         f.valueBox()->setText(
                             vectorlabels::valueText(window_, std::abs(s.forces.magneticField)));
                         // B lies along z, so the frame shows its magnitude with an angle of 0 for
                         // a positive Bz and 180 otherwise.
                         f.angleBox()->setText(s.forces.magneticField > 0 ? QStringLiteral("0")
                                                                          : QStringLiteral("180"));
                     },
                     [this] { acceptMagnetic(); }});
}

// ---------------------------------------------------------------- helpers

ColourNumber FieldCommands::textColour() const
{
    const auto& texts = window_.session().annotations.texts;
    // The colour of the current text slot. The count is clamped to 0..kSlots-1, so an empty list
    // reads slot 0 and a full one the last slot.
    return texts.items[std::size_t(std::clamp(texts.count, 0, texts.kSlots - 1))].colour;
}

void FieldCommands::adoptPendingColour()
{
    Session& s = window_.session();
    // -1 means no pending colour; a pending one replaces the field colour once and is then
    // cleared.
    if (s.annotations.pendingColour == -1) return;
    s.colours.field = s.annotations.pendingColour;
    s.annotations.pendingColour = -1;
}

void FieldCommands::eraseGravitySymbols()
{
    Session& s = window_.session();
    Surface& surface = window_.surface();
    // The last argument true erases; both symbols are erased, whichever of g and g' is set.
    drawGravitySymbol(surface, s.frame, s.params.gravity, s.scales.gravity, QStringLiteral("g"),
                      s.colours.field, true);
    drawGravitySymbol(surface, s.frame, s.fields.inclinedGravity, s.scales.gravity,
                      QStringLiteral("g'"), s.colours.field, true);
}

void FieldCommands::eraseElectric()
{
    const Session& s = window_.session();
    // A zero field has no arrow, so there is nothing to erase.
    if (s.forces.electricX == 0 && s.forces.electricY == 0) return;
    eraseVector(window_.surface(),
                electricVector(s.forces, s.fields, s.scales, s.frame, s.colours.field));
}

void FieldCommands::drawElectric(ColourNumber labelColour)
{
    Session& s = window_.session();
    if (s.forces.electricX == 0 && s.forces.electricY == 0) return;
    Surface& surface = window_.surface();
    // This fore colour is for the label; the arrow takes the field colour.
    surface.setForeColour(labelColour);
    drawVector(surface, electricVector(s.forces, s.fields, s.scales, s.frame, s.colours.field));
}

void FieldCommands::showGravityLabels(const char* value, const char* x, const char* y, double shown,
                                      double gx, double gy)
{
    const Session& s = window_.session();
    window_.strip().showCaptions({value, "alpha(°)", x, y});
    // The alpha slot is hidden and set to zero for both gravity commands.
    window_.strip().setShown(StripSlot::Alpha, false);
    window_.strip().setValue(StripSlot::V, fixed(s, shown, "#0.00"));
    window_.strip().setValue(StripSlot::Alpha, fixed(s, 0, "00.00"));
    window_.strip().setValue(StripSlot::Vx, fixed(s, gx, "#0.00"));
    window_.strip().setValue(StripSlot::Vy, fixed(s, gy, "#0.00"));
    window_.scale().setUnit(QString::fromUtf8(kGravityUnit));
    window_.scaleBox()->setText(QStringLiteral("5"));
    // The gravity scale is fixed at 5 and cannot be edited, matching kSymbolScale.
    window_.scaleBox()->setEnabled(false);
}

void FieldCommands::showMagneticLabel()
{
    window_.strip().showCaptions({"B(T)"});
    window_.strip().setValue(
        StripSlot::V, vectorlabels::valueText(window_, window_.session().fields.shownFieldValue));
}

void FieldCommands::narrowStrip(int twips)
{
    QWidget* strip = window_.labelStrip();
    // Only the first narrowing records the width. Narrowing twice, for example Modifier B after
    // the B frame, still gives back the original width.
    if (stripWidth_ < 0) stripWidth_ = strip->width();
    strip->resize(shell::twipsToPixels(twips), strip->height());
}

void FieldCommands::restoreStrip()
{
    if (stripWidth_ < 0) return;
    QWidget* strip = window_.labelStrip();
    strip->resize(stripWidth_, strip->height());
    // -1 marks the strip as whole again.
    stripWidth_ = -1;
}

// ---------------------------------------------------------------- g, g'

void FieldCommands::gravity()
{
    Session& s = window_.session();
    const double g = s.params.gravity;
    window_.scale().setUnit(QString::fromUtf8(kGravityUnit));
    // The old g and g' symbols are erased in the old field colour before a pending colour replaces
    // it.
    eraseGravitySymbols();
    adoptPendingColour();
    s.scales.gravity = kSymbolScale;
    drawGravitySymbol(window_.surface(), s.frame, g, s.scales.gravity, QStringLiteral("g"),
                      s.colours.field);
    // The labels read gx and gy after selectUniformGravity has set them.
    selectUniformGravity(s.forces, s.fields, g);
    showGravityLabels("g(m/s2)", "gx(m/s2)", "gy(m/s2)", g, s.forces.gravityX, s.forces.gravityY);
    window_.values().setValue(ValueRow::Gravity, fixed(s, g, "0.00"));
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

void FieldCommands::inclinedGravity()
{
    Session& s = window_.session();
    window_.scale().setUnit(QString::fromUtf8(kGravityUnit));
    window_.scaleBox()->setText(QStringLiteral("5"));
    window_.scaleBox()->setEnabled(false);

    std::optional<double> alpha;
    // Asked until a number with the right separator is given. A cancel or blank answer ends the
    // command with only the scale unit and box changed.
    while (!alpha) {
        const auto answer =
            window_.dialogs().input(QStringLiteral("valeur de l'angle alpha (en °)"),
                                    QStringLiteral("angle"), fixed(s, s.fields.inclination, "0"));
        if (!answer || answer->trimmed().isEmpty()) return;
        // A wrong separator asks for the angle again.
        if (!checkDecimalSeparator(window_.dialogs(), *answer, s.decimalComma)) continue;
        alpha = parseNumber(*answer, s.decimalComma);
        if (!alpha) {
            // Not a number: the error table has no message for it, the command ends.
            reportError(window_.dialogs(), errors::TypeMismatch);
            return;
        }
    }

    eraseGravitySymbols();
    window_.surface().setForeColour(textColour());
    s.scales.gravity = kSymbolScale;
    // Read before selectInclinedGravity, so the redraw below knows a pendulum was in force.
    const bool pendulum = s.forces.law == ForceLaw::Pendulum;
    selectInclinedGravity(s.forces, s.fields, s.params.gravity, *alpha);
    adoptPendingColour();
    drawGravitySymbol(window_.surface(), s.frame, s.fields.inclinedGravity, s.scales.gravity,
                      QStringLiteral("g'"), s.colours.field);
    // The labels give 0 for the x component and the model's gravityY for the y component.
    showGravityLabels("g'(m/s2)", "g'x(m/s2)", "g'y(m/s2)", s.fields.inclinedGravity, 0,
                      s.forces.gravityY);
    // The pendulum no longer acts: its figure goes with it.
    if (pendulum || s.frame.zoomFactor == 8) window_.redrawScene();
}

// ---------------------------------------------------------------- E

void FieldCommands::electric()
{
    Session& s = window_.session();
    window_.scale().setUnit(QStringLiteral("V/m"));
    // Every other mode off, the measuring tools too: E with the measuring
    // mode left on would be the acceleration tool.
    CanvasInteraction& canvas = canvas_;
    canvas.modes().only(PointerFlag::Field);
    vectorlabels::showScale(window_, s.scales.field, QStringLiteral("V/m"), true);
    eraseElectric();
    window_.surface().setForeColour(textColour());
    window_.strip().showCaptions({"E(V/m)", "alpha(°)", "Ex(V/m)", "Ey(V/m)"});
    const QString zero = vectorlabels::valueText(window_, 0);
    window_.strip().setValue(StripSlot::V, zero);
    window_.strip().setValue(StripSlot::Vx, zero);
    window_.strip().setValue(StripSlot::Vy, zero);
    window_.strip().setValue(StripSlot::Alpha, QStringLiteral(" 0"));
    // Clearing the anchor makes the next press start a new drag.
    canvas.gesture().clearAnchor();
    selectElectricField(s.forces);
    adoptPendingColour();
}

void FieldCommands::Gesture::move(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    const double scale = s.scales.field;
    vectorlabels::showScale(w, scale, QStringLiteral("V/m"), false);
    QPointF at = event.at;
    canvas.clampToArea(at);
    canvas.rubberLine(at, s.colours.field);
    // During the drag only the labels and electricAngle follow the pointer; the model's field is
    // set at the release.
    const VectorComponents e = componentsFromDrag(canvas.gesture().anchor, at, scale);
    s.fields.electricAngle = angleOf(e.x, e.y);
    vectorlabels::showComponents(w, e.x, e.y, std::round(s.fields.electricAngle));
}

void FieldCommands::Gesture::release(CanvasInteraction& canvas, GestureEvent& event)
{
    MainWindow& w = owner_.window_;
    Session& s = w.session();
    // The release ends the field mode, so one press draws one field.
    canvas.modes().fieldMode = false;
    QPointF at = event.at;
    canvas.clampToArea(at);
    const QPointF anchor = canvas.gesture().anchor;
    Surface& surface = canvas.surface();
    // The band ended at the last move; the arrow ends at the release.
    surface.line(anchor, canvas.gesture().dragEnd, surface.backColour());
    // The field runs from the anchor to the clamped release point; the angle is then taken from
    // the stored components.
    setDrawnElectricField(s.forces, s.fields, anchor, at, s.scales.field);
    s.fields.electricAngle = angleOf(s.forces.electricX, s.forces.electricY);
    // Nothing is erased here: electric() erased the old arrow when the command started.
    owner_.drawElectric(s.colours.freehand);
    vectorlabels::setScaleEnabled(w, false);
    if (s.frame.zoomFactor == 8) w.redrawScene();
}

void FieldCommands::modifyElectric()
{
    Session& s = window_.session();
    const double ex = s.forces.electricX, ey = s.forces.electricY;
    // With no field there is nothing to modify.
    if (ex == 0 && ey == 0) return;
    window_.surface().setFont(labelFont());
    vectorlabels::setScaleEnabled(window_, false);
    s.fields.electricAngle = angleOf(ex, ey);
    modifyFrame_.open(ModifyTarget::ElectricField,
                      QStringLiteral("Modification du champ électrique"),
                      vectorlabels::valueText(window_, std::hypot(ex, ey)),
                      vectorlabels::angleText(window_, std::round(s.fields.electricAngle)));
}

void FieldCommands::acceptElectric()
{
    Session& s = window_.session();
    ModifyFrame& frame = modifyFrame_;
    // Each check gets the stored value's text; a failed check returns with the frame still open.
    const double value = frame.readValue();
    const double angle = frame.readAngle();
    const double magnitude = std::hypot(s.forces.electricX, s.forces.electricY);
    if (!frame.checkValue(value, vectorlabels::valueText(window_, magnitude))) return;
    if (!frame.checkAngle(angle, 360,
                          vectorlabels::angleText(window_, std::round(s.fields.electricAngle))))
        return;
    // Built from the typed magnitude and angle; replaced by the typed components when the frame is
    // in coordinate mode.
    VectorComponents e = componentsFromPolar(value, angle);
    frame.hide();

    if (frame.usesCoordinates()) {
        const QString title = QStringLiteral("Coordonnées du champ E");
        const auto ex = frame.askComponent(QStringLiteral("Ex : "), title, s.forces.electricX);
        if (!ex) return;
        const auto ey = frame.askComponent(QStringLiteral("Ey : "), title, s.forces.electricY);
        if (!ey) return;
        // Components above 1e40, or both below 1e-40, are refused, and the frame reopens on the
        // stored field.
        if (std::abs(*ex) > 1e40 || std::abs(*ey) > 1e40 ||
            (std::abs(*ex) < 1e-40 && std::abs(*ey) < 1e-40)) {
            window_.dialogs().message(QStringLiteral("Réessayer : saisie incorrecte."),
                                      QStringLiteral("Saisie incorrecte"), MessageIcon::Warning);
            modifyElectric();
            return;
        }
        e = {*ex, *ey};
    }

    // The old arrow is erased before the model changes, because eraseElectric draws from the
    // stored field.
    eraseElectric();
    s.forces.electricX = e.x;
    s.forces.electricY = e.y;
    const double scale = rescaledVectorScale(e, s.scales.field);
    // A too-long arrow ends the command after the warning, before the scale is changed or anything
    // is drawn.
    if (longerThanTenCentimetres(e, scale)) {
        window_.dialogs().message(QStringLiteral("Tracé impossible"),
                                  QStringLiteral("Modification du champ E"), MessageIcon::Warning);
        return;
    }
    // The new scale is applied only once the length check has passed.
    setFieldScale(s.scales, s.fields, scale);
    vectorlabels::showScale(window_, scale, QStringLiteral("V/m"), false);
    s.fields.electricAngle = angleOf(e.x, e.y);
    drawElectric(textColour());
    vectorlabels::showComponents(window_, e.x, e.y, std::round(s.fields.electricAngle));
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

// ---------------------------------------------------------------- B

void FieldCommands::magnetic()
{
    Session& s = window_.session();
    PointerMode& modes = canvas_.modes();
    modes.fieldMode = modes.velocityMode = modes.originMode = false;
    modes.segmentMode = modes.rectangleMode = modes.circleMode = false;
    vectorlabels::setScaleEnabled(window_, false);

    Surface& surface = window_.surface();
    // The old B symbol is erased (last argument true) before the model switches to the magnetic
    // field.
    if (s.forces.magneticField != 0)
        drawMagneticSymbol(surface, s.frame, s.forces.magneticField, s.colours.field, true);
    selectMagneticField(s.forces, s.fields);
    window_.setStatusPrompt(QStringLiteral(
        "+/- pour augmenter ou diminuer B ; *10 ou /10 pour multiplier ou diviser le pas par 10 ; "
        "< ou > pour changer le sens de B"));

    // The strip is narrowed before the frame is shown; confirmB, a canvas press or a scene reset
    // gives it back.
    narrowStrip(1680);
    showMagneticLabel();
    magneticFrame_->showDirection(s.fields.magneticInward);
    magneticFrame_->place();
    magneticFrame_->show();
    magneticFrame_->raise();

    adoptPendingColour();
    drawMagneticSymbol(surface, s.frame, s.forces.magneticField, s.colours.field);
}

void FieldCommands::increaseB()
{
    // The +/- buttons change only the field settings and the label; the model's Bz is set by
    // confirmB.
    increaseMagnetic(window_.session().fields);
    showMagneticLabel();
}

void FieldCommands::decreaseB()
{
    decreaseMagnetic(window_.session().fields);
    showMagneticLabel();
}

// A step change needs no label update, since only B's value is shown.
void FieldCommands::multiplyStep() { multiplyMagneticStep(window_.session().fields); }

void FieldCommands::divideStep() { divideMagneticStep(window_.session().fields); }

void FieldCommands::reverseB()
{
    Session& s = window_.session();
    Surface& surface = window_.surface();
    // The old symbol's centre is drawn in the background colour; reverseMagnetic changes the model
    // at once, then the reversed symbol is drawn.
    drawMagneticCentre(surface, s.frame, s.forces.magneticField, surface.backColour());
    reverseMagnetic(s.forces, s.fields);
    drawMagneticSymbol(surface, s.frame, s.forces.magneticField, s.colours.field);
    magneticFrame_->showDirection(s.fields.magneticInward);
}

void FieldCommands::confirmB()
{
    Session& s = window_.session();
    confirmMagnetic(s.forces, s.fields);
    magneticFrame_->hide();
    restoreStrip();
    window_.restoreDefaultPrompt();
}

void FieldCommands::modifyMagnetic()
{
    Session& s = window_.session();
    const double bz = s.forces.magneticField;
    // With a zero Bz there is nothing to modify.
    if (bz == 0) return;
    window_.surface().setFont(labelFont());
    vectorlabels::setScaleEnabled(window_, false);
    // Narrower than for the B frame: 840 twips against 1680.
    narrowStrip(840);
    s.fields.shownFieldValue = std::abs(bz);
    showMagneticLabel();
    modifyFrame_.open(ModifyTarget::MagneticField,
                      QStringLiteral("Modification du champ magnétique"),
                      vectorlabels::valueText(window_, std::abs(bz)),
                      bz > 0 ? QStringLiteral("0") : QStringLiteral("180"));
}

void FieldCommands::acceptMagnetic()
{
    Session& s = window_.session();
    ModifyFrame& frame = modifyFrame_;
    const double value = frame.readValue();
    const double angle = frame.readAngle();
    const QString storedAngle = s.forces.magneticField > 0 ? QStringLiteral("0")
                                                           : QStringLiteral("180");
    if (!frame.checkValue(value, vectorlabels::valueText(window_, s.fields.shownFieldValue)))
        return;
    // B lies along z, so only 0 and 180 are accepted. Any other angle goes to checkAngle with -1
    // as its limit, and the frame stays open.
    if (angle != 0 && angle != 180) {
        frame.checkAngle(angle, -1, storedAngle);
        return;
    }
    // Angle 0 gives a positive Bz and 180 a negative one: 0.5 at 180 gives -0.5.
    double bz = angle == 0 ? value : -value;
    frame.hide();
    // Every way out gives the strip back; a refused Bz opens the frame again.
    restoreStrip();

    if (frame.usesCoordinates()) {
        const auto typed = frame.askComponent(QStringLiteral("Bz : "),
                                              QStringLiteral("Coordonnée du champ B"),
                                              s.forces.magneticField);
        // An empty or zero Bz ends the command with the field unchanged.
        if (!typed || *typed == 0) return;
        if (!magnitudeInRange(*typed)) {
            window_.dialogs().message(QStringLiteral("Réessayer"),
                                      QStringLiteral("Saisie incorrecte"), MessageIcon::Warning);
            modifyMagnetic();
            return;
        }
        bz = *typed;
    }

    Surface& surface = window_.surface();
    // The old centre is erased with the stored Bz before setMagneticField replaces it.
    drawMagneticCentre(surface, s.frame, s.forces.magneticField, surface.backColour());
    setMagneticField(s.forces, s.fields, bz);
    adoptPendingColour();
    drawMagneticSymbol(surface, s.frame, bz, s.colours.field);
    showMagneticLabel();
}

// ---------------------------------------------------------------- Supprimer

void FieldCommands::removeFields()
{
    Session& s = window_.session();
    Surface& surface = window_.surface();
    eraseGravitySymbols();
    eraseElectric();
    if (s.forces.magneticField != 0)
        drawMagneticSymbol(surface, s.frame, s.forces.magneticField, s.colours.field, true);
    surface.setForeColour(textColour());
    // The vortilo:: qualifier is required, since the member of the same name would be found
    // otherwise; it also clears the run state.
    vortilo::removeFields(s.forces, s.fields, s.run);
    if (s.frame.zoomFactor == 8) window_.redrawScene();
}

}  // namespace vortilo
