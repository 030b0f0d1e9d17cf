#pragma once

#include <QString>

#include <optional>

namespace settings {

// The device "COM n" (1 to 8) stands for: the settings key Schnittstellen/COMn
// when it is set, otherwise the platform's standard device for that number.
QString GeraetFuerPort(int portNummer);

// Whether a value of frmEinstellungen/Comport names a device (an adapter
// chosen in the port dialog) rather than a COM number: a full path.
bool IstGeraetepfad(const QString &wert);

// The port the settings choose (frmEinstellungen/Comport): "COM n" for a
// whole number from 1 to 8, or a device by its path.
struct Portwahl {
    // 1 to 8, or 0 for a device.
    int nummer = 0;
    QString geraet;

    // As the search's messages name it: "COM 1" or the device.
    QString anzeige() const;
};
std::optional<Portwahl> EingestelltePortwahl();

// The port as the search names it when the settings choose none it knows:
// "COM " and frmEinstellungen/Comport read as a whole number, or as it stands
// ("COM <no value>" when the key is missing).
QString EingestellterPortname();

// The device frmEinstellungen/Comport names, or empty for a COM number or none.
QString EingestelltesGeraet();

} // namespace settings
