#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vortilo {

// The value forms of the scene files: a point as decimal separator whatever
// the locale, no leading zero before the point (".5", "-.25"), the E form with
// a signed two-digit exponent when the value needs it ("1.6E-19", "1E+25"),
// at most 15 significant digits for doubles and 7 for single values. A value
// whose rounded text would not read back (near the largest double, where 15
// digits round up past it) is written with the shortest text that reads back
// exactly instead. Infinities and NaN are written as nothing (read back as 0).

QByteArray sceneDoubleText(double value);
QByteArray sceneSingleText(float value);
// The same texts written at out, which has room for kMaxSceneRealChars;
// they return the end of the text. No temporary for each value.
inline constexpr int kMaxSceneRealChars = 32;
char* writeSceneDouble(char* out, double value);
char* writeSceneSingle(char* out, float value);
char* writeSceneInteger(char* out, int value);  // room for 12
QByteArray sceneIntegerText(long long value);
QByteArray sceneBoolText(bool value);  // #TRUE# or #FALSE#
// The text between double quotes. The format has no escape, so a double quote
// inside would end the text early and shift every later field: it is written
// as an apostrophe, and line ends as spaces.
QByteArray sceneQuotedText(const QString& text);

// Reads any of the number forms above, and #TRUE# (-1) or #FALSE# (0). An
// empty field is 0. nullopt when the field is not a number.
std::optional<double> parseSceneNumber(QByteArrayView field);
// #TRUE#, #FALSE#, or a number (non-zero is true); empty is false.
std::optional<bool> parseSceneBool(QByteArrayView field);
// The bytes of a text field as a string: UTF-8 when they are valid UTF-8,
// otherwise Windows-1252 (older scene files use that 8-bit code page).
QString sceneTextFromBytes(QByteArrayView bytes);

}  // namespace vortilo
