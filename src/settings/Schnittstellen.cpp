#include "Schnittstellen.h"

#include "mdlMain.h"
#include "platform/QtSerialPort.h"

#include <QDir>

namespace settings {

namespace {

QString comportWert()
{
    return mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("Comport"));
}

} // namespace

QString GeraetFuerPort(int portNummer)
{
    const QString eingetragen =
        mdlMain::IniLesen(QStringLiteral("Schnittstellen"), QStringLiteral("COM%1").arg(portNummer));
    if (eingetragen.isEmpty() || eingetragen == QLatin1String("<no value>"))
        return platform::standardGeraetFuerPort(portNummer);
    return eingetragen;
}

bool IstGeraetepfad(const QString &wert) { return !wert.isEmpty() && QDir::isAbsolutePath(wert); }

QString Portwahl::anzeige() const { return nummer > 0 ? QStringLiteral("COM %1").arg(nummer) : geraet; }

std::optional<Portwahl> EingestelltePortwahl()
{
    const QString wert = comportWert();
    if (IstGeraetepfad(wert))
        return Portwahl{0, wert};
    bool ok = false;
    const int nummer = wert.trimmed().toInt(&ok);
    if (!ok || nummer < 1 || nummer > 8)
        return std::nullopt;
    return Portwahl{nummer, GeraetFuerPort(nummer)};
}

QString EingestelltesGeraet()
{
    const QString wert = comportWert();
    return IstGeraetepfad(wert) ? wert : QString();
}

} // namespace settings
