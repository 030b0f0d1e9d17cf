// The ringtone preview on FluidSynth: from "Play" to the first rendered
// audio block that is not silent (median of many runs), and the CPU the
// player takes while a piece plays, rendered in real time as a sound output
// would ask for it. Prints the figures.
//
// Without a sound output on the machine the audio is rendered here, block by
// block; the latency then is the time to render up to that block plus the
// audio time of the silent blocks before it, and a sound output adds at most
// its buffer (audio.period-size × audio.periods), which is printed apart.

#include "Kurzlauf.h"
#include "MidiTestdatei.h"

#include "platform/FluidSynthAbspieler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

using platform::FluidSynthAbspieler;
using Uhr = std::chrono::steady_clock;

namespace {

constexpr int Block = 64;
constexpr double Geraetepuffer = 128.0 * 4 / FluidSynthAbspieler::Abtastrate * 1000; // as the player sets it

double cpuSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

bool laut(const std::vector<float> &l, const std::vector<float> &r)
{
    for (std::size_t i = 0; i < l.size(); ++i)
        if (std::fabs(l[i]) > 1e-4f || std::fabs(r[i]) > 1e-4f)
            return true;
    return false;
}

double median(std::vector<double> w)
{
    std::sort(w.begin(), w.end());
    return w[w.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool kurz = kurzerLauf(argc, argv);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("klingelton.mid"));
    // A ringtone near the phone's limit: 40 three-note chords, 20 s.
    const QByteArray midi = MidiTestdatei(40, 96, 3);
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(midi) != midi.size())
            return 1;
    }

    FluidSynthAbspieler spieler({}, FluidSynthAbspieler::Ausgabe::Keine);
    const auto t0 = Uhr::now();
    if (!spieler.oeffnen(pfad)) {
        std::printf("Open gescheitert: %s\n", qPrintable(spieler.fehler()));
        return 1;
    }
    const double oeffnenMs = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
    std::printf("Datei %lld Bytes, Länge %d ms, Soundfont %s\n", static_cast<long long>(midi.size()),
                spieler.laengeMs(), qPrintable(spieler.soundfont()));
    std::printf("erstes Open (Synth und Soundfont laden): %.1f ms\n", oeffnenMs);

    std::vector<float> l(Block), r(Block);
    std::vector<double> gerechnet, audio, gesamt;
    bool stumm = false;
    for (int lauf = 0; lauf < (kurz ? 1 : 101); ++lauf) {
        spieler.anhalten();
        spieler.zumAnfang();
        for (int i = 0; i < 20; ++i) // let the released voices die away
            spieler.rendern(l.data(), r.data(), Block);
        const auto start = Uhr::now();
        spieler.abspielen();
        int bloecke = 0;
        do {
            spieler.rendern(l.data(), r.data(), Block);
            ++bloecke;
        } while (!laut(l, r) && bloecke < 10000);
        stumm = stumm || !laut(l, r);
        const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
        const double audioMs = (bloecke - 1) * Block * 1000.0 / FluidSynthAbspieler::Abtastrate;
        gerechnet.push_back(ms);
        audio.push_back(audioMs);
        gesamt.push_back(ms + audioMs);
    }
    const double m = median(gesamt);
    std::printf("Play bis zum ersten hörbaren Block (Median aus %zu): %.3f ms "
                "(gerechnet %.3f ms, stille Blöcke davor %.3f ms Audiozeit)\n",
                gesamt.size(), m, median(gerechnet), median(audio));
    std::printf("  mit Tonausgabe höchstens zusätzlich ihr Puffer: %.1f ms -> %.1f ms  (Ziel < 30 ms): %s\n",
                Geraetepuffer, m + Geraetepuffer, m + Geraetepuffer < 30 ? "erfüllt" : "VERFEHLT");

    // CPU while a piece plays: blocks of 128 frames at the pace of a sound output.
    spieler.anhalten();
    spieler.zumAnfang();
    spieler.abspielen();
    const int sekunden = kurz ? 1 : 8;
    const int frames = 128;
    std::vector<float> l2(frames), r2(frames);
    const double cpu0 = cpuSekunden();
    const auto wand0 = Uhr::now();
    const long bloecke = static_cast<long>(sekunden) * FluidSynthAbspieler::Abtastrate / frames;
    for (long b = 0; b < bloecke; ++b) {
        spieler.rendern(l2.data(), r2.data(), frames);
        QCoreApplication::processEvents();
        std::this_thread::sleep_until(
            wand0 + std::chrono::microseconds(static_cast<long long>((b + 1) * frames * 1e6 / FluidSynthAbspieler::Abtastrate)));
    }
    const double cpu = cpuSekunden() - cpu0;
    const double wand = std::chrono::duration<double>(Uhr::now() - wand0).count();
    std::printf("CPU beim Abspielen: %.2f %% eines Kerns (%.3f s CPU in %.2f s, spielt noch: %s)  (Ziel < 5 %%): %s\n",
                100 * cpu / wand, cpu, wand, spieler.spielt() ? "ja" : "nein", 100 * cpu / wand < 5 ? "erfüllt" : "VERFEHLT");
    // The piece lasts 20 s: it must have sounded and still be playing.
    if (stumm || !spieler.spielt()) {
        std::fprintf(stderr, "the player stayed silent or stopped early\n");
        return 1;
    }
    return 0;
}
