#include "link/Telefonkanal.h"
#include "platform/EscTaste.h"
#include "platform/Modelle.h"
#include "platform/Programmende.h"
#include "platform/Sprache.h"
#include "shell/Programm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace {

const char Aufruf[] =
    QT_TRANSLATE_NOOP("main",
                      "Aufruf: zevizizaz [--modell MODELL] [DATEI]\n"
                      "       zevizizaz --help | --version\n"
                      "\n"
                      "Logo, Klingeltöne und Klingeleinstellungen der Korvane-Telefone über das\n"
                      "Datenkabel, mit Fenstern. Dasselbe ohne Fenster, für das Terminal und für\n"
                      "Skripte: zevizizaz-cli --help.\n"
                      "\n"
                      "DATEI, ein Bild oder ein Klingelton, wird auf seiner Registerkarte gewählt, sobald\n"
                      "das Hauptfenster offen ist; läuft das Programm schon, öffnet es die Datei dort.\n"
                      "\n"
                      "Optionen:\n"
                      "  --modell MODELL  das Hauptfenster für dieses Modell ohne Telefon öffnen\n"
                      "                   (%1): Logo-Editor, Umwandlung,\n"
                      "                   Vorschau und Klingeltöne am PC; Setup sucht das Telefon\n"
                      "  --help           diese Hilfe\n"
                      "  --version        Versionsnummer\n");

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
void uebersetztAusgeben(int argc, char **argv, std::FILE *ziel, const char *text, const QStringList &werte = {})
{
    QCoreApplication app(argc, argv);
    platform::SpracheWaehlen(app);
    QString uebersetzt = QCoreApplication::translate("main", text);
    // In one pass, so that a "%2" in what the user typed stays as it is.
    if (werte.size() == 1)
        uebersetzt = uebersetzt.arg(werte[0]);
    else if (werte.size() == 2)
        uebersetzt = uebersetzt.arg(werte[0], werte[1]);
    std::fputs(uebersetzt.toUtf8().constData(), ziel);
}

// The command line read: the program's own options and the files, Qt's
// options (with their values) left to QApplication.
struct Befehlszeile {
    std::optional<std::string_view> unbekannteOption;
    // The first of --help, -h and --version.
    std::optional<std::string_view> frage;
    bool modellOhneWert = false;
    std::optional<std::string_view> modell;
    std::vector<std::string_view> dateien;
};

Befehlszeile aufrufLesen(int argc, char **argv)
{
    Befehlszeile aufruf;
    bool nurDateien = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (nurDateien || arg.size() < 2 || arg[0] != '-') {
            aufruf.dateien.push_back(arg);
            continue;
        }
        if (arg == "--") {
            nurDateien = true;
            continue;
        }
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            aufruf.frage = aufruf.frage.value_or(arg);
            continue;
        }
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        const std::size_t gleich = name.find('=');
        const bool mitGleich = gleich != std::string_view::npos;
        name = name.substr(0, gleich);
        if (arg.starts_with("--") && name == "modell") {
            if (mitGleich)
                aufruf.modell = arg.substr(arg.find('=') + 1);
            else if (i + 1 < argc)
                aufruf.modell = argv[++i];
            else
                aufruf.modellOhneWert = true;
            continue;
        }
        if (enthaelt(QtOptionenMitWert, name)) {
            i += mitGleich ? 0 : 1;
            continue;
        }
        if ((!enthaelt(QtSchalter, name) || mitGleich) && !aufruf.unbekannteOption)
            aufruf.unbekannteOption = arg;
    }
    return aufruf;
}

QString lokal(std::string_view text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

// A command line the program cannot follow: the message and what it names.
struct Einwand {
    const char *text;
    QStringList werte;
};

// What the program was asked to open, or why it cannot be. Needs no
// application object, so that it is answered without a display.
std::variant<Programm::Startwunsch, Einwand> startwunschPruefen(const Befehlszeile &aufruf)
{
    Programm::Startwunsch wunsch;
    if (aufruf.modell) {
        wunsch.modell = Programm::ModellVonName(lokal(*aufruf.modell));
        if (!wunsch.modell)
            return Einwand{QT_TRANSLATE_NOOP("main", "zevizizaz: Unbekanntes Modell: %1 (bekannt: %2)\n"
                                                     "Hilfe: zevizizaz --help\n"),
                           {lokal(*aufruf.modell), platform::ModellNamen()}};
    }
    // A desktop may hand several files: the first is opened.
    if (!aufruf.dateien.empty()) {
        const QString datei = lokal(aufruf.dateien.front());
        switch (Programm::DateiPruefen(datei)) {
        case Programm::Dateipruefung::Fehlt:
            return Einwand{QT_TRANSLATE_NOOP("main", "zevizizaz: Datei nicht gefunden: %1\n"), {datei}};
        case Programm::Dateipruefung::UnbekannteArt:
            return Einwand{QT_TRANSLATE_NOOP("main", "zevizizaz: Weder Bild noch Klingelton: %1\n"), {datei}};
        case Programm::Dateipruefung::Ok:
            wunsch.datei = datei;
            break;
        }
    }
    return wunsch;
}

// --help and --version are answered before QApplication exists, so that they
// need no display and never start the program; an unknown option is refused
// as early, for want of a display Qt would otherwise abort. The exit code
// when answered, else what the program is to open.
std::variant<int, Programm::Startwunsch> fragenBeantworten(int argc, char **argv)
{
    const Befehlszeile aufruf = aufrufLesen(argc, argv);
    if (aufruf.unbekannteOption) {
        uebersetztAusgeben(argc, argv, stderr,
                           QT_TRANSLATE_NOOP("main", "zevizizaz: Unbekannte Option: %1\nHilfe: zevizizaz --help\n"),
                           {lokal(*aufruf.unbekannteOption)});
        return 2;
    }
    if (aufruf.frage == "--version") {
        std::printf("zevizizaz %s\n", Programm::Version.toUtf8().constData());
        return 0;
    }
    if (aufruf.frage) {
        uebersetztAusgeben(argc, argv, stdout, Aufruf, {platform::ModellNamen()});
        return 0;
    }
    if (aufruf.modellOhneWert) {
        uebersetztAusgeben(argc, argv, stderr,
                           QT_TRANSLATE_NOOP("main", "zevizizaz: --modell braucht ein Modell\nHilfe: zevizizaz --help\n"));
        return 2;
    }
    std::variant<Programm::Startwunsch, Einwand> wunsch = startwunschPruefen(aufruf);
    if (const Einwand *einwand = std::get_if<Einwand>(&wunsch)) {
        uebersetztAusgeben(argc, argv, stderr, einwand->text, einwand->werte);
        return 2;
    }
    return std::get<Programm::Startwunsch>(std::move(wunsch));
}

} // namespace

int main(int argc, char **argv)
{
    const std::variant<int, Programm::Startwunsch> antwort = fragenBeantworten(argc, argv);
    if (const int *ende = std::get_if<int>(&antwort))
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
    // A file gone since it was checked is not opened (the main window checks again).
    Telefonkanal kanal;
    Fensterprogramm programm(kanal);
    if (!programm.starten(std::get<Programm::Startwunsch>(antwort)))
        return 0;
    const int code = app.exec();
    // Ended by a termination request: the shell's code for the signal.
    if (const int signal = platform::EmpfangenesSignal())
        return 128 + signal;
    return code;
}
