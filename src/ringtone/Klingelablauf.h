#pragma once

#include "Klingelstand.h"

#include "link/Kanalergebnis.h"

#include <QByteArray>

#include <functional>
#include <optional>

class Telefonkanal;

namespace platform {
struct Modell;
}

// The ringer workflows both programs run: each query and each change of the
// ringer settings with its order of commands. How a single command runs is
// the caller's frame: the ringtone page's shows "Abfrage läuft...", locks the
// window and tells a failure at once; the command-line program's runs them
// plainly and stops at the first failure.
namespace klingelablauf {

// Runs one command and waits for its reply; true when the phone took it.
using Befehlsrahmen = std::function<bool(const QByteArray &befehl, QByteArray &antwort)>;

// The command-line program's frame: the commands on the channel until the
// first one fails; the ones after it are not sent and fail too.
class DirekterRahmen {
public:
    explicit DirekterRahmen(Telefonkanal &kanal) : kanal_(kanal) {}

    Befehlsrahmen rahmen();
    // The command that failed first, if any, and why the phone did not take it.
    const std::optional<QByteArray> &fehlgeschlagen() const { return fehlgeschlagen_; }
    const Kanalergebnis &grund() const { return grund_; }

private:
    Telefonkanal &kanal_;
    std::optional<QByteArray> fehlgeschlagen_;
    Kanalergebnis grund_ = {};
};

// "AT^KRTC?": type, volume and demo state; nothing when the command failed
// or its reply has another shape.
std::optional<klingelstand::Klingelstand> KlingeltonAbfragen(const Befehlsrahmen &rahmen);

// What the alert-mode query found: the mode (0 normal, 1 silent, 2 beep),
// and at normal alert type and volume, which are asked again then.
struct Alarmabfrage {
    std::optional<int> alarmart;
    std::optional<klingelstand::Klingelstand> stand;
    // "AT^KRTC?" was sent (at normal alert), whether or not it was answered.
    bool klingeltonGefragt = false;
};

// "AT+CALM?", then at normal alert "AT^KRTC?". A model without ringer
// options is asked nothing.
Alarmabfrage AlarmartAbfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell);

// "AT+CVIB?": vibration on or off. A model without ringer options is asked nothing.
std::optional<bool> VibrationAbfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell);

// Everything the phone reports, in the order the ringtone page asks when
// it is entered: type and volume, alert mode (with type and volume again at
// normal alert) and vibration.
struct Klingelbericht {
    std::optional<klingelstand::Klingelstand> stand;
    Alarmabfrage alarm;
    std::optional<bool> vibration;
};
Klingelbericht Abfragen(const Befehlsrahmen &rahmen, const platform::Modell *modell);

// "AT^KRTC": starts the demo ringing, or stops it.
bool KlingeldemoUmschalten(const Befehlsrahmen &rahmen);

// A demo that rings is stopped: "AT^KRTC?", and "AT^KRTC" only when its
// reply, of the known shape, says the demo rings.
void KlingeldemoBeenden(const Befehlsrahmen &rahmen);

// A type or volume command (klingelstand::TypBefehl, LautstaerkeBefehl),
// then type and volume asked again; nothing asked when the phone refused.
struct Reglerergebnis {
    bool gesetzt = false;
    std::optional<klingelstand::Klingelstand> danach;
};
Reglerergebnis KlingeltonSetzen(const Befehlsrahmen &rahmen, const QByteArray &befehl);

// A new alert mode: the demo stopped, "AT+CALM=" the mode, then asked again
// (AlarmartAbfragen) into `danach`. False, with nothing asked, when the
// model has no ringer options (nothing is sent then) or the phone refused.
bool AlarmartSetzen(const Befehlsrahmen &rahmen, const platform::Modell *modell, int modus, Alarmabfrage &danach);

// Vibration on or off, in the same order as the alert mode: the demo
// stopped, "AT+CVIB=", then asked again into `danach`.
bool VibrationSetzen(const Befehlsrahmen &rahmen, const platform::Modell *modell, bool an,
                     std::optional<bool> &danach);

} // namespace klingelablauf
