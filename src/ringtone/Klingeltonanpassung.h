#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// Fits a MIDI file into what the phone takes: one track with running status
// and only what is heard; where that is still too large, a coarser time grid,
// the drums and the channels with the fewest notes left out, and then the
// piece ended after the last whole bar that fits, every note ended there.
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

// `datei` fitted into `grenze` bytes.
Ergebnis Anpassen(const QByteArray &datei, qint64 grenze);

} // namespace klingeltonanpassung
