#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class KlingeltonSeite;

namespace klingeltonvorbereitung {
struct ZuGross;
}
class Telefonkanal;

namespace platform {
class Hauptfenster;
}

// The ringtone slots of the tab "Klingeltöne": the page's set-up for the
// connected model, the file and slot a send takes, and reading a slot back
// into a MIDI file or emptying it. Each phone operation disables the main
// window and gives it back on every path.
class Klingeltonbefehle final : public QObject {
    Q_OBJECT
public:
    Klingeltonbefehle(KlingeltonSeite &seite, platform::Hauptfenster &fenster, Telefonkanal &kanal);

    // Slot captions and enabling, the ringer scroll ranges and the ringer
    // options frame of the connected model; the ringer bars' handlers are
    // kept quiet meanwhile. A chosen slot the model lacks gives way to slot
    // 0. Any other model index changes nothing.
    void SeiteEinrichten();

    // The selected slot: 0, 1 or 2.
    int slot() const;

    // What a ringtone send takes: the bytes to send and the slot.
    struct Klingeltonsendung {
        QByteArray daten;
        int slot = 0;
    };

    // The chosen file whole (at most 1,470 bytes) and the slot, or nothing
    // after telling the user why (klingeltonvorbereitung: a MIDI file that
    // is not a whole, readable one is refused). A text ringtone is sent as
    // MIDI; for a file too large the refusal is followed by the question
    // whether to send the version fitted into the phone.
    std::optional<Klingeltonsendung> klingeltonLesen() const;

    // cmdBmpSenden on the ringtone tab: the chosen file into the selected slot.
    void Senden();

    // cmdMidLesen: the selected slot into a MIDI file the user chooses.
    void MidLesen();
    // cmdMidLöschen: after the question, the selected slot is emptied.
    void MidLoeschen();

private:
    std::optional<Klingeltonsendung> gekuerztAnbieten(const klingeltonvorbereitung::ZuGross &zuGross) const;
    KlingeltonSeite &seite_;
    platform::Hauptfenster &fenster_;
    Telefonkanal &kanal_;
};
