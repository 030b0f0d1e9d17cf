#pragma once

#include <QByteArray>

namespace platform {
class SerialPort;
}

// The AT command channel: the one serial port of the program and the
// operations every phone conversation is made of.
namespace mdlKommunikation {

// Ends a block of data, and a pending data entry in the reset.
inline constexpr char StrgZ = '\x1a';

// The program's port. The channel does not own it. Null means no port: every
// operation then behaves as on a closed port.
void setzePort(platform::SerialPort *port);
platform::SerialPort *port();

// Discards pending input, then writes the text unchanged (callers end a
// command with CR themselves).
void BefehlSenden(const QByteArray &text);

// Waits for the reply to `befehl`, which must be the very text just written
// with BefehlSenden. True: a success tail was seen and `antwort` holds the
// text between the echo and the result code. False: `antwort` is emptied,
// except after "+CME ERROR:", where it is left untouched.
bool AntwortHolen(QByteArray &antwort, const QByteArray &befehl, float timeoutSekunden);

// Brings the phone back into command state (Ctrl-Z and ATZ, twice).
void TelefonReset();

// Discards all pending input, also what the driver holds unread.
void EingangLeeren();

// Closes the port if it is open.
void PortSchliessen();

// Upper bound of the text gathered in one attempt; a phone that streams
// without end counts as an error reply.
inline constexpr qsizetype MaxAntwortLaenge = 64 * 1024;

} // namespace mdlKommunikation
