#pragma once

#include "shell/Session.h"
#include <QByteArray>
#include <QString>

namespace vortilo {

// Scene files: ".dat" holds the whole scene (frame, scales, colours, vectors,
// forces, annotation objects, parameters); ".tra" the same followed by the
// trajectory. Comma-separated records, CR LF line ends.
//
// Every failure throws AppError with the number of the error table:
//   52 bad file name, 53 file not found, 76 path not found, 57 the file cannot
//   be opened or renamed, or is not a regular file, 61 writing failed (disk
//   full), 62 the file ends too early, 13 text where a number is expected, 6 a
//   number too large for its field (a colour beyond 0..0xFFFFFF, a font size
//   beyond 0..1000), 9 a count or an index beyond what the program holds (also
//   a ".tra" with more points than the largest run).
// A failed write leaves the previous file whole. Ouvrir reads through a
// scratch session (SceneOpen.h), so that a failed read leaves the scene whole.
//
// The dialogs stay with the window: the file dialogs, "Format de fichier" for
// an unknown kind (openedFileKind), and for Enregistrer the overwrite question
// when sceneTargetExists (overwriteQuestion, Yes/No, question icon, title
// "Enregistrement"). Enregistrer then calls
//   writeScene(session, path, savesTrajectory(path)); noteSceneKind(session, path);

enum class OpenedFileKind { SceneData, SceneTrajectory, Video, Image, Unknown };

// The kind of a chosen file from the last three characters of its name:
// "avi", "mpg", "m1v", "dat" and "tra" only in lower case, "bmp", "gif", "jpg"
// and "dib" in any case; also the pictures of cameras and phones ending
// ".jpeg", ".png", ".tif", ".tiff" or ".webp" in any case. An upper-case
// "DAT" is Unknown; an upper-case "TRA" is a data file, for Ouvrir as for
// Enregistrer.
OpenedFileKind openedFileKind(const QString& fileName);

// Enregistrer writes the trajectory only when the name ends with "tra".
bool savesTrajectory(const QString& fileName);

// Whether Enregistrer must ask the overwrite question: the chosen file itself
// exists (not a file of the same title in the current folder).
bool sceneTargetExists(const QString& path);

// After a save or an open: export kind 2 and default extension "tra" for a
// name ending with "tra", otherwise 1 and "dat".
void noteSceneKind(Session& session, const QString& path);

// What the save dialog proposes: export kind 2 and "tra" when the trajectory
// holds points, otherwise 1 and "dat".
struct SaveProposal {
    int exportKind;
    QString defaultExt;
};
SaveProposal saveProposal(const Session& session);

inline const QString sceneSaveFilter =
    QStringLiteral("Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra");
inline const QString sceneOpenFilter = QStringLiteral(
    "Fichiers données (*.dat)|*.dat|Fichiers trajectoires (*.tra)|*.tra|"
    "Fichiers images (*.bmp;*.gif;*.jpg;*.dib;*.jpeg;*.png;*.tif;*.tiff;*.webp)|"
    "*.bmp;*.gif;*.jpg;*.dib;*.jpeg;*.png;*.tif;*.tiff;*.webp|"
    "Fichiers vidéo (*.avi;*.mpg;*.m1v)|*.avi;*.mpg;*.m1v|Tous fichiers (*.*)|*.*");
inline const QString unknownFormatMessage = QStringLiteral(
    "Ce fichier ne correspond pas à des données pouvant être visualisées dans Vortilo.");
inline const QString unknownFormatTitle = QStringLiteral("Format de fichier");
inline const QString overwriteTitle = QStringLiteral("Enregistrement");
QString overwriteQuestion(const QString& fileTitle);

// The bytes of the file as writeScene writes them.
QByteArray sceneFileBytes(const Session& session, bool withTrajectory);

// Writes the scene (and, when asked, the trajectory) through a temporary file
// renamed over the target.
void writeScene(const Session& session, const QString& path, bool withTrajectory);

// Reads the records into the session as it stands; the points too when the
// name ends with "tra" (exact case), into the arrays grown to the file's
// point count when they are shorter. Sets the export kind and the dialog's
// default extension. A failure leaves the session half read: Ouvrir reads
// into a scratch session (readSceneForOpen).
void readScene(Session& session, const QString& path);

// Empties the trajectory arrays and sizes them for indexes 0..maxPoints + 1
// (the pendulum run stores one point more than N); a ".tra" with more points
// grows them.
void emptyTrajectoryForOpen(Session& session);

// The parameter boxes show dt, m and q with the parameter pattern and g with
// "#0.00"; the values are read back from those texts, so they keep only the
// precision shown (dt = 0.0123 becomes 0.012). A text that does not read back
// leaves its value unchanged.
void roundParametersAsShown(SimulationParameters& params, const DisplayFormats& formats,
                            bool decimalComma);

// The end of Ouvrir after reading: the parameters keep the precision of their
// boxes (with the complete version's patterns, which Ouvrir switches to), the
// pendulum and g-field laws take gravityY = -g, and the initial velocity
// starts at the origin.
void finishSceneOpen(Session& session);

}  // namespace vortilo
