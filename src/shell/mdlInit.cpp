#include "mdlInit.h"

#include "Programm.h"
#include "frmStart.h"

#include "link/Telefonkanal.h"
#include "link/Telefonsuche.h"
#include "link/Vorgangsmeldungen.h"
#include "platform/Bildschirm.h"
#include "platform/EscTaste.h"
#include "platform/Meldung.h"
#include "platform/Programmende.h"
#include "platform/Sprache.h"
#include "platform/Warten.h"
#include "settings/Schnittstellen.h"
#include "settings/frmEinstellungen.h"
#include "settings/mdlMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressBar>
#include <QTimer>

using namespace platform::Meldung;

namespace mdlInit {

namespace {

const QString Titel = QStringLiteral("zevizizaz");

QString titelProgrammstart() { return QCoreApplication::translate("mdlInit", "zevizizaz - Programmstart"); }

// The port of the running search as the messages name it ("COM 1" or the
// device), and the device it stands for.
QString g_portName;
QString g_geraet;

// The search's progress count on the start window.
void FortschrittSetzen(int wert)
{
    if (frmStart *start = frmStart::geladenes())
        start->progbarStart()->setValue(qMin(wert, start->progbarStart()->maximum()));
}

void StartTimerAnhalten()
{
    if (frmStart *start = frmStart::geladenes())
        start->tmrStart()->stop();
}

// Step 2 of a pass: the port is the settings value read as a whole number
// (1 to 8 are the ports the program knows) or the device chosen by its path.
std::optional<settings::Portwahl> PortLesen()
{
    g_portName = settings::EingestellterPortname();
    g_geraet.clear();
    const std::optional<settings::Portwahl> wahl = settings::EingestelltePortwahl();
    if (wahl) {
        g_portName = wahl->anzeige();
        g_geraet = wahl->geraet;
    }
    return wahl;
}

// The line under a message of the search that names the device it used.
QString mitGeraet(const QString &text)
{
    if (g_geraet.isEmpty())
        return text;
    return text + QLatin1Char('\r')
        + QCoreApplication::translate("mdlInit", "Gerät: %1").arg(QDir::toNativeSeparators(g_geraet));
}

// Asks whether to change the port. No ends the program; Yes hands over to the
// port dialog. Either way the search is over.
void PortFrage(Fensterprogramm &programm)
{
    StartTimerAnhalten();
    platform::Warten(0.3);
    const Antwort a =
        zeigen(QCoreApplication::translate("mdlInit", "Möchten Sie die Schnittstelleneinstellungen ändern ?"),
               Symbol::Frage, Knoepfe::JaNein, Titel, Antwort::Ja);
    programm.kanal().PortSchliessen();
    if (a != Antwort::Ja) {
        platform::ProgrammBeenden();
        return;
    }
    frmStart::entladen();
    frmEinstellungen &dialog = programm.einstellungen();
    dialog.zeigen();
    dialog.abbruchZeigen(false);
}

// `grund`: the device and why it could not be opened, a line under the text.
void PortFehler(Fensterprogramm &programm, const QString &grund = {})
{
    StartTimerAnhalten();
    platform::Warten(0.3);
    const QString text = telefonsuche::PortFehlerText(g_portName);
    zeigen(grund.isEmpty() ? text : text + QLatin1Char('\r') + grund, Symbol::Ausrufezeichen, Knoepfe::Ok,
           titelProgrammstart());
    PortFrage(programm);
}

bool ModemFrageWiederholen()
{
    const QString text =
        QCoreApplication::translate("mdlInit",
                                    "%1\r\rSoll die Suche mit den gleichen Einstellungen wiederholt werden ?")
            .arg(platform::Uebersetzt(telefonsuche::Kontext, telefonsuche::ModemText));
    return zeigen(mitGeraet(text), Symbol::Frage, Knoepfe::JaNein,
                  QCoreApplication::translate("mdlInit", "zevizizaz  -  Programmstart"), Antwort::Ja)
        == Antwort::Ja;
}

bool KeinTelefonFrageWiederholen()
{
    const QString text =
        QCoreApplication::translate("mdlInit", "%1 Soll die Suche mit den gleichen Einstellungen wiederholt werden ?")
            .arg(telefonsuche::KeinTelefonText(g_portName));
    return zeigen(mitGeraet(text), Symbol::Frage, Knoepfe::JaNein, titelProgrammstart(), Antwort::Ja) == Antwort::Ja;
}

void NeuerDurchgangVorbereiten(Telefonkanal &kanal)
{
    kanal.PortSchliessen();
    platform::Warten(0.5);
}

void StartfensterBeschriften(const settings::Portwahl &wahl)
{
    frmStart *start = frmStart::geladenes();
    if (!start)
        return;
    start->setWindowTitle(wahl.nummer > 0
                              ? QCoreApplication::translate("mdlInit", "Suche Mobile an COM %1").arg(wahl.nummer)
                              : QCoreApplication::translate("mdlInit", "Suche Mobile an %1")
                                    .arg(QDir::toNativeSeparators(wahl.geraet)));
}

// The start window's part in the probe: the bar counts its steps, Escape
// breaks a pass off, and an unanswered probe asks whether to go on.
telefonsuche::Suchbegleitung startfensterBegleitung()
{
    telefonsuche::Suchbegleitung begleitung;
    begleitung.schritt = FortschrittSetzen;
    begleitung.abgebrochen = platform::EscGedrueckt;
    begleitung.nochmalProben = [] {
        if (!KeinTelefonFrageWiederholen())
            return false;
        FortschrittSetzen(0);
        return true;
    };
    return begleitung;
}

// What the search tells the user, and whether it starts again.
enum class Weiter { Fertig, Nochmal };

Weiter sucheBeenden(Fensterprogramm &programm, const telefonsuche::Suchergebnis &suche)
{
    using Fehler = telefonsuche::Suchergebnis::Fehler;
    switch (suche.fehler) {
    case Fehler::PortNichtGeoeffnet:
    case Fehler::PortBelegt:
        PortFehler(programm, suche.grund);
        return Weiter::Fertig;
    case Fehler::KeinTelefon:
        PortFrage(programm);
        return Weiter::Fertig;
    case Fehler::Uebertragung:
        vorgang::UebertragungsfehlerZeigen(suche.befehl);
        // A failed model query counts as a device the table does not know,
        // a failed SIM query as no SIM card.
        if (suche.befehl == telefonsuche::ModellBefehl)
            return sucheBeenden(programm, {Fehler::UnbekanntesModell, 0, {}});
        return sucheBeenden(programm, {Fehler::KeineSim, suche.telefontyp, {}});
    case Fehler::UnbekanntesModell:
        if (!ModemFrageWiederholen()) {
            PortFrage(programm);
            return Weiter::Fertig;
        }
        NeuerDurchgangVorbereiten(programm.kanal());
        return Weiter::Nochmal;
    case Fehler::KeineSim:
        zeigen(platform::Uebersetzt(telefonsuche::Kontext, telefonsuche::KeineSimText), Symbol::Ausrufezeichen,
               Knoepfe::Ok, Titel);
        NeuerDurchgangVorbereiten(programm.kanal());
        return Weiter::Nochmal;
    case Fehler::Keiner:
        break;
    }
    SchriftWarnungZeigen();
    programm.HauptfensterZeigen();
    return Weiter::Fertig;
}

} // namespace

void TelefonSuchen(Fensterprogramm &programm)
{
    for (;;) {
        // Escape counts only for the pass it is pressed in; one that closed the
        // SIM message or the port dialog must not cut this pass's probe short.
        platform::EscVergessen();
        FortschrittSetzen(0);
        const std::optional<settings::Portwahl> wahl = PortLesen();
        if (!wahl) {
            PortFehler(programm);
            return;
        }
        StartfensterBeschriften(*wahl);
        const telefonsuche::Suchergebnis suche =
            telefonsuche::TelefonErkennen(programm.kanal(), wahl->nummer, wahl->geraet, startfensterBegleitung());
        if (sucheBeenden(programm, suche) == Weiter::Fertig)
            return;
    }
}

bool SchriftPruefen()
{
    const std::optional<int> hoehe = platform::BildschirmZeichenhoehe();
    return !hoehe || *hoehe <= 16;
}

void SchriftWarnungZeigen()
{
    if (SchriftPruefen())
        return;
    if (mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("SchriftWarnung")))
        return;
    const QString text = QCoreApplication::translate(
        "mdlInit",
        "Sie verwenden nicht die Standardschriftgröße von 96dpi - es kommt zu folgenden Einschränkungen:\r\r"
        "-  Grafiken erscheinen in falscher Größe und füllen die Rahmen nicht aus\r"
        "-  Der Logoeditor wird deaktiviert\r"
        "-  Die automatische Logoanpassung an das angeschlossene Telefon wird deaktiviert\r"
        "-  Die Importfunktion für Logos im *.gif und *.jpg Format wird deaktiviert\r\r"
        "Hinweise zum Umschalten auf die Standardschriftart finden Sie in der Programmhilfe (F1 drücken).");
    zeigen(text, Symbol::Stop, Knoepfe::Ok, QCoreApplication::translate("mdlInit", "zevizizaz - Warnung Schriftgröße"));
    if (zeigen(QCoreApplication::translate("mdlInit", "Diese Warnung weiterhin anzeigen?"), Symbol::Frage,
               Knoepfe::JaNein, QCoreApplication::translate("mdlInit", "Zentrova  -  Warnung Schriftgröße"),
               Antwort::Ja)
        == Antwort::Nein)
        mdlMain::IniSchreiben(QStringLiteral("frmEinstellungen"), QStringLiteral("SchriftWarnung"),
                              QStringLiteral("0"));
}

} // namespace mdlInit
