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

// Connects the port dialog's Speichern and Abbruch to the start and main
// windows. Part of starten(); tests that load the dialog afresh call it again.
void FensterVerbinden();

// The program is about to end while a phone operation may run: the
// operation is broken off (the phone left in command state) and no box is
// shown any more, since nobody is left to read it.
void VorgangZumEndeAbbrechen();

// Shows the main window at the end of a successful search.
void HauptfensterZeigen();

// Opens the help page in the default browser.
void HilfeZeigen();

} // namespace Programm
