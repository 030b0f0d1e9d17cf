#pragma once

#include <QElapsedTimer>

class QObject;

namespace platform {

class SerialPort;

// Lets pending window events run once (the classic "DoEvents").
void EreignisseAbarbeiten();

// Returns after more than the given seconds; window events keep running and an
// idle wait sleeps in the event loop instead of spinning.
void Warten(double sekunden);

// Sleeps in a nested event loop until the port reports new input (or fails) or
// maxMillisekunden have passed, whichever comes first. Window events run
// meanwhile. Returns at once for a non-positive limit.
void WartenAufEingang(SerialPort &port, qint64 maxMillisekunden);

// Monotonic seconds since an arbitrary fixed point.
double Sekunden();

} // namespace platform
