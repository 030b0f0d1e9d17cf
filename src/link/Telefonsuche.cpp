/*
 * Finds out whether a known phone answers on a port, prepares the channel for it and words the
 * failures for the user. TelefonErkennen runs its stages in a fixed order (open, probe, model,
 * SIM, error mode) and returns at the first of the checks that fails, so a later command can rely
 * on the earlier ones. The probe reads the port itself and compares raw bytes, while the queries
 * after it go through the channel's BefehlAusfuehren. The model found stays set in the channel
 * even when the SIM check fails.
 */
#include "Telefonsuche.h"

#include "Uebertragungsfehler.h"
#include "Telefonkanal.h"

#include "platform/Modelle.h"
#include "platform/SerialPort.h"
#include "platform/Sprache.h"

#include <QCoreApplication>
#include <QDir>

namespace telefonsuche {

namespace {

// Compared byte for byte, echo included: a phone that does not echo the command, or sends anything
// besides, counts as unanswered.
const QByteArray ProbeAntwort = QByteArrayLiteral("ATZ\r\r\nOK\r\n");
constexpr float Timeout = 1.0f;

void melden(const std::function<void()> &schritt)
{
    // Callers may leave the callback out, and calling an empty std::function throws
    // std::bad_function_call.
    if (schritt)
        schritt();
}

// The command's answer, or nothing when it failed (why, into *grund when given).
std::optional<QByteArray> abfragen(Telefonkanal &kanal, const QByteArray &befehl, Kanalergebnis *grund = nullptr)
{
    QByteArray antwort;
    const Kanalergebnis ergebnis = kanal.BefehlAusfuehren(befehl, antwort, Timeout);
    // Stored before the check, so the caller's variable describes this call on success too.
    if (grund)
        *grund = ergebnis;
    if (!ergebnis)
        return std::nullopt;
    return antwort;
}

} // namespace

// The context is repeated as a literal because lupdate reads it from the source; it must equal
// Kontext, or FehlerText finds no translation.
const QString ModemText = QStringLiteral(QT_TRANSLATE_NOOP(
    "telefonsuche",
    "Am gewählten Port wurde ein Modem, jedoch kein bekanntes Korvane Telefon gefunden. Vermutlich haben Sie den "
    "Comport gewählt, an dem Ihr Internet Modem angeschlossen ist oder ein Telefon angeschlossen, das nicht "
    "unterstützt wird."));
const QString KeineSimText =
    QStringLiteral(QT_TRANSLATE_NOOP("telefonsuche", "Der Betrieb ohne SIM Karte ist nicht möglich."));

// The waits add up to 1.0 s: 0.4 before the command, 0.3 for the answer and 0.3 after it has been
// read. Bytes arriving in the last wait are not compared.
bool ProbeDurchgang(Telefonkanal &kanal, const std::function<void()> &schritt)
{
    melden(schritt);
    kanal.Warten(0.2);
    melden(schritt);
    kanal.Warten(0.2);
    kanal.BefehlSenden(ProbeBefehl);
    melden(schritt);
    kanal.Warten(0.3);
    melden(schritt);
    platform::SerialPort *port = kanal.port();
    // Without a port the answer stays empty, so the pass counts as unanswered.
    const QByteArray antwort = port ? port->readAll() : QByteArray();
    kanal.Warten(0.3);
    return antwort == ProbeAntwort;
}

std::optional<qint32> ModellAbfragen(Telefonkanal &kanal, Kanalergebnis *grund)
{
    const std::optional<QByteArray> antwort = abfragen(kanal, ModellBefehl, grund);
    if (!antwort)
        return std::nullopt;
    return platform::ModellIndexFuerName(*antwort);
}

std::optional<bool> SimAbfragen(Telefonkanal &kanal, Kanalergebnis *grund)
{
    const std::optional<QByteArray> antwort = abfragen(kanal, SimBefehl, grund);
    if (!antwort)
        return std::nullopt;
    // Only the last character decides: an answer ending in ": 0" gives false, one ending in ": 1"
    // gives true, and so does an empty one.
    return !antwort->endsWith('0');
}

void KurzeFehlerEinschalten(Telefonkanal &kanal) { abfragen(kanal, KurzeFehlerBefehl); }

namespace {

// Passes until one is answered, the count runs out or the caller breaks
// off; then, on the caller's word, all over again.
bool proben(Telefonkanal &kanal, const Suchbegleitung &begleitung)
{
    for (;;) {
        // Each round the caller asks for gets a fresh count and one more Ctrl-Z.
        int zaehler = 0;
        const auto schritt = [&] {
            ++zaehler;
            if (begleitung.schritt)
                begleitung.schritt(zaehler);
        };
        bool dateneingabeBeendet = false;
        for (;;) {
            // A late reply or the answer to the Ctrl-Z below would spoil the exact comparison of
            // the next pass.
            kanal.EingangLeeren();
            // Breaking off ends only this round: nochmalProben is still asked, and the search ends
            // when it is empty or says no.
            if (kanal.abgebrochen() || (begleitung.abgebrochen && begleitung.abgebrochen()))
                break;
            // The ninth pass ends with the count at 36, so its answer is used; the tenth ends at
            // 40, above 39, and is dropped.
            const bool geantwortet = ProbeDurchgang(kanal, schritt);
            // The count comes first: an answer in the pass that runs it out is not used.
            if (zaehler > HoechsterFortschritt)
                break;
            if (geantwortet)
                return true;
            // A phone left in data entry (a transfer broken off, a cable
            // pulled) takes the probe for data: that is ended once, and the
            // next pass probes again.
            if (!dateneingabeBeendet) {
                kanal.DateneingabeBeenden();
                dateneingabeBeendet = true;
            }
        }
        if (!begleitung.nochmalProben || !begleitung.nochmalProben())
            return false;
    }
}

} // namespace

Suchergebnis TelefonErkennen(Telefonkanal &kanal, int nummer, const QString &geraet,
                             const Suchbegleitung &begleitung)
{
    using Fehler = Suchergebnis::Fehler;
    // Forgets the model of an earlier search, so one that fails before the model is known leaves
    // the channel at 0.
    kanal.setzeTelefontyp(0);
    // The error code tells only a device in use from the other causes; a missing device or a
    // missing right shows in the text from PortGrundText.
    if (!kanal.PortOeffnen(nummer, geraet))
        return {kanal.PortBelegt() ? Fehler::PortBelegt : Fehler::PortNichtGeoeffnet, 0, {},
                PortGrundText(kanal.port(), geraet)};
    if (!proben(kanal, begleitung))
        return {Fehler::KeinTelefon, 0, {}};
    Kanalergebnis abgefragt;
    const std::optional<qint32> modell = ModellAbfragen(kanal, &abgefragt);
    if (!modell)
        return {Fehler::Uebertragung, 0, ModellBefehl, {}, abgefragt};
    kanal.setzeTelefontyp(*modell);
    // Index 0, given for a name outside the table, has no row: the command worked, but the device
    // is not one of the known models.
    if (!kanal.modell())
        return {Fehler::UnbekanntesModell, *modell, {}};
    const std::optional<bool> sim = SimAbfragen(kanal, &abgefragt);
    if (!sim)
        return {Fehler::Uebertragung, *modell, SimBefehl, {}, abgefragt};
    if (!*sim)
        return {Fehler::KeineSim, *modell, {}};
    // Its result is dropped, so a phone that refuses the command still counts as found.
    KurzeFehlerEinschalten(kanal);
    return {Fehler::Keiner, *modell, {}};
}

QString PortFehlerText(const QString &port)
{
    return QCoreApplication::translate("telefonsuche", "%1 konnte nicht geöffnet werden").arg(port);
}

QString PortGrundText(const platform::SerialPort *port, const QString &geraet)
{
    using Oeffnungsfehler = platform::SerialPort::Oeffnungsfehler;
    const QString name = QDir::toNativeSeparators(geraet);
    // A null port has no error to ask for and gets the general text at the end.
    switch (port ? port->oeffnungsfehler() : Oeffnungsfehler::Sonstiger) {
    case Oeffnungsfehler::Fehlt:
        return QCoreApplication::translate("telefonsuche",
                                           "Das Gerät %1 gibt es nicht: Ist das Kabel (der USB-Adapter) angesteckt?")
            .arg(name);
    case Oeffnungsfehler::Belegt:
        return QCoreApplication::translate("telefonsuche", "Ein anderes Programm benutzt das Gerät %1.").arg(name);
    case Oeffnungsfehler::KeinRecht:
        return QCoreApplication::translate("telefonsuche",
                                           "Keine Berechtigung für das Gerät %1: Der Benutzer muss Mitglied der "
                                           "Gruppe „dialout“ sein (sudo adduser $USER dialout, dann neu anmelden).")
            .arg(name);
    case Oeffnungsfehler::Keiner:
    case Oeffnungsfehler::Sonstiger:
        break;
    }
    return QCoreApplication::translate("telefonsuche", "Das Gerät %1 lässt sich nicht öffnen.").arg(name);
}

QString PortBelegtText(const QString &port)
{
    return QCoreApplication::translate("telefonsuche", "%1 wird von einem anderen Programm benutzt").arg(port);
}

QString KeinTelefonText(const QString &port)
{
    return QCoreApplication::translate("telefonsuche", "An %1 konnte via Kabel kein Mobiltelefon gefunden werde.")
        .arg(port);
}

// Gives the main message only; the reason in `grund` is left for the caller to add.
QString FehlerText(const Suchergebnis &ergebnis, const QString &port)
{
    using Fehler = Suchergebnis::Fehler;
    switch (ergebnis.fehler) {
    case Fehler::Keiner:
        return {};
    case Fehler::PortNichtGeoeffnet:
        return PortFehlerText(port);
    case Fehler::PortBelegt:
        return PortBelegtText(port);
    case Fehler::KeinTelefon:
        return KeinTelefonText(port);
    case Fehler::UnbekanntesModell:
        return platform::Uebersetzt(Kontext, ModemText);
    case Fehler::Uebertragung:
        return uebertragungsfehler::FuerBefehl(ergebnis.befehl);
    case Fehler::KeineSim:
        return platform::Uebersetzt(Kontext, KeineSimText);
    }
    return {};
}

} // namespace telefonsuche
