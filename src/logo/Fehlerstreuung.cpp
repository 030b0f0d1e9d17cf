#include "Fehlerstreuung.h"

#include "cDIBSectionSave.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The colour of one pixel while errors are added to it, unclamped.
using Farbwert = std::array<int, 3>;

int begrenzt(int wert) { return std::clamp(wert, 0, 255); }

} // namespace

QImage FehlerStreuen(const QImage &bild)
{
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
    const int breite = quelle.width();
    const int hoehe = quelle.height();
    QImage ergebnis(quelle.size(), QImage::Format_RGB32);

    // The errors carried into the current row and the next, one pixel of
    // margin on either side so the edges need no special case.
    std::vector<Farbwert> diese(size_t(breite) + 2, Farbwert{}), naechste(size_t(breite) + 2, Farbwert{});
    for (int y = 0; y < hoehe; ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(quelle.constScanLine(y));
        auto *ziel = reinterpret_cast<QRgb *>(ergebnis.scanLine(y));
        std::fill(naechste.begin(), naechste.end(), Farbwert{});
        for (int x = 0; x < breite; ++x) {
            const Farbwert &fehler = diese[size_t(x) + 1];
            const Farbwert soll{begrenzt(qRed(zeile[x]) + fehler[0] / 16), begrenzt(qGreen(zeile[x]) + fehler[1] / 16),
                                begrenzt(qBlue(zeile[x]) + fehler[2] / 16)};
            const QRgb gewaehlt = cDIBSectionSave::PaletteFarbe(cDIBSectionSave::NaechsteFarbe(qRgb(soll[0], soll[1], soll[2])));
            ziel[x] = gewaehlt;
            const Farbwert rest{soll[0] - qRed(gewaehlt), soll[1] - qGreen(gewaehlt), soll[2] - qBlue(gewaehlt)};
            for (int k = 0; k < 3; ++k) {
                diese[size_t(x) + 2][k] += 7 * rest[k];
                naechste[size_t(x)][k] += 3 * rest[k];
                naechste[size_t(x) + 1][k] += 5 * rest[k];
                naechste[size_t(x) + 2][k] += rest[k];
            }
        }
        std::swap(diese, naechste);
    }
    return ergebnis;
}
