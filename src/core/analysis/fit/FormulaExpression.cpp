/*
 * Compiles a typed formula with muParser, binding t to a member and creating one storage slot per
 * unknown name through the variable factory, then records the parameters in the order they are
 * first written. parse must succeed before value() is used; value() writes t and the parameters
 * into the slots the parser points to, then evaluates.
 */
#include "analysis/fit/FormulaExpression.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <muParser.h>

namespace vortilo {

namespace {

double* newVariable(const char*, void* owner)
{
    auto* values = static_cast<std::deque<double>*>(owner);
    // A deque keeps the addresses of its earlier elements on push_back, so each pointer handed to
    // the parser stays valid; each parameter holds 1 until value() writes it.
    values->push_back(1);
    return &values->back();
}

QString syntaxMessage(const mu::ParserError& e)
{
    const int position = e.GetPos() + 1;
    const QString token = QString::fromStdString(e.GetToken());
    QString what;
    switch (e.GetCode()) {
    case mu::ecUNEXPECTED_OPERATOR:
        what = QStringLiteral("opérateur « %1 » inattendu").arg(token);
        break;
    case mu::ecUNASSIGNABLE_TOKEN:
    case mu::ecINVALID_CHARACTERS_FOUND:
        what = QStringLiteral("« %1 » n'est ni un nombre, ni un nom, ni un opérateur").arg(token);
        break;
    case mu::ecUNEXPECTED_EOF: what = QStringLiteral("la formule s'arrête avant la fin"); break;
    case mu::ecUNEXPECTED_ARG_SEP:
        what = QStringLiteral("virgule inattendue (écrire les nombres avec un point : 0.5)");
        break;
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
        what = QStringLiteral("« %1 » inattendu (un opérateur manque-t-il, comme * ?)").arg(token);
        break;
    case mu::ecUNEXPECTED_PARENS: what = QStringLiteral("parenthèse inattendue"); break;
    case mu::ecMISSING_PARENS: what = QStringLiteral("une parenthèse n'est pas fermée"); break;
    case mu::ecUNEXPECTED_FUN:
        what = QStringLiteral("fonction « %1 » inattendue (un opérateur manque-t-il ?)").arg(token);
        break;
    case mu::ecTOO_MANY_PARAMS:
        what = QStringLiteral("trop d'arguments pour la fonction « %1 »").arg(token);
        break;
    case mu::ecTOO_FEW_PARAMS:
        what = QStringLiteral("trop peu d'arguments pour la fonction « %1 »").arg(token);
        break;
    // These two messages carry no position.
    case mu::ecEMPTY_EXPRESSION: return QStringLiteral("Formule : elle est vide.");
    case mu::ecEXPRESSION_TOO_LONG: return QStringLiteral("Formule : elle est trop longue.");
    case mu::ecIDENTIFIER_TOO_LONG: what = QStringLiteral("nom trop long"); break;
    default: what = QStringLiteral("erreur de syntaxe"); break;
    }
    return QStringLiteral("Formule : %1 à la position %2.").arg(what).arg(position);
}

}  // namespace

// Private: only parse() builds one, and the parser exists before any variable is defined on it.
FormulaExpression::FormulaExpression() : parser_(std::make_unique<mu::Parser>()) {}
FormulaExpression::~FormulaExpression() = default;

std::unique_ptr<FormulaExpression> FormulaExpression::parse(const QString& text, QString& error)
{
    std::unique_ptr<FormulaExpression> f(new FormulaExpression);
    f->text_ = text.trimmed();
    mu::Parser& p = *f->parser_;
    try {
        p.DefineVar("t", &f->t_);
        p.DefineConst("pi", M_PI);
        p.SetVarFactory(newVariable, &f->values_);
        // A pupil's "×" and "−" are the operators they look like.
        QString ascii = f->text_;
        ascii.replace(QChar(0x00D7), QLatin1Char('*')).replace(QChar(0x2212), QLatin1Char('-'));
        // The middle dot, as written in the built-in laws' expressions, is a product too.
        ascii.replace(QChar(0x00B7), QLatin1Char('*'));
        p.SetExpr(ascii.toStdString());
        // Parses it, and creates the parameters through the factory.
        p.Eval();
        // The parser takes "0,5*t" for two expressions and keeps the last:
        // a decimal comma would silently change the formula.
        if (p.GetNumResults() > 1) {
            error = QStringLiteral(
                "Formule : virgule inattendue (écrire les nombres avec un "
                "point : 0.5).");
            return nullptr;
        }
    } catch (const mu::ParserError& e) {
        error = syntaxMessage(e);
        return nullptr;
    }
    // The parameters in the order they first appear, not the parser's
    // alphabetical one.
    const mu::varmap_type used = p.GetUsedVar();
    // The scan runs on the trimmed text, not the ASCII copy; the replaced characters are not name
    // characters, so the names found are the same.
    static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    auto it = name.globalMatch(f->text_);
    while (it.hasNext()) {
        const QString n = it.next().captured();
        const auto found = used.find(n.toStdString());
        // Matches the parser does not use as variables, such as function names or the constant pi,
        // are dropped, as are t and repeats: "a*sin(b*t)+a" gives the parameters a then b.
        if (found == used.end() || n == QLatin1String("t") || f->names_.contains(n)) continue;
        f->names_ << n;
        // byOrder_[i] points to the slot of names_[i], which is how value() maps its array onto
        // the parser's variables.
        f->byOrder_.push_back(found->second);
    }
    return f;
}

double FormulaExpression::value(const double* parameters, double t) const
{
    t_ = t;
    // parameters must hold at least as many values as names_.
    for (std::size_t i = 0; i < byOrder_.size(); ++i) *byOrder_[i] = parameters[i];
    try {
        return parser_->Eval();
    } catch (const mu::ParserError&) {
        // An evaluation error gives NaN instead of an exception.
        return std::nan("");
    }
}

}  // namespace vortilo
