#pragma once

#include <QtGlobal>

// The identified phone model: 0 none, 1 "R10", 2 "P60a", 3 "N60a", 4 "T60a",
// 5 "VX70". Set only by the phone search; read wherever sizes, slots or
// options depend on the model. Per thread, like the channel: each phone the
// command-line program serves at once has its own model.
inline thread_local qint32 Telefontyp = 0;
