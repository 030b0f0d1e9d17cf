#pragma once

#include "ObjektSenden.h"

#include <QString>

class Telefonkanal;

namespace platform {
class Hauptfenster;
}

// The scope of one phone operation, from its first command to its last:
// the main window takes no input, the status line shows what runs (with the
// progress bar of a transfer, or the bar's animation while a read waits),
// and the channel counts as busy. Everything is given back on every path out.
// Without a main window (null) only the channel is marked busy.
//
// Waits run window events, so a timer or a click may try to start an
// operation while another waits for the phone. Such an operation does not
// start (gestartet() is false): it touches neither the window nor the
// channel, and its caller sends nothing. An operation started by another's
// own code (the ringer queries inside the tab switch) runs on the same level
// of window events and starts.
class Telefonvorgang {
public:
    enum class Anzeige {
        // No status line: the window is only locked (a tab switch).
        Keine,
        // "Daten werden übertragen...": the bar counts the blocks.
        Uebertragung,
        // A read: the bar runs round until the reply is there.
        Lesen,
    };

    Telefonvorgang(Telefonkanal &kanal, platform::Hauptfenster *fenster, Anzeige anzeige = Anzeige::Keine,
                   const QString &text = {});
    ~Telefonvorgang();
    Telefonvorgang(const Telefonvorgang &) = delete;
    Telefonvorgang &operator=(const Telefonvorgang &) = delete;

    // False when another operation runs and this one came from an event
    // handled inside it. vorgang::KanalBereit checks it first.
    [[nodiscard]] bool gestartet() const { return gestartet_; }

    // Ends the operation early: the status line goes and the window is
    // given back, so the user sees it usable when the closing message comes.
    void abschliessen();

    // The port is open for the operation: a port closed by a failing device
    // (a hang-up) is opened again here. The caller tells the user when it is
    // not (vorgang::KanalBereit in the window program). False for an
    // operation that did not start.
    bool kanalOffen();

    // Where a transfer reports its blocks: the status bar.
    mdlKommunikation::Fortschritt fortschritt() const;

    Telefonkanal &kanal() const { return kanal_; }

private:
    bool darfStarten() const;
    void statusZeigen(Anzeige anzeige, const QString &text);
    void statusVerbergen();

    Telefonkanal &kanal_;
    platform::Hauptfenster *fenster_;
    bool warBedienbar_ = false;
    bool statusAktiv_ = false;
    bool gestartet_ = false;
    bool laeuft_ = false;
};
