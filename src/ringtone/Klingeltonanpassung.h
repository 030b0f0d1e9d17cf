#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace midi {
struct Stueck;
}

// Fits a MIDI file into what the phone takes: one track with running status
// and only what is heard; where that is still too large, a coarser time grid,
// the drums and the channels with the fewest notes left out (the melody's
// channel last of all), and then the piece ended after the last whole bar
// that fits, every note ended there. Or the melody alone: one voice on its
// own channel's instrument, fitted the same way.
namespace klingeltonanpassung {

struct Ergebnis {
    // The file that fits; empty on failure.
    QByteArray midi;
    // Why there is none (German), empty on success.
    QString fehler;
    // How long the file plays, and how long the whole piece plays.
    double sekunden = 0;
    double ganzeSekunden = 0;
    // It fitted as it was and is returned byte for byte.
    bool unveraendert = false;
    // The piece ends early.
    bool gekuerzt = false;
    // Channels left out, numbered 1 to 16 as musicians count them.
    std::vector<int> weggelasseneKanaele;
    // The channel that carries the melody (1 to 16; 0 for a piece of drums).
    int melodieKanal = 0;
    // Only the melody line is kept.
    bool nurMelodie = false;

    explicit operator bool() const { return fehler.isEmpty(); }
};

// At least this much of the piece is kept with as many channels as allow it;
// only a piece that would end earlier loses more of its channels.
inline constexpr double MindestSekunden = 15.0;

// The finest time grid a piece is put on when it does not fit otherwise,
// in ticks per quarter note.
inline constexpr int GrobeTeilung = 48;
// Shortening the division without moving a note stops here.
inline constexpr int MindestTeilung = 24;

// The most events a piece may have to be fitted: what the largest file the
// programs read (1 MiB) can hold, two bytes an event. The fitting's work
// grows with the events, so that this bounds its time.
inline constexpr qsizetype GroessteEreigniszahl = 512 * 1024;

// `datei` fitted into `grenze` bytes. A file that fits is returned as it is,
// unless FluidSynth would refuse it (platform::FluidSynthVerwirft): then it
// is written anew like one that does not fit.
Ergebnis Anpassen(const QByteArray &datei, qint64 grenze);

// The melody line of `datei` fitted into `grenze` bytes: the top line of the
// channel that carries the piece's top line most (the highest note sounding
// at each onset, drums aside), one note at a time, a note ended where the
// next begins; on that channel, with its program changes, in one track.
Ergebnis MelodieAnpassen(const QByteArray &datei, qint64 grenze);

// Both versions a user can choose between, each with its seconds.
struct Fassungen {
    Ergebnis gekuerzt;
    Ergebnis melodie;
};
Fassungen BeideAnpassen(const QByteArray &datei, qint64 grenze);

// Per channel (0 to 15) how many onsets it carries the top line at: at each
// tick where a note starts, the highest note then sounding, drums aside.
std::array<qint64, 16> Oberstimme(const midi::Stueck &stueck);

// The channel (0 to 15) that carries the melody: the one that carries the
// top line most, a name such as "Melody" counting for a quarter more; -1
// where there are only drums.
int MelodieKanal(const midi::Stueck &stueck);

} // namespace klingeltonanpassung
