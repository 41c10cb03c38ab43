/*
 * Implements the shared vector-entry frame: value and angle boxes, a coordinates check box, and OK
 * and Cancel buttons. Callers register one Target per ModifyTarget with setTarget and then call
 * open, which records the target in the session. ok() later looks that target up in targets_ and
 * runs its accept callback. The reading and checking helpers exist for those callbacks: they parse
 * the boxes with the session's separator, throw AppError on non-numbers, and put the stored texts
 * back when a range check fails.
 */
#include "ui/forces/ModifyFrame.h"

#include "shell/AppError.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/shell/MainWindow.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace vortilo {

namespace {

// Shared by readValue and readAngle: a failed parse becomes AppError(TypeMismatch), so a mistyped
// box never reaches the caller as a number.
double readNumber(const QLineEdit* box, bool decimalComma)
{
    const auto v = parseNumber(box->text(), decimalComma);
    if (!v) throw AppError(errors::TypeMismatch);
    return *v;
}

}  // namespace

ModifyFrame::ModifyFrame(MainWindow& window)
    : QGroupBox(window.scaleFrame()->parentWidget()), window_(window)
{
    setObjectName(QStringLiteral("Frmmodif"));
    setTitle(QStringLiteral("Modification de la vitesse"));
    setAutoFillBackground(true);

    value_ = new QLineEdit(this);
    value_->setObjectName(QStringLiteral("Txtmodifvaleur"));
    angle_ = new QLineEdit(this);
    angle_->setObjectName(QStringLiteral("Txtmodifangle"));
    coordinates_ = new QCheckBox(QStringLiteral("En utilisant les coordonnées"), this);
    coordinates_->setObjectName(QStringLiteral("Checkmodifcoordonnees"));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("cmdmodifok"));
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setObjectName(QStringLiteral("Cmdmodifannuler"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Valeur :"), this), 0, 0);
    grid->addWidget(value_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Angle :"), this), 1, 0);
    grid->addWidget(angle_, 1, 1);
    grid->addWidget(coordinates_, 2, 0, 1, 2);
    grid->addWidget(ok_, 3, 0);
    grid->addWidget(cancel_, 3, 1);
    setTabOrder(value_, angle_);
    setTabOrder(angle_, coordinates_);
    setTabOrder(coordinates_, ok_);
    setTabOrder(ok_, cancel_);

    // Enter in the value box goes on to the angle; Enter in the angle is OK.
    connect(value_, &QLineEdit::returnPressed, angle_, [this] { angle_->setFocus(); });
    connect(angle_, &QLineEdit::returnPressed, this, &ModifyFrame::ok);
    connect(ok_, &QPushButton::clicked, this, &ModifyFrame::ok);
    connect(cancel_, &QPushButton::clicked, this, &ModifyFrame::cancel);
    connect(&window, &MainWindow::controlsPlaced, this, &ModifyFrame::place);
    // A scene reset closes the frame.
    connect(&window, &MainWindow::sceneReset, this, &QWidget::hide);

    adjustSize();
    place();
    hide();
}

void ModifyFrame::place()
{
    const QWidget* scale = window_.scaleFrame();
    // Right-aligned with the scale box and placed 4 pixels below its bottom edge.
    move(scale->x() + scale->width() - width(), scale->y() + scale->height() + 4);
    raise();
}

void ModifyFrame::setTarget(ModifyTarget modifyTarget, Target target)
{
    // A second call for the same target replaces the callbacks registered earlier.
    targets_[modifyTarget] = std::move(target);
}

void ModifyFrame::open(ModifyTarget modifyTarget, const QString& caption, const QString& valueText,
                       const QString& angleText)
{
    // Recorded in the session, not in the frame, because ok() reads the target from there.
    window_.session().vectorEdit.modifyTarget = modifyTarget;
    setTitle(caption);
    value_->setText(valueText);
    angle_->setText(angleText);
    // adjustSize comes before place() because place() aligns by width(), and a new caption can
    // change it.
    adjustSize();
    place();
    show();
    raise();
    value_->setFocus();
    emit opened(modifyTarget);
}

bool ModifyFrame::usesCoordinates() const { return coordinates_->isChecked(); }

double ModifyFrame::readValue() const { return readNumber(value_, window_.session().decimalComma); }

double ModifyFrame::readAngle() const { return readNumber(angle_, window_.session().decimalComma); }

std::optional<double> ModifyFrame::askComponent(const QString& prompt, const QString& title,
                                                double current)
{
    const Session& s = window_.session();
    const auto answer = window_.dialogs().input(
        prompt, title, formatNumber(current, s.formats.valueFormat, s.decimalComma));
    // Cancel and a blank answer both give nullopt, so the component is left as it is; only a
    // non-empty text goes on to the separator check and the parse.
    if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
    if (!checkDecimalSeparator(window_.dialogs(), *answer, s.decimalComma)) return std::nullopt;
    const auto v = parseNumber(*answer, s.decimalComma);
    if (!v) throw AppError(errors::TypeMismatch);
    return v;
}

bool ModifyFrame::checkValue(double v, const QString& storedText)
{
    // When the magnitude is refused, the value box gets storedText back and false tells the caller
    // to stop.
    if (checkMagnitude(window_.dialogs(), v)) return true;
    value_->setText(storedText);
    return false;
}

bool ModifyFrame::checkAngle(double a, double limit, const QString& storedText)
{
    // The limit is inclusive: with a limit of 360, both 360 and -360 pass, while 360.5 is refused.
    if (std::abs(a) <= limit) return true;
    window_.dialogs().message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"),
                              MessageIcon::Warning);
    angle_->setText(storedText);
    return false;
}

void ModifyFrame::ok()
{
    // Nothing happens if no Target was registered for the recorded kind.
    const auto target = targets_.find(window_.session().vectorEdit.modifyTarget);
    if (target == targets_.end()) return;
    // The two texts are joined so that one separator check covers both boxes; a wrong separator in
    // either box refuses the entry.
    const QString typed = value_->text() + angle_->text();
    if (!checkDecimalSeparator(window_.dialogs(), typed, window_.session().decimalComma)) {
        // resetBoxes is optional; an empty std::function is skipped.
        if (target->second.resetBoxes) target->second.resetBoxes();
        return;
    }
    StepPolicy policy;
    policy.retryWholeCommand = true;
    // accept runs as a step of runSteps with the whole-command retry policy, so an AppError it
    // throws, such as one for a non-numeric box, is handled by runSteps.
    runSteps(window_.dialogs(), {[&] { target->second.accept(); }}, policy);
}

// Cancel only hides the frame; the stored vector and the recorded target stay as they are.
void ModifyFrame::cancel() { hide(); }

}  // namespace vortilo
