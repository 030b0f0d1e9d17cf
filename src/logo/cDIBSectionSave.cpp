/*
 * Turns a 24-bit surface into a 16-colour BMP, in memory with Daten16() or as a file with Save(),
 * which writes the bytes Daten16() builds. Each pixel is replaced by the index of the nearest
 * colour in the table from dateiFarben(), and the same table goes into the file, so index and
 * shown colour agree. On request the reduced colours are also written back into the caller's
 * surface.
 */
#include "cDIBSectionSave.h"

#include "cDIBSection.h"
#include "cPalette.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <limits>
#include <vector>

namespace {

constexpr int DateiKopfLaenge = 14;
constexpr int InfoKopfLaenge = 40;
constexpr int PaletteLaenge = 16 * 4;
constexpr int DatenAnfang = DateiKopfLaenge + InfoKopfLaenge + PaletteLaenge; // 118

// Low byte first whatever the machine's own byte order, as BMP demands: 0x0102 is appended as 02
// 01.
void wort(QByteArray &ziel, quint16 wert)
{
    ziel.append(char(wert & 0xFF)).append(char(wert >> 8));
}

void doppelwort(QByteArray &ziel, quint32 wert)
{
    wort(ziel, quint16(wert & 0xFFFF));
    wort(ziel, quint16(wert >> 16));
}

// The file's table: entry k holds cPalette entry k + 1 with red and blue
// exchanged. The reduction maps to these same colours, so each pixel index
// stands for the colour the file shows for it.
const std::array<QRgb, cPalette::Anzahl> &dateiFarben()
{
    // Built once, at the first call; later calls get a reference to the same table.
    static const std::array<QRgb, cPalette::Anzahl> farben = [] {
        cPalette palette;
        palette.Create16Colour();
        std::array<QRgb, cPalette::Anzahl> tabelle{};
        for (int k = 0; k < cPalette::Anzahl; ++k)
            tabelle[k] = qRgb(palette.Blue(k + 1), palette.Green(k + 1), palette.Red(k + 1));
        return tabelle;
    }();
    return farben;
}

// Rows are padded to whole 32-bit units: 9 pixels need 36 bits, (36 + 31) / 32 gives 2 units, so 8
// bytes.
int zeilenLaenge4Bit(int breite) { return (4 * breite + 31) / 32 * 4; }

QByteArray dateiKopf(quint32 bildGroesse)
{
    QByteArray kopf("BM");
    doppelwort(kopf, DatenAnfang + bildGroesse);
    doppelwort(kopf, 0);
    doppelwort(kopf, DatenAnfang);
    return kopf;
}

// The positive height marks the rows as bottom-up, the order in which Daten16() lays them out.
// Table entries are stored as blue, green, red and a zero byte.
QByteArray infoKopfUndPalette(qint32 breite, qint32 hoehe, quint32 bildGroesse)
{
    QByteArray kopf;
    doppelwort(kopf, InfoKopfLaenge);
    doppelwort(kopf, quint32(breite));
    doppelwort(kopf, quint32(hoehe));
    wort(kopf, 1); // planes
    wort(kopf, 4); // bits per pixel
    doppelwort(kopf, 0); // no compression
    doppelwort(kopf, bildGroesse);
    doppelwort(kopf, 0);
    doppelwort(kopf, 0);
    doppelwort(kopf, cPalette::Anzahl);
    doppelwort(kopf, cPalette::Anzahl);
    for (QRgb farbe : dateiFarben())
        kopf.append(char(qBlue(farbe))).append(char(qGreen(farbe))).append(char(qRed(farbe))).append('\0');
    return kopf;
}

QString fehlerQuelle()
{
    // applicationFilePath() needs an application object; without one the plain application name
    // has to do.
    const QString programm = QCoreApplication::instance()
        ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        : QCoreApplication::applicationName();
    return programm + QStringLiteral(".cDIBSection256");
}

} // namespace

// Compares squared distances in plain RGB, at most 3 * 255 * 255 = 195075, which fits an int. The
// strict comparison lets the lower index win a tie.
int cDIBSectionSave::NaechsteFarbe(QRgb farbe)
{
    const auto &farben = dateiFarben();
    int bester = 0;
    int kleinsterAbstand = std::numeric_limits<int>::max();
    for (int k = 0; k < cPalette::Anzahl; ++k) {
        const int dr = qRed(farbe) - qRed(farben[k]);
        const int dg = qGreen(farbe) - qGreen(farben[k]);
        const int db = qBlue(farbe) - qBlue(farben[k]);
        const int abstand = dr * dr + dg * dg + db * db;
        if (abstand < kleinsterAbstand) {
            kleinsterAbstand = abstand;
            bester = k;
        }
    }
    return bester;
}

QRgb cDIBSectionSave::PaletteFarbe(int index)
{
    // at() throws for an index outside the table; a negative one becomes a huge size_t and is
    // caught as well.
    return dateiFarben().at(size_t(index));
}

// Returns an empty array when there is no surface. With ReduktionZurueck the surface itself is
// changed, so the caller loses its original colours.
QByteArray cDIBSectionSave::Daten16(cDIBSection &cDIB, int eColourReductionMethod)
{
    if (!cDIB.DIBSectionBitsPtr())
        return {};
    // One column wider than the surface; that column keeps index 0 (black).
    const int breite = cDIB.Width() + 1;
    const int hoehe = cDIB.Height();
    const int schritt = zeilenLaenge4Bit(breite);
    const quint32 bildGroesse = quint32(schritt) * quint32(hoehe);

    // The 4-bit surface, bottom row first like the file; the left pixel of a
    // byte sits in the high 4 bits.
    std::vector<uchar> indizes(bildGroesse, 0);
    for (int y = 0; y < hoehe; ++y) {
        uchar *zeile4 = indizes.data() + qsizetype(hoehe - 1 - y) * schritt;
        uchar *zeile24 = cDIB.Zeile(y);
        for (int x = 0; x < cDIB.Width(); ++x) {
            uchar *p = zeile24 + 3 * x;
            const int index = NaechsteFarbe(qRgb(p[2], p[1], p[0]));
            // Two pixels share a byte: index 10 at x = 4 and index 3 at x = 5 make byte 2 0xA3.
            // The OR relies on the buffer starting as zeros.
            zeile4[x / 2] |= uchar(x % 2 ? index : index << 4);
            if (eColourReductionMethod == ReduktionZurueck) {
                const QRgb reduziert = PaletteFarbe(index);
                p[0] = uchar(qBlue(reduziert));
                p[1] = uchar(qGreen(reduziert));
                p[2] = uchar(qRed(reduziert));
            }
        }
    }
    return dateiKopf(bildGroesse) + infoKopfUndPalette(breite, hoehe, bildGroesse)
        + QByteArray(reinterpret_cast<const char *>(indizes.data()), qsizetype(indizes.size()));
}

cDIBSectionSave::Fehler cDIBSectionSave::Save(const QString &sFileName, cDIBSection &cDIB,
                                             const cPalette *, int eOutputColourDepth,
                                             int eColourReductionMethod) const
{
    if (eOutputColourDepth == FarbtiefeAbgelehnt)
        return {FehlerFarbtiefe, fehlerQuelle(),
                QCoreApplication::translate("cDIBSectionSave", "Farbtiefe wird nicht unterstützt")};
    // Ends with a default Fehler and without touching the file.
    if (eOutputColourDepth != Farbtiefe16 || !cDIB.DIBSectionBitsPtr())
        return {};
    // Built before the file is opened, so with ReduktionZurueck the surface is reduced even if
    // opening fails.
    const QByteArray daten = Daten16(cDIB, eColourReductionMethod);

    QFile datei(sFileName);
    // Unbuffered, so a full disk shows up in the write() result below and not only when the file
    // is closed.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return {FehlerDateiAnlegen, fehlerQuelle(), datei.errorString()};
    Fehler fehler;
    if (datei.write(daten) != daten.size())
        fehler = {FehlerSchreiben, fehlerQuelle(), datei.errorString()};
    datei.close();
    return fehler;
}
