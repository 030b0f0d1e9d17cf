#pragma once

// The windows are designed in twips; at 96 dpi a pixel is 15 twips.
namespace twips {

constexpr int proPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + proPixel / 2) / proPixel : -((-twips + proPixel / 2) / proPixel);
}

static_assert(px(1450) == 97 && px(-120) == -8 && px(15) == 1);

} // namespace twips
