#pragma once

#include "acquisition/AcquisitionState.h"
#include "acquisition/MeasuredPoints.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace vortilo {

struct Session;

// ".vid" files: a whole video acquisition, so that the pointing can be looked
// at again or handed over later. Windows-1252 text with CR LF line ends, each
// line a write line (fields joined by commas, texts in double quotes,
// #TRUE#/#FALSE#, numbers with a point and no zero before it):
//   1  one-point pointing; relative view shown
//   2  metres per picture unit; the scale length as typed ("0,5")
//   3  scale segment x1, x2, y1, y2 (picture units)
//   4  dt (s); y axis downwards
//   5  n, the number of pointed images
//   6  ... 6 + n: x1, y1, x2, y2 of images 0..n (metres), a coordinate at 0
//      (not pointed) as an empty field
//
// The reader refuses a damaged file with AppError and the number of the error
// table, so that nothing half read reaches the session:
//   52 bad file name, 76 path not found, 53 file not found, 57 not a regular
//   file or not readable, 62 the file ends before a line it announces, 13 a
//   line that is not what its place holds (text for a number, a wrong count
//   of fields, a scale or a dt not above 0, a line or a file far longer than
//   any .vid), 9 a count of images below 0 or beyond what MeasuredPoints
//   holds, 6 a number too large for a double.
// The writer fails with 52, 76, 57 or 61 (disk full) and leaves the previous
// file whole.

struct VidContents {
    bool onePoint = true;
    bool relativeView = false;  // kept in the file; reading does not restore it
    double metresPerUnit = 1.0 / 390.0;
    QString scaleLengthText;
    ScaleSegment scaleSegment;
    double dt = 0.04;
    bool yAxisDown = false;
    int pointCount = 0;
    // Images 0..pointCount: one more than pointed, the first unpointed image.
    std::vector<PointedImage> images;
};

// The most images a file may announce: a full store. Its last row, the first
// unpointed image, is then beyond the store and holds nothing worth keeping.
inline constexpr int kMaxVidPointCount = MeasuredPoints::kMaxImages;
// Nothing this program writes comes near: two 15-digit numbers and a typed
// length on a header line, four numbers on a row.
inline constexpr qsizetype kMaxVidLineBytes = 1024;

// What Enregistrer writes for the session as it stands.
VidContents vidContentsOf(const Session& session, bool relativeView);
// After Ouvrir: the points, the count of pointed images, the scale, dt, the
// orientation and the pointing mode come from the file; the picked origin is
// forgotten and the image shown is the first unpointed one.
void applyVidContents(Session& session, const VidContents& contents);

QByteArray vidFileBytes(const VidContents& contents);
VidContents parseVidFile(QByteArrayView bytes);

// Through a temporary file renamed over the target.
void writeVidFile(const VidContents& contents, const QString& path);
VidContents readVidFile(const QString& path);

inline const QString vidFileFilter =
    QStringLiteral("Fichiers trajectoires vidéo (*.vid)|*.vid|Tous fichiers (*.*)|*.*");

// Windows-1252, the code page of the files: characters it lacks become "?".
QByteArray windows1252Bytes(const QString& text);
QString windows1252Text(QByteArrayView bytes);

}  // namespace vortilo
