#include "Fehlerstreuung.h"

#include "cDIBSectionSave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Light, as a screen mixes it: linear sRGB, 0 to 1 per channel. The same
// triple also holds coded values (0 to 100) and changes of either.
using Licht = std::array<double, 3>;
// A symmetric 3 x 3 matrix: xx, xy, xz, yy, yz, zz.
using Metrik = std::array<double, 6>;

constexpr int TabellenGroesse = 16;

// The tuning, found on photos (bench/bench_fehlerstreuung).
// The eye: light of neighbouring pixels mixes as a Gaussian of this many pixels.
constexpr double Augenstreuung = 1.0;
// Where the Gaussians are cut: their weight beyond is negligible.
constexpr int Reichweite = 2;
// Each pixel's own difference as the eye weighs it, against the blurred one:
// among patterns that look alike blurred, the one of colours nearer the picture.
constexpr double Eigengewicht = 0.1;
// How much a change of light's luminance counts beyond the eye's weighing:
// keeps each area as bright as the picture, where CIELAB forgives bright areas.
constexpr double Helligkeitsgewicht = 100000;
// The coded values, blurred a little less, count too: the picture's shades
// as the numbers stand, which a mix in light alone would shift in dark areas.
constexpr double KodiertStreuung = 0.8, KodiertGewicht = 8;
// The coded difference's fine grain (what a blur of a pixel removes)
// counts a little: few far-apart colours side by side, no bright specks.
constexpr double KornStreuung = 1.0, KornGewicht = 0.15;
// Passes after which the rare pixel still changing changes little.
constexpr int GroessteDurchgaenge = 4;

Licht plus(const Licht &a, const Licht &b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Licht minus(const Licht &a, const Licht &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Licht mal(const Licht &a, double f) { return {a[0] * f, a[1] * f, a[2] * f}; }
double skalar(const Licht &a, const Licht &b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// ziel += f v, in place: the innermost step of every update.
void dazu(Licht &ziel, const Licht &v, double f)
{
    ziel[0] += f * v[0];
    ziel[1] += f * v[1];
    ziel[2] += f * v[2];
}

Licht angewandt(const Metrik &m, const Licht &v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[1] * v[0] + m[3] * v[1] + m[4] * v[2],
            m[2] * v[0] + m[4] * v[1] + m[5] * v[2]};
}

double quadrat(const Metrik &m, const Licht &v) { return skalar(v, angewandt(m, v)); }

void addieren(Metrik &ziel, const Metrik &m, double f)
{
    for (size_t i = 0; i < ziel.size(); ++i)
        ziel[i] += f * m[i];
}

// The coded sRGB byte as linear light.
const std::array<double, 256> &lichtTabelle()
{
    static const std::array<double, 256> tabelle = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return tabelle;
}

Licht licht(QRgb farbe)
{
    const auto &t = lichtTabelle();
    return {t[size_t(qRed(farbe))], t[size_t(qGreen(farbe))], t[size_t(qBlue(farbe))]};
}

Licht kodiert(QRgb farbe) { return {qRed(farbe) * 100 / 255.0, qGreen(farbe) * 100 / 255.0, qBlue(farbe) * 100 / 255.0}; }

// The table's colours, in the file's order, as light and as coded values.
struct Tabelle {
    std::array<Licht, TabellenGroesse> licht, kodiert;
};

const Tabelle &tabelle()
{
    static const Tabelle t = [] {
        Tabelle ergebnis;
        for (int k = 0; k < TabellenGroesse; ++k) {
            ergebnis.licht[size_t(k)] = licht(cDIBSectionSave::PaletteFarbe(k));
            ergebnis.kodiert[size_t(k)] = kodiert(cDIBSectionSave::PaletteFarbe(k));
        }
        return ergebnis;
    }();
    return t;
}

// How an eye weighs a small change of light at the colour `farbe`: the
// squared CIELAB difference it makes, with CIEDE2000's allowances (lightness
// matters less far from mid grey, chroma and hue less in strong colours),
// plus the luminance's own weight. The eye is far keener on a step in a dark
// colour than on the same step of light in a bright one.
Metrik augenMetrik(const Licht &farbe)
{
    // sRGB's primaries to XYZ, each row divided by D65 white's component.
    static constexpr double M[3][3] = {{0.4124564 / 0.95047, 0.3575761 / 0.95047, 0.1804375 / 0.95047},
                                       {0.2126729, 0.7151522, 0.0721750},
                                       {0.0193339 / 1.08883, 0.1191920 / 1.08883, 0.9503041 / 1.08883}};
    constexpr double epsilon = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    double f[3], steigung[3];
    for (int i = 0; i < 3; ++i) {
        const double t = std::max(0.0, M[i][0] * farbe[0] + M[i][1] * farbe[1] + M[i][2] * farbe[2]);
        if (t > epsilon) {
            f[i] = std::cbrt(t);
            steigung[i] = 1 / (3 * f[i] * f[i]);
        } else {
            f[i] = (kappa * t + 16) / 116;
            steigung[i] = kappa / 116;
        }
    }
    const double L = 116 * f[1] - 16, a = 500 * (f[0] - f[1]), b = 200 * (f[1] - f[2]);
    // How L, a and b change per unit of linear red, green and blue.
    double J[3][3];
    for (int j = 0; j < 3; ++j) {
        const double dX = steigung[0] * M[0][j], dY = steigung[1] * M[1][j], dZ = steigung[2] * M[2][j];
        J[0][j] = 116 * dY;
        J[1][j] = 500 * (dX - dY);
        J[2][j] = 200 * (dY - dZ);
    }
    const double abstand = (L - 50) * (L - 50);
    const double SL = 1 + 0.015 * abstand / std::sqrt(20 + abstand);
    const double C = std::hypot(a, b);
    const double SC = 1 + 0.045 * C, SH = 1 + 0.015 * C;
    // The weights of L, a and b: lightness, then chroma along the colour's
    // own hue and hue across it.
    const double ua = C > 1e-9 ? a / C : 1, ub = C > 1e-9 ? b / C : 0;
    const double wc = 1 / (SC * SC), wh = 1 / (SH * SH);
    const double W[3][3] = {{1 / (SL * SL), 0, 0},
                            {0, wc * ua * ua + wh * ub * ub, (wc - wh) * ua * ub},
                            {0, (wc - wh) * ua * ub, wc * ub * ub + wh * ua * ua}};
    double m[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l)
                    m[i][j] += J[k][i] * W[k][l] * J[l][j];
            m[i][j] += Helligkeitsgewicht * M[1][i] * M[1][j];
        }
    return {m[0][0], m[0][1], m[0][2], m[1][1], m[1][2], m[2][2]};
}

// A Gaussian of `streuung` pixels, cut at `Reichweite`, summing to 1.
class Gauss {
public:
    explicit Gauss(double streuung)
    {
        double summe = 0;
        for (int dy = -Reichweite; dy <= Reichweite; ++dy)
            for (int dx = -Reichweite; dx <= Reichweite; ++dx)
                summe += wert(dx, dy) = std::exp(-(dx * dx + dy * dy) / (2 * streuung * streuung));
        for (double &g : gewicht_)
            g /= summe;
    }
    double at(int dx, int dy) const { return gewicht_[size_t((dy + Reichweite) * Seite + dx + Reichweite)]; }

private:
    static constexpr int Seite = 2 * Reichweite + 1;
    double &wert(int dx, int dy) { return gewicht_[size_t((dy + Reichweite) * Seite + dx + Reichweite)]; }
    std::array<double, Seite * Seite> gewicht_{};
};

// How the coded differences of two pixels at offset (dx, dy) add up in the
// sum minimised for them: the autocorrelation of their blur plus that of the
// fine grain (the difference less its blur of KornStreuung).
class KodiertKopplung {
public:
    KodiertKopplung()
    {
        const Gauss kodiert(KodiertStreuung), korn(KornStreuung);
        for (int ay = -Reichweite; ay <= Reichweite; ++ay)
            for (int ax = -Reichweite; ax <= Reichweite; ++ax) {
                wert(ax, ay) -= 2 * KornGewicht * korn.at(ax, ay);
                for (int by = -Reichweite; by <= Reichweite; ++by)
                    for (int bx = -Reichweite; bx <= Reichweite; ++bx)
                        wert(bx - ax, by - ay) += KodiertGewicht * kodiert.at(ax, ay) * kodiert.at(bx, by)
                            + KornGewicht * korn.at(ax, ay) * korn.at(bx, by);
            }
        wert(0, 0) += KornGewicht;
    }
    static constexpr int Weite = 2 * Reichweite;
    double at(int dx, int dy) const { return gewicht_[size_t((dy + Weite) * Seite + dx + Weite)]; }

private:
    static constexpr int Seite = 2 * Weite + 1;
    double &wert(int dx, int dy) { return gewicht_[size_t((dy + Weite) * Seite + dx + Weite)]; }
    std::array<double, Seite * Seite> gewicht_{};
};

// Floyd-Steinberg on the coded values: each pixel takes the nearest table
// colour, and what that misses is passed on to the neighbours not yet done
// (7/16 right, 3/16 below left, 5/16 below, 1/16 below right). The start
// of the refinement: it has no colour far from the picture's.
std::vector<int> floydSteinberg(const QImage &quelle)
{
    using Farbwert = std::array<int, 3>;
    const int breite = quelle.width();
    std::vector<int> ergebnis(size_t(breite) * quelle.height());
    // The errors carried into the current row and the next, one pixel of
    // margin on either side so the edges need no special case.
    std::vector<Farbwert> diese(size_t(breite) + 2, Farbwert{}), naechste(size_t(breite) + 2, Farbwert{});
    for (int y = 0; y < quelle.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(quelle.constScanLine(y));
        std::fill(naechste.begin(), naechste.end(), Farbwert{});
        for (int x = 0; x < breite; ++x) {
            const Farbwert &fehler = diese[size_t(x) + 1];
            const auto begrenzt = [](int wert) { return std::clamp(wert, 0, 255); };
            const Farbwert soll{begrenzt(qRed(zeile[x]) + fehler[0] / 16), begrenzt(qGreen(zeile[x]) + fehler[1] / 16),
                                begrenzt(qBlue(zeile[x]) + fehler[2] / 16)};
            const int index = cDIBSectionSave::NaechsteFarbe(qRgb(soll[0], soll[1], soll[2]));
            ergebnis[size_t(y) * breite + x] = index;
            const QRgb gewaehlt = cDIBSectionSave::PaletteFarbe(index);
            const Farbwert rest{soll[0] - qRed(gewaehlt), soll[1] - qGreen(gewaehlt), soll[2] - qBlue(gewaehlt)};
            for (size_t k = 0; k < 3; ++k) {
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

// Brings a reduced picture closer to its original as a screen shows it and
// an eye sees it. The sum minimised: the difference in light, blurred as
// neighbouring pixels mix, weighed by the eye at the picture's colour there;
// a little of each pixel's own; the blurred coded difference and its fine
// grain. Changing pixel q by d (in light) and d2 (coded) changes that sum by
// 2 d · c + d' H d + 2 d2 · c2 + d2² A(0): c and c2 are q's differences
// correlated through the blurs and weights, kept for every pixel and
// updated around each change; H and A(0) are fixed.
class Verfeinerung {
public:
    Verfeinerung(const QImage &quelle, std::vector<int> indizes)
        : breite_(quelle.width()), hoehe_(quelle.height()), pBreite_(breite_ + 2 * Rand),
          pHoehe_(hoehe_ + 2 * Rand), index_(std::move(indizes)), soll_(size_t(breite_) * hoehe_),
          kodiertSoll_(size_t(breite_) * hoehe_), metrik_(size_t(pBreite_) * pHoehe_)
    {
        for (int y = 0; y < hoehe_; ++y) {
            const auto *zeile = reinterpret_cast<const QRgb *>(quelle.constScanLine(y));
            for (int x = 0; x < breite_; ++x) {
                soll_[innen(x, y)] = licht(zeile[x]);
                kodiertSoll_[innen(x, y)] = kodiert(zeile[x]);
            }
        }
        metrikenBerechnen();
        korrelieren();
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

    QImage ergebnis() const
    {
        QImage bild(breite_, hoehe_, QImage::Format_RGB32);
        for (int y = 0; y < hoehe_; ++y) {
            auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
            for (int x = 0; x < breite_; ++x)
                zeile[x] = cDIBSectionSave::PaletteFarbe(index_[innen(x, y)]);
        }
        return bild;
    }

private:
    // The padded planes reach this far beyond the picture: the difference is
    // 0 there, but the blur of the picture's edge still shows.
    static constexpr int Rand = KodiertKopplung::Weite;

    size_t innen(int x, int y) const { return size_t(y) * breite_ + x; }
    size_t aussen(int x, int y) const { return size_t(y + Rand) * pBreite_ + x + Rand; }

    // The eye's weighing at each place of the padded plane, taken at the
    // picture's colour there as the eye sees it (blurred); beyond the
    // picture that of its nearest edge.
    void metrikenBerechnen()
    {
        for (int py = 0; py < pHoehe_; ++py)
            for (int px = 0; px < pBreite_; ++px) {
                const int x = std::clamp(px - Rand, 0, breite_ - 1), y = std::clamp(py - Rand, 0, hoehe_ - 1);
                Licht gesehen{};
                for (int dy = -Reichweite; dy <= Reichweite; ++dy)
                    for (int dx = -Reichweite; dx <= Reichweite; ++dx) {
                        const Licht &s =
                            soll_[innen(std::clamp(x + dx, 0, breite_ - 1), std::clamp(y + dy, 0, hoehe_ - 1))];
                        gesehen = plus(gesehen, mal(s, auge_.at(dx, dy)));
                    }
                metrik_[size_t(py) * pBreite_ + px] = augenMetrik(gesehen);
            }
    }

    // The correlated differences of the start and each pixel's curvature.
    void korrelieren()
    {
        std::vector<Licht> verwischt(size_t(pBreite_) * pHoehe_);
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                const Licht d = minus(tabelle().licht[size_t(index_[innen(x, y)])], soll_[innen(x, y)]);
                for (int dy = -Reichweite; dy <= Reichweite; ++dy)
                    for (int dx = -Reichweite; dx <= Reichweite; ++dx) {
                        Licht &v = verwischt[aussen(x + dx, y + dy)];
                        v = plus(v, mal(d, auge_.at(dx, dy)));
                    }
            }
        korreliert_.assign(size_t(pBreite_) * pHoehe_, Licht{});
        kodiertKorreliert_.assign(size_t(pBreite_) * pHoehe_, Licht{});
        kruemmung_.assign(size_t(breite_) * hoehe_, Metrik{});
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x) {
                Licht c{};
                Metrik h{};
                for (int dy = -Reichweite; dy <= Reichweite; ++dy)
                    for (int dx = -Reichweite; dx <= Reichweite; ++dx) {
                        const size_t p = aussen(x + dx, y + dy);
                        const double g = auge_.at(dx, dy);
                        c = plus(c, mal(angewandt(metrik_[p], verwischt[p]), g));
                        addieren(h, metrik_[p], g * g);
                    }
                korreliert_[aussen(x, y)] = c;
                addieren(h, metrik_[aussen(x, y)], Eigengewicht);
                kruemmung_[innen(x, y)] = h;
            }
        for (int y = 0; y < hoehe_; ++y)
            for (int x = 0; x < breite_; ++x)
                kodiertVerteilen(x, y, minus(tabelle().kodiert[size_t(index_[innen(x, y)])], kodiertSoll_[innen(x, y)]));
    }

    // The table colour that lowers the sum most, if any does.
    bool besteFarbeSetzen(int x, int y)
    {
        const size_t q = innen(x, y);
        const int jetzt = index_[q];
        const Licht &ist = tabelle().licht[size_t(jetzt)];
        const Licht &istKodiert = tabelle().kodiert[size_t(jetzt)];
        const Licht eigen = angewandt(metrik_[aussen(x, y)], minus(ist, soll_[q]));
        const Licht c = plus(korreliert_[aussen(x, y)], mal(eigen, Eigengewicht));
        const Licht &c2 = kodiertKorreliert_[aussen(x, y)];
        const double mitte = kopplung_.at(0, 0);
        double besteAenderung = -1e-9;
        int beste = jetzt;
        for (int k = 0; k < TabellenGroesse; ++k) {
            const Licht d = minus(tabelle().licht[size_t(k)], ist);
            const Licht d2 = minus(tabelle().kodiert[size_t(k)], istKodiert);
            const double aenderung =
                2 * skalar(d, c) + quadrat(kruemmung_[q], d) + 2 * skalar(d2, c2) + mitte * skalar(d2, d2);
            if (aenderung < besteAenderung)
                besteAenderung = aenderung, beste = k;
        }
        if (beste == jetzt)
            return false;
        verteilen(x, y, minus(tabelle().licht[size_t(beste)], ist));
        kodiertVerteilen(x, y, minus(tabelle().kodiert[size_t(beste)], istKodiert));
        index_[q] = beste;
        return true;
    }

    // Adds the change d of pixel (x, y) to the correlated differences: it
    // moves the blurred difference around it, which each pixel within reach
    // sees through the eye's weighing there.
    void verteilen(int x, int y, const Licht &d)
    {
        for (int dy = -Reichweite; dy <= Reichweite; ++dy)
            for (int dx = -Reichweite; dx <= Reichweite; ++dx) {
                const int px = x + dx, py = y + dy;
                const Licht v = angewandt(metrik_[aussen(px, py)], mal(d, auge_.at(dx, dy)));
                for (int ey = -Reichweite; ey <= Reichweite; ++ey) {
                    Licht *zeile = &korreliert_[aussen(px, py + ey)];
                    for (int ex = -Reichweite; ex <= Reichweite; ++ex)
                        dazu(zeile[ex], v, auge_.at(ex, ey));
                }
            }
    }

    void kodiertVerteilen(int x, int y, const Licht &d)
    {
        constexpr int w = KodiertKopplung::Weite;
        for (int dy = -w; dy <= w; ++dy) {
            Licht *zeile = &kodiertKorreliert_[aussen(x, y + dy)];
            for (int dx = -w; dx <= w; ++dx)
                dazu(zeile[dx], d, kopplung_.at(dx, dy));
        }
    }

    const int breite_, hoehe_, pBreite_, pHoehe_;
    const Gauss auge_{Augenstreuung};
    const KodiertKopplung kopplung_;
    std::vector<int> index_;
    std::vector<Licht> soll_, kodiertSoll_;
    std::vector<Metrik> metrik_;
    // Padded, so that a change at the edge needs no bounds; what lands
    // beyond the picture is never read.
    std::vector<Licht> korreliert_, kodiertKorreliert_;
    std::vector<Metrik> kruemmung_;
};

} // namespace

QImage FehlerStreuen(const QImage &bild)
{
    const QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
    if (quelle.isNull())
        return quelle;
    Verfeinerung verfeinerung(quelle, floydSteinberg(quelle));
    for (int i = 0; i < GroessteDurchgaenge; ++i) {
        if (!verfeinerung.durchgang())
            break;
    }
    return verfeinerung.ergebnis();
}
