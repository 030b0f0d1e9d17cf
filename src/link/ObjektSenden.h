#pragma once

#include "Kanalergebnis.h"

#include <QByteArray>
#include <QString>

#include <functional>

class Telefonkanal;

// Writing a binary object (the display logo "BMP", a ringtone "MID") into the
// phone as hex text in numbered blocks of AT^KBNW.
namespace mdlKommunikation {

// Digits of one block: 110 bytes of the object.
inline constexpr qsizetype BlockLaenge = 220;

// How long each attempt waits for the answer to a command of the transfer.
inline constexpr float BlockTimeout = 1.0f;

// Where the transfer reports how far it has come (the main window's progress
// bar). An empty function is skipped.
struct Fortschritt {
    std::function<void(int)> setzeMaximum;
    std::function<void(int)> setzeWert;
};

// How a transfer ended. On failure `text` is the message for the user (title
// "zevizizaz", exclamation icon, OK); the caller shows it.
struct Sendeergebnis {
    enum class Fehler {
        Keiner,
        // "at+cmee=1" or "at+cmee=0" failed.
        Fehlerberichte,
        // A block's header was not answered with the data prompt.
        Blockkopf,
        // A block's digits were not taken.
        Blockdaten,
    };
    Fehler fehler = Fehler::Keiner;
    QString text;
    // Why the failed command was not taken.
    Kanalergebnis kanal = {};

    explicit operator bool() const { return fehler == Fehler::Keiner; }
};

// Two upper-case hex digits per byte, first byte first.
QByteArray TextZuHex(const QByteArray &bytes);

// Number of blocks for a hex text of the given length.
int BlockAnzahl(qsizetype hexLaenge);

// Sends the hex text as object `typ` ("BMP" or "MID") into `slot`: extended
// error reports on, every block announced by its header and sent with
// Ctrl-Z, reports off again. The first failure ends the transfer; nothing
// is reset then.
Sendeergebnis ObjektSenden(Telefonkanal &kanal, const QByteArray &hex, const QByteArray &typ, int slot,
                           const Fortschritt &fortschritt = {});

// The block-write command that deletes the object, CR included, e.g.
// AT^KBNW="BMP",0,0.
QByteArray ObjektLoeschBefehl(const QByteArray &typ, int slot);

// Sends the delete command and waits a second for the reply: taken, or why not.
Kanalergebnis ObjektLoeschen(Telefonkanal &kanal, const QByteArray &typ, int slot);

} // namespace mdlKommunikation
