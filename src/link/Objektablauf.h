#pragma once

#include "Kanalergebnis.h"
#include "ObjektSenden.h"

#include <QByteArray>
#include <QString>

class Telefonkanal;

// The object workflows both programs run on a channel: send an object into a
// slot, read one back into a file, delete one. Each ends in a result value;
// the window program turns it into its message boxes, the command-line
// program into its lines and exit codes. The operation's scope (the
// Telefonvorgang) and the ready port are the caller's.
namespace objektablauf {

struct Ergebnis {
    enum class Art {
        Erfolg,
        // A command was not taken: `befehl` names it, `text` is the
        // transfer-error message (a send names its block).
        Uebertragung,
        // A read found no object in the slot.
        KeinObjekt,
        // A read's reply is not of the phone's shape: nothing was written.
        AntwortFehlerhaft,
        // A read's file could not be written; an earlier one was kept.
        DateiFehler,
    };
    Art art = Art::Erfolg;
    // For the user, German; empty on success.
    QString text;
    QByteArray befehl;
    // Uebertragung: why the command was not taken.
    Kanalergebnis kanal = {};

    explicit operator bool() const { return art == Art::Erfolg; }
};

// The bytes as object `typ` into `slot`, in blocks (mdlKommunikation::ObjektSenden).
Ergebnis Senden(Telefonkanal &kanal, const QByteArray &daten, const QByteArray &typ, int slot,
                const mdlKommunikation::Fortschritt &fortschritt = {});

// The object in `slot` into the file `ziel`, replacing it whole: the logo as
// a BMP file, a ringtone as a MIDI file. The file is touched only when the
// phone's reply has the right shape.
Ergebnis Lesen(Telefonkanal &kanal, const QByteArray &typ, int slot, const QString &ziel);

// Empties the slot.
Ergebnis Loeschen(Telefonkanal &kanal, const QByteArray &typ, int slot);

} // namespace objektablauf
