#pragma once

// The phone search: open the configured port, probe, identify, check the SIM.

class Fensterprogramm;

namespace mdlInit {

// One search on the program's channel, run by the start window's timer.
// Returns when the main window or the port dialog has been shown; ends the
// program when the user says so.
void TelefonSuchen(Fensterprogramm &programm);

// True when the screen runs at the standard 96 dpi (character height 16).
bool SchriftPruefen();

// The warning about a non-standard screen font, shown at the end of a
// successful search unless switched off in the settings.
void SchriftWarnungZeigen();

} // namespace mdlInit
