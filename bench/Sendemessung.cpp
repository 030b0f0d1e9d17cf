/*
 * Times repeated sends to a simulated phone and sets each run's wall time against the minimum the
 * simulator reports for it. Each run marks the simulator's log, sends, compares the stored object
 * with the one meant to be sent, and then reads the log back to split the time between phone and
 * program. The medians over the runs are held against the goals; a missed goal is only printed,
 * while a silent phone or a damaged object ends the measurement with 1.
 */
#include "Sendemessung.h"

#include "SimuliertesTelefon.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

namespace {

// One character at 19200 baud, 8N1.
constexpr double Zeichenzeit = 10.0 / 19200.0;


// One command and the phone's answer to it, as the wire log shows them.
struct Wechsel {
    double empfangenAb = 0;   // the first chunk of the command read by the phone
    double gesendetBis = -1;  // the last chunk of the answer written by the phone
    qsizetype zeichen = 0;    // both ways
};

// The exchanges since the last "mark" in the simulator's log.
std::vector<Wechsel> wechselSeitMarke(const QString &protokollPfad)
{
    QFile datei(protokollPfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    std::vector<Wechsel> wechsel;
    char vorher = '#';
    for (const QByteArray &zeile : datei.readAll().split('\n')) {
        const qsizetype leer = zeile.indexOf(' ');
        if (leer < 0 || zeile.size() < leer + 2)
            continue;
        const double zeit = zeile.left(leer).toDouble();
        const char richtung = zeile.at(leer + 1);
        if (richtung == '#') {
            if (zeile.contains("control: mark"))
                wechsel.clear();
            continue;
        }
        // The payload starts two characters after the direction sign, and its decoded size is what
        // counts as time on the line.
        const qsizetype anzahl = ausProtokoll(zeile.mid(leer + 3)).size();
        // Chunks in one direction run together, so the sequence < < > > < gives two exchanges;
        // only a < that follows another direction opens a new one.
        if (richtung == '<' && vorher != '<')
            wechsel.push_back({zeit, -1, 0});
        if (wechsel.empty())
            continue;
        wechsel.back().zeichen += anzahl;
        // Overwritten by each further answer chunk, so the last one's time remains.
        if (richtung == '>')
            wechsel.back().gesendetBis = zeit;
        vorher = richtung;
    }
    return wechsel;
}

struct Lauf {
    double wand = 0;
    double minimum = 0;
    double cpu = 0;
    double telefon = 0;
    double programm = 0;
    double verhaeltnis() const { return wand / minimum; }
    double cpuProzent() const { return 100.0 * cpu / wand; }
};

void aufteilen(Lauf &lauf, const std::vector<Wechsel> &wechsel)
{
    for (std::size_t i = 0; i < wechsel.size(); ++i) {
        const Wechsel &w = wechsel[i];
        // Still -1 when no answer was logged; such an exchange has no end to reckon from.
        if (w.gesendetBis < 0)
            continue;
        // What is left after the line time of both directions: 192 characters take 0.1 s, so an
        // exchange lasting 0.15 s adds 0.05 s.
        lauf.telefon += w.gesendetBis - (w.empfangenAb + double(w.zeichen) * Zeichenzeit);
        if (i + 1 < wechsel.size())
            lauf.programm += wechsel[i + 1].empfangenAb - w.gesendetBis;
    }
}

// Needs at least one value; of an even count it takes the upper middle one, the third smallest of
// four.
double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

} // namespace

int sendenMessen(SimuliertesTelefon &telefon, const Sendemessung &m)
{
    std::printf("%s, pacing on\n\n", qPrintable(m.titel));
    std::printf("%-4s %9s %11s %7s %12s %11s %8s %7s\n", "run", "wall s", "line min s", "ratio", "phone late s",
                "program s", "CPU s", "CPU %");
    std::vector<double> verhaeltnisse, cpu;
    for (int i = 1; i <= m.laeufe; ++i) {
        // Set before the clock starts, so that the log is cut at this run and the request itself
        // is not timed.
        if (!telefon.ok(QStringLiteral("mark"))) {
            std::fprintf(stderr, "the simulated phone does not answer\n");
            return 1;
        }
        const double cpuVorher = ProzessCpuSekunden();
        QElapsedTimer uhr;
        uhr.start();
        const bool gesendet = m.senden();
        Lauf lauf;
        lauf.wand = double(uhr.nsecsElapsed()) / 1e9;
        lauf.cpu = ProzessCpuSekunden() - cpuVorher;
        lauf.minimum = telefon.minimum();
        if (!gesendet || telefon.gespeichert(m.speicherDatei) != m.objekt) {
            std::fprintf(stderr, "run %d: the object did not arrive intact\n", i);
            return 1;
        }
        aufteilen(lauf, wechselSeitMarke(telefon.protokollPfad()));
        std::printf("%-4d %9.3f %11.3f %7.4f %12.3f %11.3f %8.3f %7.2f\n", i, lauf.wand, lauf.minimum,
                    lauf.verhaeltnis(), lauf.telefon, lauf.programm, lauf.cpu, lauf.cpuProzent());
        verhaeltnisse.push_back(lauf.verhaeltnis());
        cpu.push_back(lauf.cpuProzent());
    }

    const double v = median(verhaeltnisse), c = median(cpu);
    std::printf("\nmedian ratio %.4f (goal <= %.2f: %s)\n", v, m.zielVerhaeltnis,
                v <= m.zielVerhaeltnis ? "met" : "MISSED");
    std::printf("median CPU %.2f %% of one core (goal < %.0f %%: %s)\n", c, m.zielCpuProzent,
                c < m.zielCpuProzent ? "met" : "MISSED");
    return 0;
}

// User and system time of the whole process, all threads together, so a share of one core can
// exceed 100 %.
double ProzessCpuSekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const auto sekunden = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return sekunden(r.ru_utime) + sekunden(r.ru_stime);
}
