#pragma once

#include <QElapsedTimer>

class QObject;

namespace platform {

class SerialPort;

// The clock every wait counts on. The program runs on the machine's
// monotonic clock and sleeps in the event loop; a test harness may put in a
// clock of its own whose time moves only when a wait sleeps, so that
// time-outs of seconds pass in no real time.
class Uhr {
public:
    virtual ~Uhr() = default;
    // Monotonic nanoseconds since an arbitrary fixed point.
    virtual qint64 nanosekunden() = 0;
    // Returns once `port` (if given) reports new input or fails, or after
    // `maxMillisekunden` (positive) have passed, whichever comes first.
    virtual void schlafen(qint64 maxMillisekunden, SerialPort *port) = 0;
};

// The clock in use; nullptr puts the machine's clock back. Not owned.
void setzeUhr(Uhr *uhr);

// Lets pending window events run once (the classic "DoEvents").
void EreignisseAbarbeiten();

// How deeply window events are nested here: one more inside every running
// event loop (a wait, a dialog, a message box) and inside EreignisseAbarbeiten.
// Code called by code shares its level; an event handled during a wait
// (a timer, a click) runs on a higher one.
int Ereignisebene();

// Returns after more than the given seconds; window events keep running and an
// idle wait sleeps in the event loop instead of spinning.
void Warten(double sekunden);

// Sleeps in a nested event loop until the port reports new input (or fails) or
// maxMillisekunden have passed, whichever comes first. Window events run
// meanwhile. Returns at once for a non-positive limit.
void WartenAufEingang(SerialPort &port, qint64 maxMillisekunden);

// Monotonic time since an arbitrary fixed point.
double Sekunden();
qint64 Nanosekunden();

} // namespace platform
