#include "Telefonkanal.h"

#include "platform/Modelle.h"
#include "platform/SerialPort.h"
#include "platform/Warten.h"

#include <algorithm>

namespace {

using Antwortzeit = Telefonkanal::Antwortzeit;

constexpr int MaxVersuche = 3;
const QByteArray CmeFehler = QByteArrayLiteral("+CME ERROR:");

// Final result codes, compared with the last five characters of an attempt.
const QByteArray FehlerEnden[] = {QByteArrayLiteral("ROR\r\n"), QByteArrayLiteral("ORD\r\n")};
const QByteArray ErfolgsEnden[] = {QByteArrayLiteral("\nOK\r\n"), QByteArrayLiteral("\r\r\n> "),
                                   QByteArrayLiteral("RED\r\n")};

enum class Schluss { Keiner, Fehler, Erfolg };

// How long one character takes on the line: ten bits at 19,200 baud.
constexpr qint64 ZeichenzeitNs = 1'000'000'000LL / 1920;

// How long the longest block-read reply takes on the line: the largest logo
// (9,999 bytes, two digits each) in nine blocks with their header lines and
// the echo, at 19,200 baud of ten bits a character.
constexpr qint64 LaengsteBlockAntwortNs = (2 * 9999 + 9 * 24 + 64) * ZeichenzeitNs;

Schluss schlussErkennen(const QByteArray &gesammelt)
{
    const auto endetMit = [&gesammelt](const QByteArray &ende) { return gesammelt.endsWith(ende); };
    if (std::any_of(std::begin(FehlerEnden), std::end(FehlerEnden), endetMit))
        return Schluss::Fehler;
    if (std::any_of(std::begin(ErfolgsEnden), std::end(ErfolgsEnden), endetMit))
        return Schluss::Erfolg;
    return Schluss::Keiner;
}

// The text starts with the echo of a command other than this one: the late
// answer of an earlier command (the ATZ of a reset, or a command whose
// attempt gave up), which arrived after its own wait was over.
bool fremdesEcho(const QByteArray &gesammelt, const QByteArray &befehl)
{
    if (!gesammelt.startsWith("AT") && !gesammelt.startsWith("at"))
        return false;
    const qsizetype zeilenEnde = gesammelt.indexOf('\r');
    return zeilenEnde >= 0 && gesammelt.first(zeilenEnde + 1).compare(befehl, Qt::CaseInsensitive) != 0;
}

// Where the answer at the front of the text ends: after its first final
// result code, which for a command refused with extended error reports is the
// "+CME ERROR:" line. -1 while that has yet to come.
qsizetype erstesSchlussEnde(const QByteArray &gesammelt)
{
    qsizetype ende = -1;
    const auto frueher = [&](const QByteArray &schluss) {
        const qsizetype pos = gesammelt.indexOf(schluss);
        if (pos >= 0 && (ende < 0 || pos + schluss.size() < ende))
            ende = pos + schluss.size();
    };
    std::for_each(std::begin(FehlerEnden), std::end(FehlerEnden), frueher);
    std::for_each(std::begin(ErfolgsEnden), std::end(ErfolgsEnden), frueher);
    const qsizetype cme = gesammelt.indexOf(CmeFehler);
    const qsizetype cmeZeilenEnde = cme < 0 ? -1 : gesammelt.indexOf("\r\n", cme);
    if (cmeZeilenEnde >= 0 && (ende < 0 || cmeZeilenEnde + 2 < ende))
        ende = cmeZeilenEnde + 2;
    return ende;
}

// The text may still be a late answer: it starts with the echo of another
// command, or with an echo whose end has yet to come. A "+CME ERROR:" in it
// is that command's refusal, not this one's.
bool vielleichtSpaeteAntwort(const QByteArray &gesammelt, const QByteArray &befehl)
{
    if (!gesammelt.startsWith("AT") && !gesammelt.startsWith("at"))
        return false;
    return !gesammelt.contains('\r') || fremdesEcho(gesammelt, befehl);
}

// Drops such late answers, each up to its own final result code, from the
// front of the gathered text: taken for this command's answer, a late "OK"
// would pass for a reply without any data (an empty store), and a late
// "+CME ERROR:" for this command's refusal. Returns how many bytes went.
qsizetype spaeteAntwortenAbtrennen(QByteArray &gesammelt, const QByteArray &befehl)
{
    qsizetype entfernt = 0;
    while (fremdesEcho(gesammelt, befehl)) {
        const qsizetype ende = erstesSchlussEnde(gesammelt);
        if (ende < 0)
            break; // its result code has yet to come
        gesammelt.remove(0, ende);
        entfernt += ende;
    }
    return entfernt;
}

// A block read's reply ends at its first final result code: its hex lines
// hold none. What came with it in the same read (the answers to a reset's
// ATZ, behind a late reply) would otherwise give the tail and end up in it.
void nachDemSchlussAbschneiden(QByteArray &gesammelt)
{
    const qsizetype ende = erstesSchlussEnde(gesammelt);
    if (ende >= 0 && ende < gesammelt.size())
        gesammelt.truncate(ende);
}

// A block read's reply is read by its echo's length, so one without its echo
// in front can never be read: text before the echo is the rest of an earlier
// answer that a reset cut into (a late reply to this very command), the
// answers to the reset itself, or an unsolicited line. Drops it, keeping
// only what may be the start of the echo. True once the echo leads the text.
bool bisZumEchoAbtrennen(QByteArray &gesammelt, const QByteArray &befehl)
{
    const qsizetype echo = gesammelt.indexOf(befehl);
    if (echo >= 0) {
        gesammelt.remove(0, echo);
        return true;
    }
    const qsizetype behalten = std::min(gesammelt.size(), befehl.size() - 1);
    gesammelt.remove(0, gesammelt.size() - behalten);
    return false;
}

// The text between the echo (command plus CR LF) and the final result code;
// the cut is by length only, whatever the phone sent.
QByteArray antwortAusschneiden(const QByteArray &gesammelt, qsizetype befehlsLaenge)
{
    constexpr qsizetype SchlussLaenge = 8; // CR LF CR LF "OK" CR LF
    if (gesammelt.size() < SchlussLaenge)
        return {};
    const QByteArray ohneSchluss = gesammelt.first(gesammelt.size() - SchlussLaenge);
    const qsizetype echoLaenge = befehlsLaenge + 2;
    if (ohneSchluss.size() < echoLaenge)
        return {};
    return ohneSchluss.sliced(echoLaenge);
}

// The number of the "+CME ERROR:" line at `ab`, once its line has ended;
// none for a line without a number.
std::optional<int> cmeCodeLesen(const QByteArray &gesammelt, qsizetype ab)
{
    const qsizetype zahlAb = ab + CmeFehler.size();
    const qsizetype zeilenEnde = gesammelt.indexOf("\r\n", zahlAb);
    bool gelesen = false;
    const int code = gesammelt.sliced(zahlAb, zeilenEnde - zahlAb).trimmed().toInt(&gelesen);
    return gelesen ? std::optional<int>(code) : std::nullopt;
}

// The time-out of one attempt. A block read's reply may take far longer on
// the line than the wait for its start: while it keeps arriving, the time
// counts from its last byte, up to what the longest reply needs.
class Frist {
public:
    Frist(qint64 grenzeNs, Antwortzeit art)
        : grenzeNs_(grenzeNs)
        , art_(art)
        , startNs_(platform::Nanosekunden())
    {
    }

    void eingangGesehen() { letzterEingangNs_ = vergangenNs(); }

    // Nanoseconds left; zero or less once the time is out.
    qint64 restNs() const
    {
        const qint64 jetzt = vergangenNs();
        if (art_ == Antwortzeit::Fest)
            return grenzeNs_ - jetzt;
        const qint64 seitEingang = grenzeNs_ - (jetzt - letzterEingangNs_);
        const qint64 gesamt = grenzeNs_ + LaengsteBlockAntwortNs - jetzt;
        return std::min(seitEingang, gesamt);
    }

private:
    qint64 vergangenNs() const { return platform::Nanosekunden() - startNs_; }

    qint64 grenzeNs_;
    Antwortzeit art_;
    qint64 startNs_;
    qint64 letzterEingangNs_ = 0;
};

} // namespace

const platform::Modell *Telefonkanal::modell() const { return platform::ModellFuer(telefontyp_); }

bool Telefonkanal::portOffen() const { return port_ && port_->isOpen(); }

bool Telefonkanal::portGestoert() const { return port_ && port_->istGestoert(); }

void Telefonkanal::schreiben(const QByteArray &text)
{
    if (portOffen())
        port_->write(text);
}

QByteArray Telefonkanal::lesen() { return portOffen() ? port_->readAll() : QByteArray(); }

// Sleeps until new input arrives or the time has passed. Without a port
// there is nothing to wake the wait early.
void Telefonkanal::schlafen(qint64 millisekunden)
{
    if (abbruch_)
        millisekunden = std::min(millisekunden, AbbruchtaktMs);
    if (port_)
        platform::WartenAufEingang(*port_, millisekunden);
    else
        platform::Warten(static_cast<double>(millisekunden) / 1000.0);
}

// One attempt: gathers input pass by pass until a final result code, the
// time-out, the size bound or a failing device ends it.
Telefonkanal::Versuch Telefonkanal::versuchen(const QByteArray &befehl, qint64 grenzeNs, Antwortzeit art,
                                               QByteArray &gesammelt, std::optional<int> &cmeCode)
{
    Frist frist(grenzeNs, art);
    gesammelt.clear();
    cmeCode.reset();
    bool echoVorn = art != Antwortzeit::BisRuhe;
    // Where this command's "+CME ERROR:" begins, once seen: the refusal is
    // final, and its number is read once its line has ended.
    qsizetype cmeAb = -1;
    for (;;) {
        platform::EreignisseAbarbeiten();
        if (portGestoert())
            return Versuch::PortGestoert;
        if (abgebrochen())
            return Versuch::Abgebrochen;
        qsizetype vorher = gesammelt.size();
        gesammelt += lesen();
        if (!echoVorn) {
            echoVorn = bisZumEchoAbtrennen(gesammelt, befehl);
            if (!echoVorn) {
                if (frist.restNs() < 0)
                    return Versuch::KeineAntwort;
                schlafen(frist.restNs() / 1'000'000 + 1);
                continue;
            }
            vorher = 0;
        }
        if (art == Antwortzeit::BisRuhe)
            nachDemSchlussAbschneiden(gesammelt);
        // What is left of the earlier text once late answers are dropped;
        // only this command's own bytes keep a block read waiting.
        const qsizetype bisher = std::max<qsizetype>(0, vorher - spaeteAntwortenAbtrennen(gesammelt, befehl));
        if (gesammelt.size() > bisher)
            frist.eingangGesehen();
        // Only the new input (and the few characters before it) can hold a
        // new match; an unfinished late answer has none of this command's.
        const qsizetype suchAb = std::max<qsizetype>(0, bisher - (CmeFehler.size() - 1));
        if (cmeAb < 0 && !vielleichtSpaeteAntwort(gesammelt, befehl))
            cmeAb = gesammelt.indexOf(CmeFehler, suchAb);
        if (cmeAb >= 0 && gesammelt.indexOf("\r\n", cmeAb) >= 0) {
            cmeCode = cmeCodeLesen(gesammelt, cmeAb);
            return Versuch::CmeFehler;
        }
        // A phone that streams without end is treated like an error reply.
        if (gesammelt.size() > MaxAntwortLaenge)
            return cmeAb >= 0 ? Versuch::CmeFehler : Versuch::Uebergross;
        // The tail before the time: a reply that is in the driver when the
        // pass at the deadline looks counts, even where the program (on a
        // busy machine) did not get to run as it arrived.
        switch (schlussErkennen(gesammelt)) {
        case Schluss::Erfolg:
            return Versuch::Erfolg;
        case Schluss::Fehler:
            return Versuch::Fehlerantwort;
        case Schluss::Keiner:
            break;
        }
        const qint64 restNs = frist.restNs();
        // A refusal whose line never ends is still a refusal, without its number.
        if (restNs < 0)
            return cmeAb >= 0 ? Versuch::CmeFehler : Versuch::KeineAntwort;
        // Rounded up, so the wake-up lies past the deadline.
        schlafen(restNs / 1'000'000 + 1);
    }
}

void Telefonkanal::BefehlSenden(const QByteArray &text)
{
    EingangLeeren();
    schreiben(text);
}

Kanalergebnis Telefonkanal::BefehlAusfuehren(const QByteArray &befehl, QByteArray &antwort, float timeoutSekunden)
{
    BefehlSenden(befehl);
    return AntwortHolen(antwort, befehl, timeoutSekunden);
}

// Why a call failed whose last attempt ended so. A port that is closed
// now (or none) counts as lost: nothing could have answered on it.
Kanalergebnis Telefonkanal::gescheitert(Versuch versuch) const
{
    using Grund = Kanalergebnis::Grund;
    switch (versuch) {
    case Versuch::Abgebrochen:
        return {Grund::Abgebrochen, {}};
    case Versuch::PortGestoert:
        return {Grund::PortVerloren, {}};
    case Versuch::Fehlerantwort:
        return {Grund::Verweigert, {}};
    case Versuch::Uebergross:
        return {Grund::Unverstaendlich, {}};
    case Versuch::KeineAntwort:
    case Versuch::CmeFehler:
    case Versuch::Erfolg:
        break;
    }
    return {portOffen() ? Grund::KeineAntwort : Grund::PortVerloren, {}};
}

Kanalergebnis Telefonkanal::AntwortHolen(QByteArray &antwort, const QByteArray &befehl, float timeoutSekunden,
                                         Antwortzeit art)
{
    // The time-out counts from when the command's last character has left:
    // a data block takes a tenth of a second on the line before the phone
    // has it all and can answer.
    const qint64 grenzeNs =
        static_cast<qint64>(static_cast<double>(timeoutSekunden) * 1e9) + befehl.size() * ZeichenzeitNs;
    QByteArray gesammelt;
    std::optional<int> cmeCode;
    for (int versuch = 1;; ++versuch) {
        const Versuch ende = versuchen(befehl, grenzeNs, art, gesammelt, cmeCode);
        switch (ende) {
        case Versuch::CmeFehler:
            return {Kanalergebnis::Grund::Verweigert, cmeCode};
        case Versuch::Abgebrochen:
            // The command broken off may have been a block's header, its
            // prompt come or still coming.
            DateneingabeBeenden();
            antwort.clear();
            return gescheitert(ende);
        case Versuch::PortGestoert:
            // No resend can reach a device that is gone.
            antwort.clear();
            return gescheitert(ende);
        case Versuch::Erfolg:
            antwort = antwortAusschneiden(gesammelt, befehl.size());
            return {};
        case Versuch::KeineAntwort:
        case Versuch::Fehlerantwort:
        case Versuch::Uebergross:
            break;
        }
        if (versuch >= MaxVersuche) {
            antwort.clear();
            return gescheitert(ende);
        }
        TelefonReset();
        BefehlSenden(befehl);
    }
}

void Telefonkanal::DateneingabeBeenden()
{
    if (portOffen() && !portGestoert())
        schreiben(QByteArray(1, StrgZ));
}

void Telefonkanal::TelefonReset()
{
    Warten(0.1);
    for (int i = 0; i < 2; ++i) {
        BefehlSenden(QByteArray(1, StrgZ)); // ends a pending data entry
        Warten(0.1);
        BefehlSenden(QByteArrayLiteral("ATZ\r"));
        Warten(0.1);
        platform::EreignisseAbarbeiten();
        EingangLeeren();
    }
    EingangLeeren();
}

void Telefonkanal::EingangLeeren()
{
    if (portOffen())
        port_->discardInput();
}

void Telefonkanal::PortSchliessen()
{
    if (portOffen())
        port_->close();
}

bool Telefonkanal::PortOeffnen(int nummer, const QString &geraet)
{
    portNummer_ = nummer;
    if (!port_)
        return false;
    port_->close();
    port_->setPortName(geraet);
    if (!port_->setLineSettings19200N81())
        return false;
    port_->setRequestToSend(true);
    return port_->open();
}

void Telefonkanal::Warten(double sekunden)
{
    if (!abbruch_) {
        platform::Warten(sekunden);
        return;
    }
    const double schritt = static_cast<double>(AbbruchtaktMs) / 1000.0;
    for (; sekunden > 0.0 && !abgebrochen(); sekunden -= schritt)
        platform::Warten(std::min(sekunden, schritt));
}

bool Telefonkanal::PortBelegt() const
{
    return port_ && port_->oeffnungsfehler() == platform::SerialPort::Oeffnungsfehler::Belegt;
}

bool Telefonkanal::PortBereit()
{
    if (!port_)
        return false;
    return port_->isOpen() || port_->open();
}

