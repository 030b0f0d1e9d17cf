#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {

// Paints a colour ramp into the window's retained background: the base
// colour's full channels run from 255 at one edge to 0 at the other, in 256
// bands over the inner height. Only the seven base colours red, green,
// yellow, blue, magenta, cyan and white (colour values with red in the low
// byte) have an effect; any other value leaves the window untouched.
// umgekehrt = false puts the full colour at the top.
void HintergrundZeichnen(QWidget &form, quint32 grundfarbe, bool umgekehrt);

} // namespace platform
