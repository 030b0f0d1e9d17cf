#pragma once

#include <QString>

namespace platform {

// Claims the one-instance lock of this program. Returns false when another
// instance holds it. The lock is kept until the process ends; a lock left
// behind by a crashed run is recognised as stale and taken over.
// `sperrdatei` defaults to a per-user file named after the executable's path.
bool EinzigeInstanzSichern(const QString &sperrdatei = {});

// A per-user path of this installed copy with the given ending, in the
// runtime folder: the lock (".lock") and the running instance's socket.
QString InstanzPfad(const QString &endung);

} // namespace platform
