#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The serial devices of the machine: which are present in the device folder
// (/dev), the stable names that point at them, and what the system knows of
// each. The port dialog and the command-line program list them alike.
namespace platform {

// A serial device present, with its serial/by-id names.
struct SeriellesGeraet {
    QString pfad;
    QStringList namen;

    bool operator==(const SeriellesGeraet &) const = default;
};

// What the system tells of a device (empty where it knows nothing).
struct Geraetekunde {
    QString produkt;
    QString hersteller;
};

// The folder the devices are looked for in: /dev. The environment variable
// ZEVIZIZAZ_GERAETEORDNER puts another folder in its place, so that tests can
// offer a simulated phone as a plugged-in adapter.
QString Geraeteordner();

// The device a path ends at: two names of one device (a link, a COM port
// mapped to it) give the same.
QString EchtesGeraet(const QString &geraet);

// The devices ttyS*, ttyUSB* and ttyACM* in the folder `wurzel`, in natural
// order, each with the names in wurzel/serial/by-id that point at it.
QList<SeriellesGeraet> Geraeteliste(const QString &wurzel = Geraeteordner());

// The adapters plugged in: ttyUSB* and ttyACM* in `wurzel`, and any other
// device a name in wurzel/serial/by-id points at (those names are made for
// USB devices only), in natural order.
QList<SeriellesGeraet> Adapterliste(const QString &wurzel = Geraeteordner());

// What the system knows of the devices (product, maker), by their paths; it
// asks the system once for all of them.
QList<Geraetekunde> GeraeteBeschreiben(const QStringList &pfade);

} // namespace platform
