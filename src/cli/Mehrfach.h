#pragma once

#include "Telefonaktion.h"

#include <QList>

#include <atomic>
#include <functional>

namespace cli {

// The progress of every port's transfer, in the order of the ports.
using FortschrittAnzeige = std::function<void(const QList<const Fortschrittsstand *> &)>;

// What the caller hears while the ports are served, on the calling thread.
struct Ablaufmeldungen {
    // --wait: each port's result as soon as it is there.
    std::function<void(const Portergebnis &)> ergebnis;
    // --wait: the port now waits for a phone to come, or (with --all-ports,
    // after serving one) for it to go.
    enum class Warten { AufTelefon, AufAbziehen };
    std::function<void(const Portangabe &, Warten)> wartet;
};

// Phone after phone (--wait --all-ports): the ports present now. One that
// comes later (a USB adapter plugged in) is served from then on.
using Portquelle = std::function<QList<Portangabe>()>;

// Set by an interrupt (Ctrl+C, or a termination request): every port stops
// waiting, and an operation under way ends as failed, with the phone brought
// back into command state.
std::atomic<bool> &Unterbrechung();

// What the interrupt's signal handler calls: sets Unterbrechung() and the
// abort flag of the run under way, and remembers the signal for the exit
// code. Only lock-free atomics: safe in a signal handler.
void Unterbrechen(int signal);

// The signal that interrupted (SIGINT or SIGTERM), or 0.
int Unterbrechungssignal();

// Runs the command on every port at once, each in a thread with a channel
// of its own, and gives the results in the order of the ports; with --wait,
// in the order they came, each once a phone answered (with --all-ports phone
// after phone, until interrupted or --timeout). While they run, `anzeige`
// (when given) is called about ten times a second on the calling thread.
// --timeout breaks off whatever still runs. Phone after phone, `neuePorts`
// (when given) is asked once a second for ports that came since.
QList<Portergebnis> AufAllenPortsAusfuehren(const Auftrag &auftrag, const QList<Portangabe> &ports,
                                            const Vorbereitung &vorbereitung, const FortschrittAnzeige &anzeige = {},
                                            const Ablaufmeldungen &meldungen = {}, const Portquelle &neuePorts = {});

} // namespace cli
