#pragma once

#include <QString>

namespace platform {

// The folder the program keeps its `config` folder in: the executable's folder,
// or the per-user application data folder where `config` cannot be created
// beside the executable (an installed program).
QString ProgrammOrdner();

// The work folder `config` inside the program folder (no trailing separator).
QString KonfigOrdner();

// Creates `config` when it is missing. Falls back to the per-user data folder
// when the executable's folder refuses it. Returns whether `config` now exists
// as a folder; a refusal is not reported to the user.
bool KonfigOrdnerAnlegen();

// Puts the program folder somewhere else (tests, the demo harness). No
// fallback applies to a folder set this way. An empty path restores the default.
void setzeProgrammOrdner(const QString &ordner);

} // namespace platform
