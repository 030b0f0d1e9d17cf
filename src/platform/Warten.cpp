#include "Warten.h"

#include "SerialPort.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace platform {

namespace {

// The machine's monotonic clock; sleeps in a nested event loop so that
// window events keep running and an idle wait uses no CPU.
class Systemuhr final : public Uhr {
public:
    Systemuhr() { start_.start(); }

    qint64 nanosekunden() override { return start_.nsecsElapsed(); }

    void schlafen(qint64 maxMillisekunden, SerialPort *port) override
    {
        QEventLoop loop;
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wecker, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (port) {
            QObject::connect(port, &SerialPort::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(port, &SerialPort::gestoert, &loop, &QEventLoop::quit);
        }
        wecker.start(static_cast<int>(maxMillisekunden));
        loop.exec();
    }

private:
    QElapsedTimer start_;
};

Uhr *g_uhr = nullptr;

// EreignisseAbarbeiten calls running now: processEvents opens no event loop
// of its own, so QThread::loopLevel does not count them.
thread_local int g_abarbeitungen = 0;

Uhr &uhr()
{
    static Systemuhr system;
    return g_uhr ? *g_uhr : system;
}

} // namespace

void setzeUhr(Uhr *neu) { g_uhr = neu; }

void EreignisseAbarbeiten()
{
    ++g_abarbeitungen;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_abarbeitungen;
}

int Ereignisebene() { return QThread::currentThread()->loopLevel() + g_abarbeitungen; }

qint64 Nanosekunden() { return uhr().nanosekunden(); }

double Sekunden() { return static_cast<double>(Nanosekunden()) / 1e9; }

void Warten(double sekunden)
{
    const qint64 start = Nanosekunden();
    const qint64 grenzeNs = static_cast<qint64>(sekunden * 1e9);
    EreignisseAbarbeiten();
    while (Nanosekunden() - start <= grenzeNs) {
        const qint64 restMs = (grenzeNs - (Nanosekunden() - start)) / 1000000 + 1;
        uhr().schlafen(restMs, nullptr);
    }
}

void WartenAufEingang(SerialPort &port, qint64 maxMillisekunden)
{
    if (maxMillisekunden <= 0)
        return;
    uhr().schlafen(maxMillisekunden, &port);
}

} // namespace platform
