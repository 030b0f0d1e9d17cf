#include "Warten.h"

#include "SerialPort.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {

QElapsedTimer &uhr()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

// Runs a nested event loop until `quitSignalSource` fires or the limit passes.
template <typename Connect>
void schlafen(qint64 maxMillisekunden, Connect connectQuit)
{
    if (maxMillisekunden <= 0)
        return;
    QEventLoop loop;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wecker, &QTimer::timeout, &loop, &QEventLoop::quit);
    connectQuit(loop);
    wecker.start(static_cast<int>(maxMillisekunden));
    loop.exec();
}

} // namespace

void EreignisseAbarbeiten() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

double Sekunden() { return static_cast<double>(uhr().nsecsElapsed()) / 1e9; }

void Warten(double sekunden)
{
    QElapsedTimer start;
    start.start();
    const qint64 grenzeNs = static_cast<qint64>(sekunden * 1e9);
    EreignisseAbarbeiten();
    while (start.nsecsElapsed() <= grenzeNs) {
        const qint64 restMs = (grenzeNs - start.nsecsElapsed()) / 1000000 + 1;
        schlafen(restMs, [](QEventLoop &) {});
    }
}

void WartenAufEingang(SerialPort &port, qint64 maxMillisekunden)
{
    schlafen(maxMillisekunden, [&port](QEventLoop &loop) {
        QObject::connect(&port, &SerialPort::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(&port, &SerialPort::gestoert, &loop, &QEventLoop::quit);
    });
}

} // namespace platform
