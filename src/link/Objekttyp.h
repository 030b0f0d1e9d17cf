#pragma once

#include <QByteArray>

// The two kinds of object the phone keeps in numbered slots, as the block
// commands name them.
namespace objekttyp {

// The display logo.
inline const QByteArray Logo = QByteArrayLiteral("BMP");
// A ringtone (a MIDI file).
inline const QByteArray Klingelton = QByteArrayLiteral("MID");

} // namespace objekttyp
