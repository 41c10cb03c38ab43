#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vortilo {

enum class CliCommand { Run, Export, Probe, Frame };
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
    int frame = 0;     // frame: 0 = the file's first picture
};

struct CliParse {
    std::optional<CliOptions> options;
    bool help = false;
    QString problem;  // in French, when options is empty and help is false
};

// The arguments after the program name.
CliParse parseCliArguments(const QStringList& arguments);

QString cliUsage();

}  // namespace vortilo
