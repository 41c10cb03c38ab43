#pragma once

// Runs the vortilo-cli program of the build, as a user would from a shell,
// and keeps what it printed and its exit status (-1 when it crashed or did
// not end within a minute).

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vortilo::test {

struct CliOutcome {
    int status = -1;
    QString out, err;
};

inline CliOutcome runCli(const QStringList& args, const QString& folder = {})
{
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORTILO_BIN_DIR "/vortilo-cli"), args);
    CliOutcome o;
    if (!p.waitForFinished(60000)) return o;
    o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

}  // namespace vortilo::test
