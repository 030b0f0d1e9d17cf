#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// One rule for a piece's length and position wherever the user reads them
// (the fitting's text and JSON, the question before a shortened send, the
// preview's clock): counted in whole milliseconds, rounded; shown in whole
// seconds, rounded to the nearest from those milliseconds. A cut at
// 59.99996 s is 60000 ms and "60" everywhere, not 59 in one place and 60 in
// another.
namespace platform {

inline qint64 DauerMs(double sekunden)
{
    if (!(sekunden > 0)) // also NaN
        return 0;
    // A year of music is more than any file holds; beyond it the number would overflow.
    return std::llround(std::min(sekunden, 365.0 * 24 * 3600) * 1000);
}

inline int SekundenAusMs(qint64 ms) { return int((std::max<qint64>(ms, 0) + 500) / 1000); }

inline int GanzeSekunden(double sekunden) { return SekundenAusMs(DauerMs(sekunden)); }

// JSON carries the length to the millisecond the texts are rounded from.
inline double SekundenAufMs(double sekunden) { return double(DauerMs(sekunden)) / 1000; }

} // namespace platform
