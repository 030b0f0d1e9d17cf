#pragma once

#include <QByteArray>

#include <functional>

// Writing a binary object (the display logo "BMP", a ringtone "MID") into the
// phone as hex text in numbered blocks of AT^KBNW.
namespace mdlKommunikation {

// Digits of one block: 110 bytes of the object.
inline constexpr qsizetype BlockLaenge = 220;

// Where the transfer reports how far it has come (the main window's progress
// bar). An empty function is skipped.
struct Fortschritt {
    std::function<void(int)> setzeMaximum;
    std::function<void(int)> setzeWert;
};

// Two upper-case hex digits per byte, first byte first.
QByteArray TextZuHex(const QByteArray &bytes);

// Number of blocks for a hex text of the given length.
int BlockAnzahl(qsizetype hexLaenge);

// Sends the hex text as object `typ` ("BMP" or "MID") into `slot`: extended
// error reports on, every block announced by its header and sent with
// Ctrl-Z, reports off again. The first failure is shown to the user in a
// message box and ends the transfer with false; nothing is reset then.
bool ObjektSenden(const QByteArray &hex, const QByteArray &typ, int slot, const Fortschritt &fortschritt = {});

// The block-write command that deletes the object, CR included, e.g.
// AT^KBNW="BMP",0,0. Callers send it and await the reply themselves.
QByteArray ObjektLoeschBefehl(const QByteArray &typ, int slot);

} // namespace mdlKommunikation
