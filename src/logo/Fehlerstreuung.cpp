#include "Fehlerstreuung.h"

#include "cDIBSectionSave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The colour of one pixel while errors are added to it, unclamped.
using Farbwert = std::array<int, 3>;

int begrenzt(int wert) { return std::clamp(wert, 0, 255); }

QImage floydSteinberg(const QImage &quelle)
{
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

// The eye: a Gaussian blur of 0.8 pixels, cut at 2 pixels each way, the
// distance at which a logo's single pixels merge.
constexpr double Augenstreuung = 0.8;
constexpr int Augenradius = 2;
// How far a change of one pixel reaches in the comparison of two blurred pictures.
constexpr int Reichweite = 2 * Augenradius;
constexpr int Seite = 2 * Reichweite + 1;

// How much two pixels' errors at offset (dx, dy) add up in the blurred
// picture: the blur's autocorrelation, in whole numbers (the blur's weights
// summing to 4096), so the result is the same on every machine.
using Korrelation = std::array<std::array<qint64, Seite>, Seite>;

const Korrelation &augenKorrelation()
{
    static const Korrelation korrelation = [] {
        constexpr int n = 2 * Augenradius + 1;
        double gauss[n][n];
        double summe = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int dx = i - Augenradius, dy = j - Augenradius;
                gauss[j][i] = std::exp(-(dx * dx + dy * dy) / (2 * Augenstreuung * Augenstreuung));
                summe += gauss[j][i];
            }
        Korrelation k{};
        for (int j1 = 0; j1 < n; ++j1)
            for (int i1 = 0; i1 < n; ++i1)
                for (int j2 = 0; j2 < n; ++j2)
                    for (int i2 = 0; i2 < n; ++i2) {
                        const double beitrag = 4096.0 * gauss[j1][i1] / summe * 4096.0 * gauss[j2][i2] / summe;
                        k[size_t(j2 - j1 + Reichweite)][size_t(i2 - i1 + Reichweite)] += std::llround(beitrag);
                    }
        return k;
    }();
    return korrelation;
}

Farbwert farbwert(QRgb farbe) { return {qRed(farbe), qGreen(farbe), qBlue(farbe)}; }

// Brings a reduced picture closer to its original as the eye sees them:
// the blurred difference, summed in squares over the plane beyond the
// picture too (where the difference is 0). Changing one pixel by d changes
// that sum by 2 d · c + d² · k(0), with c the pixel's error correlated with
// the blur's autocorrelation k; c is kept for every pixel and updated around
// each change.
class Verfeinerung {
public:
    Verfeinerung(const QImage &vorlage, QImage &ergebnis)
        : ergebnis_(ergebnis), breite_(vorlage.width()), hoehe_(vorlage.height()),
          korreliert_(size_t(breite_) * hoehe_)
    {
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                const Farbwert soll = farbwert(vorlage.pixel(x, y)), ist = farbwert(ergebnis_.pixel(x, y));
                verteilen(x, y, {ist[0] - soll[0], ist[1] - soll[1], ist[2] - soll[2]});
            }
    }

    // One pass over every pixel; false when no pixel changed.
    bool durchgang()
    {
        bool geaendert = false;
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x)
                geaendert |= besteFarbeSetzen(x, y);
        return geaendert;
    }

private:
    size_t index(int x, int y) const { return size_t(y) * breite_ + x; }

    // Adds the change `d` of pixel (x, y) to the correlated errors around it.
    void verteilen(int x, int y, const Farbwert &d)
    {
        const Korrelation &k = augenKorrelation();
        for (int yy = std::max(0, y - Reichweite); yy <= std::min(hoehe_ - 1, y + Reichweite); ++yy)
            for (int xx = std::max(0, x - Reichweite); xx <= std::min(breite_ - 1, x + Reichweite); ++xx) {
                const qint64 gewicht = k[size_t(yy - y + Reichweite)][size_t(xx - x + Reichweite)];
                auto &c = korreliert_[index(xx, yy)];
                for (int i = 0; i < 3; ++i)
                    c[i] += gewicht * d[i];
            }
    }

    // The table colour that lowers the blurred difference most, if any does.
    bool besteFarbeSetzen(int x, int y)
    {
        const QRgb jetzt = ergebnis_.pixel(x, y);
        const Farbwert ist = farbwert(jetzt);
        const auto &c = korreliert_[index(x, y)];
        const qint64 mitte = augenKorrelation()[Reichweite][Reichweite];
        qint64 besteAenderung = 0;
        Farbwert besterSchritt{};
        QRgb beste = jetzt;
        for (int farbe = 0; farbe < 16; ++farbe) {
            const QRgb kandidat = cDIBSectionSave::PaletteFarbe(farbe);
            const Farbwert neu = farbwert(kandidat);
            const Farbwert d{neu[0] - ist[0], neu[1] - ist[1], neu[2] - ist[2]};
            qint64 aenderung = 0;
            for (int i = 0; i < 3; ++i)
                aenderung += 2 * d[i] * c[i] + qint64(d[i]) * d[i] * mitte;
            if (aenderung < besteAenderung) {
                besteAenderung = aenderung;
                besterSchritt = d;
                beste = kandidat;
            }
        }
        if (beste == jetzt)
            return false;
        ergebnis_.setPixel(x, y, beste);
        verteilen(x, y, besterSchritt);
        return true;
    }

    QImage &ergebnis_;
    const int breite_, hoehe_;
    std::vector<std::array<qint64, 3>> korreliert_;
};

// Passes after which the rare pixel still changing changes little.
constexpr int GroessteDurchgaenge = 8;

} // namespace

QImage FehlerStreuen(const QImage &bild)
{
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
    QImage ergebnis = floydSteinberg(quelle);
    Verfeinerung verfeinerung(quelle, ergebnis);
    for (int i = 0; i < GroessteDurchgaenge; ++i) {
        if (!verfeinerung.durchgang())
            break;
    }
    return ergebnis;
}
