#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reading a standard MIDI file's bytes within one chunk: single bytes,
// variable-length numbers and big-endian fields. Every read says whether
// the chunk still held it, so a damaged file never reads past its end.
// Under the track decoder (MidiEreignis.h) that the ringtone fitting and the
// player's check share.
namespace platform {

class MidiLeser {
public:
    MidiLeser(const QByteArray &daten, qsizetype von, qsizetype bis) : d_(daten), pos_(von), bis_(bis) {}

    bool amEnde() const { return pos_ >= bis_; }
    qsizetype rest() const { return bis_ - pos_; }
    qsizetype pos() const { return pos_; }
    qsizetype ende() const { return bis_; }
    // One byte back: the data byte a running status leaves unread.
    void zurueck() { --pos_; }

    bool byte(quint8 &b)
    {
        if (amEnde())
            return false;
        b = quint8(d_[pos_++]);
        return true;
    }

    // A variable-length number of at most four bytes, as the format allows.
    bool zahl(qint64 &wert)
    {
        wert = 0;
        for (int i = 0; i < 4; ++i) {
            quint8 b;
            if (!byte(b))
                return false;
            wert = (wert << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }

    bool ueberspringen(qint64 n)
    {
        if (n < 0 || n > rest())
            return false;
        pos_ += n;
        return true;
    }

private:
    const QByteArray &d_;
    qsizetype pos_;
    qsizetype bis_;
};

// `laenge` bytes from `pos` as one big-endian number; the caller has
// checked that they are there.
inline quint32 GrossEndig(const QByteArray &daten, qsizetype pos, int laenge)
{
    quint32 wert = 0;
    for (int i = 0; i < laenge; ++i)
        wert = (wert << 8) | quint8(daten[pos + i]);
    return wert;
}

} // namespace platform
