/*
 * Helpers for the print options: they read the copies box, bound the copy count and title length,
 * and place printed titles and comments on the page.
 */
#include "printing/PrintOptions.h"

namespace vortilo {

int copiesAfterKey(int copies, QChar typed)
{
    // Only ASCII digits count, so "0" gives 0 copies, which checkedCopies then turns into 1.
    return typed.isDigit() && typed.unicode() < 128 ? typed.digitValue() : copies;
}

int checkedCopies(int copies) { return copies >= 1 && copies <= kMaxCopies ? copies : 1; }

QString printedText(const QString& text) { return text.left(kPrintedTextMax); }

bool isWideWindow(QSize twips) { return twips.width() > 15000 && twips.height() > 11000; }

double printedTextLeft(double areaLeft, double areaRight, qsizetype length, bool wideWindow)
{
    const double share = wideWindow ? 300 : 200;
    // Example: area 0 to 1000, 30 characters, narrow layout: 500 - 1000 × 30 / 200 = 350; the wide
    // layout gives 400.
    return (areaLeft + areaRight) / 2 - (areaRight - areaLeft) * double(length) / share;
}

}  // namespace vortilo
