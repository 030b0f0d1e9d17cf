#include "Schnittstellen.h"

#include "mdlMain.h"
#include "platform/QtSerialPort.h"

namespace settings {

QString GeraetFuerPort(int portNummer)
{
    const QString eingetragen =
        mdlMain::IniLesen(QStringLiteral("Schnittstellen"), QStringLiteral("COM%1").arg(portNummer));
    if (eingetragen.isEmpty() || eingetragen == QLatin1String("<no value>"))
        return platform::standardGeraetFuerPort(portNummer);
    return eingetragen;
}

} // namespace settings
