/*
 * Fills the colour table and does the bounds-checked lookup behind Red, Green and Blue; until
 * Create16Colour runs, every entry reads as black.
 */
#include "cPalette.h"

void cPalette::Create16Colour()
{
    eintraege_ = {{
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    }};
}

const cPalette::Eintrag &cPalette::eintrag(int iIndex) const
{
    // Static because the returned reference must outlive the call.
    static const Eintrag ausserhalb{};
    if (iIndex < 1 || iIndex > Anzahl)
        return ausserhalb;
    return eintraege_[iIndex - 1];
}
