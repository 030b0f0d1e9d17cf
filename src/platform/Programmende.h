#pragma once

#include <functional>

namespace platform {

// Ends the program: every event loop returns and the process exits with 0.
// Tests replace the action to observe the end without losing the process.
void ProgrammBeenden();

void setzeProgrammendeAktion(std::function<void()> aktion);

} // namespace platform
