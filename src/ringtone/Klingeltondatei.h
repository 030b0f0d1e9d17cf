#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// A ringtone file as the phone takes it: a MIDI file (".mid", ".srt") as it
// is, a text ringtone (RTTTL ".rtttl" ".rtx", iMelody ".imy") turned into
// MIDI; and, where the result is larger than the phone takes, the version
// fitted into it. Shared by the ringtone tab and the command-line program.
namespace klingeltondatei {

enum class Art { Midi, Rtttl, Imelody };

// The kind a file name says, or none.
std::optional<Art> ArtVonName(const QString &pfad);

// Whether the bytes are a MIDI file as the phone takes it: they start with
// "MThd". What a ringtone send checks a file named as MIDI for.
bool IstMidi(const QByteArray &inhalt);

// Whether the bytes are a whole, readable standard MIDI file: a header of
// format 0, 1 or 2 with its tracks and time division, then each track it
// counts complete in the file, every event of it decoded to the track's end
// (chunks of other kinds between them are skipped, as the format allows).
// What a ringtone send checks a MIDI file for before the phone gets it.
bool IstGueltigeMidi(const QByteArray &inhalt);

// The kind the content shows: a MIDI file (IstMidi), an iMelody text
// starting with "BEGIN:IMELODY"; a text an RTTTL reader takes is RTTTL.
// None for anything else.
std::optional<Art> ArtVonInhalt(const QByteArray &inhalt);

// No ringtone file is larger; a larger one is refused before it is read whole.
inline constexpr qint64 GroessteDatei = 1024 * 1024;

struct Klingelton {
    enum class Fehler {
        Keiner,
        // The file cannot be read, or is larger than GroessteDatei.
        Unlesbar,
        Leer,
        // None of the known kinds.
        UnbekannteArt,
        // A text ringtone with a mistake; the text names line and position.
        Fehlerhaft,
        // Named as MIDI, but no whole, readable MIDI file (IstGueltigeMidi).
        KeineMidi,
    };
    Fehler fehler = Fehler::Keiner;
    // For the user, German; empty on success.
    QString text;
    Art art = Art::Midi;
    // The file's bytes for MIDI, the converted file for a text ringtone.
    QByteArray midi;
};

// Reads the file. Its kind is the one its name says; a name of no known
// kind is taken by its content. With `inhaltPruefen`, a MIDI file must be a
// whole, readable one (IstGueltigeMidi), as the phone is to get it.
Klingelton Lesen(const QString &pfad, bool inhaltPruefen);

// The question after the refusal of a file too large: whether to send the
// version fitted into the phone, which plays `sekunden` seconds.
QString KuerzenFrage(double sekunden);

} // namespace klingeltondatei
