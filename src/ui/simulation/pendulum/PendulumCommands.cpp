/*
 * Sets up the simple pendulum scene and asks for its wire length and start angle. Each pass of
 * setUpOnce first rebuilds the scene. It sets the pendulum law, switches off the menu items that
 * do not apply, draws the g arrow, sets the scale and places the origin. Then it asks both
 * questions. A refused answer gives Pass::Again, so setUp runs the whole pass again. Cancel, an
 * empty answer or a non-number gives Pass::Ended. Two accepted answers are stored and drawn, and
 * the run is left unpaused.
 */
#include "ui/simulation/pendulum/PendulumCommands.h"

#include "render/Surface.h"
#include "render/scene/PendulumDrawing.h"
#include "shell/AppError.h"
#include "shell/CommandCode.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "simulation/Pendulum.h"
#include "ui/platform/CanvasWidget.h"
#include "ui/shell/LabelStrip.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ScaleBox.h"
#include <QAction>
#include <QLineEdit>
#include <cmath>
#include <limits>

namespace vortilo {

namespace {

// The angle store holds indices 0 to 8000, so it has 8001 entries.
constexpr int kAngleStoreLast = 8000;
// The window size in pixels is multiplied by this before it is passed to pendulumOrigin.
constexpr double kTwipsPerPixel = 15;
const QString kSetUpTitle = QStringLiteral("Pendule simple");

void setEnabled(MainWindow& w, std::initializer_list<MenuId> items, bool enabled)
{
    for (MenuId id : items) w.action(id).setEnabled(enabled);
}

}  // namespace

PendulumCommands::PendulumCommands(MainWindow& window) : window_(window)
{
    window.bind(MenuId::mnupendule, this, &PendulumCommands::setUp);
}

void PendulumCommands::setUp()
{
    // A refused answer starts the whole set-up again; Cancel or an empty
    // answer ends it.
    while (setUpOnce() == Pass::Again) {
    }
}

void PendulumCommands::prepareScene()
{
    Session& s = window_.session();
    window_.setCommandCode(commands::Pendulum);
    s.forces.law = ForceLaw::Pendulum;

    // x(t)... make no sense for the pendulum, téta(t) does.
    setEnabled(window_,
               {MenuId::mnux, MenuId::mnuy, MenuId::mnuvx, MenuId::mnuvy, MenuId::mnufrottsolide,
                MenuId::mnuarret},
               false);
    window_.action(MenuId::mnuteta).setEnabled(true);

    // The field points straight down with the size of g.
    s.forces.gravityX = 0;
    s.forces.gravityY = -s.params.gravity;
    drawPendulumGravity(s, window_.surface());

    // Zeroes the stored angles on every pass, so a restarted set-up does not keep old values.
    s.pendulum.angleStore.assign(kAngleStoreLast + 1, 0.0);
    proposePendulumDefaults(s.pendulum);

    // The scale box goes to 1 cm for 0.1 m and the scale is read back from it.
    const QString& pattern = s.formats.valueFormat;
    for (StripSlot slot : {StripSlot::V, StripSlot::Alpha, StripSlot::Vx, StripSlot::Vy})
        window_.strip().setValue(slot, pattern);
    QLineEdit* scaleBox = window_.scaleBox();
    scaleBox->setText(formatNumber(0.1, pattern, s.decimalComma));
    scaleBox->setEnabled(false);
    window_.scale().setUnit(QStringLiteral("m"));
    // The scale is read back from the box's text, so it matches the number the box shows after
    // formatting. A text that does not parse or is not positive falls back to
    // kPendulumMetresPerUnit.
    const auto shown = parseNumber(scaleBox->text(), s.decimalComma);
    const double scale = shown && *shown > 0 ? *shown / kUnitsPerCentimetre
                                             : kPendulumMetresPerUnit;
    s.frame.metresPerUnit = scale;

    // The origin depends on the scale and on the window size, and also on whether the window is
    // maximised.
    const CanvasPoint origin = pendulumOrigin(scale, window_.width() * kTwipsPerPixel,
                                              window_.height() * kTwipsPerPixel,
                                              window_.isMaximized());
    s.frame.originX = origin.x;
    s.frame.originY = origin.y;
}

std::optional<double> PendulumCommands::askNumber(const QString& prompt, const QString& title,
                                                  const QString& proposed)
{
    Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    const std::optional<QString> answer = d.input(prompt, title, proposed);
    if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
    if (!checkDecimalSeparator(d, *answer, s.decimalComma))
        return std::numeric_limits<double>::quiet_NaN();
    const std::optional<double> value = parseNumber(*answer, s.decimalComma);
    if (!value) {
        // Not a number: the conversion error ends the command.
        reportError(d, errors::TypeMismatch);
        return std::nullopt;
    }
    return value;
}

PendulumCommands::Pass PendulumCommands::setUpOnce()
{
    Session& s = window_.session();
    PendulumState& p = s.pendulum;
    Dialogs& d = window_.dialogs();
    prepareScene();

    const std::optional<double> length =
        askNumber(QStringLiteral("Longueur du fil en m : "), kSetUpTitle,
                  formatNumber(p.lastWireLength, s.formats.angleFormat, s.decimalComma));
    if (!length) return Pass::Ended;
    // A wrong decimal separator starts the set-up again from prepareScene.
    if (std::isnan(*length)) return Pass::Again;
    if (const auto problem = wireLengthProblem(*length)) {
        d.message(problem->text, problem->title, problem->icon);
        return Pass::Again;
    }
    // Kept only once accepted, so that a refused length never reaches a run.
    p.wireLength = *length;
    // The accepted length also becomes the one proposed next time.
    p.lastWireLength = *length;

    const std::optional<double> degrees =
        askNumber(QStringLiteral("Angle initial du fil par rapport à la verticale en ° : "),
                  QStringLiteral("Angle initial"),
                  formatNumber(radiansToDegrees(p.lastInitialAngle), QStringLiteral("##0.0"),
                               s.decimalComma));
    if (!degrees) return Pass::Ended;
    if (std::isnan(*degrees)) return Pass::Again;
    // The answer is in degrees; the checks and the stored angle use radians.
    const double theta = degreesToRadians(*degrees);
    if (const auto problem = initialAngleProblem(theta)) {
        d.message(problem->text, problem->title, problem->icon);
        return Pass::Again;
    }
    p.initialAngle = theta;

    // lastInitialAngle is passed before it is replaced by theta below, so the drawing still gets
    // the previous start angle.
    drawPendulumFigure(s, window_.surface(), p.lastInitialAngle);
    window_.canvas()->update();
    p.lastInitialAngle = theta;
    // The run is left unpaused.
    s.run.paused = false;
    return Pass::Done;
}

}  // namespace vortilo
