#pragma once

#include "MidiTestdatei.h"

#include <QByteArray>

// A standard MIDI file of exactly `groesse` bytes (at least 30): one track
// with a text event that fills it up and the end of the track, whose last
// byte is 0x00 as in every such file.
inline QByteArray klingeltonDatei(int groesse)
{
    // The file header: 14 bytes.
    constexpr int kopf = 14;
    const QByteArray ende = QByteArray::fromHex("00FF2F00");
    // Track: delta 0, text meta event with its length, then the end.
    for (int laengeBytes = 1; laengeBytes <= 2; ++laengeBytes) {
        const int text = groesse - kopf - 8 - 3 - laengeBytes - int(ende.size());
        if (text < 0 || (laengeBytes == 1 ? text >= 128 : text < 128 || text >= 16384))
            continue;
        QByteArray spur = QByteArray::fromHex("00FF01");
        if (laengeBytes == 2)
            spur += char(0x80 | (text >> 7));
        spur += char(text & 0x7f);
        for (int i = 0; i < text; ++i)
            spur += char('a' + i % 26);
        spur += ende;
        return MidiDateiMitSpur(spur);
    }
    return {};
}
