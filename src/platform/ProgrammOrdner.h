#pragma once

#include <QString>

namespace platform {

// Whether the program runs from an installation (`cmake --install`, the Debian
// package): the installation puts the program's data folder at its fixed place
// beside the folder of the executable (share/zevizizaz beside bin/). A program
// run from its build tree or from a folder of its own has none there.
bool Installiert();

// The folder of the files shipped with the program (the help page and its
// pictures): the installation's data folder, else the executable's folder.
QString DatenOrdner();

// The program's own folder: where the file lists and dialogs start when no
// folder is saved, and where `config` lies. It is the executable's folder, or
// the per-user application data folder where `config` cannot be created beside
// the executable. An installed program has no folder of its own: its lists
// start in the user's home folder.
QString ProgrammOrdner();

// The work folder `config` that holds the settings file and the work files (no
// trailing separator): inside the program folder; for an installed program the
// per-user settings folder (~/.config/zevizizaz), shared by all its programs.
QString KonfigOrdner();

// Creates `config` when it is missing. Falls back to the per-user data folder
// when the executable's folder refuses it. Returns whether `config` now exists
// as a folder; a refusal is not reported to the user.
bool KonfigOrdnerAnlegen();

// Puts the program folder somewhere else (tests, the demo harness). No
// fallback applies to a folder set this way, and it counts as the program's
// own folder even for an installed program. An empty path restores the default.
void setzeProgrammOrdner(const QString &ordner);

} // namespace platform
