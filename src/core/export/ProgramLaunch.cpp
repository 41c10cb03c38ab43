/*
 * Builds the program-and-arguments pairs that start an analysis program or a spreadsheet on an
 * exported file, and turns system paths into the names Wine gives them. programCommand and
 * spreadsheetCommand take the Wine naming and the program search as callbacks, which winePath and
 * findInstalledProgram can fill. The callbacks let them be called with any lookup.
 */
#include "export/ProgramLaunch.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace vortilo {

namespace {
// winepath starts the Wine server the first time: give it a moment.
constexpr int kWinepathTimeoutMs = 15000;
}  // namespace

ProgramCommand programCommand(const QString& programPath, const QString& file,
                              const WindowsPathOf& windowsPath)
{
    // The test ignores case, so "PROG.EXE" also goes through wine. Only the file is given its
    // Windows name; the program path is handed to wine as it stands.
    if (programPath.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        ProgramCommand c{QStringLiteral("wine"), {programPath}};
        if (!file.isEmpty()) c.arguments << windowsPath(file);
        return c;
    }
    ProgramCommand c{programPath, {}};
    if (!file.isEmpty()) c.arguments << file;
    return c;
}

ProgramCommand spreadsheetCommand(const QString& file, const FindProgram& find)
{
    // Order of preference: localc, then libreoffice --calc. Neither is given the file, so the
    // spreadsheet opens empty even when a file is named. xdg-open is tried only when there is a
    // file to open.
    if (const QString calc = find(QStringLiteral("localc")); !calc.isEmpty()) return {calc, {}};
    if (const QString office = find(QStringLiteral("libreoffice")); !office.isEmpty())
        return {office, {QStringLiteral("--calc")}};
    if (file.isEmpty()) return {};
    if (const QString open = find(QStringLiteral("xdg-open")); !open.isEmpty())
        return {open, {file}};
    return {};
}

QString wineDriveZPath(const QString& path)
{
    // cleanPath runs before the slashes are swapped, so doubled slashes and "." parts go away;
    // "/home//a/./b.rw3" gives "Z:\home\a\b.rw3".
    QString name = QDir::cleanPath(path);
    return QStringLiteral("Z:") + name.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString winePath(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("winepath"), {QStringLiteral("-w"), path});
    // A missing winepath, a timeout, a crash, a non-zero exit or empty output all fall through to
    // the drive-Z name. kill and the short wait end a process that is still running.
    if (p.waitForFinished(kWinepathTimeoutMs) && p.exitStatus() == QProcess::NormalExit &&
        p.exitCode() == 0) {
        const QString name = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
        if (!name.isEmpty()) return name;
    }
    p.kill();
    p.waitForFinished(1000);
    return wineDriveZPath(path);
}

QString findInstalledProgram(const QString& name) { return QStandardPaths::findExecutable(name); }

}  // namespace vortilo
