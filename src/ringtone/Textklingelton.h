#pragma once

#include <QByteArray>
#include <QString>

// Ringtones written as text, turned into MIDI files: RTTTL (".rtttl", ".rtx",
// "name:d=4,o=6,b=63:8c,8e,4g") and iMelody (".imy", "BEGIN:IMELODY" ...
// "MELODY:c2e2g2" ... "END:IMELODY"). The notes are played by a square-wave
// lead, the sound such tunes were written for.
namespace textklingelton {

struct Umwandlung {
    // A format-0 MIDI file; empty on failure.
    QByteArray midi;
    // Why the text cannot be read (German, naming line and character), empty
    // on success.
    QString fehler;

    explicit operator bool() const { return fehler.isEmpty(); }
};

Umwandlung RtttlLesen(const QByteArray &text);
Umwandlung ImelodyLesen(const QByteArray &text);

// The General MIDI program of the notes (81 counted from 1: "Lead 1 (square)").
inline constexpr int Programm = 80;
// Ticks per quarter note: a 32nd note, a dotted one and a triplet one all
// fall on whole ticks.
inline constexpr int Teilung = 96;
// A tune that repeats more than this many notes is ended there.
inline constexpr int HoechsteNotenzahl = 20000;

} // namespace textklingelton
