#pragma once

#include <QString>

namespace platform {

// The program's version: shown on the start window and in the main window's
// caption, and the value of frmEinstellungen/Version that marks a current
// settings file.
inline const QString ProgrammVersion = QStringLiteral("1.0.2");

} // namespace platform
