#pragma once

#include <QString>

namespace platform {

// Claims the one-instance lock of this program. Returns false when another
// instance holds it. The lock is kept until the process ends; a lock left
// behind by a crashed run is recognised as stale and taken over.
// `sperrdatei` defaults to a per-user file named after the executable's path.
bool EinzigeInstanzSichern(const QString &sperrdatei = {});

} // namespace platform
