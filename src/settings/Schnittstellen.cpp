#include "Schnittstellen.h"
#include "platform/QtSerialPort.h"
namespace settings {
QString GeraetFuerPort(int n) { return platform::standardGeraetFuerPort(n); }
}
