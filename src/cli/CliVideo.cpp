/*
 * Runs the command-line probe and frame commands on one video. Both open the file first; probe
 * prints what the decoder reports as "label : value" lines, and frame checks the index, seeks to
 * it and saves the decoded picture as a PNG. Every failure writes one "vortilo-cli :" line to err
 * and returns an exit status: a file error for open, decode and save failures, and bad arguments
 * for a frame index at or past the end.
 */
#include "cli/CliVideo.h"

#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "export/ExportFile.h"
#include "media/VideoFile.h"
#include "shell/AppError.h"
#include "shell/ErrorReport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTextStream>

namespace vortilo {

namespace {

// Fixed notation with the given number of decimals and always a decimal point, whatever the
// locale: number(25, 3) gives "25.000".
QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

void printProbe(const VideoProbe& p, QTextStream& out)
{
    // When the frame rate is unknown, both the frequency and the duration lines print "inconnue"
    // instead of a number.
    const bool rate = frameRateKnown(p);
    out << "images : " << p.frameCount << '\n'
        << "fréquence : "
        << (rate ? number(p.frameRate, 3) + " images/s" : QStringLiteral("inconnue")) << '\n'
        << "durée : " << (rate ? number(p.durationSeconds, 3) + " s" : QStringLiteral("inconnue"))
        << '\n'
        << "taille : " << p.pictureSize.width() << " x " << p.pictureSize.height() << '\n';
    // Shown fitted in the first size, as the window shows them.
    for (const PictureSizeChange& c : p.sizeChanges)
        out << "taille à partir de l'image " << c.frame << " : " << c.size.width() << " x "
            << c.size.height() << '\n';
    out << "fréquence variable : " << (p.variableRate ? "oui" : "non") << '\n'
        << "écart des intervalles : " << number(p.intervalSpreadPercent, 1) << " %\n"
        << "images clés : " << p.keyframeCount << '\n'
        << "codec : " << p.codecName << '\n'
        << "rotation : " << p.rotationDegrees << '\n';
}

// Encoded in memory, then written beside the target and renamed over it: a
// failure leaves no half picture, and is told with the error table rather than
// by the PNG library on the terminal.
void writePng(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failed encode is reported as errors::OutOfMemory, so the caller shows that entry's message
    // like any other AppError.
    if (!writer.write(image)) throw AppError(errors::OutOfMemory);
    saveExportFile(path, bytes);
}

QString errorText(int number)
{
    // A number with no entry in the error table still gets a generic message, so the caller always
    // has some text to print.
    if (const auto entry = errorEntry(number)) return entry->message;
    return QStringLiteral("Erreur d'exécution");
}

}  // namespace

int runVideoCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
    // On failure, opened.video is empty and opened.error holds the text printed after the file
    // name.
    const VideoOpenResult opened = VideoFile::open(o.video);
    if (!opened.video) {
        err << "vortilo-cli : " << o.video << " : " << opened.error << '\n';
        return kExitFileError;
    }
    VideoFile& video = *opened.video;
    if (o.command == CliCommand::Probe) {
        printProbe(video.probe(), out);
        return kExitOk;
    }
    // The index is checked before seeking: with 250 frames, frames 0 to 249 are valid and the
    // message says "images 0 à 249".
    if (o.frame >= video.frameCount()) {
        err << "vortilo-cli : image " << o.frame << " hors de la vidéo (images 0 à "
            << video.frameCount() - 1 << ")\n";
        return kExitBadArguments;
    }
    // A frame inside the range that fails to decode is a file error, not an argument error.
    if (!video.seek(o.frame)) {
        err << "vortilo-cli : " << o.video << " : l'image " << o.frame
            << " ne peut pas être décodée\n";
        return kExitFileError;
    }
    // Only AppError is caught here, turned into the error table's message and number.
    try {
        writePng(video.currentPicture(), o.output);
    } catch (const AppError& e) {
        err << "vortilo-cli : " << o.output << " : " << errorText(e.number()) << " (erreur "
            << e.number() << ")\n";
        return kExitFileError;
    }
    out << "image " << o.frame << " enregistrée dans " << o.output << '\n';
    return kExitOk;
}

}  // namespace vortilo
