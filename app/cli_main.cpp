// zevizizaz-cli: the program's phone commands from a terminal or a script,
// on one phone or several at once, without a window.

#include "cli/Anpassung.h"
#include "cli/Ausgabe.h"
#include "cli/Auftrag.h"
#include "cli/Mehrfach.h"
#include "cli/Ports.h"
#include "cli/Standarddatei.h"
#include "cli/Telefonaktion.h"
#include "platform/Sprache.h"
#include "platform/Version.h"

#include <QCoreApplication>

#include <csignal>

#include <unistd.h>

using namespace cli;

namespace {

int aufruffehler(const QString &text)
{
    schreiben(stderr, QCoreApplication::translate("cli", "zevizizaz-cli: %1\nHilfe: zevizizaz-cli --help\n").arg(text));
    return alsZahl(Ausgang::Aufruf);
}

// The most a file to send is taken of standard input.
constexpr qint64 GroessteEingabe = 64 * 1024 * 1024;

// Results on standard output, failures on standard error; with --json every
// line is a result on standard output, for a script to read in one stream.
// Where standard output carries a file read, every line goes to standard error.
void ergebnisAusgeben(const Auftrag &auftrag, Portergebnis ergebnis, const Standarddatei *standard,
                      bool ausgabeBelegt)
{
    const bool erfolg = ergebnis.code == Ausgang::Erfolg;
    if (erfolg && auftrag.still)
        return;
    if (standard) {
        ergebnis.meldung = standard->ohnePfad(ergebnis.meldung);
        if (ergebnis.daten.contains(QStringLiteral("file")))
            ergebnis.daten[QStringLiteral("file")] = QStringLiteral("-");
    }
    const QString zeile = auftrag.json ? Jsonzeile(ergebnis, auftrag.name()) : Textzeile(ergebnis);
    const bool aufAusgabe = !ausgabeBelegt && (erfolg || auftrag.json);
    schreiben(aufAusgabe ? stdout : stderr, zeile + QLatin1Char('\n'));
}

int ergebnisseAusgeben(const Auftrag &auftrag, const QList<Portergebnis> &ergebnisse,
                       const Standarddatei *standard = nullptr, bool ausgabeBelegt = false)
{
    for (const Portergebnis &ergebnis : ergebnisse)
        ergebnisAusgeben(auftrag, ergebnis, standard, ausgabeBelegt);
    return alsZahl(GesamtAusgang(ergebnisse));
}

// Ctrl+C or a termination request: the ports stop waiting, a transfer under
// way ends with the phone back in command state, and what was done is
// reported. A second one ends the program at once, as the signal would.
void unterbrechen(int signal)
{
    Unterbrechen(signal);
    std::signal(signal, SIG_DFL);
}

void unterbrechungAbfangen()
{
    std::signal(SIGINT, unterbrechen);
    std::signal(SIGTERM, unterbrechen);
}

// On standard error, for the person at the counter.
void warteZeile(const Auftrag &auftrag, const Portangabe &port, Ablaufmeldungen::Warten art)
{
    if (auftrag.still)
        return;
    schreiben(
        stderr,
        art == Ablaufmeldungen::Warten::AufAbziehen
            ? QCoreApplication::translate("cli", "%1: Telefon abziehen, dann das nächste anstecken …\n").arg(port.name)
            : QCoreApplication::translate("cli", "%1: warte auf ein Telefon …\n").arg(port.name));
}

int telefonBefehl(const Auftrag &gegeben)
{
    const auto bestimmt = PortsBestimmen(gegeben.ports, gegeben.allePorts);
    if (const QString *fehler = std::get_if<QString>(&bestimmt))
        return aufruffehler(*fehler);
    const QList<Portangabe> &ports = std::get<QList<Portangabe>>(bestimmt);

    // "-": the file to send from standard input, the file read to standard output.
    Auftrag auftrag = gegeben;
    const bool senden = auftrag.befehl == Auftrag::Befehl::LogoSenden || auftrag.befehl == Auftrag::Befehl::KlingeltonSenden;
    const bool lesen = auftrag.befehl == Auftrag::Befehl::LogoLesen || auftrag.befehl == Auftrag::Befehl::KlingeltonLesen;
    std::optional<Standarddatei> standard;
    if (IstStandard(auftrag.datei) && (senden || lesen)) {
        if (lesen && ports.size() > 1)
            return aufruffehler(QCoreApplication::translate(
                "cli", "Mit mehreren Ports lässt sich nicht auf die Standardausgabe lesen."));
        standard.emplace();
        if (senden && !standard->eingabeLesen(GroessteEingabe))
            return ergebnisseAusgeben(
                auftrag, {{ports.first(),
                           Ausgang::Datei,
                           QCoreApplication::translate("cli", "Die Standardeingabe konnte nicht gelesen werden "
                                                              "(höchstens %1 Bytes).")
                               .arg(GroessteEingabe),
                           {}}});
        auftrag.datei = standard->pfad();
    }
    const Standarddatei *ersatz = standard ? &*standard : nullptr;
    const bool ausgabeBelegt = standard && lesen;

    const auto vorbereitet = Vorbereiten(auftrag, ports);
    if (const Vorabfehler *fehler = std::get_if<Vorabfehler>(&vorbereitet)) {
        if (fehler->code == Ausgang::Aufruf)
            return aufruffehler(fehler->meldung);
        // Every port fails alike, each with its line.
        QList<Portergebnis> ergebnisse;
        for (const Portangabe &port : ports)
            ergebnisse.append({port, fehler->code, fehler->meldung, {}});
        return ergebnisseAusgeben(auftrag, ergebnisse, ersatz, ausgabeBelegt);
    }
    // With --wait each phone's line comes as it is served (with standard
    // output carrying the file read, once at the end as without).
    const bool laufendMelden = auftrag.warten && !ausgabeBelegt;
    QList<Portergebnis> ergebnisse;
    {
        Fortschrittsbalken balken(auftrag.still);
        FortschrittAnzeige anzeige;
        if (balken.aktiv())
            anzeige = [&balken](const QList<const Fortschrittsstand *> &staende) { balken.zeichnen(staende); };
        Ablaufmeldungen meldungen;
        unterbrechungAbfangen();
        if (auftrag.warten) {
            meldungen.wartet = [&auftrag, &balken](const Portangabe &port, Ablaufmeldungen::Warten art) {
                balken.wegnehmen();
                warteZeile(auftrag, port, art);
            };
        }
        if (laufendMelden)
            meldungen.ergebnis = [&auftrag, &balken, ersatz](const Portergebnis &ergebnis) {
                balken.wegnehmen();
                ergebnisAusgeben(auftrag, ergebnis, ersatz, false);
            };
        // Phone after phone, a USB adapter plugged in later is served too.
        const Portquelle neuePorts = [] { return Adapterports(); };
        ergebnisse =
            AufAllenPortsAusfuehren(auftrag, ports, std::get<Vorbereitung>(vorbereitet), anzeige, meldungen, neuePorts);
    }
    if (laufendMelden)
        return alsZahl(GesamtAusgang(ergebnisse));
    if (ausgabeBelegt && GesamtAusgang(ergebnisse) == Ausgang::Erfolg && !standard->ausgeben())
        ergebnisse.first() = {
            ports.first(),
            Ausgang::Datei,
            QCoreApplication::translate("cli", "Die Standardausgabe konnte nicht geschrieben werden."),
            {}};
    return ergebnisseAusgeben(auftrag, ergebnisse, ersatz, ausgabeBelegt);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The same names as the window program: the same per-user folder.
    QCoreApplication::setApplicationName(QStringLiteral("zevizizaz"));
    QCoreApplication::setOrganizationName(QStringLiteral("zevizizaz"));
    QCoreApplication::setApplicationVersion(platform::ProgrammVersion);
    // German, or English where the user's languages ask for it, as the window program.
    platform::SpracheWaehlen(app);

    const auto gelesen = BefehlszeileLesen(QCoreApplication::arguments().mid(1));
    if (const Aufruffehler *fehler = std::get_if<Aufruffehler>(&gelesen))
        return aufruffehler(fehler->text);
    const Auftrag &auftrag = std::get<Auftrag>(gelesen);
    // A logo or a MIDI file is binary: on a terminal it shows as garbage and
    // its control bytes can leave the terminal in a strange state.
    if (auftrag.schreibtAufStandardausgabe() && ::isatty(STDOUT_FILENO) == 1)
        return aufruffehler(QCoreApplication::translate(
            "cli", "Die Standardausgabe ist ein Terminal: Binärdaten darauf können es durcheinanderbringen. "
                   "Geben Sie einen Dateinamen an oder leiten Sie die Ausgabe um (> datei)."));
    switch (auftrag.befehl) {
    case Auftrag::Befehl::Hilfe:
        schreiben(stdout, Hilfetext(auftrag.hilfeZu));
        return alsZahl(Ausgang::Erfolg);
    case Auftrag::Befehl::Version:
        schreiben(stdout, QCoreApplication::translate(
                              "cli", "zevizizaz-cli %1\n"
                                     "Lizenz: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
                                     "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
                                     "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n")
                              .arg(platform::ProgrammVersion));
        return alsZahl(Ausgang::Erfolg);
    case Auftrag::Befehl::Ports:
        schreiben(stdout, Portliste(auftrag.json));
        return alsZahl(Ausgang::Erfolg);
    case Auftrag::Befehl::KlingeltonAnpassen:
        return AnpassungAusfuehren(auftrag);
    default:
        return telefonBefehl(auftrag);
    }
}
