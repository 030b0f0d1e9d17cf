// zevizizaz-cli: the program's phone commands from a terminal or a script,
// on one phone or several at once, without a window.

#include "cli/Anpassung.h"
#include "cli/Ausgabe.h"
#include "cli/Auftrag.h"
#include "cli/Mehrfach.h"
#include "cli/Ports.h"
#include "cli/Telefonaktion.h"
#include "platform/Version.h"

#include <QCoreApplication>

using namespace cli;

namespace {

int aufruffehler(const QString &text)
{
    schreiben(stderr, QStringLiteral("zevizizaz-cli: %1\nHilfe: zevizizaz-cli --help\n").arg(text));
    return alsZahl(Ausgang::Aufruf);
}

// Results on standard output, failures on standard error; with --json every
// line is a result on standard output, for a script to read in one stream.
int ergebnisseAusgeben(const Auftrag &auftrag, const QList<Portergebnis> &ergebnisse)
{
    for (const Portergebnis &ergebnis : ergebnisse) {
        const bool erfolg = ergebnis.code == Ausgang::Erfolg;
        if (erfolg && auftrag.still)
            continue;
        const QString zeile = auftrag.json ? Jsonzeile(ergebnis, auftrag.name()) : Textzeile(ergebnis);
        schreiben(erfolg || auftrag.json ? stdout : stderr, zeile + QLatin1Char('\n'));
    }
    return alsZahl(GesamtAusgang(ergebnisse));
}

int telefonBefehl(const Auftrag &auftrag)
{
    const auto bestimmt = PortsBestimmen(auftrag.ports, auftrag.allePorts);
    if (const QString *fehler = std::get_if<QString>(&bestimmt))
        return aufruffehler(*fehler);
    const QList<Portangabe> &ports = std::get<QList<Portangabe>>(bestimmt);

    const auto vorbereitet = Vorbereiten(auftrag, ports);
    if (const Vorabfehler *fehler = std::get_if<Vorabfehler>(&vorbereitet)) {
        if (fehler->code == Ausgang::Aufruf)
            return aufruffehler(fehler->meldung);
        // Every port fails alike, each with its line.
        QList<Portergebnis> ergebnisse;
        for (const Portangabe &port : ports)
            ergebnisse.append({port, fehler->code, fehler->meldung, {}});
        return ergebnisseAusgeben(auftrag, ergebnisse);
    }
    QList<Portergebnis> ergebnisse;
    {
        Fortschrittsbalken balken;
        FortschrittAnzeige anzeige;
        if (balken.aktiv())
            anzeige = [&balken](const QList<const Fortschrittsstand *> &staende) { balken.zeichnen(staende); };
        ergebnisse = AufAllenPortsAusfuehren(auftrag, ports, std::get<Vorbereitung>(vorbereitet), anzeige);
    }
    return ergebnisseAusgeben(auftrag, ergebnisse);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The same names as the window program: the same per-user folder.
    QCoreApplication::setApplicationName(QStringLiteral("zevizizaz"));
    QCoreApplication::setOrganizationName(QStringLiteral("zevizizaz"));
    QCoreApplication::setApplicationVersion(platform::ProgrammVersion);

    const auto gelesen = BefehlszeileLesen(QCoreApplication::arguments().mid(1));
    if (const Aufruffehler *fehler = std::get_if<Aufruffehler>(&gelesen))
        return aufruffehler(fehler->text);
    const Auftrag &auftrag = std::get<Auftrag>(gelesen);
    switch (auftrag.befehl) {
    case Auftrag::Befehl::Hilfe:
        schreiben(stdout, Hilfetext());
        return alsZahl(Ausgang::Erfolg);
    case Auftrag::Befehl::Version:
        schreiben(stdout, QStringLiteral("zevizizaz-cli %1\n"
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
