#pragma once

// The unit the windows are designed in, and its conversion to pixels.

#include <QSize>
#include <QtGlobal>

namespace platform {

// The windows are designed in twips; at 96 dpi one pixel is 15 twips.
constexpr int Pixel(int twips) { return qRound(twips / 15.0); }

// A size as the windows are designed: height × width in twips.
struct Twipsgroesse {
    int hoehe = 0;
    int breite = 0;

    // The size in pixels (width × height).
    QSize pixel() const { return QSize(Pixel(breite), Pixel(hoehe)); }
};

} // namespace platform
