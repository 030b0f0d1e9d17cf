#pragma once

#include "Kanalergebnis.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class Telefonkanal;

namespace platform {
class SerialPort;
}

// The phone search: the probe with "ATZ", the model, the SIM card and the
// short error reports. The start window's search and the command-line
// program run the same search; the start window counts the probe's steps
// and asks the user between passes through the callbacks.
namespace telefonsuche {

inline const QByteArray ProbeBefehl = QByteArrayLiteral("ATZ\r");
inline const QByteArray ModellBefehl = QByteArrayLiteral("AT+CGMM\r");
inline const QByteArray SimBefehl = QByteArrayLiteral("AT^KCKS?\r");
inline const QByteArray KurzeFehlerBefehl = QByteArrayLiteral("AT+CMEE=0\r");

// The probe's count: four steps a pass; a pass that takes it above the
// highest value is not used (it runs, its answer is ignored), so a phone has
// nine passes to answer.
inline constexpr int SchritteJeDurchgang = 4;
inline constexpr int HoechsterFortschritt = 39;

// One probe pass of about a second, after the input has been discarded:
// "ATZ" between waits, `schritt` called at each of its four steps. True
// when the phone answered exactly "ATZ" CR CR LF "OK" CR LF.
bool ProbeDurchgang(Telefonkanal &kanal, const std::function<void()> &schritt = {});

// "AT+CGMM": the model index (0 for an answer not in the model table), or
// nothing when the command failed (why, into *grund when given).
std::optional<qint32> ModellAbfragen(Telefonkanal &kanal, Kanalergebnis *grund = nullptr);

// "AT^KCKS?": whether a SIM card is present (an answer ending in "0" says
// none), or nothing when the command failed (why, into *grund when given).
std::optional<bool> SimAbfragen(Telefonkanal &kanal, Kanalergebnis *grund = nullptr);

// "AT+CMEE=0"; the outcome does not matter to the search.
void KurzeFehlerEinschalten(Telefonkanal &kanal);

// How one search on one port ended.
struct Suchergebnis {
    enum class Fehler {
        Keiner,
        // The device could not be opened.
        PortNichtGeoeffnet,
        // Another program holds the device.
        PortBelegt,
        // No answer to the probe in all its passes.
        KeinTelefon,
        // A modem or a phone not in the model table.
        UnbekanntesModell,
        // "AT+CGMM" or "AT^KCKS?" failed; `befehl` names it.
        Uebertragung,
        // The phone has no SIM card.
        KeineSim,
    };
    Fehler fehler = Fehler::Keiner;
    // The model index found (also with KeineSim).
    qint32 telefontyp = 0;
    QByteArray befehl;
    // PortNichtGeoeffnet and PortBelegt: the device and why it could not be
    // opened, a line to go under the message (PortGrundText).
    QString grund = {};
    // Uebertragung: why the command was not taken.
    Kanalergebnis kanal = {};

    explicit operator bool() const { return fehler == Fehler::Keiner; }
};

// What the caller of a search is told and asked while it runs; an empty
// function is skipped or answers no.
struct Suchbegleitung {
    // Each step of the probe, with the count so far (from 1).
    std::function<void(int zaehler)> schritt;
    // Asked before each pass: true skips the probe and ends it as unanswered
    // (the user pressed Escape).
    std::function<bool()> abgebrochen;
    // The probe ended unanswered: true probes again with the count from 0.
    std::function<bool()> nochmalProben;
};

// The whole search on the channel: open COM `nummer` on `geraet`, probe,
// identify (the channel's model is set), check the SIM, switch to short
// error reports. The port stays open.
Suchergebnis TelefonErkennen(Telefonkanal &kanal, int nummer, const QString &geraet,
                             const Suchbegleitung &begleitung = {});

// The messages of the search; `port` names the port ("COM 1", a device).
// The functions give them in the chosen language, the constants in German
// (platform::Uebersetzt(Kontext, ...) translates them).
inline constexpr char Kontext[] = "telefonsuche";
QString PortFehlerText(const QString &port);
QString PortBelegtText(const QString &port);
QString KeinTelefonText(const QString &port);
extern const QString ModemText;
extern const QString KeineSimText;

// The device a port failed to open and why: missing, held by another
// program, no right to it (with the group that gives it), or else.
QString PortGrundText(const platform::SerialPort *port, const QString &geraet);

// The message for a search that failed, in the chosen language.
QString FehlerText(const Suchergebnis &ergebnis, const QString &port);

} // namespace telefonsuche
