/*
 * Runs the "Paramètres" tabbed dialog and the preset frame, both built here as hidden children of
 * the central widget and centred over the canvas when shown. The dialog's okPressed goes to
 * confirmTab, which reads every box, checks the values in a fixed order of steps and stores them
 * in the session. The weight check compares any force named P with m times g. The preset frame is
 * shown for each new scene. Its choices are applied as soon as they are clicked, and its OK
 * refreshes the labels and the scale box.
 */
#include "ui/simulation/params/ParameterCommands.h"

#include "shell/CommandCode.h"
#include "shell/CommandSteps.h"
#include "shell/NumberFormat.h"
#include "ui/forces/FieldCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/params/ParameterDialog.h"
#include "ui/simulation/params/ParameterPresets.h"
#include "ui/simulation/params/PresetFrame.h"
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// A refused entry or a cancelled weight question: the command stops there.
struct Stopped {};

// Caption of every warning about a refused entry.
const QString kEntryTitle = QStringLiteral("Saisie incorrecte");

}  // namespace

ParameterCommands::ParameterCommands(MainWindow& window, FieldCommands& fields)
    : window_(window), fields_(fields)
{
    QWidget* client = window.centralWidget();
    dialog_ = new ParameterDialog(client);
    dialog_->hide();
    dialog_->setSimplified(window.isSimplified());
    presets_ = new PresetFrame(client);
    presets_->hide();

    // The menu item, both widgets' signals and the version switch are all wired here, so the
    // dialog follows the simplified version for as long as it exists.
    window.bind(MenuId::mnuparam, this, &ParameterCommands::showParameters);
    connect(dialog_, &ParameterDialog::okPressed, this, &ParameterCommands::confirmTab);
    connect(dialog_, &ParameterDialog::cancelPressed, this, &ParameterCommands::cancelParameters);
    connect(presets_, &PresetFrame::presetChosen, this, &ParameterCommands::choosePreset);
    connect(presets_, &PresetFrame::confirmed, this, &ParameterCommands::confirmPresets);
    connect(&window, &MainWindow::versionChanged, dialog_, &ParameterDialog::setSimplified);
    // New scenes open the preset frame with nothing selected.
    window.setNewSceneHook([this] { showPresets(); });
}

void ParameterCommands::placeOverCanvas(QWidget* widget)
{
    // The size must be settled before the centring below uses width() and height().
    widget->adjustSize();
    // The canvas point (6000, 3500) is turned into pixels, and the widget's centre is put on it.
    const QPointF centre = window_.toPixels(QPointF(6000, 3500));
    widget->move(int(centre.x()) - widget->width() / 2, int(centre.y()) - widget->height() / 2);
    widget->show();
    // raise keeps the widget above the canvas, which shares its parent.
    widget->raise();
}

void ParameterCommands::showParameters()
{
    dialog_->fill(window_.session());
    placeOverCanvas(dialog_);
    dialog_->focusCurrentBox();
}

void ParameterCommands::cancelParameters() { dialog_->hide(); }

// Returns false as soon as the user answers anything but OK for a force P that does not match m
// times g. It returns true when no such force exists or every one matches.
bool ParameterCommands::weightAccepted()
{
    Session& s = window_.session();
    const ForceList& list = s.forceList;
    // Reads m and g from the session, so confirmTab has to store them before it calls this check.
    const double mg = s.params.mass * s.params.gravity;
    auto shown = [&s](double v) {
        return formatNumber(v, QStringLiteral("#0.00"), s.decimalComma);
    };
    for (const ForceEntry& force : list.entries()) {
        // The name test ignores case, so a force named "p" is checked as well.
        if (force.name.compare(QLatin1String("P"), Qt::CaseInsensitive) != 0) continue;
        const double p = std::hypot(force.fx, force.fy);
        // A zero P would divide by zero: it only matches a zero weight.
        const bool off = p == 0 ? mg != 0 : std::abs(p - mg) / p > 0.02;
        if (!off) continue;
        const QString text =
            QStringList{
                QStringLiteral("Attention ! Une force nommée P a été définie. Sa valeur est de ") +
                    shown(p) + QStringLiteral(" N."),
                QStringLiteral(
                    "Si elle représente le poids de l'objet, elle doit être telle que P = mg."),
                QStringLiteral("Or, le produit mg vaut ") + shown(mg) + QStringLiteral(" N."),
                QStringLiteral("Pour modifier la valeur de m ou de g, cliquer sur Annuler."),
                QStringLiteral("Pour conserver tout de même les valeurs de m et g, clicker sur OK")}
                .join(QLatin1Char('\n'));
        const MessageAnswer answer = window_.dialogs().message(
            text, QStringLiteral("P = m g !"), MessageIcon::Information, MessageButtons::OkCancel);
        if (answer != MessageAnswer::Ok) return false;
    }
    return true;
}

// Shows dt in milliseconds (0.04 s gives 40) on the video window when the chosen file name ends in
// avi or mpg. It shows it on the image window for bmp, gif, jpg or dib.
void ParameterCommands::showAcquisitionDt()
{
    const Session& s = window_.session();
    const QString& name = s.mainDialog.fileName;
    const QString text = QStringLiteral("dt = ") +
                         formatNumber(1000 * s.params.dt, QString(), s.decimalComma) +
                         QStringLiteral(" ms");
    // This video test is case-sensitive, while the picture test below lowercases the last three
    // characters first.
    if (name.endsWith(QLatin1String("avi")) || name.endsWith(QLatin1String("mpg"))) {
        emit videoStatusText(text);
        return;
    }
    const QString last = name.right(3).toLower();
    if (last == QLatin1String("bmp") || last == QLatin1String("gif") ||
        last == QLatin1String("jpg") || last == QLatin1String("dib"))
        emit imageStatusText(text);
}

// Every box is parsed, not only the one on the confirmed tab, so an unreadable value on another
// tab also stops the command.
void ParameterCommands::confirmTab(int tab)
{
    Session& s = window_.session();
    Dialogs& d = window_.dialogs();
    QLineEdit* typed = dialog_->box(tab);
    // A tab outside 0..4 has no box and is ignored.
    if (!typed) return;
    const QString text = typed->text();
    if (!checkDecimalSeparator(d, text, s.decimalComma)) {
        // After a wrong separator the boxes are refilled from the stored values, so the typed text
        // is lost.
        dialog_->fill(s);
        return;
    }
    // An empty box on the confirmed tab does nothing and leaves the dialog open.
    if (text.trimmed().isEmpty()) return;

    auto number = [&](int box) {
        const auto value = parseNumber(dialog_->box(box)->text(), s.decimalComma);
        // A box that does not parse raises the type-mismatch error instead of being read as 0.
        if (!value) throw AppError(errors::TypeMismatch);
        return *value;
    };
    auto refuse = [&](const char* message) {
        d.message(QString::fromUtf8(message), kEntryTitle, MessageIcon::Warning);
        // The boxes show the stored values again before the command stops.
        dialog_->fill(s);
        throw Stopped{};
    };
    // Values this far from 1 only come from typing errors and would overflow
    // the run; zero stays allowed for q and g.
    auto inRange = [&](double value, bool zeroAllowed) {
        if (zeroAllowed && value == 0) return;
        if (!checkMagnitude(d, value)) {
            dialog_->fill(s);
            throw Stopped{};
        }
    };

    StepPolicy policy;
    // cleanUp, handed to runSteps, hides the dialog and refreshes the parameter labels.
    policy.cleanUp = [this] {
        dialog_->hide();
        window_.refreshParameterLabels();
    };
    try {
        runSteps(d,
                 {
                     [&] {
                         if (number(ParameterDialog::Dt) == 0)
                             refuse("Intervalle de temps nul : Réessayer");
                     },
                     [&] {
                         if (number(ParameterDialog::Mass) == 0) refuse("Masse nulle : Réessayer");
                     },
                     [&] {
                         // m and g are stored before the weight step because weightAccepted reads
                         // them from the session.
                         const double m = number(ParameterDialog::Mass);
                         const double g = number(ParameterDialog::Gravity);
                         inRange(m, false);
                         inRange(g, true);
                         s.params.mass = m;
                         s.params.gravity = g;
                     },
                     [&] {
                         if (!weightAccepted()) throw Stopped{};
                     },
                     [&] {
                         const double n = number(ParameterDialog::MaxPoints);
                         // N has to lie between 10 and 1000000, both ends included.
                         if (n < 10 || n > 1000000) refuse("Saisie incorrecte : Réessayer");
                     },
                     [&] {
                         inRange(number(ParameterDialog::Dt), false);
                         inRange(number(ParameterDialog::Charge), true);
                     },
                     [&] {
                         // All five values are stored together only after every check has passed,
                         // so dt, q and N never take a refused value.
                         s.params.dt = number(ParameterDialog::Dt);
                         s.params.mass = number(ParameterDialog::Mass);
                         s.params.charge = number(ParameterDialog::Charge);
                         s.params.gravity = number(ParameterDialog::Gravity);
                         s.params.maxPoints = number(ParameterDialog::MaxPoints);
                         window_.refreshParameterLabels();
                     },
                     [&] { showAcquisitionDt(); },
                     [&] {
                         // OK on the "g" tab applies the field at once.
                         if (tab == ParameterDialog::Gravity) {
                             // Sets the command code before the field is applied.
                             window_.setCommandCode(commands::FieldG);
                             fields_.gravity();
                         }
                     },
                     [&] { dialog_->hide(); },
                 },
                 policy);
    } catch (const Stopped&) {
        // m and g may be stored already: the labels show what is in force.
        window_.refreshParameterLabels();
    }
}

// Clears the selection before showing the frame, so no preset looks already chosen.
void ParameterCommands::showPresets()
{
    presets_->clearSelection();
    placeOverCanvas(presets_);
}

void ParameterCommands::choosePreset(int index)
{
    // A click while the frame is hidden applies nothing.
    if (presets_->isHidden()) return;
    applyParameterPreset(window_.session(), index);
}

void ParameterCommands::confirmPresets()
{
    window_.refreshParameterLabels();
    presets_->hide();
    presets_->clearSelection();
    window_.refreshScaleBox();
    // The scale box is refreshed to the new scale and then locked against typing.
    window_.scaleBox()->setEnabled(false);
}

}  // namespace vortilo
