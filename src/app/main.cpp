#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vortilo"));

    // Qt's own texts (standard buttons, dialogs) in French whatever the system.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    vortilo::MainWindow window;
    vortilo::installCommandGroups(window);
    // Without a window manager (a bare X server) nothing honours the maximised
    // state, so the window first takes the whole available screen itself.
    if (QScreen* screen = QApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
