#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a binary object back from the phone: the reply to AT^KBNR, cut into
// its blocks, decoded and written into a file.
namespace mdlKommunikation {

// The block-read command, CR included, e.g. AT^KBNR="MID",2.
QByteArray ObjektLeseBefehl(const QByteArray &typ, int slot);

// One byte per pair of hex digits (either case), then one byte 0x00. Nothing
// for an odd count of digits or a character that is not a hex digit.
std::optional<QByteArray> HexZuText(const QByteArray &hex);

// The logo's bytes (with the trailing 0x00) from a block-read reply, found
// through its header lines. Nothing when the reply is not of that shape.
std::optional<QByteArray> ObjektDatenHolen(const QByteArray &antwort);

enum class SchreibErgebnis {
    Geschrieben,
    // The reply is not of the expected shape; the file was left as it was.
    AntwortFehlerhaft,
    // The file could not be created or written; an earlier one was kept.
    DateiFehler,
};

// Writes the logo of a block-read reply into the file, replacing it whole.
SchreibErgebnis BildDateiSchreiben(const QByteArray &antwort, const QString &pfad);

// Writes the ringtone of a block-read reply into the file. Ringtone replies
// have a fixed geometry: 18-character headers and 352-digit data lines, so
// block k's data starts at character 374 k - 353. The last digit pair is
// dropped; the file ends with 0x00 in its place.
SchreibErgebnis MidiDateiSchreiben(const QByteArray &antwort, const QString &pfad);

// The German message for a failed write (empty for success), for the callers'
// message box.
QString SchreibFehlerText(SchreibErgebnis ergebnis, const QString &pfad);

} // namespace mdlKommunikation
