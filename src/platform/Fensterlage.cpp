/*
 * Computes where a window's frame goes from plain rectangles, keeping no state between calls.
 * Stored texts are first parsed into a place, then a screen is chosen by name or by overlap, and
 * last the corner is clamped to that screen's area one axis at a time. Both placing functions end
 * in that same clamp, and without screens both return the frame's own corner unchanged.
 */
#include "Fensterlage.h"

#include <algorithm>

namespace platform {

namespace {

// Farther than any arrangement of screens reaches: a larger number is no
// place but a damaged file.
constexpr int GroessteKoordinate = 1000000;

std::optional<int> koordinate(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int wert = text->trimmed().toInt(&ok);
    // Text that is empty or no whole number, such as "12.5", leaves `ok` false.
    if (!ok || wert < -GroessteKoordinate || wert > GroessteKoordinate)
        return std::nullopt;
    return wert;
}

// One axis: the frame's start moved just enough into [anfang, anfang + laenge).
int aufAchse(qint64 start, qint64 groesse, qint64 anfang, qint64 laenge)
{
    // Past the far edge first, so that a frame larger than the area ends at its near edge.
    start = std::min(start, anfang + laenge - groesse);
    // The near edge has the last word: a frame of 2000 at 50 in an area of 1920 from 0 is first
    // pulled to -80, then set back to 0.
    start = std::max(start, anfang);
    return static_cast<int>(start);
}

qint64 ueberdeckung(const QRect &a, const QRect &b)
{
    const QRect schnitt = a.intersected(b);
    // Widened before multiplying, as the product of two int sides can overflow an int.
    return schnitt.isEmpty() ? 0 : qint64(schnitt.width()) * schnitt.height();
}

} // namespace

std::optional<GemerkteLage> GemerkteLageLesen(const std::optional<QString> &links, const std::optional<QString> &oben,
                                              const std::optional<QString> &bildschirm)
{
    const auto x = koordinate(links);
    const auto y = koordinate(oben);
    // `!x` asks whether a number was read, so a coordinate of 0 is kept.
    if (!x || !y || !bildschirm || bildschirm->isEmpty())
        return std::nullopt;
    return GemerkteLage{QPoint(*x, *y), *bildschirm};
}

QPoint InFlaecheSchieben(QPoint ecke, QSize groesse, const QRect &flaeche)
{
    return QPoint(aufAchse(ecke.x(), std::max(groesse.width(), 0), flaeche.x(), flaeche.width()),
                  aufAchse(ecke.y(), std::max(groesse.height(), 0), flaeche.y(), flaeche.height()));
}

std::optional<Bildschirmflaeche> BildschirmVon(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme)
{
    if (bildschirme.isEmpty())
        return std::nullopt;
    const auto meiste = std::max_element(bildschirme.begin(), bildschirme.end(),
                                         [&](const Bildschirmflaeche &a, const Bildschirmflaeche &b) {
                                             // On equal overlap the earlier screen in the list
                                             // wins.
                                             return ueberdeckung(rahmen, a.flaeche) < ueberdeckung(rahmen, b.flaeche);
                                         });
    return ueberdeckung(rahmen, meiste->flaeche) > 0 ? *meiste : bildschirme.first();
}

QPoint FensterlageBestimmen(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme,
                            const std::optional<GemerkteLage> &gemerkt)
{
    if (gemerkt) {
        // Of screens of one name, the one the stored corner lies on.
        const Bildschirmflaeche *ziel = nullptr;
        for (const Bildschirmflaeche &b : bildschirme) {
            if (b.name != gemerkt->bildschirm)
                continue;
            // The first match stands unless it misses the corner and a later one contains it.
            if (!ziel || (!ziel->flaeche.contains(gemerkt->ecke) && b.flaeche.contains(gemerkt->ecke)))
                ziel = &b;
        }
        // If no screen has the stored name, the frame is centred below.
        if (ziel)
            return InFlaecheSchieben(gemerkt->ecke, rahmen.size(), ziel->flaeche);
    }
    if (bildschirme.isEmpty())
        return rahmen.topLeft();
    const QRect &flaeche = bildschirme.first().flaeche;
    // A frame of 800 in 1920 starts at 560; one of 2000 gives -40, which the clamp turns into 0.
    const QPoint mitte(flaeche.x() + (flaeche.width() - rahmen.width()) / 2,
                       flaeche.y() + (flaeche.height() - rahmen.height()) / 2);
    return InFlaecheSchieben(mitte, rahmen.size(), flaeche);
}

QPoint ImSichtbarenHalten(const QRect &rahmen, const QList<Bildschirmflaeche> &bildschirme)
{
    const auto bildschirm = BildschirmVon(rahmen, bildschirme);
    return bildschirm ? InFlaecheSchieben(rahmen.topLeft(), rahmen.size(), bildschirm->flaeche) : rahmen.topLeft();
}

} // namespace platform
