/*
 * Splits a picture path into folder, prefix, number and extension, then rebuilds the path of any
 * other number of the sequence. pathOf zero-pads to the width taken from a long digit run.
 * twoDigitPathOf drops the prefix's trailing "0" to give the other rule's name.
 */
#include "acquisition/SequenceName.h"

namespace vortilo {

namespace {

constexpr int kLongestNumber = 9;  // digits an int always holds

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

SequenceName parseSequenceName(const QString& path)
{
    SequenceName n;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    n.folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) dot = name.size();
    n.extension = name.mid(dot);

    qsizetype start = dot;
    while (start > 0 && isDigit(name[start - 1])) --start;
    const qsizetype digits = dot - start;
    // With no digits, or more than nine, the whole stem becomes the prefix and the name is a
    // sequence of one picture.
    if (digits == 0 || digits > kLongestNumber) {
        n.prefix = name.left(dot);
        return n;
    }
    n.numbered = true;
    // Example: "chute-0012.png" gives prefix "chute-", number 12 and width 4, while "img12.bmp"
    // gives prefix "img", number 12 and width 0.
    if (digits >= 3) {
        n.width = int(digits);
    } else if (digits == 2 && name[start] == QLatin1Char('0')) {
        ++start;  // the old rule: "07" is the prefix's "0" and the number 7
        n.zeroInPrefix = true;
    }
    n.prefix = name.mid(0, start);
    n.number = name.mid(start, dot - start).toInt();
    return n;
}

QString SequenceName::pathOf(int k) const
{
    if (k < 0) return {};
    if (!numbered) return k == number ? folder + prefix + extension : QString();
    return folder + prefix + QStringLiteral("%1").arg(k, width, 10, QLatin1Char('0')) + extension;
}

QString SequenceName::twoDigitPathOf(int k) const
{
    if (!zeroInPrefix || k < 10) return {};
    return folder + prefix.chopped(1) + QString::number(k) + extension;
}

}  // namespace vortilo
