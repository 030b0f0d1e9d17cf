#pragma once

#include <QByteArray>

// A Standard MIDI File of format 0 around one track's events: 96 ticks per
// quarter note, the track chunk with its length.
inline QByteArray MidiDateiMitSpur(const QByteArray &spur)
{
    QByteArray datei = QByteArray::fromHex("4D546864000000060000000100") + char(96);
    datei += "MTrk";
    const quint32 n = quint32(spur.size());
    datei += char(n >> 24);
    datei += char(n >> 16);
    datei += char(n >> 8);
    datei += char(n);
    return datei + spur;
}

// A small Standard MIDI File made by the tests themselves: format 0, 96
// ticks per quarter note at 120 beats per minute (one quarter = 500 ms),
// a piano program change and `noten` quarter notes one after another, the
// first at tick 0. The piece lasts noten × tickProNote ticks; each note
// sounds as a chord of `stimmen` keys.
inline QByteArray MidiTestdatei(int noten = 4, int tickProNote = 96, int stimmen = 1)
{
    auto vlq = [](QByteArray &d, quint32 wert) {
        QByteArray rueck;
        rueck.prepend(char(wert & 0x7F));
        while (wert >>= 7)
            rueck.prepend(char(0x80 | (wert & 0x7F)));
        d += rueck;
    };
    QByteArray spur;
    spur += QByteArray::fromHex("00FF510307A120"); // tempo 500000 µs per quarter
    spur += QByteArray::fromHex("00C000");         // program 0
    for (int i = 0; i < noten; ++i) {
        const int taste = 60 + (i * 4) % 24;
        for (int s = 0; s < stimmen; ++s) {
            vlq(spur, 0);
            spur += char(0x90);
            spur += char(taste + 4 * s);
            spur += char(100);
        }
        for (int s = 0; s < stimmen; ++s) {
            vlq(spur, s == 0 ? quint32(tickProNote) : 0);
            spur += char(0x80);
            spur += char(taste + 4 * s);
            spur += char(0);
        }
    }
    spur += QByteArray::fromHex("00FF2F00");
    return MidiDateiMitSpur(spur);
}
