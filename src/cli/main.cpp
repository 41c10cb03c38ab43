#include "cli/CliRun.h"
#include "shell/LocalFileName.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // File names as their bytes say, UTF-8 or not.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << vortilo::fileNameFromBytes(argv[i]);
    return vortilo::runCli(arguments, out, err);
}
