/*
 * Turns a segment drawn on the picture and a real length typed by the user into metres per picture
 * unit. Every refusal returns nullopt, so the caller keeps its scale.
 */
#include "acquisition/ScaleQuestion.h"

#include "shell/NumberFormat.h"

namespace vortilo {

std::optional<ScaleAnswer> askScale(Dialogs& dialogs, const DisplayFormats& formats,
                                    bool decimalComma, double segmentLength)
{
    const QString title = QStringLiteral("Echelle");
    if (segmentLength == 0) {
        dialogs.message(QStringLiteral("Saisie de l'échelle incorrecte. Recommencer !"), title,
                        MessageIcon::Information);
        return std::nullopt;
    }
    const std::optional<QString> text =
        dialogs.input(QStringLiteral("Distance réelle entre les 2 points sélectionnés (en m ) : "),
                      title, formatNumber(1, formats.shortFormat, decimalComma));
    if (!text || !checkDecimalSeparator(dialogs, *text, decimalComma) || text->isEmpty())
        return std::nullopt;
    const double length = parseNumber(*text, decimalComma).value_or(0);
    if (!checkMagnitude(dialogs, length, MessageIcon::Information)) return std::nullopt;
    // Example: 2 m typed over a segment of 400 units gives 0.005 metres per unit.
    return ScaleAnswer{length / segmentLength, *text};
}

}  // namespace vortilo
