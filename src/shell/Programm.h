#pragma once

#include "platform/Version.h"

#include <QString>

// The program as a whole: its version, its start and the wiring between the
// windows that belong to different subsystems.
namespace Programm {

inline const QString &Version = platform::ProgrammVersion;

// Creates the program's serial port, connects the port dialog to the windows
// and loads the start window. False when the program is to end at once
// (another instance runs).
bool starten();

// Shows the main window at the end of a successful search.
void HauptfensterZeigen();

// Opens the help page in the default browser.
void HilfeZeigen();

} // namespace Programm
