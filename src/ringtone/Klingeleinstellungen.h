#pragma once

#include "Klingelablauf.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class KlingeltonSeite;
class Telefonkanal;

namespace platform {
class Hauptfenster;
}

// The phone's ringer settings on the ringtone page: type and volume (the two
// scroll bars), the demo ringing, alert mode and vibration. The controls show
// what the phone last reported; every change goes to the phone at once and
// is read back.
class Klingeleinstellungen final : public QObject {
    Q_OBJECT
public:
    Klingeleinstellungen(KlingeltonSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal);

    // "AT^KRTC?": type and volume into the scroll bars and their labels.
    void KlingeltonAbfragen();
    // "AT+CALM?": selects the alert option; modes 1 and 2 lock the ringer
    // controls. A selection by the user sets the mode
    // (klingelablauf::AlarmartSetzen); a phone without ringer options is
    // sent nothing, and there, or when the phone refuses the mode, the
    // option shown before is shown again.
    void AlarmartAbfragen();
    // "AT+CVIB?": ticks the vibration box or not; a click sets it in the
    // same way, and the box goes back when nothing was sent or the phone
    // refused.
    void VibrationAbfragen();
    // Stops a demo that rings and unticks the demo toggle.
    void KlingeldemoBeenden();
    // Another phone: what the last one reported is shown no more (labels
    // "AAA", no alert option, no vibration, the demo toggle unticked).
    void StandVergessen();

    // Set while the program moves the scroll bars itself (the tag of
    // vscrlVolume holds "intern"): their changes then send nothing.
    bool reglerIntern() const;
    void setzeReglerIntern(bool intern);
    // Set while the program unticks the demo toggle (the tag of chkKlingeln).
    bool klingelnIntern() const;
    void setzeKlingelnIntern(bool intern);

private:
    enum class Regler { Typ, Lautstaerke };

    void reglerGeaendert(Regler regler);
    void klingelnGeklickt(bool an);
    void alarmoptionGewaehlt(int modus);
    void vibrationGeklickt(bool an);

    // What a query found, shown in the controls.
    void klingeltonZeigen(const std::optional<klingelstand::Klingelstand> &stand);
    void alarmabfrageZeigen(const klingelablauf::Alarmabfrage &abfrage);
    void vibrationsabfrageZeigen(std::optional<bool> an);

    // The alert option of a mode, or none; the box ticked or not. Sends nothing.
    void alarmartZeigen(std::optional<int> modus);
    void vibrationZeigen(bool an);
    void klingelnZuruecksetzen();

    void typZeigen(int typ);
    void lautstaerkeZeigen(int lautstaerke);
    void klingelreglerFreigeben(bool frei);

    KlingeltonSeite &seite_;
    platform::Hauptfenster &fenster_;
    Telefonkanal &kanal_;

    // A scroll command is waiting for its reply; the scroll bar may still
    // move meanwhile (its auto-repeat).
    bool reglerBefehlLaeuft_ = false;
    // The bar moved again meanwhile: its value goes out once the command has ended.
    std::optional<Regler> nachzureichen_;
    // What the phone last reported, to put a control back.
    struct {
        std::optional<int> typ;
        std::optional<int> lautstaerke;
    } gemeldet_;
    std::optional<int> alarmart_;
    std::optional<bool> vibration_;
};
