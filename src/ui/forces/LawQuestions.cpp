/*
 * Shared helpers: askNumber turns one input box into a status and a value, showForceScale shows
 * the force scale in newtons, and forceAtOrigin builds the drawing of a force from the frame's
 * origin.
 */
#include "ui/forces/LawQuestions.h"

#include "render/scene/FrameDrawing.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "ui/forces/VectorLabels.h"
#include "ui/shell/MainWindow.h"
#include <QLineEdit>

namespace vortilo::lawquestions {

Answer askNumber(MainWindow& window, const QString& prompt, const QString& title,
                 const QString& defaultText)
{
    const Session& s = window.session();
    const auto text = window.dialogs().input(prompt, title, defaultText);
    // Cancel, an empty text and a blank text all give Empty.
    if (!text || text->trimmed().isEmpty()) return {Answer::Empty};
    // The separator is checked first, so a wrong separator gets its own message rather than the
    // type error.
    if (!checkDecimalSeparator(window.dialogs(), *text, s.decimalComma))
        return {Answer::WrongSeparator};
    const auto value = parseNumber(*text, s.decimalComma);
    if (!value) {
        // The error table has no retry for a typed text: the command ends.
        reportError(window.dialogs(), errors::TypeMismatch);
        return {Answer::NotANumber};
    }
    return {Answer::Value, *value};
}

void showForceScale(MainWindow& window)
{
    vectorlabels::showScale(window, window.session().scales.force, QStringLiteral("N"),
                            window.scaleBox()->isEnabled());
}

VectorDrawing forceAtOrigin(const Session& session, VectorComponents f, const QString& name,
                            ColourNumber colour)
{
    VectorDrawing v;
    v.base = originPoint(session.frame);
    v.vx = f.x;
    v.vy = f.y;
    // Scale and zoom come from the session, so a vector built for erasing under the same session
    // matches the one drawn.
    v.scale = session.scales.force;
    v.colour = colour;
    v.label = name;
    v.labelBack = nameLabelBack(name);
    v.zoomFactor = session.frame.zoomFactor;
    return v;
}

}  // namespace vortilo::lawquestions
