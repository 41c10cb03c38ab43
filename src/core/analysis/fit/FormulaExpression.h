#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

namespace mu {
class Parser;
}

namespace vortilo {

// A formula in t typed by the user ("y0 + v0*t - g/2*t^2"): every other name
// is a parameter to fit, in the order of first appearance. The usual
// functions (sin, cos, exp, ln, sqrt...) and pi are known.
class FormulaExpression {
public:
    // nullptr and a French message ("Formule : parenthèse fermante en trop
    // à la position 7") when the text is not a formula.
    static std::unique_ptr<FormulaExpression> parse(const QString& text, QString& error);
    ~FormulaExpression();

    const QString& text() const { return text_; }
    const QStringList& parameters() const { return names_; }
    // Not thread-safe: the parser reads its variables from this object.
    double value(const double* parameters, double t) const;

private:
    FormulaExpression();

    QString text_;
    QStringList names_;
    std::unique_ptr<mu::Parser> parser_;
    mutable double t_ = 0;
    // Stable addresses: the parser keeps pointers to them.
    mutable std::deque<double> values_;
    std::deque<double*> byOrder_;
};

}  // namespace vortilo
