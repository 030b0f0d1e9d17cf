#pragma once

#include <QWidget>

namespace platform {

// The windows are designed in twips; at 96 dpi one pixel is 15 twips.
constexpr int Pixel(int twips) { return qRound(twips / 15.0); }

// Puts a control at the designed place and size, all given in twips.
inline void platzieren(QWidget *w, int linksTwips, int obenTwips, int breiteTwips, int hoeheTwips)
{
    w->setGeometry(Pixel(linksTwips), Pixel(obenTwips), Pixel(breiteTwips), Pixel(hoeheTwips));
}

} // namespace platform
