/*
 * Turns the saved Comport value into a port choice, a name for messages or a device path. Each
 * call reads the settings anew, so a saved change counts at the next call. For a choice, an
 * absolute path means a device; other text must be a whole number from 1 to 8, which
 * GeraetFuerPort maps to a device.
 */
#include "Schnittstellen.h"

#include "mdlMain.h"
#include "platform/QtSerialPort.h"

#include <QDir>

namespace settings {

namespace {

// What a missing key reads as where the design shows the value as it stands.
const QString KeinWert = QStringLiteral("<no value>");

QString comportWert()
{
    return mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("Comport")).value_or(QString());
}

} // namespace

QString GeraetFuerPort(int portNummer)
{
    const auto eingetragen =
        mdlMain::IniLesen(QStringLiteral("Schnittstellen"), QStringLiteral("COM%1").arg(portNummer));
    // An empty entry counts as missing, so "COM3=" still gets the standard device.
    if (!eingetragen || eingetragen->isEmpty())
        return platform::standardGeraetFuerPort(portNummer);
    return *eingetragen;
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
    // toInt wants the whole text: "3x" gives no choice here, though the dialog selects COM 3 for
    // it.
    if (!ok || nummer < 1 || nummer > 8)
        return std::nullopt;
    return Portwahl{nummer, GeraetFuerPort(nummer)};
}

QString EingestellterPortname()
{
    const QString wert =
        mdlMain::IniLesen(QStringLiteral("frmEinstellungen"), QStringLiteral("Comport")).value_or(KeinWert);
    bool ok = false;
    const int nummer = wert.trimmed().toInt(&ok);
    // "03" gives "COM 3", while "3x" stays "COM 3x".
    return QStringLiteral("COM ") + (ok ? QString::number(nummer) : wert);
}

QString EingestelltesGeraet()
{
    const QString wert = comportWert();
    return IstGeraetepfad(wert) ? wert : QString();
}

} // namespace settings
