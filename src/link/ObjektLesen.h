#pragma once

#include "Kanalergebnis.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Telefonkanal;

// Reading a binary object back from the phone: the reply to AT^KBNR, cut into
// its blocks, decoded and written into a file.
namespace mdlKommunikation {

// How long each attempt of a block read waits for the reply to start: the
// logo's reply is the longer one.
inline constexpr float BildLeseTimeout = 3.5f;
inline constexpr float MidiLeseTimeout = 2.0f;

// The block-read command, CR included, e.g. AT^KBNR="MID",2.
QByteArray ObjektLeseBefehl(const QByteArray &typ, int slot);

// The phone's answer to a block-read command.
struct Objektanforderung {
    // The command as sent, CR included, for the transfer-error message.
    QByteArray befehl;
    // Answered, or why not.
    Kanalergebnis beantwortet = {};
    // The reply text; empty when the phone holds no such object.
    QByteArray antwort;
};

// Sends the block-read command and waits for the whole reply, the time-out
// counted from the last byte while the reply keeps arriving.
Objektanforderung ObjektAnfordern(Telefonkanal &kanal, const QByteArray &typ, int slot, float timeoutSekunden);

// One byte per pair of hex digits (either case), then one byte 0x00. Nothing
// for an odd count of digits or a character that is not a hex digit.
std::optional<QByteArray> HexZuText(const QByteArray &hex);

// The object's bytes (with the trailing 0x00) from a block-read reply for the
// given type ("BMP" or "MID") and slot: the blocks joined in order and decoded.
// Nothing unless the reply has exactly the phone's shape: headers
// ^KBNR: "TYPE",slot,k,n for k = 1..n in order (n one digit, 1 to 9, the same
// in every header), each followed by CR LF and one line of hex digits of even
// length, the blocks joined by CR LF, nothing before or after; all blocks but
// the last of one length, the last not longer. A reply cut short inside its
// last data line cannot be told from a shorter object; the channel, which
// waits for the final result code, rules that out.
std::optional<QByteArray> ObjektDatenHolen(const QByteArray &antwort, const QByteArray &typ, int slot);

enum class SchreibErgebnis {
    Geschrieben,
    // The reply is not of the expected shape; the file was left as it was.
    AntwortFehlerhaft,
    // The file could not be created or written; an earlier one was kept.
    DateiFehler,
};

// Writes the logo ("BMP", slot 0) of a block-read reply into the file,
// replacing it whole. A reply not of the shape ObjektDatenHolen takes leaves
// the file untouched.
SchreibErgebnis BildDateiSchreiben(const QByteArray &antwort, const QString &pfad);

// Writes the ringtone of the given slot from a block-read reply into the file.
// On top of the shape ObjektDatenHolen takes, ringtone replies have a fixed
// geometry: 18-character headers and 352-digit data lines (the last one not
// longer), so block k's data starts at character 374 k - 353. The last digit
// pair is dropped; the file ends with 0x00 in its place. A reply of any other
// shape leaves the file untouched.
SchreibErgebnis MidiDateiSchreiben(const QByteArray &antwort, const QString &pfad, int slot);

// The German message for a failed write (empty for success), for the callers'
// message box.
QString SchreibFehlerText(SchreibErgebnis ergebnis, const QString &pfad);

} // namespace mdlKommunikation
