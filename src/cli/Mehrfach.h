#pragma once

#include "Telefonaktion.h"

#include <QList>

#include <functional>

namespace cli {

// The progress of every port's transfer, in the order of the ports.
using FortschrittAnzeige = std::function<void(const QList<const Fortschrittsstand *> &)>;

// Runs the command on every port at once, each in a thread with a channel
// of its own, and gives the results in the order of the ports. While they
// run, `anzeige` (when given) is called about ten times a second on the
// calling thread.
QList<Portergebnis> AufAllenPortsAusfuehren(const Auftrag &auftrag, const QList<Portangabe> &ports,
                                             const Vorbereitung &vorbereitung, const FortschrittAnzeige &anzeige = {});

} // namespace cli
