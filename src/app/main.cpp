#include "ui/app/CommandGroups.h"
#include "ui/app/CommandGroups.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    window.showMaximized();
    return app.exec();
}
