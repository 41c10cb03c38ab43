/*
 * Asks the acquisition window's number questions through Dialogs. Each question shows the current
 * value in the locale's format; Cancel or a blank answer gives nullopt. A typed answer then passes
 * a separator check, is parsed, passes the magnitude check and, where there is one, a range check.
 * Each refusal shows its own message and returns nullopt, so the caller keeps the old value.
 */
#include "acquisition/AcquisitionQuestions.h"

#include "shell/NumberFormat.h"

namespace vortilo {

namespace {

const QString kWrongInput = QStringLiteral("Saisie incorrecte");

// With a decimal comma a '.' is refused, and with a decimal point a ',' is refused: "0.5" fails
// when decimalComma is true.
bool wrongSeparator(const QString& text, bool decimalComma)
{
    return text.contains(decimalComma ? QLatin1Char('.') : QLatin1Char(','));
}

// The typed text once it is known not to be empty: a text that is not a
// number counts as 0, which the magnitude check refuses.
double typedValue(const QString& text, bool decimalComma)
{
    // An unparsable text becomes 0 instead of failing here.
    return parseNumber(text, decimalComma).value_or(0);
}

// The input, nullopt for Cancel or an empty answer.
std::optional<QString> ask(Dialogs& dialogs, const QString& prompt, const QString& title,
                           const QString& defaultText)
{
    std::optional<QString> text = dialogs.input(prompt, title, defaultText);
    // An answer of only spaces is treated like Cancel.
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text;
}

// The separator refused with "Saisie incorrecte" under the given title (the
// mass, stiffness and frequency questions), then the magnitude check.
std::optional<double> checkedValue(Dialogs& dialogs, const QString& text, bool decimalComma,
                                   const QString& separatorTitle)
{
    // The separator is checked before parsing, so a text with the wrong separator is never read as
    // a number.
    if (wrongSeparator(text, decimalComma)) {
        dialogs.message(kWrongInput, separatorTitle, MessageIcon::Warning);
        return std::nullopt;
    }
    const double value = typedValue(text, decimalComma);
    // The magnitude check shows its own message with the Information icon when it refuses the
    // value.
    if (!checkMagnitude(dialogs, value, MessageIcon::Information)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> askFrameInterval(Dialogs& dialogs, const DisplayFormats& formats,
                                       bool decimalComma, double current)
{
    const QString title = QStringLiteral("Intervalle de temps");
    const auto text =
        ask(dialogs, QStringLiteral("Intervalle de temps entre 2 images successives (en s) : "),
            title, formatNumber(current, formats.parameterFormat, decimalComma));
    // This question checks the separator with checkDecimalSeparator rather than wrongSeparator, so
    // its refusal message comes from there.
    if (!text || !checkDecimalSeparator(dialogs, *text, decimalComma)) return std::nullopt;
    const double value = typedValue(*text, decimalComma);
    if (!checkMagnitude(dialogs, value, MessageIcon::Information)) return std::nullopt;
    // Both 0 and 1 pass this test; 1.5 or -0.1 gets "Saisie incorrecte" under the interval title.
    if (value > 1 || value < 0) {
        dialogs.message(kWrongInput, title, MessageIcon::Warning);
        return std::nullopt;
    }
    return value;
}

std::optional<int> askFrameStep(Dialogs& dialogs, bool decimalComma, int current)
{
    const QString title = QStringLiteral("Fréquence de lecture");
    // The dialog's title differs from the title used for refusals, which is "Fréquence de
    // lecture".
    const auto text =
        ask(dialogs, QStringLiteral("Fréquence des images lues (par défaut  avi : 1 ; mpg : 3) : "),
            QStringLiteral("Fréquence d'acquisition"), QString::number(current));
    if (!text) return std::nullopt;
    const auto value = checkedValue(dialogs, *text, decimalComma, title);
    if (!value) return std::nullopt;
    // The range is tested on the typed value: 30.5 is refused, while 2.7 passes.
    if (*value > 30 || *value < 1) {
        dialogs.message(kWrongInput, title, MessageIcon::Warning);
        return std::nullopt;
    }
    // The fraction is dropped, so 2.7 is kept as 2.
    return int(*value);
}

std::optional<double> askMass(Dialogs& dialogs, const DisplayFormats& formats, bool decimalComma,
                              double current)
{
    const auto text = ask(dialogs, QStringLiteral("Masse du mobile en kg"), QStringLiteral("Masse"),
                          formatNumber(current, formats.parameterFormat, decimalComma));
    if (!text) return std::nullopt;
    // A wrong separator here is reported under the title "Paramètres régionaux", and the same
    // holds for the stiffness question.
    return checkedValue(dialogs, *text, decimalComma, QStringLiteral("Paramètres régionaux"));
}

std::optional<double> askStiffness(Dialogs& dialogs, const DisplayFormats& formats,
                                   bool decimalComma)
{
    const auto text = ask(dialogs, QStringLiteral("Raideur du ressort en N/m"),
                          QStringLiteral("Raideur"),
                          formatNumber(0, formats.parameterFormat, decimalComma));
    if (!text) return std::nullopt;
    return checkedValue(dialogs, *text, decimalComma, QStringLiteral("Paramètres régionaux"));
}

}  // namespace vortilo
