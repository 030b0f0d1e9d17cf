#pragma once

#include "link/Kanalergebnis.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Telefonkanal;

namespace platform {
struct Modell;
}

// The phone's ringer settings as the commands carry them: the queries and
// setting commands, their replies read, and the values as the user sees
// them. Shared by the ringtone page and the command-line program.
namespace klingelstand {

inline const QByteArray KlingeltonFrage = QByteArrayLiteral("AT^KRTC?\r");
inline const QByteArray Klingeldemo = QByteArrayLiteral("AT^KRTC\r");
inline const QByteArray AlarmartFrage = QByteArrayLiteral("AT+CALM?\r");
inline const QByteArray VibrationFrage = QByteArrayLiteral("AT+CVIB?\r");

// The reply to "AT^KRTC?": a 7-character prefix, then type (1 or 2 digits),
// volume and demo state, separated by commas.
struct Klingelstand {
    std::optional<int> typ;
    std::optional<int> lautstaerke;
    bool demoLaeuft = false;
};

// Nothing for a reply of another shape; a value that is no number gives
// nothing for that value.
std::optional<Klingelstand> KlingelstandLesen(const QByteArray &antwort);

// The reply to "AT+CALM?" and "AT+CVIB?": the value is the 8th and last character.
std::optional<int> WertLesen(const QByteArray &antwort);

// The type command of the type bar keeps the place of a sign before the
// type (AT^KRTC= 5,3); the volume bar's has none (AT^KRTC=5,3).
QByteArray TypBefehl(int typ, int lautstaerke);
QByteArray LautstaerkeBefehl(int typ, int lautstaerke);
QByteArray AlarmartBefehl(int modus);
QByteArray VibrationBefehl(int wert);

// The type as shown: the type plus one, or the name of the model's own
// slot it stands for ("Individuell 1" for type 42 on the VX70).
QString TypText(const platform::Modell *modell, int typ);
// The number a type is shown as (the type plus one), and the type a shown
// number stands for: the command line takes and reports the number the
// ringtone page shows, so "12" there is "12" here.
int AngezeigteTypnummer(int typ);
int TypAusAngezeigter(int nummer);
// The type of the model's own slot "Individuell N"; nothing where the
// model has no such slot.
std::optional<int> IndividuellerTyp(const platform::Modell &modell, int nummer);
// The volume as shown: "ansteigend" for the model's rising volume, else the number.
QString LautstaerkeText(const platform::Modell *modell, int lautstaerke);

// One ringer command on the channel, its reply awaited for a second: taken,
// or why not.
Kanalergebnis Ausfuehren(Telefonkanal &kanal, const QByteArray &befehl, QByteArray &antwort);

} // namespace klingelstand
