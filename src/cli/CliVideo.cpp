#include "cli/CliVideo.h"

#include "cli/CliArguments.h"
#include "cli/CliRun.h"
#include "media/VideoFile.h"

#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

namespace vortilo {

namespace {

QString number(double value, int decimals) { return QString::number(value, 'f', decimals); }

void printProbe(const VideoProbe& p, QTextStream& out)
{
    out << "images : " << p.frameCount << '\n'
        << "fréquence : " << number(p.frameRate, 3) << " images/s\n"
        << "durée : " << number(p.durationSeconds, 3) << " s\n"
        << "taille : " << p.pictureSize.width() << " x " << p.pictureSize.height() << '\n'
        << "fréquence variable : " << (p.variableRate ? "oui" : "non") << '\n'
        << "écart des intervalles : " << number(p.intervalSpreadPercent, 1) << " %\n"
        << "images clés : " << p.keyframeCount << '\n'
        << "codec : " << p.codecName << '\n'
        << "rotation : " << p.rotationDegrees << '\n';
}

// Written beside the target and renamed over it, so that a failure leaves no
// half picture.
bool writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.commit();
}

}  // namespace

int runVideoCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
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
    if (o.frame >= video.frameCount()) {
        err << "vortilo-cli : image " << o.frame << " hors de la vidéo (images 0 à "
            << video.frameCount() - 1 << ")\n";
        return kExitBadArguments;
    }
    if (!video.seek(o.frame)) {
        err << "vortilo-cli : " << o.video << " : l'image " << o.frame
            << " ne peut pas être décodée\n";
        return kExitFileError;
    }
    if (!writePng(video.currentPicture(), o.output)) {
        err << "vortilo-cli : " << o.output << " : écriture impossible\n";
        return kExitFileError;
    }
    out << "image " << o.frame << " enregistrée dans " << o.output << '\n';
    return kExitOk;
}

}  // namespace vortilo
