#pragma once

#include <functional>

namespace platform {

// Ends the program: every event loop returns and the process exits with 0.
// Tests replace the action to observe the end without losing the process.
void ProgrammBeenden();

void setzeProgrammendeAktion(std::function<void()> aktion);

// SIGINT and SIGTERM (Ctrl+C in the terminal the program was started from,
// the desktop's logout, kill) call `aufSignal` in the event loop, nested
// loops included, with the signal's number; a second signal ends the
// process at once, as the default action would.
void SignaleBeobachten(std::function<void(int signal)> aufSignal);
// The first signal observed; 0 while none came.
int EmpfangenesSignal();

} // namespace platform
