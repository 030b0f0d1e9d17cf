// How much of a song's melody reaches the phone, measured with a MIDI reader
// of this file's own (not the fitting's): the melody is the channel that
// carries the top line most (at each onset the highest sounding note, drums
// aside). Per file and limit (1,470 and 1,000 bytes) the fitted file's
// length and the share of the melody's notes in that span it plays (same
// channel and key, within a tick of their start); the melody version's
// length and share at 1,470 bytes; and whether each fitted file, rendered by
// the real FluidSynth into memory, sounds until its last note is heard.
//
//   bench_melodie FILE_OR_FOLDER...      (scripts: bench/midi_sammlung)
//   bench_melodie --kurz                 (one generated song, no files)
//
// Ends non-zero where a melody share is below 95 % or a fitted file does
// not sound to its end.

#include "Kurzlauf.h"

#include "platform/FluidSynthAbspieler.h"
#include "ringtone/Klingeltonanpassung.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

// ---- A MIDI reader of its own -------------------------------------------

struct Note {
    double start = 0; // seconds
    double ende = 0;
    int kanal = 0;
    int taste = 0;
};

struct Lied {
    std::vector<Note> noten;
    double laenge = 0; // seconds to the last event
    double tick = 0;   // seconds of one tick at the slowest tempo
};

quint32 be(const QByteArray &d, qsizetype pos, int n)
{
    quint32 w = 0;
    for (int i = 0; i < n; ++i)
        w = (w << 8) | quint8(d[pos + i]);
    return w;
}

struct Roh {
    qint64 tick;
    int art; // 0 off, 1 on, 2 tempo
    int kanal, taste;
    quint32 tempo;
};

// Reads every track to its end of track; running status as most players
// take it. Nothing for a file that is no MIDI file.
std::optional<Lied> lesen(const QByteArray &d)
{
    if (d.size() < 14 || !d.startsWith("MThd"))
        return std::nullopt;
    const int spuren = int(be(d, 10, 2));
    const int teilung = int(be(d, 12, 2));
    if (teilung <= 0 || (teilung & 0x8000))
        return std::nullopt;
    std::vector<Roh> roh;
    qsizetype pos = 8 + be(d, 4, 4);
    for (int s = 0; s < spuren && pos + 8 <= d.size(); ++s) {
        const qsizetype ende = std::min<qsizetype>(d.size(), pos + 8 + be(d, pos + 4, 4));
        const bool spur = d.mid(pos, 4) == "MTrk";
        qsizetype p = pos + 8;
        pos = ende;
        if (!spur) {
            --s;
            continue;
        }
        qint64 tick = 0;
        int status = 0;
        const auto zahl = [&]() {
            qint64 w = 0;
            for (int i = 0; i < 4 && p < ende; ++i) {
                const quint8 b = quint8(d[p++]);
                w = (w << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    break;
            }
            return w;
        };
        while (p < ende) {
            tick += zahl();
            if (p >= ende)
                break;
            quint8 b = quint8(d[p]);
            if (b >= 0x80) {
                ++p;
                if (b < 0xF0)
                    status = b;
            } else {
                b = quint8(status);
            }
            if (b == 0xFF) {
                const int art = quint8(d[p++]);
                const qint64 n = zahl();
                if (art == 0x51 && n == 3)
                    roh.push_back({tick, 2, 0, 0, be(d, p, 3)});
                p += n;
                if (art == 0x2F)
                    break;
            } else if (b == 0xF0 || b == 0xF7) {
                p += zahl();
            } else if (b >= 0x80 && b < 0xF0) {
                const int typ = b & 0xF0, kanal = b & 0x0F;
                const int d1 = p < ende ? quint8(d[p]) : 0;
                const int d2 = p + 1 < ende ? quint8(d[p + 1]) : 0;
                p += (typ == 0xC0 || typ == 0xD0) ? 1 : 2;
                if (typ == 0x90 && d2 > 0)
                    roh.push_back({tick, 1, kanal, d1, 0});
                else if (typ == 0x80 || typ == 0x90)
                    roh.push_back({tick, 0, kanal, d1, 0});
            } else {
                break;
            }
        }
    }
    std::stable_sort(roh.begin(), roh.end(), [](const Roh &a, const Roh &b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        return (a.art == 2 ? -1 : a.art) < (b.art == 2 ? -1 : b.art);
    });
    Lied lied;
    double sekunden = 0;
    qint64 zuletzt = 0;
    quint32 tempo = 500000, langsamstes = 500000;
    std::map<std::pair<int, int>, std::vector<std::size_t>> offen;
    for (const Roh &r : roh) {
        sekunden += double(r.tick - zuletzt) * tempo / 1e6 / teilung;
        zuletzt = r.tick;
        if (r.art == 2) {
            tempo = r.tempo;
            langsamstes = std::max(langsamstes, tempo);
        } else if (r.art == 1) {
            offen[{r.kanal, r.taste}].push_back(lied.noten.size());
            lied.noten.push_back({sekunden, -1, r.kanal, r.taste});
        } else {
            auto &o = offen[{r.kanal, r.taste}];
            if (!o.empty()) {
                lied.noten[o.front()].ende = sekunden;
                o.erase(o.begin());
            }
        }
    }
    lied.laenge = sekunden;
    for (Note &n : lied.noten)
        if (n.ende < 0)
            n.ende = sekunden;
    lied.tick = langsamstes / 1e6 / teilung;
    return lied;
}

// The channel that carries the top line at the most onsets; -1 for none.
// At each onset: the highest note sounding (started by then, not yet ended,
// or starting there), drums aside; each channel sounding it counts once.
int melodieKanal(const Lied &lied)
{
    std::vector<const Note *> noten;
    for (const Note &n : lied.noten)
        if (n.kanal != 9)
            noten.push_back(&n);
    std::stable_sort(noten.begin(), noten.end(), [](const Note *a, const Note *b) { return a->start < b->start; });
    std::array<int, 16> oben{};
    std::vector<const Note *> klingend;
    for (std::size_t i = 0; i < noten.size();) {
        const double zeit = noten[i]->start;
        for (; i < noten.size() && noten[i]->start == zeit; ++i)
            klingend.push_back(noten[i]);
        klingend.erase(std::remove_if(klingend.begin(), klingend.end(),
                                      [zeit](const Note *n) { return n->ende <= zeit && n->start != zeit; }),
                       klingend.end());
        int hoechste = -1;
        for (const Note *n : klingend)
            hoechste = std::max(hoechste, n->taste);
        // Each channel that sounds it carries it (a melody doubled on two).
        std::array<bool, 16> traegt{};
        for (const Note *n : klingend)
            if (n->taste == hoechste)
                traegt[std::size_t(n->kanal)] = true;
        for (int k = 0; k < 16; ++k)
            oben[std::size_t(k)] += traegt[std::size_t(k)] ? 1 : 0;
    }
    const auto bester = std::max_element(oben.begin(), oben.end());
    return *bester > 0 ? int(bester - oben.begin()) : -1;
}

// Of the source's notes of `kanal` that start before the fitted file ends,
// the share the fitted file plays.
double anteil(const Lied &quelle, const Lied &angepasst, int kanal)
{
    std::map<int, std::vector<double>> bekommen;
    for (const Note &n : angepasst.noten)
        if (n.kanal == kanal)
            bekommen[n.taste].push_back(n.start);
    int erwartet = 0, gefunden = 0;
    const double toleranz = std::max(angepasst.tick, quelle.tick) + 1e-6;
    for (const Note &n : quelle.noten) {
        if (n.kanal != kanal || n.start >= angepasst.laenge - toleranz)
            continue;
        ++erwartet;
        auto &zeiten = bekommen[n.taste];
        const auto treffer = std::find_if(zeiten.begin(), zeiten.end(),
                                          [&](double t) { return std::abs(t - n.start) <= toleranz; });
        if (treffer != zeiten.end()) {
            ++gefunden;
            zeiten.erase(treffer);
        }
    }
    return erwartet ? 100.0 * gefunden / erwartet : 100.0;
}

// ---- Rendering --------------------------------------------------------------

// Seconds the file sounds when the real synth plays it into memory.
double klingt(const QByteArray &midi, QTemporaryDir &ordner)
{
    const QString pfad = ordner.filePath(QStringLiteral("angepasst.mid"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(midi) != midi.size())
        return -1;
    f.close();
    platform::FluidSynthAbspieler spieler({}, platform::FluidSynthAbspieler::Ausgabe::Keine);
    if (!spieler.oeffnen(pfad) || !spieler.abspielen())
        return -1;
    constexpr int Block = 1024;
    std::vector<float> links(Block), rechts(Block);
    qint64 frames = 0, bisKlang = 0;
    const qint64 hoechstens = qint64(spieler.laengeMs() + 3000) * platform::FluidSynthAbspieler::Abtastrate / 1000;
    while (spieler.spielt() && frames < hoechstens) {
        spieler.rendern(links.data(), rechts.data(), Block);
        for (int i = 0; i < Block; ++i)
            if (std::abs(links[std::size_t(i)]) > 1e-4f || std::abs(rechts[std::size_t(i)]) > 1e-4f)
                bisKlang = frames + i + 1;
        frames += Block;
    }
    return double(bisKlang) / platform::FluidSynthAbspieler::Abtastrate;
}

// ---- The measurement --------------------------------------------------------

struct Messung {
    double sekunden = 0;
    double melodie = 0; // % of the melody's notes in the kept span
    bool ganzGespielt = false;
    bool ok = false;
    int kanal = 0; // the fitting's melody channel, 1 to 16
};

Messung messen(const klingeltonanpassung::Ergebnis &e, const Lied &quelle, int kanal, QTemporaryDir &ordner)
{
    Messung m;
    if (!e)
        return m;
    const std::optional<Lied> angepasst = lesen(e.midi);
    if (!angepasst)
        return m;
    m.ok = true;
    m.kanal = e.melodieKanal;
    m.sekunden = e.sekunden;
    m.melodie = anteil(quelle, *angepasst, kanal);
    // The last note is heard: a piano's or a harp's may die away before its
    // written end, so its start is what counts.
    double letzteNote = 0;
    for (const Note &n : angepasst->noten)
        letzteNote = std::max(letzteNote, n.start);
    const double klang = klingt(e.midi, ordner);
    m.ganzGespielt = klang > letzteNote + 0.01;
    if (!m.ganzGespielt)
        std::fprintf(stderr, "sounds %.3f s of %.3f s (%lld bytes)\n", klang, letzteNote, qint64(e.midi.size()));
    return m;
}

double median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

QStringList midiDateien(const QStringList &angaben)
{
    QStringList dateien;
    for (const QString &angabe : angaben) {
        if (QFileInfo(angabe).isDir()) {
            QDirIterator it(angabe, {QStringLiteral("*.mid"), QStringLiteral("*.midi")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                dateien << it.next();
        } else {
            dateien << angabe;
        }
    }
    std::sort(dateien.begin(), dateien.end(),
              [](const QString &a, const QString &b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
    return dateien;
}

// A song made here: 48 bars, a melody of quarters above chords of eighths on
// more notes, and drums.
QByteArray kurzesLied()
{
    const auto vlq = [](QByteArray &d, quint32 w) {
        QByteArray r(1, char(w & 0x7F));
        while (w >>= 7)
            r.prepend(char(0x80 | (w & 0x7F)));
        d += r;
    };
    struct E {
        quint32 tick;
        int an;
        int kanal, taste;
    };
    std::vector<E> ev;
    for (int i = 0; i < 48 * 4; ++i) {
        ev.push_back({quint32(i * 96), 1, 0, 72 + (i * 5) % 12});
        ev.push_back({quint32(i * 96 + 96), 0, 0, 72 + (i * 5) % 12});
    }
    for (int i = 0; i < 48 * 8; ++i)
        for (int t : {48, 52, 55}) {
            ev.push_back({quint32(i * 48), 1, 1, t + (i / 8) % 5});
            ev.push_back({quint32(i * 48 + 48), 0, 1, t + (i / 8) % 5});
            ev.push_back({quint32(i * 48), 1, 9, 42});
            ev.push_back({quint32(i * 48 + 24), 0, 9, 42});
        }
    std::stable_sort(ev.begin(), ev.end(), [](const E &a, const E &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.an < b.an;
    });
    QByteArray spur = QByteArray::fromHex("00FF510307A120" "00C049" "00C100");
    quint32 zuletzt = 0;
    for (const E &e : ev) {
        vlq(spur, e.tick - zuletzt);
        zuletzt = e.tick;
        spur += char((e.an ? 0x90 : 0x80) | e.kanal);
        spur += char(e.taste);
        spur += char(e.an ? 100 : 0);
    }
    spur += QByteArray::fromHex("00FF2F00");
    QByteArray d = QByteArray::fromHex("4D546864000000060000000100") + char(96) + "MTrk";
    for (int s : {24, 16, 8, 0})
        d += char((spur.size() >> s) & 0xFF);
    return d + spur;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir ordner;
    QStringList dateien;
    if (kurzerLauf(argc, argv)) {
        const QString pfad = ordner.filePath(QStringLiteral("kurz.mid"));
        QFile f(pfad);
        const QByteArray lied = kurzesLied();
        if (!f.open(QIODevice::WriteOnly) || f.write(lied) != lied.size())
            return 2;
        dateien << pfad;
    } else {
        dateien = midiDateien(app.arguments().mid(1));
    }
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "usage: bench_melodie FILE_OR_FOLDER...\n");
        return 2;
    }

    std::printf("| File | Bytes | Melody ch (fitting's) | 1470: s | melody %% | 1000: s | melody %% "
                "| melody line: s | melody %% | plays whole |\n|---|---|---|---|---|---|---|---|---|---|\n");
    std::vector<double> s1470, s1000, sMelodie, aMelodie;
    double min1470 = 100, min1000 = 100;
    int nichtGanz = 0, fehler = 0, gemessen = 0;
    for (const QString &pfad : dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray daten = f.readAll();
        const std::optional<Lied> quelle = lesen(daten);
        const int kanal = quelle ? melodieKanal(*quelle) : -1;
        if (kanal < 0) {
            std::printf("| %s | %lld | - | no melody |\n", qPrintable(QFileInfo(pfad).fileName()),
                        qint64(daten.size()));
            continue;
        }
        const Messung a = messen(klingeltonanpassung::Anpassen(daten, 1470), *quelle, kanal, ordner);
        const Messung b = messen(klingeltonanpassung::Anpassen(daten, 1000), *quelle, kanal, ordner);
        const Messung m = messen(klingeltonanpassung::MelodieAnpassen(daten, 1470), *quelle, kanal, ordner);
        if (!a.ok || !b.ok || !m.ok) {
            std::printf("| %s | %lld | not fitted |\n", qPrintable(QFileInfo(pfad).fileName()), qint64(daten.size()));
            ++fehler;
            continue;
        }
        ++gemessen;
        const int ganz = int(a.ganzGespielt) + int(b.ganzGespielt) + int(m.ganzGespielt);
        nichtGanz += 3 - ganz;
        s1470.push_back(a.sekunden);
        s1000.push_back(b.sekunden);
        sMelodie.push_back(m.sekunden);
        aMelodie.push_back(m.melodie);
        min1470 = std::min(min1470, a.melodie);
        min1000 = std::min(min1000, b.melodie);
        std::printf("| %s | %lld | %d (%d) | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %d/3 |\n",
                    qPrintable(QFileInfo(pfad).fileName()), qint64(daten.size()), kanal + 1, a.kanal, a.sekunden,
                    a.melodie,
                    b.sekunden, b.melodie, m.sekunden, m.melodie, ganz);
        std::fflush(stdout);
    }
    std::printf("\n%d files: melody kept in the span at least %.1f %% (1470) and %.1f %% (1000); kept s median "
                "%.1f (1470), %.1f (1000); melody line median %.1f s, %.1f %% of the melody; fitted files not "
                "sounding to their end: %d; not fitted: %d\n",
                gemessen, min1470, min1000, median(s1470), median(s1000), median(sMelodie), median(aMelodie),
                nichtGanz, fehler);
    return (min1470 < 95 || min1000 < 95 || nichtGanz > 0 || fehler > 0) ? 1 : 0;
}
