#include "platform/EscTaste.h"
#include "platform/Sprache.h"
#include "shell/Programm.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

const char Aufruf[] =
    QT_TRANSLATE_NOOP("main",
                      "Aufruf: zevizizaz [--help | --version]\n"
                      "\n"
                      "Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone R10, P60a, N60a,\n"
                      "T60a und VX70 über das Datenkabel, mit Fenstern. Dasselbe ohne Fenster, für das\n"
                      "Terminal und für Skripte: zevizizaz-cli --help.\n"
                      "\n"
                      "Optionen:\n"
                      "  --help     diese Hilfe\n"
                      "  --version  Versionsnummer\n");

// The usage in the desktop's language. A QCoreApplication, for the
// translations, needs no display.
void aufrufZeigen(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    platform::SpracheWaehlen(app);
    std::fputs(QCoreApplication::translate("main", Aufruf).toUtf8().constData(), stdout);
}

// --help and --version are answered before QApplication exists, so that they
// need no display and never start the program. The exit code when answered.
std::optional<int> fragenBeantworten(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            aufrufZeigen(argc, argv);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zevizizaz %s\n", Programm::Version.toUtf8().constData());
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> ende = fragenBeantworten(argc, argv))
        return *ende;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zevizizaz"));
    QApplication::setOrganizationName(QStringLiteral("zevizizaz"));
    QApplication::setApplicationVersion(Programm::Version);
    // The program ends through its own windows (exit screen, questions), never
    // because the start window or the port dialog was the last one open.
    QApplication::setQuitOnLastWindowClosed(false);

    // German as designed, or English on an English desktop; standard buttons
    // and dialogs speak the same language as the rest of the program.
    platform::SpracheWaehlen(app);

    platform::EscTasteBeobachten();
    if (!Programm::starten())
        return 0;
    return app.exec();
}
