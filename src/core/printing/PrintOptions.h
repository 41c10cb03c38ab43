#pragma once

#include <QChar>
#include <QSize>
#include <QString>

namespace vortilo {

// What "&Imprimer" prints, as the options frame leaves it.
struct PrintOptions {
    bool colour = true;
    bool landscape = true;
    int copies = 1;   // 1 to 9 once checked
    QString title;    // empty: no title line
    QString comment;  // empty: no comment line
};

// Titles and comments are printed on one line of at most this many characters.
inline constexpr int kPrintedTextMax = 50;
inline constexpr int kMaxCopies = 9;

// The copies box keeps the last digit typed, whatever the box shows; any
// other key leaves the count as it was.
int copiesAfterKey(int copies, QChar typed);
// A count the printer can take: 1 to 9, anything else gives one copy.
int checkedCopies(int copies);
// The printed form of a title or comment.
QString printedText(const QString& text);

// A window larger than 15000 x 11000 twips has the wide layout, whose texts
// are narrower relative to the drawing.
bool isWideWindow(QSize twips);
// Where a printed title or comment starts: left of the middle of the drawing
// area by a share of its width that grows with the text's length.
double printedTextLeft(double areaLeft, double areaRight, qsizetype length, bool wideWindow);

}  // namespace vortilo
