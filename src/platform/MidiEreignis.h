#pragma once

#include "MidiLeser.h"

#include <QByteArray>
#include <QtGlobal>

// The events of a standard MIDI file's track, decoded one by one: the status
// byte or the running status, the data bytes each channel message takes,
// meta events and System Exclusive. Decoded here once for the ringtone
// fitting and the player's check; each decides for itself what it refuses.
namespace platform {

// Data bytes of a channel message (status 0x80 to 0xEF): program change and
// channel pressure take one, the others two.
constexpr int MidiDatenLaenge(quint8 status)
{
    const int typ = status & 0xF0;
    return typ == 0xC0 || typ == 0xD0 ? 1 : 2;
}

struct MidiEreignis {
    enum class Art : quint8 { Kanal, Meta, SysEx };

    // How the decoding of an event ended.
    enum class Stand : quint8 {
        Gelesen,
        // The track's bytes ended inside the event.
        Abgeschnitten,
        // A variable-length number of more than four bytes.
        ZahlKaputt,
        // A data byte where a status byte belongs and no running status.
        OhneStatus,
        // A status of 0xF1 to 0xFE but 0xF7: nothing a file may hold.
        Undefiniert,
    };

    // Ticks since the event before.
    qint64 luecke = 0;
    // The delta time and the byte after it were read: the event has a tick,
    // however the rest of it turns out.
    bool begonnen = false;
    Art art = Art::Kanal;
    // 0x80 to 0xEF for a channel message, 0xFF for a meta event, 0xF0 or
    // 0xF7 for System Exclusive.
    quint8 status = 0;
    // A channel message's data bytes as they stand in the file (a damaged
    // one may have the high bit set); the second is 0 where it takes one.
    quint8 daten1 = 0;
    quint8 daten2 = 0;
    // The status byte was left out: the running status in force.
    bool laufend = false;
    // ... and that running status came from before a meta or System
    // Exclusive event, which end it in a standard MIDI file.
    bool nachMeta = false;
    // Meta events: their type.
    quint8 metaArt = 0;
    // Meta and System Exclusive: where their bytes start in the file, and
    // how many there are (all of them there when the event was read).
    qsizetype von = 0;
    qint64 laenge = 0;

    int datenLaenge() const { return MidiDatenLaenge(status); }
    // The end of the track: nothing after it belongs to the track.
    bool spurende() const { return art == Art::Meta && metaArt == 0x2F; }
};

// FluidSynth's reader checks the length of the meta events it uses or knows
// the size of (end of track 0, tempo 3, SMPTE offset 5, time signature 4, key
// signature 2) and refuses the whole file at one of another length: the file
// then plays nothing. A status byte of 0xF1 to 0xFE (or 0xF7 in the place of a
// status) it refuses the same way.
bool FluidSynthVerwirft(const MidiEreignis &e);

// One track's bytes, event by event.
class MidiSpurleser {
public:
    MidiSpurleser(const QByteArray &daten, qsizetype von, qsizetype bis) : l_(daten, von, bis) {}

    bool amEnde() const { return l_.amEnde(); }

    // The next event, its fields filled as far as it was read. Anything but
    // Stand::Gelesen leaves the track unread from there: what follows is
    // nothing a reader can trust.
    MidiEreignis::Stand lesen(MidiEreignis &e);

private:
    MidiLeser l_;
    // The last channel message's status (0 before the first), and whether a
    // meta or System Exclusive event came after it.
    quint8 laufend_ = 0;
    bool nachMeta_ = false;
};

} // namespace platform
