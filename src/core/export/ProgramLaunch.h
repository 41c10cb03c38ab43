#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vortilo {

// A program to start and its arguments, never a shell command line.
struct ProgramCommand {
    QString program;
    QStringList arguments;
    bool isEmpty() const { return program.isEmpty(); }
};

// The Windows name Wine gives a file of this system (winepath -w).
using WindowsPathOf = std::function<QString(const QString& path)>;
// The full path of an installed program, empty when there is none.
using FindProgram = std::function<QString(const QString& name)>;

// How the launcher starts an analysis program on a file (empty: alone).
// Regressi, Généris and Synchronie are Windows programs that run under Wine:
// a path ending in ".exe" is started as `wine PATH FILE`, with the file as
// Wine names it; any other path is a program of this system, started with
// the file's full path. The full name is passed unchanged: only DOS needed
// the short 8.3 names.
ProgramCommand programCommand(const QString& programPath, const QString& file,
                              const WindowsPathOf& windowsPath);

// Excel's path is empty by default: the system's spreadsheet stands in,
// LibreOffice Calc started alone, as Excel is; without one, the file is
// opened with xdg-open in whatever the desktop gives it. Empty when neither
// can be done.
ProgramCommand spreadsheetCommand(const QString& file, const FindProgram& find);

// The Windows name of a file under Wine's default drive Z: ("/home/a/b.rw3"
// gives "Z:\home\a\b.rw3").
QString wineDriveZPath(const QString& path);
// winepath -w FILE, or wineDriveZPath when winepath is missing or fails.
QString winePath(const QString& path);
// QStandardPaths::findExecutable.
QString findInstalledProgram(const QString& name);

}  // namespace vortilo
