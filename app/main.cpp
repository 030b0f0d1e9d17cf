#include "platform/EscTaste.h"
#include "shell/Programm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevizizaz"));
    QApplication::setOrganizationName(QStringLiteral("zevizizaz"));
    QApplication::setApplicationVersion(Programm::Version);
    // The program ends through its own windows (exit screen, questions), never
    // because the start window or the port dialog was the last one open.
    QApplication::setQuitOnLastWindowClosed(false);

    // Standard buttons and dialogs speak German like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    platform::EscTasteBeobachten();
    if (!Programm::starten())
        return 0;
    return app.exec();
}
