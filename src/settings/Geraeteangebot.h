#pragma once

#include "platform/SerielleGeraete.h"

#include <QList>
#include <QString>
#include <QStringList>

// The devices the port dialog offers below COM 1 to COM 8: the adapters
// plugged in and the devices the settings or the user named, each with the
// text its option shows.
namespace settings {

struct Geraeteangebot {
    // The name stored in the settings and opened: a stable by-id name where
    // the device has one, so a choice survives another plug order.
    QString geraet;
    // The option's text: what the system knows of the device and its name.
    QString beschriftung;
    bool vorhanden = true;

    bool operator==(const Geraeteangebot &) const = default;
};

// An option's text: product and maker where the system knows them, then the
// device; a device not present says so.
QString GeraetBeschriften(const platform::Geraetekunde &kunde, const QString &geraet, bool vorhanden = true);

// The adapters present (with what is known of them, same order), then the
// devices named that are not among them (present or not). A named device
// keeps the name it was given.
QList<Geraeteangebot> GeraeteAnbieten(const QList<platform::SeriellesGeraet> &adapter,
                                      const QList<platform::Geraetekunde> &kunde, const QStringList &genannt);

} // namespace settings
