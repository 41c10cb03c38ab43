#pragma once

#include <QString>

namespace vortilo {

// The patterns used by every label that shows a number.
struct DisplayFormats {
    QString shortFormat = QStringLiteral("0.0E-0");
    QString valueFormat = QStringLiteral("0.00E-0");
    QString parameterFormat = QStringLiteral("0.0E-00");
    QString angleFormat = QStringLiteral("#0.0");

    void setSimplified(bool simplified)
    {
        if (simplified) {
            shortFormat = valueFormat = parameterFormat = QStringLiteral("###0.00");
        } else {
            *this = DisplayFormats{};
        }
    }
};

}  // namespace vortilo
