/*
 * Asks the user for the x or y stop limit and resets a run. askStopLimit loops until the answer is
 * Cancel or empty, which returns false, or parses as a number, which is stored through setXStop or
 * setYStop and returns true. A rejected decimal separator or a non-numeric answer asks again.
 * reinitialiseRun turns off the mnufenetres item, resets the session's trajectory and redraws the
 * scene.
 */
#include "ui/simulation/StopLimitCommands.h"

#include "shell/NumberFormat.h"
#include "simulation/RunControl.h"
#include "ui/shell/MainWindow.h"

#include <QAction>

namespace vortilo {

bool askStopLimit(MainWindow& window, StopAxis axis)
{
    Session& s = window.session();
    Dialogs& dialogs = window.dialogs();
    const bool x = axis == StopAxis::X;
    const QString prompt = x ? QStringLiteral("valeur limite de x (en m)")
                             : QStringLiteral("valeur limite de y (en m)");
    // Each pass proposes the stored limit again, not the refused text, because the limit only
    // changes on the pass that returns true.
    for (;;) {
        const double current = x ? s.run.xStop : s.run.yStop;
        const std::optional<QString> answer =
            dialogs.input(prompt, QStringLiteral("Arrêt"),
                          formatNumber(current, s.formats.valueFormat, s.decimalComma));
        if (!answer || answer->trimmed().isEmpty()) return false;
        // A wrong decimal separator asks again without the "Réessayer" warning that a non-number
        // gets below.
        if (!checkDecimalSeparator(dialogs, *answer, s.decimalComma)) continue;
        const std::optional<double> value = parseNumber(*answer, s.decimalComma);
        if (!value) {
            // Not a number: asked again rather than read as a limit of 0.
            dialogs.message(QStringLiteral("Réessayer"), QStringLiteral("Saisie incorrecte"),
                            MessageIcon::Warning);
            continue;
        }
        // Only the axis being asked about is set; the other limit is left as it was.
        if (x)
            setXStop(s.run, *value);
        else
            setYStop(s.run, *value);
        return true;
    }
}

void reinitialiseRun(MainWindow& window)
{
    window.action(MenuId::mnufenetres).setEnabled(false);
    // The trajectory is reset before the redraw so the scene is drawn without the forgotten
    // points.
    reinitialiseTrajectory(window.session().trajectory);
    window.redrawScene();
}

}  // namespace vortilo
