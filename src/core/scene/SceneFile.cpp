/*
 * Saves and opens scene files. Writing and reading both go through sceneRecords, once with a
 * SceneRecordWriter and once with a SceneRecordReader, so the two share one field order, and the
 * trajectory always follows the records. Reading takes the bytes from SceneFileInput through
 * SceneFieldReader. Writing goes through QSaveFile, so the target is replaced only when commit
 * succeeds. The helpers also sort a chosen file into kinds by its name, note the export kind and
 * finish Ouvrir by rounding the parameters to their display patterns.
 */
#include "scene/SceneFile.h"

#include "scene/SceneFieldReader.h"
#include "scene/SceneFileInput.h"
#include "scene/SceneLimits.h"
#include "scene/SceneRecordReader.h"
#include "scene/SceneRecordWriter.h"
#include "scene/SceneRecords.h"
#include "scene/SceneTrajectoryRecords.h"
#include "shell/AppError.h"
#include "shell/NumberFormat.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

void writeSceneRecords(SceneRecordWriter& writer, const Session& session, bool withTrajectory)
{
    sceneRecords(writer, session);
    if (withTrajectory) writeTrajectoryRecords(writer, session.trajectory);
}

// Beyond the records, a point takes about 80 bytes.
qsizetype expectedFileSize(const Session& session, bool withTrajectory)
{
    const TrajectoryStore& t = session.trajectory;
    // The clamp keeps a negative or oversized pointCount from sizing the buffer: 1000 points
    // reserve 4096 + 96 * 1000 = 100096 bytes.
    const qsizetype points = withTrajectory ? std::clamp(t.pointCount, 0, t.capacity()) : 0;
    return 4096 + 96 * points;
}

}  // namespace

OpenedFileKind openedFileKind(const QString& fileName)
{
    // Only the last three characters count and the comparisons are case-sensitive, so "scenetra"
    // is a trajectory file too.
    const QString last = fileName.right(3);
    // An upper-case "TRA" opens as a data file (its points are not read), as
    // Enregistrer saves it; an upper-case "DAT" is not a scene file.
    if (last == QLatin1String("dat") || last == QLatin1String("TRA"))
        return OpenedFileKind::SceneData;
    if (last == QLatin1String("tra")) return OpenedFileKind::SceneTrajectory;
    if (last == QLatin1String("avi") || last == QLatin1String("mpg") ||
        last == QLatin1String("m1v"))
        return OpenedFileKind::Video;
    const QString lower = last.toLower();
    if (lower == QLatin1String("bmp") || lower == QLatin1String("gif") ||
        lower == QLatin1String("jpg") || lower == QLatin1String("dib"))
        return OpenedFileKind::Image;
    // The pictures of cameras and phones.
    for (const char* suffix : {".jpeg", ".png", ".tif", ".tiff", ".webp"})
        if (fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return OpenedFileKind::Image;
    return OpenedFileKind::Unknown;
}

// This is case-sensitive: "scene.TRA" is saved without its points.
bool savesTrajectory(const QString& fileName) { return fileName.endsWith(QLatin1String("tra")); }

bool sceneTargetExists(const QString& path) { return QFileInfo::exists(path); }

void noteSceneKind(Session& session, const QString& path)
{
    const bool trajectory = savesTrajectory(path);
    session.settings.exportKind = trajectory ? 2 : 1;
    session.mainDialog.defaultExt = trajectory ? QStringLiteral("tra") : QStringLiteral("dat");
}

SaveProposal saveProposal(const Session& session)
{
    if (session.trajectory.pointCount > 0) return {2, QStringLiteral("tra")};
    return {1, QStringLiteral("dat")};
}

QString overwriteQuestion(const QString& fileTitle)
{
    return fileTitle + QStringLiteral(" existe déjà. Voulez-vous le remplacer ? ");
}

QByteArray sceneFileBytes(const Session& session, bool withTrajectory)
{
    // The buffer is sized ahead so that a large trajectory seldom makes it grow.
    SceneRecordWriter writer(expectedFileSize(session, withTrajectory));
    writeSceneRecords(writer, session, withTrajectory);
    return writer.take();
}

void writeScene(const Session& session, const QString& path, bool withTrajectory)
{
    checkSceneFolder(path);
    if (QFileInfo(path).isDir()) throw AppError(errors::BadFileName);
    // QSaveFile writes to a temporary file; only commit renames it over the target.
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count of that write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw AppError(errors::DeviceIo);
    try {
        SceneRecordWriter writer(file);
        writeSceneRecords(writer, session, withTrajectory);
        writer.finish();
    } catch (...) {
        // This discards the temporary file so the previous file stays whole, and the rethrow
        // passes on the original AppError.
        file.cancelWriting();
        throw;
    }
    // A failed write or resize during commit is reported as a full disk; any other failure is a
    // device error.
    if (!file.commit()) {
        const bool writing = file.error() == QFileDevice::WriteError ||
                             file.error() == QFileDevice::ResizeError;
        throw AppError(writing ? errors::DiskFull : errors::DeviceIo);
    }
}

void readScene(Session& session, const QString& path)
{
    // input must outlive fields and reader, which view its bytes; the declaration order keeps it
    // alive.
    const SceneFileInput input(path);
    SceneFieldReader fields(input.bytes());
    SceneRecordReader reader(fields);
    sceneRecords(reader, session);
    noteSceneKind(session, path);
    // The points come from the same field reader, starting where the records stopped.
    if (savesTrajectory(path)) readTrajectoryRecords(fields, session.trajectory);
}

void emptyTrajectoryForOpen(Session& session)
{
    // One slot past N: a pendulum run stores its points 1..N+1.
    const double n = session.params.maxPoints;
    // A negative or NaN N gives size 0. N = 500 gives 501 slots, and N = 2E6 is capped to 1000001.
    session.trajectory.resize(n >= 0 ? static_cast<int>(std::min(n, kMaxMaxPoints)) + 1 : 0);
}

void roundParametersAsShown(SimulationParameters& params, const DisplayFormats& formats,
                            bool decimalComma)
{
    auto asShown = [decimalComma](double& value, const QString& pattern) {
        // The value is formatted as the box shows it and then parsed back, so it keeps only the
        // digits shown.
        const auto shown = parseNumber(formatNumber(value, pattern, decimalComma), decimalComma);
        if (shown && std::isfinite(*shown)) value = *shown;
    };
    asShown(params.dt, formats.parameterFormat);
    asShown(params.mass, formats.parameterFormat);
    asShown(params.charge, formats.parameterFormat);
    // g = 9.806 reads back as 9.81.
    asShown(params.gravity, QStringLiteral("#0.00"));
}

void finishSceneOpen(Session& session)
{
    // Ouvrir has switched to the complete version: its patterns apply.
    roundParametersAsShown(session.params, DisplayFormats{}, session.decimalComma);
    // This runs after the rounding, so gravityY is set from the g shown in its box.
    if (session.forces.law == ForceLaw::Pendulum || session.forces.law == ForceLaw::UniformGravity)
        session.forces.gravityY = -session.params.gravity;
    session.initialVelocity.startX = session.frame.originX;
    session.initialVelocity.startY = session.frame.originY;
}

}  // namespace vortilo
