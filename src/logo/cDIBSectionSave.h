#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>

class cDIBSection;
class cPalette;

// Writes a 24-bit surface as the 16-colour, 4-bit BMP file the phone takes.
class cDIBSectionSave {
public:
    // eOutputColourDepth
    static constexpr int Farbtiefe16 = 1;        // 16 colours, the only depth that writes
    static constexpr int FarbtiefeAbgelehnt = 3; // refused at once
    // eColourReductionMethod
    static constexpr int ReduktionZurueck = 0;   // the surface takes the reduced colours too

    // Error numbers
    static constexpr qint32 FehlerDateiAnlegen = 17;    // the file could not be created
    static constexpr qint32 FehlerSchreiben = 57;       // a write failed or came up short
    static constexpr qint32 FehlerFarbtiefe = 5;        // depth 3 refused

    struct Fehler {
        qint32 Nummer = 0; // 0: no error
        QString Quelle;
        QString Beschreibung;
        explicit operator bool() const { return Nummer != 0; }
    };

    // With depth 1 writes sFileName (replacing it) as a picture one column
    // wider than the surface, that column black, every pixel mapped to the
    // nearest of the 16 colours. Any other depth writes nothing; 3 is refused
    // with an error. cPal is not used: the 16-colour table is always taken.
    [[nodiscard]] Fehler Save(const QString &sFileName, cDIBSection &cDIB, const cPalette *cPal,
                              int eOutputColourDepth, int eColourReductionMethod) const;

    // The bytes Save writes with depth 1, for a caller that keeps them in
    // memory; the surface is reduced as with Save. Empty without a surface.
    static QByteArray Daten16(cDIBSection &cDIB, int eColourReductionMethod);

    // The file's palette index (0 to 15) of the table colour nearest to the
    // given one: least squared distance over red, green and blue, the lower
    // index winning a tie.
    static int NaechsteFarbe(QRgb farbe);
    // The colour that file palette index (0 to 15) stands for.
    static QRgb PaletteFarbe(int index);
};
