#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortilo {

enum class CliCommand { Run, Export, Probe, Frame, Track };
// The export formats numbered as exportKind; the clipboard text last.
enum class CliExportFormat {
    Excel = 1,
    RegressiDos = 2,
    RegressiWindows = 3,
    Synchronie = 4,
    Clipboard = 5
};

struct CliOptions {
    CliCommand command = CliCommand::Run;
    QString scene;
    QString output;
    std::optional<QString> pendulum;
    CliExportFormat format = CliExportFormat::Excel;
    bool run = false;  // export: run the scene first
    QString video;     // probe, frame
    int frame = 0;     // frame: 0 = the file's first picture; track: the frame of image 0
    // track: the scale segment's ends (pixels) and its real length (m), the
    // point or points on image 0 (pixels), the last frame (-1: the video's).
    QPointF scaleStart, scaleEnd;
    double scaleLength = 0;
    QString scaleLengthText;
    std::vector<QPointF> points;
    int lastFrame = -1;
};

struct CliParse {
    std::optional<CliOptions> options;
    bool help = false;
    bool version = false;  // --version
    QString problem;       // in French, when options is empty and help is false
};

// The arguments after the program name.
CliParse parseCliArguments(const QStringList& arguments);

QString cliUsage();
// "vortilo-cli 0.1".
QString cliVersion();
// The line after an argument error, instead of the whole usage.
QString cliHelpHint();

}  // namespace vortilo
