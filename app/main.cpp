#include "platform/EscTaste.h"
#include "platform/Programmende.h"
#include "platform/Sprache.h"
#include "shell/Programm.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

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

// Qt's own options, which QApplication takes off the command line (with one
// dash or two, the value after a blank or an "="): they stay allowed.
const char *const QtOptionenMitWert[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                         "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                                         "session", "style", "stylesheet", "display", "geometry", "title", "name"};
const char *const QtSchalter[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool enthaelt(const auto &namen, std::string_view name)
{
    return std::any_of(std::begin(namen), std::end(namen), [name](const char *n) { return name == n; });
}

// The text in the desktop's language. A QCoreApplication, for the
// translations, needs no display.
void uebersetztAusgeben(int argc, char **argv, std::FILE *ziel, const char *text, const QString &wert = {})
{
    QCoreApplication app(argc, argv);
    platform::SpracheWaehlen(app);
    QString uebersetzt = QCoreApplication::translate("main", text);
    if (!wert.isNull())
        uebersetzt = uebersetzt.arg(wert);
    std::fputs(uebersetzt.toUtf8().constData(), ziel);
}

// The first option neither the program nor Qt knows, if any. Words that are
// no options are left to Qt, as before.
std::optional<std::string_view> unbekannteOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.size() < 2 || arg[0] != '-')
            continue;
        if (arg == "--help" || arg == "-h" || arg == "--version")
            continue;
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const bool mitGleich = name.find('=') != std::string_view::npos;
        name = name.substr(0, name.find('='));
        if (enthaelt(QtOptionenMitWert, name)) {
            i += mitGleich ? 0 : 1;
            continue;
        }
        if (!enthaelt(QtSchalter, name) || mitGleich)
            return arg;
    }
    return std::nullopt;
}

// --help and --version are answered before QApplication exists, so that they
// need no display and never start the program; an unknown option is refused
// as early, for want of a display Qt would otherwise abort. The exit code
// when answered.
std::optional<int> fragenBeantworten(int argc, char **argv)
{
    if (const std::optional<std::string_view> unbekannt = unbekannteOption(argc, argv)) {
        uebersetztAusgeben(argc, argv, stderr,
                           QT_TRANSLATE_NOOP("main", "zevizizaz: Unbekannte Option: %1\nHilfe: zevizizaz --help\n"),
                           QString::fromLocal8Bit(unbekannt->data(), qsizetype(unbekannt->size())));
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            uebersetztAusgeben(argc, argv, stdout, Aufruf);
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
    const int code = app.exec();
    // Ended by a termination request: the shell's code for the signal.
    if (const int signal = platform::EmpfangenesSignal())
        return 128 + signal;
    return code;
}
