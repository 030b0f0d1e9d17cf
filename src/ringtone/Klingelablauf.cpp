/*
 * Runs the ringer queries and changes as ordered AT commands, each sent through a frame that the
 * caller passes in. A query hands the reply to the klingelstand parsers and yields an empty value
 * when the command failed or the reply does not parse. Changing the alert mode or vibration first
 * stops a ringing demo, then sends the setting and reads it back. The free functions keep nothing
 * between calls; only DirekterRahmen has state, the first failure.
 */
#include "Klingelablauf.h"

#include "platform/Modelle.h"

namespace klingelablauf {

namespace {

using namespace klingelstand;

bool hatKlingeloptionen(const platform::Modell *modell) { return modell && modell->klingeloptionen; }

bool setzen(const Befehlsrahmen &rahmen, const QByteArray &befehl)
{
    QByteArray antwort;
    return rahmen(befehl, antwort);
}

// A one-digit value up to `hoechster`; nothing for a failed query or another shape.
std::optional<int> wertAbfragen(const Befehlsrahmen &rahmen, const QByteArray &befehl, int hoechster)
{
    QByteArray antwort;
    if (!rahmen(befehl, antwort))
        return std::nullopt;
    const std::optional<int> wert = WertLesen(antwort);
    // WertLesen yields 0 to 9, so only the upper bound needs a check: with `hoechster` 1, "+CVIB:
    // 1" gives 1 and "+CVIB: 2" gives nothing.
    if (!wert || *wert > hoechster)
        return std::nullopt;
    return wert;
}

} // namespace

Befehlsrahmen DirekterRahmen::rahmen()
{
    // The lambda holds `this`, so the DirekterRahmen must outlive each frame taken from it; all
    // its frames share one failure state.
    return [this](const QByteArray &befehl, QByteArray &antwort) {
        if (fehlgeschlagen_)
            return false;
        grund_ = Ausfuehren(kanal_, befehl, antwort);
        if (grund_)
            return true;
        // From here on no command runs, so `grund_` keeps the reason that belongs to this command.
        fehlgeschlagen_ = befehl;
        return false;
    };
}

std::optional<Klingelstand> KlingeltonAbfragen(const Befehlsrahmen &rahmen)
{
    QByteArray antwort;
    if (!rahmen(KlingeltonFrage, antwort))
        return std::nullopt;
    return KlingelstandLesen(antwort);
}

Alarmabfrage AlarmartAbfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell)
{
    Alarmabfrage abfrage;
    if (!hatKlingeloptionen(modell))
        return abfrage;
    abfrage.alarmart = wertAbfragen(rahmen, AlarmartFrage, 2);
    // An empty optional is not equal to 0, so a failed mode query does not lead to a ringtone
    // query.
    if (abfrage.alarmart == 0) {
        abfrage.klingeltonGefragt = true;
        abfrage.stand = KlingeltonAbfragen(rahmen);
    }
    return abfrage;
}

std::optional<bool> VibrationAbfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell)
{
    if (!hatKlingeloptionen(modell))
        return std::nullopt;
    const std::optional<int> wert = wertAbfragen(rahmen, VibrationFrage, 1);
    if (!wert)
        return std::nullopt;
    return *wert == 1;
}

Klingelbericht Abfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell)
{
    Klingelbericht bericht;
    bericht.stand = KlingeltonAbfragen(rahmen);
    bericht.alarm = AlarmartAbfragen(rahmen, modell);
    bericht.vibration = VibrationAbfragen(rahmen, modell);
    return bericht;
}

bool KlingeldemoUmschalten(const Befehlsrahmen &rahmen) { return setzen(rahmen, Klingeldemo); }

void KlingeldemoBeenden(const Befehlsrahmen &rahmen)
{
    // Only a reply of the known shape says the demo rings: a stray
    // "AT^KRTC" would start it instead.
    const std::optional<Klingelstand> stand = KlingeltonAbfragen(rahmen);
    if (stand && stand->demoLaeuft)
        KlingeldemoUmschalten(rahmen);
}

Reglerergebnis KlingeltonSetzen(const Befehlsrahmen &rahmen, const QByteArray &befehl)
{
    Reglerergebnis ergebnis;
    ergebnis.gesetzt = setzen(rahmen, befehl);
    // `gesetzt` stays true when this read-back fails; `danach` is then empty.
    if (ergebnis.gesetzt)
        ergebnis.danach = KlingeltonAbfragen(rahmen);
    return ergebnis;
}

bool AlarmartSetzen(const Befehlsrahmen &rahmen, const platform::Modell *modell, int modus, Alarmabfrage &danach)
{
    if (!hatKlingeloptionen(modell))
        return false;
    // The outcome is not checked here: DirekterRahmen blocks the mode command after a failed demo
    // query, while a frame that carries on after failures still sends it.
    KlingeldemoBeenden(rahmen);
    if (!setzen(rahmen, AlarmartBefehl(modus)))
        return false;
    danach = AlarmartAbfragen(rahmen, modell);
    return true;
}

bool VibrationSetzen(const Befehlsrahmen &rahmen, const platform::Modell *modell, bool an,
                     std::optional<bool> &danach)
{
    if (!hatKlingeloptionen(modell))
        return false;
    KlingeldemoBeenden(rahmen);
    if (!setzen(rahmen, VibrationBefehl(an ? 1 : 0)))
        return false;
    // True means the phone took the setting; `danach` may still be empty if the read-back failed.
    danach = VibrationAbfragen(rahmen, modell);
    return true;
}

} // namespace klingelablauf
