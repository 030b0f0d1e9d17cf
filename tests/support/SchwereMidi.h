#pragma once

#include <QByteArray>
#include <QtGlobal>

// MIDI files made to give the ringtone fitting the most work a file of a
// given size can: as many tracks as asked for (up to the format's 65535),
// filled with notes one tick apart on all 16 channels, tempo changes among
// them. Made by the tests, the benchmark and the fuzz seeds themselves.
struct SchwereMidi {
    enum class Noten {
        // Notes started and never ended: every key of every channel ends up
        // sounding, and each further note starts a sounding key again.
        Offen,
        // Some hundred notes started, then note-offs of keys that never
        // sound, which add nothing to the fitted piece, and at the very end
        // notes again, so that the piece does not fit whole: every tick in
        // between is a place where it could end.
        OhneAnfang,
        // A note on each channel, then program changes with running status,
        // two bytes each: the most events a file of its size can hold.
        Programmwechsel,
    };
    int spuren = 16;
    qsizetype groesse = 1024 * 1024;
    Noten noten = Noten::Offen;
    // A tempo change before every n-th event of a track (0: none).
    int tempoJe = 4;
    // The tempo at the start, microseconds per quarter note; a fast one keeps
    // the piece under the fitting's fifteen seconds, so that every choice of
    // channels is tried.
    quint32 tempo = 1000;

    // Notes started at the beginning, and at the end, in all.
    static constexpr int AnfangsNoten = 400;
    static constexpr int SchlussNoten = 600;

    static QByteArray zahl(quint32 wert)
    {
        QByteArray gruppen(1, char(wert & 0x7F));
        while (wert >>= 7)
            gruppen.prepend(char((wert & 0x7F) | 0x80));
        return gruppen;
    }

    static QByteArray grossEndig(quint32 wert, int laenge)
    {
        QByteArray b;
        for (int i = laenge - 1; i >= 0; --i)
            b.append(char((wert >> (8 * i)) & 0xFF));
        return b;
    }

    static QByteArray tempoWechsel(quint32 wert) { return QByteArray("\xFF\x51\x03", 3) + grossEndig(wert, 3); }

    // Every channel's key in turn: 128 keys of one channel, then the next.
    static QByteArray note(int nummer, bool an, int ersteTaste = 0, int tasten = 128)
    {
        const int kanal = (nummer / tasten) % 16;
        return QByteArray(1, char((an ? 0x90 : 0x80) | kanal)) + char(ersteTaste + nummer % tasten) +
               char(an ? 100 : 0);
    }

    // The first track's first event sets the starting tempo; every
    // tempoJe-th event of a track changes it.
    bool istTempo(int spur, int nummer) const
    {
        return (nummer == 0 && spur == 0) || (tempoJe > 0 && nummer > 0 && nummer % tempoJe == 0);
    }

    // The `nummer`-th event of track `spur`, one tick after the one before
    // (the first at the track's number as tick, so that each track's notes
    // come at ticks of their own; the first track's first is the starting
    // tempo).
    QByteArray ereignis(int spur, int nummer) const
    {
        const QByteArray luecke = zahl(nummer == 0 ? quint32(spur) : 1);
        if (istTempo(spur, nummer))
            return luecke + tempoWechsel(nummer == 0 ? tempo : tempo + quint32(nummer % 7));
        const int n = nummer * spuren + spur;
        if (noten == Noten::Offen)
            return luecke + note(n, true);
        if (noten == Noten::Programmwechsel) {
            if (nummer <= 16)
                return luecke + note(nummer * 128 + spur % 128, true);
            const QByteArray programm(1, char(nummer % 2));
            const bool laufend = nummer > 17 && !istTempo(spur, nummer - 1);
            return luecke + (laufend ? programm : char(0xC0 | (spur % 16)) + programm);
        }
        // Keys 0 to 63 start, keys 64 to 127 only end.
        const bool anfang = n < AnfangsNoten;
        return luecke + note(n, anfang, anfang ? 0 : 64, 64);
    }

    // One track chunk of at most `platz` bytes, ended by end-of-track where
    // that still fits (the reader takes a track's end as its end); `schluss`
    // notes after its last event.
    QByteArray spur(int nummer, qsizetype platz, int schluss = 0) const
    {
        QByteArray schlussNoten;
        for (int i = 0; i < schluss; ++i)
            schlussNoten += zahl(1) + note(i, true);
        const QByteArray ende("\x00\xFF\x2F\x00", 4);
        // A track of a few bytes keeps them for its one note.
        const qsizetype fuerEnde = platz >= 64 ? ende.size() : 0;
        QByteArray ereignisse;
        for (int i = 0;; ++i) {
            const QByteArray e = ereignis(nummer, i);
            if (8 + ereignisse.size() + e.size() + schlussNoten.size() + fuerEnde > platz)
                break;
            ereignisse += e;
        }
        ereignisse += schlussNoten;
        if (8 + ereignisse.size() + ende.size() <= platz)
            ereignisse += ende;
        return "MTrk" + grossEndig(quint32(ereignisse.size()), 4) + ereignisse;
    }

    // The format-1 file of `spuren` tracks at 48 ticks per quarter note, at
    // most `groesse` bytes; in OhneAnfang the last track ends with the notes
    // that keep the piece from fitting whole.
    QByteArray datei() const
    {
        QByteArray d = "MThd" + grossEndig(6, 4) + grossEndig(1, 2) + grossEndig(quint32(spuren), 2) + grossEndig(48, 2);
        const int schluss = noten == Noten::OhneAnfang ? SchlussNoten : 0;
        const qsizetype fuerSchluss = schluss * 4;
        const qsizetype jeSpur = (groesse - d.size() - fuerSchluss) / spuren;
        d.reserve(groesse);
        for (int s = 0; s + 1 < spuren; ++s)
            d += spur(s, jeSpur);
        return d + spur(spuren - 1, jeSpur + fuerSchluss, schluss);
    }
};
