#pragma once

#include <QString>

namespace settings {

// The device "COM n" (1 to 8) stands for: the settings key Schnittstellen/COMn
// when it is set, otherwise the platform's standard device for that number.
QString GeraetFuerPort(int portNummer);

} // namespace settings
