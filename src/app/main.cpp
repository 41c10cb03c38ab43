#include "shell/LocalFileName.h"
#include "ui/app/CommandGroups.h"
#include "ui/app/CommandLine.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

namespace {

// True (with the exit code) when the command line is answered without a window.
bool answeredWithoutWindow(const vortilo::StartArguments& start, int& exitCode)
{
    using vortilo::StartAction;
    switch (start.action) {
    case StartAction::Start: return false;
    case StartAction::Help:
        std::fputs(vortilo::startHelpText().toLocal8Bit().constData(), stdout);
        exitCode = 0;
        return true;
    case StartAction::Version:
        std::fputs("Vortilo " VORTILO_VERSION "\n", stdout);
        exitCode = 0;
        return true;
    case StartAction::Error:
        std::fprintf(stderr, "vortilo : %s\nEssayez « vortilo --help ».\n",
                     start.error.toLocal8Bit().constData());
        exitCode = 2;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    int exitCode = 0;
    // --help and --version need no display: answered before Qt looks for one.
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << vortilo::fileNameFromBytes(argv[i]);
    const vortilo::StartArguments early = vortilo::parseStartArguments(raw);
    // A wrong option may be one of Qt's own (-platform...), only known once
    // Qt has taken its own; a line without options is wrong at once.
    const bool noOption = std::none_of(raw.begin() + 1, raw.end(), [](const QString& a) {
        return a.startsWith(QLatin1Char('-'));
    });
    if (early.action == vortilo::StartAction::Help ||
        early.action == vortilo::StartAction::Version ||
        (early.action == vortilo::StartAction::Error && noOption)) {
        answeredWithoutWindow(early, exitCode);
        return exitCode;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortilo"));
    QApplication::setApplicationVersion(QStringLiteral(VORTILO_VERSION));
    // The desktop entry: its icon for the window and the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral(VORTILO_DESKTOP_ID));
    // Qt has taken its own options (-platform, -style...) off the line by now;
    // file names as their bytes say, UTF-8 or not.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << vortilo::fileNameFromBytes(argv[i]);
    const vortilo::StartArguments start = vortilo::parseStartArguments(arguments);
    if (answeredWithoutWindow(start, exitCode)) return exitCode;

    // Qt's own texts (standard buttons, dialogs) in French whatever the system.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    vortilo::MainWindow window;
    vortilo::CommandGroups groups = vortilo::installCommandGroups(window);
    // Without a window manager (a bare X server) nothing honours the maximised
    // state, so the window first takes the whole available screen itself.
    if (QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Once the window has its size and the event loop runs, as if the user
    // had chosen the file in "&Ouvrir".
    if (!start.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, &groups, file = start.file] {
            vortilo::openStartFile(window, groups, file);
        });
    return app.exec();
}
