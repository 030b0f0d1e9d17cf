// How quickly AntwortHolen returns once the phone's reply is complete, and how
// much CPU it uses while it waits for a silent phone. Runs the real QSerialPort
// on a pseudo-terminal; a responder thread in this process plays the phone.

#include "Kurzlauf.h"

#include "link/Telefonkanal.h"
#include "platform/QtSerialPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Both threads read this one monotonic clock, so a stamp taken by the responder can be subtracted
// from one taken in main, and a change of the system time cannot distort the difference.
qint64 jetztNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A terminal in its default mode echoes input, holds it back until a line ends and turns CR into
// NL. Raw mode passes the bytes through unchanged, so commands ending in CR arrive as they were
// sent.
bool rohModus(int fd)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

bool allesSchreiben(int fd, const std::string &daten)
{
    size_t geschrieben = 0;
    // One write may take only part of the data, so the loop continues behind the bytes already
    // accepted.
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
        if (n < 0)
            return false;
        geschrieben += size_t(n);
    }
    return true;
}

// The phone: echoes every command and answers at once, or stays silent.
class Antworter {
public:
    explicit Antworter(int master) : master_(master)
    {
        if (pipe(wecker_) != 0)
            std::perror("pipe");
        // Started last, once the pipe exists, because the thread polls its read end from the first
        // moment.
        thread_ = std::thread([this] { laufen(); });
    }
    ~Antworter()
    {
        // The thread sleeps in poll without a time-out, so a byte in the pipe is what ends it. The
        // pipe is closed only after the join, while the master stays open for main to close.
        const char x = 0;
        if (::write(wecker_[1], &x, 1) != 1)
            std::perror("write");
        thread_.join();
        ::close(wecker_[0]);
        ::close(wecker_[1]);
    }

    void setzeStumm(bool stumm) { stumm_ = stumm; }
    // When the latest reply was handed to the line.
    qint64 letzteAntwortNs() const { return letzteAntwortNs_.load(std::memory_order_acquire); }

private:
    // The command still carries its closing CR here, so the comparison has to include it.
    static std::string antwortAuf(const std::string &befehl)
    {
        if (befehl == "AT+CGMM\r")
            return "\r\nN60a\r\n\r\nOK\r\n";
        return "\r\nOK\r\n";
    }

    void laufen()
    {
        // Kept across reads, since a command may arrive in pieces or several may come in one read.
        std::string zeile;
        pollfd fds[2] = {{master_, POLLIN, 0}, {wecker_[0], POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            char puffer[256];
            const ssize_t n = ::read(master_, puffer, sizeof puffer);
            if (n <= 0)
                continue;
            for (ssize_t i = 0; i < n; ++i) {
                zeile.push_back(puffer[i]);
                // CR and 0x1A both end a line, but only CR gets a reply; after 0x1A the collected
                // bytes are just dropped.
                if (puffer[i] != '\r' && puffer[i] != '\x1a')
                    continue;
                if (!stumm_ && puffer[i] == '\r') {
                    allesSchreiben(master_, zeile);
                    // Stamped before the write, so the reader never sees the
                    // reply together with the previous stamp.
                    letzteAntwortNs_.store(jetztNs(), std::memory_order_release);
                    allesSchreiben(master_, antwortAuf(zeile));
                }
                zeile.clear();
            }
        }
    }

    int master_;
    int wecker_[2] = {-1, -1};
    // Set by main while the responder thread reads it, hence atomic.
    std::atomic<bool> stumm_{false};
    std::atomic<qint64> letzteAntwortNs_{0};
    std::thread thread_;
};

double cpuSekunden(int wer)
{
    rusage r{};
    getrusage(wer, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Takes the value at the nearest rank of a sorted copy. With 500 values and q = 0.9 the rank is
// 0.9 * 499 + 0.5 = 449.6, cut to index 449. The list must not be empty, because size() - 1 would
// wrap around.
double quantil(std::vector<double> werte, double q)
{
    std::sort(werte.begin(), werte.end());
    const size_t i = std::min(werte.size() - 1, size_t(q * double(werte.size() - 1) + 0.5));
    return werte[i];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The number of commands measured, or --kurz for a few.
    const int anzahl = kurzerLauf(argc, argv) ? 4 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;

    // The responder serves the master while the port opens the slave side by its device name.
    // Main's own slave descriptor keeps the terminal connected until the end.
    int master = -1, slave = -1;
    char geraet[256] = {};
    if (openpty(&master, &slave, geraet, nullptr, nullptr) != 0 || !rohModus(master) || !rohModus(slave)) {
        std::perror("openpty");
        return 1;
    }

    platform::QtSerialPort port;
    port.setPortName(QString::fromLocal8Bit(geraet));
    port.setLineSettings19200N81();
    port.setRequestToSend(true);
    if (!port.open()) {
        std::fprintf(stderr, "cannot open %s\n", geraet);
        return 1;
    }
    Telefonkanal kanal(&port);

    int fehler = 0;
    std::vector<double> verzoegerungUs;
    {
        // The inner block ends the responder thread before the descriptors it uses are closed
        // below.
        Antworter antworter(master);
        const QByteArray befehle[] = {"AT\r", "AT+CGMM\r"};
        const QByteArray erwartet[] = {"", "N60a"};
        // The first 20 rounds are checked like the others, but their delays are not recorded. With
        // 500 commands, i runs from 0 to 519 and recording starts at i = 20.
        constexpr int Aufwaermen = 20;
        for (int i = 0; i < anzahl + Aufwaermen; ++i) {
            const QByteArray &befehl = befehle[i % 2];
            QByteArray antwort;
            kanal.BefehlSenden(befehl);
            const bool ok = static_cast<bool>(kanal.AntwortHolen(antwort, befehl, 1.0f));
            const qint64 zurueck = jetztNs();
            // A wrong answer counts as an error and adds no delay, so the number of commands
            // printed below can be smaller than the number requested.
            if (!ok || antwort != erwartet[i % 2])
                ++fehler;
            else if (i >= Aufwaermen)
                verzoegerungUs.push_back(double(zurueck - antworter.letzteAntwortNs()) / 1e3);
        }

        // A silent phone: three time-outs of 1 s and two resets.
        antworter.setzeStumm(true);
        QElapsedTimer wand;
        const double selbstVorher = cpuSekunden(RUSAGE_SELF);
        // RUSAGE_THREAD covers only the calling thread, whereas RUSAGE_SELF above also includes
        // the responder and any other thread of the process.
        const double threadVorher = cpuSekunden(RUSAGE_THREAD);
        wand.start();
        QByteArray antwort;
        kanal.BefehlSenden("AT\r");
        const bool ok = static_cast<bool>(kanal.AntwortHolen(antwort, "AT\r", 1.0f));
        const double wandS = double(wand.nsecsElapsed()) / 1e9;
        const double selbst = cpuSekunden(RUSAGE_SELF) - selbstVorher;
        const double thread = cpuSekunden(RUSAGE_THREAD) - threadVorher;
        // Success is the error here, as the phone sent nothing.
        if (ok)
            ++fehler;

        std::printf("AntwortHolen on a pseudo-terminal (%s), %zu commands\n\n", geraet, verzoegerungUs.size());
        std::printf("  delay from the reply's last byte to the return\n");
        if (!verzoegerungUs.empty()) {
            std::printf("    median           %9.1f us\n", quantil(verzoegerungUs, 0.5));
            std::printf("    90th percentile  %9.1f us\n", quantil(verzoegerungUs, 0.9));
            std::printf("    maximum          %9.1f us\n", quantil(verzoegerungUs, 1.0));
        }
        std::printf("\n  one call to a silent phone (3 attempts of 1 s, 2 resets)\n");
        std::printf("    wall time        %9.3f s\n", wandS);
        // CPU time is shown as a share of the wall time: 0.03 s used during 3 s prints as 30 ms
        // and 1 %.
        std::printf("    CPU, process     %9.3f ms  = %6.3f %% of one core\n", selbst * 1e3, 100.0 * selbst / wandS);
        std::printf("    CPU, UI thread   %9.3f ms  = %6.3f %% of one core\n", thread * 1e3, 100.0 * thread / wandS);
        std::printf("\n  wrong results: %d\n", fehler);
    }

    kanal.PortSchliessen();
    ::close(slave);
    ::close(master);
    // Exit code 2 means wrong results, while 1 means the terminal or the port could not be set up.
    return fehler == 0 ? 0 : 2;
}
