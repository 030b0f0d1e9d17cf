#pragma once

#include "platform/SerielleGeraete.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Which device a port on the command line stands for, and which ports
// the settings file and the machine offer.
namespace cli {

struct Portangabe {
    // As the result lines name it: "COM1" or the device.
    QString name;
    // 1 to 8 for a COM port, 0 for a device named directly.
    int nummer = 0;
    QString geraet;

    // As the phone search's messages name it: "COM 1" or the device.
    QString anzeige() const;
};

// COMn (1 to 8, case and a blank before the number ignored) through the
// settings file's Schnittstellen section, anything else as a device. Nothing
// for COM0, COM9 and beyond.
std::optional<Portangabe> PortAufloesen(const QString &angabe);

// frmEinstellungen/Comport, when it is a whole number from 1 to 8 (not a
// device chosen in the port dialog).
std::optional<int> EingestellterPort();

// COM 1 to 8 with their devices; `eingetragen` when the settings file names one.
struct Zuordnung {
    int nummer = 0;
    QString geraet;
    bool eingetragen = false;
};
QList<Zuordnung> Zuordnungen();

// The serial devices of the machine, as the port dialog lists them too.
using Geraet = platform::SeriellesGeraet;
using platform::EchtesGeraet;
using platform::Geraeteliste;

// The USB serial adapters present (ttyUSB*, ttyACM* and the devices of
// serial/by-id in `wurzel`), each as a port named by its device.
QList<Portangabe> Adapterports(const QString &wurzel = platform::Geraeteordner());

// The ports for a phone command: those given, or with --all-ports the COM
// ports the settings file names, the configured port (a COM port or a
// device) and every USB serial device, or else the configured port. A text for the user when none can
// be found or a port is wrong; the same device twice is refused.
std::variant<QList<Portangabe>, QString> PortsBestimmen(const QStringList &angaben, bool allePorts);

} // namespace cli
