#pragma once

#include <QByteArray>
#include <QString>

namespace platform {
class SerialPort;
}

// The AT command channel: the serial port of one phone and the operations
// every phone conversation is made of. Each thread has a channel of its own.
namespace mdlKommunikation {

// Ends a block of data, and a pending data entry in the reset.
inline constexpr char StrgZ = '\x1a';

// The port of the calling thread's channel. The channel does not own it. Null
// means no port: every operation then behaves as on a closed port.
void setzePort(platform::SerialPort *port);
platform::SerialPort *port();

// Discards pending input, then writes the text unchanged (callers end a
// command with CR themselves).
void BefehlSenden(const QByteArray &text);

// How an attempt's time-out is counted.
enum class Antwortzeit {
    // From the attempt's start.
    Fest,
    // A block read: from the last byte received while the reply keeps
    // arriving, up to what the largest object needs on the line.
    BisRuhe,
};

// Waits for the reply to `befehl`, which must be the very text just written
// with BefehlSenden. True: a success tail was seen and `antwort` holds the
// text between the echo and the result code. False: `antwort` is emptied,
// except after "+CME ERROR:", where it is left untouched. A device that fails
// meanwhile ends the wait at once, without a resend.
bool AntwortHolen(QByteArray &antwort, const QByteArray &befehl, float timeoutSekunden,
                  Antwortzeit art = Antwortzeit::Fest);

// One command: BefehlSenden, then AntwortHolen with a fixed time-out.
bool BefehlAusfuehren(const QByteArray &befehl, QByteArray &antwort, float timeoutSekunden);

// Brings the phone back into command state (Ctrl-Z and ATZ, twice).
void TelefonReset();

// Discards all pending input, also what the driver holds unread.
void EingangLeeren();

// Closes the port if it is open.
void PortSchliessen();

// Opens the port as COM `nummer` on the given device with the line settings
// 19200,n,8,1 and RTS on. False when the device cannot be opened.
bool PortOeffnen(int nummer, const QString &geraet);

// True when the port is open, or could be opened again after its device
// failed (it keeps its device and settings).
bool PortBereit();

// The COM number the port was last opened as (0 before the first search).
int PortNummer();

// Upper bound of the text gathered in one attempt; a phone that streams
// without end counts as an error reply.
inline constexpr qsizetype MaxAntwortLaenge = 64 * 1024;

} // namespace mdlKommunikation
