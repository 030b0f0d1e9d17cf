/*
 * Ends the program through a replaceable action and carries SIGINT and SIGTERM from the signal
 * handler into the Qt event loop. The handler sends the number through a pipe to a socket
 * notifier, whose callback then runs as ordinary code. The application object must exist before
 * signals are observed.
 */
#include "Programmende.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
std::function<void()> &aktion()
{
    static std::function<void()> a;
    return a;
}
} // namespace

void ProgrammBeenden()
{
    if (aktion()) {
        aktion()();
        return;
    }
    QCoreApplication::exit(0);
}

// An empty function brings back the plain exit(0).
void setzeProgrammendeAktion(std::function<void()> a) { aktion() = std::move(a); }

namespace {

// The handler only writes the signal's number into a pipe (all a handler
// may safely do); the event loop reads it and acts.
int signalRohr[2] = {-1, -1};
std::atomic<int> ersterSignal{0};

extern "C" void signalEmpfangen(int signal)
{
    int erwartet = 0;
    // Succeeds only while 0 is stored: after SIGINT, a SIGTERM finds 2 and takes the default
    // action.
    if (!ersterSignal.compare_exchange_strong(erwartet, signal)) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    const unsigned char nummer = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalRohr[1], &nummer, 1);
}

} // namespace

void SignaleBeobachten(std::function<void(int signal)> aufSignal)
{
    // A second call keeps the first callback. O_NONBLOCK lets the read loop end once the pipe is
    // empty.
    if (signalRohr[0] >= 0 || ::pipe2(signalRohr, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *melder = new QSocketNotifier(signalRohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [aufSignal = std::move(aufSignal)] {
        unsigned char nummer = 0;
        while (::read(signalRohr[0], &nummer, 1) == 1)
            aufSignal(nummer);
    });
    // Installed last, so the handler finds an open pipe.
    std::signal(SIGINT, signalEmpfangen);
    std::signal(SIGTERM, signalEmpfangen);
}

int EmpfangenesSignal() { return ersterSignal.load(); }

} // namespace platform
