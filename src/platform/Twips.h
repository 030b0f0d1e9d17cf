#pragma once

#include <QtGlobal>

namespace platform {

// The windows are designed in twips; at 96 dpi one pixel is 15 twips.
constexpr int Pixel(int twips) { return qRound(twips / 15.0); }

} // namespace platform
