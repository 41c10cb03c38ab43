/*
 * Runs the "track" subcommand: opens the video, checks the frame range, the image count and the
 * starting points, and starts one PointTracker per point on the first frame. It then seeks each
 * following frame and records the tracked centres, in metres, as images of a VidContents. Before
 * writing, the contents are serialised and parsed back to make sure the file reopens; a first such
 * check right after image 0 refuses an unusable scale early. Tracking ends at the first point
 * lost; the images recorded up to then are still written, and the status is 1.
 */
#include "cli/CliTrack.h"

#include "acquisition/PictureFit.h"
#include "acquisition/VidFile.h"
#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "media/VideoFile.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/NumberFormat.h"
#include "tracking/PointTracker.h"

#include <QTextStream>
#include <cmath>

namespace vortilo {

namespace {

// The pointing as the video window holds it after a scale and clicks at
// the same places: picture units, metres, dt of the file.
VidContents startContents(const CliOptions& o, const VideoProbe& probe, double unitsPerPixel)
{
    VidContents c;
    c.onePoint = o.points.size() == 1;
    // The scale ends go from pixels to picture units; metres per unit is the real length over the
    // segment's length in units. E.g. ends (0,0) and (100,0) pixels, 2 units per pixel and 0.5 m
    // give 200 units, so 0.0025 m per unit.
    const QPointF a = o.scaleStart * unitsPerPixel, b = o.scaleEnd * unitsPerPixel;
    c.scaleSegment = {a.x(), b.x(), a.y(), b.y()};
    c.metresPerUnit = o.scaleLength / std::hypot(b.x() - a.x(), b.y() - a.y());
    // As the window keeps the length typed: with the separator of the system.
    c.scaleLengthText = o.scaleLengthText;
    // E.g. "0.5" is kept as "0,5" on a system that uses the decimal comma.
    if (systemUsesDecimalComma()) c.scaleLengthText.replace(QLatin1Char('.'), QLatin1Char(','));
    c.dt = frameIntervalOf(probe);
    return c;
}

void record(VidContents& c, int image, const std::vector<QPointF>& pixels, double unitsPerPixel)
{
    // Grows the rows so the index exists; rows already recorded are kept.
    if (int(c.images.size()) <= image) c.images.resize(std::size_t(image) + 1);
    PointedImage& p = c.images[std::size_t(image)];
    // s is metres per pixel; point 2 is stored only when two pixels are given, and the count
    // follows the last recorded image.
    const double s = c.metresPerUnit * unitsPerPixel;
    p.x1 = s * pixels[0].x();
    p.y1 = s * pixels[0].y();
    if (pixels.size() > 1) {
        p.x2 = s * pixels[1].x();
        p.y2 = s * pixels[1].y();
    }
    c.pointCount = image + 1;
}

// Whether the file written for c opens again with its first image pointed: a
// scale so extreme that metres per unit or the positions round to 0 or
// overflow must be refused, not written.
bool readsBack(VidContents c)
{
    // c is a copy, so this extra row, matching the one the file ends with, leaves the caller's
    // contents untouched.
    c.images.resize(std::size_t(c.pointCount) + 1);
    try {
        const VidContents back = parseVidFile(vidFileBytes(c));
        const PointedImage& first = back.images.front();
        // Image 0 must read back with point 1 and, when two points are followed, point 2 too; any
        // AppError counts as a failure.
        return first.hasPoint1() && (c.onePoint || first.hasPoint2());
    } catch (const AppError&) {
        return false;
    }
}

QString errorText(int number)
{
    if (const auto entry = errorEntry(number)) return entry->message;
    return QStringLiteral("Erreur d'exécution");
}

}  // namespace

int runTrackCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
    const VideoOpenResult opened = VideoFile::open(o.video);
    if (!opened.video) {
        err << "vortilo-cli : " << o.video << " : " << opened.error << '\n';
        return kExitFileError;
    }
    VideoFile& video = *opened.video;
    // lastFrame -1 means the video's last frame.
    const int last = o.lastFrame < 0 ? video.frameCount() - 1 : o.lastFrame;
    if (o.frame >= video.frameCount() || last >= video.frameCount()) {
        err << "vortilo-cli : image " << std::max(o.frame, last) << " hors de la vidéo (images 0 à "
            << video.frameCount() - 1 << ")\n";
        return kExitBadArguments;
    }
    // Both ends are counted: frames 10 to 19 make 10 images.
    if (last - o.frame + 1 > MeasuredPoints::kMaxImages) {
        err << "vortilo-cli : " << tooManyImagesMessage() << '\n';
        return kExitBadArguments;
    }
    // The first frame must be decoded before the picture size is read and the trackers start.
    if (!video.seek(o.frame)) {
        err << "vortilo-cli : " << o.video << " : l'image " << o.frame
            << " ne peut pas être décodée\n";
        return kExitFileError;
    }
    const QSize size = video.currentPicture().size();
    for (QPointF p : o.points)
        if (p.x() <= 0 || p.y() <= 0 || p.x() >= size.width() || p.y() >= size.height()) {
            err << "vortilo-cli : la position " << p.x() << "," << p.y() << " est hors de l'image ("
                << size.width() << " x " << size.height() << " pixels)\n";
            return kExitBadArguments;
        }

    const double unitsPerPixel = pictureUnitsPerPixel(QSizeF(size));
    VidContents contents = startContents(o, video.probe(), unitsPerPixel);
    // One tracker per given point, in the same order, so found[i] is always point i.
    std::vector<PointTracker> trackers(o.points.size());
    for (std::size_t i = 0; i < trackers.size(); ++i)
        if (!trackers[i].start(video.currentPicture(), o.points[i])) {
            err << "vortilo-cli : " << trackStopMessage(TrackStop::NothingToFollow, 0) << '\n';
            return kExitFileError;
        }
    // Image 0 holds the given pixels, not a tracked position.
    record(contents, 0, o.points, unitsPerPixel);
    if (!readsBack(contents)) {
        err << "vortilo-cli : échelle inutilisable : les positions en mètres sortiraient des "
               "limites du fichier .vid (--scale "
            << o.scaleStart.x() << ',' << o.scaleStart.y() << ',' << o.scaleEnd.x() << ','
            << o.scaleEnd.y() << ',' << o.scaleLengthText << ")\n";
        return kExitBadArguments;
    }

    QString stopped;
    for (int frame = o.frame + 1; frame <= last && stopped.isEmpty(); ++frame) {
        const int image = frame - o.frame;
        const bool decoded = video.seek(frame);
        std::vector<QPointF> found;
        for (PointTracker& tracker : trackers) {
            // A frame that does not decode gives a default step, reported as NoPicture; a lost
            // point stops the loop, and that frame is not recorded.
            const TrackStep step = decoded ? tracker.track(video.currentPicture()) : TrackStep{};
            if (!step.found) {
                stopped = trackStopMessage(decoded ? step.stop : TrackStop::NoPicture, image);
                stopped += QStringLiteral(" (image %1 de la vidéo)").arg(frame);
                break;
            }
            found.push_back(step.centre);
        }
        if (stopped.isEmpty()) record(contents, image, found, unitsPerPixel);
    }
    // The row after the last pointed image, as the window writes it.
    contents.images.resize(std::size_t(contents.pointCount) + 1);

    // Checked again with every image, before any byte is written.
    if (!readsBack(contents)) {
        err << "vortilo-cli : " << o.output << " : le pointage ne peut pas être enregistré\n";
        return kExitFileError;
    }
    try {
        writeVidFile(contents, o.output);
    } catch (const AppError& e) {
        err << "vortilo-cli : " << o.output << " : " << errorText(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    }
    // The success line is printed even after a stop; the stop message and status 1 follow.
    out << contents.pointCount << " images pointées enregistrées dans " << o.output << '\n';
    if (!stopped.isEmpty()) {
        err << "vortilo-cli : " << stopped << '\n';
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace vortilo
