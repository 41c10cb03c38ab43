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

inline CliOutcome finishedCli(QProcess& p)
{
    CliOutcome o;
    if (!p.waitForFinished(60000)) return o;
    o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

inline CliOutcome runCli(const QStringList& args, const QString& folder = {})
{
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VORTILO_BIN_DIR "/vortilo-cli"), args);
    return finishedCli(p);
}

// The same where the argument "@RAW@" is given as raw bytes (a Latin-1 file
// name, which QProcess would turn into UTF-8), written by the shell's printf
// from its format: "lat\\351.mp4" for "lat\xe9.mp4".
inline CliOutcome runCliWithRawName(const QStringList& args, const QString& printfFormat,
                                    const QString& folder)
{
    QString script = QStringLiteral("exec \"$0\"");
    for (qsizetype i = 0; i < args.size(); ++i)
        script += args[i] == QLatin1String("@RAW@")
                      ? QStringLiteral(" \"$(printf '%1')\"").arg(printfFormat)
                      : QStringLiteral(" \"${%1}\"").arg(i + 1);
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral("/bin/sh"),
            QStringList{"-c", script, QStringLiteral(VORTILO_BIN_DIR "/vortilo-cli")} + args);
    return finishedCli(p);
}

}  // namespace vortilo::test
