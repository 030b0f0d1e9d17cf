#pragma once

#include <QString>

#include <functional>

// A later start of the window program hands its request to the instance that
// runs: the file it was given to open, or none (bring the window forward).
// The running instance listens on a local socket only its user can reach.
namespace platform {

// Called in the running instance with the handed path: absolute, or empty
// for a start without a file. The receiver checks the path before use.
using Uebergabeempfang = std::function<void(const QString &datei)>;

// Listens for later starts; only after EinzigeInstanzSichern succeeded, since
// a socket left by a crashed run is removed. False when it cannot listen: the
// program runs on, and later starts only end. `name` defaults to the socket
// next to the lock (InstanzPfad).
bool UebergabenAnnehmen(Uebergabeempfang empfang, const QString &name = {});

// Stops listening (tests).
void UebergabenBeenden();

// Hands `datei` (absolute or empty) to the running instance and waits for its
// receipt, a few seconds at most. False when none listens or none confirms.
bool AnLaufendeUebergeben(const QString &datei, const QString &name = {});

} // namespace platform
