/*
 * Keeps one borrowed port pointer: setzePort stores it, port hands it back, and PortSchliessen
 * closes the port behind it when one is set, leaving the pointer in place.
 */
#include "mdlKommunikation.h"

#include "platform/SerialPort.h"

// Placeholder until the channel lands.
namespace mdlKommunikation {
namespace {
platform::SerialPort *g_port = nullptr;
}
void setzePort(platform::SerialPort *p) { g_port = p; }
platform::SerialPort *port() { return g_port; }
void BefehlSenden(const QByteArray &) {}
bool AntwortHolen(QByteArray &antwort, const QByteArray &, float) { antwort.clear(); return false; }
void TelefonReset() {}
void EingangLeeren() {}
void PortSchliessen() { if (g_port) g_port->close(); }
} // namespace mdlKommunikation
