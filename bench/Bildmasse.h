#pragma once

// Measures of how close a reduced picture comes to its original as a screen
// shows it: the light of neighbouring pixels mixes (a blur in linear light),
// and the eye judges the mixed colour (CIELAB, CIEDE2000). Written for the
// benchmarks alone, from the published formulas, so that what is measured
// shares no code with the conversion being measured.

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

namespace bildmasse {

// A picture as three planes of numbers, row by row.
struct Ebenen {
    int breite = 0, hoehe = 0;
    std::array<std::vector<double>, 3> kanal;
    double wert(int k, int x, int y) const { return kanal[size_t(k)][size_t(y) * breite + x]; }
    double &wert(int k, int x, int y) { return kanal[size_t(k)][size_t(y) * breite + x]; }
};

// IEC 61966-2-1: a coded sRGB value (0-255) as linear light (0-1), and back.
inline double linear(double kodiert)
{
    const double c = kodiert / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double kodiert(double licht)
{
    const double l = std::clamp(licht, 0.0, 1.0);
    return 255.0 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
}

inline Ebenen kodierteEbenen(const QImage &bild)
{
    Ebenen e{bild.width(), bild.height(), {}};
    for (auto &k : e.kanal)
        k.resize(size_t(e.breite) * e.hoehe);
    for (int y = 0; y < e.hoehe; ++y)
        for (int x = 0; x < e.breite; ++x) {
            const QRgb p = bild.pixel(x, y);
            e.wert(0, x, y) = qRed(p);
            e.wert(1, x, y) = qGreen(p);
            e.wert(2, x, y) = qBlue(p);
        }
    return e;
}

inline Ebenen lineareEbenen(const QImage &bild)
{
    Ebenen e = kodierteEbenen(bild);
    for (auto &k : e.kanal)
        for (double &w : k)
            w = linear(w);
    return e;
}

// A separable blur with the given weights (odd count, centred); the edge
// pixels stand in for those beyond it.
inline Ebenen verwischt(const Ebenen &e, const std::vector<double> &gewichte)
{
    const int r = int(gewichte.size() / 2);
    Ebenen waagrecht = e, ergebnis = e;
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < e.hoehe; ++y)
            for (int x = 0; x < e.breite; ++x) {
                double s = 0;
                for (int i = -r; i <= r; ++i)
                    s += gewichte[size_t(i + r)] * e.wert(k, std::clamp(x + i, 0, e.breite - 1), y);
                waagrecht.wert(k, x, y) = s;
            }
        for (int y = 0; y < e.hoehe; ++y)
            for (int x = 0; x < e.breite; ++x) {
                double s = 0;
                for (int i = -r; i <= r; ++i)
                    s += gewichte[size_t(i + r)] * waagrecht.wert(k, x, std::clamp(y + i, 0, e.hoehe - 1));
                ergebnis.wert(k, x, y) = s;
            }
    }
    return ergebnis;
}

// Gaussian weights of deviation `sigma`, cut at 3 sigma, summing to 1.
inline std::vector<double> gauss(double sigma)
{
    const int r = int(std::ceil(3 * sigma));
    std::vector<double> g(size_t(2 * r + 1));
    double summe = 0;
    for (int i = -r; i <= r; ++i)
        summe += g[size_t(i + r)] = std::exp(-i * i / (2 * sigma * sigma));
    for (double &w : g)
        w /= summe;
    return g;
}

// The root mean square difference of two sets of planes over `bereich`, times `massstab`.
inline double rmse(const Ebenen &a, const Ebenen &b, QRect bereich, double massstab = 1)
{
    double summe = 0;
    for (int k = 0; k < 3; ++k)
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                const double d = massstab * (a.wert(k, x, y) - b.wert(k, x, y));
                summe += d * d;
            }
    return std::sqrt(summe / (3.0 * bereich.width() * bereich.height()));
}

struct Lab {
    double L, a, b;
};

// Linear sRGB (0-1) to CIELAB, D65 white.
inline Lab lab(double r, double g, double b)
{
    const double X = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double Z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const auto f = [](double t) {
        constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
        return t > e ? std::cbrt(t) : (k * t + 16) / 116;
    };
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

inline double luminanz(double r, double g, double b) { return 0.2126729 * r + 0.7151522 * g + 0.0721750 * b; }

// CIEDE2000 (Sharma, Wu and Dalal's formulation), kL = kC = kH = 1.
inline double deltaE2000(const Lab &x, const Lab &y)
{
    using std::atan2, std::cos, std::sin, std::sqrt, std::pow, std::exp, std::abs;
    constexpr double pi = std::numbers::pi;
    const auto grad = [](double rad) { return rad * 180 / pi; };
    const auto rad = [](double g) { return g * pi / 180; };
    const double C1 = sqrt(x.a * x.a + x.b * x.b), C2 = sqrt(y.a * y.a + y.b * y.b);
    const double Cm = (C1 + C2) / 2;
    const double G = 0.5 * (1 - sqrt(pow(Cm, 7) / (pow(Cm, 7) + pow(25.0, 7))));
    const double a1 = (1 + G) * x.a, a2 = (1 + G) * y.a;
    const double C1s = sqrt(a1 * a1 + x.b * x.b), C2s = sqrt(a2 * a2 + y.b * y.b);
    const auto winkel = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = grad(atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = winkel(x.b, a1), h2 = winkel(y.b, a2);
    const double dL = y.L - x.L, dC = C2s - C1s;
    double dh = 0;
    if (C1s * C2s != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * sqrt(C1s * C2s) * sin(rad(dh / 2));
    const double Lm = (x.L + y.L) / 2, Cms = (C1s + C2s) / 2;
    double hm = h1 + h2;
    if (C1s * C2s != 0) {
        if (abs(h1 - h2) <= 180)
            hm = (h1 + h2) / 2;
        else
            hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double T = 1 - 0.17 * cos(rad(hm - 30)) + 0.24 * cos(rad(2 * hm)) + 0.32 * cos(rad(3 * hm + 6))
        - 0.20 * cos(rad(4 * hm - 63));
    const double dTheta = 30 * exp(-pow((hm - 275) / 25, 2));
    const double RC = 2 * sqrt(pow(Cms, 7) / (pow(Cms, 7) + pow(25.0, 7)));
    const double SL = 1 + 0.015 * (Lm - 50) * (Lm - 50) / sqrt(20 + (Lm - 50) * (Lm - 50));
    const double SC = 1 + 0.045 * Cms, SH = 1 + 0.015 * Cms * T;
    const double RT = -sin(rad(2 * dTheta)) * RC;
    const double l = dL / SL, c = dC / SC, h = dH / SH;
    return sqrt(l * l + c * c + h * h + RT * c * h);
}

// CIELAB of every pixel of linear planes.
inline std::vector<Lab> labEbene(const Ebenen &e)
{
    std::vector<Lab> ergebnis(size_t(e.breite) * e.hoehe);
    for (size_t i = 0; i < ergebnis.size(); ++i)
        ergebnis[i] = lab(e.kanal[0][i], e.kanal[1][i], e.kanal[2][i]);
    return ergebnis;
}

inline double mittleresDeltaE(const std::vector<Lab> &a, const std::vector<Lab> &b, int breite, QRect bereich)
{
    double summe = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            summe += deltaE2000(a[size_t(y) * breite + x], b[size_t(y) * breite + x]);
    return summe / (double(bereich.width()) * bereich.height());
}

// The structural similarity (Wang et al. 2004) of the lightness L* of two
// pictures: an 11 x 11 Gaussian window of 1.5 pixels around each pixel of
// `bereich`, the constants for a range of 100; the mean over `bereich`.
inline double ssimHelligkeit(const std::vector<Lab> &a, const std::vector<Lab> &b, int breite, int hoehe,
                             QRect bereich)
{
    const std::vector<double> g = gauss(1.5);
    const int r = std::min(5, int(g.size() / 2)), mitte = int(g.size() / 2);
    constexpr double C1 = (0.01 * 100) * (0.01 * 100), C2 = (0.03 * 100) * (0.03 * 100);
    double summe = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            double w = 0, ma = 0, mb = 0, aa = 0, bb = 0, ab = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i) {
                    const int xx = x + i, yy = y + j;
                    if (!bereich.contains(xx, yy) || xx >= breite || yy >= hoehe)
                        continue;
                    const double gw = g[size_t(mitte + i)] * g[size_t(mitte + j)];
                    const double la = a[size_t(yy) * breite + xx].L, lb = b[size_t(yy) * breite + xx].L;
                    w += gw, ma += gw * la, mb += gw * lb, aa += gw * la * la, bb += gw * lb * lb, ab += gw * la * lb;
                }
            ma /= w, mb /= w;
            const double va = aa / w - ma * ma, vb = bb / w - mb * mb, cov = ab / w - ma * mb;
            summe += (2 * ma * mb + C1) * (2 * cov + C2) / ((ma * ma + mb * mb + C1) * (va + vb + C2));
        }
    return summe / (double(bereich.width()) * bereich.height());
}

// The mean luminance of linear planes over `bereich`, 0-1.
inline double mittlereLuminanz(const Ebenen &e, QRect bereich)
{
    double summe = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            summe += luminanz(e.wert(0, x, y), e.wert(1, x, y), e.wert(2, x, y));
    return summe / (double(bereich.width()) * bereich.height());
}

// Vivid: a pixel with one channel full (255) and another off (0), the six
// brightest saturated colours a 16-colour table holds.
inline bool grell(QRgb p)
{
    const int hoechster = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int kleinster = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hoechster == 255 && kleinster == 0;
}

struct Farbbilanz {
    int farben = 0;        // distinct colours
    double grellAnteil = 0; // share of vivid pixels, 0-1
};

inline Farbbilanz farbbilanz(const QImage &bild, QRect bereich)
{
    std::set<QRgb> farben;
    int grelle = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QRgb p = bild.pixel(x, y) | 0xFF000000u;
            farben.insert(p);
            grelle += grell(p);
        }
    return {int(farben.size()), double(grelle) / (double(bereich.width()) * bereich.height())};
}

} // namespace bildmasse
