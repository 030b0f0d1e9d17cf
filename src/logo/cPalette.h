#pragma once

#include <QtGlobal>

#include <array>

// The 16-entry colour table of the phone's logo files, entries numbered 1 to 16.
class cPalette {
public:
    static constexpr int Anzahl = 16;

    // Fills the table with the 16 standard colours.
    void Create16Colour();

    // The bytes of entry iIndex (1 to 16); 0 for an index outside the table.
    quint8 Red(int iIndex) const { return eintrag(iIndex)[0]; }
    quint8 Green(int iIndex) const { return eintrag(iIndex)[1]; }
    quint8 Blue(int iIndex) const { return eintrag(iIndex)[2]; }

private:
    using Eintrag = std::array<quint8, 3>;
    const Eintrag &eintrag(int iIndex) const;

    std::array<Eintrag, Anzahl> eintraege_{};
};
