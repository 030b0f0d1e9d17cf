// zevizizaz-phonesim: a simulated phone on a pseudo-terminal. See README.md.

#include "Ablage.h"
#include "Leitung.h"
#include "Protokoll.h"
#include "Steuerung.h"
#include "Stoerungen.h"
#include "Telefon.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace phonesim;

namespace {

// Breaks off in mid-line because main prints the model names directly behind it, then HilfeRest
// and the control commands.
const char *const Hilfe = R"(usage: zevizizaz-phonesim [options]
Serves a simulated phone on a new pseudo-terminal and prints its device path
as the first line on standard output. Control commands are read from standard
input, one a line; each is answered by one line on standard output.

  --model NAME        one of the models (default VX70) or any other text
                      for an unknown phone or modem; the models: )";

// The help's rest, after the list of models.
const char *const HilfeRest = R"(
  --no-sim            no SIM card
  --no-pacing         answer at once instead of at 19200 baud
  --store DIR         load the store from DIR at start, save it there at exit
  --logo FILE         put FILE into the logo store
  --ringtone FILE     put FILE into ringtone slot 0 (--ringtone1, --ringtone2:
                      slots 1 and 2)
  --log FILE          wire log (default: standard error)
  --link PATH         keep a symbolic link at PATH pointing at the device
                      (also at the new one after "device back")
  --fault FAULT       a fault as the control command "fault FAULT", repeatable
  --quit-on-eof       end when standard input closes
  --help              this text

Control commands: )";

// An empty string means the option was not given; einrichten and main test for that.
struct Optionen {
    std::string modell = "VX70";
    bool sim = true;
    bool takt = true;
    std::string ablage;
    std::string logo;
    std::string klingelton[3];
    std::string protokoll;
    std::string verweis;
    std::vector<std::string> stoerungen;
    bool endeBeiEof = false;
};

// A signal handler gets no context, so the pipe is global: the handler writes to [1] and main
// polls [0]. A signal thus wakes the loop like any other input.
int signalRohr[2] = {-1, -1};

// Does nothing but write, which is allowed in a signal handler. errno is restored because the
// interrupted code may be about to read it.
void signalBehandeln(int)
{
    const int gesichert = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalRohr[1], &c, 1);
    errno = gesichert;
}

// The first call fixes the zero point, so it has to come before times are needed. The monotonic
// clock keeps deadlines right when the system time is changed.
double sekunden()
{
    static const auto start = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t;
    }();
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // The nanosecond part may be negative and still adds up: from 1.9 s to 3.1 s is 2 - 0.8 = 1.2.
    return static_cast<double>(t.tv_sec - start.tv_sec) + static_cast<double>(t.tv_nsec - start.tv_nsec) / 1e9;
}

// Only sorts the arguments into o; whether a model, file or fault is usable shows later. A
// repeated option overwrites its earlier value, except --fault, which collects them.
bool optionenLesen(int argc, char **argv, Optionen &o, std::string &fehler)
{
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Takes the next argument whatever it looks like, even one starting with "--", and moves i
        // so that the loop does not read it as an option.
        const auto wert = [&]() -> const char * {
            if (i + 1 >= argc) {
                fehler = name + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const char *w = nullptr;
        if (name == "--no-sim")
            o.sim = false;
        else if (name == "--no-pacing")
            o.takt = false;
        else if (name == "--quit-on-eof")
            o.endeBeiEof = true;
        else if (name == "--model" || name == "--store" || name == "--logo" || name == "--ringtone"
                 || name == "--ringtone1" || name == "--ringtone2" || name == "--log" || name == "--fault" || name == "--link") {
            // The assignment is meant: on null the lambda has already set fehler.
            if (!(w = wert()))
                return false;
            if (name == "--model")
                o.modell = w;
            else if (name == "--store")
                o.ablage = w;
            else if (name == "--logo")
                o.logo = w;
            else if (name == "--ringtone")
                o.klingelton[0] = w;
            else if (name == "--ringtone1")
                o.klingelton[1] = w;
            else if (name == "--ringtone2")
                o.klingelton[2] = w;
            else if (name == "--log")
                o.protokoll = w;
            else if (name == "--link")
                o.verweis = w;
            else
                o.stoerungen.emplace_back(w);
        } else {
            fehler = "unknown option " + name;
            return false;
        }
    }
    return true;
}

// Puts the store, the preloaded objects and the faults in place.
std::string einrichten(const Optionen &o, Telefon &telefon, Stoerungen &stoerungen)
{
    telefon.setzeSim(o.sim);
    std::string fehler;
    // A store that does not exist yet is no error; the run starts without it, and main saves to
    // that path at the end.
    if (!o.ablage.empty() && ::access(o.ablage.c_str(), F_OK) == 0)
        fehler = ablageLaden(o.ablage, telefon);
    // Comes after the store is loaded, so files named by options are put over what it held.
    if (fehler.empty() && !o.logo.empty())
        fehler = objektLaden(o.logo, LogoGrenze, telefon.speicher().logo);
    // The first failure ends the loop and keeps its message; the faults below are then skipped as
    // well.
    for (std::size_t slot = 0; fehler.empty() && slot < 3; ++slot) {
        if (!o.klingelton[slot].empty())
            fehler = objektLaden(o.klingelton[slot], KlingeltonGrenze, telefon.speicher().klingelton[slot]);
    }
    for (const std::string &s : o.stoerungen) {
        if (!fehler.empty())
            break;
        fehler = stoerungen.setzen(s);
    }
    return fehler;
}

void zeileAusgeben(const std::string &zeile)
{
    std::fputs(zeile.c_str(), stdout);
    std::fputc('\n', stdout);
    // Into a pipe stdout is fully buffered; without the flush a program waiting for the device
    // path or an answer would hang.
    std::fflush(stdout);
}

// Reads what standard input has; runs every complete line. False on end of input.
bool steuerungLesen(Steuerung &steuerung, std::string &puffer)
{
    char block[1024];
    const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
    // An interrupted or empty read is not the end; other errors are treated like a closed input.
    if (n < 0)
        return errno == EINTR || errno == EAGAIN;
    if (n == 0)
        return false;
    puffer.append(block, static_cast<std::size_t>(n));
    // The rest after the last newline stays in puffer for the next read. Once a command has ended
    // the program, the lines behind it are not run.
    for (std::size_t ende; (ende = puffer.find('\n')) != std::string::npos && !steuerung.beendet();) {
        const std::string zeile = puffer.substr(0, ende);
        puffer.erase(0, ende + 1);
        zeileAusgeben(steuerung.ausfuehren(zeile, sekunden()));
    }
    return true;
}

// The time left until the deadline, exact to the nanosecond: rounding up to
// whole milliseconds would add up to a millisecond to every paced exchange.
const timespec *wartezeit(double termin, timespec &puffer)
{
    // An infinite deadline means nothing is due, and a null timeout lets ppoll wait for events
    // alone.
    if (std::isinf(termin))
        return nullptr;
    // A deadline already past becomes 0, so ppoll returns at once; the cap of 60 s merely costs an
    // extra round. 1.25 s becomes 1 s and 250000000 ns.
    const double rest = std::clamp(termin - sekunden(), 0.0, 60.0);
    puffer.tv_sec = static_cast<time_t>(rest);
    puffer.tv_nsec = static_cast<long>((rest - static_cast<double>(puffer.tv_sec)) * 1e9);
    return &puffer;
}

} // namespace

// Sets everything up, then serves the line, the control input and signals from a single loop. Exit
// status 2 stands for bad options or a failed preparation, 1 for a failure to open the device,
// create the pipe or save the store.
int main(int argc, char **argv)
{
    Optionen optionen;
    std::string fehler;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("%s%s%s%s\n", Hilfe, modellNamen().c_str(), HilfeRest, SteuerungHilfe);
        return 0;
    }
    if (!optionenLesen(argc, argv, optionen, fehler)) {
        std::fprintf(stderr, "zevizizaz-phonesim: %s (see --help)\n", fehler.c_str());
        return 2;
    }
    sekunden(); // the log's time zero

    Telefon telefon(optionen.modell);
    Stoerungen stoerungen;
    Protokoll protokoll;
    if (!protokoll.oeffnen(optionen.protokoll)) {
        std::fprintf(stderr, "zevizizaz-phonesim: cannot write %s\n", optionen.protokoll.c_str());
        return 2;
    }
    // Done before the device is opened, so a bad file or fault ends the run without a device path
    // being printed.
    if (const std::string f = einrichten(optionen, telefon, stoerungen); !f.empty()) {
        std::fprintf(stderr, "zevizizaz-phonesim: %s\n", f.c_str());
        return 2;
    }
    Leitung leitung(telefon, stoerungen, protokoll);
    leitung.setzeTakt(optionen.takt);
    leitung.setzeVerweis(optionen.verweis);
    const std::string geraet = leitung.oeffnen(fehler);
    if (geraet.empty()) {
        std::fprintf(stderr, "zevizizaz-phonesim: %s\n", fehler.c_str());
        return 1;
    }
    Steuerung steuerung(telefon, stoerungen, leitung, protokoll);

    // The pipe must exist before the handlers are installed, or an early signal would write to
    // descriptor -1.
    if (::pipe(signalRohr) != 0)
        return 1;
    // When the reader of standard output has gone, writes then fail instead of killing the process
    // before the store is saved.
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction aktion{};
    aktion.sa_handler = signalBehandeln;
    sigemptyset(&aktion.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaction(s, &aktion, nullptr);

    // Printed only once the handlers are in place, so a parent that reads the path may send
    // SIGTERM at once and still get an orderly stop.
    zeileAusgeben(geraet);
    protokoll.ereignis(sekunden(), "start: " + geraet + " model " + telefon.modell().name + " sim "
                                       + (telefon.sim() ? "on" : "off") + " pacing "
                                       + (leitung.takt() ? "on" : "off")
                                       + (optionen.verweis.empty() ? "" : " link " + optionen.verweis) + " faults " + stoerungen.beschreibung());

    bool steuerungOffen = true;
    std::string steuerPuffer;
    while (!steuerung.beendet()) {
        leitung.fortschreiten(sekunden());
        // Built anew each round, as the line and its events may have changed. poll ignores a
        // negative descriptor, which keeps the indices fixed when an input is closed.
        pollfd fds[3] = {{signalRohr[0], POLLIN, 0},
                         {steuerungOffen ? STDIN_FILENO : -1, POLLIN, 0},
                         {leitung.offen() ? leitung.dateiDeskriptor() : -1, leitung.erwarteteEreignisse(), 0}};
        timespec puffer{};
        // After EINTR no revents are set, so the round does nothing, and the byte in the pipe ends
        // the next one.
        if (::ppoll(fds, 3, wartezeit(leitung.naechsterTermin(), puffer), nullptr) < 0 && errno != EINTR)
            break;
        if (fds[0].revents)
            break;
        if (fds[2].revents & POLLOUT)
            leitung.schreiben(sekunden());
        // poll reports POLLHUP and POLLERR even when they were not asked for, so they are handled
        // along with input.
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR))
            leitung.lesen(sekunden());
        // Any event counts, since a closed pipe may report POLLHUP without POLLIN; the read then
        // finds the end. Standard input must leave the poll set after that, or ppoll would return
        // immediately every time.
        if (fds[1].revents && !steuerungLesen(steuerung, steuerPuffer)) {
            steuerungOffen = false;
            if (optionen.endeBeiEof)
                break;
        }
    }

    protokoll.ereignis(sekunden(), "stop");
    // Signals, a control command that ends the loop and --quit-on-eof all arrive here, so each of
    // them saves the store.
    if (!optionen.ablage.empty()) {
        if (const std::string f = ablageSichern(optionen.ablage, telefon); !f.empty()) {
            std::fprintf(stderr, "zevizizaz-phonesim: %s\n", f.c_str());
            return 1;
        }
    }
    return 0;
}
